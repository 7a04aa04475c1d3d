/*
 * Checks how a game's progression reacts to levels, purchases, dilemma draws and a prestige. The
 * fixture first replaces the design tables with a few CSV rows, and each test then builds its own
 * Progression, so the expected keys, orders and levels can be worked out from those rows. Most
 * tests set a level on the shared player and call CheckProgression, which returns the newly
 * reachable keys and moves their state on from Locked. UnlockItem applies purchases, and their
 * effects are read back from public members. Random order is held steady by a seed set before the
 * tables are registered.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProgressionTestSupport.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/progression/Player.h"
#include "model/progression/Progression.h"
#include "support/LogCapture.h"

using namespace QOVA::Model;
using State = Progression::UnlockableState;

namespace ProgressionTests {

// The header alone makes a table that has its columns but no rows. Being a plain C string, it must
// be wrapped in std::string before rows can be appended with +.
const char* EmptyUnlockSheet = "key,title,description,level,cost\n";

// GoogleTest builds a new fixture object for each test, so the player and the captured logs start
// fresh. The tables sit in a shared database instead, and are therefore registered again by each
// SetUp.
class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Puts the generator in a known state, so that shuffles do not depend on which tests ran
        // before.
        VXToolbox::RandomToolbox::ResetSeed(1234, 0);
        // Rows with unlock 0 belong to a new game; higher numbers are matched against the unlock
        // index later. #trolley carries 2 although it is in the first rotation, which gives the
        // tests a key that is already present when its number comes up.
        QOVATest::UseTable("mid_date_dilemmas", "Key,id,story name,unlock\n"
                                                "#flirting,1,Flirting Game,0\n"
                                                "#shareMeal,2,Share the Meal,0\n"
                                                "#childhood,3,Childhood Memories,0\n"
                                                "#trolley,4,Dessert Trolley,2\n"
                                                "#spider,5,Spider,1\n"
                                                "#dark,6,Find in the Dark,3\n");
        // No row has unlock 1, so the first unlock has to fall through to the mid-date list.
        QOVATest::UseTable("end_date_dilemmas", "Key,id,story name,unlock\n"
                                                "#divideDessert,7,Divide the Dessert,0\n"
                                                "#waiter,8,Spot the Waiter,0\n"
                                                "#tip,9,Tip the Waiter,0\n"
                                                "#selfie,10,Selfie,2\n");
        // Building upgrades fall due at levels 2, 4 and 7, so a player at level 5 or 6 has reached
        // two of them.
        QOVATest::UseTable("agency_exterior_progression",
                           "Key,Upgrade Num,Level,Type\n#u0,0,2,Painting\n#u1,1,4,InPlace\n#u2,2,7,Addition\n");
        // Levels 3, 6 and 9 leave just the first rating within reach of the level 5 player used
        // below.
        QOVATest::UseTable("star_ratings_unlocks", std::string(EmptyUnlockSheet) +
                                                       "#starRating2Unlock,a,b,3,0\n#starRating3Unlock,a,b,6,0\n"
                                                       "#starRatingVIPUnlock,a,b,9,0\n");
        QOVATest::UseTable("stereotypes_unlocks", EmptyUnlockSheet);
        QOVATest::UseTable("generic_unlocks", std::string(EmptyUnlockSheet) +
                                                  "#kickClientsUnlock,a,b,3,0\n#radioUnlock,a,b,5,0\n"
                                                  "#secretsUnlock,a,b,5,0\n#belvyUnlock,a,b,8,0\n");
        // Has no level column, unlike the other unlock tables, so that the check meets a sheet it
        // cannot process and logs an error.
        QOVATest::UseTable("restaurant_unlocks",
                           "key,title,description,cost,data\n#restaurantFrenchUnlock,a,b,0,French\n");
        QOVATest::UseTable("blackbook_unlocks",
                           std::string(EmptyUnlockSheet) +
                               "#blackbookPage2Unlock,a,b,2,100\n#blackbookPage3Unlock,a,b,4,200\n");
        QOVATest::UseTable("agencyservices_unlocks",
                           std::string(EmptyUnlockSheet) + "#salonUnlock,a,b,3,100\n#cheapGiftShopUnlock,a,b,4,100\n");
        QOVATest::UseTable("salon_upgrades", std::string(EmptyUnlockSheet) +
                                                 "#salonHairColour1,a,b,3,1\n#salonOutfit1,a,b,3,1\n"
                                                 "#salonOutfit2,a,b,6,1\n");
        // The two sets separate the starter pin granted with the feature from the prestige pin,
        // which waits for level 3.
        QOVATest::UseTable("belvy_pins_sets", "Key,Set ID,Set Name,Tier 1,Tier 2,Tier 3,Tier 4,Available?\n"
                                              "#sb,Starter,Starter,0,1,1,1,Yes\n#sp,Prestige,Prestige,0,1,1,1,Yes\n");
        QOVATest::UseTable("belvy_pins", "Key,Badge Name,Sprite Name,Set,Tier,Unlock Level,Cost\n"
                                         "#pin01,#n1,p1,Starter,1,0,Free\n#pin20,#n20,p20,Prestige,1,3,Free\n");
    }
    // Members are constructed before SetUp runs, so capturing has already begun when the tables
    // are registered.
    QOVATest::LogCapture engineLog;
    QOVATest::ModelLogLines log;
    Player player;
};

// The list is built as #trolley, #flirting, then the remaining unlock 0 rows. Drawing afterwards
// follows that order from the front.
TEST_F(ProgressionTest, ANewGameStartsItsRotationsWithTheFixedDilemmas) {
    Progression progression;
    auto& mid = progression.MidDateDilemmasUnlocked;
    auto& end = progression.EndDateDilemmasUnlocked;
    ASSERT_EQ(mid.size(), 4u) << "the fixed first dilemmas join even when their unlock is later";
    EXPECT_EQ(mid[0], "#trolley");
    EXPECT_EQ(mid[1], "#flirting");
    // The last two mid-date keys may come in either order, so they are compared as a set. The
    // end-date list has a single key left after its two fixed ones, so its whole order can be
    // checked.
    EXPECT_EQ((std::set<std::string>{mid[2], mid[3]}), (std::set<std::string>{"#shareMeal", "#childhood"}));
    ASSERT_EQ(end.size(), 3u);
    EXPECT_EQ(end[0], "#waiter");
    EXPECT_EQ(end[1], "#divideDessert");
    EXPECT_EQ(end[2], "#tip");
    EXPECT_EQ(progression.NextDilemmaUnlockIndex(), 1);

    EXPECT_EQ(progression.GetNextMidDateDilemma(), "#trolley");
    EXPECT_EQ(progression.GetNextMidDateDilemma(), "#flirting");
    EXPECT_EQ(progression.GetNextEndDateDilemma("#flirting"), "#waiter");
    EXPECT_EQ(progression.GetNextEndDateDilemma("#flirting"), "#divideDessert");
}

// The end-date draw takes the mid-date key so that it can skip a conflicting partner. After
// #waiter the next key in line is #divideDessert, but with #trolley it is passed over and #tip is
// returned.
TEST_F(ProgressionTest, AnEndDateDilemmaThatConflictsWithTheMidDateOneIsPassedOver) {
    Progression progression;
    EXPECT_EQ(progression.GetNextEndDateDilemma("#trolley"), "#waiter");
    EXPECT_EQ(progression.GetNextEndDateDilemma("#trolley"), "#tip") << "#divideDessert may not follow #trolley";

    // With one key in the list, the conflict gives way: a conflicting dilemma is returned rather
    // than an empty key. The rotation is restarted because the earlier draws had moved through the
    // old list.
    progression.EndDateDilemmasUnlocked = {"#divideDessert"};
    progression.RestartDilemmaRotations();
    EXPECT_EQ(progression.GetNextEndDateDilemma("#trolley"), "#divideDessert") << "the only one left";

    progression.MidDateDilemmasUnlocked = {"#shareMeal", "#spider"};
    progression.RestartDilemmaRotations();
    // A key can be excluded here too: #shareMeal is in the list, yet #spider is returned.
    EXPECT_EQ(progression.GetNextMidDateDilemma("#shareMeal"), "#spider");
}

// Thirty draws from three keys make ten rounds. The delicate spot is between rounds, where a
// reshuffle could put the key just drawn at the front again. Forty seeds try many shuffles, and
// the message names the seed and draw needed to repeat a failure.
TEST_F(ProgressionTest, RotationsNeverRepeatAKeyAcrossReshuffles) {
    for (int seed = 1; seed <= 40; ++seed) {
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
        std::vector<std::string> list{"#a", "#b", "#c"};
        // Passed by reference and carried from draw to draw; together with the list it is the
        // whole state of a rotation.
        std::int32_t position = 0;
        std::string last;
        std::multiset<std::string> firstRound;
        for (int draw = 0; draw < 30; ++draw) {
            std::string key = Progression::GetNextDilemma(list, position);
            ASSERT_NE(key, last) << "seed " << seed << " draw " << draw;
            // The first three draws must hand out the three keys once each, so a round finishes
            // before a key comes back.
            if (draw < 3) firstRound.insert(key);
            last = key;
        }
        EXPECT_EQ(firstRound, (std::multiset<std::string>{"#a", "#b", "#c"}));
    }
}

// An empty list gives an empty key instead of an out-of-range read. Position 7 in a list of two,
// as may happen when a list has become shorter, gives a key from the list.
TEST_F(ProgressionTest, RotationsSurviveAnEmptyListAndAStalePosition) {
    std::vector<std::string> empty;
    std::int32_t position = 3;
    EXPECT_EQ(Progression::GetNextDilemma(empty, position), "");
    std::vector<std::string> list{"#a", "#b"};
    position = 7;
    EXPECT_EQ(Progression::GetNextDilemma(list, position), "#a");
}

// Both lists share one unlock number, and a flag tells which list is tried first. New keys go to
// the front, so they are the next to be drawn after a restart from the beginning.
TEST_F(ProgressionTest, UnlockingDilemmasAlternatesTheLists) {
    Progression progression;
    progression.UnlockNextDilemma(); // end list has nothing at 1, mid list gets #spider
    EXPECT_EQ(progression.MidDateDilemmasUnlocked.front(), "#spider");
    EXPECT_TRUE(log.HasMessage("Unlocking new dating dilemma: #spider"));
    EXPECT_EQ(progression.NextDilemmaUnlockIndex(), 2);
    EXPECT_FALSE(progression.UnlockMidDateDilemmaNext());
    progression.UnlockNextDilemma(); // end list at 2: #selfie
    EXPECT_EQ(progression.EndDateDilemmasUnlocked.front(), "#selfie");
    EXPECT_TRUE(progression.UnlockMidDateDilemmaNext());
    // The number stays at 2 after #selfie, because the mid-date list has not yet had its turn at
    // 2.
    EXPECT_EQ(progression.NextDilemmaUnlockIndex(), 2);
    progression.UnlockNextDilemma(); // mid at 2: #trolley is already there; number 3 goes to the end list
    EXPECT_EQ(progression.NextDilemmaUnlockIndex(), 3);
    // Four starting keys plus #spider: #trolley is not added a second time.
    EXPECT_EQ(progression.MidDateDilemmasUnlocked.size(), 5u);
    progression.UnlockNextDilemma(); // the mid list is tried first again: #dark at 3
    EXPECT_EQ(progression.MidDateDilemmasUnlocked.front(), "#dark");
    EXPECT_EQ(progression.NextDilemmaUnlockIndex(), 4);
}

// At level 5 the check returns rows with levels up to 5 and leaves out those at 6, 8 and 9. The
// vector comparison also fixes the order: the building upgrade first, then table by table. A
// second check at the same level must return nothing.
TEST_F(ProgressionTest, LevelsMakeKeysUnlockableOnce) {
    Progression progression;
    player.Level = 5;
    auto found = progression.CheckProgression(player);
    std::vector<std::string> expected{"#agencyUpgrade",        "#starRating2Unlock", "#kickClientsUnlock",
                                      "#radioUnlock",          "#secretsUnlock",     "#blackbookPage2Unlock",
                                      "#blackbookPage3Unlock", "#salonUnlock",       "#cheapGiftShopUnlock",
                                      "#salonHairColour1",     "#salonOutfit1"};
    EXPECT_EQ(found, expected);
    // #agencyUpgrade is reported by the check but is not a row of an unlock table, so it is left
    // out of the state comparison.
    for (auto& key : expected)
        if (key != "#agencyUpgrade") {
            EXPECT_EQ(progression.GetUnlockableState(key), State::UnlockableNotSeen) << key;
        }
    EXPECT_EQ(progression.MaxJobStarRating, 2);
    EXPECT_TRUE(progression.CanKickClients);
    EXPECT_TRUE(progression.CanCallClients);
    EXPECT_TRUE(progression.JuicySecretsUnlocked());
    EXPECT_FALSE(progression.SalonUnlocked) << "bought, not merely reachable";
    // Pages 2 and 3 are reachable at this level, but the count stays at 1 until they are bought.
    EXPECT_EQ(progression.NumBlackBookPages, 1);
    // The size is tested first, so errors[0] is read only when that entry exists.
    EXPECT_TRUE(log.errors.size() == 1 &&
                log.errors[0] ==
                    "Couldn't process progression sheet restaurant_unlocks as it doesn't have a level column.");

    // Records a choice for both building levels reached, 2 and 4. Without them the second check
    // would report #agencyUpgrade again and the result would not be empty.
    progression.AgencyProgression.SetUpgrade(2, 0, 1, 1, 1, 1);
    progression.AgencyProgression.SetUpgrade(4, 0, 1, 1, 1, 1);
    EXPECT_EQ(progression.CheckProgression(player), std::vector<std::string>{});
    // The second check must not append the conversation again, so exactly one entry is counted.
    EXPECT_EQ(std::count(progression.ConversationsUnlocked.begin(), progression.ConversationsUnlocked.end(),
                         ConversationType::JuicySecrets),
              1);
}

// Level 1 lies below the first building level, 2. At level 6 with only the level 2 upgrade
// recorded, level 4 is still open and the key is reported; once 4 is recorded it goes away, as 7
// is not yet reached.
TEST_F(ProgressionTest, TheBuildingUpgradeIsReportedWhenItsLevelIsReached) {
    Progression progression;
    player.Level = 1;
    EXPECT_TRUE(progression.CheckProgression(player).empty());
    player.Level = 6;
    progression.AgencyProgression.SetUpgrade(2, 1, 0, 0, 0, 1);
    auto found = progression.CheckProgression(player);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), "#agencyUpgrade");
    progression.AgencyProgression.SetUpgrade(4, 1, 0, 0, 0, 1);
    found = progression.CheckProgression(player);
    // The empty test comes first because front() on an empty vector is undefined.
    EXPECT_TRUE(found.empty() || found.front() != "#agencyUpgrade");
}

// Effects follow from the key that is bought: page 3 gives three pages even though page 2 was not
// bought before it.
TEST_F(ProgressionTest, PurchasesApplyTheirEffects) {
    Progression progression;
    progression.UnlockItem(player, "#blackbookPage3Unlock");
    EXPECT_EQ(progression.NumBlackBookPages, 3);
    progression.UnlockItem(player, "#salonUnlock");
    progression.UnlockItem(player, "#cheapGiftShopUnlock");
    EXPECT_TRUE(progression.SalonUnlocked);
    EXPECT_TRUE(progression.GiftShopUnlocked());
    EXPECT_EQ(progression.GetUnlockableState("#salonUnlock"), State::Unlocked);

    // Page 2 is bought after page 3. Page 3 needs level 4 and the player is at 3, so the expected
    // count comes from what was bought and not from the level.
    player.Level = 3;
    progression.UnlockItem(player, "#blackbookPage2Unlock");
    progression.CheckProgression(player);
    EXPECT_EQ(progression.NumBlackBookPages, 3) << "the check raises the pages to the highest page bought";
}

// The achievement needs five services at level two. The loop buys make-up at level 1 only, so even
// after the outfit one service holds it back until #salonMakeup2. Several of these keys have no
// row in the fixture table, and their effects still apply.
TEST_F(ProgressionTest, TheLastSalonServiceAtLevelTwoUnlocksTheAchievement) {
    Progression progression;
    for (auto key : {"#salonHairColour2", "#salonHairStyle2", "#salonFacialHair2", "#salonMakeup1"})
        progression.UnlockItem(player, key);
    progression.UnlockItem(player, "#salonOutfit2");
    EXPECT_FALSE(player.Achievements.IsUnlocked("#achievement5"));
    EXPECT_EQ(progression.SalonMakeUpLevel, 1);
    progression.UnlockItem(player, "#salonMakeup2");
    EXPECT_TRUE(player.Achievements.IsUnlocked("#achievement5"));
}

// Follows #belvyUnlock through a whole cycle: reached at level 8, locked again by the reset, quiet
// at level 1, and reached once more. The callback count goes 1, 2, 2, 3.
TEST_F(ProgressionTest, TheHostessCanBeUnlockedAgainAfterAPrestige) {
    Progression progression;
    int calls = 0;
    progression.OnBelvyUnlocked = [&] { ++calls; };
    player.Level = 8;
    auto found = progression.CheckProgression(player);
    EXPECT_NE(std::find(found.begin(), found.end(), "#belvyUnlock"), found.end());
    EXPECT_EQ(calls, 1);
    progression.CheckProgression(player);
    EXPECT_EQ(calls, 2) << "raised on every check while not locked";

    // With three stereotypes in the order, the reset uses two random events. Another number of
    // draws would shift the results taken later from the same seeded sequence.
    progression.StereotypeUnlockOrder = {Stereotype::Edgy, Stereotype::Glam, Stereotype::Geeky};
    int eventsBefore = VXToolbox::RandomToolbox::DeterministicEventCount();
    progression.ResetForPrestige();
    EXPECT_EQ(VXToolbox::RandomToolbox::DeterministicEventCount(), eventsBefore + 2);
    EXPECT_EQ(progression.GetUnlockableState("#belvyUnlock"), State::Locked);
    // The reset locks #belvyUnlock but leaves this key as it was, which is why the later check
    // does not report it again.
    EXPECT_EQ(progression.GetUnlockableState("#kickClientsUnlock"), State::UnlockableNotSeen);
    player.Level = 1;
    progression.CheckProgression(player);
    EXPECT_EQ(calls, 2);
    player.Level = 8;
    found = progression.CheckProgression(player);
    EXPECT_EQ(found, (std::vector<std::string>{"#agencyUpgrade", "#belvyUnlock"})) << "a new town, a new building";
    EXPECT_EQ(calls, 3);
}

// The first call buys and equips the starter pin. The second must leave a pin chosen since then in
// place, so repeating the call does no harm to the player's choice.
TEST_F(ProgressionTest, PinsAreGrantedOnceAndPrestigePinsAwardedOnChecks) {
    Progression progression;
    progression.UnlockBelvyPins(player);
    EXPECT_TRUE(progression.BelvyPinsUnlocked);
    EXPECT_TRUE(player.BelvyPinsProgress.HasPurchasedPin("#pin01"));
    EXPECT_EQ(player.BelvyPinsProgress.MainPin(), "#pin01");
    player.BelvyPinsProgress.EquipMainPin("#other");
    progression.UnlockBelvyPins(player);
    EXPECT_EQ(player.BelvyPinsProgress.MainPin(), "#other");

    // Level 3 is the unlock level of #pin20, and the check awards it without a purchase.
    player.Level = 3;
    progression.CheckProgression(player);
    EXPECT_TRUE(player.BelvyPinsProgress.HasPurchasedPin("#pin20"));
}

TEST_F(ProgressionTest, StatesOfTablesAndConversations) {
    Progression progression;
    EXPECT_FALSE(progression.HasUnseenUnlockablesForTable("salon_upgrades"));
    EXPECT_FALSE(progression.HasUnseenUnlockablesForTable("no_such_table"));
    // Asking for the state of an unknown key answers Locked and also adds the key to the map, so
    // this lookup changes the record.
    EXPECT_EQ(progression.GetUnlockableState("#neverHeardOf"), State::Locked);
    EXPECT_TRUE(progression.UnlockablesStates.contains("#neverHeardOf"));
    player.Level = 3;
    progression.CheckProgression(player);
    // Two salon rows have level 3, so the same question that gave false before the check now gives
    // true.
    EXPECT_TRUE(progression.HasUnseenUnlockablesForTable("salon_upgrades"));
    EXPECT_TRUE(progression.HasAnyUnseenUnlockables());

    EXPECT_FALSE(progression.PersonalityConversationsUnlocked());
    progression.UnlockAllConversations();
    EXPECT_EQ(progression.ConversationsUnlocked.size(), 13u);
    EXPECT_TRUE(progression.PersonalityConversationsUnlocked());
    progression.UnlockMeal("#soup");
    EXPECT_TRUE(progression.IsMealUnlocked("#soup"));
}

} // namespace ProgressionTests
