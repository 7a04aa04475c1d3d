#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "model/characters/Character.h"

namespace QOVA::Model {

class GameState;

// Two characters judging each other, weighed by "letter_scoring" into two match scores
// (integer percentages of the attainable points).
class CharacterMatcher {
public:
    // One side's opinions of the other.
    struct CharacterMatchInformation {
        std::int32_t JobScore = 0;
        std::int32_t Hobby1 = 0;
        std::int32_t Hobby2 = 0;
        std::int32_t Hobby3 = 0;
        std::int32_t Horoscope = 0;
        std::int32_t EyeColourPreference = 0;
        std::int32_t HairColourPreference = 0;
        std::int32_t TotalMatchScore = 0;
    };

    struct PointsPercentagePair {
        double points = 0;
        double percentage = 0;
        bool positive = false;
    };

    static constexpr const char* LetterScoringTable = "letter_scoring";

    CharacterMatchInformation Character1;
    CharacterMatchInformation Character2;
    std::int32_t PersonalityMatch = 0;
    std::int32_t HoroscopeBeliefBonus = 0;
    std::int32_t InterestBonus = 0;
    std::int32_t JobBonus = 0;
    std::int32_t JuicySecretsRevealed = 0;
    tsl::ordered_map<std::string, PointsPercentagePair> PercentageDictionary;

    // c1 is the client, c2 the candidate; the secrets count only with a game state that has them unlocked.
    void MatchCharacters(const Character& c1, const Character& c2, const GameState* gameState);

private:
    std::int32_t ScoreSide(const CharacterMatchInformation& side, const std::string& suffix);
};

} // namespace QOVA::Model
