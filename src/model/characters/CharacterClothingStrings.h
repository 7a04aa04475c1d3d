/*
 * Names the string keys under which worn items and their colours are stored. Each slot is an array
 * with the item key at index 0 and its two colours and overlay colour at 1 to 3, so code can walk
 * a slot by index or ask for one part through Key. The list of item keys copies its strings from
 * the slots, so it has to stay declared after them.
 */
#pragma once
#include <array>
#include <string>

#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Keys of CharacterAppearance::Clothing: nine slots of four keys each, in the order of Type.
struct CharacterClothingStrings {
    // The values double as indices into Keys, so renumbering them makes Key return another part's
    // key.
    QOVA_NESTED_ENUM(Type, Clothing = 0, Color1 = 1, Color2 = 2, OverlayColor = 3)

    using Keys = std::array<std::string, 4>;

    static inline const Keys innerClothes{"clothesInner", "clothesInnerColor", "clothesInnerColor2",
                                          "clothesInnerOverlayColor"};
    static inline const Keys outerClothes{"clothesOuter", "clothesOuterColor", "clothesOuterColor2",
                                          "clothesOuterOverlayColor"};
    static inline const Keys hat{"hat", "hatColor", "hatColor2", "hatOverlayColor"};
    static inline const Keys hairAccessory{"hairAcc", "hairAccColor", "hairAccColor2", "hairAccOverlayColor"};
    static inline const Keys skinBodyAccessory{"skinBodyAcc", "skinBodyAccColor", "skinBodyAccColor2",
                                               "skinBodyAccOverlayColor"};
    static inline const Keys innerBodyAccessory{"innerBodyAcc", "innerBodyAccColor", "innerBodyAccColor2",
                                                "innerBodyAccOverlayColor"};
    static inline const Keys outerBodyAccessory{"outerBodyAcc", "outerBodyAccColor", "outerBodyAccColor2",
                                                "outerBodyAccOverlayColor"};
    static inline const Keys glasses{"glasses", "glassesColor", "glassesColor2", "glassesOverlayColor"};
    static inline const Keys earrings{"earrings", "earringsColor", "earringsColor2", "earringsOverlayColor"};

    // The nine item keys, in slot order.
    static inline const std::array<std::string, 9> allClothing{
        innerClothes[0],       outerClothes[0],       hat[0],     hairAccessory[0], skinBodyAccessory[0],
        innerBodyAccessory[0], outerBodyAccessory[0], glasses[0], earrings[0]};

    // Key(hat, Type::Color2) reads index 2 and gives "hatColor2". The reference points into the
    // slot passed in.
    static const std::string& Key(const Keys& slot, Type type) { return slot[static_cast<int>(type)]; }
    static bool IsItemKey(const std::string& key);
};

} // namespace QOVA::Model
