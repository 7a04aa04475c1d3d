#pragma once
#include "engine/ObjectRef.h"
#include "minigames/appearance/AppearanceGameSubScene.h"
#include "platform/Math.h"
#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class ClientDateFoodSplat;
class RuinedClothesMiniGame;

// The outfit game's tuning file: the hint, the button colours and each level's wall colour.
struct RuinedClothesTuning {
    std::int32_t timesCanCheat = 1, cheatCost = 20;
    Platform::Color buttonColour{1, 1, 1, 1}, correctColour{0.55f, 0.9f, 0.55f, 1},
        incorrectColour{0.95f, 0.55f, 0.55f, 1};
    Platform::Color easyWallColour{0.75f, 0.86f, 0.95f, 1}, mediumWallColour{0.95f, 0.78f, 0.86f, 1},
        hardWallColour{0.3f, 0.45f, 0.38f, 1};
    static RuinedClothesTuning Load(const std::string& address = "tuning/RuinedClothesMiniGame.json");
};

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
