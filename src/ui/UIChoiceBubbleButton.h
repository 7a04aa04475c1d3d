/*
 * Declares one slot of the bubble, which stores its parts in SetParts and applies an item to them
 * in Setup, skipping parts that are null. It includes UIChoiceBubble.h because the nested
 * ConfigItem cannot be forward declared; that header in turn only forward declares this class,
 * which keeps the two from including each other.
 */
#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIChoiceBubble.h"

namespace QOVA {

class UIButton;
class UIButtonStateController;
class UIImage;

// One option of a choice bubble: its caption, icon, truth or lie marker and styled button.
class UIChoiceBubbleButton : public Engine::Component {
public:
    // Has to come before Setup, which finds the state controller through innerButton.
    void SetParts(Engine::UI::Label* optionLabel, UIImage* icon, Engine::UI::RectTransform* iconBacking,
                  Engine::UI::RectTransform* lieParent, Engine::UI::RectTransform* truthParent, UIButton* innerButton);

    UIButton* InnerButton() const { return _innerButton.Get(); }
    UIButtonStateController* ButtonStateController() const { return _buttonStateController.Get(); }
    bool IsInteractable() const;
    Engine::UI::Label* OptionLabel() const { return _optionLabel.Get(); }
    // After Setup at most one of the two markers is switched on, and for Neither both are off.
    Engine::UI::RectTransform* LieMarker() const { return _lieParent.Get(); }
    Engine::UI::RectTransform* TruthMarker() const { return _truthParent.Get(); }
    Engine::UI::RectTransform* IconBacking() const { return _iconBackingRT.Get(); }
    UIImage* Icon() const { return _iconImage.Get(); }

    void Setup(const UIChoiceBubble::ConfigItem& item, const UIButtonStyle& styleData);
    // Bound to the inner button's click.
    void Clicked();

private:
    Engine::ObjectRef<Engine::UI::Label> _optionLabel;
    Engine::ObjectRef<UIImage> _iconImage;
    Engine::ObjectRef<Engine::UI::RectTransform> _iconBackingRT;
    Engine::ObjectRef<Engine::UI::RectTransform> _lieParent;
    Engine::ObjectRef<Engine::UI::RectTransform> _truthParent;
    Engine::ObjectRef<UIButton> _innerButton;
    // Filled by Setup rather than SetParts, so it is null before the first Setup.
    Engine::ObjectRef<UIButtonStateController> _buttonStateController;
};

} // namespace QOVA
