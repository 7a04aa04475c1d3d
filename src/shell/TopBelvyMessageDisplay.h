#pragma once
#include <functional>
#include <string>

#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "shell/TutorialMessageDisplay.h"

namespace QOVA {

class TopBelvyMessage;

// The root's tutorial lines and notices shown in its hostess top message; registers with the root
// once the root's scene has loaded.
class TopBelvyMessageDisplay : public Engine::Component, public TutorialMessageDisplay, public ISceneLoadedCallback {
public:
    void SetMessage(TopBelvyMessage* message) { _message = message; }
    TopBelvyMessage* Message() const { return _message.Get(); }

    void OnSceneLoaded() override;
    void ShowMessage(BelvyFaceType face, const std::string& text, BelvyMessagePosition position,
                     std::function<void()> onFinished, bool keepFullScreenButtonActive) override;

private:
    Engine::ObjectRef<TopBelvyMessage> _message;
};

} // namespace QOVA
