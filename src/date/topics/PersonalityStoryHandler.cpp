/*
 * Runs one talk about a personality category as story nodes that share the handler's fields. The
 * setup node stores the category, the two trait values and the answers, so it has to run before
 * the other nodes. The choice stores the side the client claims, the outcome node compares it with
 * the candidate's trait, and the update node reveals that trait. A bool stands for a side
 * throughout: true is answer A and the trait present, false is answer B. Cleanup records the talk
 * and removes the text symbols.
 */
#include "date/topics/PersonalityStoryHandler.h"

#include <cstdio>

#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "core/story/StoryVariableType.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/conversation/PersonalityTraitPanels.h"
#include "date/conversation/StoryHandlerChoiceBubbleHelper.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"

namespace QOVA {

namespace {

using Model::ConversationType;
using OrvaData::StoryContext;

// Indexed by the category number, so the order must agree with the numbers the story variable
// holds and with the captions in RegisterAnswerIcons. The response keys go up in fours because a
// category uses four of them in a row: 1 to 4, 5 to 8, up to 17 to 20.
const PersonalityStoryHandler::CategoryInfo Categories[PersonalityStoryHandler::NumberOfCategories] = {
    {"personality_questions_active_relaxed", Model::CharacterPersonality::ACTIVE_TRAIT, 1, ConversationType::Activity},
    {"personality_questions_controlled_carefree", Model::CharacterPersonality::CONTROLLING_TRAIT, 5,
     ConversationType::Controlling},
    {"personality_questions_introvert_extrovert", Model::CharacterPersonality::INTROVERT_TRAIT, 9,
     ConversationType::Social},
    {"personality_questions_oldschool_newschool", Model::CharacterPersonality::OLD_TRAIT, 13,
     ConversationType::Tradition},
    {"personality_questions_romantic_spicy", Model::CharacterPersonality::ROMANTIC_TRAIT, 17,
     ConversationType::Romance},
};

// A missing character or personality reads as false, the same as side B. The index is not checked
// here; callers pass the trait of a Categories entry.
bool Trait(const std::shared_ptr<Model::Character>& character, int trait) {
    return character && character->Personality && character->Personality->Traits[static_cast<size_t>(trait)];
}


// The answers' icons as lettered discs until there is art: side B first, as the pictures are named.
void RegisterAnswerIcons() {
    static const char* captions[PersonalityStoryHandler::NumberOfCategories][2] = {
        {"RLX", "ACT"}, {"FRE", "CTL"}, {"OUT", "SHY"}, {"NEW", "OLD"}, {"HOT", "LUV"}};
    for (int category = 0; category < PersonalityStoryHandler::NumberOfCategories; ++category)
        for (int side = 0; side < 2; ++side) {
            // Side 1 is the trait itself and side 0 its opposite, so category 0 gets "ACT" for
            // side 1 and "RLX" for side 0. SetupPersonalityCategory asks for the names with the
            // same two numbers, 1 for answer A and 0 for answer B.
            const std::string name = UIImageFilenamesHelper::GetPersonalityImage(category, side);
            const Platform::Color fill = side ? Platform::Color{0.85f, 0.35f, 0.5f, 1} : Platform::Color{0.3f, 0.5f, 0.8f, 1};
            Engine::ShapeSprites::Icon(UIChoiceBubble::IconAtlas, name, captions[category][side], fill);
        }
}

} // namespace

// The range check for the whole handler: -1, the value before any setup, and numbers from 5 up
// give null, and callers test the pointer before they index by category or trait.
const PersonalityStoryHandler::CategoryInfo* PersonalityStoryHandler::GetCategoryInfo(int category) {
    if (category < 0 || category >= NumberOfCategories) return nullptr;
    return &Categories[category];
}

// The 24 bytes hold the ten-character prefix, any int and the terminator; snprintf would cut the
// text rather than write past the end. Number 9 gives "#presponse09".
std::string PersonalityStoryHandler::ResponseKey(int number) {
    char key[24];
    std::snprintf(key, sizeof key, "#presponse%02d", number);
    return key;
}

ConversationType PersonalityStoryHandler::ConversationTypeForCategory(int category) {
    const CategoryInfo* info = GetCategoryInfo(category);
    return info ? info->conversationType : ConversationType::Unknown;
}

PersonalityStoryHandler::PersonalityStoryHandler(UIClientCandidatePersonalityTraits* personalityTraitsUI)
    : _personalityTraitsUI(personalityTraitsUI) {
    // The lambdas keep a bare this, so the handler has to outlive the prototypes that call back
    // into it.
    AddPrototype("Setup Personality Category", [this](StoryContext& c) { SetupPersonalityCategory(c); });
    AddPrototype("Had Personality Conversation?", [this](StoryContext& c) { HadPersonalityConversation(c); });
    AddPrototype("Update Candidate Personality", [this](StoryContext& c) { UpdateCandidatePersonality(c); });
    AddPrototype("Personality Outcome", [this](StoryContext& c) { PersonalityOutcome(c); });
}

void PersonalityStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    // The choice handler and the icons are in place before any node runs, so a bubble can find its
    // pictures by name when it opens.
    RegisterChoice([this](StoryContext& context) { TruthOrLieChoice(context); });
    RegisterAnswerIcons();
}

