#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/animation/Animation.h"

namespace QOVA {

// A rig's named clips on the engine's clip player; plays answer how long callers should wait.
class CharacterAnimationPlayer : public Engine::Component {
public:
    void SetAnimation(Engine::Animation* animation) { _animation = animation; }
    Engine::Animation* GetAnimation() const { return _animation; }

    // Adds the clip under its own name when missing, plays it and answers its length.
    float PlayAnimation(const Engine::AnimationClipPtr& clip);
    // Answers the duration at that speed; 0 (logged) for a clip never added.
    float PlayAnimation(const std::string& clipName, float speed = 1);
    void PlayQueuedAnimation(const Engine::AnimationClipPtr& clip);
    void PlayQueuedAnimation(const std::string& clipName);
    void AddClip(const Engine::AnimationClipPtr& clip);
    void StopAnimation();
    bool IsPlayingAnimation() const;

protected:
    void Awake() override;

private:
    void WarnMissing(const std::string& clipName) const;

    Engine::Animation* _animation = nullptr;
};

} // namespace QOVA
