#pragma once
#include "engine/tween/Tween.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// How the hostess's widgets leave: at once, or with the shared bounce-out, deactivated when it
// ends. The widget's running appear or disappear tween is cancelled first and replaced.
class UIBounceHide {
public:
    static void Hide(Engine::GameObject* object, bool animate, Engine::TweenPtr& currentTween);
};

} // namespace QOVA
