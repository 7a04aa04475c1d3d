#pragma once
#include <string>

#include "minigames/memory/DialogueGameSubScene.h"
#include "platform/Math.h"

namespace QOVA {

class StifleTheFartCard;
class StifleTheFartMiniGame;

// Plays the higher-or-lower cards on their own, outside a date.
class StifleTheFartMiniGameSubScene
    : public DialogueGameSubScene<StifleTheFartMiniGameSubScene, StifleTheFartMiniGame> {
public:
    static constexpr const char* SceneName = "StifleTheFartMiniGameSubScene";

    void SceneLoaded(int flow) override;

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static StifleTheFartMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static StifleTheFartCard* BuildCard(Engine::GameObject* parent, const std::string& name,
                                        Platform::Vector2 position);
};

} // namespace QOVA
