/*
 * Runs one flight of the thrown food, from the moment its body picks up speed until it rests or
 * enters an area that ends the throw. Update notices the launch, and StartFlight then starts the
 * stillness watch, the sounds and a look-ahead along the predicted path. Contacts are passed on as
 * events, and FinishFlight reports the last area entered. _hasMoved and _hasFinished guard these
 * steps, so ResetForNextTurn has to run before the same object can fly again.
 */
#include "minigames/physics/FlingFoodMiniGameProjectile.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/physics/Projectile.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
using Platform::RadToDeg;
} // namespace

void FlingFoodMiniGameProjectile::OnSceneLoaded() {
    _rigidBody2d = GetComponent<Engine::Rigidbody2D>();
    _projectile = GetComponent<Projectile>();
    _circleCollider2D = GetComponent<Engine::CircleCollider2D>();
    _condimentLayer = Engine::Physics2D::NameToLayer(FlingFoodLayers::CONDIMENT_LAYER_NAME);
}

// The launch is recognised by the body's speed alone, so whatever sets the body moving need not
// tell this component.
void FlingFoodMiniGameProjectile::Update() {
    if (_hasMoved || _hasFinished) return;
    Engine::Rigidbody2D* body = _rigidBody2d.Get();
    if (body && body->Speed() > StartSpeed) StartFlight();
}

void FlingFoodMiniGameProjectile::StartFlight() {
    _hasMoved = true;
    // The Projectile component is switched off for the flight and comes back on in
    // ResetForNextTurn.
    if (Projectile* projectile = _projectile.Get()) projectile->SetEnabled(false);
    if (Engine::ParticleSystem* trail = _trailPFX.Get()) trail->Play();
    _stillChecks = 0;
    StartRoutine(StillnessWatch());
    // Stops a loop left from an earlier throw before its handle is overwritten, since it could not
    // be stopped through this field afterwards.
    if (_inAirLoopSFX.IsValid()) _inAirLoopSFX.Stop();
    _inAirLoopSFX = Engine::AudioManager::Play(InAirLoopGroup);
    // Runs before listeners hear of the start, so a duck warning can reach them ahead of
    // OnStartedMoving.
    PreHitScan();
    OnStartedMoving.Invoke();
}

// Ends the flight only after StillChecksToFinish slow checks in a row; one fast check starts the
// count again, so the brief stop at the top of a bounce does not end the throw. A missing body
// counts as speed 0, so the flight still ends.
Engine::Routine FlingFoodMiniGameProjectile::StillnessWatch() {
    while (true) {
        co_await Engine::Wait::Seconds(StillCheckSeconds);
        Engine::Rigidbody2D* body = _rigidBody2d.Get();
        const float speed = body ? body->Speed() : 0;
        if (speed > StillSpeed) {
            _stillChecks = 0;
            continue;
        }
        if (++_stillChecks >= StillChecksToFinish) {
            FinishFlight();
            co_return;
        }
    }
}

// Gives Unknown when the food is in no area, when the area is gone or when it has no marker.
FlingFoodMiniGameTriggerType FlingFoodMiniGameProjectile::LastTriggerType() const {
    Engine::GameObject* last = _lastTriggerGO.Get();
    auto* marker = last ? last->GetComponent<FlingFoodMiniGameTrigger>() : nullptr;
    return marker ? marker->TriggerType() : FlingFoodMiniGameTriggerType::Unknown;
}

// The flag is set and the routines are stopped before the event goes out, so a listener that
// resets the food for its next turn does not have its changes undone here.
void FlingFoodMiniGameProjectile::FinishFlight() {
    _hasFinished = true;
    SetEnabled(false);
    if (Engine::ParticleSystem* trail = _trailPFX.Get()) trail->Stop();
    StopAllRoutines();
    OnFinishedMoving.Invoke(LastTriggerType());
}

