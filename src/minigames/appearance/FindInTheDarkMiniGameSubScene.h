#pragma once
#include "minigames/appearance/CandidateGameSubScene.h"

namespace QOVA {

class FindInTheDarkMiniGame;

// Plays the dark line-up on its own with a random candidate.
class FindInTheDarkMiniGameSubScene
    : public CandidateGameSubScene<FindInTheDarkMiniGameSubScene, FindInTheDarkMiniGame> {
public:
    static constexpr const char* SceneName = "FindInTheDarkMiniGameSubScene";

    void SceneLoaded(int flow) override;

    // The game's placeholder layout under a 1920x1080 canvas object.
    static FindInTheDarkMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
};

} // namespace QOVA
