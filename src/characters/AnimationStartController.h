#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace QOVA {

// Starts a prop's animation when enabled, at a random phase when asked, so props side by side
// do not move in step.
class AnimationStartController : public Engine::Component {
public:
    // `defaultClip` names the clip of `animation` that starts.
    void Setup(Engine::Animation* animation, std::string defaultClip, Engine::Animator* animator, bool startRandomTime,
               float speed = 1) {
        _animation = animation;
        _defaultClip = std::move(defaultClip);
        _animator = animator;
        _startRandomTime = startRandomTime;
        _speed = speed;
    }

protected:
    void OnEnable() override;

private:
    Engine::Animation* _animation = nullptr;
    std::string _defaultClip;
    Engine::Animator* _animator = nullptr;
    bool _startRandomTime = false;
    float _speed = 1;
};

} // namespace QOVA
