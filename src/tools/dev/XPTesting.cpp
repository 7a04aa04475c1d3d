/*
 * Each run starts a new player and keeps adding XP until the display level reaches TopLevel, with
 * the amounts read from a table column, worked out from the next threshold or given by the caller.
 * Every addition goes through AddAndCheck, which compares the level before and after and counts
 * jumps in a member shared by the runs. The table is read again on each pass, because the row
 * follows the level just reached. An amount of zero or less ends a run early, as does a cell that
 * cannot be parsed.
 */
#include "tools/dev/XPTesting.h"

#include <fmt/format.h>

#include <memory>

#include "core/toolbox/FormatException.h"
#include "core/toolbox/StringToolbox.h"
#include "model/progression/Player.h"
#include "model/progression/ProgressionTables.h"
#include "platform/Log.h"

namespace QOVA::Tools {
namespace {

constexpr const char* LevelTable = "level_thresholds";

// A new level-1 player whose level-ups are logged.
std::unique_ptr<Model::Player> NewPlayer(Platform::Subscription& levelUps) {
    // The subscription goes out through the parameter, so the caller holds it beside the player
    // for the whole run.
    auto player = std::make_unique<Model::Player>();
    levelUps = player->OnLevelUp.Subscribe(
        [](int level) { Platform::Log::Message(fmt::format("Player levelled up to level {0}", level)); });
    return player;
}

} // namespace

void XPTesting::RunAll() {
    Platform::Log::Message("------ START XP TESTING ------");
    LevelUpPlayerUsingXPFromColumn(5, "Test 1 - min xp 1 date");
    LevelUpPlayerUsingXPFromColumn(6, "Test 2 - max xp 1 date");
    LevelUpPlayerUsingXPFromColumn(7, "Test 3 - max xp 3 dates");
    LevelUpNearNextThresholdTest();
}

int XPTesting::TableAmount(int level, int column) {
    auto table = Model::ProgressionTables::Get(LevelTable);
    // A table that cannot be found is treated like an empty cell, so both cases reach ParseInt as
    // an empty string.
    const std::string cell = table ? Model::ProgressionTables::Cell(*table, level, column) : std::string();
    return VXToolbox::StringToolbox::ParseInt(cell);
}

void XPTesting::AddAndCheck(Model::Player& player, int amount) {
    const int before = player.GetDisplayLevel();
    player.AddXP(amount);
    const int after = player.GetDisplayLevel();
    // Going from level 3 to 4 is the normal case; from 3 to 5 adds one to the count and logs an
    // error, but the run goes on.
    if (after - before > 1) {
        ++_doubleLevelUps;
        Platform::Log::Error(fmt::format("<color=red>Increased level from {0} to {1}.</color>", before, after));
    }
}

void XPTesting::LevelUpPlayerUsingXPFromColumn(int column, const std::string& testName) {
    Platform::Log::Message(
        fmt::format("Running test using values from level_threshold sheet, column {0}, for test {1}.", column, testName));
    Platform::Subscription levelUps;
    auto player = NewPlayer(levelUps);
    try {
        // The level is read anew on each pass, so a player who has just reached level 4 gets the
        // amount of row 4 next.
        for (int count = 1; player->GetDisplayLevel() < TopLevel; ++count) {
            const int amount = TableAmount(player->GetDisplayLevel(), column);
            // Nothing added would never reach the top level.
            if (amount <= 0) {
                Platform::Log::Error(fmt::format("{0} stopped: level {1} gives {2} XP.", testName,
                                                 player->GetDisplayLevel(), amount));
                return;
            }
            Platform::Log::Message(fmt::format("Count {0} - Adding {1} XP to player. Total XP is {2}", count, amount,
                                               player->GetCurrentXP() + amount));
            AddAndCheck(*player, amount);
        }
    } catch (const VXToolbox::FormatException& failure) {
        // A bad cell ends only this test; RunAll still goes on to the next one.
        Platform::Log::Error(std::string(failure.what()) + " (" + testName + ")");
    }
}

void XPTesting::LevelUpNearNextThresholdTest() {
    Platform::Log::Message("Test X - Running test to check the max amount of XP being added 1 point below a threshold, "
                           "to ensure double level ups don't happen.");
    Platform::Subscription levelUps;
    auto player = NewPlayer(levelUps);
    try {
        // One pass makes two additions, a small step up to the threshold and then the table
        // amount, so the count rises by two.
        for (int count = 1; player->GetDisplayLevel() < TopLevel; count += 2) {
            const int nearly = player->GetRequiredXPForNextLevel(player->GetCurrentXP()) - 1;
            Platform::Log::Message(fmt::format("Count {0} - Adding {1} XP to player to move near threshold.", count, nearly));
            AddAndCheck(*player, nearly);
            // The row is chosen after the first addition, so it matches the level the player holds
            // at that moment.
            const int amount = TableAmount(player->GetDisplayLevel(), 6);
            if (amount <= 0) {
                Platform::Log::Error(fmt::format("Test X stopped: level {0} gives {1} XP.", player->GetDisplayLevel(),
                                                 amount));
                return;
            }
            Platform::Log::Message(
                fmt::format("Count {0} - Adding {1} XP to player which is max XP for this level.", count + 1, amount));
            AddAndCheck(*player, amount);
        }
    } catch (const VXToolbox::FormatException& failure) {
        Platform::Log::Error(std::string(failure.what()) + " (Test X)");
    }
}

void XPTesting::LevelUpPlayerToLevel20(int amount) {
    Platform::Log::Message(fmt::format("Running test with XP level up set at {0}.", amount));
    // Without this return, an amount of zero or less would keep the loop below running forever.
    if (amount <= 0) return;
    Platform::Subscription levelUps;
    auto player = NewPlayer(levelUps);
    for (int count = 1; player->GetDisplayLevel() < TopLevel; ++count) {
        Platform::Log::Message(fmt::format("Count {0} - Adding {1} XP to player.", count, amount));
        AddAndCheck(*player, amount);
    }
}

} // namespace QOVA::Tools