void FlingFoodMiniGameProjectile::StopFlightSounds() {
    if (_inAirLoopSFX.IsValid()) _inAirLoopSFX.Stop();
    _inAirLoopSFX = {};
    if (!_preHitSFXRoutine.IsDone()) StopRoutine(_preHitSFXRoutine);
}

// Predicts the flight from the current position and velocity without moving the body. The curve is
// cut into straight pieces, and each is tested with three rays, one from the centre and two from
// offset points. The first hit ends the scan, so a scan leads to either one duck warning or one
// planned sound, or to nothing.
void FlingFoodMiniGameProjectile::PreHitScan() {
    Engine::Rigidbody2D* body = _rigidBody2d.Get();
    if (!body) return;
    const int mask = Engine::Physics2D::GetMask(
        {FlingFoodLayers::CONDIMENT_LAYER_NAME, FlingFoodLayers::SOLID_LAYER_NAME,
         FlingFoodLayers::CANDIDATE_TRIGGER_LAYER_NAME, FlingFoodLayers::OVER_HEAD_DUCK_TRIGGER_LAYER_NAME});
    const float h = Engine::Time::FixedDeltaTime();
    const float g = Engine::Physics2D::Gravity().y;
    const float interval = _raycastCollisionCheckInterval;
    for (std::int32_t i = 0; i < _numRaycastSamples; ++i) {
        const Platform::Vector2 v = body->Velocity();
        const float speed = v.Length();
        // A nearly still body has no useful direction, and dividing by its speed could divide by
        // zero.
        const Platform::Vector2 d = speed <= ProjectileEpsilon ? Platform::Vector2{} : v / speed;
        const Platform::Vector2 p = body->Position();
        Engine::CircleCollider2D* circle = _circleCollider2D.Get();
        const float r = circle ? circle->WorldRadius() : 0;
        const float gravity = body->GravityScale();
        // The usual throw formula, start plus velocity times time plus half the gravity times time
        // squared, with t counted in pieces. With an interval of 5 and a physics step of 0.02 s, t
        // = 2 means 10 steps, or 0.2 s after launch.
        auto at = [&](Platform::Vector2 q, float t) {
            const float steps = interval * t;
            return q + v * (h * steps) + Platform::Vector2{0, 0.5f * g * gravity * h * h * steps * steps};
        };
        // The offsets swap the direction's components rather than turning it a quarter.
        const Platform::Vector2 starts[] = {p + Platform::Vector2{-r * d.y, -r * d.x}, p,
                                            p + Platform::Vector2{r * d.y, r * d.x}};
        // All three rays of a piece are tested before the next piece, so an obstacle in an earlier
        // piece is found before one further along.
        for (const Platform::Vector2& q : starts) {
            const Platform::Vector2 from = at(q, static_cast<float>(i));
            const Platform::Vector2 to = at(q, static_cast<float>(i + 1));
            const Platform::Vector2 delta = to - from;
            const float distance = delta.Length();
            // A piece without length has no direction to cast in and would divide by zero below.
            if (distance <= 0) continue;
            Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(from, delta / distance, distance, mask);
            if (!hit) continue;
            const float time = speed > 0 ? (static_cast<float>(i) * interval) / speed : 0;
            Engine::GameObject* object = hit.collider->GetGameObject();
            auto* marker = object->GetComponent<FlingFoodMiniGameTrigger>();
            if (marker && marker->TriggerType() == FlingFoodMiniGameTriggerType::CandidateHeadShouldDuck) {
                OnWillHitCandidateShouldDuckTrigger.Invoke(time);
            } else {
                // Keeps a single sound pending: a new scan after a bounce replaces what the
                // earlier one had planned.
                if (!_preHitSFXRoutine.IsDone()) StopRoutine(_preHitSFXRoutine);
                _preHitSFXRoutine = StartRoutine(PreHitSound(time, object->Layer() == _condimentLayer));
            }
            return;
        }
    }
}

