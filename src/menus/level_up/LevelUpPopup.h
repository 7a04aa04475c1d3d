#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace QOVA {

class UISpeechBubble;

// The level-up's full-screen pieces share this: a list of objects grown in together (with the line
// in a bubble once they are up) and shrunk out together when the popup closes.
class LevelUpPopup : public Engine::Component {
public:
    static constexpr float GrowSeconds = 0.4f;

    virtual void AnimateIn(std::vector<Engine::ObjectRef<Engine::GameObject>> objects, UISpeechBubble* speechBubble,
                           const std::string& speechText, std::function<void()> onComplete);
    virtual void Close();
    virtual void AnimateOut(std::function<void()> onComplete);

protected:
    std::function<void()> _onClose;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _gameObjects;
    Engine::ObjectRef<UISpeechBubble> _speechBubble;
};

} // namespace QOVA
