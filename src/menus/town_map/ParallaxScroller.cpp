/*
 * Moves groups of objects sideways past a still camera, either far enough to centre one target or
 * until the content ends are in view. Both public scroll calls check their preconditions and start
 * a routine. That routine first records a start and a target position for each live object, then
 * blends between the two frame by frame through Place. A target scroll replaces one already
 * running, while an end scroll refuses a second call until the first has finished.
 */
#include "menus/town_map/ParallaxScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Wait.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Log.h"

namespace QOVA {

using Platform::Vector3;

// Positions are blended from a fixed start rather than added up per frame, so rounding errors
// don't accumulate.
struct ParallaxScroller::Move {
    Engine::ObjectRef<Engine::GameObject> object;
    Vector3 start, target;
};

namespace {
// A template because Move is private to ParallaxScroller and can't be named here. An e of 0 gives
// the start, 1 the target; objects that no longer exist are skipped.
template <class Moves>
void Place(const Moves& moves, float e) {
    for (const auto& move : moves)
        if (Engine::GameObject* go = move.object.Get())
            go->GetTransform().SetPosition(move.start + (move.target - move.start) * e);
}

// NaN and both infinities become 0, so a bad curve value can't reach a position.
float Clamp01(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }
} // namespace

float ParallaxScroller::AspectOf(const Engine::Camera* camera) {
    // 0 stands for an unknown aspect, which also covers a height that is zero or NaN.
    if (!camera) return 0;
    const float height = camera->PixelHeight() * camera->viewport.height;
    if (!(height > 0)) return 0;
    return camera->PixelWidth() * camera->viewport.width / height;
}

float ParallaxScroller::CameraAspect() const { return AspectOf(Camera.Get()); }

const ParallaxScrollingLayer* ParallaxScroller::FindContentLayer(Engine::Transform* target) const {
    if (!target) return nullptr;
    for (const ParallaxScrollingLayer& layer : _parallaxScrollingLayers)
        for (const auto& ref : layer._gameObjects) {
            Engine::GameObject* go = ref.Get();
            if (!go) continue;
            // Climbs from the target to its root, so a target nested deep inside a layer's object
            // still matches.
            for (Engine::Transform* t = target; t; t = t->Parent())
                if (t == &go->GetTransform()) return &layer;
        }
    return nullptr;
}

void ParallaxScroller::ScrollToTarget(Engine::Transform* target, bool instant) {
    Engine::Camera* camera = Camera.Get();
    // A wide enough view needs no scroll: with 16 by 9, a 2:1 view returns here and a 4:3 view
    // goes on.
    if (camera && _targetAspectHeight > 0 && CameraAspect() >= _targetAspectWidth / _targetAspectHeight) return;
    if (!camera || !target || !_backgroundReference.Get()) {
        Platform::Log::Warning(
            "ParallaxScroller is not fully configured (Camera, Target, or Background Reference is missing)");
        return;
    }
    // Two routines would write the same positions; the new one starts from wherever the old one
    // left the objects.
    if (!_scrollingRoutine.IsDone()) _scrollingRoutine.Stop();
    _scrollingRoutine = StartRoutine(ScrollToTargetRoutine(Engine::ObjectRef<Engine::GameObject>(target->GetGameObject()), instant));
}

Engine::Routine ParallaxScroller::ScrollToTargetRoutine(Engine::ObjectRef<Engine::GameObject> targetRef, bool instant) {
    Engine::Camera* camera = Camera.Get();
    Engine::GameObject* target = targetRef.Get();
    Engine::SpriteRenderer* background = _backgroundReference.Get();
    if (!camera || !target || !background) co_return;

    const float cameraX = camera->GetTransform().Position().x;
    float offset = target->GetTransform().Position().x - cameraX;
    const float halfWidth = camera->orthographicSize * CameraAspect();
    const Platform::Rect bounds = background->Bounds();
    // Limits that keep the view inside the background. With the camera at 0, a half width of 6 and
    // a background from -10 to 30, offsets stay within -4 to 24. A background narrower than the
    // view is aligned at its left edge.
    const float low = bounds.xMin() - (cameraX - halfWidth);
    const float high = bounds.xMax() - (cameraX + halfWidth);
    offset = low <= high ? std::clamp(offset, low, high) : low;
    if (std::fabs(offset) < 0.01f) {
        _scrollingRoutine = {};
        co_return;
    }

    const ParallaxScrollingLayer* content = FindContentLayer(&target->GetTransform());
    if (!content) {
        Platform::Log::Error("ParallaxScroller: Could not find content layer for target " + target->Name());
        _scrollingRoutine = {};
        co_return;
    }
    const float contentEnd = content->EndPosition();
    std::vector<Move> moves;
    for (const ParallaxScrollingLayer& layer : _parallaxScrollingLayers) {
        // With a content end of 40 and an offset of 10, a layer ending at 20 moves 5.
        const float layerOffset = contentEnd > 0 ? offset * (layer.EndPosition() / contentEnd) : offset;
        for (const auto& ref : layer._gameObjects)
            if (Engine::GameObject* go = ref.Get()) {
                Vector3 start = go->GetTransform().Position();
                moves.push_back({ref, start, start - Vector3{layerOffset, 0, 0}});
            }
    }

    float duration = _locationScrollingSpeed > 0 ? std::fabs(offset) / _locationScrollingSpeed : 0;
    if (instant || !(duration > 0)) {
        // Nonzero, so the division below stays defined.
        duration = 0.001f;
    } else {
        co_await Engine::Wait::NextFrame();
    }
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Engine::Time::DeltaTime();
        float t = Clamp01(elapsed / duration);
        // Without a curve the movement is linear; a curve that overshoots is cut off at either
        // end.
        Place(moves, Clamp01(_targetEaseCurve.Empty() ? t : _targetEaseCurve.Evaluate(t)));
        co_await Engine::Wait::NextFrame();
    }
    Place(moves, 1);
    _scrollingRoutine = {};
}

