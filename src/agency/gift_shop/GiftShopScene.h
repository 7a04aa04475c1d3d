#pragma once

namespace Engine {
class Scene;
}

namespace QOVA {

// Builds the gift shop's sub-scene: the client in the shop, the vending machine, the list and the taxi.
void BuildGiftShopScene(Engine::Scene& scene, const char* name);

} // namespace QOVA
