#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "minigames/physics/FlingFoodMiniGameTypes.h"
#include "shell/ISceneLoadedCallback.h"

namespace Engine {
class CircleCollider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
} // namespace Engine

namespace QOVA {

class Projectile;

// The flung food: tells its owner when it starts and stops flying, what it entered and touched,
// and looks ahead along its flight to time a whoosh or warn the candidate to duck.
class FlingFoodMiniGameProjectile : public Engine::Component,
                                    public Engine::PhysicsCallbacks2D,
                                    public ISceneLoadedCallback {
public:
    static constexpr float StartSpeed = 0.01f;
    static constexpr float StillSpeed = 0.1f;
    static constexpr float StillCheckSeconds = 0.1f;
    static constexpr int StillChecksToFinish = 8;
    static constexpr const char* InAirLoopGroup = "share_the_meal_food_flying_in_air_loop";

    Engine::Event<> OnStartedMoving;
    Engine::Event<FlingFoodMiniGameTriggerType> OnFinishedMoving;
    Engine::Event<FlingFoodMiniGameTriggerType> OnTriggerChanged;
    Engine::Event<FlingFoodMiniGameColliderType> OnNewColliderHit;
    Engine::Event<float> OnWillHitCandidateShouldDuckTrigger;

    // The trail it leaves in flight and the burst where it hits.
    void SetEffects(Engine::ParticleSystem* trailPFX, Engine::ParticleSystem* collidePFX);
    // How often its path ahead is checked and in how many steps, and how long before a hit its
    // sound starts (on a condiment and elsewhere).
    void SetHitChecks(float raycastCollisionCheckInterval, std::int32_t numRaycastSamples,
                      float preHitCondimentSFXOffset, float preHitSFXOffset);

    void OnSceneLoaded() override;
    void ResetForNextTurn();
    bool HasFinished() const { return _hasFinished; }
    bool HasMoved() const { return _hasMoved; }
    Engine::GameObject* LastTrigger() const { return _lastTriggerGO.Get(); }
    FlingFoodMiniGameColliderType LastColliderType() const { return _lastColliderType; }
    int StillChecks() const { return _stillChecks; }
    Projectile* GetProjectile() const { return _projectile.Get(); }
    Engine::Rigidbody2D* Body() const { return _rigidBody2d.Get(); }

    // The look-ahead along the current flight.
    void PreHitScan();

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;

protected:
    void Update() override;

private:
    Engine::ObjectRef<Engine::ParticleSystem> _trailPFX;
    Engine::ObjectRef<Engine::ParticleSystem> _collidePFX;
    float _raycastCollisionCheckInterval = 5;
    std::int32_t _numRaycastSamples = 20;
    float _preHitCondimentSFXOffset = 0.1f;
    float _preHitSFXOffset = 0.1f;
    void StartFlight();
    void FinishFlight();
    void StopFlightSounds();
    FlingFoodMiniGameTriggerType LastTriggerType() const;
    Engine::Routine StillnessWatch();
    Engine::Routine PreHitSound(float seconds, bool condiment);
    Engine::Routine AfterCondimentHit();

    Engine::ObjectRef<Engine::Rigidbody2D> _rigidBody2d;
    Engine::ObjectRef<Projectile> _projectile;
    Engine::ObjectRef<Engine::CircleCollider2D> _circleCollider2D;
    bool _hasMoved = false;
    bool _hasFinished = false;
    bool _doneFirstCollision = false;
    Engine::ObjectRef<Engine::GameObject> _lastTriggerGO;
    FlingFoodMiniGameColliderType _lastColliderType = FlingFoodMiniGameColliderType::Unknown;
    Engine::RoutineHandle _preHitSFXRoutine;
    Engine::SoundHandle _inAirLoopSFX;
    int _condimentLayer = -1;
    int _stillChecks = 0;
};

} // namespace QOVA
