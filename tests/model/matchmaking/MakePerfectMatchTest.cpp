/*
 * Checks that MakeMatch reshapes a candidate until it and the client suit each other, and that it
 * gives up cleanly when they cannot. Characters are generated from the data pack, MakeMatch runs
 * on the pair, and CharacterScoring then judges the result from both sides. The model's warning
 * log shows whether a redraw loop ran out of tries. A test that needs impossible data swaps tables
 * in the pack, and the fixture puts the old ones back afterwards.
 */
#include <gtest/gtest.h>

#include "model/matchmaking/CharacterScoring.h"
#include "model/matchmaking/MakePerfectMatch.h"
#include "model/state/StateTestSupport.h"

using namespace QOVA::Model;
using GenerationTest::ModelLog;

namespace MakePerfectMatchTests {

class PerfectMatch : public StateTest::ShippedStateTest {
protected:
    // Replaces a table of the pack for one test.
    void Swap(std::shared_ptr<QOVA::SpreadsheetTable> table) {
        // The old table has to be fetched before the new one is registered under the same name,
        // and the name read before the pointer is moved away. Restoring runs in swap order, so the
        // scheme fits one swap per table name in a test.
        saved.push_back(pack->GetTable(table->name));
        pack->RegisterTable(std::move(table));
    }
    void TearDown() override {
        for (auto& table : saved) pack->RegisterTable(table);
        ShippedStateTest::TearDown();
    }
    std::vector<std::shared_ptr<QOVA::SpreadsheetTable>> saved;
};

TEST_F(PerfectMatch, DifferentTypesAreLeftAlone) {
    auto client = Make(Gender::Female, AttractedTo::Men, Stereotype::Edgy);
    auto candidate = Make(Gender::Male, AttractedTo::Women, Stereotype::Glam);
    auto before = GenerationTest::Fingerprint(*candidate);
    MakePerfectMatch::MakeMatch(*client, *candidate);
    EXPECT_EQ(GenerationTest::Fingerprint(*candidate), before);
    EXPECT_EQ(ModelLog::Count(log.warnings, "Failed to make perfect match between " + client->DisplayName() + " and " +
                                                candidate->DisplayName() +
                                                ". Characters must be the same type to match"),
              1);
}

TEST_F(PerfectMatch, TheCandidateAndTheClientSuitEachOther) {
    for (int seed = 1; seed <= 6; ++seed) {
        // Seeding comes before both characters are made, so each pass generates its own repeatable
        // pair, and the seed printed on a failure is enough to replay it.
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
        auto client = Make(Gender::Female, AttractedTo::Men, Stereotype::Sporty);
        auto candidate = Make(Gender::Male, AttractedTo::Women, Stereotype::Sporty);
        MakePerfectMatch::MakeMatch(*client, *candidate);
        EXPECT_EQ(CharacterScoring::ScoreHoroscope(*client, candidate->GetHoroscope()), 2) << seed;
        EXPECT_EQ(candidate->Personality->HoroscopeBelief, client->Personality->HoroscopeBelief);
        EXPECT_EQ(candidate->Personality->IsVegetarian, client->Personality->IsVegetarian);
        for (auto& hobby : candidate->Personality->Hobbies)
            EXPECT_EQ(CharacterScoring::ScoreInterest(*client, hobby), 2) << seed << " " << hobby;
        for (auto& hobby : client->Personality->Hobbies)
            EXPECT_EQ(CharacterScoring::ScoreInterest(*candidate, hobby), 2) << seed << " " << hobby;
        EXPECT_GE(CharacterScoring::ScoreOccupation(*client, candidate->Personality->Occupation()), 0) << seed;
        EXPECT_GE(CharacterScoring::ScoreOccupation(*candidate, client->Personality->Occupation()), 0) << seed;
    }
    // Covers all six seeds at once: no pair may have reached its good scores, or missed them, by
    // running out of tries.
    EXPECT_EQ(ModelLog::Count(log.warnings, "Perfect match"), 0);
}

TEST_F(PerfectMatch, EndlessRedrawsStopAfterAHundredTries) {
    auto client = Make(Gender::Female, AttractedTo::Men, Stereotype::Practical);
    auto candidate = Make(Gender::Male, AttractedTo::Women, Stereotype::Practical);
    // No sign pleases anyone, and the client's own job outranks every job by far.
    std::vector<std::string> lines{"key,a,b,c,d,e,f,g,h,i,j,k,l"};
    for (int r = 0; r < 12; ++r) lines.push_back("s" + std::to_string(r) + ",1,1,1,1,1,1,1,1,1,1,1,1");
    Swap(GenerationTest::MakeTable("horoscopes", lines));
    auto occupations = std::make_shared<QOVA::SpreadsheetTable>(*pack->GetTable("occupations"));
    auto row = occupations->GetRowIndexByKey(client->Personality->Occupation());
    // Stops the test if the key has no usable row, since a negative index would turn into a huge
    // one in the size_t cast below.
    ASSERT_GT(row, 0);
    (*occupations->intDataColumnsDict)["Success"][static_cast<size_t>(row)] = 50;
    Swap(occupations);

    MakePerfectMatch::MakeMatch(*client, *candidate);
    EXPECT_EQ(ModelLog::Count(log.warnings, "Perfect match: stopped redrawing the birthday of " +
                                                candidate->DisplayName() + " after 100 tries."),
              1);
    EXPECT_EQ(ModelLog::Count(log.warnings, "Perfect match: stopped redrawing the occupation of " +
                                                candidate->DisplayName() + " after 100 tries."),
              1);
    // A negative score proves that the occupation loop ended through its limit and not by finding
    // a job the client accepts.
    EXPECT_LT(CharacterScoring::ScoreOccupation(*client, candidate->Personality->Occupation()), 0);
    EXPECT_NE(candidate->BirthdayMonth, 0); // the last draw is kept
}

} // namespace MakePerfectMatchTests
