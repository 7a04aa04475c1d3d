#pragma once
#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "platform/Event.h"

namespace QOVA {

class UIButton;

// Presses its button on a Cancel (Escape, the pad's B) when it is the innermost way back on
// screen, unless input is frozen, a click-through message holds input, the pause menu is open and
// the button is not part of it, or an open panel stands in front of it.
class UICancelButton : public Engine::Component {
public:
    static constexpr const char* CancelActionPath = "UI/Cancel";

    void SetButton(UIButton* button) { _uiButton = button; }
    bool IsSubscribed() const { return _subscribed; }
    // What a Cancel routed here runs; true when the button was pressed.
    bool OnCancelPerformed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine WaitForCancelAction();

    Engine::ObjectRef<UIButton> _uiButton;
    Engine::RoutineHandle _waiting;
    Platform::Subscription _registration;
    bool _subscribed = false;
};

// The overlay's phone button: its click opens the pause menu.
class UIPhoneButton : public Engine::Component, public ISceneLoadedCallback {
public:
    // Replaces every click listener of the toolkit button on this object by the pause entry point.
    void OnSceneLoaded() override;
};

} // namespace QOVA
