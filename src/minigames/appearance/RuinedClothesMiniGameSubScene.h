#pragma once
#include <memory>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"
#include "ui/UIFullscreenButton.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

namespace Model {
class Character;
}
class ClientDateFoodSplat;
class RuinedClothesMiniGame;

// Plays the outfit game on its own with a random client and candidate.
class RuinedClothesMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "RuinedClothesMiniGameSubScene";
    static constexpr const char* FoodName = "bacon_salad";
    bool _showCharacterBeforeGame = true;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    RuinedClothesMiniGame* Game() const { return _game.Get(); }
    void SetClient(SceneCharacter* rig, UICharacter* mirror, UIFullscreenButton* button) {
        _clientSceneCharacter = rig;
        _clientMirror = mirror;
        _fullscreenButton = button;
    }

    // The game's placeholder layout under a 1920x1080 canvas object.
    static RuinedClothesMiniGame* BuildGame(Engine::GameObject* canvasObject);
    // A client on screen with a food stain over the chest, for the game to spill on.
    static SceneCharacter* BuildClientFigure(Engine::GameObject* parent, RuinedClothesMiniGame* game,
                                             UICharacter** mirror);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<RuinedClothesMiniGame> _game;
    Engine::ObjectRef<SceneCharacter> _clientSceneCharacter;
    Engine::ObjectRef<UICharacter> _clientMirror;
    Engine::ObjectRef<UIFullscreenButton> _fullscreenButton;
    std::shared_ptr<Model::Character> _candidate;
};

} // namespace QOVA
