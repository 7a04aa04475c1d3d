/*
 * Hooks three static handlers into the story graph, and each looks up the current game when its
 * node runs. A handler must also move the story on itself: the number query stores its result and
 * pops the call stack, while the other two leave through an output.
 */
#include "date/flow/DateNodeHandler.h"

#include <algorithm>
#include <cctype>

#include "core/story/BuiltInNodeHelpers.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryVariableType.h"
#include "model/progression/MinigameStatTracker.h"
#include "model/state/GameState.h"

namespace QOVA {

void DateNodeHandler::Setup(INodeHandlerRegister& nodeRegister) {
    nodeRegister.RegisterNodeHandler(DateNumberNode, &GetDateNumberHandler);
    nodeRegister.RegisterNodeHandler(CheckCandidateWalkoutNode, &CheckCandidateWalkoutHandler);
    nodeRegister.RegisterNodeHandler(UpdateWorstFailStatNode, &UpdateWorstMinigameFailStatHandler);
}

void DateNodeHandler::GetDateNumberHandler(OrvaData::StoryContext& context) {
    std::int64_t number = 0;
    const auto& state = Model::GameState::Current();
    // With no state, history or candidate the number stays 0 and is still stored, so the story
    // gets a value either way.
    if (state && state->ClientDatingHistory && state->Candidate())
        number = static_cast<std::int64_t>(
            state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(state->Candidate()->ID())->Dates.size());
    OrvaData::BuiltInNodeHelpers::StoreFixed(context, "number", OrvaData::StoryVariableType::intString, number);
    context.PopCallStack();
}

void DateNodeHandler::CheckCandidateWalkoutHandler(OrvaData::StoryContext& context) {
    bool walkout = false;
    const auto& state = Model::GameState::Current();
    if (state && state->Date) {
        const auto& date = *state->Date;
        // PreDateInfo may be null, which counts as not late; strikes alone can then still give
        // "Yes".
        bool late = date.PreDateInfo && date.PreDateInfo->WasLateEnoughForWalkout();
        walkout = date.HasReachedMaxStrikes() || late;
    }
    context.GoToNamedOutput(walkout ? "Yes" : "No");
}

std::string DateNodeHandler::WorstFailKey(const std::string& storyName) {
    std::string key = storyName;
    std::replace(key.begin(), key.end(), ' ', '_');
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

void DateNodeHandler::UpdateWorstMinigameFailStatHandler(OrvaData::StoryContext& context) {
    // Without a game nothing is tracked, yet the node still leaves by its default output.
    if (const auto& state = Model::GameState::Current())
        Model::MinigameStatTracker::TrackUniqueFlag(state->Player.Stats, WorstFailKey(context.StoryName()),
                                                    Model::MinigameStatType::WorstFails, WorstFailStat);
    context.GoToDefaultOutput();
}

} // namespace QOVA
