#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "ui/UIButtonStateStyleData.h"

namespace QOVA {

class UIButton;

// Keeps a button's base state and input state, follows the pointer, the selection and the
// interactable flag, and puts the style's look on the button after every change.
class UIButtonStateController : public Engine::Component,
                                public Engine::UI::IPointerDownHandler,
                                public Engine::UI::IPointerUpHandler,
                                public Engine::UI::IPointerEnterHandler,
                                public Engine::UI::IPointerExitHandler,
                                public Engine::UI::ISelectHandler,
                                public Engine::UI::IDeselectHandler,
                                public Engine::UI::IPointerClickHandler {
public:
    static constexpr double InteractablePollSeconds = 0.1;

    const UIButtonStyle& Style() const { return _style; }
    // The first style, before the object is first activated.
    void SetStyle(UIButtonStyle style) { _style = std::move(style); }
    bool IgnorePromptSuppression() const { return _ignorePromptSuppression; }
    void SetIgnorePromptSuppression(bool ignore) { _ignorePromptSuppression = ignore; }
    QOVA::UIButton* UIButton() const;
    UIButtonBaseState State() const { return _state; }
    UIButtonInputState InputState() const { return _inputState; }

    // The toolkit button's interactable flag together with the canvas groups above it.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    void UpdateState(UIButtonBaseState state, bool animate);
    void Highlight();
    void Unhighlight();
    void ChangeStyle(UIButtonStyle style);
    void ForceInputStateChange(UIButtonInputState inputState);
    void ForceRecalculateInputState();

    void OnPointerDown(Engine::UI::PointerEventData&) override;
    void OnPointerUp(Engine::UI::PointerEventData&) override;
    void OnPointerEnter(Engine::UI::PointerEventData&) override;
    void OnPointerExit(Engine::UI::PointerEventData&) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(Engine::UI::PointerEventData&) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::UI::Button* ToolkitButton() const;
    void Reapply() { UpdateState(_state, true); }
    // Applies Normal or Disabled when the toolkit button's own flag changed since last seen.
    void CompareInteractable();
    Engine::Routine PollInteractable();

    UIButtonStyle _style;
    mutable Engine::ObjectRef<QOVA::UIButton> _uiButton;
    mutable Engine::ObjectRef<Engine::UI::Button> _button;
    UIButtonBaseState _state = UIButtonBaseState::Normal;
    UIButtonInputState _inputState = UIButtonInputState::None;
    bool _pendingFirstState = true;
    bool _inputOverButton = false;
    bool _wasInteractable = false;
    Engine::RoutineHandle _poll;
    bool _ignorePromptSuppression = false;
    Engine::Subscription _inputTypeChanged;
    Engine::Subscription _inputDeviceChanged;
};

} // namespace QOVA
