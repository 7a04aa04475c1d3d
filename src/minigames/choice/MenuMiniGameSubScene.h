#pragma once
#include <memory>

#include "engine/ObjectRef.h"
#include "model/characters/Character.h"
#include "model/dates/DateVenue.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class MenuMiniGame;
class MenuOption;
class SceneCharacter;

// Plays the menu game on its own, outside a date.
class MenuMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "MenuMiniGameSubScene";
    Model::DateVenue _testVenue = Model::DateVenue::British;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    MenuMiniGame* Game() const { return _game.Get(); }

    // The game's placeholder layout under a 1920x1080 canvas parent; the waiter's rig is the
    // portrait's source (may be none).
    static MenuMiniGame* BuildGame(Engine::GameObject* canvasObject, SceneCharacter* waiterRig);
    static MenuOption* BuildOption(Engine::GameObject* parent);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<MenuMiniGame> _game;
    std::shared_ptr<Model::Character> _waiter, _candidate;
};

} // namespace QOVA
