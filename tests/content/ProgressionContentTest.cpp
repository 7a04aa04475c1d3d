/*
 * Runs levels, achievements, daily challenges, pins, unlocks and the dilemma split over the pack's
 * real tables. Before each test the fixture reads the listed tables and registers them in the
 * shared SpreadsheetDatabase, where the tests look them up by name; the model calls are handed no
 * table themselves. The fixture also captures the log, so a test whose own expectations hold still
 * fails if a warning or error was written.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/progression/Achievements.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "model/progression/DailyChallenges.h"
#include "model/progression/Player.h"
#include "model/progression/Progression.h"
#include "platform/ContentIndex.h"
#include "platform/TextAssets.h"
#include "support/LogCapture.h"

using namespace QOVA::Model;

namespace ProgressionContentTests {

// The progression rules run over the pack's own tables without a warning or an error.
class ProgressionContent : public ::testing::Test {
protected:
    // A table that cannot be read is a fatal failure here, so the test body is skipped, though
    // TearDown still runs. A rule that comes to need another table needs its name added to this
    // list.
    void SetUp() override {
        Platform::ContentIndex::Rescan();
        for (const char* name :
             {"level_thresholds", "reputation_thresholds", "achievements", "daily_challenges", "belvy_pins",
              "belvy_pins_sets", "star_ratings_unlocks", "stereotypes_unlocks", "generic_unlocks", "restaurant_unlocks",
              "blackbook_unlocks", "agencyservices_unlocks", "salon_upgrades", "agency_exterior_progression",
              "mid_date_dilemmas", "end_date_dilemmas"}) {
            auto text = Platform::TextAssets::ReadNow(name);
            ASSERT_TRUE(text) << name;
            // FromText sees only the text, so the name has to be set before the table is
            // registered; lookups go by that name.
            auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromText(*text));
            table->name = name;
            QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
        }
    }
    // Model warnings and errors arrive in the engine log too.
    void TearDown() override {
        // Only lines at Message level pass; any other level becomes a failure with the logged
        // text.
        for (auto& line : engineLog.Lines())
            if (line.level != Platform::LogLevel::Message) ADD_FAILURE() << line.text;
    }
    // As a member it exists before SetUp runs, so lines logged while the tables load count as
    // well. Each test gets a new fixture and with it a new capture.
    QOVATest::LogCapture engineLog;
};

TEST_F(ProgressionContent, LevelsRiseOneAtATimeWithTheLargestDateReward) {
    Player player;
    std::vector<int> levels;
    auto sub = player.OnLevelUp.Subscribe([&](int level) { levels.push_back(level); });
    // Compares 19 neighbouring pairs, 1 with 2 up to 19 with 20. Equal thresholds fail too, since
    // each level must need more than the one before.
    for (int n = 1; n < 20; ++n) EXPECT_LT(Player::GetLevelThreshold(n), Player::GetLevelThreshold(n + 1)) << n;
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("level_thresholds");
    // The guard stops after 500 rewards, so rewards too small to reach level 20 fail the check
    // after the loop instead of running forever.
    for (int guard = 0; player.Level < 20 && guard < 500; ++guard) {
        int before = player.Level;
        // Row 0 is the header, so the row index equals the level: a level 3 player gets the
        // experience in row 3, cell 6. Even this reward may raise the level by one at most.
        player.AddXP(std::stoi(table->Item(player.Level)[6]));
        EXPECT_LE(player.Level - before, 1) << "one date's experience at level " << before;
    }
    EXPECT_EQ(player.Level, 20);
    EXPECT_EQ(Player::GetReputationFromPoints(30), Reputation::Average) << "a new agency";
    EXPECT_EQ(Player::GetReputationFromPoints(100), Reputation::Fabulous);
}

TEST_F(ProgressionContent, AchievementsHaveTheirTargetsAndTheBaseSet) {
    Achievements achievements;
    for (int n = 1; n <= 34; ++n) achievements.UnlockAchievement("#achievement" + std::to_string(n));
    // All 34 have just been unlocked, so a count of 28 means that six of them lie outside the base
    // set.
    EXPECT_EQ(achievements.GetBaseSetUnlockedCount(), 28);
    for (int n = 1; n <= 34; ++n) {
        std::string key = "#achievement" + std::to_string(n);
        // Achievements with no stat ID are passed over; the others need a target above zero.
        if (!Achievements::GetStatIDForAchievement(key).empty()) {
            EXPECT_GT(Achievements::GetAchievementTarget(key), 0) << key;
        }
    }
}

TEST_F(ProgressionContent, EveryChallengeOfTheTableCanBeSetUp) {
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("daily_challenges");
    DailyChallengesServerData record;
    // The record only names the challenges and carries no data for them. A key that stands twice
    // in the table collapses into one entry here, so the size check below fails on repeats as well
    // as on challenges that could not be set up.
    for (int row = 1; row < table->Length(); ++row)
        record.Challenges.insert_or_assign(table->Item(row)[0], std::nullopt);
    Stats stats;
    DailyChallenges challenges;
    challenges.ApplyServerData(record, stats);
    EXPECT_EQ(static_cast<int>(challenges.GetChallenges().size()), table->Length() - 1);
    for (auto& [key, challenge] : challenges.GetChallenges()) EXPECT_GT(challenge.Stat1Target, 0) << key;
}

TEST_F(ProgressionContent, PinsAndSetsRead) {
    auto pins = BelvyPinsDatabase::GetAllPins();
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("belvy_pins");
    EXPECT_EQ(static_cast<int>(pins.size()), table->Length() - 1);
    ASSERT_TRUE(BelvyPinsDatabase::GetPin("#pin01"));
    ASSERT_TRUE(BelvyPinsDatabase::GetSet("Prestige"));
    // The set IDs are collected first, so that each pin can be checked to belong to a set that
    // exists.
    std::set<std::string> setIds;
    for (auto& set : BelvyPinsDatabase::GetAllSets()) setIds.insert(set.SetID);
    for (auto& pin : pins) EXPECT_TRUE(setIds.count(pin.SetID)) << pin.PinID << " names no set";
    EXPECT_FALSE(BelvyPinsDatabase::GetPinsForSet("Prestige").empty());
}

TEST_F(ProgressionContent, AWholeGameOfLevelsUnlocksEveryKeyOnce) {
    // The seed is fixed before Progression is built, so random draws from there on come out the
    // same on each run.
    VXToolbox::RandomToolbox::ResetSeed(77, 0);
    Progression progression;
    EXPECT_EQ(progression.MidDateDilemmasUnlocked.at(0), "#trolley");
    EXPECT_EQ(progression.EndDateDilemmasUnlocked.at(1), "#divideDessert");
    Player player;
    // A multiset keeps repeats, which a plain set would swallow, so the count below can show a key
    // reported twice.
    std::multiset<std::string> reported;
    for (int level = 1; level <= 20; ++level) {
        // The level is set directly, not earned through AddXP, so each level from 1 to 20 is
        // checked exactly once. "#agencyUpgrade" is exempt from the rule that a key is reported
        // once.
        player.Level = level;
        for (auto& key : progression.CheckProgression(player))
            if (key != "#agencyUpgrade") reported.insert(key);
    }
    for (auto& key : reported) EXPECT_EQ(reported.count(key), 1u) << key;
    EXPECT_EQ(progression.MaxJobStarRating, 4);
    // Twenty more unlocks must leave at least 11 mid-date and 9 end-of-date games open, out of the
    // 13 and 11 that the next test expects in the tables.
    for (int i = 0; i < 20; ++i) progression.UnlockNextDilemma();
    EXPECT_GT(progression.MidDateDilemmasUnlocked.size(), 10u);
    EXPECT_GT(progression.EndDateDilemmasUnlocked.size(), 8u);
}

// Each game belongs to one half of the date, the half whose letter sentences tell of it: the rotations
// draw from these tables, and a letter numbers its sentence by the same split.
TEST_F(ProgressionContent, TheDilemmaTablesSplitTheGamesAsTheLettersDo) {
    // The expected split with the letter number of each game. The numbers in both maps are one
    // more than a multiple of four, and none is used twice. A new game needs an entry here as well
    // as a row in its table.
    const std::map<std::string, int> midDate = {
        {"#childhood", 1}, {"#spider", 5},         {"#ex", 9},        {"#fart", 13},          {"#difference", 17},
        {"#flirting", 21}, {"#rememberName", 29},  {"#perfume", 37},  {"#findInPicture", 41}, {"#dark", 45},
        {"#trolley", 49},  {"#ruinedClothes", 73}, {"#shareMeal", 85}};
    const std::map<std::string, int> endDate = {{"#compliment", 25},   {"#chocolate", 33},        {"#waiter", 53},
                                                {"#splitBill", 57},    {"#selfie", 61},           {"#tip", 65},
                                                {"#ringTaxi", 69},     {"#rememberCustomer", 81}, {"#chooseMovie", 89},
                                                {"#roseKnickers", 93}, {"#divideDessert", 97}};
    // Shared by both keysOf calls, so an id must be unique across the two tables, not just within
    // one.
    std::set<int> ids;
    // Checks a table's rows and returns its keys; the mapped 0 is filler. Cell 0 is the key, cell
    // 1 the id and cell 3 the unlock value, from 0 to 9 inclusive. A cell that is not a number
    // makes stoi throw, which fails the test.
    auto keysOf = [&](const char* name) {
        auto table = QOVA::SpreadsheetDatabase::Instance().GetTable(name);
        std::map<std::string, int> keys;
        for (int row = 1; row < table->Length(); ++row) {
            const auto& key = table->Item(row)[0];
            EXPECT_TRUE(keys.emplace(key, 0).second) << name << " repeats " << key;
            int id = std::stoi(table->Item(row)[1]);
            EXPECT_TRUE(ids.insert(id).second) << key << " shares the id " << id;
            int unlock = std::stoi(table->Item(row)[3]);
            EXPECT_TRUE(unlock >= 0 && unlock <= 9) << key << " unlocks at " << unlock;
        }
        return keys;
    };
    auto mid = keysOf("mid_date_dilemmas");
    auto end = keysOf("end_date_dilemmas");
    // Each game must be in its own table and absent from the other, and the letter code must give
    // it the same number.
    for (auto& [key, number] : midDate) {
        EXPECT_TRUE(mid.count(key)) << key << " is a mid-date game";
        EXPECT_FALSE(end.count(key)) << key << " is not an end-of-date game";
        EXPECT_EQ(LetterOnlineAvatar::MidDateMinigameNumber(key), number) << key;
    }
    for (auto& [key, number] : endDate) {
        EXPECT_TRUE(end.count(key)) << key << " is an end-of-date game";
        EXPECT_FALSE(mid.count(key)) << key << " is not a mid-date game";
        EXPECT_EQ(LetterOnlineAvatar::EndDateMinigameNumber(key), number) << key;
    }
    // With every expected key already found, equal sizes prove that the table holds no extra game.
    EXPECT_EQ(mid.size(), midDate.size()) << "no mid-date game without a letter sentence";
    EXPECT_EQ(end.size(), endDate.size()) << "no end-of-date game without a letter sentence";
}

} // namespace ProgressionContentTests
