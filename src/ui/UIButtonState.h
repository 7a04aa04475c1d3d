#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine {
class InputAction;
}

namespace QOVA {

class UIButtonVisualDefinitionData;

QOVA_ENUM(UIButtonBaseState, Normal = 0, Highlighted = 1, Disabled = 2)
QOVA_ENUM(UIButtonInputState, None = 0, Pressed = 1, Hovered = 2)
QOVA_ENUM(UIButtonPlatformCondition, TouchOnly = 0, PointerOnly = 1, DpadOnly = 2, TouchAndPointer = 3,
          TouchAndDpad = 4, PointerAndDpad = 5, TouchAndPointerAndDpad = 6)
QOVA_ENUM(UIButtonHighlightBehaviour, None = 0, OnClick = 1, Explicit = 2)

// What every style entry says it is for: a base state, an input state and the input types it counts for.
struct UIButtonState {
    UIButtonBaseState state = UIButtonBaseState::Normal;
    UIButtonInputState inputState = UIButtonInputState::None;
    UIButtonPlatformCondition platformCondition = UIButtonPlatformCondition::TouchAndPointer;

    // "Normal/None/TouchAndPointer".
    std::string ToString() const;
};

struct UIButtonStateColor : UIButtonState {
    Platform::Color color = Platform::Color::White();
};

struct UIButtonStateSprite : UIButtonState {
    Engine::SpritePtr sprite;
};

struct UIButtonStateScale : UIButtonState {
    float scale = 0;
    float animationDuration = 0.1f;
};

struct UIButtonStateVisualDefinition : UIButtonState {
    std::shared_ptr<const UIButtonVisualDefinitionData> definition;
};

struct UIButtonStateInputPromptData : UIButtonState {
    // "Map/Action" of the game's input actions; resolved through the input manager's player input.
    std::string interactAction;
    bool alwaysShowPrompt = false;
    bool forceWhenNotInteractable = false;
};

} // namespace QOVA
