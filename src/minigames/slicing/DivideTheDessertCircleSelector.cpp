/*
 * Lets the player pick two points on a circle, which become the ends of a cut. Pointer movement
 * changes _angle and UpdateSelectorPosition moves the active marker there; the first tap fixes the
 * circle marker and hands control to the triangle marker, and the second reports both world
 * positions through onSelectionComplete. The two selected flags decide which marker, arrows and
 * scale are in use. Setup has to run first, as input is ignored without a controller, and
 * ClearSelection returns to the first step.
 */
#include "minigames/slicing/DivideTheDessertCircleSelector.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/slicing/LineCutController.h"

namespace QOVA {

namespace {
using Engine::Vector2;
using Engine::Vector3;

using Platform::Pi;
// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float Degrees = 180.0f / Pi;
// Smallest step, in degrees for one pointer event, that counts as turning; anything up to it is
// treated as standing still.
constexpr float Turning = 0.01f;

float AngleOf(Vector2 v) { return std::atan2(v.y, v.x) * Degrees; }

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}
} // namespace

void DivideTheDessertCircleSelector::SetParts(const Parts& parts) { _parts = parts; }

Engine::Transform* DivideTheDessertCircleSelector::CurrentActiveSelector() const {
    return _firstPointSelected ? _parts.triangleSelector : _parts.circleSelector;
}

Vector3 DivideTheDessertCircleSelector::CurrentInitialScale() const {
    // Depth is kept as it was: a flat scale would make the marker's space singular.
    return _firstPointSelected ? _initialTriangleSelectorScale : _initialCircleSelectorScale;
}

// Result is local to the circle's centre, with 0 degrees on the right and angles growing
// anticlockwise: 90 gives (0, _radius).
Vector3 DivideTheDessertCircleSelector::GetPositionFromAngle(float degrees) const {
    const float r = degrees / Degrees;
    return {_radius * std::cos(r), _radius * std::sin(r), 0};
}

void DivideTheDessertCircleSelector::SetObjectsActive(const std::vector<Engine::GameObject*>& list, bool active) {
    for (Engine::GameObject* object : list)
        if (object) object->SetActive(active);
}

bool DivideTheDessertCircleSelector::IsActiveInScene() const {
    return Enabled() && GetGameObject()->ActiveInHierarchy();
}

bool DivideTheDessertCircleSelector::DrawingAllowed() const { return _slicer && _slicer->CanDraw(); }

void DivideTheDessertCircleSelector::NoteInteraction() { _lastInteractionTime = Engine::Time::GameTime(); }

// The scales are read before the pulse starts, because StopIdleAnimation restores them and the
// pulse grows from them; reading them in mid-pulse would store a swollen size. The first circle
// arrow's scale also serves as the rest size of the triangle arrows.
void DivideTheDessertCircleSelector::Setup(LineCutController* controller) {
    _slicer = controller;
    if (_parts.circleSelector) _initialCircleSelectorScale = _parts.circleSelector->LocalScale();
    if (_parts.triangleSelector) _initialTriangleSelectorScale = _parts.triangleSelector->LocalScale();
    if (!_parts.circleSelectorArrows.empty() && _parts.circleSelectorArrows[0])
        _initialArrowsScale = _parts.circleSelectorArrows[0]->GetTransform().LocalScale();
    DrawCircle();
    UpdateSelectorPosition();
    if (_parts.circleSelector) _parts.circleSelector->GetGameObject()->SetActive(true);
    SetObjectsActive(_parts.circleSelectorArrows, true);
    if (_parts.triangleSelector) _parts.triangleSelector->GetGameObject()->SetActive(false);
    SetObjectsActive(_parts.triangleSelectorArrows, false);
    if (Engine::LineRenderer* connector = _parts.connectorLine) {
        connector->points.assign(2, Vector3{});
        connector->GetGameObject()->SetActive(false);
    }
    UpdateSelectorPosition();
    NoteInteraction();
    StartIdleAnimation();
}

void DivideTheDessertCircleSelector::DrawCircle() {
    Engine::LineRenderer* circle = _parts.circleRenderer;
    if (!circle) return;
    circle->points.clear();
    // Runs to SEGMENTS inclusive, so the last point falls on the first and closes the ring.
    for (int i = 0; i <= SEGMENTS; ++i) {
        const float t = static_cast<float>(i) * 2 * Pi / SEGMENTS;
        circle->points.push_back({_radius * std::cos(t), _radius * std::sin(t), 0});
    }
}

