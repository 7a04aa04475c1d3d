/*
 * Gives the conversation topics their shared machinery: a table of named prototype answers, text
 * symbols that go away with the topic, score outputs on story nodes, and the bubble that asks for
 * the client's opinion. When the story asks for a prototype by name, the stored answer is wrapped
 * and run on the story's context, where it writes outputs and moves the story on. A choice
 * finishes later, when the picked option's callback re-enters the story through OnStory. The
 * client, candidate and history are looked up in the current GameState on each call, so callers
 * have to cope with null.
 */
#include "date/topics/DateStoryHandler.h"

#include "core/story/StoryContext.h"
#include "core/story/StoryContextNodeOutputData.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryVariableType.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/Character.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using OrvaData::StoryContext;
} // namespace

// Has nothing to do after Cleanup, which empties the list. Without a Cleanup, GameText, which is
// reached through static calls, would still hold the symbols after the topic is gone.
DateStoryHandler::~DateStoryHandler() {
    for (const auto& symbol : _symbolProcessorNames) Model::GameText::RemoveSymbolProcessor(symbol);
}

void DateStoryHandler::Setup(INodeHandlerRegister& handlerRegister) { SceneNodeHandlerBase::Setup(handlerRegister); }

void DateStoryHandler::Cleanup() {
    for (const auto& symbol : _symbolProcessorNames) Model::GameText::RemoveSymbolProcessor(symbol);
    // The same object serves later runs, so the names must go; otherwise the next clean-up would
    // remove them again, even if another topic had registered the same symbol in between.
    _symbolProcessorNames.clear();
    SceneNodeHandlerBase::Cleanup();
}

OrvaData::PrototypeNodeHandler DateStoryHandler::GetPrototypeNodeHandler(StoryContext&,
                                                                         const std::string& prototypeNodeName) {
    auto it = _prototypes.find(prototypeNodeName);
    if (it == _prototypes.end()) return nullptr;
    TopicNode answer = it->second;
    // The lambda copies the answer, so it does not depend on the map entry staying put. An answer
    // that captured its topic still needs that topic alive.
    return [answer](StoryContext& context, const std::string&) { answer(context); };
}

std::string DateStoryHandler::GetButtonTextForOpinionScore(int score) {
    switch (score) {
    case 2: return Model::GameText::GetString("#restaurant14");
    case 1: return Model::GameText::GetString("#restaurant15");
    case 0: return Model::GameText::GetString("#restaurant16");
    case -1: return Model::GameText::GetString("#restaurant17");
    case -2: return Model::GameText::GetString("#restaurant18");
    default: return UnknownOpinionText;
    }
}

// RegisterOpinionIcons asks for these names when it draws the faces, so a renamed icon follows by
// itself, but a new score needs a face there too.
std::string DateStoryHandler::GetIconForOpinionScore(int score) {
    switch (score) {
    case 2: return "IC_Emoji_Happy";
    case 1: return "IC_Emoji_Good";
    case 0: return "IC_Emoji_Neutral";
    case -1: return "IC_Emoji_Sad";
    case -2: return "IC_Emoji_Mad";
    default: return {};
    }
}

std::shared_ptr<Model::ClientDatingHistoryWithCandidate> DateStoryHandler::CurrentHistory() {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Client() || !state->Candidate() || !state->ClientDatingHistory) return nullptr;
    // Goes through a get-or-create call keyed by the candidate's ID, so even a plain question such
    // as HadConversation may create the pair's entry.
    return state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->Candidate()->ID());
}

// The pointer is borrowed from the current date: use it at once and do not keep it. It is also
// null when the date has no such record.
Model::PreDateInfo* DateStoryHandler::CurrentPreDateInfo() {
    const auto& state = Model::GameState::Current();
    return state && state->Date ? state->Date->PreDateInfo.get() : nullptr;
}

// Adding a name a second time replaces the earlier answer.
void DateStoryHandler::AddPrototype(const std::string& name, TopicNode answer) { _prototypes[name] = std::move(answer); }

void DateStoryHandler::RegisterChoice(TopicNode handler) { SetNodeHandler("choice", std::move(handler)); }

void DateStoryHandler::AddLocalisedStringForGameTextSymbol(const std::string& symbol, const std::string& text) {
    // The list is what Cleanup works from. A symbol handed straight to GameText bypasses it and
    // outlives the topic's run.
    _symbolProcessorNames.push_back(symbol);
    Model::GameText::AddLocalisedStringForSymbol(symbol, text);
}

void DateStoryHandler::AddGameTextSymbolProcessor(const std::string& symbol, Model::GameTextSymbolProcessor processor) {
    _symbolProcessorNames.push_back(symbol);
    Model::GameText::AddSymbolProcessor(symbol, std::move(processor));
}

DateStoryHandler::ChoiceBubbleContext DateStoryHandler::CreateChoiceBubbleContext(StoryContext& context,
                                                                                  bool showErrorForEmptyHeader) {
    return StoryHandlerChoiceBubbleHelper::CreateChoiceBubbleContext(context, showErrorForEmptyHeader);
}

void DateStoryHandler::AddScoreOutputToCurrentStoryNode(StoryContext& context, int score) {
    AddIntOutputToCurrentStoryNode(context, "score", score);
}

// The variable lands on whichever node is current at the time of the call, so write it before
// leaving the node through GoToNamedOutput or PopCallStack.
void DateStoryHandler::AddIntOutputToCurrentStoryNode(StoryContext& context, const std::string& name, int value) {
    context.NodeOutputData().MakeNodeOutputVariable(context.CurrentNode(), name, OrvaData::StoryVariableType::intString, value);
}

