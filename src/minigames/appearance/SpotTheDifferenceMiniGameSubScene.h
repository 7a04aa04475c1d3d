#pragma once
#include "minigames/appearance/CandidateGameSubScene.h"

namespace QOVA {

class SpotTheDifferenceMiniGame;

// Plays the change game on its own with a random candidate.
class SpotTheDifferenceMiniGameSubScene
    : public CandidateGameSubScene<SpotTheDifferenceMiniGameSubScene, SpotTheDifferenceMiniGame> {
public:
    static constexpr const char* SceneName = "SpotTheDifferenceMiniGameSubScene";

    // With the candidate shown first, the tap that starts the game also changes the look.
    void SceneLoaded(int flow) override;

    // The game's placeholder layout under a 1920x1080 canvas object.
    static SpotTheDifferenceMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
};

} // namespace QOVA
