#pragma once
#include "minigames/memory/DialogueGameSubScene.h"

namespace QOVA {

class ChildhoodMemoriesMiniGame;

// Plays the memory pairs on their own, outside a date.
class ChildhoodMemoriesMiniGameSubScene
    : public DialogueGameSubScene<ChildhoodMemoriesMiniGameSubScene, ChildhoodMemoriesMiniGame> {
public:
    static constexpr const char* SceneName = "ChildhoodMemoriesMiniGameSubScene";

    void SceneLoaded(int flow) override;

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static ChildhoodMemoriesMiniGame* BuildGame(Engine::GameObject* canvasObject);
};

} // namespace QOVA
