#pragma once

namespace Engine {
class Scene;
}

namespace QOVA {

// Registers the player-creation sub-scene, built in code.
class PlayerCreationScenes {
public:
    static constexpr const char* SceneName = "PlayerCreation";
    static void Register();
    static void BuildScene(Engine::Scene& scene);
};

} // namespace QOVA
