#pragma once
#include "engine/Event.h"
#include "minigames/memory/DialogueGameSubScene.h"

namespace QOVA {

class ComplimentTheChefMiniGame;

// Plays the chef's sequence on its own, outside a date.
class ComplimentTheChefMiniGameSubScene
    : public DialogueGameSubScene<ComplimentTheChefMiniGameSubScene, ComplimentTheChefMiniGame> {
public:
    static constexpr const char* SceneName = "ComplimentTheChefMiniGameSubScene";

    // The client wears the earpiece, which talks with each choice.
    void SceneLoaded(int flow) override;

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static ComplimentTheChefMiniGame* BuildGame(Engine::GameObject* canvasObject);

private:
    Engine::Subscription _earpieceTalk;
};

} // namespace QOVA