Engine::Routine FlingFoodMiniGameProjectile::PreHitSound(float seconds, bool condiment) {
    // With 0.5 s to the impact and an offset of 0.15 s, the sound starts after 0.35 s.
    co_await Engine::Wait::Seconds(seconds - (condiment ? _preHitCondimentSFXOffset : _preHitSFXOffset));
    if (condiment)
        OneShotAudio::Event("FlingFoodPreHitCondimentSFX")();
    else
        OneShotAudio::Event("FlingFoodPreHitSFX")();
}

// Areas fall into two groups. Mouth, body, over the head and out of bounds end the throw on entry,
// while the plate is just reported, because the food may still slide off and StillnessWatch
// decides where it came to rest.
void FlingFoodMiniGameProjectile::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (_hasFinished || !other) return;
    Engine::GameObject* area = other->GetGameObject();
    _lastTriggerGO = area;
    Platform::Log::Message("Entered Trigger " + area->Name());
    auto* marker = area->GetComponent<FlingFoodMiniGameTrigger>();
    const FlingFoodMiniGameTriggerType type = marker ? marker->TriggerType() : FlingFoodMiniGameTriggerType::Unknown;
    switch (type) {
    case FlingFoodMiniGameTriggerType::Unknown:
        Platform::Log::Error("Unknown or missing trigger. The trigger " + area->Name() +
                             " needs to be set up correctly.");
        // Forgets the unusable area so that leaving it raises no second change.
        _lastTriggerGO.Reset();
        OnTriggerChanged.Invoke(FlingFoodMiniGameTriggerType::Unknown);
        break;
    // Raises no event, as the look-ahead gives the warning, but the area still counts as the last
    // one entered.
    case FlingFoodMiniGameTriggerType::CandidateHeadShouldDuck:
        break;
    case FlingFoodMiniGameTriggerType::Plate:
        OneShotAudio::Event("FlingFoodHitPlateSFX")();
        OneShotAudio::Event("FlingFoodCrowdReactSFX")();
        OnTriggerChanged.Invoke(FlingFoodMiniGameTriggerType::Plate);
        break;
    case FlingFoodMiniGameTriggerType::OverCandidateHead:
    case FlingFoodMiniGameTriggerType::CandidateBody:
    case FlingFoodMiniGameTriggerType::OutOfBounds:
    case FlingFoodMiniGameTriggerType::CandidateMouth:
        _hasFinished = true;
        // Silences the flight and any planned impact sound first, so that they do not overlap the
        // landing sound.
        StopFlightSounds();
        OneShotAudio::Event("FlingFoodLandSFX")();
        FinishFlight();
        // The food vanishes only after FinishFlight has told the listeners, who therefore still
        // find it active.
        if (type == FlingFoodMiniGameTriggerType::CandidateMouth || type == FlingFoodMiniGameTriggerType::CandidateBody)
            GetGameObject()->SetActive(false);
        break;
    }
}

void FlingFoodMiniGameProjectile::OnTriggerExit2D(Engine::Collider2D* other) {
    if (_hasFinished || !other) return;
    Engine::GameObject* area = other->GetGameObject();
    // Areas can overlap: if the food enters A, then B, and then leaves A, B remains the current
    // area and the exit from A is ignored.
    if (area != _lastTriggerGO.Get()) return;
    _lastTriggerGO.Reset();
    OnTriggerChanged.Invoke(FlingFoodMiniGameTriggerType::Unknown);
    Platform::Log::Message("Exited Trigger " + area->Name());
}