void PersonalityStoryHandler::SetupPersonalityCategory(StoryContext& context) {
    // Stays -1 when the context has no manager, which takes the path for an unknown category
    // below.
    int category = -1;
    if (auto* manager = context.StoryManager())
        category = static_cast<int>(
            manager->DataStore().MainContainer().GetIntVariableValue(CategoryVariable, OrvaData::StoryVariableType::intString));
    // Stored before it is checked, so an unknown number replaces the category of an earlier run,
    // and the later nodes and Cleanup do not touch that earlier category's flags.
    _personalityCategory = category;
    Platform::Log::Message("Personality conversation for category number " + std::to_string(category));
    const CategoryInfo* info = GetCategoryInfo(category);
    if (!info) {
        // Without a category there is no question table to ask from.
        _personalityQuestionsTable.clear();
        context.LogError("Failed to get Question column for sheet " + _personalityQuestionsTable + ".");
        return;
    }
    const auto& state = Model::GameState::Current();
    const auto client = state ? state->Client() : nullptr;
    const auto candidate = state ? state->Candidate() : nullptr;
    _personalityQuestionsTable = info->questionTable;
    // Both values are copied for the run. The choice, the outcome and the panels compare these
    // copies and do not read the characters again.
    _clientPersonalityValue = Trait(client, info->trait);
    _candidatePersonalityValue = Trait(candidate, info->trait);
    _buttonIconA = UIImageFilenamesHelper::GetPersonalityImage(category, 1);
    _buttonIconB = UIImageFilenamesHelper::GetPersonalityImage(category, 0);

    const auto table = Model::GenerationTable::Get(_personalityQuestionsTable);
    const int q = table.ColumnIndex("Question");
    // Row 0 is left out of the draw below, so a table needs at least two rows to hold a question.
    if (q < 0 || table.Length() < 2) {
        context.LogError("Failed to get Question column for sheet " + _personalityQuestionsTable + ".");
        return;
    }
    // One row is drawn for the whole run, so the question, its answers and its button texts belong
    // together.
    const int row = VXToolbox::RandomToolbox::Range(1, table.Length(), true);
    auto cell = [&table, row](int index) { return table.Cell(row, index); };
    const std::string question = Model::GameText::GetString(cell(q));
    // The four columns after "Question" are read by position: answer A, answer B, button text A,
    // button text B. Moving a column in the table changes what is shown without an error here.
    _answerA = Model::GameText::GetString(cell(q + 1));
    _answerB = Model::GameText::GetString(cell(q + 2));
    _buttonTextA = Model::GameText::GetString(cell(q + 3));
    _buttonTextB = Model::GameText::GetString(cell(q + 4));

    // The reactions are spoken by the candidate, so their keys are converted for the candidate's
    // voice; without a candidate the normal voice is used.
    const auto voice = candidate ? candidate->SpeechVoice : Model::VoiceType::Normal;
    auto voiced = [voice](int number) {
        return Model::GameText::GetString(Model::GameText::ConvertKeyForVoiceType(ResponseKey(number), voice));
    };
    const int n = info->responseKey;
    AddLocalisedStringForGameTextSymbol("@PersonalityQuestion", question);
    AddLocalisedStringForGameTextSymbol("@PersonalityAnswerA", _answerA);
    AddLocalisedStringForGameTextSymbol("@PersonalityAnswerB", _answerB);
    // The four keys are two pairs, one for each value of the candidate's trait, with the positive
    // reaction first. For category 2, where n is 9, a candidate with the trait uses 09 and 10, and
    // one without it uses 11 and 12.
    AddLocalisedStringForGameTextSymbol("@PersonalityPositive", voiced(_candidatePersonalityValue ? n : n + 2));
    AddLocalisedStringForGameTextSymbol("@PersonalityNegative", voiced(_candidatePersonalityValue ? n + 1 : n + 3));
    AddLocalisedStringForGameTextSymbol("@PersonalityCandidateAnswer", _candidatePersonalityValue ? _answerA : _answerB);

    if (auto* ui = _personalityTraitsUI.Get()) {
        ui->Setup();
        ui->MoveOnscreen(true);
        // A trait known from before shows at once whether the two match. An unknown one only
        // pulses its icon, which keeps the answer hidden until UpdateCandidatePersonality runs.
        const bool revealed = candidate && candidate->Personality &&
                              candidate->Personality->TraitsRevealed[static_cast<size_t>(info->trait)];
        for (UIPersonalityTraits* panel : {ui->ClientTraits(), ui->CandidateTraits()}) {
            if (!panel) continue;
            if (revealed)
                panel->UpdateBackingForMatch(category, _clientPersonalityValue == _candidatePersonalityValue);
            else
                panel->PulseIcon(category);
        }
    }
    context.GoToDefaultOutput();
}

