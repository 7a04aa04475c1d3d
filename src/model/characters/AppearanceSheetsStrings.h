/*
 * Keeps the appearance table names and column headers in one place, so that code reading the
 * tables shares one spelling of each. The strings are inline statics: one object per name serves
 * the whole program, and no instance of the struct is needed. A table name picks the table and a
 * header picks the column in it, as when CharacterAppearance reads the ethnicity cell of a skin
 * colour. The one function links a clothing item table to its colour-combination table.
 */
#pragma once
#include <array>
#include <string>

namespace QOVA::Model {

// Names of the appearance tables and of the columns the generators read.
struct AppearanceSheetsStrings {
    static inline const std::string skinColorsSheet = "skin_colour";
    static inline const std::string eyeColorsSheet = "eye_colour";
    static inline const std::string faceDetailSheet = "face_detail";
    static inline const std::string headsSheet = "heads";
    static inline const std::string nosesSheet = "noses";
    static inline const std::string eyesSheet = "eyes";
    static inline const std::string eyebrowsSheet = "eyebrows";
    static inline const std::string mouthsSheet = "mouths";
    static inline const std::string hairstylesSheet = "hairstyles";
    static inline const std::string facialHairSheet = "facial_hair";
    static inline const std::string makeupHeavinessSheet = "makeup_heaviness";
    static inline const std::string blushSheet = "blush";
    static inline const std::string blushColorSheet = "blush_colour";
    static inline const std::string eyeshadowSheet = "eyeshadow";
    static inline const std::string eyeshadowColorSheet = "eyeshadow_colour";
    static inline const std::string lipstickColorSheet = "lipstick_colour";
    static inline const std::string lipglossSheet = "lip_gloss";
    static inline const std::string hairstyleTagsSheet = "hairstyles_tags";
    static inline const std::string innerClothesSheet = "inner_clothes";
    static inline const std::string outerClothesSheet = "outer_clothes";
    // Has no entry in the map behind GetColorDataSheetNameForClothes, so looking it up there gives
    // the empty string; the same goes for stylistClothesSheet.
    static inline const std::string waiterClothesSheet = "waiter_clothes";
    static inline const std::string hatsSheet = "hats";
    static inline const std::string hairAccessoriesSheet = "hair_accessories";
    static inline const std::string bodyAccessoriesSheet = "body_accessories";
    static inline const std::string innerClothesTagsSheet = "inner_clothes_tags";
    static inline const std::string outerClothesTagsSheet = "outer_clothes_tags";
    static inline const std::string bodyAccessoriesTagsSheet = "body_accessories_tags";
    static inline const std::string bodyAccessoriesInvalidTagsSheet = "body_accessories_invalid_tags";
    static inline const std::string hairAccessoryTagsSheet = "hair_accessories_tags";
    static inline const std::string hairAccessoryInvalidTagsSheet = "hair_accessories_invalid_tags";
    // Each of these seven is an item table's name plus "_clothes_colors", so "hats" pairs with
    // "hats_clothes_colors". The lookup does not build the suffix, though: a new pair also needs
    // its own entry in the map.
    static inline const std::string colorsInnerClothesSheet = "inner_clothes_clothes_colors";
    static inline const std::string colorsOuterClothesSheet = "outer_clothes_clothes_colors";
    static inline const std::string colorsGlassesSheet = "glasses_clothes_colors";
    static inline const std::string colorsEarringsSheet = "earrings_clothes_colors";
    static inline const std::string colorsHatsSheet = "hats_clothes_colors";
    static inline const std::string colorsHairAccessoriesSheet = "hair_accessories_clothes_colors";
    static inline const std::string colorsBodyAccessoriesSheet = "body_accessories_clothes_colors";
    // A table of its own, spelled "colour", and not one that the clothing lookup returns.
    static inline const std::string clothesColorsSheet = "clothes_colour";
    static inline const std::string hairColorsSheet = "hair_colour";
    static inline const std::string glassesSheet = "glasses";
    static inline const std::string earringsSheet = "earrings";
    static inline const std::string stylistClothesSheet = "stylist_clothes";

    // Weight columns, indexed by Stereotype.
    static inline const std::array<std::string, 10> maleGenderTypeHeaders{
        "m_edgy",      "m_vintage", "m_hipster", "m_chic",  "m_arty",
        "m_practical", "m_sporty",  "m_glam",    "m_geeky", "m_academic"};
    // Must keep the order of the male list, because one index has to mean the same stereotype in
    // both: index 2 is "m_hipster" there and "hipster" here. With fewer than ten names the array
    // would still compile and end in empty strings.
    static inline const std::array<std::string, 10> femaleGenderTypeHeaders{
        "edgy", "vintage", "hipster", "chic", "arty", "practical", "sporty", "glam", "geeky", "academic"};
    // A reference and not a copy, so typeHeaders[0] is the same "edgy" string as in the female
    // list.
    static inline const std::array<std::string, 10>& typeHeaders = femaleGenderTypeHeaders;

    static inline const std::string maleColumnHeader = "Male";
    static inline const std::string femaleColumnHeader = "Female";
    static inline const std::string genderScoreColumnHeader = "gender_score";
    static constexpr int blacklistGenderScore = -10;
    static inline const std::string probabilityModifierColumnHeader = "modifier";
    static inline const std::string ethnicityWhiteColumnHeader = "ethnic_white";
    static inline const std::string ethnicityBlackColumnHeader = "ethnic_black";

    // The colour-combination table of a clothing item table; empty for any other name.
    static const std::string& GetColorDataSheetNameForClothes(const std::string& itemSheetName);
};

} // namespace QOVA::Model
