#pragma once
#include "engine/animation/AnimationEventReceiver.h"

namespace QOVA {

// Sits on a character; the "PlaySitSound" and "PlayStandSound" events of its clips play these.
class CharacterSitStandSounds : public Engine::AnimationEventReceiver {
public:
    void PlaySitSound();
    void PlayStandSound();

protected:
    void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
};

} // namespace QOVA
