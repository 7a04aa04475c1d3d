#pragma once
#include <vector>

#include "characters/CharacterAnimationPlayer.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(StartIdle, No = 0, Idle = 1, IdleTowardsPlayer = 2)

// Keeps a rig alive: whenever nothing plays it queues the base idle, and with variety one more
// clip that is now and then a variant. Only the first four clips of a list are used.
class CharacterIdling : public Engine::Component {
public:
    void Setup(CharacterAnimationPlayer* player, std::vector<Engine::AnimationClipPtr> idle,
               std::vector<Engine::AnimationClipPtr> towardsPlayer, StartIdle startIdle, bool startIdleVariety);
    void StartIdling(bool towardsPlayer, bool withVariety);
    // A clip that plays goes on to its end.
    void StopIdling() { IsIdling = false; }
    // Queues the next idle clips when nothing plays; `draw` is 0..99.
    void Refill(int draw);

    bool IsIdling = false;

protected:
    void LateUpdate() override;

private:
    CharacterAnimationPlayer* _characterAnimationPlayer = nullptr;
    std::vector<Engine::AnimationClipPtr> _idleAnimations;
    std::vector<Engine::AnimationClipPtr> _idleTowardsPlayerAnimations;
    const std::vector<Engine::AnimationClipPtr>* _currentIdleAnimations = &_idleAnimations;
    bool _shouldIdleWithVariety = false;
};

} // namespace QOVA
