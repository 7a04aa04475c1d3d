/*
 * Runs the spider from its web to the table, along it and into the glass or onto a plate. Setup
 * resets the state, the web animation ends in an event, DropToTable lets the body fall, and the
 * table collision starts the landing routine that begins the walk. While _canMove is set,
 * FixedUpdate drives the body from _speed and _direction, which the triggers and dodges change.
 * Catching, stopping and rushing clear _canMove first, so that the walk no longer overrides them.
 * The jump to the plate is a separate scripted routine moved by tweens.
 */
#include "minigames/physics/Spider.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "minigames/physics/SpiderGlass.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
constexpr const char* RunLoopGroup = "spider_runs_loop";
} // namespace

void Spider::Awake() {
    // Parts already given through SetParts are kept. The event subscription below is made once, on
    // the animation known at this point, so an animation set later is not listened to.
    if (!_rigidbody2D) _rigidbody2D = GetComponent<Engine::Rigidbody2D>();
    if (!_collider2D) _collider2D = GetComponent<Engine::Collider2D>();
    if (!_animation) _animation = GetComponent<Engine::Animation>();
    if (Engine::Animation* animation = _animation.Get())
        _animationEvents = animation->OnEvent.Subscribe([this](const Engine::AnimationEvent& e) {
            if (e.name == WebFinishedEvent) FinishedWebAnimation();
        });
}

// The loop sound is played by the audio manager, so it is stopped here explicitly.
void Spider::OnDestroy() { StopRunLoop(); }

void Spider::Setup(float speed) {
    _originalSpeed = _speed = speed;
    _caught = false;
    _canMove = false;
    _landed = false;
    _dodging = false;
    Face(VXToolbox::RandomToolbox::RandomBool(true) ? 1 : -1);
    // DisablePhysics may have switched the collider off in an earlier run.
    if (Engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
}

void Spider::Face(int direction) {
    _direction = direction >= 0 ? 1 : -1;
    Engine::Transform& t = GetTransform();
    Platform::Vector3 scale = t.LocalScale();
    // Mirrors the sprite by the sign of x and keeps its size: a scale of -0.5 facing right becomes
    // 0.5. Taking the absolute value first stops repeated calls from flipping it back.
    t.SetLocalScale({std::fabs(scale.x) * static_cast<float>(_direction), scale.y, scale.z});
}

void Spider::PlayClip(const char* name) {
    if (Engine::Animation* animation = _animation.Get()) animation->Play(name);
}

float Spider::ClipLength(const char* name) const {
    Engine::Animation* animation = _animation.Get();
    auto clip = animation ? animation->GetClip(name) : nullptr;
    // A missing clip has length 0, so waiting for it does not hold up the landing.
    return clip ? clip->length : 0;
}

void Spider::StartWebAnimation() {
    if (Engine::GameObject* web = _web.Get()) web->SetActive(true);
    Engine::Animation* animation = _animation.Get();
    // If the clip cannot play, its end event would never come; skipping still raises
    // OnWebAnimationFinished, so listeners can go on.
    if (!animation || !animation->Play(WebClip)) SkipWebAnimation();
}

void Spider::FinishedWebAnimation() { OnWebAnimationFinished.Invoke(); }

void Spider::SkipWebAnimation() {
    if (Engine::Animation* animation = _animation.Get()) animation->Stop();
    // Puts the spider at a fixed point below its parent, since the stopped animation no longer
    // moves it there.
    GetTransform().SetLocalPosition({0, -3.8f, 0});
    OnWebAnimationFinished.Invoke();
}

void Spider::DropToTable() {
    if (Engine::Animation* animation = _animation.Get()) animation->Stop();
    // The body must be dynamic to fall and to report the collision with the table that starts the
    // walk.
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    if (Engine::GameObject* web = _web.Get()) web->SetActive(false);
    OneShotAudio::Event("SpiderDropSFX")();
}

void Spider::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (!collision.collider || !collision.collider->GetGameObject()->CompareTag(TableTag)) return;
    // One landing: a bounce on the table does not start a second walk.
    if (_landed || _caught) return;
    _landed = true;
    PlayClip("SpiderLand");
    OneShotAudio::Event("SpiderLandOnTableSFX")();
    StartRoutine(LandRoutine());
}

// Waits out the landing clip before walking, so the body gets no walking speed until then.
Engine::Routine Spider::LandRoutine() {
    co_await Engine::Wait::Seconds(ClipLength("SpiderLand"));
    if (_caught) co_return;
    PlayClip("SpiderWalkRight");
    _canMove = true;
    // The old handle must be stopped before it is replaced, or its loop would play on with nothing
    // left to stop it.
    StopRunLoop();
    _runLoopSFX = Engine::AudioManager::Play(RunLoopGroup);
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({_speed * static_cast<float>(_direction), 0});
    onSpiderTouchedTable.Invoke();
}

