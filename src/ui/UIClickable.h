/*
 * Sorts the pointer clicks on its object by mouse button and raises the matching one of three
 * listener lists, so other code can react to one button without implementing the click handler
 * itself.
 */
#pragma once
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIListeners.h"

namespace QOVA {

// One event per mouse button clicked on its object.
class UIClickable : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    // Callers get the component's own list by reference, so they must not keep it beyond the
    // component's life.
    Engine::UI::Listeners<>& OnLeftClick() { return _onLeftClick; }
    Engine::UI::Listeners<>& OnMiddleClick() { return _onMiddleClick; }
    Engine::UI::Listeners<>& OnRightClick() { return _onRightClick; }

    void OnPointerClick(Engine::UI::PointerEventData& data) override {
        // A button outside these three matches no case and raises nothing.
        switch (data.button) {
        case Engine::UI::PointerButton::Left:
            _onLeftClick.Invoke();
            break;
        case Engine::UI::PointerButton::Middle:
            _onMiddleClick.Invoke();
            break;
        case Engine::UI::PointerButton::Right:
            _onRightClick.Invoke();
            break;
        }
    }

private:
    Engine::UI::Listeners<> _onLeftClick;
    Engine::UI::Listeners<> _onMiddleClick;
    Engine::UI::Listeners<> _onRightClick;
};

} // namespace QOVA
