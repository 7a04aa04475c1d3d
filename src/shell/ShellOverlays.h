#pragma once

namespace Engine {
class GameObject;
}

namespace QOVA {

class TopBelvyMessageDisplay;
class UIAchievementPopup;
class UILoadingScreen;

// The overlays every screen shares, built once under the root object on one canvas drawn above
// the screens. Each sets itself up when the root calls the scene-loaded callbacks.
class ShellOverlays {
public:
    static constexpr int SortingOrder = 500;

    static void Build(Engine::GameObject& root);
    // Each fills a fresh object under a canvas (or under a rectangle of one).
    static UILoadingScreen* BuildLoadingScreen(Engine::GameObject& object);
    static UIAchievementPopup* BuildAchievementPopup(Engine::GameObject& object);
    static TopBelvyMessageDisplay* BuildTopBelvyMessage(Engine::GameObject& object);
};

} // namespace QOVA
