/*
 * Hides an object at once or after a bounce tween, which it hands back through the caller's tween
 * pointer.
 */
#include "ui/UIBounceHide.h"

#include "core/helpers/GameTweenLibrary.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tweens.h"

namespace QOVA {

void UIBounceHide::Hide(Engine::GameObject* object, bool animate, Engine::TweenPtr& currentTween) {
    if (!object) return;
    if (!animate) {
        object->SetActive(false);
        return;
    }
    // Stops the caller's previous tween before its pointer is overwritten.
    if (currentTween) Engine::Tweens::Kill(currentTween->Id(), false);
    // The object may be destroyed before the tween completes, so the callback tests this reference
    // first.
    Engine::ObjectRef<Engine::GameObject> self(object);
    currentTween = GameTweenLibrary::BounceDisappear(object);
    currentTween->OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

} // namespace QOVA
