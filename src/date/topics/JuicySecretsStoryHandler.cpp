/*
 * Runs a guessing game of up to three steps. CheckStartQuestion reads from the history which step
 * is due, Choice shows the bubble for it, and PickQuestion stores the progress and prepares the
 * reply. For step n the right option is the secret's Topics[n - 1]. Lines reach the dialogue as
 * text symbols, which are cleared before a question is shown and in Cleanup. Setup must run first,
 * because it fills the root topics that first picks are checked against. _currentJuicySecret ties
 * the steps together and is null while a first question is open.
 */
#include "date/topics/JuicySecretsStoryHandler.h"

#include <algorithm>

#include "core/helpers/DelayedCall.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/story/StoryContext.h"
#include "date/conversation/DateDisplays.h"
#include "engine/render/Camera.h"
#include "model/characters/Character.h"
#include "model/characters/JuicySecret.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "shell/Top.h"

namespace QOVA {

namespace {
using OrvaData::StoryContext;
using Secrets = std::array<std::shared_ptr<Model::JuicySecret>, 3>;

// The symbols this handler sets through SetSymbol. RemoveTopicSymbols walks this list, so a new
// symbol has to be added here too, or its text would outlive the question it belongs to.
const char* const TopicSymbols[] = {"@Question",      "@PositiveReply",   "@NegativeReply", "@FollowUp",
                                    "@secretAnswer", "@ClientResponse", "@ClientMatch",   "@clientAnswer"};

using TopicPeople::Candidate;
using TopicPeople::Client;
// Points into the character's own personality and copies nothing, so the result is good only while
// that character lives. It is null without a character or a personality, and single slots may be
// null as well.
const Secrets* SecretsOf(const std::shared_ptr<Model::Character>& character) {
    return character && character->Personality ? &character->Personality->JuicySecrets : nullptr;
}
// Checks that the table exists before fetching it, so a missing sheet comes back as null and
// callers can go on without its lines.
std::shared_ptr<SpreadsheetTable> Sheet(const std::string& name) {
    auto& database = SpreadsheetDatabase::Instance();
    return database.DoesTableExist(name, true) ? database.GetTable(name) : nullptr;
}
// Takes the -1 of a failed column or row lookup and answers with an empty string, as it does for a
// row shorter than the column asked for. Callers can therefore pass lookup results straight in.
std::string CellAt(const SpreadsheetTable& table, int row, int column) {
    if (row < 0 || row >= table.Length() || column < 0) return {};
    const auto& cells = table.Item(row);
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : std::string();
}
// The list holds right and wrong picks alike. ShowQuestion uses it to disable options, and
// AllSecretsRevealed to tell which secrets were followed to their last topic.
bool Asked(const std::string& key) {
    auto history = DateStoryHandler::CurrentHistory();
    if (!history) return false;
    const auto& asked = history->AskedJuicySecretsQuestions;
    return std::find(asked.begin(), asked.end(), key) != asked.end();
}
// The first row from row 1 on with that topic key and type; any topic key when `key` is empty.
int RowIndex(const SpreadsheetTable& table, const std::string& key, const std::string& type, StoryContext* context) {
    const int keyColumn = table.GetColumnIndexByName("topic key");
    const int typeColumn = table.GetColumnIndexByName("type");
    // A missing column gives the same -1 as a missing row. The error goes to the story when a
    // context is at hand, otherwise to the platform log.
    if (keyColumn < 0 || typeColumn < 0) {
        const std::string error =
            (keyColumn < 0 ? "Failed to find topic key column in " : "Failed to find type column in ") + table.name;
        if (context)
            context->LogError(error);
        else
            Platform::Log::Error(error);
        return -1;
    }
    for (int row = 1; row < table.Length(); ++row)
        if (CellAt(table, row, typeColumn) == type && (key.empty() || CellAt(table, row, keyColumn) == key)) return row;
    return -1;
}
// A row's line in its speaker's voice; the normal voice stands in for a missing variant.
std::string RowText(const SpreadsheetTable& table, int row) {
    // RowIndex answers -1 when nothing matches, so a failed lookup ends as an empty line here. Row
    // 0 is refused too, as the searches start at row 1.
    if (row < 1) return {};
    const int speakerColumn = table.GetColumnIndexByName("character");
    auto speaker = CellAt(table, row, speakerColumn) == "candidate" ? Candidate() : Client();
    const auto voice = speaker ? speaker->SpeechVoice : Model::VoiceType::Normal;
    // The first column holds the text key without its voice ending; the ending is added for the
    // speaker.
    const std::string key = CellAt(table, row, 0);
    const std::string voiced = Model::GameText::ConvertKeyForVoiceType(key, voice);
    std::string text = Model::GameText::GetStringAndReplaceSymbols(voiced);
    // Getting the key itself back means that there is no text for this voice, so the key is tried
    // again with "a", the ending of the normal voice.
    if (text == voiced) text = Model::GameText::GetStringAndReplaceSymbols(key + "a");
    return text;
}
// Turns a topic key into the name in the "topic" column. Question sheets are named after this
// name, and their followUp rows are matched by it, not by the key.
std::string TopicName(const std::string& topicKey) {
    auto topics = Sheet(JuicySecretsStoryHandler::TopicsTable);
    if (!topics) return {};
    const int row = topics->GetRowIndexByKey(topicKey);
    return row > 0 ? CellAt(*topics, row, topics->GetColumnIndexByName("topic")) : std::string();
}
} // namespace

JuicySecretsStoryHandler::JuicySecretsStoryHandler() {
    AddPrototype("Check Start Question", [this](StoryContext& context) { CheckStartQuestion(context); });
    // Reads the flag left by the latest ShowQuestion. It is true only if that was question 2 and
    // at least one of its options had been asked before.
    AddPrototype("Second Question Follow-Up", [this](StoryContext& context) {
        context.GoToNamedOutput(_startedFromSecondQuestionWithOneAnswer ? "autoContinue" : "showQuestion");
    });
    AddPrototype("Client Has Topic", [this](StoryContext& context) { ClientHasTopic(context); });
    AddPrototype("Client Matches Secret", [this](StoryContext& context) { ClientMatchesSecret(context); });
    AddPrototype("All Secrets Revealed?", [this](StoryContext& context) { GoToTrueFalse(context, AllSecretsRevealed()); });
    AddPrototype("Is Game Over", [this](StoryContext& context) { IsGameOver(context); });
}

std::string JuicySecretsStoryHandler::QuestionSheetName(const std::string& rootTopicName, int number) {
    // The first question has one sheet for all root topics; later ones have a sheet per root
    // topic, numbered one lower than the question. Question 3 on a root topic named "Odd Jobs"
    // gives "secrets_questions_Odd_Jobs_2".
    if (number <= 1) return FirstQuestionSheet;
    std::string name = rootTopicName;
    std::replace(name.begin(), name.end(), ' ', '_');
    return "secrets_questions_" + name + "_" + std::to_string(number - 1);
}

void JuicySecretsStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    RegisterChoice([this](StoryContext& context) { Choice(context); });
    // Secrets are made here for whoever has none yet. This must come before the candidate's root
    // topics are copied below, or the copy would miss them.
    for (const auto& person : {Client(), Candidate()})
        if (person && person->Personality && !person->Personality->HasJuicySecrets())
            Model::CharacterPersonalityCreator::SetupJuicySecrets(*person->Personality);
    // Slot i holds the root topic of secret i, so the position of a topic in this array doubles as
    // the index of its secret. PickQuestion relies on that. Clearing first drops the topics of an
    // earlier candidate.
    _initialTopicsKeyForCandidateArray.fill({});
    if (const Secrets* secrets = SecretsOf(Candidate()))
        for (std::size_t i = 0; i < secrets->size(); ++i)
            if ((*secrets)[i]) _initialTopicsKeyForCandidateArray[i] = (*secrets)[i]->Topics[0];
}

