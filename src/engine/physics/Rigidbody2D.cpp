/*
 * Ties an object's transform to a Box2D body that is created on demand and registered with
 * Physics2D. Settings are kept in fields, so they can be set before a body exists and are copied
 * in when EnsureBody makes one. Around a step, BeforeStep pushes transform changes into the body
 * and AfterStep writes the result back; the last written pose tells outside moves from the body's
 * own. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace Engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}
} // namespace

Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

// A body belongs to the world generation it was made in. Once the generation differs, the stored
// pointer must not be used and reads as null.
b2Body* Rigidbody2D::Body() const { return _generation == Physics2D::Generation() ? _body : nullptr; }

b2Body* Rigidbody2D::EnsureBody() {
    if (Body()) return _body;
    // Refreshing colliders during OnDestroy must not bring the body back.
    if (_goingAway || !GetGameObject()) return nullptr;
    Transform& transform = GetTransform();
    b2BodyDef def;
    def.type = ToB2(_type);
    Vector3 position = transform.Position();
    def.position.Set(position.x, position.y);
    def.angle = transform.Rotation() / RadToDeg;
    def.gravityScale = _gravityScale;
    def.fixedRotation = (_constraints & RigidbodyConstraints2D::FreezeRotation) != 0;
    def.linearDamping = _drag;
    def.angularDamping = _angularDrag;
    def.enabled = IsActiveAndEnabled();
    _body = Physics2D::World().CreateBody(&def);
    _generation = Physics2D::Generation();
    // Recording the starting pose keeps the first BeforeStep from taking it for an outside move.
    _writtenPosition = position;
    _writtenAngle = transform.Rotation();
    _written = true;
    Physics2D::Register(this);
    // Colliders that woke first were static shapes of their own: they join this body now.
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>(true))
        if (collider->IsActiveAndEnabled()) collider->Refresh();
    // Comes after the colliders have joined, since the mass scaling needs their shapes.
    ApplyMass();
    return _body;
}

void Rigidbody2D::DestroyBody() {
    Physics2D::Unregister(this);
    // A body from another generation is not passed to the current world; its pointer is just
    // dropped.
    if (Body()) Physics2D::World().DestroyBody(_body);
    _body = nullptr;
}

void Rigidbody2D::OnEnable() {
    if (b2Body* body = EnsureBody()) body->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
    if (b2Body* body = Body()) body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    std::vector<Collider2D*> colliders;
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>(true))
        if (collider->AttachedRigidbody() == this) {
            // Box2D frees a body's fixtures along with it, so colliders let go before DestroyBody.
            // The active ones are refreshed once the body is gone.
            collider->Detach();
            colliders.push_back(collider);
        }
    _goingAway = true;
    DestroyBody();
    for (Collider2D* collider : colliders)
        if (collider->IsActiveAndEnabled()) collider->Refresh();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _type = type;
    if (b2Body* body = Body()) {
        body->SetType(ToB2(type));
        // Box2D recomputes mass from the shapes when the type changes, so the set mass is applied
        // again.
        ApplyMass();
        body->SetAwake(true);
    }
}

Vector2 Rigidbody2D::Velocity() const {
    if (b2Body* body = Body()) return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
    return {};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // Creates the body if needed, as a velocity has no field to wait in.
    if (b2Body* body = EnsureBody()) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    b2Body* body = Body();
    return body ? body->GetAngularVelocity() * RadToDeg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (b2Body* body = EnsureBody()) body->SetAngularVelocity(degreesPerSecond / RadToDeg);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (b2Body* body = Body()) body->SetGravityScale(scale);
}

void Rigidbody2D::SetConstraints(int constraints) {
    _constraints = constraints;
    if (b2Body* body = Body()) {
        body->SetFixedRotation((constraints & RigidbodyConstraints2D::FreezeRotation) != 0);
        b2Vec2 v = body->GetLinearVelocity();
        if (constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
        if (constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
        body->SetLinearVelocity(v);
        if (constraints & RigidbodyConstraints2D::FreezeRotation) body->SetAngularVelocity(0);
    }
}

void Rigidbody2D::SetMass(float mass) {
    // Zero and negative masses become a tiny positive one, which keeps the scale in ApplyMass
    // above zero.
    _mass = mass > 0 ? mass : 0.0001f;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    if (b2Body* body = Body()) body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (b2Body* body = Body()) body->SetAngularDamping(drag);
}

// The body's mass is its own setting, whatever the size of its shapes.
void Rigidbody2D::ApplyMass() {
    b2Body* body = Body();
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Starts from the shapes' own mass, so repeated calls do not build on an earlier scaling.
    // Inertia follows the mass: shapes of mass 4 and inertia 2 with a set mass of 1 end with
    // inertia 0.5.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    if (data.mass <= 0) return;
    float scale = _mass / data.mass;
    data.mass = _mass;
    data.I *= scale;
    body->SetMassData(&data);
}

Vector2 Rigidbody2D::Position() const {
    if (b2Body* body = Body()) return {body->GetPosition().x, body->GetPosition().y};
    Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    b2Body* body = Body();
    return body ? body->GetAngle() * RadToDeg : GetTransform().Rotation();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Forces add up between steps, and the first one after a step starts a new sum. Adding 3 and 4
    // before a step records 7; adding 2 afterwards records 2. Impulses go into the same sum.
    if (_forceStepped) {
        _lastForce = {};
        _forceStepped = false;
    }
    _lastForce += force;
    b2Body* body = EnsureBody();
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    _lastTorque = torque;
    b2Body* body = EnsureBody();
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const {
    b2Body* body = Body();
    return body && body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* body = Body()) body->SetAwake(true);
}

void Rigidbody2D::BeforeStep() {
    b2Body* body = Body();
    if (!body) return;
    Transform& transform = GetTransform();
    Vector3 position = transform.Position();
    float angle = transform.Rotation();
    // Exact comparison works because the stored values were read from the transform itself.
    // Without a move the body is left alone, so it can stay asleep.
    if (!_written || position.x != _writtenPosition.x || position.y != _writtenPosition.y || angle != _writtenAngle) {
        body->SetTransform({position.x, position.y}, angle / RadToDeg);
        body->SetAwake(true);
        _writtenPosition = position;
        _writtenAngle = angle;
        _written = true;
    }
    // Taken after any outside move, so a frozen axis is held at the place the object was moved to.
    _beforeStep = {body->GetPosition().x, body->GetPosition().y};
    if (_constraints & RigidbodyConstraints2D::FreezePosition) {
        b2Vec2 v = body->GetLinearVelocity();
        if (_constraints & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
        if (_constraints & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
        body->SetLinearVelocity(v);
    }
}

void Rigidbody2D::AfterStep() {
    // Set ahead of the early return, so the force sum restarts even when there is no body to write
    // back.
    _forceStepped = true;
    b2Body* body = Body();
    if (!body || body->GetType() == b2_staticBody || !body->IsEnabled()) return;
    if (_constraints & RigidbodyConstraints2D::FreezePosition) {
        b2Vec2 p = body->GetPosition();
        b2Vec2 v = body->GetLinearVelocity();
        // Contacts can still push a frozen axis during the step, so its coordinate and velocity
        // are put back.
        if (_constraints & RigidbodyConstraints2D::FreezePositionX) p.x = _beforeStep.x, v.x = 0;
        if (_constraints & RigidbodyConstraints2D::FreezePositionY) p.y = _beforeStep.y, v.y = 0;
        body->SetTransform(p, body->GetAngle());
        body->SetLinearVelocity(v);
    }
    Transform& transform = GetTransform();
    Vector3 current = transform.Position();
    // Box2D has no depth, so the transform keeps its own z.
    Vector3 position(body->GetPosition().x, body->GetPosition().y, current.z);
    float angle = body->GetAngle() * RadToDeg;
    transform.SetPosition(position);
    // Only the z turn is the body's; a mirrored object keeps its flips.
    Vector3 euler = transform.EulerAngles();
    if (std::fabs(euler.z - angle) > 1e-4f) transform.SetRotation(angle);
    // Read back from the transform rather than the body, so rounding in its conversions does not
    // look like a move at the next BeforeStep.
    _writtenPosition = transform.Position();
    _writtenAngle = transform.Rotation();
}

} // namespace Engine
