#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/characters/Gender.h"
#include "model/dates/ConversationHistory.h"
#include "model/dates/DateHistory.h"
#include "model/dates/DateVenue.h"
#include "model/progression/ConversationType.h"
#include "model/progression/Event.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

class GameState;
class Player;

// What happened between the client and one candidate over all their dates: the dates, the
// talk, the lies, the chemistry and the juicy-secret questions.
class ClientDatingHistoryWithCandidate {
public:
    static constexpr std::int32_t MAX_CHEMISTRY_POINTS = 3;
    static constexpr std::int32_t MAX_CHEMISTRY_VALUE = 60;

    Gender CandidateGender = Gender::Male;
    // Oldest first; the last is the current or latest date.
    std::vector<DateHistory> Dates;
    ConversationHistory Conversations;
    std::int32_t NumLiesTold = 0;

    Event<std::int32_t> OnChemistryPointAdded;
    Event<std::int32_t> OnChemistryPointRemoved;
    // (old fill, new fill), fills as fractions of a point.
    Event<float, float> OnChemistryValueChanged;

    std::vector<std::string> AskedJuicySecretsQuestions;
    std::int32_t CurrentJuicySecretsQuestionIndex = -1;
    std::int32_t CurrentJuicySecretsQuestionProgress = 1;

    std::int32_t ChemistryPoints() const { return _chemistryPoints; }
    float NormalizedChemistryValue() const { return _normalizedChemistryValue; }
    // The fill in units (0..59 normally).
    std::int32_t ChemistryValue() const;

    std::int32_t NumGoodDates() const;
    bool HadBadDate() const;
    bool HasPreviousDates() const { return !Dates.empty(); }
    // The last entry of Dates; null when there is none.
    DateHistory* CurrentDate() { return Dates.empty() ? nullptr : &Dates.back(); }
    const DateHistory* CurrentDate() const { return Dates.empty() ? nullptr : &Dates.back(); }

    void AddConversationTopic(ConversationType type, Player& player);
    bool HadConversation(ConversationType type) const;

    // One call completes at most one point; a remainder stays in the fill.
    void AddChemistry(std::int32_t units, GameState& gameState);
    void RemoveChemistryPoint(Player& player);

    void UpdateCurrentJuicySecretQuestion(std::int32_t index, std::int32_t progress) {
        CurrentJuicySecretsQuestionIndex = index;
        CurrentJuicySecretsQuestionProgress = progress;
    }
    void ClearCurrentJuicySecretQuestion() { UpdateCurrentJuicySecretQuestion(-1, 1); }

    bool HasVenueBeenVisited(DateVenue venue) const;

    static void Describe(Platform::DataTreeSchema<ClientDatingHistoryWithCandidate>& s);

private:
    std::int32_t _chemistryPoints = 0;
    float _normalizedChemistryValue = 0.0f;
};

} // namespace QOVA::Model
