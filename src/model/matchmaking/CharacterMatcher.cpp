/*
 * Compares two characters and condenses the result into one percentage per side. MatchCharacters
 * first gathers the opinions of both sides and the values they share, such as matching traits and
 * bonuses. ScoreSide then weighs these with the scoring table, so it must run after they are all
 * set. Both scoring calls also write their breakdown into PercentageDictionary, where the suffix
 * "1" or "2" keeps the sides apart.
 */
#include "model/matchmaking/CharacterMatcher.h"

#include <vector>

#include "core/toolbox/Logger.h"
#include "core/toolbox/MathToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/state/GameState.h"

namespace QOVA::Model {
namespace {

// A character without a personality is judged through one shared default object, which lives on so
// that the returned reference stays valid.
const CharacterPersonality& PersonalityOf(const Character& c) {
    static const CharacterPersonality none;
    return c.Personality ? *c.Personality : none;
}

// 1 when the other's colour (a row of the table) is the one the judge prefers.
std::int32_t ColourPreference(const std::string& preference, const Character& other, const std::string& feature,
                              const std::string& tableName) {
    std::int32_t row = 0;
    // A feature that is not set or a row outside the table counts as no preference met, not as an
    // error.
    if (!other.Appearance.TryGetFeature(feature, row)) return 0;
    auto table = GenerationTable::Get(tableName);
    if (!table.HasRow(row)) return 0;
    return VXToolbox::StringToolbox::Compare(table.Cell(row, 0), preference) ? 1 : 0;
}

// A cell that does not parse is logged and read as 0, so a broken weight takes its entry out of
// both sums in ScoreSide.
double RealCell(const GenerationTable& table, std::int32_t row, std::int32_t column) {
    double value = 0;
    if (!VXToolbox::StringToolbox::TryParseDouble(table.Cell(row, column), value)) {
        Logger::Instance().LogError("Failed to parse cell " + std::to_string(row) + "," + std::to_string(column) +
                                    " of " + CharacterMatcher::LetterScoringTable);
        return 0;
    }
    return value;
}

// Fills the opinions the judge holds of the other, leaving TotalMatchScore to ScoreSide. Calling
// it twice with the characters swapped gives the two sides, which can differ.
void JudgeSide(CharacterMatcher::CharacterMatchInformation& side, const Character& judge, const Character& other) {
    const auto& otherPersonality = PersonalityOf(other);
    const auto& judgePersonality = PersonalityOf(judge);
    side.JobScore = CharacterScoring::ScoreOccupation(judge, otherPersonality.Occupation());
    side.Hobby1 = CharacterScoring::ScoreInterest(judge, otherPersonality.Hobbies[0]);
    side.Hobby2 = CharacterScoring::ScoreInterest(judge, otherPersonality.Hobbies[1]);
    side.Hobby3 = CharacterScoring::ScoreInterest(judge, otherPersonality.Hobbies[2]);
    side.Horoscope = CharacterScoring::ScoreHoroscope(judge, other.GetHoroscope());
    side.EyeColourPreference = ColourPreference(judgePersonality.EyeColourPreference, other,
                                                CharacterFeatureStrings::eyeColor, "eye_colour");
    side.HairColourPreference = ColourPreference(judgePersonality.HairColourPreference, other,
                                                 CharacterFeatureStrings::hairColor, "hair_colour");
}

} // namespace

void CharacterMatcher::MatchCharacters(const Character& c1, const Character& c2, const GameState* gameState) {
    const auto& p1 = PersonalityOf(c1);
    const auto& p2 = PersonalityOf(c2);
    // Cleared once here and not in ScoreSide, because the second side adds its entries to those of
    // the first.
    PercentageDictionary.clear();

    PersonalityMatch = 0;
    // Traits are compared position by position, so the count runs from 0 to NUMBER_OF_TRAITS.
    for (int i = 0; i < CharacterPersonality::NUMBER_OF_TRAITS; ++i)
        if (p1.Traits[static_cast<std::size_t>(i)] == p2.Traits[static_cast<std::size_t>(i)]) ++PersonalityMatch;

    JudgeSide(Character1, c1, c2);
    JudgeSide(Character2, c2, c1);

    // Differing beliefs give -1, not 0, so they pull the score down when their weight is positive.
    HoroscopeBeliefBonus = p1.HoroscopeBelief == p2.HoroscopeBelief ? 1 : -1;
    InterestBonus = 0;
    // One shared hobby at whatever position is enough, and further ones add nothing. Empty hobby
    // slots of the first character are skipped so that two blanks do not count as shared.
    for (auto& a : p1.Hobbies)
        for (auto& b : p2.Hobbies)
            if (!a.empty() && VXToolbox::StringToolbox::Compare(a, b)) InterestBonus = 1;
    JobBonus = !p1.Occupation().empty() && VXToolbox::StringToolbox::Compare(p1.Occupation(), p2.Occupation()) ? 1 : 0;

    JuicySecretsRevealed = 0;
    if (gameState && gameState->Progression.JuicySecretsUnlocked())
        for (auto& secret : p2.JuicySecrets)
            if (secret && secret->NumTopicsRevealed == JuicySecret::NUMBER_OF_TOPICS) ++JuicySecretsRevealed;

    Character1.TotalMatchScore = ScoreSide(Character1, "1");
    Character2.TotalMatchScore = ScoreSide(Character2, "2");
}

std::int32_t CharacterMatcher::ScoreSide(const CharacterMatchInformation& side, const std::string& suffix) {
    struct Entry {
        std::int32_t row;
        std::int32_t value;
        std::string prefix;
    };
    std::vector<Entry> entries;
    // Matching traits come first: with PersonalityMatch at 3, the first three entries have value 1
    // under the positive key and the rest have value 0 under the negative key.
    for (int i = 0; i < CharacterPersonality::NUMBER_OF_TRAITS; ++i) {
        bool shared = i < PersonalityMatch;
        entries.push_back({1, shared ? 1 : 0, shared ? "personality_positive_" : "personality_negative_"});
    }
    for (int i = 0; i < JuicySecret::NUMBER_OF_TOPICS; ++i)
        entries.push_back({10, i < JuicySecretsRevealed ? 1 : 0, "secrets_revealed_"});
    entries.push_back({2, side.JobScore, "job_score_"});
    entries.push_back({3, side.Hobby1, "hobby_1_"});
    entries.push_back({3, side.Hobby2, "hobby_2_"});
    entries.push_back({3, side.Hobby3, "hobby_3_"});
    entries.push_back({4, side.Horoscope, "horoscope_"});
    entries.push_back({5, HoroscopeBeliefBonus, "horoscope_belief_"});
    entries.push_back({6, InterestBonus, "interest_match_"});
    entries.push_back({7, JobBonus, "job_match_"});
    entries.push_back({8, side.EyeColourPreference, "eye_colour_pref_"});
    entries.push_back({9, side.HairColourPreference, "hair_colour_pref_"});

    auto table = GenerationTable::Get(LetterScoringTable);
    double values = 0, points = 0;
    tsl::ordered_map<std::string, PointsPercentagePair> breakdown;
    for (auto& entry : entries) {
        double max = RealCell(table, entry.row, 1);
        // Column 1 holds the maximum, column 3 the weight for values of at least 1, and column 2
        // the weight for lower ones. A value of 1 with maximum 2 and weight 3 adds 3 to values and
        // 6 to points.
        double weight = RealCell(table, entry.row, entry.value >= 1 ? 3 : 2);
        values += weight * entry.value;
        points += max * weight;
        auto key = entry.prefix + suffix;
        auto it = breakdown.find(key);
        // Entries with the same key share one record, and the first of them decides whether it is
        // positive. For secrets that means at least one is revealed, since the revealed ones come
        // first.
        if (it == breakdown.end()) it = breakdown.insert({key, PointsPercentagePair{0, 0, entry.value > 0}}).first;
        it.value().points += max * weight;
    }
    // Percentages need the final total, hence the second pass. They give a key's share of the
    // attainable points, not of the points scored: 6 of 24 gives 25.
    for (auto it = breakdown.begin(); it != breakdown.end(); ++it) {
        auto pair = it->second;
        pair.percentage = points != 0 ? pair.points / points * 100 : 0;
        PercentageDictionary[it->first] = pair;
    }
    // Weights that leave nothing to attain give no score at all.
    if (points == 0) return 0;
    // Negative values can make the score negative. As an example, 7 of 16 points is 43.75 and
    // becomes 44.
    return static_cast<std::int32_t>(
        VXToolbox::MathToolbox::Round(values / points * 100, VXToolbox::MidpointRounding::AwayFromZero));
}

} // namespace QOVA::Model