void Spider::FixedUpdate() {
    if (!_canMove || _caught) return;
    // Set anew on every physics step, so friction does not wear the walk down and a turn or a new
    // _speed takes effect at the next step.
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->SetVelocity({_speed * static_cast<float>(_direction), 0});
}

void Spider::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!other) return;
    Engine::GameObject* object = other->GetGameObject();
    if (object->CompareTag(WallTag)) {
        // Only the direction changes here; the next FixedUpdate applies it to the body.
        Face(-_direction);
    } else if (object->CompareTag(GlassTag)) {
        SpiderCaught();
    } else if (object->CompareTag(GlassWarningTag)) {
        ReactToGlass(other);
    }
}

void Spider::OnTriggerStay2D(Engine::Collider2D* other) {
    // Repeats the decision while the spider stays in the area, so one that first dodged can still
    // rush once it comes close enough or turns round.
    if (other && other->GetGameObject()->CompareTag(GlassWarningTag)) ReactToGlass(other);
}

bool Spider::IsRushing() const { return _rushTweenId >= 0 && Engine::Tweens::IsTweening(_rushTweenId); }

void Spider::ReactToGlass(Engine::Collider2D* warning) {
    // Also ends the repeated calls from OnTriggerStay2D once a rush has begun.
    if (!_canMove) return;
    Engine::Transform* parent = warning->GetTransform().Parent();
    // The warning area sits beside the glass, so the parent gives the glass's centre and the
    // area's own x tells the side. Without a parent both are equal and distance alone decides.
    const float centre = parent ? parent->Position().x : warning->GetTransform().Position().x;
    const float triggerX = warning->GetTransform().Position().x;
    const float x = GetTransform().Position().x;
    // With the centre at 2 and the area at 1, a spider walking right is heading under the glass;
    // walking left, it is leaving and speeds up instead.
    const bool towards = (triggerX < centre && _direction > 0) || (triggerX > centre && _direction < 0);
    if (towards || std::fabs(x - centre) < RushDistance) {
        // Otherwise FixedUpdate would keep setting the walking velocity against the tween.
        _canMove = false;
        Engine::Rigidbody2D* body = _rigidbody2D.Get();
        if (body) body->SetVelocity({});
        if (_rushTweenId >= 0) Engine::Tweens::Kill(_rushTweenId);
        Engine::Transform* self = &GetTransform();
        Engine::ObjectRef<Engine::Rigidbody2D> bodyRef(body);
        Engine::TweenPtr rush = Engine::ObjectTweens::Value(GetGameObject(), x, centre, RushSeconds,
                                                            [self](const float& value) {
                                                                Platform::Vector3 p = self->Position();
                                                                // Only x is tweened; y and z are read afresh each
                                                                // time, so other movement on them is kept.
                                                                self->SetPosition({value, p.y, p.z});
                                                            });
        rush->SetEase(Engine::Ease::OutQuad).OnComplete([bodyRef] {
            if (Engine::Rigidbody2D* b = bodyRef.Get()) b->SetVelocity({});
        });
        _rushTweenId = rush->Id();
    } else {
        Dodge(true);
    }
}

void Spider::Dodge(bool speedUp) {
    // An unfinished dodge would reset the speed in the middle of the new one, so it is stopped and
    // the time starts again.
    if (!_dodgeRoutine.IsDone()) StopRoutine(_dodgeRoutine);
    _dodgeRoutine = StartRoutine(DodgeRoutine(speedUp));
}

Engine::Routine Spider::DodgeRoutine(bool speedUp) {
    _dodging = true;
    // Reckoned from the original speed, so repeated dodges do not add up: with speed 3 and
    // modifier 1 the result is 4 or 2. The slower one stops at 0, as a negative speed would walk
    // the spider backwards.
    _speed = speedUp ? _originalSpeed + _dodgeSpeedModifier : std::max(_originalSpeed - _dodgeSpeedModifier, 0.0f);
    co_await Engine::Wait::Seconds(_dodgeDuration);
    // This also wipes out any SlowDown made in the meantime.
    _speed = _originalSpeed;
    _dodging = false;
}

void Spider::SlowDown(float amount) { _speed = std::max(_speed - amount, 0.0f); }

void Spider::SpiderCaught() {
    _canMove = false;
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) {
        body->SetVelocity({});
        // ForceCaught reads a kinematic body as a spider already out of play, so this keeps it
        // from catching the same one twice.
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    StopRunLoop();
    OneShotAudio::Event("PositiveResultSFX")();
    PlayClip("SpiderCaught");
    onSpiderCaught.Invoke();
}

void Spider::ForceCaught() {
    Engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (body && !body->IsKinematic()) SpiderCaught();
}

