#pragma once

namespace Engine {
class Scene;
}

namespace QOVA {

// The dumped and the success screens' scenes.
void BuildDateFailedScene(Engine::Scene& scene, const char* name);
void BuildDateSuccessScene(Engine::Scene& scene, const char* name);

} // namespace QOVA
