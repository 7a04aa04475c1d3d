#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Event.h"

namespace QOVA {

class UIConfirmationModalWindow;
class UIErrorModalWindow;
class UILoadingModalWindow;

// The three windows the online menus share; any of them opening or closing is relayed once.
class OnlineMenuModals : public Engine::Component {
public:
    Engine::ObjectRef<UIConfirmationModalWindow> _confirmationModalWindow;
    Engine::ObjectRef<UIErrorModalWindow> _errorModalWindow;
    Engine::ObjectRef<UILoadingModalWindow> _loadingModalWindow;

    Platform::Event<> OnAnyModalOpened;
    Platform::Event<> OnAnyModalClosed;

    UIConfirmationModalWindow* Confirmation() const { return _confirmationModalWindow.Get(); }
    UIErrorModalWindow* Error() const { return _errorModalWindow.Get(); }
    UILoadingModalWindow* Loading() const { return _loadingModalWindow.Get(); }

    // Once per component.
    void Setup();
    bool IsSetup() const { return _isSetup; }

private:
    bool _isSetup = false;
    std::vector<Platform::Subscription> _relays;
};

} // namespace QOVA
