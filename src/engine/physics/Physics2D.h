#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;

namespace Engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics world over Box2D: gravity, named layers with a collision matrix, per-pair
// ignores, the step run by the frame loop's fixed step (contact and trigger messages are sent
// after it), and the casts and point queries. Casts see triggers (unless QueriesHitTriggers is
// off) and a shape that contains the start point is hit at distance 0.
class Physics2D {
public:
    static constexpr int AllLayers = ~0;

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Layers: 32 of them; 0 is "Default". Naming a new layer takes the next free index.
    static int DefineLayer(const std::string& name);
    // -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // The mask of the named layers (unknown names are skipped).
    static int GetMask(std::initializer_list<std::string> names);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that `layer` collides with.
    static int GetLayerCollisionMask(int layer);
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e6f, int layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = 1e6f,
                                                int layerMask = AllLayers);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = AllLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = AllLayers);
    // Sweeps a circle; each hit's centroid is the circle's centre when it touches.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = 1e6f,
                                   int layerMask = AllLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = 1e6f, int layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);

    // Moves every body to its transform (the step does this too).
    static void SyncTransforms();
    // One step of `seconds`: transforms in, simulation, transforms out, then messages.
    static void Simulate(float seconds);
    // Destroys the world; layers and settings go back to their defaults.
    static void Reset();

    // Engine use.
    static b2World& World();
    static int Generation();
    static void Register(Rigidbody2D* body);
    static void Unregister(Rigidbody2D* body);
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
    static void Refilter(Collider2D* collider);
};

} // namespace Engine
