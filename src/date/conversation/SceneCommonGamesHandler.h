#pragma once
#include <optional>
#include <string>

#include "core/helpers/SceneNodeHandler.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "minigames/topics/WheelOfMisfortuneMiniGameParams.h"
#include "model/progression/ConversationType.h"

namespace QOVA {

class ConversationPicker3MiniGame;
class SceneConversationHandler;
class WheelOfMisfortuneMiniGame;

// The two mini-games a conversation can start: the wheel of misfortune when the player tells a
// lie, and the slot machine that picks the next topic.
class SceneCommonGamesHandler : public SceneNodeHandler {
public:
    struct Parts {
        WheelOfMisfortuneMiniGame* wheelOfMisfortuneMiniGame = nullptr;
        ConversationPicker3MiniGame* conversationPickerMiniGame = nullptr;
        SceneConversationHandler* sceneConversationHandler = nullptr;
    };
    void SetParts(const Parts& parts);
    void Setup(INodeHandlerRegister& handlerRegister) override;

    // No fail on the player's first date, else the candidate's affluence (1..4).
    static WheelOfMisfortuneDifficulty WheelDifficultyFor(int datesCompleted, int candidateAffluence);
    // The picker's output for a topic type; none for a type the stories do not branch on.
    static std::optional<std::string> PickerOutput(Model::ConversationType type);

private:
    void WheelOfMisfortune(OrvaData::StoryContext& context);
    void ConversationPicker(OrvaData::StoryContext& context);

    Engine::ObjectRef<WheelOfMisfortuneMiniGame> _wheelOfMisfortuneMiniGame;
    Engine::ObjectRef<ConversationPicker3MiniGame> _conversationPickerMiniGame;
    Engine::ObjectRef<SceneConversationHandler> _sceneConversationHandler;
    Engine::Subscription _wheelComplete;
    Engine::Subscription _wheelCancelled;
    Engine::Subscription _picked;
};

} // namespace QOVA
