#include <gtest/gtest.h>

#include <set>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/progression/Achievements.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "model/progression/DailyChallenges.h"
#include "model/progression/Player.h"
#include "model/progression/Progression.h"
#include "platform/ContentIndex.h"
#include "platform/TextAssets.h"
#include "support/LogCapture.h"

using namespace QOVA::Model;

namespace {

// The progression rules run over the pack's own tables without a warning or an error.
class ProgressionContent : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ContentIndex::Rescan();
        for (const char* name :
             {"level_thresholds", "reputation_thresholds", "achievements", "daily_challenges", "belvy_pins",
              "belvy_pins_sets", "star_ratings_unlocks", "stereotypes_unlocks", "generic_unlocks",
              "restaurant_unlocks", "blackbook_unlocks", "agencyservices_unlocks", "salon_upgrades",
              "agency_exterior_progression", "mid_date_dilemmas", "end_date_dilemmas"}) {
            auto text = Platform::TextAssets::ReadNow(name);
            ASSERT_TRUE(text) << name;
            auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromText(*text));
            table->name = name;
            QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
        }
        auto& logger = Logger::NewInstance();
        logger.AddWarningLogger([this](const std::string& t) { problems.push_back(t); });
        logger.AddErrorLogger([this](const std::string& t) { problems.push_back(t); });
    }
    void TearDown() override {
        Logger::NewInstance();
        for (auto& line : engineLog.Lines())
            if (line.level != Platform::LogLevel::Message) ADD_FAILURE() << line.text;
        for (auto& line : problems) ADD_FAILURE() << line;
    }
    QOVATest::LogCapture engineLog;
    std::vector<std::string> problems;
};

TEST_F(ProgressionContent, LevelsRiseOneAtATimeWithTheLargestDateReward) {
    Player player;
    std::vector<int> levels;
    auto sub = player.OnLevelUp.Subscribe([&](int level) { levels.push_back(level); });
    for (int n = 1; n < 20; ++n) EXPECT_LT(Player::GetLevelThreshold(n), Player::GetLevelThreshold(n + 1)) << n;
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("level_thresholds");
    for (int guard = 0; player.Level < 20 && guard < 500; ++guard) {
        int before = player.Level;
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
    EXPECT_EQ(achievements.GetBaseSetUnlockedCount(), 28);
    for (int n = 1; n <= 34; ++n) {
        std::string key = "#achievement" + std::to_string(n);
        if (!Achievements::GetStatIDForAchievement(key).empty()) EXPECT_GT(Achievements::GetAchievementTarget(key), 0) << key;
    }
}

TEST_F(ProgressionContent, EveryChallengeOfTheTableCanBeSetUp) {
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("daily_challenges");
    DailyChallengesServerData record;
    for (int row = 1; row < table->Length(); ++row) record.Challenges.insert_or_assign(table->Item(row)[0], std::nullopt);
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
    std::set<std::string> setIds;
    for (auto& set : BelvyPinsDatabase::GetAllSets()) setIds.insert(set.SetID);
    for (auto& pin : pins) EXPECT_TRUE(setIds.count(pin.SetID)) << pin.PinID << " names no set";
    EXPECT_FALSE(BelvyPinsDatabase::GetPinsForSet("Prestige").empty());
}

TEST_F(ProgressionContent, AWholeGameOfLevelsUnlocksEveryKeyOnce) {
    VXToolbox::RandomToolbox::ResetSeed(77, 0);
    Progression progression;
    EXPECT_EQ(progression.MidDateDilemmasUnlocked.at(0), "#trolley");
    EXPECT_EQ(progression.EndDateDilemmasUnlocked.at(1), "#divideDessert");
    Player player;
    std::multiset<std::string> reported;
    for (int level = 1; level <= 20; ++level) {
        player.Level = level;
        for (auto& key : progression.CheckProgression(player))
            if (key != "#agencyUpgrade") reported.insert(key);
    }
    for (auto& key : reported) EXPECT_EQ(reported.count(key), 1u) << key;
    EXPECT_EQ(progression.MaxJobStarRating, 4);
    for (int i = 0; i < 20; ++i) progression.UnlockNextDilemma();
    EXPECT_GT(progression.MidDateDilemmasUnlocked.size(), 10u);
    EXPECT_GT(progression.EndDateDilemmasUnlocked.size(), 8u);
}

} // namespace
