/*
 * Moves and zooms the camera through three phases of a throw: a wide opening view, a follow of the
 * flying body and a return to the start. LateUpdate starts zooming out once the body is fast
 * enough and keeps the camera inside bounds that depend on the current zoom. ReturnToStartPosition
 * zooms back in and clears _startedMoving, which readies the next follow. The phases share
 * _zoomTween, and each kills the previous tween before it sets the size, so that two of them never
 * fight over it.
 */
#include "minigames/physics/FlingFoodMiniGameFollowCamera.h"

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void FlingFoodMiniGameFollowCamera::OnSceneLoaded() { _camera = GetComponent<Engine::Camera>(); }

// Does not limit t, so a value outside 0 to 1 would go beyond the two bounds; ZoomFraction
// supplies one already clamped.
FlingFoodMiniGameFollowCamera::Bounds FlingFoodMiniGameFollowCamera::Lerp(const Bounds& a, const Bounds& b, float t) {
    return {a.xMin + (b.xMin - a.xMin) * t, a.yMin + (b.yMin - a.yMin) * t, a.xMax + (b.xMax - a.xMax) * t,
            a.yMax + (b.yMax - a.yMax) * t};
}

float FlingFoodMiniGameFollowCamera::ZoomFraction() const {
    Engine::Camera* camera = _camera.Get();
    const float range = _maxOrthoSize - _minOrthoSize;
    // Equal sizes would divide by zero, so they count as not zoomed out, as does a missing camera.
    if (!camera || range == 0) return 0;
    return std::clamp((camera->orthographicSize - _minOrthoSize) / range, 0.0f, 1.0f);
}

void FlingFoodMiniGameFollowCamera::LateUpdate() {
    Engine::Rigidbody2D* body = _rigidBodyToFollow.Get();
    Engine::Camera* camera = _camera.Get();
    // Below FollowSpeed the camera stays where it is, so it neither starts on a resting body nor
    // creeps after one that is settling.
    if (!body || !camera || body->Speed() <= FollowSpeed) return;
    // Runs once per throw; without the flag each frame would restart the zoom from its smallest
    // size.
    if (!_startedMoving) {
        _startedMoving = true;
        if (_zoomTween) _zoomTween->Kill();
        _zoomTween = Engine::ObjectTweens::Value(GetGameObject(), _minOrthoSize, _maxOrthoSize, _timeToMaxOrtho,
                                                 [camera](const float& size) { camera->orthographicSize = size; });
    }
    Engine::Transform& t = GetTransform();
    const Platform::Vector2 position = body->Position() + _offset;
    Platform::Vector3 target{position.x, position.y, 0};
    // The bounds are in local space while the body's position is in world space, so the target
    // must be converted before clamping. Without a parent the two spaces are the same.
    if (Engine::Transform* parent = t.Parent()) target = parent->InverseTransformPoint(target);
    // With the tuning's defaults the range narrows as the view grows: x runs from -3.5 to 3 at
    // size 3.5, from -2.5 to 1.75 at size 4.25 and from -1.5 to 0.5 at size 5.
    const Bounds bounds = Lerp(_boundsMinOrtho, _boundsMaxOrtho, ZoomFraction());
    const Platform::Vector3 local = t.LocalPosition();
    // std::clamp needs a lower limit no greater than the upper one, so reversed bounds collapse to
    // their minimum.
    t.SetLocalPosition({std::clamp(target.x, bounds.xMin, std::max(bounds.xMin, bounds.xMax)),
                        std::clamp(target.y, bounds.yMin, std::max(bounds.yMin, bounds.yMax)), local.z});
}

void FlingFoodMiniGameFollowCamera::DoIntroCameraSequence(std::function<void()> onComplete, float delay) {
    // Covers an intro requested before OnSceneLoaded has looked up the camera.
    if (!_camera) _camera = GetComponent<Engine::Camera>();
    if (Engine::Camera* camera = _camera.Get()) {
        if (_zoomTween) _zoomTween->Kill();
        camera->orthographicSize = _maxOrthoSize;
    }
    Engine::Transform& t = GetTransform();
    t.SetLocalPosition({_boundsMaxOrtho.xMax, _boundsMaxOrtho.yMin, t.LocalPosition().z});
    // The call comes after the delay, when this component may be gone, so it goes through a
    // reference that is checked instead of a bare this.
    Engine::ObjectRef<FlingFoodMiniGameFollowCamera> ref(this);
    Engine::ObjectTweens::Own(Engine::Tweens::DelayedCall(delay,
                                                          [ref, onComplete] {
                                                              if (auto* self = ref.Get())
                                                                  self->ReturnToStartPosition(onComplete);
                                                          }),
                              GetGameObject());
}

void FlingFoodMiniGameFollowCamera::ReturnToStartPosition(std::function<void()> onComplete) {
    OneShotAudio::Event("FlingFoodNewRoundSFX")();
    _startedMoving = false;
    Engine::Camera* camera = _camera.Get();
    Engine::Transform* t = &GetTransform();
    const Platform::Vector3 start = t->LocalPosition();
    // Without a camera there is nothing to animate, but the callback still runs at once so that a
    // caller waiting for it can go on.
    if (!camera) {
        if (onComplete) onComplete();
        return;
    }
    if (_zoomTween) _zoomTween->Kill();
    const Platform::Vector2 home{_boundsMinOrtho.xMin, _boundsMinOrtho.yMin};
    const float minSize = _minOrthoSize, maxSize = _maxOrthoSize;
    _zoomTween = Engine::ObjectTweens::Value(
        GetGameObject(), camera->orthographicSize, minSize, _timeToReturnToStart,
        [camera, t, start, home, minSize, maxSize](const float& size) {
            camera->orthographicSize = size;
            const float range = maxSize - minSize;
            // The position follows the size instead of a tween of its own, so both arrive
            // together. From size 5 down to 3.5, a size of 4.25 gives f = 0.5, halfway home.
            const float f = 1 - (range == 0 ? 0 : std::clamp((size - minSize) / range, 0.0f, 1.0f));
            t->SetLocalPosition({start.x + (home.x - start.x) * f, start.y + (home.y - start.y) * f, start.z});
        });
    _zoomTween->OnComplete([onComplete] {
        if (onComplete) onComplete();
    });
}

void FlingFoodMiniGameFollowCamera::SetView(const View& view) {
    _boundsMinOrtho = view.boundsMinOrtho;
    _boundsMaxOrtho = view.boundsMaxOrtho;
    _minOrthoSize = view.minOrthoSize;
    _maxOrthoSize = view.maxOrthoSize;
    _timeToMaxOrtho = view.timeToMaxOrtho;
    _timeToReturnToStart = view.timeToReturnToStart;
    _offset = view.offset;
}

// Passing null stops the following, since LateUpdate returns early without a body.
void FlingFoodMiniGameFollowCamera::SetRigidBodyToFollow(Engine::Rigidbody2D* body) { _rigidBodyToFollow = body; }

} // namespace QOVA
