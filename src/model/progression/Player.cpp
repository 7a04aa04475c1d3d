/*
 * Holds the rules by which the player's numbers change. Experience is not stored as a total: it is
 * worked out from Level, the fraction of the way to the next level and the thresholds table, and
 * AddXP turns it back into those two fields. Coins and pearls share one add and one spend routine,
 * both of which end in the setters, so the floor at zero and the change events sit in one place.
 * Reputation passes through a single clamp, and a table turns its points into a grade.
 */
#include "model/progression/Player.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "core/toolbox/StringToolbox.h"
#include "model/characters/Character.h"
#include "model/progression/ProgressionClock.h"
#include "model/progression/ProgressionTables.h"
#include "model/progression/StatStrings.h"
#include "model/text/GameText.h"
#include "platform/Log.h"

namespace QOVA::Model {

namespace {

// Takes 64 bits so that a sum of two 32-bit values reaches the clamp before it can wrap.
std::int32_t ClampReputation(std::int64_t points) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(points, 0, Player::MAX_REPUTATION_POINTS));
}

} // namespace

void Player::SetReputationPoints(std::int32_t points) { _reputationPoints = ClampReputation(points); }

void Player::SetCoins(std::int32_t amount) {
    std::int32_t value = std::max<std::int32_t>(0, amount);
    // The comparison uses the floored value, so setting -5 on an empty purse changes nothing and
    // raises no event.
    if (value == _coins) return;
    _coins = value;
    OnCoinsChanged.Invoke(_coins);
}

void Player::SetPearls(std::int32_t amount) {
    std::int32_t value = std::max<std::int32_t>(0, amount);
    if (value == _pearls) return;
    _pearls = value;
    OnPearlsChanged.Invoke(_pearls);
}

Model::Gender Player::Gender() const { return Avatar ? Avatar->Gender : Model::Gender::Female; }

std::string Player::GetDisplayName() const {
    if (LastName.empty()) return FirstName;
    if (FirstName.empty()) return LastName;
    return fmt::format("{0} {1}", FirstName, LastName);
}

int Player::GetLevelThreshold(int level) {
    auto tableRef = ProgressionTables::Get(LevelTableName);
    const auto& table = *tableRef;
    // Level n is read from row n; row 0 is not a level, and Length() is one past the last usable
    // row.
    if (level < 1 || level >= table.Length()) {
        Platform::Log::Warning(fmt::format("No row for level {0} in level_thresholds.", level));
        return 0;
    }
    const auto& row = table.Item(level);
    int value = 0;
    if (row.size() < 4 || !VXToolbox::StringToolbox::TryParseInt(row[3], value, false)) {
        Platform::Log::Warning(fmt::format("No experience threshold for level {0} in level_thresholds.", level));
        return 0;
    }
    return value;
}

// Gives the experience at both ends of the current level's step. At MAX_LEVEL both ends are equal,
// so the step has no width and progress adds nothing to the experience.
void Player::GetLevelRange(int& low, int& high) const {
    if (GameCompletedCount > 0) {
        // Every level of a later game costs the step from level 19 to 20.
        low = GetLevelThreshold(MAX_LEVEL - 1);
        high = Level < MAX_LEVEL ? GetLevelThreshold(MAX_LEVEL) : low;
    } else {
        low = GetLevelThreshold(Level);
        high = Level <= MAX_LEVEL - 1 ? GetLevelThreshold(Level + 1) : low;
    }
}

int Player::GetCurrentXP() const {
    int low = 0, high = 0;
    GetLevelRange(low, high);
    // With a step from 100 to 200 and progress 0.5 this gives 150; a fraction of a point is
    // dropped.
    return static_cast<int>(
        std::floor(NormalizedProgressToNextLevel * static_cast<float>(high - low) + static_cast<float>(low)));
}

// The target is the upper end of the step from GetLevelRange, so it is meant for levels below
// MAX_LEVEL; AddXP and LevelUp both check that before they ask.
int Player::GetRequiredXPForNextLevel(int currentXP) const {
    int target = GameCompletedCount > 0 ? GetLevelThreshold(MAX_LEVEL) : GetLevelThreshold(Level + 1);
    return currentXP > target ? 0 : target - currentXP;
}

// Spends the amount level by level. With levels 1, 2 and 3 starting at 0, 100 and 250, adding 120
// at the start of level 1 uses 100 to reach level 2, and the other 20 become a progress of 20/150.
// What is left on reaching MAX_LEVEL is dropped.
void Player::AddXP(int amount) {
    while (amount > 0 && Level <= MAX_LEVEL - 1) {
        int low = 0, high = 0;
        GetLevelRange(low, high);
        int current = GetCurrentXP();
        int required = GetRequiredXPForNextLevel(current);
        // A step of zero width has nothing required, so it falls through to the level-up and the
        // division below is not reached with a zero divisor.
        if (amount < required) {
            NormalizedProgressToNextLevel = static_cast<float>((amount + current) - low) /
                                            static_cast<float>(high - low);
            return;
        }
        // Level and progress are both updated before the event, so handlers see the new level at
        // its start. A large amount raises the event once for each level gained.
        ++Level;
        NormalizedProgressToNextLevel = 0.0f;
        amount -= required;
        OnLevelUp.Invoke(Level);
    }
}

