#pragma once
#include <array>
#include <string>

namespace QOVA::Model {

// Keys of CharacterAppearance::Features; each value is a row of the table named beside it.
struct CharacterFeatureStrings {
    static inline const std::string skinColor = "skinColor";           // "skin_colour"
    static inline const std::string eyeColor = "eyeColor";             // "eye_colour"
    static inline const std::string faceDetail = "faceDetail";         // "face_detail"
    static inline const std::string head = "head";                     // "heads"
    static inline const std::string nose = "nose";                     // "noses"
    static inline const std::string eyes = "eyes";                     // "eyes"
    static inline const std::string eyebrows = "eyebrows";             // "eyebrows"
    static inline const std::string mouth = "mouth";                   // "mouths"
    static inline const std::string hairstyle = "hair";                // "hairstyles"
    static inline const std::string facialHair = "facialHair";         // "facial_hair"
    static inline const std::string makeupHeaviness = "makeupHeavy";   // "makeup_heaviness"
    static inline const std::string blush = "blush";                   // "blush"
    static inline const std::string blushColor = "blushColor";         // "blush_colour"
    static inline const std::string eyeshadow = "eyeshadow";           // "eyeshadow"
    static inline const std::string eyeshadowColor = "eyeshadowColor"; // "eyeshadow_colour"
    static inline const std::string lipstickColor = "lipstickColor";   // "lipstick_colour"
    static inline const std::string lipgloss = "lipgloss";             // "lip_gloss"
    static inline const std::string hairColor = "hairColor";           // "hair_colour"

    // Lip gloss and make-up heaviness are deliberately not in this list.
    static inline const std::array<std::string, 5> allMakeup{blush, blushColor, eyeshadow, eyeshadowColor,
                                                             lipstickColor};
};

} // namespace QOVA::Model