void DivideTheDessertCircleSelector::UpdateSelectorPosition() {
    const Vector3 offset = GetPositionFromAngle(_angle);
    if (!_firstPointSelected) {
        Engine::Transform* marker = _parts.circleSelector;
        if (!marker) return;
        marker->SetLocalPosition(offset);
        marker->SetLocalRotation(AngleOf({offset.x, offset.y}));
        if (Engine::Transform* arrows = _parts.circleArrowHolder) {
            arrows->SetPosition(marker->Position());
            arrows->SetRotation(marker->Rotation());
        }
        return;
    }
    Engine::Transform* marker = _parts.triangleSelector;
    if (!marker) return;
    marker->SetLocalPosition(offset);
    // World positions, to match the connector's useWorldSpace; the local offset would be wrong as
    // soon as the selector is moved or scaled.
    const Vector3 first = _parts.circleSelector ? _parts.circleSelector->Position() : Vector3{};
    const Vector3 second = marker->Position();
    if (Engine::LineRenderer* connector = _parts.connectorLine) {
        connector->useWorldSpace = true;
        connector->points = {first, second};
    }
    // The -90 makes the marker's own up axis point along the line from the first point to the
    // second. With the first at (-2, 0) and the second at (2, 0) the line's angle is 0 and the
    // marker is turned to -90, facing right. The arrows below follow the radius instead, so they
    // stay aligned with the circle.
    marker->SetRotation(AngleOf({second.x - first.x, second.y - first.y}) - 90);
    if (Engine::Transform* arrows = _parts.triangleArrowHolder) {
        arrows->SetPosition(second);
        arrows->SetRotation(AngleOf({offset.x, offset.y}) - 90);
    }
}

// Brings the pulse back after _idleDelay without input, until the second point is chosen.
void DivideTheDessertCircleSelector::Update() {
    if (!_isPulsing && !_secondPointSelected && Engine::Time::GameTime() - _lastInteractionTime >= _idleDelay)
        StartIdleAnimation();
}

// The turning sound and the endless pulse do not end by themselves, so both are stopped here.
void DivideTheDessertCircleSelector::OnDisable() {
    StopInputLoopSFX();
    StopIdleAnimation();
}

