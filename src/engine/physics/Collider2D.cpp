/*
 * Turns a collider's world-space outline into Box2D fixtures and keeps them in line with its
 * settings. Refresh is the hub: it detaches what was built, finds the rigidbody's body or creates
 * a static one, and has the subclass's Build feed a FixtureBuilder that converts points to body
 * space. The stored generation tells whether the fixtures still belong to the present world, as a
 * world reset frees them all at once. SyncOwnBody carries later transform changes over to the
 * static body.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Polygon2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

// Box2D refuses slivers: every edge must be longer than its welding distance.
bool IsSolid(const std::vector<Vector2>& points) {
    // Three points on one line can pass the edge test: (0,0), (1,0), (2,0) has edges of 1, 1 and 2
    // but no area.
    if (points.size() < 3 || Polygon2D::Area(points) < 1e-5f) return false;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (Vector2::Distance(points[i], points[(i + 1) % points.size()]) < 0.006f) return false;
    return true;
}

struct FixtureBuilder : Collider2D::Builder {
    b2Body* body;
    // Where the body stands in its object's transform; the body itself may not have caught up yet.
    b2Transform frame;
    b2FixtureDef def;
    std::vector<b2Fixture*>* fixtures;

    // Box2D keeps shape points relative to their body, so the frame is undone here. With an
    // unrotated frame at (3,0), world (4,1) becomes (1,1).
    b2Vec2 Local(Vector2 world) const { return b2MulT(frame, b2Vec2{world.x, world.y}); }
    void Add(const b2Shape& shape) {
        // CreateFixture clones the shape, so a caller's local shape may go out of scope
        // afterwards.
        def.shape = &shape;
        fixtures->push_back(body->CreateFixture(&def));
    }
    void Circle(Vector2 centre, float radius) override {
        if (radius <= 0) return;
        b2CircleShape shape;
        shape.m_p = Local(centre);
        shape.m_radius = radius;
        Add(shape);
    }
    void Convex(const std::vector<Vector2>& points) {
        if (!IsSolid(points)) return;
        std::vector<b2Vec2> local;
        for (const auto& p : points) local.push_back(Local(p));
        b2PolygonShape shape;
        shape.Set(local.data(), static_cast<int32>(local.size()));
        Add(shape);
    }
    void Polygon(const std::vector<Vector2>& points) override {
        // A polygon shape must be convex and has a limited number of corners. Other outlines
        // become one fixture per triangle, which is why a collider can own several.
        if (points.size() <= b2_maxPolygonVertices && Polygon2D::IsConvex(points)) {
            Convex(points);
            return;
        }
        for (const auto& triangle : Polygon2D::Triangulate(points))
            Convex({points[static_cast<std::size_t>(triangle[0])], points[static_cast<std::size_t>(triangle[1])],
                    points[static_cast<std::size_t>(triangle[2])]});
    }
    void Edges(const std::vector<Vector2>& points) override {
        // The chain is not closed: four points give at most three edges.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (Vector2::Distance(points[i], points[i + 1]) < 0.006f) continue;
            b2EdgeShape shape;
            shape.SetTwoSided(Local(points[i]), Local(points[i + 1]));
            Add(shape);
        }
    }
};
} // namespace

Collider2D::~Collider2D() { Detach(); }

void Collider2D::SetTrigger(bool trigger) {
    _isTrigger = trigger;
    for (b2Fixture* fixture : _fixtures) fixture->SetSensor(trigger);
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    // The offset is baked into the fixture's points, so unlike friction it can't be changed in
    // place. An unbuilt collider picks it up at its next build.
    if (!_fixtures.empty()) Refresh();
}

void Collider2D::SetFriction(float friction) {
    _friction = friction;
    for (b2Fixture* fixture : _fixtures) fixture->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    _bounciness = bounciness;
    for (b2Fixture* fixture : _fixtures) fixture->SetRestitution(bounciness);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (!GetGameObject()) return nullptr;
    // The search starts at the collider's own object, so the nearest body wins; one that is going
    // away is passed over in favour of one higher up.
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* body = t->GetGameObject()->GetComponent<Rigidbody2D>(); body && !body->IsGoingAway()) return body;
    return nullptr;
}

Vector2 Collider2D::WorldPoint(Vector2 local) const {
    Vector3 p = GetTransform().TransformPoint({local.x + _offset.x, local.y + _offset.y, 0});
    return {p.x, p.y};
}

float Collider2D::WorldScale() const {
    Vector3 scale = GetTransform().LossyScale();
    // Mirroring makes a scale negative, but a size can't be: (-3, 2) gives 3.
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Rect Collider2D::Bounds() const { return Polygon2D::Bounds(WorldPoints()); }

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return Contains(worldPoint); }

void Collider2D::Detach() {
    // After a world reset the stored pointers refer to freed memory, so they are dropped without
    // being followed.
    bool live = _generation == Physics2D::Generation();
    if (live) {
        // Fixtures on the collider's own body go with DestroyBody below; those on a rigidbody's
        // body must be removed one by one.
        for (b2Fixture* fixture : _fixtures)
            if (fixture->GetBody() != _ownBody) fixture->GetBody()->DestroyFixture(fixture);
        if (_ownBody) Physics2D::World().DestroyBody(_ownBody);
    }
    _fixtures.clear();
    _ownBody = nullptr;
    Physics2D::Unregister(this);
}

void Collider2D::Refresh() {
    Detach();
    if (!IsActiveAndEnabled()) return;
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = AttachedRigidbody();
    if (rigidbody) body = rigidbody->EnsureBody();
    // Going on would make a static body for a shape that belongs to a rigidbody.
    if (rigidbody && !body) return;
    if (!_fixtures.empty()) return; // the new body built this shape already
    _generation = Physics2D::Generation();
    if (!body) {
        Transform& transform = GetTransform();
        b2BodyDef def;
        def.type = b2_staticBody;
        Vector3 position = transform.Position();
        def.position.Set(position.x, position.y);
        // Transform angles are in degrees, Box2D's in radians: 90 becomes about 1.571.
        def.angle = transform.Rotation() / RadToDeg;
        _ownBody = body = Physics2D::World().CreateBody(&def);
        _ownWrittenPosition = position;
        _ownWrittenAngle = transform.Rotation();
    }
    FixtureBuilder builder;
    builder.body = body;
    // Shapes sit relative to the body's object as it stands now: a body moved with its object while
    // inactive (or since the last step) is only moved to it before the next step.
    if (rigidbody) {
        Transform& bodyTransform = rigidbody->GetTransform();
        Vector3 position = bodyTransform.Position();
        builder.frame.Set({position.x, position.y}, bodyTransform.Rotation() / RadToDeg);
    } else {
        builder.frame = body->GetTransform();
    }
    builder.fixtures = &_fixtures;
    builder.def.isSensor = _isTrigger;
    builder.def.friction = _friction;
    builder.def.restitution = _bounciness;
    builder.def.density = 1;
    // The way back from a fixture to its collider, which contact handling and queries in Physics2D
    // depend on.
    builder.def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    Build(builder);
    Physics2D::Register(this);
    // Has to follow Build, since adding fixtures with a density makes Box2D recompute the body's
    // mass.
    if (rigidbody) rigidbody->ApplyMass();
}

void Collider2D::SyncOwnBody() {
    if (!_ownBody || _generation != Physics2D::Generation()) return;
    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    float angle = transform.Rotation();
    // Exact comparison works because these are copies of the values last written, so a transform
    // that stood still skips SetTransform.
    if (position.x == _ownWrittenPosition.x && position.y == _ownWrittenPosition.y && angle == _ownWrittenAngle) return;
    _ownBody->SetTransform({position.x, position.y}, angle / RadToDeg);
    _ownWrittenPosition = position;
    _ownWrittenAngle = angle;
}

} // namespace Engine
