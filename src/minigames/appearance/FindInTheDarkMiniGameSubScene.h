#pragma once
#include "minigames/appearance/CandidateGameSubScene.h"
#include "platform/Math.h"
#include <cstdint>
#include <string>

namespace QOVA {

class FindInTheDarkMiniGame;

// The dark line-up's tuning file: how often faces change, the hint and the colours.
struct FindInTheDarkTuning {
    float maxTimeToChangeExpression = 1.5f;
    std::int32_t timesCanCheat = 1, cheatCost = 20;
    Platform::Color darkColour{0.06f, 0.06f, 0.1f, 1}, buttonColour{0.22f, 0.2f, 0.3f, 1},
        correctColour{0.3f, 0.75f, 0.4f, 1}, incorrectColour{0.85f, 0.3f, 0.35f, 1};
    static FindInTheDarkTuning Load(const std::string& address = "tuning/FindInTheDarkMiniGame.json");
};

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
