/*
 * Checks the salon's rules by calling their functions directly, without loading the salon scene.
 * Where exact numbers matter, a test registers small tables under the names the rules look up, so
 * the expected sums can be worked out from the test alone. Random rules are run many times and the
 * set of results is compared. The advice test works the other way round: it searches the loaded
 * hairstyle table for a row with the wanted scores and derives the expected names from it.
 */
#include <algorithm>
#include <map>
#include <set>

#include "agency/salon/SalonFixture.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/CharacterAppearanceHelper.h"
#include "model/characters/StereotypeHelper.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "support/LogCapture.h"

namespace AgencyTest {
namespace SalonRulesTests {

using QOVA::SalonAppearanceCategory;
using QOVA::SalonOption;
using QOVA::SalonProposals;
using QOVA::SalonSubSceneRoot;
using QOVA::Model::CharacterAppearance;

using SalonRulesTest = AgencySceneFixture;

TEST_F(SalonRulesTest, ATreatmentTakesAWholeNumberOfMinutesFromItsMinimumUpToItsMaximum) {
    std::set<int> seen;
    // With ten equally likely minutes, the chance that 400 draws miss a given one is 0.9 to the
    // power of 400, far below one in a billion, so the count of ten below does not fail by bad
    // luck.
    for (int i = 0; i < 400; ++i) {
        const int t = QOVA::SalonTreatmentTimerGameUI::DrawTreatmentTime(20, 30);
        ASSERT_GE(t, 20);
        ASSERT_LT(t, 30);
        seen.insert(t);
    }
    EXPECT_EQ(seen.size(), 10u) << "every minute from 20 to 29 comes up";
    // The maximum is exclusive, so equal ends leave no minute to draw from. The minimum is
    // returned in that case.
    EXPECT_EQ(QOVA::SalonTreatmentTimerGameUI::DrawTreatmentTime(0, 0), 0);
    EXPECT_EQ(QOVA::SalonTreatmentTimerGameUI::DrawTreatmentTime(15, 15), 15);
}

TEST_F(SalonRulesTest, TheAchievementNeedsEveryTreatmentOfTheClientsMenu) {
    struct Case {
        std::set<std::string> features;
        bool earns;
    };
    // The set carries no gender, so the cases pin one rule for all clients: hair colour, hair and
    // outfit, plus facial hair or makeup. The fourth case has four entries and still fails for
    // want of an outfit, so the number of treatments is not what decides.
    const Case cases[] = {
        {{"hairColor", "hair", "facialHair", "outfit"}, true},           // a male client's whole menu
        {{"hairColor", "hair", "makeup", "outfit"}, true},               // a female client's
        {{"hairColor", "hair", "facialHair", "makeup", "outfit"}, true}, // a non-binary client's
        {{"hairColor", "hair", "facialHair", "makeup"}, false},          // no outfit
        {{"hairColor", "hair", "outfit"}, false},
        {{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(SalonSubSceneRoot::EarnsMakeoverAchievement(c.features), c.earns);
}

TEST_F(SalonRulesTest, ExtraTimeIsSoldOnlyBelowFiftyMinutes) {
    // The limit is strict: 50 minutes is already enough, 49 is not. A client who is late, with
    // minutes below zero, can still buy.
    for (const auto& [minutes, shown] : std::map<int, bool>{{60, false}, {50, false}, {49, true}, {0, true}, {-20, true}})
        EXPECT_EQ(SalonSubSceneRoot::ShowsAddTime(minutes), shown) << minutes;
}

TEST_F(SalonRulesTest, TheThreeBestProposalsAreShownAndTiesComeInRandomOrder) {
    // The hair row serves as the proposal's identity. Cost and minutes are the same for all of
    // them, so nothing but the score can order them.
    auto option = [](int row, int score) {
        CharacterAppearance look;
        look.Features["hair"] = row;
        SalonOption o(look, "hair", 10, 20, 30);
        o.score = score;
        return o;
    };
    std::set<std::pair<int, int>> firstTwo;
    std::set<int> third;
    for (int seed = 1; seed < 60; ++seed) {
        // A fixed seed per round makes the whole test repeatable: the 59 shuffles are the same on
        // each run.
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
        // Rows 2 and 4 score 2 and fill the first two places, rows 1 and 3 score 1 and compete for
        // the third, and row 5 with -1 is left out.
        const auto chosen =
            SalonProposals::SelectTopOptions({option(1, 1), option(2, 2), option(3, 1), option(4, 2), option(5, -1)});
        ASSERT_EQ(chosen.size(), 3u);
        std::int32_t a = 0, b = 0, c = 0;
        chosen[0].Appearance().TryGetFeature("hair", a);
        chosen[1].Appearance().TryGetFeature("hair", b);
        chosen[2].Appearance().TryGetFeature("hair", c);
        EXPECT_EQ(std::set<int>({a, b}), std::set<int>({2, 4})) << "both twos first";
        EXPECT_TRUE(c == 1 || c == 3) << c;
        firstTwo.insert({a, b});
        third.insert(c);
    }
    // The pairs keep their order, so a size of two means that both (2, 4) and (4, 2) came up.
    EXPECT_EQ(firstTwo.size(), 2u) << "the tied twos come in either order";
    EXPECT_EQ(third.size(), 2u) << "either of the ones takes the third place";
    // Fewer than three leave the rest of the buttons empty.
    EXPECT_EQ(SalonProposals::SelectTopOptions({option(1, 0), option(2, 0)}).size(), 2u);
}

TEST_F(SalonRulesTest, TreatmentTimesComeFromTheirRowAndTheServiceLevelsColumns) {
    // The cells are numbered by row and column, so a result shows where it was read. After the key
    // the columns form pairs of minimum and maximum, one pair per service level: level 0 reads a
    // and b, level 1 reads c and d, level 2 reads e and f.
    QOVATest::TableGuard tables;
    tables.RegisterCsv("salon_makeover_times",
                       "key,a,b,c,d,e,f\n"
                       "hairColour,1,2,3,4,5,6\n"
                       "hair,11,12,13,14,15,16\n"
                       "facialHair,21,22,23,24,25,26\n"
                       "makeup,31,32,33,34,35,36\n"
                       "outfit,41,x,43,44,45,46\n");
    using Calc = QOVA::SalonTimeCalculator;
    EXPECT_EQ(Calc::GetTimeRange("hair"), std::make_pair(11, 12));
    // Each service has its own level. Hair at level 2 moves to 15 and 16 and hair colour at level
    // 1 to 3 and 4, while facial hair and makeup stay on their first pair.
    state->Progression.SalonHairStyleLevel = 2;
    EXPECT_EQ(Calc::GetTimeRange("hair"), std::make_pair(15, 16));
    state->Progression.SalonHairColourLevel = 1;
    EXPECT_EQ(Calc::GetTimeRange("hairColour"), std::make_pair(3, 4));
    EXPECT_EQ(Calc::GetTimeRange("facialHair"), std::make_pair(21, 22));
    EXPECT_EQ(Calc::GetTimeRange("makeup"), std::make_pair(31, 32));
    {
        QOVATest::LogCapture log;
        // The pair falls back as a whole: the minimum cell holds a readable 41, yet the result is
        // 45 and not 41.
        EXPECT_EQ(Calc::GetTimeRange("outfit"), std::make_pair(45, 60)) << "a cell that is not a number keeps the default";
        EXPECT_TRUE(log.Contains("salon_makeover_times")) << "the table and field are named";
    }
    {
        QOVATest::LogCapture log;
        // An unknown key is no error for the caller. It gets the same default pair, and the log
        // names the key.
        EXPECT_EQ(Calc::GetTimeRange("nails"), std::make_pair(45, 60));
        EXPECT_TRUE(log.Contains("SalonTimeCalculator: Unknown key 'nails', returning default times."));
    }
    // A proposal takes its minutes from its key.
    const SalonOption option(CharacterAppearance{}, "makeup", 12);
    EXPECT_EQ(option.TimeCostMin(), 31);
    EXPECT_EQ(option.TimeCostMax(), 32);
}

TEST_F(SalonRulesTest, PricesAddUpTheCostsOfTheWornItems) {
    QOVATest::TableGuard tables;
    tables.RegisterCsv("inner_clothes", "key,cost\ni1,10\ni2,15\n");
    tables.RegisterCsv("outer_clothes", "key,cost\no1,7\no2,oops\n");
    tables.RegisterCsv("hats", "key,name\nh1,cap\n");
    tables.RegisterCsv("glasses", "key,cost\ng1,4\n");
    CharacterAppearance look;
    // Worn items are row numbers counted from 1, because row 0 of a table is its header. Inner
    // clothes 2 is therefore i2 at 15 coins.
    look.Clothing["clothesInner"] = 2;
    look.Clothing["clothesInnerColor"] = 1; // colours are free
    look.Clothing["clothesOuter"] = 2;     // a cell that is not a number counts nothing
    look.Clothing["hat"] = 1;              // no cost column
    look.Clothing["glasses"] = 9;          // beyond the table
    {
        QOVATest::LogCapture log;
        // Only the inner clothes count here. The other three items each fail to yield a price in a
        // different way, and each adds 0 instead of spoiling the sum.
        EXPECT_EQ(SalonProposals::OutfitCost(look), 15);
    }
    look.Clothing["glasses"] = 1;
    // Glasses row 1 exists and costs 4, so the total becomes 15 + 4 = 19.
    EXPECT_EQ(SalonProposals::OutfitCost(look), 19);

    // The prices lie in different decimal places, so the total shows which items went in. Here it
    // is 1212: blush 2, first blush colour 10, eyeshadow 200, two free colours and the first lip
    // gloss 1000.
    tables.RegisterCsv("blush", "key,cost\nb1,1\nb2,2\n");
    tables.RegisterCsv("blush_colour", "key,cost\nc1,10\n");
    tables.RegisterCsv("eyeshadow", "key,cost\ne1,100\ne2,200\n");
    tables.RegisterCsv("eyeshadow_colour", "key,cost\nx,0\n");
    tables.RegisterCsv("lipstick_colour", "key,cost\nx,0\n");
    tables.RegisterCsv("lip_gloss", "key,cost\nl1,1000\n");
    CharacterAppearance face;
    face.Features["blush"] = 2;
    face.Features["eyeshadow"] = 2;
    // Missing features are priced as their first row.
    EXPECT_EQ(SalonProposals::MakeupCost(face), 2 + 10 + 200 + 0 + 0 + 1000);
}

TEST_F(SalonRulesTest, TheDateIsToldEachChangedKeyButTheStarsCountMakeupOnce) {
    CharacterAppearance start;
    start.Features["hair"] = 3;
    start.Features["blush"] = 1;
    start.Features["eyeshadow"] = 1;
    start.Features["lipstickColor"] = 1;
    start.Clothing["glasses"] = 2;
    start.Clothing["clothesInner"] = 1;
    CharacterAppearance made = start;
    made.Features["blush"] = 2;
    made.Features["eyeshadow"] = 3;
    made.Features["lipstickColor"] = 4;
    // Three keys differ, but all three are makeup, so they earn one star between them. The list
    // for the date below still holds all three.
    EXPECT_EQ(QOVA::Model::CharacterAppearanceHelper::CalculateMakeoverRating(start, made), 1);
    auto keys = SalonSubSceneRoot::AppearanceChangeKeys(start, made);
    // Sorted first, so that the test does not depend on the order in which the keys are reported.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"blush", "eyeshadow", "lipstickColor"}));

    // A new outfit: inner and outer clothes and a hat, the old glasses dropped.
    CharacterAppearance outfit = start;
    outfit.Clothing.erase("glasses");
    outfit.Clothing["clothesInner"] = 5;
    outfit.Clothing["clothesOuter"] = 2;
    outfit.Clothing["hat"] = 4;
    // One star each for the inner clothes, the outer clothes and the hat. Taking the glasses off
    // earns none and is not reported as a changed key either.
    EXPECT_EQ(QOVA::Model::CharacterAppearanceHelper::CalculateMakeoverRating(start, outfit), 3);
    keys = SalonSubSceneRoot::AppearanceChangeKeys(start, outfit);
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "glasses"), 0);

    // Restyled and back again: nothing changed.
    EXPECT_TRUE(SalonSubSceneRoot::AppearanceChangeKeys(start, start).empty());
    EXPECT_EQ(QOVA::Model::CharacterAppearanceHelper::CalculateMakeoverRating(start, start), 0);
}

TEST_F(SalonRulesTest, TheClientsReactionIsDrawnFromTheRowsOfItsOpinion) {
    using Preview = QOVA::SalonPreviewUI;
    // The sign of the opinion picks the range, not its size: 2 and 1 share one pair, and so do -1
    // and -2.
    EXPECT_EQ(Preview::ReactionRows(2), std::make_pair(1, 4));
    EXPECT_EQ(Preview::ReactionRows(1), std::make_pair(1, 4));
    EXPECT_EQ(Preview::ReactionRows(0), std::make_pair(4, 6));
    EXPECT_EQ(Preview::ReactionRows(-1), std::make_pair(6, 9));
    EXPECT_EQ(Preview::ReactionRows(-2), std::make_pair(6, 9));
}

TEST_F(SalonRulesTest, TheGreetingKnowsTheFirstVisitAndTheClientsOwnCount) {
    using Intro = QOVA::SalonStylistIntro;
    // Exactly one visit counts as the first, so the visit must be counted before this is asked. A
    // count of 0 answers "No".
    EXPECT_EQ(Intro::IsFirstPlayerVisitOutput(1), "Yes");
    EXPECT_EQ(Intro::IsFirstPlayerVisitOutput(2), "No");
    EXPECT_EQ(Intro::IsFirstPlayerVisitOutput(0), "No");
    // The output is the highest of the steps 1, 2 and 5 that the count has reached: 4 visits still
    // give "2", and 30 give "5".
    const std::map<int, std::string> counts{{1, "1"}, {2, "2"}, {4, "2"}, {5, "5"}, {6, "5"}, {30, "5"}};
    for (const auto& [visits, output] : counts) EXPECT_EQ(Intro::MinClientVisitsOutput(visits), output) << visits;
}

// The stylist's advice names the stereotypes that like a look, best first, ties in stereotype order.
class SalonAdviceTest : public AgencySceneFixture {
protected:
    // The first hairstyle row that exactly `liked` stereotypes score above 0, or 0.
    static int HairstyleLikedBy(int liked, std::vector<std::string>* likers = nullptr) {
        auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("hairstyles");
        for (int row = 1; row < table->Length(); ++row) {
            std::vector<std::pair<int, int>> scores;
            for (int s = 0; s < 10; ++s) {
                // Columns are found by name, so their order in the table does not matter. The
                // stereotype's number is kept beside its score, as sorting would otherwise lose
                // it.
                const int column = table->GetColumnIndexByName(
                    QOVA::Model::CharacterScoring::ScoreColumnName(static_cast<QOVA::Model::Stereotype>(s)));
                scores.push_back({std::stoi(table->Item(row)[static_cast<std::size_t>(column)]), s});
            }
            if (std::count_if(scores.begin(), scores.end(), [](auto p) { return p.first > 0; }) != liked) continue;
            if (likers) {
                // The sort must be stable to keep ties in stereotype order. Scores 1, 2, 1, 2 for
                // stereotypes 0 to 3 give the order 1, 3, 0, 2, of which the first three are
                // named.
                std::stable_sort(scores.begin(), scores.end(), [](auto a, auto b) { return a.first > b.first; });
                for (int i = 0; i < std::min(liked, 3); ++i)
                    likers->push_back(QOVA::Model::StereotypeHelper::GetDisplayString(
                        static_cast<QOVA::Model::Stereotype>(scores[static_cast<std::size_t>(i)].second),
                        QOVA::Model::Gender::Female));
            }
            return row;
        }
        return 0;
    }
};

TEST_F(SalonAdviceTest, AdviceKeysEndInTheCountAndFillTheirStereotypeSymbols) {
    auto client = MakeCharacter(true);
    auto candidate = MakeCharacter(false);
    candidate->Gender = QOVA::Model::Gender::Female;
    // The flag switches between the advice and the mirror family of keys. The makeup key ends in
    // "facial", so it cannot be built from the category's own name.
    EXPECT_EQ(QOVA::SalonHints::AdviceKey(SalonAppearanceCategory::Hairstyle, false), "#belvy_advice_salon_hairStyle");
    EXPECT_EQ(QOVA::SalonHints::AdviceKey(SalonAppearanceCategory::Makeup, true), "#belvy_mirror_salon_facial");
    EXPECT_EQ(QOVA::SalonHints::AdviceKey(SalonAppearanceCategory::HairColor, false), "");

    std::vector<std::string> likers;
    // Four likers are one more than the advice has symbols for, which tests the cut to three.
    const int liked = HairstyleLikedBy(4, &likers);
    ASSERT_GT(liked, 0) << "the pack has a hairstyle four stereotypes like";
    CharacterAppearance look = client->Appearance;
    look.Features["hair"] = liked;
    QOVA::SalonHints hints;
    // The count stops at three, although four stereotypes like this look.
    EXPECT_EQ(hints.ProcessCharacterForAppearanceHints(*client, *candidate, look, SalonAppearanceCategory::Hairstyle), 3);
    const std::string text = hints.AdviceText(SalonAppearanceCategory::Hairstyle, false, *client, *candidate, look);
    for (const auto& name : likers) EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;
    EXPECT_EQ(text.find('@'), std::string::npos) << text;
    // The symbols are filled for this one text and must be gone afterwards, or a later text using
    // them would get these names.
    for (const char* symbol : {"@stereotype1", "@stereotype2", "@stereotype3"})
        EXPECT_FALSE(QOVA::Model::GameText::HasSymbolProcessor(symbol)) << symbol;

    const int disliked = HairstyleLikedBy(0);
    ASSERT_GT(disliked, 0) << "the pack has a hairstyle no stereotype likes";
    look.Features["hair"] = disliked;
    const std::string none = hints.AdviceText(SalonAppearanceCategory::Hairstyle, false, *client, *candidate, look);
    bool isANoneVariant = false;
    // The digit 0 in the key is the number of likers and the letter is one of the wordings. Which
    // wording comes up is not fixed, so any of the six is accepted.
    for (char letter : std::string("abcdef"))
        isANoneVariant = isANoneVariant ||
                         none == QOVA::Model::GameText::GetString(std::string("#belvy_advice_salon_hairStyle0") + letter);
    EXPECT_TRUE(isANoneVariant) << none;
}

} // namespace SalonRulesTests
} // namespace AgencyTest