void PersonalityStoryHandler::HadPersonalityConversation(StoryContext& context) {
    const auto history = CurrentHistory();
    // The flag is set in Cleanup, so during a run this tells of earlier talks and not of the
    // present one. No history or an unknown category answers "No".
    const bool had = history && GetCategoryInfo(_personalityCategory) &&
                     history->Conversations.Personality[static_cast<size_t>(_personalityCategory)];
    context.GoToNamedOutput(had ? "Yes" : "No");
}

void PersonalityStoryHandler::UpdateCandidatePersonality(StoryContext& context) {
    const CategoryInfo* info = GetCategoryInfo(_personalityCategory);
    const auto& state = Model::GameState::Current();
    const auto candidate = state ? state->Candidate() : nullptr;
    if (info && candidate && candidate->Personality) {
        auto& personality = *candidate->Personality;
        // The guard keeps a repeated talk about a known trait from being reported to the daily
        // challenges again. The reveal comes before the report because the count is read from the
        // personality afterwards.
        if (!personality.TraitsRevealed[static_cast<size_t>(info->trait)]) {
            personality.RevealTrait(info->trait);
            state->Player.DailyChallenges.ReportEvent(Model::ChallengeEventType::TraitsRevealed,
                                                      personality.TraitsRevealedCount());
            if (auto* ui = _personalityTraitsUI.Get(); ui && ui->CandidateTraits())
                ui->CandidateTraits()->Setup(personality);
        }
    }
    // Done for a trait that was already known too, so both panels end with the match shown and
    // without the pulse that the setup may have started.
    if (auto* ui = _personalityTraitsUI.Get(); ui && info) {
        for (UIPersonalityTraits* panel : {ui->ClientTraits(), ui->CandidateTraits()}) {
            if (!panel) continue;
            panel->UpdateBackingForMatch(_personalityCategory, _clientPersonalityValue == _candidatePersonalityValue);
            panel->StopPulseIcons();
        }
    }
    context.GoToDefaultOutput();
}

