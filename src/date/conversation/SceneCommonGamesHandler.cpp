/*
 * Runs two mini-games on behalf of story nodes and turns their results into story outputs. Setup
 * registers the nodes, and each node then subscribes to its game's events, sets the game up and
 * shows it. The story rests on its node until a callback moves it on. The callbacks drop their own
 * subscriptions and hold the story weakly, since it can end while a game is open. SetParts has to
 * supply the games before the nodes run, or they log an error and stop.
 */
#include "date/conversation/SceneCommonGamesHandler.h"

#include <fmt/format.h>

#include "core/story/StoryContext.h"
#include "date/conversation/SceneConversationHandler.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "minigames/frame/MiniGameParams.h"
#include "minigames/topics/ConversationPicker3MiniGame.h"
#include "minigames/topics/WheelOfMisfortuneMiniGame.h"
#include "model/characters/Character.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/Top.h"

namespace QOVA {

namespace {
using OrvaData::StoryContext;

// Does nothing when there is no Top or no restaurant, so the games can report their results
// outside the restaurant as well.
void EarpieceTalk() {
    RestaurantSubSceneRoot* restaurant = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(restaurant, false);
    if (restaurant) restaurant->EarpieceTalk();
}
} // namespace

void SceneCommonGamesHandler::SetParts(const Parts& parts) {
    _wheelOfMisfortuneMiniGame = parts.wheelOfMisfortuneMiniGame;
    _conversationPickerMiniGame = parts.conversationPickerMiniGame;
    _sceneConversationHandler = parts.sceneConversationHandler;
}

void SceneCommonGamesHandler::Setup(INodeHandlerRegister& handlerRegister) {
    SceneNodeHandler::Setup(handlerRegister);
    // The registered closures may be called after this handler has gone, so they test a reference
    // before using it.
    Engine::ObjectRef<SceneCommonGamesHandler> self(this);
    SetNodeHandler("wheelOfMisfortune", [self](StoryContext& context) {
        if (auto* handler = self.Get()) handler->WheelOfMisfortune(context);
    });
    SetNodeHandler("conversationPicker", [self](StoryContext& context) {
        if (auto* handler = self.Get()) handler->ConversationPicker(context);
    });
}

WheelOfMisfortuneDifficulty SceneCommonGamesHandler::WheelDifficultyFor(int datesCompleted, int candidateAffluence) {
    if (datesCompleted <= 0) return WheelOfMisfortuneDifficulty::NoFail;
    // The clamp keeps the cast within values 1 to 4: an affluence of 0 gives 1 and 7 gives 4. The
    // enum's numbering must therefore keep following affluence.
    return static_cast<WheelOfMisfortuneDifficulty>(std::clamp(candidateAffluence, 1, 4));
}

// The strings must match the output names in the stories, and some differ from the enum: Face
// gives "facial", Clothing gives "clothes" and JuicySecrets gives "secrets".
std::optional<std::string> SceneCommonGamesHandler::PickerOutput(Model::ConversationType type) {
    using T = Model::ConversationType;
    switch (type) {
    case T::Interests: return "interests";
    case T::Occupation: return "occupation";
    case T::Horoscope: return "horoscope";
    case T::Activity: return "activity";
    case T::Controlling: return "controlling";
    case T::Social: return "social";
    case T::Tradition: return "tradition";
    case T::Romance: return "romance";
    case T::Face: return "facial";
    case T::Hairstyle: return "hairstyle";
    case T::Clothing: return "clothes";
    case T::Weather: return "weather";
    case T::JuicySecrets: return "secrets";
    default: return std::nullopt;
    }
}

void SceneCommonGamesHandler::WheelOfMisfortune(StoryContext& context) {
    auto* wheel = _wheelOfMisfortuneMiniGame.Get();
    if (!wheel) {
        context.LogError("No wheel of misfortune in this scene.");
        return;
    }
    // Finds the node that led here while this one is still current; cancelling the wheel jumps
    // back to it.
    const auto previous = context.FindFlowNodeWithOutputTo(context.CurrentNode().ID());
    const auto& state = Model::GameState::Current();
    WheelOfMisfortuneMiniGameParams params;
    params.Difficulty = Model::Difficulty::Unknown;
    // A missing state counts as no completed dates, which leads to the NoFail wheel. With 3 dates
    // and an affluence of 2, the wheel gets difficulty 2.
    const int dates = state ? state->Player.Stats.GetIntStatValue("datesCompleted", "") : 0;
    const int affluence =
        state && state->Candidate() && state->Candidate()->Personality ? state->Candidate()->Personality->Affluence() : 1;
    params.WheelDifficulty = WheelDifficultyFor(dates, affluence);
    if (dates > 0)
        Platform::Log::Message(fmt::format("Candidate affluence is {0}. Setting WOM difficulty to {1}", affluence,
                                           Platform::EnumInfo<WheelOfMisfortuneDifficulty>::ToString(params.WheelDifficulty)));
    std::weak_ptr<StoryContext> story = context.shared_from_this();
    Engine::ObjectRef<SceneCommonGamesHandler> self(this);
    // Cancelling and completing exclude each other, so whichever comes first drops both
    // subscriptions. Otherwise the next wheel's result could also reach this story node. A
    // cancelled wheel counts no lie.
    _wheelCancelled = wheel->OnCancelled.Subscribe([self, story, previous] {
        auto* handler = self.Get();
        if (handler) {
            handler->_wheelComplete.Reset();
            handler->_wheelCancelled.Reset();
        }
        // Back to the choice, so the player chooses again.
        if (auto c = story.lock()) c->JumpToNode(previous.value_or(std::string()));
    });
    _wheelComplete = wheel->OnComplete.Subscribe([self, story](WheelOfMisfortuneMiniGameResult result) {
        auto* handler = self.Get();
        if (handler) {
            handler->_wheelComplete.Reset();
            handler->_wheelCancelled.Reset();
        }
        EarpieceTalk();
        const auto& s = Model::GameState::Current();
        // Counted before the result is looked at, so a lie that fails adds to the total just like
        // one that succeeds.
        if (auto history = s ? s->CurrentClientCandidateHistory() : nullptr) ++history->NumLiesTold;
        auto c = story.lock();
        if (!c) return;
        if (result == WheelOfMisfortuneMiniGameResult::Fail) {
            c->GoToNamedOutput("fail");
            return;
        }
        if (s) s->Player.DailyChallenges.ReportEvent(Model::ChallengeEventType::LieSucceeded, 0, 0);
        // Done before the story takes "success", so the nodes that follow already find the
        // messages switched off.
        if (auto* conversation = handler ? handler->_sceneConversationHandler.Get() : nullptr)
            conversation->SuppressBelvyMessagesUntilEndOfStory(*c);
        c->GoToNamedOutput("success");
    });
    // Setup and Show come after both subscriptions, so no event from the game can be missed.
    wheel->Setup(params);
    wheel->Show(true);
}

void SceneCommonGamesHandler::ConversationPicker(StoryContext& context) {
    auto* picker = _conversationPickerMiniGame.Get();
    if (!picker) {
        context.LogError("No conversation picker in this scene.");
        return;
    }
    MiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    std::weak_ptr<StoryContext> story = context.shared_from_this();
    Engine::ObjectRef<SceneCommonGamesHandler> self(this);
    // One pick answers one node, so the subscription is dropped first; a later pick then cannot
    // move this story on again.
    _picked = picker->OnConversationPicked.Subscribe([self, story](Model::ConversationType type) {
        if (auto* handler = self.Get()) handler->_picked.Reset();
        auto c = story.lock();
        if (!c) return;
        const auto output = PickerOutput(type);
        // A topic without an output is logged and the story stays on its node, as there is no
        // branch to follow.
        if (!output) {
            c->LogError("No output found for conversation picker.");
            return;
        }
        EarpieceTalk();
        c->GoToNamedOutput(*output);
    });
    picker->Setup(params);
    picker->Show(true);
}

} // namespace QOVA
