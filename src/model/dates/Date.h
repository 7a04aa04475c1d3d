#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "model/characters/CharacterPersonality.h"
#include "model/characters/generation/VenueStaff.h"
#include "model/dates/DateCharacters.h"
#include "model/dates/DateStrikeReason.h"
#include "model/dates/DateVenue.h"
#include "model/dates/Difficulty.h"
#include "model/dates/MenuMiniGameResult.h"
#include "model/dates/PreDateInfo.h"
#include "model/progression/Event.h"
#include "platform/EnumInfo.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

class GameState;
class Player;

// One date in progress: venue, people present, scores, strikes, weather, food, dilemmas and
// the bonus items caught.
class Date {
public:
    QOVA_NESTED_ENUM(ScoringCharacter, Client = 0, Candidate = 1)

    Event<> OnStrikeAdded;
    Event<> OnStrikeRemoved;

    DateVenue Venue = DateVenue::Unknown;
    DateCharacters Characters;
    std::shared_ptr<Model::PreDateInfo> PreDateInfo = std::make_shared<Model::PreDateInfo>();
    std::int32_t ClientScore = 0;
    std::int32_t CandidateScore = 0;
    std::int32_t Strikes = 0;
    // Every strike ever added in this date; removals do not lower it.
    std::int32_t TotalStrikes = 0;
    DateStrikeReason LastStrikeReason = DateStrikeReason::Unknown;
    bool IsGoodWeather = false;
    bool DiscussedWeather = false;
    std::string ChosenFoodKey;
    std::string ChosenClientFoodKey;
    bool AteDessert = false;
    std::string ChosenDessertKey;
    MenuMiniGameResult CandidateFoodOpinion = MenuMiniGameResult::Fail;
    std::string MidDateDilemma;
    std::string EndDateDilemma;
    bool MidDateMinigameSuccess = false;
    bool EndDateMinigameSuccess = false;
    bool CaughtCoin = false;
    bool CaughtCherub = false;
    std::int32_t MaxStrikes = 3;

    // For reading a save file.
    Date() = default;
    // The order of the seeded draws here is part of a date's replay.
    Date(GameState& gameState, DateVenue venue, const std::shared_ptr<VenueStaff>& staff);

    bool CandidateIgnoreFood() const { return CandidateFoodOpinion == MenuMiniGameResult::Fail; }
    Model::Difficulty Difficulty() const;

    void AddStrike(DateStrikeReason reason);
    void RemoveStrike();
    bool HasReachedMaxStrikes() const { return Strikes >= MaxStrikes; }
    void UpdateCharacterScore(ScoringCharacter character, std::int32_t change);
    void NotifyCaughtItem(bool isCoin, Player& player);
    void ReportMinigameSuccess(const std::string& dilemmaKey, Player& player);
    // Whether the candidate showed a trait or a secret during the date that was hidden before it.
    bool CheckForCandidatePersonalityChanges(const CharacterPersonality& current) const;

    // Strikes allowed by the candidate's affluence: 4 gives 1, 3 gives 2, any other 3.
    static std::int32_t MaxStrikesForAffluence(std::int32_t affluence);

    static void Describe(Platform::DataTreeSchema<Date>& s);

private:
    std::shared_ptr<CharacterPersonality> _candidatePersonalityBeforeDate;
};

} // namespace QOVA::Model
