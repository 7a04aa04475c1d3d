#pragma once
#include "minigames/topics/TopicPickerSubScene.h"

namespace QOVA {

class ConversationPicker3MiniGame;

// Plays the topic slot machine on its own, outside a date.
class ConversationPicker3MiniGameSubScene
    : public TopicPickerSubScene<ConversationPicker3MiniGameSubScene, ConversationPicker3MiniGame> {
public:
    static constexpr const char* SceneName = "ConversationPicker3MiniGameSubScene";

    // The machine's placeholder layout under a 1920x1080 canvas parent.
    static ConversationPicker3MiniGame* BuildGame(Engine::GameObject* canvasObject);
};

} // namespace QOVA