void DateStoryHandler::AddBoolOutputToCurrentStoryNode(StoryContext& context, const std::string& name, bool value) {
    context.NodeOutputData().MakeNodeOutputVariable(context.CurrentNode(), name, OrvaData::StoryVariableType::boolString, value);
}

void DateStoryHandler::AnswerScore(StoryContext& context, int score) {
    // The score goes first, because after the pop the current node is no longer the one that was
    // asked.
    AddScoreOutputToCurrentStoryNode(context, score);
    context.PopCallStack();
}

std::function<void()> DateStoryHandler::OnStory(StoryContext& context, std::function<void(StoryContext&)> chosen) {
    // The bubble may outlive the story (the scene ends while it shows): hold it weakly.
    std::weak_ptr<StoryContext> story = context.weak_from_this();
    return [story, chosen = std::move(chosen)] {
        // The locked pointer keeps the story alive until `chosen` returns, even if the choice ends
        // the scene.
        if (auto alive = story.lock()) chosen(*alive);
    };
}

// With score 2 the node gets "score" 2, the story leaves by "truth" and no option is added. With
// score -1 the bubble gets a blue option that writes -1 and leaves by "truth", and a red one that
// writes 2 and leaves by "lie".
bool DateStoryHandler::SetupClientOpinionChoice(ChoiceBubbleContext& bubble, StoryContext& context, int score) {
    if (score > 1) {
        AddScoreOutputToCurrentStoryNode(context, score);
        context.GoToNamedOutput("truth");
        return false;
    }
    UIChoiceBubble::ConfigItem truth;
    truth.displayText = GetButtonTextForOpinionScore(score);
    truth.iconName = GetIconForOpinionScore(score);
    truth.style = UIChoiceBubble::ButtonStyle::Blue;
    truth.truthOrLie = UIChoiceBubble::TruthOrLie::Truth;
    // The score is captured by value because the callback runs after this method has returned. The
    // output is written on selection, so an unanswered bubble leaves the node without a score.
    truth.onSelected = OnStory(context, [score](StoryContext& story) {
        AddScoreOutputToCurrentStoryNode(story, score);
        story.GoToNamedOutput("truth");
    });
    bubble.AddConfigItem(std::move(truth));
    UIChoiceBubble::ConfigItem lie;
    // The lie shows the text and icon of score 2 and also writes 2, so later nodes can tell it
    // from honest praise only by the output taken.
    lie.displayText = GetButtonTextForOpinionScore(2);
    lie.iconName = GetIconForOpinionScore(2);
    lie.style = UIChoiceBubble::ButtonStyle::Red;
    lie.truthOrLie = UIChoiceBubble::TruthOrLie::Lie;
    lie.onSelected = OnStory(context, [](StoryContext& story) {
        AddScoreOutputToCurrentStoryNode(story, 2);
        story.GoToNamedOutput("lie");
    });
    bubble.AddConfigItem(std::move(lie));
    return true;
}

void DateStoryHandler::ShowClientOpinionChoice(StoryContext& context, int score) {
    ChoiceBubbleContext bubble = CreateChoiceBubbleContext(context, false);
    // On false the story has already moved on, and the bubble built above is dropped unshown.
    if (SetupClientOpinionChoice(bubble, context, score)) ShowChoiceBubble(bubble);
}

void DateStoryHandler::ShowChoiceBubble(const ChoiceBubbleContext& bubble) const {
    // An empty bubble is dropped without moving the story, so a caller that adds no options has to
    // route the story itself.
    if (bubble.config.Items().empty()) return;
    if (_bubblePresenter)
        _bubblePresenter(bubble);
    else
        bubble.ShowChoiceBubble();
}

void DateStoryHandler::RecordConversation(Model::ConversationType type) {
    const auto& state = Model::GameState::Current();
    auto history = CurrentHistory();
    if (state && history) history->AddConversationTopic(type, state->Player);
}

bool DateStoryHandler::HadConversation(Model::ConversationType type) {
    auto history = CurrentHistory();
    return history && history->HadConversation(type);
}

void DateStoryHandler::GoToYesNo(StoryContext& context, bool yes) { context.GoToNamedOutput(yes ? "Yes" : "No"); }

void DateStoryHandler::GoToTrueFalse(StoryContext& context, bool yes) {
    context.GoToNamedOutput(yes ? "True" : "False");
}

// Follows the node's value to an instance reference, reads the id text in "_ref" and looks the
// character up in the game: "42" becomes GetCharacterByID(42). On null no output has been taken;
// that is left to the caller.
std::shared_ptr<Model::Character> DateStoryHandler::CharacterFromNode(StoryContext& context,
                                                                      const std::string& valueName) {
    const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs(valueName, false);
    if (!value) {
        context.LogError("Failed to get character data");
        return nullptr;
    }
    const OrvaData::Json* reference = context.GetInstanceTypeAsReference(*value);
    if (!reference || !reference->is_object()) {
        context.LogError("Failed to get character reference data");
        return nullptr;
    }
    const std::string idText = OrvaData::StoryJson::String(*reference, "_ref");
    std::int32_t id = 0;
    const auto& state = Model::GameState::Current();
    std::shared_ptr<Model::Character> character;
    if (state && VXToolbox::StringToolbox::TryParseInt(idText, id)) character = state->GetCharacterByID(id);
    // Reached alike when there is no game, when the text is not a number and when the id is
    // unknown.
    if (!character) context.LogError("Failed to get character from Game State with ID " + idText);
    return character;
}

std::shared_ptr<Model::Character> TopicPeople::Client() {
    const auto& state = Model::GameState::Current();
    return state ? state->Client() : nullptr;
}

std::shared_ptr<Model::Character> TopicPeople::Candidate() {
    const auto& state = Model::GameState::Current();
    return state ? state->Candidate() : nullptr;
}

} // namespace QOVA
