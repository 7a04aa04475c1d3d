/*
 * Runs the talk about jobs: the client claims a job, real or invented, and gives an opinion of the
 * candidate's. Setup clears the state of the last run, and Choice then shows one of two bubbles
 * depending on its dataset. The claimed job is kept until the run ends, because IncomeRating
 * judges the client by the claim and not by the real job. The jobs are handled as table keys and
 * turned into words only for display.
 */
#include "date/topics/OccupationStoryHandler.h"

#include <algorithm>

#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryVariableType.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/TranslationText.h"

namespace QOVA {

namespace {

using OrvaData::StoryContext;
using Style = UIChoiceBubble::ButtonStyle;
using Mark = UIChoiceBubble::TruthOrLie;

using TopicPeople::Candidate;
using TopicPeople::Client;
std::string JobOf(const std::shared_ptr<Model::Character>& character) {
    return character && character->Personality ? character->Personality->Occupation() : std::string();
}
// Inserts the job, with its article where the language puts one, where the symbol stood.
Model::GameTextSymbolProcessor JobInserter(std::string job) {
    // The processor owns its copy of the job, so it can outlive the caller. The language is read
    // when a line is processed, not when the symbol is registered.
    return [job = std::move(job)](std::string& buffer, std::size_t index) {
        Model::TranslationText::ReplaceOccupationInDialogue(Model::GameText::Language(), buffer, index, job);
    };
}

} // namespace

// Draws random rows until one holds a job that is neither person's and not offered yet. The number
// of draws is limited, so a table with no such job ends in an empty string and not in an endless
// loop.
std::string OccupationStoryHandler::GetRandomOccupationForClient(const std::string& clientJob,
                                                                 const std::string& candidateJob,
                                                                 const std::array<std::string, 3>& offered) {
    const auto table = Model::GenerationTable::Get(Table);
    if (table.Length() < 2) return {};
    for (int attempt = 0; attempt < MaxJobDraws; ++attempt) {
        const std::string& key = table.Cell(VXToolbox::RandomToolbox::Range(1, table.Length(), true), 0);
        if (key.empty() || key == clientJob || key == candidateJob) continue;
        if (std::find(offered.begin(), offered.end(), key) != offered.end()) continue;
        return key;
    }
    return {};
}

// Reads the "Success" column and never returns less than 1. A cell of "4" gives 4, while "0", a
// cell that is no number or a job not in the table gives 1.
int OccupationStoryHandler::IncomeRatingForJob(const std::string& jobKey) {
    const auto table = Model::GenerationTable::Get(Table);
    const int row = jobKey.empty() ? -1 : table.RowIndexByKey(jobKey);
    const std::string text = row > 0 ? table.Cell(row, table.ColumnIndex("Success")) : std::string();
    std::int32_t rating = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(text, rating, true)) rating = 0;
    return rating < 2 ? 1 : rating;
}

OccupationStoryHandler::OccupationStoryHandler() {
    // The candidate judges the client's real job here, whatever the client claimed. Without a
    // candidate the score is 0.
    AddPrototype("Score Client", [](StoryContext& context) {
        const auto candidate = Candidate();
        AnswerScore(context, candidate ? Model::CharacterScoring::ScoreOccupation(*candidate, JobOf(Client())) : 0);
    });
    AddPrototype("Had Job Conversation?", [](StoryContext& context) {
        GoToYesNo(context, HadConversation(Model::ConversationType::Occupation));
    });
    AddPrototype("Jobs Match?", [](StoryContext& context) { GoToYesNo(context, JobOf(Client()) == JobOf(Candidate())); });
    AddPrototype("Income Rating", [this](StoryContext& context) { IncomeRating(context); });
}

std::string OccupationStoryHandler::ClaimedOccupation() const {
    // A rating asked before the client's answer in this run judges the real job, not one left over
    // from another date.
    return _occupationClaimed ? _chosenClientOccupation : JobOf(Client());
}

void OccupationStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    RegisterChoice([this](StoryContext& context) { Choice(context); });
    // The candidate's job is known from the start, so its symbol is set here; the client's has to
    // wait for the pick in ClientJobChoice.
    AddGameTextSymbolProcessor("@CandidateOccupation", JobInserter(JobOf(Candidate())));
    _clientOccupationChoicesGenerated = false;
    _occupationClaimed = false;
}

