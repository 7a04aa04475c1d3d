#pragma once
#include "characters/CharacterAnimationUI.h"
#include "characters/CharacterCustomizationUI.h"
#include "engine/Scene.h"

namespace QOVA {

// The rig's own preview scenes, for checking the art and the rig together. Nothing in the game
// leads to them; the start-up switch "--rig-preview customization|animation" opens one.
class RigPreviewScenes {
public:
    static constexpr const char* CustomizationScene = "CharacterCustomizationPreview";
    static constexpr const char* AnimationScene = "CharacterAnimationPreview";
    static constexpr const char* Switch = "--rig-preview";

    static void Register();
    // The scene's name for a value of the switch ("customization", "animation"), or empty.
    static std::string SceneForSwitch(const std::string& value);

    // The screens on a rig built here, under a canvas of their own; the design tables must be loaded.
    static CharacterCustomizationUI* BuildCustomizationPreview(Engine::Transform* parent = nullptr);
    static CharacterAnimationUI* BuildAnimationPreview(Engine::Transform* parent = nullptr);
};

} // namespace QOVA