void Spider::DisablePhysics() {
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) {
        body->SetVelocity({});
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    if (Engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

void Spider::StopMoving() {
    _canMove = false;
    DisablePhysics();
    if (Engine::Animation* animation = _animation.Get()) animation->Stop();
    StopRunLoop();
}

void Spider::StopRunLoop() {
    if (_runLoopSFX.IsValid()) _runLoopSFX.Stop();
    // With the handle emptied, a second call does nothing.
    _runLoopSFX = {};
}

void Spider::ReactAndJumpToPlate(SpiderGlass* glass, Platform::Vector2 platePosition,
                                 std::function<void()> onJumpComplete) {
    StartRoutine(JumpRoutine(glass, platePosition, std::move(onJumpComplete)));
}

// The spider looks at the glass, turns to the food, squashes, bounces and leaps. The parameters
// are taken by value because the routine outlives the call that started it.
Engine::Routine Spider::JumpRoutine(Engine::ObjectRef<SpiderGlass> glass, Platform::Vector2 platePosition,
                                    std::function<void()> onJumpComplete) {
    Engine::Transform& t = GetTransform();
    // The glass is looked up through its reference and may be gone, in which case the spider keeps
    // its direction.
    if (SpiderGlass* g = glass.Get()) Face(g->GetTransform().Position().x >= t.Position().x ? 1 : -1);
    co_await Engine::Wait::Seconds(0.6);
    // The food point is in the spider's parent space.
    Engine::Transform* parent = t.Parent();
    const Platform::Vector3 foodWorld = parent ? parent->TransformPoint({platePosition.x, platePosition.y, 0})
                                               : Platform::Vector3{platePosition.x, platePosition.y, 0};
    // Facing compares world positions, while the leap further down runs in the parent's space with
    // platePosition as it was given.
    Face(foodWorld.x >= t.Position().x ? 1 : -1);
    co_await Engine::Wait::Seconds(0.2);
    // Read after the last Face, so the sign of x is kept: a spider facing left at scale (-1, 1)
    // squashes to (-1.3, 0.7) without flipping.
    const Platform::Vector3 scale = t.LocalScale();
    auto scaled = [scale](float x, float y) { return Platform::Vector3{scale.x * x, scale.y * y, scale.z}; };
    // The flag is shared between the routine and the tween's callback, so it stays valid whichever
    // of them ends first.
    auto squashed = std::make_shared<bool>(false);
    Engine::ObjectTweens::Scale(GetGameObject(), scaled(1.3f, 0.7f), 0.15f)
        ->SetEase(Engine::Ease::OutQuad)
        .OnComplete([squashed] { *squashed = true; });
    // A named condition: a temporary lambda does not outlive this wait in every compiler.
    const std::function<bool()> squashedDone = [squashed] { return *squashed; };
    co_await Engine::Wait::Until(squashedDone);
    auto bounced = std::make_shared<bool>(false);
    auto sequence = Engine::Tweens::Sequence();
    // Three steps of 0.08 seconds, the last of which returns to the exact scale read above.
    sequence->Append(Engine::ObjectTweens::Scale(GetGameObject(), scaled(1.4f, 0.6f), 0.08f))
        .Append(Engine::ObjectTweens::Scale(GetGameObject(), scaled(0.9f, 1.1f), 0.08f))
        .Append(Engine::ObjectTweens::Scale(GetGameObject(), scale, 0.08f))
        .OnComplete([bounced] { *bounced = true; });
    const std::function<bool()> bouncedDone = [bounced] { return *bounced; };
    co_await Engine::Wait::Until(bouncedDone);
    OneShotAudio::Event("SpiderJumpSFX")();
    const Platform::Vector3 start = t.LocalPosition();
    const Platform::Vector3 food{platePosition.x, platePosition.y, 0};
    const float distance = Platform::Vector3::Distance(start, food);
    Platform::Vector3 mid = (start + food) * 0.5f;
    // The arc rises with the square root of the distance, so long leaps do not soar: a distance of
    // 4 lifts the middle by 2.8, and one of 9 by 4.2.
    mid.y += 1.4f * std::sqrt(distance);
    mid.z = start.z * 0.5f;
    auto landed = std::make_shared<bool>(false);
    Engine::ObjectTweens::MovePath(GetGameObject(), {start, start, mid, food, food}, 0.6f, true)
        ->SetEase(_jumpCurve)
        .OnComplete([landed] { *landed = true; });
    const std::function<bool()> landedDone = [landed] { return *landed; };
    co_await Engine::Wait::Until(landedDone);
    PlayClip("SpiderLandNoShadow");
    t.SetLocalRotation(0);
    OneShotAudio::Event("SpiderLandInFoodSFX")();
    // Called last, after the landing clip and sound have started; it may be empty.
    if (onJumpComplete) onJumpComplete();
}

void Spider::SetParts(const Parts& parts) {
    _rigidbody2D = parts.rigidbody2D;
    _collider2D = parts.collider2D;
    _animation = parts.animation;
    _web = parts.web;
}

void Spider::SetDodge(float speedModifier, float duration) {
    _dodgeSpeedModifier = speedModifier;
    _dodgeDuration = duration;
}

} // namespace QOVA
