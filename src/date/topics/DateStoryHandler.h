#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/story/StoryDelegates.h"
#include "date/conversation/StoryHandlerChoiceBubbleHelper.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "model/progression/ConversationType.h"
#include "model/text/GameTextSymbolProcessor.h"

namespace OrvaData {
class StoryContext;
}

namespace QOVA {

namespace Model {
class Character;
class ClientDatingHistoryWithCandidate;
class GameState;
class PreDateInfo;
} // namespace Model

// The base of the conversation topics: one object per topic, living as long as the restaurant,
// serving the topic's child story while it runs. It keeps the text symbols the topic registered
// so that clean-up removes exactly those.
class DateStoryHandler : public RestaurantTopicHandler {
public:
    using ChoiceBubbleContext = StoryHandlerChoiceBubbleHelper::ChoiceBubbleContext;
    // Shows a built bubble; the restaurant's bubble unless replaced (tests watch the bubbles here).
    using BubblePresenter = std::function<void(const ChoiceBubbleContext&)>;

    static constexpr const char* UnknownOpinionText = "Unknown";

    DateStoryHandler() = default;
    // A topic that goes with its scene mid-story takes its symbols with it.
    ~DateStoryHandler() override;

    // Keeps the child story's register; topics register their "choice" kind and symbols after this.
    void Setup(INodeHandlerRegister& handlerRegister) override;
    // Removes every symbol registered through this base, then the registered node kinds.
    void Cleanup() override;
    void OnStoryStarted() override {}
    // The topic's answer for a prototype name (exact match), or none.
    OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(OrvaData::StoryContext& context,
                                                           const std::string& prototypeNodeName) override;

    // The looked-up text of an opinion score -2..2; "Unknown" for any other score.
    static std::string GetButtonTextForOpinionScore(int score);
    // The emoji icon of an opinion score -2..2; empty for any other score.
    static std::string GetIconForOpinionScore(int score);

    const std::vector<std::string>& SymbolProcessorNames() const { return _symbolProcessorNames; }
    void SetBubblePresenter(BubblePresenter presenter) { _bubblePresenter = std::move(presenter); }

    // The current client's history with the current candidate; none without a client or candidate.
    static std::shared_ptr<Model::ClientDatingHistoryWithCandidate> CurrentHistory();
    // The current date's record of what the agency prepared; none outside a date.
    static Model::PreDateInfo* CurrentPreDateInfo();

protected:
    using TopicNode = std::function<void(OrvaData::StoryContext&)>;

    // Names a prototype node this topic answers.
    void AddPrototype(const std::string& name, TopicNode answer);
    // Registers the handler of a node kind on the topic's story.
    void RegisterChoice(TopicNode handler);

    void AddLocalisedStringForGameTextSymbol(const std::string& symbol, const std::string& text);
    void AddGameTextSymbolProcessor(const std::string& symbol, Model::GameTextSymbolProcessor processor);

    static ChoiceBubbleContext CreateChoiceBubbleContext(OrvaData::StoryContext& context, bool showErrorForEmptyHeader);
    static void AddScoreOutputToCurrentStoryNode(OrvaData::StoryContext& context, int score);
    // A bool node output variable (such as "isCorrect") on the current node.
    static void AddBoolOutputToCurrentStoryNode(OrvaData::StoryContext& context, const std::string& name, bool value);
    static void AddIntOutputToCurrentStoryNode(OrvaData::StoryContext& context, const std::string& name, int value);
    // Writes "score" on the current node, then hands back to the node that asked for it.
    static void AnswerScore(OrvaData::StoryContext& context, int score);
    // The client's opinion (-2..2) of something of the candidate's: 2 is said at once ("truth"),
    // anything lower offers the truth (Blue) and the flattering lie (Red, score 2). Returns whether
    // options were added (the caller then shows the bubble).
    bool SetupClientOpinionChoice(ChoiceBubbleContext& bubble, OrvaData::StoryContext& context, int score);
    // Builds the client's opinion choice on the current "choice" node and shows it when it asks.
    void ShowClientOpinionChoice(OrvaData::StoryContext& context, int score);
    void ShowChoiceBubble(const ChoiceBubbleContext& bubble) const;
    // An option that runs `chosen` on the story that is still waiting on the same node.
    static std::function<void()> OnStory(OrvaData::StoryContext& context,
                                         std::function<void(OrvaData::StoryContext&)> chosen);

    // Records the conversation in the current history (once per type).
    static void RecordConversation(Model::ConversationType type);
    static bool HadConversation(Model::ConversationType type);
    // "Yes" or "No".
    static void GoToYesNo(OrvaData::StoryContext& context, bool yes);
    // "True" or "False".
    static void GoToTrueFalse(OrvaData::StoryContext& context, bool yes);

    // The character named by the node's `valueName` ("_ref" holding its id), or none after logging
    // the story error.
    static std::shared_ptr<Model::Character> CharacterFromNode(OrvaData::StoryContext& context,
                                                               const std::string& valueName);

private:
    std::vector<std::string> _symbolProcessorNames;
    std::map<std::string, TopicNode> _prototypes;
    BubblePresenter _bubblePresenter;
};

// The current game's client and candidate (null outside a game), which every topic talks about.
namespace TopicPeople {
std::shared_ptr<Model::Character> Client();
std::shared_ptr<Model::Character> Candidate();
} // namespace TopicPeople

} // namespace QOVA
