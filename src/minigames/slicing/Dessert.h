#pragma once
#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/ObjectRef.h"

namespace Engine {
class PolygonCollider2D;
class Transform;
} // namespace Engine

namespace QOVA {

// On every dessert template: turns the dessert at random and finds a place for its fruit on it.
class Dessert : public Engine::Component {
public:
    static constexpr int MaxPlacementAttempts = 100;

    void SetParts(Engine::Transform* shadowChild, Engine::PolygonCollider2D* polygonCollider);
    Engine::Transform* ShadowChild() const;
    Engine::PolygonCollider2D* PolygonCollider() const { return _polygonCollider.Get(); }

    // A whole number of degrees (a replayable draw); the shadow stays down and to the right.
    void Rotate();
    // A point inside the dessert's outline (replayable draws), in world space.
    Engine::Vector2 GetRandomFruitWorldPosition();

    static constexpr float ShadowOffsetX = 0.6f;
    static constexpr float ShadowOffsetY = -0.4f;

private:
    Engine::ObjectRef<Engine::GameObject> _shadowChild;
    Engine::ObjectRef<Engine::PolygonCollider2D> _polygonCollider;
};

} // namespace QOVA
