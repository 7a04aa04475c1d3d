#pragma once

namespace Engine {
class Scene;
}

namespace QOVA {

// The online sub-scene of the main menu, built in code.
class OnlineScenes {
public:
    static void Register();
    static void BuildScene(Engine::Scene& scene);
};

} // namespace QOVA
