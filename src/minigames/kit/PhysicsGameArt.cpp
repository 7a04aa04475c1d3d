/*
 * Paints three white shapes on 100 by 100 pictures, registered under fixed names, and hangs
 * sprites on child objects where position, scale, colour and sorting order are set.
 */
#include "minigames/kit/PhysicsGameArt.h"

#include "engine/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

using Engine::GameObject;

Engine::SpritePtr PhysicsGameArt::Square() {
    return Engine::ShapePainter::Registered("PhysicsGame/Square", 100, 100, {}, [](Engine::ShapePainter& p) {
        p.RoundedRect(0, 0, 100, 100, 6, Platform::Color::White());
    });
}

Engine::SpritePtr PhysicsGameArt::Circle() {
    return Engine::ShapePainter::Registered("PhysicsGame/Circle", 100, 100, {}, [](Engine::ShapePainter& p) {
        // A radius of 49 about the centre at 50 ends at 99, which leaves a margin of one inside
        // the picture.
        p.Circle(50, 50, 49, Platform::Color::White());
    });
}

Engine::SpritePtr PhysicsGameArt::Ring() {
    return Engine::ShapePainter::Registered("PhysicsGame/Ring", 100, 100, {}, [](Engine::ShapePainter& p) {
        p.Arc(50, 50, 42, 0, 360, 12, Platform::Color::White());
    });
}

Engine::SpriteRenderer* PhysicsGameArt::AddArt(GameObject* parent, const std::string& name,
                                               const Engine::SpritePtr& sprite, Platform::Vector2 size,
                                               Platform::Color colour, int order, Platform::Vector2 offset) {
    GameObject* art = GameObject::Create(name, &parent->GetTransform());
    art->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    // The size goes in directly as the scale, so it equals world units only for a sprite one unit
    // across under an unscaled parent.
    art->GetTransform().SetLocalScale({size.x, size.y, 1});
    auto* renderer = art->AddComponent<Engine::SpriteRenderer>(sprite);
    renderer->color = colour;
    renderer->SetSortingOrder(order);
    return renderer;
}

} // namespace QOVA
