/*
 * Ties OnAnimationEvent to the Animation and the Animator on the same object: OnEnable subscribes
 * one forwarding lambda to whichever of them exist.
 */
#include "engine/animation/AnimationEventReceiver.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace Engine {

void AnimationEventReceiver::OnEnable() {
    _subscriptions.clear();
    // The lambda holds a bare `this`, so the subscriptions must not outlive the component.
    auto forward = [this](const AnimationEvent& animationEvent) { OnAnimationEvent(animationEvent); };
    if (auto* animation = GetGameObject()->GetComponent<Animation>())
        _subscriptions.push_back(animation->OnEvent.Subscribe(forward));
    if (auto* animator = GetGameObject()->GetComponent<Animator>())
        _subscriptions.push_back(animator->OnEvent.Subscribe(forward));
}

void AnimationEventReceiver::OnDisable() { _subscriptions.clear(); }

} // namespace Engine