void FlingFoodMiniGameProjectile::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (!collision.collider) return;
    Engine::GameObject* surface = collision.collider->GetGameObject();
    auto* marker = surface->GetComponent<FlingFoodMiniGameCollider>();
    const FlingFoodMiniGameColliderType type = marker ? marker->ColliderType() : FlingFoodMiniGameColliderType::Unknown;
    // A condiment does not end the air sounds, since the food usually flies on; its new path needs
    // a new scan instead.
    if (surface->Layer() == _condimentLayer) {
        OneShotAudio::Event("FlingFoodHitCondimentSFX")();
        if (IsActiveAndEnabled()) StartRoutine(AfterCondimentHit());
    } else {
        StopFlightSounds();
        // Repeated bounces on the same type of surface stay silent and unreported. A surface
        // without a marker sounds each time but raises no event.
        if (!marker || type != _lastColliderType) {
            OneShotAudio::Event("FlingFoodLandSFX")();
            if (marker) OnNewColliderHit.Invoke(type);
        }
    }
    // Condiments are remembered too, so table, condiment, table reports the table twice if the
    // condiment's type differs from it.
    _lastColliderType = type;
    // Just the first collision of a throw may show the burst, and it uses up that chance even when
    // it has no contact point.
    if (!_doneFirstCollision) {
        if (Engine::ParticleSystem* burst = _collidePFX.Get(); burst && collision.hasPoint) {
            Engine::Transform& t = burst->GetTransform();
            t.SetPosition({collision.point.x, collision.point.y, t.Position().z});
            // Turns the burst to face away from the surface: a normal of (0, 1), from a level
            // table, gives 90 degrees.
            t.SetRotation(std::atan2(collision.normal.y, collision.normal.x) * RadToDeg);
            burst->Play();
        }
        _doneFirstCollision = true;
    }
}

Engine::Routine FlingFoodMiniGameProjectile::AfterCondimentHit() {
    // Waits until a further physics step, so that the velocity read below is the one after the
    // bounce.
    co_await Engine::Wait::EndOfFrame();
    co_await Engine::Wait::FixedStep();
    Engine::Rigidbody2D* body = _rigidBody2d.Get();
    if (!body) co_return;
    const float down = body->Velocity().Normalized().y;
    Platform::Log::Message(fmt::format("{0}", down));
    // Food falling steeply off the obstacle will not fly into anything new.
    if (down >= -0.1f) PreHitScan();
}

// Undoes what a flight changes, except the object's active state: after a hit on the mouth or body
// the caller must activate the object itself.
void FlingFoodMiniGameProjectile::ResetForNextTurn() {
    _hasMoved = false;
    _hasFinished = false;
    _doneFirstCollision = false;
    _lastTriggerGO.Reset();
    _lastColliderType = FlingFoodMiniGameColliderType::Unknown;
    _stillChecks = 0;
    if (Engine::Rigidbody2D* body = _rigidBody2d.Get()) {
        // Left-over speed would make Update take the waiting food for a new launch.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
        // A kinematic body ignores gravity, so the food does not drop before it is thrown.
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    GetTransform().SetLocalRotation(0);
    SetEnabled(true);
    if (Projectile* projectile = _projectile.Get()) projectile->SetEnabled(true);
    // Also drops a stillness watch or planned sound from the last throw, which could otherwise act
    // on the next one.
    StopAllRoutines();
}

void FlingFoodMiniGameProjectile::SetEffects(Engine::ParticleSystem* trailPFX, Engine::ParticleSystem* collidePFX) {
    _trailPFX = trailPFX;
    _collidePFX = collidePFX;
}

// The values are read when a scan or sound runs, so a change applies from the next one. With zero
// samples nothing is predicted, which means neither duck warnings nor early impact sounds.
void FlingFoodMiniGameProjectile::SetHitChecks(float raycastCollisionCheckInterval, std::int32_t numRaycastSamples,
                                               float preHitCondimentSFXOffset, float preHitSFXOffset) {
    _raycastCollisionCheckInterval = raycastCollisionCheckInterval;
    _numRaycastSamples = numRaycastSamples;
    _preHitCondimentSFXOffset = preHitCondimentSFXOffset;
    _preHitSFXOffset = preHitSFXOffset;
}

} // namespace QOVA
