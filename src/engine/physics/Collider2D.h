#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;

// A shape in the physics world. It belongs to the nearest Rigidbody2D on its object or above;
// without one it is a static shape of its own. Shapes take the transform's world scale when
// they are (re)built: call Refresh after changing their geometry, scale or layer.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    Rigidbody2D* AttachedRigidbody() const;
    // World-space bounding box of the shape.
    virtual Rect Bounds() const;
    // Whether the world point lies inside the shape (edges contain nothing).
    bool OverlapPoint(Vector2 worldPoint) const;
    // Outline in world space (polygon corners, box corners, edge points; a circle gives its centre).
    virtual std::vector<Vector2> WorldPoints() const = 0;

    // Rebuilds the shape in the world (geometry, scale, layer or trigger changed).
    void Refresh();

    // Takes the world-space shapes of a collider when it is built.
    struct Builder;

    // Engine use.
    const std::vector<b2Fixture*>& Fixtures() const { return _fixtures; }
    b2Body* OwnBody() const { return _ownBody; }
    void SyncOwnBody();
    // Takes the shape out of the world.
    void Detach();

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Detach(); }
    void OnDestroy() override { Detach(); }

    virtual void Build(Builder& builder) const = 0;
    virtual bool Contains(Vector2 worldPoint) const = 0;
    // World-space point of a local point (the offset added).
    Vector2 WorldPoint(Vector2 local) const;
    float WorldScale() const;

private:
    std::vector<b2Fixture*> _fixtures;
    b2Body* _ownBody = nullptr;
    int _generation = 0;
    bool _isTrigger = false;
    Vector2 _offset;
    float _friction = 0.4f;
    float _bounciness = 0;
    Vector3 _ownWrittenPosition;
    float _ownWrittenAngle = 0;
};

// What a collider's Build uses to add its world-space shapes.
struct Collider2D::Builder {
    virtual ~Builder() = default;
    virtual void Circle(Vector2 worldCentre, float radius) = 0;
    // A simple polygon (convex or not) in world space.
    virtual void Polygon(const std::vector<Vector2>& worldPoints) = 0;
    virtual void Edges(const std::vector<Vector2>& worldPoints) = 0;
};

} // namespace Engine
