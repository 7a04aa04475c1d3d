#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "input/InputType.h"

namespace QOVA {

class AgencyViewGamepadCursor;

// View mode: the menu's interface steps aside so the player can look at the building and click
// things in the street. A pad player gets a cursor, and the main menu's Interact clicks under it.
class AgencyViewModeController : public Engine::Component {
public:
    Engine::ObjectRef<Engine::GameObject> _mainMenuUI;
    Engine::ObjectRef<Engine::GameObject> _backButtonRoot;
    Engine::ObjectRef<AgencyViewGamepadCursor> _gamepadCursor;
    // Keyboard focus: the back button while looking, the view button again afterwards.
    Engine::ObjectRef<Engine::GameObject> _focusOnEnter, _focusOnExit;

    void Setup();
    void EnterViewMode();
    void ExitViewMode();
    bool IsInViewMode() const { return _isInViewMode; }
    // Clicks whatever lies first under the pad's cursor.
    void HandleInteract();
    // How many input answers are held; a second entry must not add more.
    std::size_t SubscriptionCount() const { return _subscriptions.size(); }

protected:
    void OnDisable() override;

private:
    void FocusFor(InputType type);
    void Leave(bool showMenu);
    bool _isInViewMode = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace QOVA
