#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"

namespace Engine {
class Camera;
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace QOVA {

// One depth of the town drawn side-on: the objects that move together and where their content ends
// on the right, as an offset from the camera in world units.
struct ParallaxScrollingLayer {
    float _endPosition = 0;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _gameObjects;

    float EndPosition() const { return _endPosition; }
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& GameObjects() const { return _gameObjects; }
};

// Scrolls the town's layers sideways, each in proportion to its length, while the camera stays put:
// to bring a location into view on screens narrower than the target aspect, or end to end for the
// credits.
class ParallaxScroller : public Engine::Component {
public:
    Engine::ObjectRef<Engine::Camera> Camera;
    std::vector<ParallaxScrollingLayer> _parallaxScrollingLayers;
    float _creditsScrollingSpeed = 5;
    float _locationScrollingSpeed = 8;
    // Empty: the smoothstep ease.
    Engine::AnimationCurve _creditsEaseCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve _targetEaseCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::ObjectRef<Engine::SpriteRenderer> _backgroundReference;
    float _targetAspectWidth = 16;
    float _targetAspectHeight = 9;

    void ScrollToTarget(Engine::Transform* target, bool instant);
    void ScrollToEnd(std::function<void()> onComplete);
    // The first layer holding the target or one of its ancestors; nullptr when none does.
    const ParallaxScrollingLayer* FindContentLayer(Engine::Transform* target) const;

    // Width over height of what the camera shows, its viewport included.
    static float AspectOf(const Engine::Camera* camera);

    bool IsScrollingToTarget() const { return !_scrollingRoutine.IsDone(); }
    bool IsScrolling() const { return _isScrolling; }

private:
    struct Move;
    Engine::Routine ScrollToTargetRoutine(Engine::ObjectRef<Engine::GameObject> target, bool instant);
    Engine::Routine ScrollToEndRoutine(std::function<void()> onComplete);
    float CameraAspect() const;

    Engine::RoutineHandle _scrollingRoutine;
    bool _isScrolling = false;
};

} // namespace QOVA
