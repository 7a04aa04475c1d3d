#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// The heart transition: hearts grow over the screen, or shrink away; the first hearts are the
// quickest to grow and the slowest to go, and the callback comes with the last heart.
class UITransition : public Engine::Component {
public:
    static constexpr float FullScale = 1.2f;
    using Action = std::function<void()>;

    void SetHearts(std::vector<Engine::GameObject*> hearts);
    std::size_t HeartCount() const { return _hearts.size(); }
    float minTransitionDuration = 0.2f;
    float maxTransitionDuration = 1.0f;

    // Without hearts the callback runs at once, so a scene change never waits on an empty transition.
    void TransitionIn(Action onTransitionFinished);
    void TransitionOut(Action onTransitionFinished);
    // Every heart back at scale 1.
    void ClearTransition();

    float GetDurationForIndex(int index, float start, float end) const;

private:
    void Run(float from, float to, bool growing, Action onTransitionFinished);

    std::vector<Engine::ObjectRef<Engine::GameObject>> _hearts;
};

} // namespace QOVA
