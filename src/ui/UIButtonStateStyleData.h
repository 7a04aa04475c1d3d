#pragma once
#include <memory>
#include <vector>

#include "input/InputType.h"
#include "input/PromptSuppression.h"
#include "ui/UIButtonState.h"

namespace Engine::UI {
class Image;
}

namespace QOVA {

class UIButton;

// A shared button look: for each base state, input state and input type, the sprite, tint,
// scale, visual definition and gamepad prompt a button shows. A kind whose list is empty here
// comes from the parent style, and a key missing here is looked for in the parents too.
class UIButtonStateStyleData {
public:
    // While true, applying a button's style hides its prompt icon (unless its state controller
    // ignores prompt suppression). The flag itself lives with the input reader, which sets it.
    static inline bool& SuppressAllPrompts = PromptSuppression::SuppressAllPrompts;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<const UIButtonStateStyleData>& ParentStyle() const { return _parentStyle; }
    void SetParentStyle(std::shared_ptr<const UIButtonStateStyleData> parent) { _parentStyle = std::move(parent); }
    UIButtonHighlightBehaviour HighlightBehaviour() const { return _highlightBehaviour; }
    void SetHighlightBehaviour(UIButtonHighlightBehaviour behaviour) { _highlightBehaviour = behaviour; }

    const std::vector<UIButtonStateColor>& ColorStates() const { return _colorStates; }
    const std::vector<UIButtonStateSprite>& SpriteStates() const { return _spriteStates; }
    const std::vector<UIButtonStateScale>& ScaleStates() const { return _scaleStates; }
    const std::vector<UIButtonStateVisualDefinition>& VisualDefinitionStates() const { return _visualDefinitionStates; }
    const std::vector<UIButtonStateInputPromptData>& InputPromptStates() const { return _inputPromptStates; }
    void AddColorState(UIButtonStateColor entry) { _colorStates.push_back(std::move(entry)); }
    void AddSpriteState(UIButtonStateSprite entry) { _spriteStates.push_back(std::move(entry)); }
    void AddScaleState(UIButtonStateScale entry) { _scaleStates.push_back(std::move(entry)); }
    void AddVisualDefinitionState(UIButtonStateVisualDefinition entry) {
        _visualDefinitionStates.push_back(std::move(entry));
    }
    void AddInputPromptState(UIButtonStateInputPromptData entry) { _inputPromptStates.push_back(std::move(entry)); }

    // Puts the look of (state, inputState) on the button for the input type.
    void UpdateButtonFromStateController(UIButtonBaseState state, UIButtonInputState inputState, UIButton* button,
                                         bool animate, InputType inputType,
                                         Engine::UI::Image* highlight = nullptr) const;

    // The entry of each kind that applies to (state, inputState); none when no style in the chain has one.
    const UIButtonStateSprite* FindBestSpriteState(UIButtonBaseState state, UIButtonInputState inputState) const;
    const UIButtonStateColor* FindBestColorState(UIButtonBaseState state, UIButtonInputState inputState) const;
    const UIButtonStateScale* FindBestScaleState(UIButtonBaseState state, UIButtonInputState inputState) const;
    const UIButtonStateVisualDefinition* FindBestVisualDefinitionState(UIButtonBaseState state,
                                                                       UIButtonInputState inputState) const;
    const UIButtonStateInputPromptData* FindBestInputPromptState(UIButtonBaseState state,
                                                                 UIButtonInputState inputState) const;

    // Whether an entry's condition holds for the input type in use (every one does without an input manager).
    static bool CheckPlatformCondition(UIButtonPlatformCondition condition);
    static bool ConditionHolds(UIButtonPlatformCondition condition, InputType inputType);

private:
    void UpdatePromptIcon(UIButtonInputState inputState, UIButton* button, const UIButtonStateInputPromptData* prompt,
                          InputType inputType) const;
    static void UpdateHighlight(UIButtonInputState inputState, Engine::UI::Image* highlight, bool animate);

    std::string _name;
    std::shared_ptr<const UIButtonStateStyleData> _parentStyle;
    UIButtonHighlightBehaviour _highlightBehaviour = UIButtonHighlightBehaviour::None;
    std::vector<UIButtonStateColor> _colorStates;
    std::vector<UIButtonStateSprite> _spriteStates;
    std::vector<UIButtonStateScale> _scaleStates;
    std::vector<UIButtonStateVisualDefinition> _visualDefinitionStates;
    std::vector<UIButtonStateInputPromptData> _inputPromptStates;
};

using UIButtonStyle = std::shared_ptr<const UIButtonStateStyleData>;

} // namespace QOVA
