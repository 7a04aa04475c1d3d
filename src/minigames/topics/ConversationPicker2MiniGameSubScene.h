#pragma once
#include "minigames/topics/TopicPickerSubScene.h"

namespace QOVA {

class ConversationPicker2MiniGame;

// Plays the flip-button topic picker on its own; nothing else in the game opens it.
class ConversationPicker2MiniGameSubScene
    : public TopicPickerSubScene<ConversationPicker2MiniGameSubScene, ConversationPicker2MiniGame> {
public:
    static constexpr const char* SceneName = "ConversationPicker2MiniGameSubScene";

    // The picker's placeholder layout under a 1920x1080 canvas parent.
    static ConversationPicker2MiniGame* BuildGame(Engine::GameObject* canvasObject);
};

} // namespace QOVA
