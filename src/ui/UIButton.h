#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIListeners.h"

namespace QOVA {

class UIButtonStateController;
class UIButtonVisualDefinitionController;
class UIButtonVisualDefinitionData;
class UIImage;

// The button screens talk to: it wraps the toolkit button, names the parts the style may change
// (scale parent, label, image, prompt icon) and raises select, deselect and cancel.
class UIButton : public Engine::Component,
                 public Engine::UI::ISelectHandler,
                 public Engine::UI::IDeselectHandler,
                 public Engine::UI::ICancelHandler {
public:
    using Action = std::function<void()>;

    Engine::UI::RectTransform* ScaleParent() const { return _scaleParent.Get(); }
    Engine::UI::RectTransform* AnimateParent() const { return _animateParent.Get(); }
    Engine::UI::Label* Label() const { return _label.Get(); }
    UIImage* Image() const { return _image.Get(); }
    Engine::UI::Image* PromptIcon() const { return _promptIcon.Get(); }
    UIButtonStateController* ButtonStateController() const;
    Engine::UI::Button* Button() const;

    void SetScaleParent(Engine::UI::RectTransform* rect) { _scaleParent = rect; }
    void SetAnimateParent(Engine::UI::RectTransform* rect) { _animateParent = rect; }
    void SetLabel(Engine::UI::Label* label) { _label = label; }
    void SetImage(UIImage* image);
    void SetPromptIcon(Engine::UI::Image* icon) { _promptIcon = icon; }
    // The caption's side margins: `plain` on both sides while no prompt shows, and beside a shown
    // prompt icon `left` and `right`, so the icon never stands over the caption's first letters.
    void SetLabelMargins(float plain, float left, float right);
    // Moves the caption clear of the prompt icon or back; a button without margins is left as built.
    void FitLabelToPrompt(bool promptShown);
    void SetVisualDefinitionController(UIButtonVisualDefinitionController* controller);

    // Each replaces every listener of its event by the one action.
    void AssignOnClick(Action action);
    void ClearOnClick();
    void AssignOnSelect(Action action);
    void AssignOnDeselect(Action action);
    void AssignOnCancel(Action action);
    void ClearOnSelect() { _onSelect.RemoveAllListeners(); }
    void ClearOnDeselect() { _onDeselect.RemoveAllListeners(); }
    void ClearOnCancel() { _onCancel.RemoveAllListeners(); }
    Engine::UI::Listeners<>& OnSelectEvent() { return _onSelect; }
    Engine::UI::Listeners<>& OnDeselectEvent() { return _onDeselect; }
    Engine::UI::Listeners<>& OnCancelEvent() { return _onCancel; }

    void ApplyVisualDefinition(const UIButtonVisualDefinitionData* definition);

    void OnSelect() override;
    void OnDeselect() override;
    void OnCancel() override;
    bool TakesCancel() const override { return _onCancel.ListenerCount() > 0; }

private:
    Engine::ObjectRef<Engine::UI::RectTransform> _scaleParent;
    Engine::ObjectRef<Engine::UI::RectTransform> _animateParent;
    Engine::ObjectRef<Engine::UI::Label> _label;
    Engine::ObjectRef<UIImage> _image;
    Engine::ObjectRef<Engine::UI::Image> _promptIcon;
    mutable Engine::ObjectRef<UIButtonStateController> _buttonStateController;
    mutable Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<UIButtonVisualDefinitionController> _visualDefinitionController;
    bool _visualControllerLooked = false;
    bool _hasLabelMargins = false;
    float _plainMargin = 0, _promptLeftMargin = 0, _promptRightMargin = 0;
    Engine::UI::Listeners<> _onSelect;
    Engine::UI::Listeners<> _onDeselect;
    Engine::UI::Listeners<> _onCancel;
};

} // namespace QOVA
