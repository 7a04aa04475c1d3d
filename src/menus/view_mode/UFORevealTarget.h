#pragma once
#include <memory>

#include "engine/ObjectRef.h"
#include "menus/view_mode/SecretModeRevealTarget.h"
#include "platform/Math.h"

namespace Engine {
class Animation;
class AnimationClip;
class Collider2D;
} // namespace Engine

namespace QOVA {

// The UFO of the alien look: flies in from off screen, hovers until clicked or until its window
// ends, beams up a cow when clicked, and flies off again.
class UFORevealTarget : public SecretModeRevealTarget {
public:
    Engine::ObjectRef<Engine::Collider2D> _collider2D;
    std::shared_ptr<Engine::AnimationClip> _idleClip;
    std::shared_ptr<Engine::AnimationClip> _cowClip;
    Engine::ObjectRef<Engine::Animation> _animation;
    Platform::Vector2 _spawnOffset{0, 8};
    float _animationDuration = 1;
    Platform::Vector2 _originalPosition;

    void Initialize() override;
    void PlayRevealAnimation(std::function<void()> onComplete) override;
    void PlayHideAnimation(std::function<void()> onComplete) override;
    void PlayTriggeredAnimation(std::function<void()> onComplete) override;

private:
    void SetCollider(bool on);
    void PlayClip(const std::shared_ptr<Engine::AnimationClip>& clip, float fade = 0);
    void FlyOut(std::function<void()> onComplete);
    Platform::Vector3 OffScreen() const;
};

} // namespace QOVA
