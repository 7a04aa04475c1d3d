/*
 * Fills the gaps in a character's animation with idle clips. LateUpdate waits until the animation
 * player has nothing left to play, then draws a number and hands it to Refill, which queues from
 * whichever list StartIdling selected last. Setup stores both lists before it may start idling,
 * and a change of list shows at the next refill, without cutting a running clip.
 */
#include "characters/CharacterIdling.h"

#include "characters/CharacterRandom.h"

namespace QOVA {

void CharacterIdling::Setup(CharacterAnimationPlayer* player, std::vector<Engine::AnimationClipPtr> idle,
                            std::vector<Engine::AnimationClipPtr> towardsPlayer, StartIdle startIdle,
                            bool startIdleVariety) {
    _characterAnimationPlayer = player;
    _idleAnimations = std::move(idle);
    _idleTowardsPlayerAnimations = std::move(towardsPlayer);
    _currentIdleAnimations = &_idleAnimations;
    IsIdling = false;
    if (startIdle != StartIdle::No) StartIdling(startIdle == StartIdle::IdleTowardsPlayer, startIdleVariety);
}

void CharacterIdling::StartIdling(bool towardsPlayer, bool withVariety) {
    IsIdling = true;
    _shouldIdleWithVariety = withVariety;
    _currentIdleAnimations = towardsPlayer ? &_idleTowardsPlayerAnimations : &_idleAnimations;
}

void CharacterIdling::LateUpdate() {
    if (!IsIdling || !_characterAnimationPlayer || _characterAnimationPlayer->IsPlayingAnimation()) return;
    Refill(_shouldIdleWithVariety ? CharacterRandom().Range(0, 100) : 0);
}

void CharacterIdling::Refill(int draw) {
    auto& clips = *_currentIdleAnimations;
    if (clips.empty() || !_characterAnimationPlayer) return;
    _characterAnimationPlayer->PlayQueuedAnimation(clips[0]);
    if (!_shouldIdleWithVariety) return;
    auto count = clips.size();
    // Of the draws 0 to 99, 85 repeat the base clip and each variant has 5. A draw whose variant
    // the list lacks adds nothing: 96 with three clips leaves just the base clip queued above.
    if (draw <= 84)
        _characterAnimationPlayer->PlayQueuedAnimation(clips[0]);
    else if (draw <= 89 && count >= 2)
        _characterAnimationPlayer->PlayQueuedAnimation(clips[1]);
    else if (draw <= 94 && draw >= 90 && count >= 3)
        _characterAnimationPlayer->PlayQueuedAnimation(clips[2]);
    else if (draw >= 95 && count >= 4)
        _characterAnimationPlayer->PlayQueuedAnimation(clips[3]);
}

} // namespace QOVA
