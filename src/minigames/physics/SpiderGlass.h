#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animation;
class Collider2D;
class GameObject;
class Rigidbody2D;
} // namespace Engine

namespace QOVA {

// The glass of the spider game: swings above the table until released, then falls straight
// down; it stops where it meets the table and breaks when the spider got away.
class SpiderGlass : public Engine::Component, public Engine::PhysicsCallbacks2D {
public:
    static constexpr float MinSwingSeconds = 2.25f;
    static constexpr float MaxSwingSeconds = 3.0f;
    static constexpr float ShardFadeSeconds = 0.5f;

    Engine::Event<> onGlassHitTable;

    // The pieces the scene builds it from: the whole glass and its breaking top shard.
    struct Parts {
        Engine::Rigidbody2D* rigidbody2D = nullptr;
        Engine::GameObject* brokenGlass = nullptr;
        Engine::GameObject* topBrokenGlass = nullptr;
        Engine::Collider2D* glassCollider = nullptr;
        Engine::Collider2D* brokenGlassCollider = nullptr;
        Engine::Rigidbody2D* brokenGlassRigidbody = nullptr;
        Engine::Animation* glassBreakingAnimation = nullptr;
    };
    void SetParts(const Parts& parts);
    static constexpr const char* BreakingClip = "GlassBreaking";

    void StartMoving();
    void Release();
    void Jiggle();
    // Plays the breaking, lets the top shard fall and fades the shards, then calls back.
    Engine::Routine Break(std::function<void()> onDone);
    Engine::Collider2D* GlassCollider() const { return _glassCollider.Get(); }
    bool HasHitTable() const { return _hasHitTable; }
    bool IsSwinging() const;
    float SwingSeconds() const { return _swingSeconds; }
    // Back to a whole glass at rest for a new play.
    void ResetGlass();

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    Engine::ObjectRef<Engine::Rigidbody2D> _rigidbody2D;
    Engine::ObjectRef<Engine::GameObject> _brokenGlass;
    Engine::ObjectRef<Engine::GameObject> _topBrokenGlass;
    Engine::ObjectRef<Engine::Collider2D> _glassCollider;
    Engine::ObjectRef<Engine::Collider2D> _brokenGlassCollider;
    Engine::ObjectRef<Engine::Rigidbody2D> _brokenGlassRigidbody;
    Engine::ObjectRef<Engine::Animation> _glassBreakingAnimation;
    Engine::TweenPtr _moveTween;
    bool _hasHitTable = false;
    float _swingSeconds = 0;
};

} // namespace QOVA
