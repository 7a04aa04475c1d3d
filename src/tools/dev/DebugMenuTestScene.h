#pragma once
#include "engine/Component.h"

namespace Engine {
class GameObject;
}

namespace VXTools::DebugMenu {
class DebugMenu;
}

namespace VXTools::DebugMenu::TestScene {

// The overlay's demo: time-scale buttons, square animations and a modal built on the fly.
class DebugMenuTestScene : public Engine::Component {
public:
    static constexpr const char* SceneName = "DebugMenuTestScene";
    static void Register();

    void Setup(DebugMenu* menu, Engine::GameObject* square);
    // The buttons, registered in this order; then the square starts turning.
    void Begin();

    void Rotate();
    void Bounce();
    void Scale();
    void ShowDynamicModal();

protected:
    void Start() override;

private:
    void ResetSquare();

    DebugMenu* _menu = nullptr;
    Engine::GameObject* _square = nullptr;
    bool _begun = false;
};

} // namespace VXTools::DebugMenu::TestScene
