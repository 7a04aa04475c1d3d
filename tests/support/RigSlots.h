#pragma once
#include <map>
#include <string>

#include "characters/CharacterCustomizer.h"
#include "characters/CustomizationSlot.h"
#include "characters/SceneCharacter.h"

namespace QOVATest {

// Each slot of a rig and the option it shows ("Hat" -> "Hat02"): what a player sees of a look. A
// face part's variant for the expression of the moment ("Eyes03_Squint") is the same choice.
inline std::map<std::string, std::string> SlotChoices(const QOVA::SceneCharacter& rig) {
    std::map<std::string, std::string> choices;
    QOVA::CharacterCustomizer* customizer = rig.GetCharacterCustomizer();
    QOVA::CustomizationManager* manager = customizer ? customizer->GetCustomizationManager() : nullptr;
    if (!manager) return choices;
    for (QOVA::CustomizationSlot* slot : manager->Slots())
        if (slot && slot->HasData()) {
            const std::string& name = slot->GetCustomizationData()->Name();
            choices[QOVA::TypeName(slot->GetCustomizationType())] = name.substr(0, name.find('_'));
        }
    return choices;
}

} // namespace QOVATest
