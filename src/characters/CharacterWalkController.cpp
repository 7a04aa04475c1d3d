/*
 * Starts a walk clip at a fixed speed and works out how long it will be seen, so the caller's
 * completion runs when the person has arrived or left. The base length comes from
 * SceneCharacter::PlayAnimation; timings for the clip and the camera's shape may then replace its
 * end and move its start. Two independent delayed calls finish the work: one for the completion,
 * one to turn the springs on again.
 */
#include "characters/CharacterWalkController.h"

#include <fmt/format.h>

#include <cmath>

#include "characters/CharacterAnimation.h"
#include "characters/SceneCharacter.h"
#include "characters/SpringBonesManager.h"
#include "core/helpers/DelayedCall.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "platform/Log.h"

namespace QOVA {

CharacterWalkController::AspectRatioToUse CharacterWalkController::AspectRatioFor(float aspect) {
    // 4:3 is 1.33333 and would exceed 1.333 unrounded; rounded, it equals the limit. 16:9 becomes
    // 1.778, under 1.78, and 16:10, at 1.6, counts as 16:9 as well.
    const float rounded = std::round(aspect * 1000.0f) / 1000.0f;
    if (rounded <= FOUR_THREE_RATIO) return AspectRatioToUse::Aspect4By3;
    if (rounded <= SIXTEEN_NINE_RATIO) return AspectRatioToUse::Aspect16By9;
    return AspectRatioToUse::Aspect21By9;
}

void CharacterWalkController::FindComponents() {
    auto* go = GetGameObject();
    _animation = go->GetComponentInChildren<Engine::Animation>(true);
    _sceneCharacter = go->GetComponentInChildren<SceneCharacter>(true);
    _characterAnimation = go->GetComponentInChildren<CharacterAnimation>(true);
    _springBonesManager = go->GetComponentInChildren<SpringBonesManager>(true);
    // A manager not found among the children is taken from the scene character.
    if (!_springBonesManager && _sceneCharacter) _springBonesManager = _sceneCharacter->springBonesManager;
    _camera = Engine::Camera::Main();
}

void CharacterWalkController::PlayWalkAnimation(const std::string& animationName, std::function<void()> onWalkComplete,
                                                float springBonesUpdateDelay) {
    // Found on first use; after that the search repeats only while there is no animation.
    if (!_animation) FindComponents();
    if (!_camera) _camera = Engine::Camera::Main();
    if (_characterAnimation) _characterAnimation->ResetToDefault();

    float walkTime = _sceneCharacter ? _sceneCharacter->PlayAnimation(animationName, true, WalkSpeed) : 0.0f;

    const WalkTimings* timings = _walkAnimationData ? _walkAnimationData->GetTimingsForAnimation(animationName)
                                                    : nullptr;
    // A height of 0 would divide by zero, so the walk then keeps its full length.
    if (timings && _camera && _camera->PixelHeight() > 0) {
        const float aspect = static_cast<float>(_camera->PixelWidth()) / static_cast<float>(_camera->PixelHeight());
        const Platform::Vector2Int* frames = nullptr;
        switch (AspectRatioFor(aspect)) {
        case AspectRatioToUse::Aspect4By3:
            frames = &timings->Frames4By3;
            break;
        case AspectRatioToUse::Aspect16By9:
            frames = &timings->Frames16By9;
            break;
        // The widest shape shows the clip uncut.
        case AspectRatioToUse::Aspect21By9:
            break;
        }
        if (frames) {
            if (frames->y > 0) {
                // The end frame replaces the clip's length: frame 90 is 90 / 60 / 0.75 = 2 seconds
                // of real time.
                walkTime = static_cast<float>(frames->y) / ClipFramesPerSecond / WalkSpeed;
                Platform::Log::Message(
                    fmt::format("End frame adjustment for {0}. Using frame {1}. Walk time is now {2}", animationName,
                                frames->y, walkTime));
            }
            // The start comes after the end, which overwrites walkTime and would lose the
            // subtraction below.
            if (frames->x > 0) {
                const float startClipTime = static_cast<float>(frames->x) / ClipFramesPerSecond;
                if (_animation)
                    if (auto* state = _animation->GetState(animationName)) state->time = startClipTime;
                // Clip time is divided by the speed to give real seconds: starting at frame 30
                // skips 0.5 clip seconds, so a 2 second walk lasts about 1.33.
                walkTime -= startClipTime / WalkSpeed;
                Platform::Log::Message(
                    fmt::format("Start frame adjustment for {0}. Using frame {1}. Walk time is now {2}", animationName,
                                frames->x, walkTime));
            }
        }
    }

    DelayedCall::AfterSeconds(walkTime, std::move(onWalkComplete));

    if (springBonesUpdateDelay > 0 && _springBonesManager) {
        _springBonesManager->SetUpdateMode(SpringBonesManager::UpdateMode::Off);
        // The manager may be destroyed before the delay ends, so the call holds a reference it can
        // test.
        Engine::ObjectRef<SpringBonesManager> ref(_springBonesManager);
        DelayedCall::AfterSeconds(springBonesUpdateDelay, [ref] {
            if (auto* manager = ref.Get()) manager->SetUpdateMode(SpringBonesManager::UpdateMode::PerFrame);
        });
    }
}

} // namespace QOVA
