#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "platform/Math.h"

namespace Engine {
class CircleCollider2D;
class SpriteRenderer;
} // namespace Engine

namespace QOVA {

class FlyingItemMiniGame;

// A bonus item crossing the restaurant: a coin or a cherub. A tap on it (or the expected
// gamepad button) catches it; reaching the far side misses it.
class FlyingItem : public Engine::Component, public Engine::UI::IPointerDownHandler {
public:
    // Beyond the screen's edge on both sides, so the item flies fully in and out.
    static constexpr float OffscreenMargin = 4;
    static constexpr float SpawnDepth = 100;

    void SetParts(Engine::SpriteRenderer* sprite, Engine::CircleCollider2D* collider, Engine::SpriteRenderer* prompt);
    void SetSpawnBand(float minY, float maxY);

    Engine::Event<> OnItemSpawned;
    Engine::Event<> OnItemMissed;
    Engine::Event<> OnItemCaught;

    virtual void Setup(float xMoveDuration, float yMoveDuration, FlyingItemMiniGame* miniGame);
    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnCaught();

    bool Caught() const { return _caught; }
    int Direction() const { return _direction; }
    float XMoveDuration() const { return _xMoveDuration; }
    float YMoveDuration() const { return _yMoveDuration; }
    Platform::Vector3 StartPosition() const { return _start; }
    Platform::Vector3 EndPosition() const { return _end; }
    Engine::SpriteRenderer* PromptSpriteRenderer() const { return _promptSpriteRenderer.Get(); }
    Engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
    Engine::CircleCollider2D* Collider() const { return _collider.Get(); }
    FlyingItemMiniGame* MiniGame() const { return _miniGame.Get(); }

protected:
    virtual void StartMovementAnimation(Platform::Vector3 startPosition, Platform::Vector3 endPosition,
                                        float xMoveDuration, float yMoveDuration) = 0;
    virtual void OnCaughtInternal() = 0;
    // The straight run from side to side; reaching the end reports a miss and removes the item.
    void FlyAcross(Platform::Vector3 startPosition, Platform::Vector3 endPosition, float xMoveDuration);

    float _minSpawnPositionY = -1, _maxSpawnPositionY = 3;
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
    Engine::ObjectRef<Engine::CircleCollider2D> _collider;
    Engine::ObjectRef<Engine::SpriteRenderer> _promptSpriteRenderer;
    bool _caught = false;
    Engine::ObjectRef<FlyingItemMiniGame> _miniGame;
    int _direction = 1;

private:
    float _xMoveDuration = 0, _yMoveDuration = 0;
    Platform::Vector3 _start, _end;
};

} // namespace QOVA
