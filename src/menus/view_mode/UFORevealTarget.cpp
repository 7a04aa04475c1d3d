/*
 * Moves one object between its hover place and a point off screen, and enables its collider only
 * once a flight in has ended. Initialize records the hover place and must run before the other
 * calls, since both ends of a flight are worked out from it. Hiding and triggering switch the
 * collider off first and share FlyOut for the way back. Completion callbacks run when the flight
 * ends and may be empty.
 */
#include "menus/view_mode/UFORevealTarget.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/ObjectTweens.h"

namespace QOVA {

namespace {
Platform::Vector3 Flat(Platform::Vector2 v) { return {v.x, v.y, 0}; }
} // namespace

Platform::Vector3 UFORevealTarget::OffScreen() const {
    return Flat({_originalPosition.x + _spawnOffset.x, _originalPosition.y + _spawnOffset.y});
}

// Call it once, while the object still stands where it was placed: a second call would take the
// off-screen point for the hover place. Placed at (9, 6.4) with the default offset (0, 8), it
// waits at (9, 14.4).
void UFORevealTarget::Initialize() {
    const Platform::Vector3 now = GetGameObject()->GetTransform().Position();
    _originalPosition = {now.x, now.y};
    GetGameObject()->GetTransform().SetPosition(OffScreen());
}

void UFORevealTarget::SetCollider(bool on) {
    if (auto* collider = _collider2D.Get()) collider->SetEnabled(on);
}

void UFORevealTarget::PlayClip(const std::shared_ptr<Engine::AnimationClip>& clip, float fade) {
    Engine::Animation* player = _animation.Get();
    if (!player || !clip) return;
    if (!player->HasClip(clip->name)) player->AddClip(clip, clip->name);
    if (fade > 0) player->CrossFade(clip->name, fade);
    else player->Play(clip->name);
}

void UFORevealTarget::PlayRevealAnimation(std::function<void()> onComplete) {
    PlayClip(_idleClip);
    SetCollider(false);
    Engine::GameObject* object = GetGameObject();
    object->GetTransform().SetPosition(OffScreen());
    // An earlier flight has to stop first, or two moves would pull at the object together.
    Engine::Tweens::Kill(object);
    Engine::ObjectRef<UFORevealTarget> self(this);
    Engine::ObjectTweens::Move(object, Flat(_originalPosition), _animationDuration)
        ->SetEase(Engine::Ease::OutQuad)
        .OnComplete([self, onComplete = std::move(onComplete)] {
            if (auto* ufo = self.Get()) ufo->SetCollider(true);
            if (onComplete) onComplete();
        });
}

void UFORevealTarget::FlyOut(std::function<void()> onComplete) {
    Engine::GameObject* object = GetGameObject();
    Engine::Tweens::Kill(object);
    Engine::ObjectTweens::Move(object, OffScreen(), _animationDuration)
        ->SetEase(Engine::Ease::InQuad)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void UFORevealTarget::PlayHideAnimation(std::function<void()> onComplete) {
    SetCollider(false);
    FlyOut(std::move(onComplete));
}

void UFORevealTarget::PlayTriggeredAnimation(std::function<void()> onComplete) {
    SetCollider(false);
    PlayClip(_cowClip, 0.2f);
    // With no cow clip the delay is zero, and the flight out follows directly.
    const float cowLength = _cowClip ? _cowClip->length : 0;
    Engine::ObjectRef<UFORevealTarget> self(this);
    // Game time, not tied to the UFO's tweens: flying out cancels those.
    Engine::Tweens::DelayedCall(cowLength, [self, onComplete = std::move(onComplete)]() mutable {
        auto* ufo = self.Get();
        if (!ufo) return;
        ufo->PlayClip(ufo->_idleClip);
        ufo->FlyOut(std::move(onComplete));
    });
}

} // namespace QOVA