void Player::LevelUp() {
    if (Level >= MAX_LEVEL) return;
    // Adds exactly what is missing, so the new level begins with no progress and no surplus
    // carries over.
    AddXP(GetRequiredXPForNextLevel(GetCurrentXP()));
}

// Raising GameCompletedCount switches GetLevelRange to the fixed step of later games. Currencies,
// reputation and gifts carry over; of the stats, just the current prestige group is cleared here.
void Player::Prestige() {
    Level = 1;
    NormalizedProgressToNextLevel = 0.0f;
    ++GameCompletedCount;
    Stats.ClearStatGroup(StatStrings::currentPrestigeGroup);
}

// A row's number is the first value no longer in its grade, and the first row above the points
// wins, so rows must rise. With thresholds 20 and 40, 30 points take the second row and 40 points
// move on to the next. Points beyond the last row are Fabulous.
Model::Reputation Player::GetReputationFromPoints(int points) {
    auto tableRef = ProgressionTables::Get(ReputationTableName);
    const auto& table = *tableRef;
    for (int i = 1; i < table.Length(); ++i) {
        const auto& row = table.Item(i);
        int threshold = 0;
        if (row.size() < 2 || !VXToolbox::StringToolbox::TryParseInt(row[0], threshold, false)) {
            Platform::Log::Warning(fmt::format("Invalid row {0} in reputation_thresholds table.", i));
            // A bad row is passed over, so its points fall into the grade of the next readable
            // row.
            continue;
        }
        if (points >= threshold) continue;
        std::string_view name = VXToolbox::StringToolbox::Trim(row[1]);
        for (const auto& member : Platform::EnumInfo<Model::Reputation>::Members())
            if (ProgressionTables::EqualsIgnoreCase(member.name, name))
                return static_cast<Model::Reputation>(member.value);
        Platform::Log::Warning("Failed to parse reputation value '" + row[1] + "' to enum.");
        return Model::Reputation::Poor;
    }
    return Model::Reputation::Fabulous;
}

std::string Player::GetReputationString(int points) {
    switch (GetReputationFromPoints(points)) {
    case Model::Reputation::Poor:
        return GameText::GetString("#title01");
    case Model::Reputation::Average:
        return GameText::GetString("#title02");
    case Model::Reputation::Good:
        return GameText::GetString("#title03");
    case Model::Reputation::Great:
        return GameText::GetString("#title04");
    case Model::Reputation::Fabulous:
        return GameText::GetString("#title05");
    }
    return "";
}

void Player::AddReputationPoints(int points) {
    // The stat records the full gain even when the clamp cuts it: at 95 points, adding 10 records
    // 10 and leaves 100. Losses are not recorded.
    if (points > 0) Stats.UpdateStat(StatStrings::reputationPointsEarned, points);
    _reputationPoints = ClampReputation(static_cast<std::int64_t>(_reputationPoints) + points);
}

// The messages of one currency; the spend and add rules are the same for both.
struct Player::CurrencyTexts {
    const char* negativeAdd;
    const char* negativeSpend;
    const char* spent;
    const char* tooFew;
};

namespace {
// Placeholders are filled by position: the amount, the balance before and the balance after for a
// spend, and the amount and the balance for a refusal. SpendCurrency relies on that order.
const Player::CurrencyTexts CoinTexts{
    "AddCoins was called with a negative amount. Use TrySpendCoins if you want to subtract coins.",
    "TrySpendCoins was called with a negative amount", "Player spent {0} coins. They had {1}, now have {2}.",
    "Player tried to spend {0} coins, but only has {1}."};
const Player::CurrencyTexts PearlTexts{
    "AddPearls was called with a negative amount. Use TrySpendPearls if you want to subtract pearls.",
    "TrySpendPearls was called with a negative amount.", "Player spent {0} pearl(s). They had {1}, now have {2}.",
    "Player tried to spend {0} pearl(s), but only has {1}."};
} // namespace

// Works on either currency through the setter it is given, which raises the change event. The sum
// is made in 64 bits and capped, so 2147483640 plus 100 ends at INT32_MAX instead of wrapping to a
// negative balance.
void Player::AddCurrency(int amount, std::int32_t current, void (Player::*set)(std::int32_t),
                         const CurrencyTexts& texts) {
    if (amount < 0) {
        Platform::Log::Warning(texts.negativeAdd);
        return;
    }
    (this->*set)(
        static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(current) + amount, INT32_MAX)));
}

