/*
 * Works out the mark order, the texts and the model access that the challenge views share, without
 * touching a screen object.
 */
#include "menus/challenges/DailyChallengesRules.h"

#include <fmt/format.h>

#include "model/progression/DailyChallenges.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"

namespace QOVA::DailyChallengesRules {

// Goes through the challenges once per state, so in progress, claimed, completed comes out as
// claimed, completed, in progress.
std::vector<Model::DailyChallengeState> MarkStates(const Model::DailyChallenges& challenges) {
    using Model::DailyChallengeState;
    std::vector<DailyChallengeState> marks;
    for (DailyChallengeState state :
         {DailyChallengeState::Claimed, DailyChallengeState::Completed, DailyChallengeState::InProgress})
        for (const auto& [key, data] : challenges.GetChallenges())
            if (data.State == state) marks.push_back(state);
    return marks;
}

std::string TimeLeftText(Platform::DateTime utcNow) {
    const Platform::TimeSpan left = utcNow.Date().AddDays(1) - utcNow;
    // Hours come from the total ticks because at exactly midnight a full day is left, which must
    // read "24:00:00". At 21:30:15 the result is "02:29:45".
    const int hours = static_cast<int>(left.Ticks() / Platform::TimeSpan::TicksPerHour);
    return fmt::format("{:02}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}

std::string RewardText(int pearls) {
    std::string text = Model::GameText::GetString("#dailyChallengeReward");
    const std::string symbol = "@pearls";
    const std::string number = std::to_string(pearls);
    // The search resumes behind the inserted number, so every placeholder is replaced and new text
    // is not scanned again.
    for (auto at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + number.size()))
        text.replace(at, symbol.size(), number);
    return text;
}

std::string ProgressText(int progress, int target) { return fmt::format("{0}/{1}", progress, target); }

Model::DailyChallenges* Challenges() {
    const auto& state = Model::GameState::Current();
    // Points into the current game state, so fetch it afresh for each use instead of storing it.
    return state ? &state->Player.DailyChallenges : nullptr;
}

} // namespace QOVA::DailyChallengesRules
