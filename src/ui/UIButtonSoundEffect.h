#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"

namespace QOVA {

// Plays a sound event on every click of the button on its object, beside its other listeners.
class UIButtonSoundEffect : public Engine::Component {
public:
    virtual void CallOneShotSFX() = 0;

protected:
    // Listens for the button's whole life, not only while shown: a click that hides its own button
    // (a page changing) takes the listener away before a later one would run.
    void Awake() override {
        _button = GetComponent<Engine::UI::Button>();
        Engine::ObjectRef<UIButtonSoundEffect> self(this);
        if (auto* button = _button.Get())
            _listener = button->onClick.AddListener([self] {
                if (auto* effect = self.Get(); effect && effect->Enabled()) effect->CallOneShotSFX();
            });
    }
    void OnDestroy() override {
        if (auto* button = _button.Get(); button && _listener) button->onClick.RemoveListener(_listener);
        _listener = 0;
    }

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
    int _listener = 0;
};

} // namespace QOVA