void JuicySecretsStoryHandler::Cleanup() {
    DateStoryHandler::Cleanup();
    // The vials are sent back only if this run moved them. Clearing the flag lets the next run
    // move them again.
    if (_movedChemistryDisplay) {
        if (auto* display = ChemistryDisplay()) display->AnimateToOriginalPosition(NarrowReturnSeconds);
        _movedChemistryDisplay = false;
    }
    RecordConversation(Model::ConversationType::JuicySecrets);
    _currentJuicySecret = nullptr;
    RemoveTopicSymbols();
}

void JuicySecretsStoryHandler::SetSymbol(const std::string& symbol, const std::string& text) {
    AddLocalisedStringForGameTextSymbol(symbol, text);
}

void JuicySecretsStoryHandler::RemoveTopicSymbols() {
    for (const char* symbol : TopicSymbols) Model::GameText::RemoveSymbolProcessor(symbol);
}

// Chooses the question to start with. An index of 0 to 2 in the history names a secret already
// begun; anything else, or an empty slot, starts a first question.
void JuicySecretsStoryHandler::CheckStartQuestion(StoryContext& context) {
    _hasAnsweredIncorrectly = false;
    _startedFromFirstQuestion = false;
    auto history = CurrentHistory();
    const Secrets* secrets = SecretsOf(Candidate());
    const int index = history ? history->CurrentJuicySecretsQuestionIndex : -1;
    if (index < 0 || index >= 3 || !secrets || !(*secrets)[static_cast<std::size_t>(index)]) {
        // A secret finished earlier in this run is not the one the next first question is about.
        _currentJuicySecret = nullptr;
        _startedFromFirstQuestion = true;
        context.GoToNamedOutput("First");
        return;
    }
    _currentJuicySecret = (*secrets)[static_cast<std::size_t>(index)];
    // Progress is the number of the next question, and a begun secret can only be at 2 or 3, so
    // other values are pulled into that range.
    const int progress = std::clamp(history->CurrentJuicySecretsQuestionProgress, 2, 3);
    // The follow-up line belongs to the question answered last, hence progress - 1. At progress 3
    // that is question 2, whose sheet name ends in "_1", and the topic looked for is Topics[1].
    const std::string sheetName = QuestionSheetName(TopicName(_currentJuicySecret->Topics[0]), progress - 1);
    if (auto sheet = Sheet(sheetName)) {
        const int topicColumn = sheet->GetColumnIndexByName("topic");
        const int typeColumn = sheet->GetColumnIndexByName("type");
        if (topicColumn < 0 || typeColumn < 0) {
            context.LogError((topicColumn < 0 ? "Failed to find topic column in " : "Failed to find type column in ") +
                             sheetName);
            return;
        }
        const std::string topic = TopicName(_currentJuicySecret->Topics[static_cast<std::size_t>(progress - 2)]);
        for (int row = 1; row < sheet->Length(); ++row)
            if (CellAt(*sheet, row, typeColumn) == "followUp" && CellAt(*sheet, row, topicColumn) == topic) {
                SetSymbol("@FollowUp", RowText(*sheet, row));
                break;
            }
    }
    context.GoToNamedOutput(progress == 3 ? "Third" : "Second");
}

