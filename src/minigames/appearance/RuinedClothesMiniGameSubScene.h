#pragma once
#include "engine/ObjectRef.h"
#include "minigames/appearance/AppearanceGameSubScene.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class ClientDateFoodSplat;
class RuinedClothesMiniGame;

// Plays the outfit game on its own with a random client and candidate.
class RuinedClothesMiniGameSubScene : public AppearanceGameSubScene {
public:
    static constexpr const char* SceneName = "RuinedClothesMiniGameSubScene";
    static constexpr const char* FoodName = "bacon_salad";

    // A client besides the random candidate.
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    RuinedClothesMiniGame* Game() const { return _game.Get(); }
    // The client is the person shown before the game.
    void SetClient(SceneCharacter* rig, UICharacter* mirror, UIFullscreenButton* button) {
        SetIntro(rig, mirror, button);
    }

    // The game's placeholder layout under a 1920x1080 canvas object.
    static RuinedClothesMiniGame* BuildGame(Engine::GameObject* canvasObject);
    // A client on screen with a food stain over the chest, for the game to spill on.
    static SceneCharacter* BuildClientFigure(Engine::GameObject* parent, RuinedClothesMiniGame* game,
                                             UICharacter** mirror);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<RuinedClothesMiniGame> _game;
};

} // namespace QOVA
