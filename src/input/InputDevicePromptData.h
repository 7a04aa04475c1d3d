#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace QOVA {

// One control that has a prompt picture: a control-path pattern and the sprite shown for
// controls that match it.
struct ActionBindingPromptEntry {
    std::string actionBindingPath;
    Engine::SpritePtr promptSprite;
};

// The button prompts of one device family.
struct InputDevicePromptData {
    std::vector<std::string> deviceNames;
    // Name of the rich-text sprite asset written into prompt tags; empty when there is none.
    std::string spriteAsset;
    std::vector<ActionBindingPromptEntry> ActionBindingPromptEntries;

    // The families' prompts, drawn as placeholders until their art exists.
    static InputDevicePromptData Xbox();
    static InputDevicePromptData PlayStation();
    static InputDevicePromptData SwitchPro();
    static InputDevicePromptData MouseKeyboard();
};

} // namespace QOVA