void OccupationStoryHandler::Choice(StoryContext& context) {
    auto bubble = CreateChoiceBubbleContext(context, false);
    // For the opinion the roles are turned round: the client's taste scores the candidate's job.
    // Any other dataset leads to the client's own claim.
    if (bubble.Dataset == "candidateChoice") {
        const auto client = Client();
        const int score = client ? Model::CharacterScoring::ScoreOccupation(*client, JobOf(Candidate())) : 0;
        if (SetupClientOpinionChoice(bubble, context, score)) ShowChoiceBubble(bubble);
        return;
    }
    ClientJobChoice(context, bubble);
}

void OccupationStoryHandler::ClientJobChoice(StoryContext& context,
                                             StoryHandlerChoiceBubbleHelper::ChoiceBubbleContext& bubble) {
    const auto client = Client();
    // The options are drawn once per run, so showing the bubble again offers the same jobs. The
    // old ones are emptied first, or they would count as already offered.
    if (!_clientOccupationChoicesGenerated) {
        _occupationChoices = {};
        _occupationChoices[0] = JobOf(client);
        const std::string candidateJob = JobOf(Candidate());
        // The array being filled is passed along, so the job drawn for slot 2 can't repeat the one
        // in slot 1.
        for (size_t slot = 1; slot < _occupationChoices.size(); ++slot)
            _occupationChoices[slot] = GetRandomOccupationForClient(_occupationChoices[0], candidateJob, _occupationChoices);
        _clientOccupationChoicesGenerated = true;
    }
    const Model::Gender gender = client ? client->Gender : Model::Gender::Male;
    for (size_t slot = 0; slot < _occupationChoices.size(); ++slot) {
        const std::string job = _occupationChoices[slot];
        // A table too small for two invented jobs offers fewer.
        if (job.empty() && slot > 0) continue;
        UIChoiceBubble::ConfigItem item;
        item.displayText = Model::GameText::GetStringAndReplaceSymbolsWithGender(job, gender);
        item.style = slot == 0 ? Style::Blue : Style::Red;
        item.truthOrLie = slot == 0 ? Mark::Truth : Mark::Lie;
        // Picking stores the claim before the story moves on, so the next lines and a rating asked
        // later use it. Slot 0 is the real job and leads to "truth", the others to "lie".
        item.onSelected = OnStory(context, [this, job, slot](StoryContext& story) {
            _chosenClientOccupation = job;
            _occupationClaimed = true;
            AddGameTextSymbolProcessor("@ClientOccupation", JobInserter(job));
            story.GoToNamedOutput(slot == 0 ? "truth" : "lie");
        });
        bubble.AddConfigItem(std::move(item));
    }
    ShowChoiceBubble(bubble);
}

// Finds the character through the id in the node's reference, then rates that person's job.
// Without a reference or a matching character it logs an error and sets no rating.
void OccupationStoryHandler::IncomeRating(StoryContext& context) {
    const OrvaData::Json* value = context.GetValueFromCurrentNodeOrInputs("character", false);
    const OrvaData::Json* reference = value ? context.GetInstanceTypeAsReference(*value) : nullptr;
    if (!reference) {
        context.LogError("Character data is null.");
        return;
    }
    std::int32_t id = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(OrvaData::StoryJson::String(*reference, "_ref"), id)) id = 0;
    const auto& state = Model::GameState::Current();
    const auto client = Client();
    std::string job;
    // If the client's real job rates 2 but the claimed one 5, the result is 5. Other characters
    // are rated by their real job.
    if (client && client->ID() == id) {
        job = ClaimedOccupation();
    } else if (auto character = state ? state->GetCharacterByID(id) : nullptr) {
        job = JobOf(character);
    } else {
        context.LogError("Failed to get character from Game State with ID " + OrvaData::StoryJson::String(*reference, "_ref"));
        return;
    }
    // The rating is stored before the call stack is popped, so it is there when control returns to
    // the caller.
    context.NodeOutputData().MakeNodeOutputVariable(context.CurrentNode(), "rating", OrvaData::StoryVariableType::intString,
                                                    IncomeRatingForJob(job));
    context.PopCallStack();
}

void OccupationStoryHandler::Cleanup() {
    DateStoryHandler::Cleanup();
    RecordConversation(Model::ConversationType::Occupation);
    // Makes the next run draw new invented jobs.
    _clientOccupationChoicesGenerated = false;
}

} // namespace QOVA
