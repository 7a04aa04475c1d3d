/*
 * Compares the candidate's affluence with the venue's difficulty, and the venues of the couple's
 * dates with one another. Setup reads both levels once for the run and the nodes use those stored
 * values, while the static rules work on their arguments alone.
 */
#include "date/topics/RestaurantStoryHandler.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/story/StoryContext.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/Character.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/dates/Date.h"
#include "model/dates/DateVenueHelper.h"
#include "model/state/GameState.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
// Compared with the difficulty that Setup casts to int, so these numbers have to agree with the
// enumerators of Model::Difficulty.
constexpr int Easy = 1, Medium = 2, Hard = 3;
}

RestaurantStoryHandler::RestaurantStoryHandler() {
    AddPrototype("Unimpressed?", [this](OrvaData::StoryContext& context) {
        context.GoToNamedOutput(Unimpressed(_candidateAffluenceLevel, _restaurantDifficultyLevel));
    });
    AddPrototype("Impressed?", [this](OrvaData::StoryContext& context) {
        const int level = ImpressedScoreLevel(_candidateAffluenceLevel, _restaurantDifficultyLevel);
        // The score is attached before the node is left, and a candidate who is not impressed gets
        // no "scoreLevel" at all.
        if (level > 0) AddIntOutputToCurrentStoryNode(context, "scoreLevel", level);
        GoToTrueFalse(context, level > 0);
    });
    AddPrototype("Revisit?", [](OrvaData::StoryContext& context) {
        std::vector<Model::DateVenue> venues;
        if (auto history = CurrentHistory())
            for (const auto& date : history->Dates) venues.push_back(date.Venue);
        context.GoToNamedOutput(Revisit(venues));
    });
}

void RestaurantStoryHandler::Setup(INodeHandlerRegister& handlerRegister) {
    DateStoryHandler::Setup(handlerRegister);
    _candidateAffluenceLevel = CandidateAffluence();
    const auto& state = Model::GameState::Current();
    const auto venue = state && state->Date ? state->Date->Venue : Model::DateVenue::Unknown;
    const auto difficulty = Model::DateVenueHelper::GetDifficultyForVenue(venue);
    // An unknown venue, or no date at all, counts as the easiest.
    _restaurantDifficultyLevel = difficulty == Model::Difficulty::Unknown ? Easy : static_cast<int>(difficulty);
}

int RestaurantStoryHandler::CandidateAffluence() {
    const auto& state = Model::GameState::Current();
    if (!state || !state->Candidate() || !state->Candidate()->Personality) return 0;
    auto table = SpreadsheetDatabase::Instance().GetTable("occupations");
    const std::string text =
        table ? table->GetValue(state->Candidate()->Personality->Occupation(), "Success") : std::string();
    std::int32_t affluence = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(text, affluence)) {
        Platform::Log::Error("Failed to parse " + text + " as int");
        return 0;
    }
    return affluence;
}

// Only the two richest levels listed can be let down: 3 by an easy venue, 4 by an easy or medium
// one.
std::string RestaurantStoryHandler::Unimpressed(int affluence, int difficulty) {
    if (affluence == 3 && difficulty == Easy) return "Yes 2 Star";
    if (affluence == 4 && (difficulty == Easy || difficulty == Medium)) return "Yes 3 Star";
    return "No";
}

// A step up in affluence costs one level: a hard venue scores 3, 2 and 1 for affluence 1, 2 and 3.
// Easy venues score nothing, nor does affluence outside 1 to 3.
int RestaurantStoryHandler::ImpressedScoreLevel(int affluence, int difficulty) {
    switch (affluence) {
    case 1: return difficulty == Hard ? 3 : difficulty == Medium ? 2 : 0;
    case 2: return difficulty == Hard ? 2 : difficulty == Medium ? 1 : 0;
    case 3: return difficulty == Hard ? 1 : 0;
    default: return 0;
    }
}

std::string RestaurantStoryHandler::Revisit(const std::vector<Model::DateVenue>& venues) {
    if (venues.size() == 2) return venues[0] == venues[1] ? "Back to Back" : "No";
    if (venues.size() != 3) return "No";
    // The last venue is the one being judged, so P, Q, Q is "Back to Back" but P, P, Q is "No".
    // Lists of other lengths were answered above.
    if (venues[1] == venues[2]) return venues[0] == venues[2] ? "Three Times" : "Back to Back";
    return venues[0] == venues[2] ? "Date 1 and 3 Revisit" : "No";
}

} // namespace QOVA
