#pragma once
#include <string>

#include "model/characters/CharacterAppearance.h"

namespace QOVA::Model {

// Compares appearances and rates salon makeovers.
class CharacterAppearanceHelper {
public:
    // What changed from a to b: changed and added entries with b's values; removed entries
    // as -1 when asked. Without the colour flag only the nine clothing item keys count.
    static CharacterAppearance GetAppearanceDiff(const CharacterAppearance& a, const CharacterAppearance& b,
                                                 bool includeClothingColors, bool includeRemovedItems);
    static bool IsMakeupFeature(const std::string& featureKey);
    // 0..5: one point per changed clothing item and per changed feature, all make-up together one.
    static int CalculateMakeoverRating(const CharacterAppearance& start, const CharacterAppearance& current);
    static int GetRatingFromChangesCount(int changes);
};

} // namespace QOVA::Model
