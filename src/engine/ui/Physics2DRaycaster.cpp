/*
 * Turns a screen point into a world point, collects the 2D colliders there and appends them to the
 * hits, front to back.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine::UI {

void Physics2DRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& hits) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) camera = Camera::Main();
    if (!camera) return;
    Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    struct Found {
        Collider2D* collider;
        SortKey key;
        float z;
    };
    std::vector<Found> found;
    for (Collider2D* c : Physics2D::OverlapPointAll(world.XY(), eventMask)) {
        // A collider on a layer this camera does not draw cannot be hit through it.
        if (!c || !c->IsActiveAndEnabled() || !camera->DrawsLayer(c->GetGameObject()->Layer())) continue;
        Renderer* r = c->GetComponent<Renderer>();
        // An object without a renderer sorts with a default key.
        found.push_back({c, r ? r->Key() : SortKey{}, c->GetTransform().Position().z});
    }
    // Layer decides first, then order, then depth: layer 1 beats layer 0 at any z. The stable sort
    // leaves full ties in query order.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.key.layer != b.key.layer) return a.key.layer > b.key.layer;
        if (a.key.order != b.key.order) return a.key.order > b.key.order;
        return a.z < b.z;
    });
    for (const Found& f : found) {
        Vector3 p = f.collider->GetTransform().Position();
        hits.push_back({f.collider->GetGameObject(), nullptr, 0, 0, screen, {world.x, world.y, p.z}});
    }
}

} // namespace Engine::UI