// Compares the claimed side, not the client's true one. A client without the trait who claims
// answer A to a candidate with it gets "match", although GiveAnswer sent the story to "lie". The
// claim must have been stored in this run before this node is reached.
void PersonalityStoryHandler::PersonalityOutcome(StoryContext& context) {
    context.GoToNamedOutput(_chosenClientPersonalityValue == _candidatePersonalityValue ? "match" : "mismatch");
}

// Records the claim for PersonalityOutcome and sets the client's line before moving on, since the
// next node may show that text. The output depends on the client's own trait and not on the
// candidate's.
void PersonalityStoryHandler::GiveAnswer(StoryContext& context, bool answerA) {
    _chosenClientPersonalityValue = answerA;
    AddLocalisedStringForGameTextSymbol("@PersonalityClientAnswer", answerA ? _answerA : _answerB);
    context.GoToNamedOutput(answerA == _clientPersonalityValue ? "truth" : "lie");
}

void PersonalityStoryHandler::TruthOrLieChoice(StoryContext& context) {
    auto bubble = CreateChoiceBubbleContext(context, false);
    // Other datasets are not this handler's choice, so nothing is shown or stored for them.
    if (bubble.Dataset != "truthOrLie") return;
    // With equal traits there is nothing to gain from a lie, so no bubble opens and the true
    // answer is given at once, leading to "truth" and later "match". When the bubble does open the
    // traits differ, so the truth gives "mismatch" and the lie "match".
    if (_clientPersonalityValue == _candidatePersonalityValue) {
        GiveAnswer(context, _clientPersonalityValue);
        return;
    }
    auto option = [&](bool answerA) {
        UIChoiceBubble::ConfigItem item;
        item.displayText = answerA ? _buttonTextA : _buttonTextB;
        item.iconName = answerA ? _buttonIconA : _buttonIconB;
        const bool truthful = answerA == _clientPersonalityValue;
        item.style = truthful ? UIChoiceBubble::ButtonStyle::Blue : UIChoiceBubble::ButtonStyle::Red;
        item.truthOrLie = truthful ? UIChoiceBubble::TruthOrLie::Truth : UIChoiceBubble::TruthOrLie::Lie;
        // Selection happens after this function has returned, so the callback takes answerA by
        // value; a reference to the parameter would dangle. The outer lambda may capture by
        // reference because it is called just below.
        item.onSelected = OnStory(context, [this, answerA](StoryContext& story) { GiveAnswer(story, answerA); });
        return item;
    };
    // The client's true answer comes first.
    bubble.AddConfigItem(option(_clientPersonalityValue));
    bubble.AddConfigItem(option(!_clientPersonalityValue));
    ShowChoiceBubble(bubble);
}

void PersonalityStoryHandler::Cleanup() {
    DateStoryHandler::Cleanup();
    const CategoryInfo* info = GetCategoryInfo(_personalityCategory);
    // Marks the category in the couple's history, which is what a later run's "Had Personality
    // Conversation?" reads.
    if (const auto history = CurrentHistory(); history && info)
        history->Conversations.Personality[static_cast<size_t>(_personalityCategory)] = true;
    if (const auto& state = Model::GameState::Current())
        state->Player.DailyChallenges.ReportEvent(Model::ChallengeEventType::ConversationHad,
                                                  static_cast<int>(ConversationTypeForCategory(_personalityCategory)));
    // These are the symbols added by SetupPersonalityCategory and GiveAnswer. One added there has
    // to be listed here as well, or its text stays registered after the talk.
    for (const char* symbol : {"@PersonalityQuestion", "@PersonalityAnswerA", "@PersonalityAnswerB",
                               "@PersonalityPositive", "@PersonalityNegative", "@PersonalityCandidateAnswer",
                               "@PersonalityClientAnswer"})
        Model::GameText::RemoveSymbolProcessor(symbol);
    if (auto* ui = _personalityTraitsUI.Get()) ui->MoveOffscreen(true);
}

} // namespace QOVA
