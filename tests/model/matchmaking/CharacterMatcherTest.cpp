/*
 * Checks how two characters are scored against each other and how those scores turn into a couple.
 * Matching fills small tables and runs MatchCharacters on two nearly equal characters, so the
 * expected points can be traced by hand. Couples skips that step: it writes scores straight into a
 * CharacterMatcher and hands it to MatchedCouple::Setup, which derives levels, status, kids and
 * favourite hobbies. Both fixtures install their tables before a matcher or couple is used,
 * because the results depend on them. Changing one table cell can therefore shift several expected
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/toolbox/RandomToolbox.h"

#include "model/characters/CharacterFeatureStrings.h"
#include "model/matchmaking/CharacterMatcher.h"
#include "model/matchmaking/MatchedCouple.h"
#include "model/matchmaking/ScoringTestSupport.h"

using namespace QOVA::Model;
using namespace GenerationTest;
using namespace MatchmakingTest;

namespace CharacterMatcherTests {

// Every category worth 1 point at weight 1: 18 counts in all, each worth one point.
std::shared_ptr<QOVA::SpreadsheetTable> FlatScoring() {
    // The max column sets what a count can attain, not a cap on the value: a job score of 2 still
    // enters the sum as 2 although max is 1.
    std::vector<std::string> lines{"key,max,low,high"};
    for (int r = 1; r <= 10; ++r) lines.push_back("category" + std::to_string(r) + ",1,1,1");
    return MakeTable("letter_scoring", lines);
}

// Interests #a, #b and #c are neutral in the table, so a hobby score of 2 between twins comes from
// sharing the hobby. #d, #e and #f hold -1, 1 and 0 for tests that need opinions read from the
// table.
class Matching : public ::testing::Test {
protected:
    void SetUp() override {
        db.Add(FlatScoring());
        db.Add(MakeTable("interests",
                         {"key," + TypeHeader, "#a," + AllTypes(0), "#b," + AllTypes(0), "#c," + AllTypes(0),
                          "#d," + AllTypes(-1), "#e," + AllTypes(1), "#f," + AllTypes(0)},
                         TypeColumns));
        // Both jobs have equal Success and a neutral taste value. The usual sum would be 2 + 0 - 2
        // = 0, so the twins' job score of 2 comes from holding the same job.
        db.Add(
            MakeTable("occupations",
                      {"key," + TypeHeader + ",Success", "#job," + AllTypes(0) + ",2", "#other," + AllTypes(0) + ",2"},
                      Join(TypeColumns, {"Success"})));
        db.Add(MakeTable("eye_colour", {"key,name", "#blue,Blue", "#green,Green"}));
        db.Add(MakeTable("hair_colour", {"key,name", "#black,Black", "#red,Red"}));
    }
    // Colour features are one-based table rows: 2 means #green eyes and #red hair, while the
    // preferences name #blue and #black. Twins therefore miss each other's colour preferences
    // until a test sets a feature to 1.
    std::shared_ptr<Character> Twin(std::int32_t id) {
        auto c = Person(Stereotype::Geeky, Gender::Female, id);
        c->Personality->Hobbies = {"#a", "#b", "#c"};
        c->Personality->SetOccupation("#job");
        c->Personality->Traits = {true, false, true, false, true};
        c->Personality->HoroscopeBelief = true;
        c->Personality->EyeColourPreference = "#blue";
        c->Personality->HairColourPreference = "#black";
        c->Appearance.Features[CharacterFeatureStrings::eyeColor] = 2;
        c->Appearance.Features[CharacterFeatureStrings::hairColor] = 2;
        return c;
    }
    FixtureDatabase db;
    ModelLog log;
};

// Looks at the raw fields before weights apply. Traits match when the flags are equal, so the two
// shared false flags count as well as the three true ones, giving 5.
TEST_F(Matching, IdenticalCharactersAgreeOnEverything) {
    auto a = Twin(1), b = Twin(2);
    CharacterMatcher matcher;
    matcher.MatchCharacters(*a, *b, nullptr);
    EXPECT_EQ(matcher.PersonalityMatch, 5);
    EXPECT_EQ(matcher.InterestBonus, 1);
    EXPECT_EQ(matcher.JobBonus, 1);
    EXPECT_EQ(matcher.HoroscopeBeliefBonus, 1);
    for (auto* side : {&matcher.Character1, &matcher.Character2}) {
        EXPECT_EQ(side->JobScore, 2);
        EXPECT_EQ(side->Hobby1, 2);
        EXPECT_EQ(side->Hobby2, 2);
        EXPECT_EQ(side->Hobby3, 2);
        // Each prefers blue and black, the other has green and red.
        EXPECT_EQ(side->EyeColourPreference, 0);
        EXPECT_EQ(side->HairColourPreference, 0);
    }
}

TEST_F(Matching, SecretsCountThreeTimesWithZeroWithoutAGameState) {
    auto a = Twin(1), b = Twin(2);
    b->Personality->Traits[0] = false; // four traits shared
    b->Personality->HoroscopeBelief = false;
    b->Appearance.Features[CharacterFeatureStrings::eyeColor] = 1; // a likes b's eyes
    CharacterMatcher matcher;
    matcher.MatchCharacters(*a, *b, nullptr);
    // Without a game state the secrets score 0, yet their three points stay in the 18 attainable
    // ones and so lower the total.
    EXPECT_EQ(matcher.JuicySecretsRevealed, 0);
    // Values: 4 shared traits + 0 secrets + job 2 + hobbies 6 + horoscope h + belief -1 + shared hobby 1
    // + same job 1 + eyes 1 + hair 0 over 18 attainable points.
    double expected = (4 + 2 + 6 + matcher.Character1.Horoscope - 1 + 1 + 1 + 1) / 18.0 * 100;
    // The horoscope value is read back from the matcher because Twin sets no birthday. If it were
    // 0, the sum would be 14, and 14 / 18 is 77.8 percent, which lround turns into 78.
    EXPECT_EQ(matcher.Character1.TotalMatchScore, static_cast<int>(std::lround(expected)));
    double percentages = 0;
    // Keys end in the number of the side they belong to, so this adds up the slices of one
    // character. They reach 100 although secrets score nothing, because a slice measures
    // attainable points, not points won.
    for (auto& [key, pair] : matcher.PercentageDictionary)
        if (key.back() == '1') percentages += pair.percentage;
    EXPECT_NEAR(percentages, 100.0, 1e-9);
    EXPECT_NEAR(matcher.PercentageDictionary.at("secrets_revealed_1").percentage, 300.0 / 18, 1e-9);
    // The five trait points are split into two slices: 4 / 18 for the shared traits and 1 / 18 for
    // the one that differs.
    EXPECT_NEAR(matcher.PercentageDictionary.at("personality_positive_1").percentage, 400.0 / 18, 1e-9);
    EXPECT_NEAR(matcher.PercentageDictionary.at("personality_negative_2").percentage, 100.0 / 18, 1e-9);
    EXPECT_TRUE(matcher.PercentageDictionary.at("personality_positive_1").positive);
    EXPECT_FALSE(matcher.PercentageDictionary.at("secrets_revealed_2").positive);
}

TEST_F(Matching, WeightsFollowTheSignOfTheValue) {
    // Hobbies weigh 1 below 1 and 3 from 1 on; the rest weigh nothing.
    std::vector<std::string> lines{"key,max,low,high"};
    // The row keys differ from those in FlatScoring, so the matcher cannot depend on their names;
    // the third row is the one for hobbies. Zero weights take the other categories out of both the
    // score and the attainable points.
    for (int r = 1; r <= 10; ++r) lines.push_back("c" + std::to_string(r) + (r == 3 ? ",2,1,3" : ",1,0,0"));
    FixtureDatabase local;
    for (auto* name : {"interests", "occupations", "eye_colour", "hair_colour"})
        local.Add(db.Database().GetTable(name));
    local.Add(MakeTable("letter_scoring", lines));
    auto a = Twin(1), b = Twin(2);
    b->Personality->Hobbies = {"#d", "#e", "#f"}; // -1, 1, 0 for a
    CharacterMatcher matcher;
    // The hobby valued 0 adds nothing to the score but still adds 2 attainable points. Without it
    // the result would be 2 / 8, or 25, instead of 2 / 10.
    matcher.MatchCharacters(*a, *b, nullptr);
    // values = -1*1 + 1*3 + 0*1 = 2; points = 2*1 + 2*3 + 2*1 = 10
    EXPECT_EQ(matcher.Character1.TotalMatchScore, 20);
}

// Both partners start with Success 1 and so read threshold column a1. A level is the highest row
// whose threshold the score reaches: 60 reaches l3, while -41 misses the -40 of l-4 and stays at
// l-5. No row stands for level 0.
class Couples : public ::testing::Test {
protected:
    void SetUp() override {
        db.Add(MakeTable("letter_thresholds",
                         {"key,a1,a2,a3,a4,grade,level,reputation", "l-5,-100,-100,-100,-100,F,-5,-50",
                          "l-4,-40,-40,-40,-40,E,-4,-40", "l-3,-20,-20,-20,-20,D,-3,-30", "l-2,0,0,0,0,D,-2,-20",
                          "l-1,10,10,10,10,C,-1,-10", "l1,20,20,20,20,C,1,10", "l2,40,40,40,40,B,2,20",
                          "l3,60,60,60,60,B,3,30", "l4,70,70,70,70,A,4,40", "l5,80,80,80,80,A,5,50"}));
        db.Add(MakeTable("number_of_kids", {"threshold,a1,a2,a3,a4", "85,1,1,1,1", "90,2,2,2,2", "95,4,4,4,4"}));
        QOVA::SpreadsheetDatabase::Instance().RegisterTable(
            MakeTable("occupations", {"key,Success", "#a1,1", "#a2,2", "#a3,3", "#a4,4"}));
        client = Person(Stereotype::Edgy, Gender::Male, 1);
        candidate = Person(Stereotype::Edgy, Gender::Female, 2);
        client->Personality->SetOccupation("#a1");
        candidate->Personality->SetOccupation("#a1");
        client->Personality->Hobbies = {"#c1", "#c2", "#c3"};
        candidate->Personality->Hobbies = {"#d1", "#d2", "#d3"};
    }
    // Sets only the two totals, so a test can pick exact scores without finding characters that
    // produce them. The last argument of Setup is the number of lies told.
    MatchedCouple Make(int clientScore, int candidateScore) {
        CharacterMatcher matcher;
        matcher.Character1.TotalMatchScore = clientScore;
        matcher.Character2.TotalMatchScore = candidateScore;
        MatchedCouple couple;
        couple.Setup(client, candidate, matcher, 2);
        return couple;
    }
    FixtureDatabase db;
    ModelLog log;
    std::shared_ptr<Character> client, candidate;
};

// The signs of the two levels decide the status. When they differ, the couple takes the negative
// level: 3 and -2 give -2, not an average. When they agree, the average is rounded, with halves
// going to the even number.
TEST_F(Couples, RelationshipStatusAndCoupleLevel) {
    struct Case {
        int clientScore, candidateScore;
        int clientLevel, candidateLevel;
        CoupleRelationshipStatus status;
        int coupleLevel;
    };
    const Case cases[] = {
        {60, 0, 3, -2, CoupleRelationshipStatus::CandidateNegative, -2},
        {0, 60, -2, 3, CoupleRelationshipStatus::ClientNegative, -2},
        {70, 80, 4, 5, CoupleRelationshipStatus::Positive, 4},       // 4.5 rounds to even
        {10, 0, -1, -2, CoupleRelationshipStatus::BothNegative, -2}, // -1.5 rounds to even
        {40, 70, 2, 4, CoupleRelationshipStatus::Positive, 3},
        {-100, -41, -5, -5, CoupleRelationshipStatus::BothNegative, -5},
        {20, 100, 1, 5, CoupleRelationshipStatus::Positive, 3},
    };
    for (auto& c : cases) {
        auto couple = Make(c.clientScore, c.candidateScore);
        EXPECT_EQ(couple.ClientRelationshipLevel, c.clientLevel) << c.clientScore;
        EXPECT_EQ(couple.CandidateRelationshipLevel, c.candidateLevel) << c.candidateScore;
        EXPECT_EQ(couple.RelationshipStatus, c.status) << c.clientScore << "/" << c.candidateScore;
        EXPECT_EQ(couple.RelationshipLevelForCouple(), c.coupleLevel) << c.clientScore << "/" << c.candidateScore;
        // The reputation column holds ten times the level in each row, so one factor fits all
        // cases.
        EXPECT_EQ(couple.ReputationFromRelationshipLevel(), c.coupleLevel * 10);
        EXPECT_EQ(couple.NumberOfKids, 0);
        EXPECT_EQ(couple.LiesTold, 2);
    }
}

// Each side is read in the column of its own job's Success. At 75 the client passes the 50 in a1
// and gets level 5, while the candidate misses the 80 in a4 and stays at 4.
TEST_F(Couples, LevelsFollowTheSidesAffluence) {
    db.Add(MakeTable("letter_thresholds",
                     {"key,a1,a2,a3,a4", "l-5,0,0,0,0", "l-4,0,0,0,0", "l-3,0,0,0,0", "l-2,0,0,0,0", "l-1,0,0,0,0",
                      "l1,0,0,0,0", "l2,0,0,0,0", "l3,0,0,0,0", "l4,10,10,10,10", "l5,50,60,70,80"}));
    candidate->Personality->SetOccupation("#a4");
    auto couple = Make(75, 75);
    EXPECT_EQ(couple.ClientRelationshipLevel, 5);
    EXPECT_EQ(couple.CandidateRelationshipLevel, 4);
}

// The client's 92 gives 2 kids, so the count does not come from the average with 80: that is 86,
// which would fall in the row for 1. From 95 on the number is drawn from 2 to 4, and 80, below the
// first threshold, still gives 2.
TEST_F(Couples, KidsOnlyAtCoupleLevelFive) {
    struct Case {
        int score;
        int minKids, maxKids;
    };
    for (const Case& c : {Case{89, 1, 1}, Case{92, 2, 2}, Case{96, 2, 4}, Case{80, 2, 2}}) {
        auto couple = Make(c.score, 80);
        ASSERT_EQ(couple.RelationshipLevelForCouple(), 5);
        EXPECT_GE(couple.NumberOfKids, c.minKids) << c.score;
        EXPECT_LE(couple.NumberOfKids, c.maxKids) << c.score;
    }
    std::set<int> seen;
    for (int seed = 1; seed < 60; ++seed) {
        // Reseeding before each couple makes the draws repeatable, so the set of seen values is
        // the same in each run.
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
        seen.insert(Make(99, 99).NumberOfKids);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(Make(70, 70).NumberOfKids, 0);
}

TEST_F(Couples, BestAndWorstHobbiesBreakTiesTowardsEachEnd) {
    CharacterMatcher matcher;
    // The braces fill fields by position, with the three hobby scores in places two to four;
    // reordering the struct would break this. Three equal scores make the first hobby best and the
    // last worst. In -1, 2, -1 the worst is again the later one, #c3.
    matcher.Character1 = {0, 1, 1, 1, 0, 0, 0, 0}; // the client's opinions of the candidate's hobbies
    matcher.Character2 = {0, -1, 2, -1, 0, 0, 0, 0};
    MatchedCouple couple;
    couple.Setup(client, candidate, matcher, 0);
    EXPECT_EQ(couple.CandidateBestFeature, "#d1");
    EXPECT_EQ(couple.CandidateWorstFeature, "#d3");
    EXPECT_EQ(couple.ClientBestFeature, "#c2");
    EXPECT_EQ(couple.ClientWorstFeature, "#c3");
}

TEST_F(Couples, TextNamesBothPartners) {
    client->SetFirstName("Ann");
    client->SetLastName("Lee");
    candidate->SetFirstName("Bo");
    candidate->SetLastName("Ray");
    auto couple = Make(60, 0);
    EXPECT_EQ(couple.ToString(),
              "MatchedCouple: Ann Lee & Bo Ray, Relationship Status: CandidateNegative, Client Relationship Level: 3, "
              "Candidate Relationship Level: -2, Lies Told: 2, Number of Kids: 0");
}

} // namespace CharacterMatcherTests
