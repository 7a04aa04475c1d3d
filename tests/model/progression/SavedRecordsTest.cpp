/*
 * Writes player records to a data tree and reads them into new objects, checking that values,
 * types and member names survive. The first test carries a full player through the round trip, the
 * second feeds out-of-range numbers to the reader, and the third covers the smaller records and
 * Progression. Values are chosen to differ from those of a new record, so that a member that was
 * not read shows up.
 */
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "model/characters/Character.h"
#include "model/progression/Online.h"
#include "model/progression/Player.h"
#include "model/progression/Progression.h"
#include "model/progression/Tutorial.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace QOVA::Model;
using Platform::DataTree;
using Platform::DataTreeSerializer;

namespace SavedRecordsTests {

// Fills the player with distinct values, saves it, and compares a second player loaded from the
// tree. The steps are asserted because the later checks read their results.
TEST(SavedRecordsTest, APlayerComesBackWithEverySavedMember) {
    QOVATest::ModelLogLines log;
    Player player;
    player.FirstName = "Ada";
    player.LastName = "Love";
    player.Level = 7;
    player.NormalizedProgressToNextLevel = 0.25f;
    player.GameCompletedCount = 1;
    player.SetReputationPoints(64);
    player.SetCoins(120);
    player.SetPearls(35);
    // Without a group name the stat lands in "master". The next line writes a float to another
    // group, so both kinds and both groups go through the tree.
    player.Stats.UpdateStat("datesCompleted", 4);
    player.Stats.UpdateStat("timePlayed", 2.5f, "currentPrestige");
    player.Achievements.UnlockAchievement("#achievement3");
    player.DailyChallenges.Date = Platform::DateTime(2026, 12, 26, 0, 0, 0, 0, Platform::DateTimeKind::Utc);
    // Placed straight into the map, so that the test knows the key and the reward of 20 to look
    // for after loading.
    player.DailyChallenges._challenges.insert_or_assign("#challenge011",
                                                        DailyChallengeData("#challenge011", "", 3, 0, 20, false, 0, 0));
    player.BelvyPinsProgress.SavePurchase("#pin01", nullptr);
    player.BelvyPinsProgress.EquipMainPin("#pin01");
    player.LastPlayedDate = Platform::DateTime(2026, 12, 25, 22, 0, 0, 0, Platform::DateTimeKind::Utc);
    player.ConsecutiveDaysPlayed = 3;
    player.ElfPuzzle.CurrentDay = 4;
    player.ElfPuzzle.TodaysState = ElfPuzzleDayState::Success;
    player.AddGift("#rose");
    player.Avatar = Character::Create(-20);
    player.Avatar->Gender = Gender::NonBinary;

    DataTree tree;
    ASSERT_TRUE(DataTreeSerializer::Serialize(player, tree).Succeeded());
    // A stat is stored with its type name beside its value. The tag lets the reader tell an int
    // from a float, which matters because a stat keeps its kind.
    EXPECT_EQ(tree["Stats"]["statGroupDict"]["master"]["statDict"]["datesCompleted"],
              DataTree::parse(R"({"$type": "System.Int32", "$content": 4})"));
    EXPECT_EQ(tree["Stats"]["statGroupDict"]["currentPrestige"]["statDict"]["timePlayed"]["$type"], "System.Single");
    EXPECT_EQ(tree["Coins"], 120);
    EXPECT_TRUE(tree["Achievements"].contains("_achievementsUnlocked"));

    Player loaded;
    ASSERT_TRUE(DataTreeSerializer::Deserialize(tree, loaded).Succeeded());
    EXPECT_EQ(loaded.GetDisplayName(), "Ada Love");
    // The saved Level of 7 plus 20 for the one completed game. This fails if either member is
    // lost.
    EXPECT_EQ(loaded.GetLevel(), 27);
    EXPECT_FLOAT_EQ(loaded.NormalizedProgressToNextLevel, 0.25f);
    EXPECT_EQ(loaded.ReputationPoints(), 64);
    EXPECT_EQ(loaded.Coins(), 120);
    EXPECT_EQ(loaded.Pearls(), 35);
    EXPECT_EQ(loaded.Stats.GetIntStatValue("datesCompleted"), 4);
    EXPECT_FLOAT_EQ(loaded.Stats.GetFloatStatValue("timePlayed", "currentPrestige"), 2.5f);
    EXPECT_TRUE(loaded.Achievements.IsUnlocked("#achievement3"));
    EXPECT_EQ(loaded.DailyChallenges.Date, player.DailyChallenges.Date);
    ASSERT_NE(loaded.DailyChallenges.GetChallenge("#challenge011"), nullptr);
    EXPECT_EQ(loaded.DailyChallenges.GetChallenge("#challenge011")->PearlReward, 20);
    EXPECT_EQ(loaded.BelvyPinsProgress.MainPin(), "#pin01");
    EXPECT_EQ(loaded.LastPlayedDate, player.LastPlayedDate);
    EXPECT_EQ(loaded.ConsecutiveDaysPlayed, 3);
    EXPECT_EQ(loaded.ElfPuzzle.TodaysState, ElfPuzzleDayState::Success);
    EXPECT_EQ(loaded.GetGiftCount("#rose"), 1);
    // The avatar is a pointer that may be empty, so it is asserted before the gender set on it is
    // compared.
    ASSERT_TRUE(loaded.Avatar);
    EXPECT_EQ(loaded.Gender(), Gender::NonBinary);

    // The loaded challenges follow the loaded stats once the game state runs Init.
    loaded.DailyChallenges.Init(loaded.Stats);
    loaded.DailyChallenges.ReportEvent(ChallengeEventType::CaughtCoinAndCupid, 0);
    // One reported event moves the progress to 1, so the loaded challenge reacts to play and is
    // not merely readable.
    EXPECT_EQ(loaded.DailyChallenges.GetChallenge("#challenge011")->EventProgress, 1);
}

// The tree is parsed from text, so the bad values reach the reader without passing through a
// setter. Reputation 250 becomes 100, while coins of -5 and pearls of -1 become 0.
TEST(SavedRecordsTest, ClampedValuesAreClampedWhenRead) {
    DataTree tree = DataTree::parse(R"({"ReputationPoints": 250, "Coins": -5, "Pearls": -1})");
    Player loaded;
    ASSERT_TRUE(DataTreeSerializer::Deserialize(tree, loaded).Succeeded());
    EXPECT_EQ(loaded.ReputationPoints(), 100);
    EXPECT_EQ(loaded.Coins(), 0);
    EXPECT_EQ(loaded.Pearls(), 0);
    EXPECT_EQ(loaded.FirstName, "Player1") << "absent members keep their new-record values";
}

// Member names are the keys of the saved tree. Since an absent member silently keeps its default,
// renaming one would lose its value from existing saves without an error.
TEST(SavedRecordsTest, SmallRecordsAndProgressionKeepTheirNames) {
    Tutorial tutorial;
    tutorial.SetMessageFlagged("#tut");
    Online online;
    online.ID = "id-7";
    online.SetFriendCooldown("f", Platform::DateTime(2026, 1, 1, 10, 0, 0, 0, Platform::DateTimeKind::Utc));
    Progression progression;
    // Unknown keys read as Locked, so a different state is needed to show that this one was
    // loaded.
    progression.UnlockablesStates["#salonUnlock"] = Progression::UnlockableState::UnlockableSeen;
    progression.AgencyProgression.SetUpgrade(2, 1, 0.5f, 0.25f, 1.0f, 1.0f);

    DataTree t1 = DataTreeSerializer::ToTree(tutorial), t2 = DataTreeSerializer::ToTree(online),
             t3 = DataTreeSerializer::ToTree(progression);
    EXPECT_TRUE(t1.contains("tutorialDict"));
    EXPECT_TRUE(t2.contains("FriendCooldowns"));
    EXPECT_TRUE(t3.contains("_nextDilemmaUnlockIndex"));
    // The conflict table is kept out of the save.
    EXPECT_FALSE(t3.contains("_dilemmaConflicts"));
    // A new Progression has an index of its own, and an unchanged value would match even if the
    // member were not read back.
    t3["_nextDilemmaUnlockIndex"] = 4; // as a later save holds it

    Tutorial tutorial2;
    Online online2;
    Progression progression2;
    ASSERT_TRUE(DataTreeSerializer::Deserialize(t1, tutorial2).Succeeded());
    ASSERT_TRUE(DataTreeSerializer::Deserialize(t2, online2).Succeeded());
    ASSERT_TRUE(DataTreeSerializer::Deserialize(t3, progression2).Succeeded());
    EXPECT_TRUE(tutorial2.IsMessageFlagged("#tut"));
    EXPECT_EQ(online2.FriendCooldowns, online.FriendCooldowns);
    EXPECT_EQ(progression2.GetUnlockableState("#salonUnlock"), Progression::UnlockableState::UnlockableSeen);
    // The arguments after the level and option are the colour components; 0.5, 0.25 and 1.0
    // differ, so a swapped pair would be noticed.
    EXPECT_EQ(progression2.AgencyProgression.Upgrades.at(2).Color(), Platform::Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(progression2.NextDilemmaUnlockIndex(), 4);
}

} // namespace SavedRecordsTests
