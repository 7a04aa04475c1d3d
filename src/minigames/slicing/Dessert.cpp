/*
 * Turns a dessert to a random angle while its shadow keeps the same offset, and picks a random
 * spot for fruit by testing points against the collider's outline. Both methods sync the physics
 * transforms, so that the outline matches the dessert's current pose.
 */
#include "minigames/slicing/Dessert.h"

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Polygon2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "platform/Log.h"

namespace QOVA {

void Dessert::SetParts(Engine::Transform* shadowChild, Engine::PolygonCollider2D* polygonCollider) {
    _shadowChild = shadowChild ? shadowChild->GetGameObject() : nullptr;
    _polygonCollider = polygonCollider;
}

Engine::Transform* Dessert::ShadowChild() const {
    Engine::GameObject* shadow = _shadowChild.Get();
    return shadow ? &shadow->GetTransform() : nullptr;
}

// The shadow is placed in world space after the turn, since a child would otherwise swing round
// with its parent. A dessert at (2, 1) gets its shadow at (2.6, 0.6).
void Dessert::Rotate() {
    const auto degrees = VXToolbox::RandomToolbox::Next(360, true);
    GetTransform().SetLocalRotation(static_cast<float>(degrees));
    if (Engine::Transform* shadow = ShadowChild()) {
        Engine::Vector3 at = GetTransform().Position();
        shadow->SetPosition({at.x + ShadowOffsetX, at.y + ShadowOffsetY, 0});
    }
    Engine::Physics2D::SyncTransforms();
}

Engine::Vector2 Dessert::GetRandomFruitWorldPosition() {
    Engine::PolygonCollider2D* collider = _polygonCollider.Get();
    if (!collider) {
        Platform::Log::Warning("Dessert: no polygon collider to place the fruit on.");
        Engine::Vector3 at = GetTransform().Position();
        return {at.x, at.y};
    }
    Engine::Physics2D::SyncTransforms();
    const std::vector<Engine::Vector2> outline = collider->WorldPoints();
    const Engine::Rect box = Engine::Polygon2D::Bounds(outline);
    // Draws points in the bounding box until one falls inside the outline; each try uses two
    // draws, so the number of draws varies with the shape.
    for (int attempt = 0; attempt < MaxPlacementAttempts; ++attempt) {
        const float x = VXToolbox::RandomToolbox::Range(box.x, box.x + box.width, true);
        const float y = VXToolbox::RandomToolbox::Range(box.y, box.y + box.height, true);
        if (Engine::Polygon2D::Contains(outline, {x, y})) return {x, y};
    }
    Platform::Log::Warning("Dessert: Using centroid as fallback.");
    return {box.x + box.width / 2, box.y + box.height / 2};
}

} // namespace QOVA
