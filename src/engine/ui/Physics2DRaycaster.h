#pragma once
#include "engine/Component.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

// Lets the event system reach scene objects: the 2D colliders under the pointer, seen through
// this object's camera (the main camera when it has none). Nearest first: the higher sorting
// of the object's renderer, then the smaller depth.
class Physics2DRaycaster : public Component, public IWorldRaycaster {
public:
    int eventMask = Physics2D::AllLayers;
    void Raycast(Vector2 screen, std::vector<RaycastResult>& hits) override;

protected:
    void OnEnable() override { EventSystem::AddWorldRaycaster(this); }
    void OnDisable() override { EventSystem::RemoveWorldRaycaster(this); }
    void OnDestroy() override { EventSystem::RemoveWorldRaycaster(this); }
};

} // namespace Engine::UI
