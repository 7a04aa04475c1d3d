#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "model/characters/Character.h"
#include "model/matchmaking/CharacterMatcher.h"
#include "model/matchmaking/CoupleRelationshipStatus.h"
#include "platform/DateTime.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// The lasting result of a match: both scores, each side's relationship level, the couple's
// status, kids and reputation worth, and each side's best and worst hobby.
class MatchedCouple {
public:
    static constexpr const char* LetterThresholdsTable = "letter_thresholds";
    static constexpr const char* NumberOfKidsTable = "number_of_kids";
    static constexpr std::int32_t ReputationColumn = 7;

    std::shared_ptr<Character> Client;
    std::shared_ptr<Character> Candidate;
    std::int32_t ClientMatchScore = 0;
    std::int32_t CandidateMatchScore = 0;
    std::int32_t ClientRelationshipLevel = 0;
    std::int32_t CandidateRelationshipLevel = 0;
    CoupleRelationshipStatus RelationshipStatus = CoupleRelationshipStatus::Positive;
    std::string ClientBestFeature;
    std::string ClientWorstFeature;
    std::string CandidateBestFeature;
    std::string CandidateWorstFeature;
    // The system's UTC time, not the game clock.
    Platform::DateTime CoupleStartDateTime;
    std::int32_t LiesTold = 0;
    std::int32_t NumberOfKids = 0;
    std::int32_t JuicySecretsRevealed = 0;

    virtual ~MatchedCouple() = default;

    // From a matcher that has just matched this client (as c1) and candidate (as c2).
    void Setup(std::shared_ptr<Character> client, std::shared_ptr<Character> candidate, const CharacterMatcher& matcher,
               std::int32_t liesTold);

    std::int32_t RelationshipLevelForCouple() const;
    std::int32_t ReputationFromRelationshipLevel() const;
    // The rating letter of the couple's level.
    std::string GradeFromRelationshipLevel() const;

    virtual std::string ToString() const;

    // The level of one side: -5..-1 or 1..5 from its score and affluence.
    static std::int32_t RelationshipLevelFor(std::int32_t matchScore, std::int32_t affluence);
    static CoupleRelationshipStatus StatusFor(std::int32_t clientLevel, std::int32_t candidateLevel);

    static void Describe(Platform::DataTreeSchema<MatchedCouple>& s);
};

} // namespace QOVA::Model