// A balance equal to the amount is enough and leaves 0; an amount of 0 succeeds without a change
// event. Once both checks pass, the difference lies between 0 and the old balance.
bool Player::SpendCurrency(int amount, std::int32_t current, void (Player::*set)(std::int32_t),
                           const CurrencyTexts& texts) {
    if (amount < 0) {
        Platform::Log::Warning(texts.negativeSpend);
        return false;
    }
    if (current < amount) {
        // fmt checks its format strings at compile time; these come from a table, so runtime()
        // moves the check to the call.
        Platform::Log::Warning(fmt::format(fmt::runtime(texts.tooFew), amount, current));
        return false;
    }
    Platform::Log::Message(fmt::format(fmt::runtime(texts.spent), amount, current, current - amount));
    (this->*set)(current - amount);
    return true;
}

void Player::AddCoins(int amount) { AddCurrency(amount, _coins, &Player::SetCoins, CoinTexts); }
void Player::AddPearls(int amount) { AddCurrency(amount, _pearls, &Player::SetPearls, PearlTexts); }
bool Player::TrySpendCoins(int amount) { return SpendCurrency(amount, _coins, &Player::SetCoins, CoinTexts); }
bool Player::TrySpendPearls(int amount) { return SpendCurrency(amount, _pearls, &Player::SetPearls, PearlTexts); }

int Player::GetGiftCount(const std::string& giftId) const {
    auto it = OwnedGifts.find(giftId);
    return it == OwnedGifts.end() ? 0 : it->second;
}

// A new key starts from a count of 0, so the first gift makes it 1.
void Player::AddGift(const std::string& giftId) { ++OwnedGifts[giftId]; }

void Player::RemoveGift(const std::string& giftId) {
    auto it = OwnedGifts.find(giftId);
    if (it == OwnedGifts.end()) return;
    // The map's iterators expose the pair as const, hence value(). Dropping the entry at zero
    // keeps just the gifts still owned in the map.
    if (--it.value() <= 0) OwnedGifts.erase(it);
}

void Player::SetOnlinePlayerValues(int completedGames, int level, int reputationPoints, float normalizedProgress) {
    GameCompletedCount = completedGames;
    Level = level;
    _reputationPoints = ClampReputation(reputationPoints);
    NormalizedProgressToNextLevel = normalizedProgress;
}

bool Player::CheckDailyReward() { return CheckDailyReward(ProgressionClock::UtcNow()); }

bool Player::CheckDailyReward(Platform::DateTime utcNow) {
    // The zero date marks a player with no counted day yet: the streak starts at 1 and earns
    // nothing.
    if (LastPlayedDate == Platform::DateTime::MinValue()) {
        LastPlayedDate = utcNow;
        ConsecutiveDaysPlayed = 1;
        return false;
    }
    // Whole days from the midnight of the last counted day, cut towards zero.
    auto days = static_cast<std::int64_t>((utcNow - LastPlayedDate.Date()).TotalDays());
    // Another call on the same day changes nothing, so a reward is reported once a day.
    if (days == 0) return false;
    // Played Monday at 22:00 and again Tuesday at 01:00, 25 hours have passed since Monday's
    // midnight: one day, so the streak grows. On Wednesday it would be two days and the streak
    // restarts at 1, without a reward. A clock set back a full day or more before that midnight
    // restarts it too.
    ConsecutiveDaysPlayed = days == 1 ? ConsecutiveDaysPlayed + 1 : 1;
    LastPlayedDate = utcNow;
    return ConsecutiveDaysPlayed > 1;
}

} // namespace QOVA::Model

namespace QOVA::Model {

// The events are left out, since they carry subscribers and not state.
void Player::Describe(Platform::DataTreeSchema<Player>& s) {
    // The three clamped values are read back through their setters.
    s.Member("FirstName", &Player::FirstName)
        .Member("LastName", &Player::LastName)
        .Member("Avatar", &Player::Avatar)
        .Member("HasCreatedCharacter", &Player::HasCreatedCharacter)
        .Member("Level", &Player::Level)
        .Member("NormalizedProgressToNextLevel", &Player::NormalizedProgressToNextLevel)
        .Member("GameCompletedCount", &Player::GameCompletedCount)
        .Property("ReputationPoints", &Player::ReputationPoints, &Player::SetReputationPoints)
        .Property("Coins", &Player::Coins, &Player::SetCoins)
        .Property("Pearls", &Player::Pearls, &Player::SetPearls)
        .Member("Achievements", &Player::Achievements)
        .Member("Stats", &Player::Stats)
        .Member("DailyChallenges", &Player::DailyChallenges)
        .Member("BelvyPinsProgress", &Player::BelvyPinsProgress)
        .Member("LastPlayedDate", &Player::LastPlayedDate)
        .Member("ConsecutiveDaysPlayed", &Player::ConsecutiveDaysPlayed)
        .Member("ElfPuzzle", &Player::ElfPuzzle)
        .Member("IsElfModeUnlocked", &Player::IsElfModeUnlocked)
        .Member("OwnedGifts", &Player::OwnedGifts);
}

} // namespace QOVA::Model
