#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "platform/Math.h"
#include "shell/ISceneLoadedCallback.h"

namespace Engine {
class Camera;
class Rigidbody2D;
} // namespace Engine

namespace QOVA {

// The camera of the flinging scene: follows the flying food within bounds that widen as it
// zooms out, shows the whole table at the start and returns to the fork for each throw.
class FlingFoodMiniGameFollowCamera : public Engine::Component, public ISceneLoadedCallback {
public:
    // The camera's local position range: x min, y min, x max, y max.
    struct Bounds {
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    };
    static constexpr float FollowSpeed = 0.1f;

    // Where the view may go at its smallest and largest size, those sizes, how fast it zooms out
    // and comes back, and how far from the followed food it stays.
    struct View {
        Bounds boundsMinOrtho, boundsMaxOrtho;
        float minOrthoSize = 3.5f;
        float maxOrthoSize = 5;
        float timeToMaxOrtho = 1;
        float timeToReturnToStart = 1;
        Platform::Vector2 offset;
    };
    void SetView(const View& view);
    void SetRigidBodyToFollow(Engine::Rigidbody2D* body);

    void OnSceneLoaded() override;
    void DoIntroCameraSequence(std::function<void()> onComplete, float delayBeforeMoveToStartPosition);
    void ReturnToStartPosition(std::function<void()> onComplete);
    bool StartedMoving() const { return _startedMoving; }
    Engine::Camera* GetCamera() const { return _camera.Get(); }
    // How far the view is zoomed out, 0 at the smallest view and 1 at the largest.
    float ZoomFraction() const;
    // Component-wise between the two bounds.
    static Bounds Lerp(const Bounds& a, const Bounds& b, float t);

    int ExecutionOrder() const override { return 1000; }

protected:
    void LateUpdate() override;

private:
    Engine::ObjectRef<Engine::Rigidbody2D> _rigidBodyToFollow;
    Bounds _boundsMinOrtho, _boundsMaxOrtho;
    float _minOrthoSize = 3.5f;
    float _maxOrthoSize = 5;
    float _timeToMaxOrtho = 1;
    float _timeToReturnToStart = 1;
    Platform::Vector2 _offset;
    Engine::ObjectRef<Engine::Camera> _camera;
    bool _startedMoving = false;
    Engine::TweenPtr _zoomTween;
};

} // namespace QOVA
