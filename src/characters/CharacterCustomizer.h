#pragma once
#include <cstdint>

#include "characters/CharacterSkin.h"
#include "characters/CustomizationManager.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace QOVA {

// The rig's entry point: dresses, colours and skins it through the manager and the skin.
class CharacterCustomizer : public Engine::Component {
public:
    CustomizationManager* GetCustomizationManager() const { return _customizationManager; }
    void SetCustomizationManager(CustomizationManager* manager) { _customizationManager = manager; }
    CharacterSkin* GetCharacterSkin() const { return _characterSkin; }
    void SetCharacterSkin(CharacterSkin* skin) { _characterSkin = skin; }

    void ApplyCustomization(const CustomizationDataPtr& data);
    // An index outside the data's overlay list is logged and changes nothing.
    void ApplyOverlay(const CustomizationDataPtr& data, std::int32_t overlayIndex);
    void SetCustomizationColor(const CustomizationTypePtr& type, Platform::Color color);
    void SetSecondCustomizationColor(const CustomizationTypePtr& type, Platform::Color color);
    void SetOverlayColor(const CustomizationTypePtr& type, Platform::Color color);
    void SetSkinColor(Platform::Color color);

    Engine::Event<CustomizationDataPtr> AppliedCustomization;
    Engine::Event<CustomizationTypePtr, Platform::Color> SetColor;
    Engine::Event<CustomizationDataPtr, std::int32_t> AppliedOverlay;

private:
    CustomizationManager* _customizationManager = nullptr;
    CharacterSkin* _characterSkin = nullptr;
};

} // namespace QOVA
