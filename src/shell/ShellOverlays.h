#pragma once

namespace Engine {
class GameObject;
}

namespace QOVA {

class SparkleEffect;
class TopBelvyMessageDisplay;
class UIAchievementPopup;
class UICoinsDisplay;
class UIFader;
class UILoadingScreen;
class UIPearlsDisplay;

// The overlays every screen shares, built once under the root object on one canvas drawn above
// the screens. Each sets itself up when the root calls the scene-loaded callbacks.
class ShellOverlays {
public:
    static constexpr int SortingOrder = 500;

    // What the root keeps a hold of; the others find the root themselves.
    struct Built {
        UIFader* fader = nullptr;
        UICoinsDisplay* coins = nullptr;
        UIPearlsDisplay* pearls = nullptr;
        Engine::GameObject* phoneButton = nullptr;
    };
    static Built Build(Engine::GameObject& root);
    // Each fills a fresh object under a canvas (or under a rectangle of one).
    static UILoadingScreen* BuildLoadingScreen(Engine::GameObject& object);
    static UIAchievementPopup* BuildAchievementPopup(Engine::GameObject& object);
    static TopBelvyMessageDisplay* BuildTopBelvyMessage(Engine::GameObject& object);
    // The counters sit at the top corners; the pearls wait off screen until a screen asks.
    static UICoinsDisplay* BuildCoinsDisplay(Engine::GameObject& object);
    static UIPearlsDisplay* BuildPearlsDisplay(Engine::GameObject& object);
    // Opens the pause menu; while it shows, the pause action may open the menu outside the title.
    static Engine::GameObject* BuildPhoneButton(Engine::GameObject& object);
};

} // namespace QOVA