// The node's "dataset" value decides which bubble is shown: one of the three questions, or the
// choice between going on and stopping.
void JuicySecretsStoryHandler::Choice(StoryContext& context) {
    const auto* datasetValue = context.GetValueFromCurrentNodeOrInputs("dataset", false);
    const std::string dataset = datasetValue ? OrvaData::StoryJson::AsString(datasetValue) : std::string();
    if (dataset == "firstQuestion") ShowQuestion(context, 1);
    else if (dataset == "secondQuestion") ShowQuestion(context, 2);
    else if (dataset == "thirdQuestion") ShowQuestion(context, 3);
    else if (dataset == "continueConvo") ShowContinue(context);
}

// Builds the bubble from the topic tree: the options are the topics whose parent is the topic
// guessed last. For question 3 the parent is Topics[1] and the right answer Topics[2]. For
// question 1 the parent stays empty, which selects the root topics.
void JuicySecretsStoryHandler::ShowQuestion(StoryContext& context, int number) {
    RemoveTopicSymbols();
    _startedFromSecondQuestionWithOneAnswer = false;
    std::string rootKey, rootName, parentKey, rightAnswer;
    if (number > 1 && _currentJuicySecret) {
        rootKey = _currentJuicySecret->Topics[0];
        rootName = TopicName(rootKey);
        parentKey = _currentJuicySecret->Topics[static_cast<std::size_t>(number - 2)];
        rightAnswer = _currentJuicySecret->Topics[static_cast<std::size_t>(number - 1)];
    }
    auto topics = Sheet(TopicsTable);
    if (!topics) return;
    const int parentColumn = topics->GetColumnIndexByName("parent");
    if (parentColumn < 0) {
        context.LogError(std::string("Failed to find parent column in ") + TopicsTable);
        return;
    }
    std::vector<std::string> options;
    for (int row = 1; row < topics->Length(); ++row)
        if (CellAt(*topics, row, parentColumn) == (number == 1 ? std::string() : parentKey))
            options.push_back(CellAt(*topics, row, 0));
    // Has to be worked out before a new pick is recorded, since PickQuestion adds the chosen
    // option to the asked list.
    if (number == 2) _startedFromSecondQuestionWithOneAnswer = std::any_of(options.begin(), options.end(), Asked);

    ChoiceBubbleContext bubble = CreateChoiceBubbleContext(context, false);
    auto sheet = Sheet(QuestionSheetName(rootName, number));
    if (sheet) {
        // A prompt written for the parent topic is preferred, then the sheet's first prompt of any
        // topic. With an empty parent key the first search already accepts any topic.
        int prompt = RowIndex(*sheet, parentKey, "prompt", &context);
        if (prompt < 0 && !parentKey.empty()) prompt = RowIndex(*sheet, "", "prompt", &context);
        if (prompt > 0) bubble.SetHeader(RowText(*sheet, prompt));
    }
    for (const auto& option : options) {
        const int questionRow = sheet ? RowIndex(*sheet, option, "question", &context) : -1;
        UIChoiceBubble::ConfigItem item;
        // An option without a question row shows the text of its topic key instead, so it can
        // still be picked.
        item.displayText = Model::GameText::GetString(questionRow > 0 ? CellAt(*sheet, questionRow, 0) : option);
        item.style = Asked(option) ? UIChoiceBubble::ButtonStyle::Disabled : UIChoiceBubble::ButtonStyle::Pink;
        // With no secret under way, the root topic of any of the candidate's secrets is right.
        // Once one is chosen, only its own next topic counts. At question 1 rightAnswer is empty
        // and would match no option, which is why CheckStartQuestion resets the current secret.
        const bool correct = _currentJuicySecret ? option == rightAnswer
                                                 : std::find(_initialTopicsKeyForCandidateArray.begin(),
                                                             _initialTopicsKeyForCandidateArray.end(),
                                                             option) != _initialTopicsKeyForCandidateArray.end();
        // The pick comes after this method has returned, so the keys and the verdict are captured
        // by value.
        item.onSelected = OnStory(context, [this, number, option, correct, parentKey, rootKey](StoryContext& story) {
            PickQuestion(story, number, option, correct, parentKey, rootKey);
        });
        bubble.AddConfigItem(std::move(item));
    }
    PresentBubble(context, bubble);
}

