/*
 * Poses the gauge's pin by freezing one clip at the point that equals the reputation:
 * UpdateReputationPin() jumps there, while Update() moves there at a limited speed.
 */
#include "agency/flow/LobbyTimer.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "model/state/GameState.h"

namespace QOVA {

void LobbyTimer::SetPinAnimation(Engine::Animation* animation) { _reputationPinAnimation = animation; }

float LobbyTimer::Reputation() {
    const auto& state = Model::GameState::Current();
    return state ? std::clamp(state->Player.NormalizedReputation(), 0.0f, 1.0f) : 0.0f;
}

void LobbyTimer::Pose(float position) {
    _shown = position;
    Engine::Animation* animation = _reputationPinAnimation.Get();
    if (!animation || !animation->HasClip(PinClipName)) return;
    if (!animation->IsPlaying(PinClipName)) animation->Play(PinClipName);
    if (Engine::AnimationState* clip = animation->GetState(PinClipName)) {
        clip->SetNormalizedTime(position);
        // At zero speed the clip does not run on by itself and the pin stays where it was put.
        clip->speed = 0;
    }
    animation->Sample();
}

void LobbyTimer::UpdateReputationPin() { Pose(Reputation()); }

void LobbyTimer::Update() {
    const float target = Reputation();
    if (target == _shown) return;
    const float step = PinSwingSpeed * Engine::Time::DeltaTime();
    // The clamp lands exactly on the target: from 0.5 towards 0.505 with a step of 0.01 gives
    // 0.505, which lets the equality test above end the swing.
    Pose(target > _shown ? std::min(target, _shown + step) : std::max(target, _shown - step));
}

} // namespace QOVA
