#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "engine/render/Sprite.h"

namespace Engine {
class CircleCollider2D;
class SpriteRenderer;
} // namespace Engine

namespace QOVA {

class SplitTheBillMiniGame;

// A peg of the coin board. A wearing peg loses a ring per hit and lets coins through after its
// third; a golden peg pays the player once when a coin hits it.
class SplitTheBillPeg : public Engine::Component, public Engine::PhysicsCallbacks2D {
public:
    static constexpr int DrawingOrder = 6;
    static constexpr int HitsToWearOut = 3;

    struct Sprites {
        Engine::SpritePtr staticSprite, rings3, rings2, ring1, empty, golden, goldenRings;
    };
    void SetParts(Engine::SpriteRenderer* sprite, Engine::CircleCollider2D* collider, Engine::SpriteRenderer* bounce,
                  const Sprites& sprites, bool canDisappear);

    // Fresh for a play: collider on, no hits, not golden.
    void Setup(SplitTheBillMiniGame* game);
    void MakeGolden();
    // One contact.
    void Hit();
    void OnCollisionEnter2D(const Engine::Collision2D&) override { Hit(); }

    bool IsGolden() const { return _isGolden; }
    bool CanDisappear() const { return _canDisappear; }
    int HitCount() const { return _hitCount; }
    Engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
    Engine::CircleCollider2D* Collider() const { return _circleCollider.Get(); }

private:
    void RingFlash();

    bool _canDisappear = false;
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
    Engine::ObjectRef<Engine::CircleCollider2D> _circleCollider;
    Engine::ObjectRef<Engine::SpriteRenderer> _pegBounceSprite;
    Sprites _sprites;
    Engine::ObjectRef<SplitTheBillMiniGame> _splitTheBillMiniGame;
    bool _isGolden = false;
    int _hitCount = 0;
};

} // namespace QOVA
