#pragma once

namespace Engine {
class Scene;
}

namespace QOVA {

// The salon's sub-scene: the chair and the stylist in the room, the menu, the treatment screens,
// the preview, the treatment clock and the comparison, on one canvas.
void BuildSalonScene(Engine::Scene& scene, const char* name);

} // namespace QOVA
