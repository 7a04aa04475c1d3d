#pragma once

namespace Engine {
class Scene;
}

namespace QOVA {

// Builds the ride home's scene, in front of the venue's street at night.
void BuildTaxiHomeScene(Engine::Scene& scene, const char* name);

} // namespace QOVA