// Records the pick, moves the progress on when it was right, and sets the symbols for the lines
// that follow. A wrong pick leaves the progress alone, so the same question stays due.
void JuicySecretsStoryHandler::PickQuestion(StoryContext& context, int number, const std::string& option, bool correct,
                                            const std::string& parentKey, const std::string& rootKey) {
    auto history = CurrentHistory();
    if (history) history->AskedJuicySecretsQuestions.push_back(option);
    auto sheet = Sheet(QuestionSheetName(TopicName(rootKey), number));
    // Looks for the reply from the most specific row to the least: one for the picked option, then
    // one for its parent topic, then the first of that type in the sheet.
    auto replyRow = [&](const char* type) {
        if (!sheet) return -1;
        int row = RowIndex(*sheet, option, type, &context);
        if (row < 0 && !parentKey.empty()) row = RowIndex(*sheet, parentKey, type, &context);
        if (row < 0) row = RowIndex(*sheet, "", type, &context);
        return row;
    };
    if (correct) {
        int index = history ? history->CurrentJuicySecretsQuestionIndex : -1;
        // A negative index means that no secret is under way, so the position of the picked root
        // topic gives it. Picking the topic in slot 1 selects secret 1.
        if (index < 0) {
            auto at = std::find(_initialTopicsKeyForCandidateArray.begin(), _initialTopicsKeyForCandidateArray.end(), option);
            index = static_cast<int>(at - _initialTopicsKeyForCandidateArray.begin());
        }
        const Secrets* secrets = SecretsOf(Candidate());
        if (number == 1 && secrets && index >= 0 && index < 3) _currentJuicySecret = (*secrets)[static_cast<std::size_t>(index)];
        if (_currentJuicySecret) _currentJuicySecret->NumTopicsRevealed = number;
        if (number < 3) {
            // Stores the secret together with the next question's number, the pair that
            // CheckStartQuestion reads back. A right first answer on secret 1 stores 1 and 2.
            if (history) history->UpdateCurrentJuicySecretQuestion(index, number + 1);
        } else {
            if (_currentJuicySecret)
                SetSymbol("@secretAnswer", Model::GameText::GetStringAndReplaceSymbols(_currentJuicySecret->Key + "a"));
            if (auto first = Sheet(FirstQuestionSheet))
                SetSymbol("@ClientResponse", RowText(*first, RowIndex(*first, rootKey, "clientEnd", &context)));
            // The secret is complete, so the history is cleared and the next start falls back to a
            // first question.
            if (history) history->ClearCurrentJuicySecretQuestion();
            if (const auto& state = Model::GameState::Current()) state->Player.Stats.UpdateStat(RevealedStat);
        }
        if (sheet) SetSymbol("@PositiveReply", RowText(*sheet, replyRow("positiveReply")));
    } else {
        _hasAnsweredIncorrectly = true;
        if (sheet) SetSymbol("@NegativeReply", RowText(*sheet, replyRow("negativeReply")));
    }
    if (sheet) SetSymbol("@Question", RowText(*sheet, RowIndex(*sheet, option, "question", &context)));
    // The result is stored before the story moves on, so that later nodes can branch on it.
    AddBoolOutputToCurrentStoryNode(context, "isCorrect", correct);
    context.GoToDefaultOutput();
}

