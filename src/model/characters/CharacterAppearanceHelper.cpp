/*
 * Compares two looks and turns the number of differences into a makeover rating. Each map is
 * compared in two passes: DiffInto walks the old look for changed and removed keys, then AddedInto
 * walks the new one for keys the old look lacked, so no key is reported twice. The rating counts
 * the entries of that diff and maps the count to 0 to 5.
 */
#include "model/characters/CharacterAppearanceHelper.h"

#include <algorithm>

#include "core/toolbox/Logger.h"
#include "model/characters/CharacterFeatureStrings.h"

namespace QOVA::Model {

namespace {

void DiffInto(const CharacterAppearance::ValueMap& a, const CharacterAppearance::ValueMap& b,
              CharacterAppearance::ValueMap& result, bool itemKeysOnly, bool includeRemovedItems) {
    for (auto& [key, value] : a) {
        if (itemKeysOnly && !CharacterClothingStrings::IsItemKey(key)) continue;
        auto it = b.find(key);
        if (it != b.end()) {
            if (it->second != value) result[key] = it->second;
        } else if (includeRemovedItems) {
            // Real items start at row 1, so -1 cannot be confused with one.
            result[key] = -1;
        }
    }
}

void AddedInto(const CharacterAppearance::ValueMap& a, const CharacterAppearance::ValueMap& b,
               CharacterAppearance::ValueMap& result, bool itemKeysOnly) {
    for (auto& [key, value] : b) {
        if (itemKeysOnly && !CharacterClothingStrings::IsItemKey(key)) continue;
        if (!a.count(key)) result[key] = value;
    }
}

} // namespace

CharacterAppearance CharacterAppearanceHelper::GetAppearanceDiff(const CharacterAppearance& a,
                                                                 const CharacterAppearance& b,
                                                                 bool includeClothingColors, bool includeRemovedItems) {
    CharacterAppearance diff;
    // The flag is inverted on the way in: leaving colours out means item keys only. Features have
    // no such filter.
    DiffInto(a.Clothing, b.Clothing, diff.Clothing, !includeClothingColors, includeRemovedItems);
    DiffInto(a.Features, b.Features, diff.Features, false, includeRemovedItems);
    AddedInto(a.Clothing, b.Clothing, diff.Clothing, !includeClothingColors);
    AddedInto(a.Features, b.Features, diff.Features, false);
    return diff;
}

bool CharacterAppearanceHelper::IsMakeupFeature(const std::string& featureKey) {
    auto& all = CharacterFeatureStrings::allMakeup;
    return std::find(all.begin(), all.end(), featureKey) != all.end() ||
           featureKey == CharacterFeatureStrings::makeupHeaviness || featureKey == CharacterFeatureStrings::lipgloss;
}

int CharacterAppearanceHelper::CalculateMakeoverRating(const CharacterAppearance& start,
                                                       const CharacterAppearance& current) {
    // Recoloured clothes and removed entries are left out, so taking something off earns nothing.
    CharacterAppearance diff = GetAppearanceDiff(start, current, false, false);
    int count = static_cast<int>(diff.Clothing.size());
    for (auto& [key, value] : diff.Clothing)
        Logger::Instance().Log("Clothing diff value: " + key + " = " + std::to_string(value));
    bool makeupChanged = false;
    for (auto& [key, value] : diff.Features) {
        if (IsMakeupFeature(key))
            makeupChanged = true;
        else
            ++count;
    }
    // Two new garments, a new hairstyle, lip gloss and a changed make-up heaviness make 2 + 1 + 1
    // = 4 changes, which rates 4.
    if (makeupChanged) ++count;
    return GetRatingFromChangesCount(count);
}

int CharacterAppearanceHelper::GetRatingFromChangesCount(int changes) {
    if (changes <= 0) return 0;
    if (changes <= 3) return changes;
    // Four and five changes share rating 4; six or more reach 5.
    if (changes <= 5) return 4;
    return 5;
}

} // namespace QOVA::Model
