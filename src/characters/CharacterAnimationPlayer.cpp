/*
 * Plays named clips on an engine animation component that is handed in beforehand, found on the
 * object or added to it. Clips are registered and looked up by name: playing by clip registers a
 * missing one first, while playing by name needs it added already. Without an animation component
 * nothing plays, and the calls that answer a length answer 0.
 */
#include "characters/CharacterAnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/RigLog.h"

namespace QOVA {

// A component set beforehand through SetAnimation wins; a new one is added only when the object
// has none.
void CharacterAnimationPlayer::Awake() {
    if (!_animation) _animation = GetComponent<Engine::Animation>();
    if (!_animation) _animation = GetGameObject()->AddComponent<Engine::Animation>();
}

void CharacterAnimationPlayer::AddClip(const Engine::AnimationClipPtr& clip) {
    if (!clip || !_animation) return;
    _animation->AddClip(clip, clip->name);
}

float CharacterAnimationPlayer::PlayAnimation(const Engine::AnimationClipPtr& clip) {
    if (!clip || !_animation) return 0;
    // The match is by name alone. If another clip of that name is already added, that one plays,
    // while the length answered still comes from the clip passed in.
    if (!_animation->HasClip(clip->name)) AddClip(clip);
    _animation->Play(clip->name);
    return clip->length;
}

void CharacterAnimationPlayer::WarnMissing(const std::string& clipName) const {
    RigWarning("Clip with name " + clipName + " has not been added, make sure to add it before trying to play it.",
               GetGameObject());
}

float CharacterAnimationPlayer::PlayAnimation(const std::string& clipName, float speed) {
    if (!_animation || !_animation->HasClip(clipName)) {
        WarnMissing(clipName);
        return 0;
    }
    _animation->Play(clipName);
    auto* state = _animation->GetState(clipName);
    // Speeds within about one millionth of 1 are stored as exactly 1: 1.0000005 differs by about
    // 5e-7, below the 1e-6 tolerance.
    bool nearlyOne = std::fabs(1 - speed) <
                     std::max(1e-6f * std::max(std::fabs(speed), 1.0f), std::numeric_limits<float>::denorm_min() * 8);
    state->speed = nearlyOne ? 1.0f : speed;
    _animation->Sample();
    // A stopped clip (speed 0) never ends; callers get its length rather than infinity.
    return state->speed != 0 ? state->Length() / state->speed : state->Length();
}

void CharacterAnimationPlayer::PlayQueuedAnimation(const Engine::AnimationClipPtr& clip) {
    if (!clip || !_animation) return;
    if (!_animation->HasClip(clip->name)) AddClip(clip);
    _animation->PlayQueued(clip->name);
}

void CharacterAnimationPlayer::PlayQueuedAnimation(const std::string& clipName) {
    if (!_animation) return;
    if (!_animation->HasClip(clipName)) WarnMissing(clipName);
    _animation->PlayQueued(clipName);
}

void CharacterAnimationPlayer::StopAnimation() {
    if (_animation) _animation->Stop();
}

bool CharacterAnimationPlayer::IsPlayingAnimation() const { return _animation && _animation->IsPlaying(); }

} // namespace QOVA
