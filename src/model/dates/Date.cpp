/*
 * Sets up a date from the game state and then tracks its strikes, scores, caught items and
 * mini-game results. Construction draws the weather, fills in the people at the venue, takes over
 * the pre-date info and derives the strike limit from the candidate's affluence. It also takes a
 * snapshot of the candidate's personality, which CheckForCandidatePersonalityChanges later
 * compares with the current one. Strike changes are announced through events, while caught items
 * and mini-game wins go to the player's daily challenges.
 */
#include "model/dates/Date.h"

#include <fmt/format.h>

#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/dates/DateVenueHelper.h"
#include "model/dates/DilemmasHelper.h"
#include "model/progression/Player.h"
#include "model/state/GameState.h"

namespace QOVA::Model {
namespace {

// The copy must not share the secrets, or revealing one would change the copy too.
std::shared_ptr<CharacterPersonality> DeepCopy(const CharacterPersonality& personality) {
    // Copying the personality copies just the pointers to its secrets. The loop then replaces each
    // set pointer with one to a new object, and empty slots stay empty.
    auto copy = std::make_shared<CharacterPersonality>(personality);
    for (auto& secret : copy->JuicySecrets)
        if (secret) secret = std::make_shared<JuicySecret>(*secret);
    return copy;
}

} // namespace

Date::Date(GameState& gameState, DateVenue venue, const std::shared_ptr<VenueStaff>& staff) : Venue(venue) {
    // The weather is drawn before the characters are set up; swapping the two would change which
    // random values each of them gets.
    IsGoodWeather = VXToolbox::RandomToolbox::RandomBool(true);
    Characters.Setup(gameState, venue, staff);
    // The date takes the info out of the game state, so a later date can't pick up the same
    // object. If there is none, an empty one is made and the pointer stays usable.
    PreDateInfo = gameState.PreDateInfo ? std::move(gameState.PreDateInfo) : std::make_shared<Model::PreDateInfo>();
    gameState.PreDateInfo = nullptr;
    // Without a candidate or a personality, the limit is worked out from the lowest affluence.
    std::int32_t affluence = CharacterPersonality::MIN_AFFLUENCE;
    if (gameState.Candidate() && gameState.Candidate()->Personality)
        affluence = gameState.Candidate()->Personality->Affluence();
    MaxStrikes = MaxStrikesForAffluence(affluence);
    // The snapshot has to be taken before the date reveals anything, or those reveals would count
    // as already known.
    if (gameState.Candidate() && gameState.Candidate()->Personality)
        _candidatePersonalityBeforeDate = DeepCopy(*gameState.Candidate()->Personality);
}

std::int32_t Date::MaxStrikesForAffluence(std::int32_t affluence) {
    if (affluence == 4) return 1;
    if (affluence == 3) return 2;
    return 3;
}

Model::Difficulty Date::Difficulty() const { return DateVenueHelper::GetDifficultyForVenue(Venue); }

void Date::AddStrike(DateStrikeReason reason) {
    // At the limit a further strike is dropped whole: no counter, reason or event changes. With
    // MaxStrikes 1, a second strike leaves TotalStrikes at 1, but after a removal the next one
    // raises it to 2.
    if (Strikes == MaxStrikes) return;
    ++Strikes;
    ++TotalStrikes;
    LastStrikeReason = reason;
    // Raised last, so listeners see the new counts and reason.
    OnStrikeAdded();
}

void Date::RemoveStrike() {
    // Strikes can't go below zero, and no event is raised when there is nothing to remove.
    // LastStrikeReason keeps its value after a removal.
    if (Strikes == 0) return;
    --Strikes;
    OnStrikeRemoved();
}

void Date::UpdateCharacterScore(ScoringCharacter character, std::int32_t change) {
    bool client = character == ScoringCharacter::Client;
    // A reference, so the addition below changes the member itself. The score has no lower or
    // upper limit here and a negative change lowers it.
    std::int32_t& score = client ? ClientScore : CandidateScore;
    std::int32_t old = score;
    score += change;
    Logger::Instance().Log(client ? fmt::format("Client score changed from {0} to {1}", old, score)
                                  : fmt::format("Candidate score changed from {0} to {1}", old, score));
}

void Date::NotifyCaughtItem(bool isCoin, Player& player) {
    (isCoin ? CaughtCoin : CaughtCherub) = true;
    // The flag is set before this test, so the coin and the cherub can be caught in either order.
    if (CaughtCoin && CaughtCherub) player.DailyChallenges.ReportEvent(ChallengeEventType::CaughtCoinAndCupid, 0);
}

void Date::ReportMinigameSuccess(const std::string& dilemmaKey, Player& player) {
    // A key that is neither of this date's dilemmas, such as the menu's, sets no flag but is still
    // reported to the challenges below.
    if (dilemmaKey == MidDateDilemma)
        MidDateMinigameSuccess = true;
    else if (dilemmaKey == EndDateDilemma)
        EndDateMinigameSuccess = true;
    player.DailyChallenges.ReportEvent(ChallengeEventType::MinigameSuccess, DilemmasHelper::GetIndex(dilemmaKey));
}

bool Date::CheckForCandidatePersonalityChanges(const CharacterPersonality& current) const {
    // Without a snapshot, as in a default-built Date, there is nothing to compare and the answer
    // is false.
    if (!_candidatePersonalityBeforeDate) return false;
    const auto& before = *_candidatePersonalityBeforeDate;
    for (int i = 0; i < CharacterPersonality::NUMBER_OF_TRAITS; ++i)
        if (current.TraitsRevealed[static_cast<std::size_t>(i)] && !before.TraitsRevealed[static_cast<std::size_t>(i)])
            return true;
    // Secrets are compared just when both sides have them; the traits above are checked
    // regardless.
    if (!current.HasJuicySecrets() || !before.HasJuicySecrets()) return false;
    for (int i = 0; i < CharacterPersonality::NUMBER_OF_JUICY_SECRETS; ++i) {
        auto& now = current.JuicySecrets[static_cast<std::size_t>(i)];
        auto& then = before.JuicySecrets[static_cast<std::size_t>(i)];
        // What counts is the step from nothing revealed to something: going from 0 topics to 2 is
        // a change, from 1 to 3 is not. A secret absent from the snapshot counts as having 0.
        if (now && now->NumTopicsRevealed > 0 && (!then || then->NumTopicsRevealed == 0)) return true;
    }
    return false;
}

void Date::Describe(Platform::DataTreeSchema<Date>& s) {
    s.Member("Venue", &Date::Venue)
        .Member("Characters", &Date::Characters)
        .Member("PreDateInfo", &Date::PreDateInfo)
        .Member("ClientScore", &Date::ClientScore)
        .Member("CandidateScore", &Date::CandidateScore)
        .Member("Strikes", &Date::Strikes)
        .Member("TotalStrikes", &Date::TotalStrikes)
        .Member("LastStrikeReason", &Date::LastStrikeReason)
        .Member("IsGoodWeather", &Date::IsGoodWeather)
        .Member("DiscussedWeather", &Date::DiscussedWeather)
        .Member("ChosenFoodKey", &Date::ChosenFoodKey)
        .Member("ChosenClientFoodKey", &Date::ChosenClientFoodKey)
        .Member("AteDessert", &Date::AteDessert)
        .Member("ChosenDessertKey", &Date::ChosenDessertKey)
        .Member("CandidateFoodOpinion", &Date::CandidateFoodOpinion)
        .Member("MidDateDilemma", &Date::MidDateDilemma)
        .Member("EndDateDilemma", &Date::EndDateDilemma)
        .Member("MidDateMinigameSuccess", &Date::MidDateMinigameSuccess)
        .Member("EndDateMinigameSuccess", &Date::EndDateMinigameSuccess)
        .Member("CaughtCoin", &Date::CaughtCoin)
        .Member("CaughtCherub", &Date::CaughtCherub)
        .Member("MaxStrikes", &Date::MaxStrikes);
}

} // namespace QOVA::Model