// Does nothing while a pulse is running, so a change of marker needs StopIdleAnimation first. The
// scale is reset before the tween starts, and the loop count of -1 keeps it going until it is
// killed.
void DivideTheDessertCircleSelector::StartIdleAnimation() {
    if (_isPulsing) return;
    Engine::Transform* marker = CurrentActiveSelector();
    if (!marker) return;
    _isPulsing = true;
    Engine::GameObject* object = marker->GetGameObject();
    Engine::Tweens::Kill(object);
    const Vector3 initial = CurrentInitialScale();
    marker->SetLocalScale(initial);
    const Vector3 top{initial.x + _idlePulseAmount, initial.y + _idlePulseAmount, initial.z + _idlePulseAmount};
    Engine::ObjectTweens::Scale(object, top, _pulseTime)
        ->SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void DivideTheDessertCircleSelector::StopIdleAnimation() {
    if (!_isPulsing) return;
    _isPulsing = false;
    // Both markers: the one that pulsed may no longer be the active one.
    if (_parts.circleSelector) {
        Engine::Tweens::Kill(_parts.circleSelector->GetGameObject());
        _parts.circleSelector->SetLocalScale(_initialCircleSelectorScale);
    }
    if (_parts.triangleSelector) {
        Engine::Tweens::Kill(_parts.triangleSelector->GetGameObject());
        _parts.triangleSelector->SetLocalScale(_initialTriangleSelectorScale);
    }
}

void DivideTheDessertCircleSelector::StopInputLoopSFX() {
    if (_inputLoopSFX.IsValid()) _inputLoopSFX.Stop();
    _inputLoopSFX = {};
}

// Turns the active marker by the pointer's movement and ignores its position. It also eases the
// arrow sizes and runs the turning sound, so these advance with pointer events and not in Update.
void DivideTheDessertCircleSelector::HandlePointerPosition(Vector2, Vector2 delta, bool) {
    if (!IsActiveInScene()) {
        StopInputLoopSFX();
        return;
    }
    if (!DrawingAllowed() || _secondPointSelected) return;
    InputManager* manager = InputRoot::CurrentInputManager();
    const bool gamepad = manager && manager->CurrentInputType() == InputType::Gamepad;
    float step = 0;
    if (gamepad) {
        InputRoot* root = InputRoot::Current();
        InputReader* reader = root ? root->GetInputReader() : InputReader::Instance();
        const float stickSpeed = reader && reader->StickSpeed() > 0 ? reader->StickSpeed() : 1.0f;
        // The axis with the larger movement decides and keeps its sign. A delta of (3, -6) with
        // stick speed 12 and move speed 2 gives a step of -6 * 2 / 12 = -1.
        const float larger = std::fabs(delta.x) >= std::fabs(delta.y) ? delta.x : delta.y;
        step = larger * _selectorMoveSpeed / stickSpeed;
    } else {
        const float length = delta.Length();
        // Only the horizontal share of the direction counts, not the distance: (3, 4) gives 0.6
        // and a straight vertical move gives 0. The length test avoids dividing by zero.
        const float x = length < 1e-5f ? 0.0f : delta.x / length;
        step = x * _selectorMoveSpeed * Engine::Time::DeltaTime();
    }
    if (std::fabs(step) > Turning) {
        NoteInteraction();
        StopIdleAnimation();
        if (!IsTurningSoundPlaying()) _inputLoopSFX = Engine::AudioManager::Play(RotateLoopGroup);
    } else {
        StopInputLoopSFX();
        step = 0;
    }

    const auto& arrows = _firstPointSelected ? _parts.triangleSelectorArrows : _parts.circleSelectorArrows;
    // Clamped so that a long frame lands on the target scale and does not overshoot it.
    const float t = std::clamp(Engine::Time::DeltaTime() * _arrowSmoothSpeed, 0.0f, 1.0f);
    const Vector3 shrunk{_initialArrowsScale.x * _arrowShrinkFactor, _initialArrowsScale.y * _arrowShrinkFactor,
                         _initialArrowsScale.z};
    const Vector3 rest = _initialArrowsScale;
    for (std::size_t i = 0; i < arrows.size() && i < 2; ++i) {
        if (!arrows[i]) continue;
        // The first arrow shrinks on a negative step and the second on a positive one; the other
        // eases back to its rest size.
        const bool shrinking = i == 0 ? step < -Turning : step > Turning;
        Engine::Transform& arrow = arrows[i]->GetTransform();
        arrow.SetLocalScale(Lerp(arrow.LocalScale(), shrinking ? shrunk : rest, t));
    }

    // A positive step turns clockwise. Adding 360 handles the usual wrap: 10 - 30 + 360 leaves
    // 340. fmod keeps the sign of its input, so a very large step can still come out negative, and
    // adding 360 to a tiny negative value can round to 360 itself; the next two lines keep the
    // angle from 0 up to but not including 360.
    _angle = std::fmod(_angle - step + 360.0f, 360.0f);
    if (_angle < 0) _angle += 360.0f;
    if (_angle >= 360.0f) _angle = 0;
    UpdateSelectorPosition();
}

void DivideTheDessertCircleSelector::HandlePrimaryTap(Vector2) {
    if (!IsActiveInScene() || !DrawingAllowed()) return;
    StopIdleAnimation();
    NoteInteraction();
    if (!_firstPointSelected) {
        _firstPointSelected = true;
        // Kept so that CancelFirstPointSelection can put the marker back where it was fixed.
        _fixedAngle = _angle;
        onFirstPointSelected.Invoke();
        if (_parts.circleSelector) {
            const Vector3 at = GetPositionFromAngle(_fixedAngle);
            _parts.circleSelector->SetLocalPosition(at);
            _parts.circleSelector->SetLocalRotation(AngleOf({at.x, at.y}));
        }
        if (_parts.triangleSelector) _parts.triangleSelector->GetGameObject()->SetActive(true);
        SetObjectsActive(_parts.circleSelectorArrows, false);
        SetObjectsActive(_parts.triangleSelectorArrows, true);
        // The second end starts opposite; it is placed at the next pointer event.
        _angle = std::fmod(_angle + 180.0f, 360.0f);
        if (_parts.connectorLine) _parts.connectorLine->GetGameObject()->SetActive(true);
        return;
    }
    if (_secondPointSelected) return;
    // Set before the event goes out, so a listener that calls ClearSelection has its reset kept.
    // Further taps are ignored until then.
    _secondPointSelected = true;
    StopInputLoopSFX();
    const Vector3 first = _parts.circleSelector ? _parts.circleSelector->Position() : Vector3{};
    const Vector3 second = _parts.triangleSelector ? _parts.triangleSelector->Position() : Vector3{};
    SetObjectsActive(_parts.triangleSelectorArrows, false);
    onSelectionComplete.Invoke({first.x, first.y}, {second.x, second.y});
}

// The flags are reset first because the calls below choose their marker by them. The pulse is
// stopped before it is started again, as StartIdleAnimation returns early while one is running.
// _angle is kept, so the circle marker reappears at the last angle used.
void DivideTheDessertCircleSelector::ClearSelection() {
    _firstPointSelected = false;
    _secondPointSelected = false;
    if (_parts.triangleSelector) _parts.triangleSelector->GetGameObject()->SetActive(false);
    SetObjectsActive(_parts.circleSelectorArrows, true);
    SetObjectsActive(_parts.triangleSelectorArrows, false);
    if (_parts.connectorLine) _parts.connectorLine->GetGameObject()->SetActive(false);
    StopIdleAnimation();
    UpdateSelectorPosition();
    onSelectionCleared.Invoke();
    NoteInteraction();
    StartIdleAnimation();
}

// Restores the first point's angle before clearing, so the circle marker stays where the player
// had put it and does not jump to the second end's angle.
void DivideTheDessertCircleSelector::CancelFirstPointSelection() {
    if (!_firstPointSelected) return;
    _angle = _fixedAngle;
    ClearSelection();
}

} // namespace QOVA
