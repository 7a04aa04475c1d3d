/*
 * Declares the spider's component, which holds its physics body, movement flags and routines, and
 * tells the game of its progress through three events. SpiderMiniGame hands over the pieces with
 * SetParts, calls Setup with a speed for every play, StartWebAnimation for the entrance and
 * DropToTable from the tutorial's callback. The event subscriptions carry the play on: touching
 * the table starts the glass swinging, and being caught settles the result. Once the result is
 * known, the game calls back in with ForceCaught or with StopMoving and ReactAndJumpToPlate.
 */
#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/SoundHandle.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "platform/Math.h"

namespace Engine {
class Animation;
class Collider2D;
class GameObject;
class Rigidbody2D;
} // namespace Engine

namespace QOVA {

class SpiderGlass;

// The spider of the trapping game: lowers itself on its web, drops onto the table and walks by
// setting its velocity every physics step, turning at the walls and reacting to a falling glass.
class Spider : public Engine::Component, public Engine::PhysicsCallbacks2D {
public:
    // SpiderGlass compares this same tag to tell the table from its other contacts, so a table
    // object without it would leave the glass's landing unreported.
    static constexpr const char* TableTag = "SpiderMiniGame/Table";
    static constexpr const char* WallTag = "SpiderMiniGame/Wall";
    static constexpr const char* GlassTag = "SpiderMiniGame/Glass";
    static constexpr const char* GlassWarningTag = "SpiderMiniGame/GlassWarning";
    static constexpr const char* WebClip = "SpiderWeb";
    static constexpr const char* WebFinishedEvent = "FinishedWebAnimation";
    // Nearer the glass centre than this it rushes in rather than dodging.
    static constexpr float RushDistance = 2.65f;
    static constexpr float RushSeconds = 0.2f;

    Engine::Event<> OnWebAnimationFinished;
    Engine::Event<> onSpiderCaught;
    Engine::Event<> onSpiderTouchedTable;

    // The pieces the scene builds it from.
    struct Parts {
        Engine::Rigidbody2D* rigidbody2D = nullptr;
        Engine::Collider2D* collider2D = nullptr;
        Engine::Animation* animation = nullptr;
        Engine::GameObject* web = nullptr;
    };
    void SetParts(const Parts& parts);
    // How much faster it runs from a falling glass, and for how long.
    void SetDodge(float speedModifier, float duration);
    float DodgeSpeedModifier() const { return _dodgeSpeedModifier; }
    float DodgeDuration() const { return _dodgeDuration; }
    // Maps progress 0 to 0 and 1 to 1, with a slow start and a slow end.
    Engine::AnimationCurve _jumpCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Setup(float speed);
    void SpiderCaught();
    void StartWebAnimation();
    void FinishedWebAnimation();
    void SkipWebAnimation();
    void DropToTable();
    void DisablePhysics();
    void ForceCaught();
    void StopMoving();
    void SlowDown(float amount);
    // The game passes a callback that leads to EndMiss, so a missed play with a spider reports its
    // result only after this has called back.
    void ReactAndJumpToPlate(SpiderGlass* glass, Platform::Vector2 platePosition, std::function<void()> onJumpComplete);

    Engine::Collider2D* SpiderCollider() const { return _collider2D.Get(); }
    Engine::Rigidbody2D* Body() const { return _rigidbody2D.Get(); }
    bool Caught() const { return _caught; }
    // Writes the flag and raises no event, unlike a catch reported through onSpiderCaught.
    void SetCaught(bool caught) { _caught = caught; }
    float Speed() const { return _speed; }
    float OriginalSpeed() const { return _originalSpeed; }
    int Direction() const { return _direction; }
    // Walks (and faces) right for +1, left for -1.
    void SetDirection(int direction) { Face(direction); }
    bool CanMove() const { return _canMove; }
    bool IsDodging() const { return _dodging; }
    bool IsRushing() const;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // The pieces are held as references that can come back null, so callers of Body and
    // SpiderCollider test the result before using it.
    Engine::ObjectRef<Engine::Rigidbody2D> _rigidbody2D;
    Engine::ObjectRef<Engine::Collider2D> _collider2D;
    Engine::ObjectRef<Engine::Animation> _animation;
    Engine::ObjectRef<Engine::GameObject> _web;
    // Both dodge values equal the defaults in SpiderTuning; the game replaces them through
    // SetDodge in its SetParts and SetTuning.
    float _dodgeSpeedModifier = 30;
    float _dodgeDuration = 0.5f;
    void Face(int direction);
    void ReactToGlass(Engine::Collider2D* warning);
    void Dodge(bool speedUp);
    void StopRunLoop();
    void PlayClip(const char* name);
    float ClipLength(const char* name) const;
    Engine::Routine LandRoutine();
    Engine::Routine DodgeRoutine(bool speedUp);
    // The glass comes as an ObjectRef and the callback by value because the routine lives on
    // across frames: its parameters are copied into the coroutine, and the glass may be gone when
    // it resumes.
    Engine::Routine JumpRoutine(Engine::ObjectRef<SpiderGlass> glass, Platform::Vector2 platePosition,
                                std::function<void()> onJumpComplete);

    Engine::RoutineHandle _dodgeRoutine;
    float _originalSpeed = 0;
    float _speed = 0;
    int _rushTweenId = -1;
    bool _canMove = false;
    bool _landed = false;
    bool _dodging = false;
    int _direction = 1;
    Engine::SoundHandle _runLoopSFX;
    bool _caught = false;
    Engine::Subscription _animationEvents;
};

} // namespace QOVA
