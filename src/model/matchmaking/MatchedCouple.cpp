/*
 * Turns a finished matcher run into the stored outcome of a couple. Setup copies the scores, picks
 * the hobbies, turns each score into a level through a threshold table, and takes the status from
 * the signs of the two levels. The level of the couple rests on that status, and kids, reputation
 * and grade rest on the level of the couple. The status therefore has to be set before any of
 * these is asked for, which is the order Setup keeps.
 */
#include "model/matchmaking/MatchedCouple.h"

#include <array>

#include <fmt/format.h>

#include "core/toolbox/MathToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/letters/LetterRatingHelper.h"
#include "model/matchmaking/TableCells.h"

namespace QOVA::Model {
namespace {

// A missing character or personality counts as the lowest affluence, so the table lookups still
// get a column.
std::int32_t AffluenceOf(const Character* c) {
    return c && c->Personality ? c->Personality->Affluence() : CharacterPersonality::MIN_AFFLUENCE;
}

// Best: the highest score, the earlier hobby on a tie. Worst: the lowest, the later on a tie.
void BestAndWorst(const std::array<std::int32_t, 3>& scores, const Character* owner, std::string& best,
                  std::string& worst) {
    // Without an owner or personality both strings keep what they held before.
    if (!owner || !owner->Personality) return;
    // The two searches start at opposite ends and compare strictly, so best and worst are
    // different positions even when all scores are equal: 1, 1, 1 gives the first hobby as best
    // and the third as worst.
    int b = 0, w = 2;
    for (int i = 1; i < 3; ++i)
        if (scores[static_cast<std::size_t>(i)] > scores[static_cast<std::size_t>(b)]) b = i;
    for (int i = 1; i >= 0; --i)
        if (scores[static_cast<std::size_t>(i)] < scores[static_cast<std::size_t>(w)]) w = i;
    best = owner->Personality->Hobbies[static_cast<std::size_t>(b)];
    worst = owner->Personality->Hobbies[static_cast<std::size_t>(w)];
}

} // namespace

std::int32_t MatchedCouple::RelationshipLevelFor(std::int32_t matchScore, std::int32_t affluence) {
    auto table = GenerationTable::Get(LetterThresholdsTable);
    // Affluence picks the column, and the highest row whose threshold the score reaches wins. Rows
    // 10 to 6 give levels 5 to 1 and rows 5 to 2 give -1 to -4, so 0 is skipped; a score below all
    // of them gives -5.
    for (std::int32_t row = 10; row >= 2; --row)
        if (TableCells::Int(table, row, affluence) <= matchScore) return row <= 5 ? row - 6 : row - 5;
    return -5;
}

CoupleRelationshipStatus MatchedCouple::StatusFor(std::int32_t clientLevel, std::int32_t candidateLevel) {
    bool client = clientLevel > 0, candidate = candidateLevel > 0;
    if (client && candidate) return CoupleRelationshipStatus::Positive;
    if (!client && candidate) return CoupleRelationshipStatus::ClientNegative;
    if (client && !candidate) return CoupleRelationshipStatus::CandidateNegative;
    return CoupleRelationshipStatus::BothNegative;
}

void MatchedCouple::Setup(std::shared_ptr<Character> client, std::shared_ptr<Character> candidate,
                          const CharacterMatcher& matcher, std::int32_t liesTold) {
    // The parameters are empty after these moves, so the code below reads the members instead.
    Client = std::move(client);
    Candidate = std::move(candidate);
    ClientMatchScore = matcher.Character1.TotalMatchScore;
    CandidateMatchScore = matcher.Character2.TotalMatchScore;
    JuicySecretsRevealed = matcher.JuicySecretsRevealed;

    auto& c1 = matcher.Character1;
    auto& c2 = matcher.Character2;
    // The scores are used crosswise: those of the matcher's first character choose among the
    // candidate's hobbies, and those of the second among the client's.
    BestAndWorst({c1.Hobby1, c1.Hobby2, c1.Hobby3}, Candidate.get(), CandidateBestFeature, CandidateWorstFeature);
    BestAndWorst({c2.Hobby1, c2.Hobby2, c2.Hobby3}, Client.get(), ClientBestFeature, ClientWorstFeature);

    CoupleStartDateTime = Platform::DateTime::UtcNow();
    LiesTold = liesTold;

    auto clientAffluence = AffluenceOf(Client.get());
    auto candidateAffluence = AffluenceOf(Candidate.get());
    ClientRelationshipLevel = RelationshipLevelFor(ClientMatchScore, clientAffluence);
    CandidateRelationshipLevel = RelationshipLevelFor(CandidateMatchScore, candidateAffluence);
    RelationshipStatus = StatusFor(ClientRelationshipLevel, CandidateRelationshipLevel);

    NumberOfKids = 0;
    // Both sides must be at 5 to have kids: 4 and 5 average 4.5, which rounds to the even 4.
    if (RelationshipLevelForCouple() != 5) return;
    // The higher score is looked up with the affluence of the same side; the client's is used on a
    // tie.
    bool clientSide = ClientMatchScore >= CandidateMatchScore;
    auto score = clientSide ? ClientMatchScore : CandidateMatchScore;
    auto affluence = clientSide ? clientAffluence : candidateAffluence;
    auto kids = GenerationTable::Get(NumberOfKidsTable);
    // Stays at 2 when the score is below the threshold in column 0 of every row searched.
    NumberOfKids = 2;
    for (std::int32_t row = kids.Length() - 1; row >= 1; --row) {
        if (TableCells::Int(kids, row, 0) > score) continue;
        auto n = TableCells::Int(kids, row, affluence);
        // A cell of 3 or more becomes a random draw from 2 with n + 1 as the upper bound, so 4
        // calls Range(2, 5); a smaller cell is taken as it is.
        NumberOfKids = n >= 3 ? VXToolbox::RandomToolbox::Range(2, n + 1, true) : n;
        break;
    }
}

// A single negative side decides for the couple; otherwise the two levels are averaged. Halves go
// to the even number, so 1 and 2 give 2, and 2 and 3 give 2 as well. Levels of the same sign
// cannot average to 0.
std::int32_t MatchedCouple::RelationshipLevelForCouple() const {
    switch (RelationshipStatus) {
    case CoupleRelationshipStatus::ClientNegative:
        return ClientRelationshipLevel;
    case CoupleRelationshipStatus::CandidateNegative:
        return CandidateRelationshipLevel;
    default:
        return static_cast<std::int32_t>(VXToolbox::MathToolbox::Round(
            (ClientRelationshipLevel + CandidateRelationshipLevel) / 2.0, VXToolbox::MidpointRounding::ToEven));
    }
}

std::int32_t MatchedCouple::ReputationFromRelationshipLevel() const {
    auto level = RelationshipLevelForCouple();
    std::int32_t row = 0;
    // Reverses the row mapping of RelationshipLevelFor: level 3 is row 8 and level -4 is row 2.
    // Level -5 is row 1, which the threshold search does not read. Level 0 has no row and is worth
    // nothing.
    if (level >= 1 && level <= 5)
        row = level + 5;
    else if (level <= -1 && level >= -5)
        row = level + 6;
    else
        return 0;
    return TableCells::Int(GenerationTable::Get(LetterThresholdsTable), row, ReputationColumn);
}

std::string MatchedCouple::GradeFromRelationshipLevel() const {
    return LetterRatingHelper::GetRatingString(RelationshipLevelForCouple());
}

std::string MatchedCouple::ToString() const {
    return "MatchedCouple: " + (Client ? Client->DisplayName() : std::string()) + " & " +
           (Candidate ? Candidate->DisplayName() : std::string()) + ", " +
           fmt::format("Relationship Status: {0}, ",
                       Platform::EnumInfo<CoupleRelationshipStatus>::ToString(RelationshipStatus)) +
           fmt::format("Client Relationship Level: {0}, ", ClientRelationshipLevel) +
           fmt::format("Candidate Relationship Level: {0}, ", CandidateRelationshipLevel) +
           fmt::format("Lies Told: {0}, ", LiesTold) + fmt::format("Number of Kids: {0}", NumberOfKids);
}

void MatchedCouple::Describe(Platform::DataTreeSchema<MatchedCouple>& s) {
    using M = MatchedCouple;
    // Grade, reputation and the level of the couple are not listed, since they are worked out from
    // the status and levels that are.
    s.Member("Client", &M::Client)
        .Member("Candidate", &M::Candidate)
        .Member("ClientMatchScore", &M::ClientMatchScore)
        .Member("CandidateMatchScore", &M::CandidateMatchScore)
        .Member("ClientRelationshipLevel", &M::ClientRelationshipLevel)
        .Member("CandidateRelationshipLevel", &M::CandidateRelationshipLevel)
        .Member("RelationshipStatus", &M::RelationshipStatus)
        .Member("ClientBestFeature", &M::ClientBestFeature)
        .Member("ClientWorstFeature", &M::ClientWorstFeature)
        .Member("CandidateBestFeature", &M::CandidateBestFeature)
        .Member("CandidateWorstFeature", &M::CandidateWorstFeature)
        .Member("CoupleStartDateTime", &M::CoupleStartDateTime)
        .Member("LiesTold", &M::LiesTold)
        .Member("NumberOfKids", &M::NumberOfKids)
        .Member("JuicySecretsRevealed", &M::JuicySecretsRevealed);
}

} // namespace QOVA::Model
