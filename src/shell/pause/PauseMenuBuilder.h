#pragma once

namespace Engine {
class GameObject;
}

namespace QOVA {

class UIPauseMenu;

// Builds the pause overlay under the root object, closed.
class PauseMenuBuilder {
public:
    // Below the loading screen and pop-ups, above every screen.
    static constexpr int SortingOrder = 400;
    static UIPauseMenu* Build(Engine::GameObject& root);
};

} // namespace QOVA
