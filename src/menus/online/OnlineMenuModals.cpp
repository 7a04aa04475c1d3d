/*
 * Forwards the opened and closed events of the three shared windows into one pair of events, which
 * OnlineMenuUI uses to lock and unlock itself.
 */
#include "menus/online/OnlineMenuModals.h"

#include "menus/online/UIConfirmationModalWindow.h"
#include "menus/online/UIErrorModalWindow.h"
#include "menus/online/UILoadingModalWindow.h"

namespace QOVA {

void OnlineMenuModals::Setup() {
    // Several menus may share this component and each calls Setup; a second pass would add relays
    // and raise every event twice.
    if (_isSetup) return;
    _isSetup = true;
    Engine::ObjectRef<OnlineMenuModals> self(this);
    auto relay = [&](Platform::Event<>& opened, Platform::Event<>& closed) {
        _relays.push_back(opened.Subscribe([self] {
            if (auto* modals = self.Get()) modals->OnAnyModalOpened.Invoke();
        }));
        _relays.push_back(closed.Subscribe([self] {
            if (auto* modals = self.Get()) modals->OnAnyModalClosed.Invoke();
        }));
    };
    if (auto* w = Confirmation()) relay(w->OnModalOpened, w->OnModalClosed);
    if (auto* w = Error()) relay(w->OnModalOpened, w->OnModalClosed);
    if (auto* w = Loading()) relay(w->OnModalOpened, w->OnModalClosed);
}

} // namespace QOVA
