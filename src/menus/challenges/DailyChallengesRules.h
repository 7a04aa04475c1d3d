#pragma once
#include <string>
#include <vector>

#include "model/progression/DailyChallengeData.h"
#include "platform/DateTime.h"

namespace QOVA::Model {
class DailyChallenges;
}

namespace QOVA {

// What the daily-challenges button and list show, apart from their screens.
namespace DailyChallengesRules {
// The marks of the button from the first: claimed challenges, then completed, then in progress.
std::vector<Model::DailyChallengeState> MarkStates(const Model::DailyChallenges& challenges);
// The time left until the next UTC midnight as "HH:MM:SS".
std::string TimeLeftText(Platform::DateTime utcNow);
// The pearl reward as the language file words it.
std::string RewardText(int pearls);
// "3/5".
std::string ProgressText(int progress, int target);
// The current game's challenges; none outside a game.
Model::DailyChallenges* Challenges();
} // namespace DailyChallengesRules

} // namespace QOVA