void JuicySecretsStoryHandler::ShowContinue(StoryContext& context) {
    ChoiceBubbleContext bubble = CreateChoiceBubbleContext(context, false);
    auto option = [&](const char* key, const char* output) {
        UIChoiceBubble::ConfigItem item;
        item.displayText = Model::GameText::GetString(key);
        item.style = UIChoiceBubble::ButtonStyle::Pink;
        std::string out = output;
        item.onSelected = OnStory(context, [out](StoryContext& story) { story.GoToNamedOutput(out); });
        bubble.AddConfigItem(std::move(item));
    };
    option("#juicysecretsconvo1", "Continue");
    option("#juicysecretsconvo2", "Stop");
    PresentBubble(context, bubble);
}

// Looked up afresh on each call instead of being kept, and null while there is no restaurant
// scene.
UIChemistryDisplay* JuicySecretsStoryHandler::ChemistryDisplay() {
    RestaurantSubSceneRoot* restaurant = nullptr;
    Top* top = Top::Instance();
    if (!top || !top->TryGetSubSceneRoot(restaurant, false) || !restaurant) return nullptr;
    return restaurant->ChemistryDisplay();
}

bool JuicySecretsStoryHandler::IsNarrowScreen() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || camera->PixelHeight() <= 0) return false;
    // Both sides are converted to float, as integer division would cut the ratio. 1024 x 768 gives
    // about 1.33 and is narrow; 1920 x 1080 gives about 1.78, equal to the limit, and is not.
    return static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight()) < SIXTEEN_NINE_ASPECT;
}

void JuicySecretsStoryHandler::PresentBubble(StoryContext& context, const ChoiceBubbleContext& bubble) {
    auto show = [this](const ChoiceBubbleContext& shown) {
        ShowChoiceBubble(shown);
        if (Top* top = Top::Instance()) top->ShowTutorial(BubbleTutorial);
    };
    // Once the vials have moved, the display is not looked up again, so later bubbles of this run
    // appear at once.
    UIChemistryDisplay* display = _movedChemistryDisplay ? nullptr : ChemistryDisplay();
    // On a narrow screen the vials step aside for the questions, once per run of the topic.
    if (!display || !display->GetGameObject()->ActiveInHierarchy() || !IsNarrowScreen()) {
        show(bubble);
        return;
    }
    _movedChemistryDisplay = true;
    // The story or the display may be gone before the delays run out. Both are therefore held
    // weakly and checked again when the calls fire.
    std::weak_ptr<StoryContext> story = context.weak_from_this();
    Engine::ObjectRef<UIChemistryDisplay> vials(display);
    DelayedCall::AfterSeconds(NarrowMoveDelay, [vials] {
        if (auto* d = vials.Get()) d->AnimateToNarrowAspectPosition(NarrowMoveSeconds);
    });
    // The move starts at 0.3 s and takes 0.5 s, so it ends at 0.8 s; the bubble follows at 1.2 s,
    // when the vials are out of the way.
    DelayedCall::AfterSeconds(NarrowBubbleDelay, [story, show, bubble] {
        if (!story.expired()) show(bubble);
    });
}

