#pragma once
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// Scale presets for pop-up elements, in scaled time. Each returns its tween (or sequence) so the
// caller can add a completion. An interface element keeps depth scale 1 while it shrinks to nothing.
class GameTweenLibrary {
public:
    // Scale set to (0, 0, 1) at once, then to (1, 1, 1) in 0.35 s, ease-out-back.
    static Engine::TweenPtr BounceAppear(Engine::GameObject* object);
    // From the current scale to (0, 0, 1) in 0.35 s, ease-in-back.
    static Engine::TweenPtr BounceDisappear(Engine::GameObject* object);
    // To (1.25, 1.25, 1) in 0.2 s ease-out-cubic, a 0.05 s pause, back to the scale it had at the
    // call in 0.2 s ease-in-cubic.
    static Engine::TweenSequencePtr BounceAttract(Engine::GameObject* object);
};

} // namespace QOVA