void ParallaxScroller::ScrollToEnd(std::function<void()> onComplete) {
    if (!Camera.Get()) {
        Platform::Log::Warning("ParallaxScroller: No camera assigned.");
        // A call turned away here or below never runs its onComplete.
        return;
    }
    if (_isScrolling) {
        Platform::Log::Warning("ParallaxScroller: Already scrolling; ignoring duplicate call.");
        return;
    }
    if (_parallaxScrollingLayers.empty()) {
        Platform::Log::Warning("ParallaxScroller: No layers assigned.");
        return;
    }
    _isScrolling = true;
    StartRoutine(ScrollToEndRoutine(std::move(onComplete)));
}

Engine::Routine ParallaxScroller::ScrollToEndRoutine(std::function<void()> onComplete) {
    Engine::Camera* camera = Camera.Get();
    const float halfWidth = camera ? camera->orthographicSize * CameraAspect() : 0;
    float total = 0;
    bool first = true;
    std::vector<Move> moves;
    for (const ParallaxScrollingLayer& layer : _parallaxScrollingLayers) {
        const float distance = std::max(0.0f, layer.EndPosition() - halfWidth);
        // The shortest distance sets the time. With distances 20 and 40 at speed 5, both layers
        // take 4 seconds.
        total = first ? distance : std::min(total, distance);
        first = false;
        for (const auto& ref : layer._gameObjects)
            if (Engine::GameObject* go = ref.Get()) {
                Vector3 start = go->GetTransform().Position();
                moves.push_back({ref, start, start - Vector3{distance, 0, 0}});
            }
    }
    // Nothing to scroll still counts as finished, so the callback runs.
    if (!(total > 0) || !std::isfinite(total)) {
        _isScrolling = false;
        if (onComplete) onComplete();
        co_return;
    }
    float left = total;
    const float inverse = 1.0f / std::max(total, 0.000001f);
    while (left > 0) {
        left -= _creditsScrollingSpeed * Engine::Time::DeltaTime();
        const float t = 1 - Clamp01(left * inverse);
        const float e = _creditsEaseCurve.Empty() ? 3 * t * t - 2 * t * t * t : _creditsEaseCurve.Evaluate(t);
        Place(moves, Clamp01(e));
        co_await Engine::Wait::NextFrame();
    }
    Place(moves, 1);
    // Cleared before the callback, which may then start another scroll.
    _isScrolling = false;
    if (onComplete) onComplete();
}

} // namespace QOVA
