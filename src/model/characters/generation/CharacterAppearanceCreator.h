#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/characters/Character.h"
#include "model/characters/CharacterAppearance.h"
#include "model/characters/CharacterClothingStrings.h"

namespace QOVA::Model {

class GenerationTable;

// Draws a character's look from the appearance tables. Every draw is a deterministic draw, so
// the order of the steps fixes the sequence: the same seed and event count give the same look.
class CharacterAppearanceCreator {
public:
    enum class EmptyItemHandling : int {
        NotApplicable = 0, // row 1 is an ordinary item
        Allow = 1,         // drawing row 1 leaves the slot empty
        ForceItem = 2,     // row 1 is set aside and another item drawn
    };

    // While set, the probability lists offer only the rows it accepts (row index, table name).
    // Set during the hair-accessory and body-accessory draws only.
    static std::function<bool(std::int32_t, const std::string&)> onValidateSpreadsheetRow;

    // The keys under which SetupBodyAccessory draws into its scratch appearance.
    static const CharacterClothingStrings::Keys bodyAccessoryKeys;

    // A whole new look into the given appearance (its maps are emptied first).
    static CharacterAppearance& GenerateAppearance(Character& character, CharacterAppearance& appearance);
    // A whole new look into a new appearance.
    static CharacterAppearance GenerateAppearance(Character& character);

    static void SetupGenderFeatureItem(const Character& character, CharacterAppearance& appearance,
                                       const std::string& tableName, const std::string& featureKey);
    static void SetupFaceDetail(CharacterAppearance& appearance);
    static void SetupHairstyle(const Character& character, CharacterAppearance& appearance);
    static void SetupFacialHair(const Character& character, CharacterAppearance& appearance);
    static void SetupMakeup(const Character& character, CharacterAppearance& appearance, bool force);

    // Every clothing slot, replacing the old clothing.
    static CharacterAppearance& GenerateClothes(Character& character, CharacterAppearance& appearance);
    static void SetupClothingItem(const Character& character, CharacterAppearance& appearance,
                                  const std::string& tableName, const CharacterClothingStrings::Keys& keys,
                                  EmptyItemHandling handling);
    // The colours of one item; false when it has no combination the wearer can take.
    static bool SetupClothingItemColors(const Character& character, CharacterAppearance& appearance, std::int32_t item,
                                        const std::string& tableName, const CharacterClothingStrings::Keys& keys,
                                        std::int32_t weightForNonTypePrimaryColors);
    static void SetupBodyAccessory(const Character& character, CharacterAppearance& appearance, bool force);

    // Row indices, each as often as its weight for that wearer. The list comes from a pool:
    // hand it back with ReturnProbabilityList when done.
    static std::vector<std::int32_t>&
    GetProbabilityListFromTableForGenderAndType(Gender gender, NonBinaryType nonBinaryType,
                                                Model::Stereotype stereotype, const std::string& tableName,
                                                const std::vector<std::int32_t>* filter);
    static void ReturnProbabilityList(std::vector<std::int32_t>& list);

private:
    static void SetupFeatureByStereotype(const Character& character, NonBinaryType nonBinaryType,
                                         CharacterAppearance& appearance, const std::string& tableName,
                                         const std::string& featureKey, const std::vector<std::int32_t>* filter);
    static bool DrawMasculineSide(const Character& character);
};

} // namespace QOVA::Model
