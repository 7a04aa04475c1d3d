/*
 * Owns the single Box2D world and the state around it: layers, ignored pairs, registered bodies
 * and colliders, and the pairs now touching. Simulate pushes transforms in, steps the world, lets
 * the bodies read back, and then turns the contact notes gathered by the listener into enter, stay
 * and exit messages. Ray and circle casts gather fixtures through Box2D callbacks, filter them
 * with Passes and keep one hit per collider. The world is created on first use; Reset discards it
 * and raises the generation, by which colliders know their Box2D pointers are stale.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

// Reads the pointer that Collider2D::Refresh put in the fixture's user data; null when there is
// none.
Collider2D* ColliderOf(const b2Fixture* fixture) {
    return fixture ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer) : nullptr;
}

using PairKey = std::pair<std::int64_t, std::int64_t>;

// Sorts the two ids so that either order finds the same entry: ids 9 and 4 give {4, 9} both ways.
PairKey KeyOf(const Collider2D* a, const Collider2D* b) {
    auto x = a->InstanceId(), y = b->InstanceId();
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

// A begin or end event kept until the step is over. It holds ObjectRefs because a collider may be
// destroyed before the note is read.
struct ContactNote {
    ObjectRef<Collider2D> a, b;
    bool begin = true;
    bool trigger = false;
};

// Two colliders in contact. A concave collider has several fixtures, so touching counts fixture
// contacts rather than being a flag. While entered is set the pair is new in this dispatch and
// gets no stay message.
struct Pair {
    ObjectRef<Collider2D> a, b;
    int touching = 0;
    bool trigger = false;
    bool entered = false;
    bool hasPoint = false;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0}; // from a to b
};

// Only takes notes. The world is locked during Box2D's callbacks, so handlers that create or
// destroy bodies can't run from here.
struct Listener : b2ContactListener {
    std::vector<ContactNote> notes;
    void Note(b2Contact* contact, bool begin) {
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        // Fixtures of the same collider may meet each other; that is no contact between two
        // colliders.
        if (!a || !b || a == b) return;
        notes.push_back({a, b, begin, contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()});
    }
    void BeginContact(b2Contact* contact) override { Note(contact, true); }
    void EndContact(b2Contact* contact) override { Note(contact, false); }
};

struct Filter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override;
};

struct WorldState {
    std::unique_ptr<b2World> world;
    Listener listener;
    Filter filter;
    b2Vec2 gravity{0, -9.81f};
    bool hitTriggers = true;
    std::array<std::string, 32> layerNames{};
    std::array<unsigned, 32> matrix{};
    std::set<PairKey> ignored;
    std::map<PairKey, Pair> pairs;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    // Starts above the 0 of a collider that was never built, so such a collider doesn't pass for
    // part of this world.
    int generation = 1;
    bool stepping = false;

    WorldState() { ResetLayers(); }
    // Every bit set means that all layers collide with each other until a pair is switched off.
    void ResetLayers() {
        layerNames.fill("");
        layerNames[0] = "Default";
        matrix.fill(~0u);
        ignored.clear();
    }
};
WorldState worldState;

int LayerOf(const Collider2D* collider) {
    int layer = collider->GetGameObject() ? collider->GetGameObject()->Layer() : 0;
    // An out-of-range layer counts as 0, which keeps the matrix index and the bit shifts of the
    // callers valid.
    return (layer >= 0 && layer < 32) ? layer : 0;
}

bool Filter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    // Row a, bit b. IgnoreLayerCollision changes both halves of the matrix together, so one look
    // is enough.
    if (!(worldState.matrix[static_cast<std::size_t>(LayerOf(a))] & (1u << LayerOf(b)))) return false;
    return !worldState.ignored.count(KeyOf(a, b));
}

Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Common gate of the queries. Bit n of the mask admits layer n: a mask of 5 (binary 101) lets
// layers 0 and 2 through.
bool Passes(const b2Fixture* fixture, int mask) {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider) return false;
    if (fixture->IsSensor() && !worldState.hitTriggers) return false;
    return (static_cast<unsigned>(mask) & (1u << LayerOf(collider))) != 0;
}

RaycastHit2D MakeHit(Collider2D* collider, Vector2 point, Vector2 normal, Vector2 centroid, float distance,
                     float total) {
    RaycastHit2D hit;
    hit.collider = collider;
    hit.rigidbody = collider->AttachedRigidbody();
    hit.transform = &collider->GetTransform();
    hit.point = point;
    hit.normal = normal;
    hit.centroid = centroid;
    hit.distance = distance;
    // A hit 2 units along a cast of 8 gives 0.25; a cast of no length gives 0 instead of dividing
    // by zero.
    hit.fraction = total > 0 ? distance / total : 0;
    return hit;
}

// Keeps the nearest hit per collider (a concave shape is several fixtures), nearest first.
std::vector<RaycastHit2D> Nearest(std::vector<RaycastHit2D> hits) {
    // Sorting has to come first, as the loop keeps the first hit it sees: distances 5 and 2 on one
    // collider leave the 2. Ties stay in the order found.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    std::vector<RaycastHit2D> result;
    std::set<const Collider2D*> seen;
    for (auto& hit : hits)
        if (seen.insert(hit.collider).second) result.push_back(hit);
    return result;
}

// Passes each fixture whose bounding box overlaps the given box to visit. That is a coarse test,
// so callers needing exact overlap must check the shape themselves.
template <class Visit>
void QueryBox(b2Vec2 lower, b2Vec2 upper, Visit visit) {
    struct Callback : b2QueryCallback {
        Visit* visit;
        bool ReportFixture(b2Fixture* fixture) override {
            (*visit)(fixture);
            // Returning true keeps the query going; false would end it at the first fixture.
            return true;
        }
    } callback;
    callback.visit = &visit;
    b2AABB box;
    box.lowerBound = lower;
    box.upperBound = upper;
    Physics2D::World().QueryAABB(&callback, box);
}

std::vector<Collider2D*> ContainingColliders(Vector2 point, int mask) {
    std::vector<Collider2D*> found;
    b2Vec2 p = ToB2(point);
    // A tiny box around the point finds the candidates, and TestPoint then decides on the true
    // shape.
    QueryBox(p - b2Vec2(0.001f, 0.001f), p + b2Vec2(0.001f, 0.001f), [&](b2Fixture* fixture) {
        if (!Passes(fixture, mask) || !fixture->TestPoint(p)) return;
        Collider2D* collider = ColliderOf(fixture);
        // Several fixtures of one collider may hold the point, yet it is listed once.
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    });
    return found;
}

std::vector<RaycastHit2D> RayHits(Vector2 origin, Vector2 direction, float distance, int mask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.Normalized();
    if (dir == Vector2{} || distance < 0) return hits;
    // Box2D's ray cast skips a circle or polygon that the ray starts inside, so these are added by
    // hand at distance 0, with the normal facing back along the ray.
    for (Collider2D* inside : ContainingColliders(origin, mask))
        hits.push_back(MakeHit(inside, origin, -dir, origin, 0, distance));
    // Box2D asserts that a ray has some length, so a cast of distance 0 stops at the containment
    // test above.
    if (distance > 0) {
        struct Callback : b2RayCastCallback {
            std::vector<RaycastHit2D>* hits;
            int mask;
            float total;
            float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                if (Passes(fixture, mask))
                    hits->push_back(MakeHit(ColliderOf(fixture), ToVector(point), ToVector(normal), ToVector(point),
                                            fraction * total, total));
                return 1; // every hit along the whole ray
            }
        } callback;
        callback.hits = &hits;
        callback.mask = mask;
        callback.total = distance;
        Physics2D::World().RayCast(&callback, ToB2(origin), ToB2(origin + dir * distance));
    }
    return Nearest(std::move(hits));
}

// Sweeps a circle along a line. A box query collects candidates, then the circle is advanced
// towards each one separately until it touches or passes the end.
std::vector<RaycastHit2D> CircleHits(Vector2 origin, float radius, Vector2 direction, float distance, int mask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.Normalized();
    // With no radius the sweep is a plain ray.
    if (radius <= 0) return RayHits(origin, direction, distance, mask);
    if (dir == Vector2{} || distance < 0) return hits;
    Vector2 end = origin + dir * distance;
    // The box covers the whole sweep: radius 1 moving 5 to the right from (0,0) gives (-1,-1) to
    // (6,1).
    b2Vec2 lower(std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius);
    b2Vec2 upper(std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius);
    std::vector<b2Fixture*> candidates;
    QueryBox(lower, upper, [&](b2Fixture* fixture) {
        if (Passes(fixture, mask)) candidates.push_back(fixture);
    });
    b2Vec2 centre(0, 0);
    for (b2Fixture* fixture : candidates) {
        b2DistanceProxy shape;
        shape.Set(fixture->GetShape(), 0);
        // Only a circle has a radius that belongs to its real size; the thin skin Box2D puts
        // around polygons is left out.
        float shapeRadius = fixture->GetShape()->GetType() == b2Shape::e_circle ? fixture->GetShape()->m_radius : 0.0f;
        b2DistanceProxy circle;
        // The moving circle is reduced to its centre, and both radii come off the distance below.
        // The proxy keeps this pointer, so centre must outlive it.
        circle.m_vertices = &centre;
        circle.m_count = 1;
        circle.m_radius = 0;
        // Conservative advancement: moving by the gap can never pass into the shape.
        float travelled = 0;
        bool touched = false;
        b2DistanceOutput output{};
        b2SimplexCache cache{};
        // Grazing paths close the gap in ever smaller steps, so the rounds are capped; a candidate
        // neither touched nor passed by then gives no hit.
        for (int iteration = 0; iteration < 64; ++iteration) {
            b2DistanceInput input;
            input.proxyA = shape;
            input.proxyB = circle;
            input.transformA = fixture->GetBody()->GetTransform();
            input.transformB.Set(ToB2(origin + dir * travelled), 0);
            input.useRadii = false;
            cache.count = 0;
            b2Distance(&output, &cache, &input);
            // With radius 0.5 at x = 0 and a wall at x = 3, the gap is 2.5. After moving that far
            // the next gap is 0, which counts as a touch.
            float gap = output.distance - shapeRadius - radius;
            if (gap <= 1e-4f) {
                touched = true;
                break;
            }
            travelled += gap;
            if (travelled > distance) break;
        }
        if (!touched) continue;
        Vector2 centroid = origin + dir * travelled;
        Vector2 surface = ToVector(output.pointA);
        Vector2 toCentre = centroid - surface;
        // For a circle shape pointA is its centre, so the contact point is pushed out to the rim.
        if (shapeRadius > 0) surface = surface + toCentre.Normalized() * shapeRadius;
        // When the two points coincide there is no direction between them, so the normal falls
        // back to the reverse of the motion.
        Vector2 normal = toCentre.Length() > 1e-6f ? toCentre.Normalized() : -dir;
        if (output.distance <= 1e-6f && shapeRadius == 0) surface = centroid; // started inside
        hits.push_back(MakeHit(ColliderOf(fixture), surface, normal, centroid, travelled, distance));
    }
    return Nearest(std::move(hits));
}

// Sends one message to one side of a pair; callers run it twice with the sides swapped. It reaches
// the collider's own object and, if different, the object of its rigidbody. Kind 0 is enter, 1 is
// stay and anything else is exit.
void Deliver(const ObjectRef<Collider2D>& self, const ObjectRef<Collider2D>& other, const Pair& pair, int kind) {
    Collider2D* me = self.Get();
    Collider2D* them = other.Get();
    if (!me || !them || !me->GetGameObject()) return;
    std::vector<GameObject*> targets{me->GetGameObject()};
    if (Rigidbody2D* body = me->AttachedRigidbody(); body && body->GetGameObject() != targets[0])
        targets.push_back(body->GetGameObject());
    Collision2D collision;
    collision.collider = them;
    collision.otherCollider = me;
    collision.rigidbody = them->AttachedRigidbody();
    collision.otherRigidbody = me->AttachedRigidbody();
    collision.gameObject = them->GetGameObject();
    collision.hasPoint = pair.hasPoint;
    collision.point = ToVector(pair.point);
    bool meIsA = pair.a.Get() == me;
    // The stored normal runs from a to b, while a receiver expects it to point into itself. With a
    // on the left and (1,0) stored, a gets (-1,0) and b gets (1,0).
    collision.normal = meIsA ? -ToVector(pair.normal) : ToVector(pair.normal);
    Vector2 theirs = collision.rigidbody ? collision.rigidbody->Velocity() : Vector2{};
    Vector2 mine = collision.otherRigidbody ? collision.otherRigidbody->Velocity() : Vector2{};
    collision.relativeVelocity = theirs - mine;

    // Collected before the first call, because a handler may add or remove components and so
    // disturb the lists being walked.
    std::vector<std::pair<ObjectRef<Component>, PhysicsCallbacks2D*>> receivers;
    for (GameObject* target : targets)
        for (auto& component : target->Components())
            if (auto* receiver = ComponentCast<PhysicsCallbacks2D>(component.get()))
                receivers.emplace_back(ObjectRef<Component>(component.get()), receiver);
    for (auto& [ref, receiver] : receivers) {
        // A message may destroy or switch off the next receiver, or either collider.
        if (!ref || !ref->IsActiveAndEnabled() || !self || !other) continue;
        if (pair.trigger) {
            if (kind == 0)
                receiver->OnTriggerEnter2D(them);
            else if (kind == 1)
                receiver->OnTriggerStay2D(them);
            else
                receiver->OnTriggerExit2D(them);
        } else {
            if (kind == 0)
                receiver->OnCollisionEnter2D(collision);
            else if (kind == 1)
                receiver->OnCollisionStay2D(collision);
            else
                receiver->OnCollisionExit2D(collision);
        }
    }
}

// Copies the current contact point and normal into the solid pairs. When a pair has several
// touching contacts, the last one visited supplies the values.
void UpdatePoints() {
    for (b2Contact* contact = worldState.world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) continue;
        auto found = worldState.pairs.find(KeyOf(a, b));
        // Sensors produce no contact points, so trigger pairs are left alone.
        if (found == worldState.pairs.end() || found->second.trigger) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        if (contact->GetManifold()->pointCount == 0) continue;
        Pair& pair = found->second;
        bool same = pair.a.Get() == a;
        pair.point = manifold.points[0];
        // Box2D's fixture order may be the reverse of the pair's; flipping keeps the normal
        // running from a to b.
        pair.normal = same ? manifold.normal : -manifold.normal;
        pair.hasPoint = true;
    }
}

// First brings the pair table up to date from the notes, then delivers: enters in the order noted,
// then stays, and exits last.
void DispatchMessages() {
    struct Message {
        PairKey key;
        int kind;
    };
    std::vector<Message> messages;
    std::vector<Pair> exits;
    for (auto& note : worldState.listener.notes) {
        Collider2D* a = note.a.Get();
        Collider2D* b = note.b.Get();
        if (!a || !b) continue; // a side was destroyed: its pair is dropped below
        PairKey key = KeyOf(a, b);
        if (note.begin) {
            Pair& pair = worldState.pairs[key];
            // Only the first fixture contact makes an enter. If two fixtures begin and one ends,
            // the count goes 1, 2, 1 and sends a single enter.
            if (pair.touching++ == 0) {
                pair.a = note.a;
                pair.b = note.b;
                pair.trigger = note.trigger;
                pair.entered = true;
                pair.hasPoint = false;
                messages.push_back({key, 0});
            }
        } else {
            auto found = worldState.pairs.find(key);
            if (found == worldState.pairs.end()) continue;
            if (--found->second.touching <= 0) {
                // Copied out, because the entry is erased here while its exit message is still to
                // be delivered.
                exits.push_back(found->second);
                worldState.pairs.erase(found);
            }
        }
    }
    // Cleared before any handler runs, so end contacts caused by a handler that destroys something
    // wait for the next dispatch.
    worldState.listener.notes.clear();
    // Pairs whose collider went away without an end contact.
    for (auto it = worldState.pairs.begin(); it != worldState.pairs.end();) {
        if (it->second.a.IsEmpty() || it->second.b.IsEmpty())
            it = worldState.pairs.erase(it);
        else
            ++it;
    }
    UpdatePoints();
    for (auto& [key, pair] : worldState.pairs)
        if (!pair.entered) messages.push_back({key, 1});

    for (auto& message : messages) {
        // Looked up anew by key, since an earlier handler may have called Reset and emptied the
        // table.
        auto found = worldState.pairs.find(message.key);
        if (found == worldState.pairs.end()) continue;
        // Works on a copy, which stays valid even if a handler erases the entry.
        Pair pair = found->second;
        Deliver(pair.a, pair.b, pair, message.kind);
        Deliver(pair.b, pair.a, pair, message.kind);
    }
    for (auto& pair : exits) {
        Deliver(pair.a, pair.b, pair, 2);
        Deliver(pair.b, pair.a, pair, 2);
    }
    // From the next dispatch on, a pair that still touches gets stay messages.
    for (auto& [key, pair] : worldState.pairs) pair.entered = false;
}

} // namespace

// Creates the world on first use, with the gravity set so far. The listener and filter live in
// worldState beside it, so the raw pointers handed over stay valid.
b2World& Physics2D::World() {
    if (!worldState.world) {
        worldState.world = std::make_unique<b2World>(worldState.gravity);
        worldState.world->SetContactListener(&worldState.listener);
        worldState.world->SetContactFilter(&worldState.filter);
    }
    return *worldState.world;
}

int Physics2D::Generation() { return worldState.generation; }

Vector2 Physics2D::Gravity() { return ToVector(worldState.gravity); }
void Physics2D::SetGravity(Vector2 gravity) {
    worldState.gravity = ToB2(gravity);
    if (worldState.world) worldState.world->SetGravity(worldState.gravity);
}
bool Physics2D::QueriesHitTriggers() { return worldState.hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { worldState.hitTriggers = hit; }

// Asking again for a known name returns its number. A new name takes the lowest free slot from 1
// to 31; the result is -1 for an empty name or when all slots are taken.
int Physics2D::DefineLayer(const std::string& name) {
    if (name.empty()) return -1;
    int existing = NameToLayer(name);
    if (existing >= 0) return existing;
    for (int i = 1; i < 32; ++i)
        if (worldState.layerNames[static_cast<std::size_t>(i)].empty()) {
            worldState.layerNames[static_cast<std::size_t>(i)] = name;
            return i;
        }
    return -1;
}

int Physics2D::NameToLayer(const std::string& name) {
    // Unused slots hold an empty name, so an empty query must not match or it would return a free
    // slot.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && worldState.layerNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Physics2D::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? worldState.layerNames[static_cast<std::size_t>(layer)] : std::string();
}

// Unknown names add nothing. Names on layers 1 and 3 give 2 + 8 = 10.
int Physics2D::GetMask(std::initializer_list<std::string> names) {
    unsigned mask = 0;
    for (const auto& name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return;
    auto a = static_cast<std::size_t>(layerA), b = static_cast<std::size_t>(layerB);
    // Both rows change, because the filter reads only one of them and the order of its fixtures is
    // not fixed.
    if (ignore) {
        worldState.matrix[a] &= ~(1u << layerB);
        worldState.matrix[b] &= ~(1u << layerA);
    } else {
        worldState.matrix[a] |= 1u << layerB;
        worldState.matrix[b] |= 1u << layerA;
    }
    // Existing contacts keep their old verdict until they are flagged for filtering again.
    for (Collider2D* collider : worldState.colliders) Refilter(collider);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
    return !(worldState.matrix[static_cast<std::size_t>(layerA)] & (1u << layerB));
}

int Physics2D::GetLayerCollisionMask(int layer) {
    return layer >= 0 && layer < 32 ? static_cast<int>(worldState.matrix[static_cast<std::size_t>(layer)]) : 0;
}

// Stored by instance id rather than by fixture, so the choice outlasts a Refresh that replaces the
// fixtures.
void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore)
        worldState.ignored.insert(KeyOf(a, b));
    else
        worldState.ignored.erase(KeyOf(a, b));
    Refilter(a);
    Refilter(b);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    return a && b && worldState.ignored.count(KeyOf(a, b)) > 0;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = RayHits(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return RayHits(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    // The segment's length limits the ray: from (0,0) to (3,4) it is cast over 5 units.
    return Raycast(start, end - start, (end - start).Length(), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int layerMask) {
    return RaycastAll(start, end - start, (end - start).Length(), layerMask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    auto hits = CircleHits(origin, radius, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   int layerMask) {
    return CircleHits(origin, radius, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto found = ContainingColliders(point, layerMask);
    // The first collider found, in Box2D's query order; overlapping ones are not ranked.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return ContainingColliders(point, layerMask);
}

void Physics2D::SyncTransforms() {
    for (Rigidbody2D* body : worldState.bodies) body->BeforeStep();
    for (Collider2D* collider : worldState.colliders) collider->SyncOwnBody();
}

void Physics2D::Simulate(float seconds) {
    // The stepping flag turns away a call made from within a step, when Box2D's world is locked.
    if (!worldState.world || seconds <= 0 || worldState.stepping) return;
    worldState.stepping = true;
    // Must precede the step, so that objects moved by game code are simulated from where they now
    // stand.
    SyncTransforms();
    // 8 velocity and 3 position iterations of the solver.
    worldState.world->Step(seconds, 8, 3);
    // A copy, so a body that registers or unregisters during the loop can't invalidate it.
    auto bodies = worldState.bodies;
    for (Rigidbody2D* body : bodies) body->AfterStep();
    worldState.stepping = false;
    // Runs with the world unlocked and every body read back, so handlers see the positions after
    // the step and may change the world.
    DispatchMessages();
}

// Returns everything to its starting state. The world frees its bodies and fixtures itself, and
// the colliders still holding pointers to them are not told.
void Physics2D::Reset() {
    worldState.pairs.clear();
    worldState.listener.notes.clear();
    worldState.world.reset();
    worldState.bodies.clear();
    worldState.colliders.clear();
    worldState.gravity = {0, -9.81f};
    worldState.hitTriggers = true;
    worldState.ResetLayers();
    // Makes Collider2D::Detach forget its old pointers instead of destroying them in a world that
    // has gone.
    ++worldState.generation;
}

void Physics2D::Register(Rigidbody2D* body) {
    // A second registration adds nothing, so each body is synced once per step.
    if (std::find(worldState.bodies.begin(), worldState.bodies.end(), body) == worldState.bodies.end()) worldState.bodies.push_back(body);
}
void Physics2D::Unregister(Rigidbody2D* body) {
    worldState.bodies.erase(std::remove(worldState.bodies.begin(), worldState.bodies.end(), body), worldState.bodies.end());
}
void Physics2D::Register(Collider2D* collider) {
    if (std::find(worldState.colliders.begin(), worldState.colliders.end(), collider) == worldState.colliders.end())
        worldState.colliders.push_back(collider);
}
void Physics2D::Unregister(Collider2D* collider) {
    // Does nothing for a collider that isn't listed, which lets Detach call it unconditionally.
    worldState.colliders.erase(std::remove(worldState.colliders.begin(), worldState.colliders.end(), collider), worldState.colliders.end());
}

void Physics2D::Refilter(Collider2D* collider) {
    if (!collider) return;
    // Flags the fixture's contacts so that Box2D asks ShouldCollide again at the next step.
    for (b2Fixture* fixture : collider->Fixtures()) fixture->Refilter();
}

} // namespace Engine