// A secret counts as revealed once the last topic of its chain has been asked. An empty slot makes
// the answer false.
bool JuicySecretsStoryHandler::AllSecretsRevealed() const {
    const Secrets* secrets = SecretsOf(Candidate());
    if (!secrets) return false;
    return std::all_of(secrets->begin(), secrets->end(),
                       [](const auto& secret) { return secret && Asked(secret->Topics.back()); });
}

void JuicySecretsStoryHandler::ClientHasTopic(StoryContext& context) {
    const auto& state = Model::GameState::Current();
    // The first-try achievement needs a run that began at the first question and had no wrong
    // pick. Resuming a begun secret does not qualify.
    if (state && _startedFromFirstQuestion && !_hasAnsweredIncorrectly)
        state->Player.Achievements.UnlockAchievement(FirstTryAchievement);
    if (state && AllSecretsRevealed()) state->Player.Achievements.UnlockAchievement(AllSecretsAchievement);
    const Secrets* clientSecrets = SecretsOf(Client());
    if (_currentJuicySecret && clientSecrets)
        for (const auto& secret : *clientSecrets)
            if (secret && secret->Topics[0] == _currentJuicySecret->Topics[0]) {
                SetClientMatchLines("clientMatchTopic", secret->Key);
                GoToYesNo(context, true);
                return;
            }
    GoToYesNo(context, false);
}

void JuicySecretsStoryHandler::ClientMatchesSecret(StoryContext& context) {
    const Secrets* clientSecrets = SecretsOf(Client());
    if (_currentJuicySecret && clientSecrets)
        for (const auto& secret : *clientSecrets)
            if (secret && secret->Key == _currentJuicySecret->Key) {
                SetClientMatchLines("clientMatchSecret", secret->Key);
                GoToYesNo(context, true);
                return;
            }
    GoToYesNo(context, false);
}

void JuicySecretsStoryHandler::SetClientMatchLines(const std::string& condition, const std::string& clientSecretKey) {
    if (!_currentJuicySecret) return;
    auto first = Sheet(FirstQuestionSheet);
    if (!first) return;
    // Both match checks use these two symbols, so the earlier pair is removed before new text is
    // set.
    Model::GameText::RemoveSymbolProcessor("@ClientMatch");
    Model::GameText::RemoveSymbolProcessor("@clientAnswer");
    // The match line names the client's secret, so that goes first.
    SetSymbol("@clientAnswer", Model::GameText::GetStringAndReplaceSymbols(clientSecretKey + "a"));
    SetSymbol("@ClientMatch", RowText(*first, RowIndex(*first, _currentJuicySecret->Topics[0], condition, nullptr)));
}

// Answers whether the date ends after a wrong guess. The points are tested before one is taken, so
// a client with one point left still gets No and only the next call, at zero, gives Yes.
void JuicySecretsStoryHandler::IsGameOver(StoryContext& context) {
    const auto& state = Model::GameState::Current();
    auto history = CurrentHistory();
    if (!state || !history || history->ChemistryPoints() <= 0) {
        GoToYesNo(context, true);
        return;
    }
    history->RemoveChemistryPoint(state->Player);
    std::weak_ptr<StoryContext> story = context.weak_from_this();
    // The No waits a second after the point is taken, and is dropped if the story has gone by
    // then.
    DelayedCall::AfterSeconds(GameOverAnswerDelay, [story] {
        if (auto alive = story.lock()) alive->GoToNamedOutput("No");
    });
}

} // namespace QOVA
