/*
 * Keeps the record of one client and candidate, answering questions about their dates by scanning
 * the list each time. Chemistry is held in two parts: whole points from 0 to 3, and a fill stored
 * as a fraction of 60 units. Adding chemistry turns the fill back into units, adds to it and
 * carries at most one point over, with events telling listeners of each change.
 */
#include "model/dates/ClientDatingHistoryWithCandidate.h"

#include <algorithm>

#include "core/toolbox/MathToolbox.h"
#include "model/progression/Player.h"
#include "model/state/GameState.h"

namespace QOVA::Model {

std::int32_t ClientDatingHistoryWithCandidate::ChemistryValue() const {
    // Rounding recovers the whole unit count from the stored fraction. 20 units are kept as
    // roughly 0.3333, and times 60 that may land a hair off 20, where cutting off the decimals
    // could lose a unit.
    return static_cast<std::int32_t>(VXToolbox::MathToolbox::Round(
        static_cast<double>(_normalizedChemistryValue) * MAX_CHEMISTRY_VALUE, VXToolbox::MidpointRounding::ToEven));
}

std::int32_t ClientDatingHistoryWithCandidate::NumGoodDates() const {
    return static_cast<std::int32_t>(
        std::count_if(Dates.begin(), Dates.end(), [](const DateHistory& d) { return d.IsGoodDate(); }));
}

bool ClientDatingHistoryWithCandidate::HadBadDate() const {
    // Dates are judged by their outcome alone, and one bad date is enough.
    return std::any_of(Dates.begin(), Dates.end(), [](const DateHistory& d) { return DateHistory::IsBad(d.Outcome); });
}

void ClientDatingHistoryWithCandidate::AddConversationTopic(ConversationType type, Player& player) {
    // The event is reported for every conversation, even on a topic already discussed; only the
    // list of topics is kept free of repeats.
    player.DailyChallenges.ReportEvent(ChallengeEventType::ConversationHad, static_cast<int>(type));
    if (!HadConversation(type)) Conversations.DiscussedTopics.push_back(type);
}

bool ClientDatingHistoryWithCandidate::HadConversation(ConversationType type) const {
    auto all = Conversations.GetAllDiscussedTopics();
    return std::find(all.begin(), all.end(), type) != all.end();
}

void ClientDatingHistoryWithCandidate::AddChemistry(std::int32_t units, GameState& gameState) {
    // With all three points collected, further units are dropped and no event is raised.
    if (_chemistryPoints >= MAX_CHEMISTRY_POINTS) {
        _normalizedChemistryValue = 0;
        return;
    }
    const float before = _normalizedChemistryValue;
    // With a fill of 50, adding 20 gives 70: one point is completed and 10 units stay, a fill of
    // about 0.17. Adding 5 instead gives 55 and only moves the fill.
    const std::int32_t total = ChemistryValue() + units;
    if (total < MAX_CHEMISTRY_VALUE) {
        _normalizedChemistryValue = static_cast<float>(total) / MAX_CHEMISTRY_VALUE;
        OnChemistryValueChanged(before, _normalizedChemistryValue);
        return;
    }
    // Listeners hear of the full bar first, then of the new point, and last of the remaining fill.
    // The stored fill still has its old value during the first two events.
    OnChemistryValueChanged(before, 1.0f);
    _chemistryPoints = std::min(_chemistryPoints + 1, MAX_CHEMISTRY_POINTS);
    OnChemistryPointAdded(_chemistryPoints);
    gameState.Player.Stats.UpdateStat("chemistryPointsCollected");
    _normalizedChemistryValue = static_cast<float>(total - MAX_CHEMISTRY_VALUE) / MAX_CHEMISTRY_VALUE;
    // The last point leaves no remainder: 50 plus 20 on top of two points ends at three points and
    // a fill of 0.
    if (_chemistryPoints >= MAX_CHEMISTRY_POINTS) {
        _normalizedChemistryValue = 0;
        gameState.Player.Achievements.UnlockAchievement("#achievement3");
    }
    OnChemistryValueChanged(before, _normalizedChemistryValue);
}

void ClientDatingHistoryWithCandidate::RemoveChemistryPoint(Player& player) {
    // With no points left nothing happens, so neither the event nor the spending statistic is
    // triggered.
    if (_chemistryPoints <= 0) return;
    --_chemistryPoints;
    // The event carries the count after the removal. The fill is not touched, and dropping below
    // three points lets AddChemistry count again.
    OnChemistryPointRemoved(_chemistryPoints);
    player.Stats.UpdateStat("chemistryPointsSpent");
}

bool ClientDatingHistoryWithCandidate::HasVenueBeenVisited(DateVenue venue) const {
    return std::any_of(Dates.begin(), Dates.end(), [venue](const DateHistory& d) { return d.Venue == venue; });
}

void ClientDatingHistoryWithCandidate::Describe(Platform::DataTreeSchema<ClientDatingHistoryWithCandidate>& s) {
    using H = ClientDatingHistoryWithCandidate;
    // The two private chemistry fields are stored as well, so a loaded history resumes with its
    // points and fill. The events are not registered.
    s.Member("CandidateGender", &H::CandidateGender)
        .Member("Dates", &H::Dates)
        .Member("Conversations", &H::Conversations)
        .Member("NumLiesTold", &H::NumLiesTold)
        .Member("_chemistryPoints", &H::_chemistryPoints)
        .Member("_normalizedChemistryValue", &H::_normalizedChemistryValue)
        .Member("AskedJuicySecretsQuestions", &H::AskedJuicySecretsQuestions)
        .Member("CurrentJuicySecretsQuestionIndex", &H::CurrentJuicySecretsQuestionIndex)
        .Member("CurrentJuicySecretsQuestionProgress", &H::CurrentJuicySecretsQuestionProgress);
}

} // namespace QOVA::Model
