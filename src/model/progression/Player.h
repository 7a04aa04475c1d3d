/*
 * Declares the player record that the progression code reads and changes. Plain fields are open to
 * direct writes, while reputation, coins and pearls are private behind setters that keep them in
 * range. Titles, total level and experience are worked out on request from those fields and the
 * tables, so there is no second copy to keep in step. Screens can follow level and currency
 * changes through the three events.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "model/characters/Gender.h"
#include "model/progression/Achievements.h"
#include "model/progression/BelvyPinsProgress.h"
#include "model/progression/DailyChallenges.h"
#include "model/progression/ElfPuzzle.h"
#include "model/progression/Event.h"
#include "model/progression/Reputation.h"
#include "model/progression/Stats.h"
#include "platform/DateTime.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// A forward declaration is enough for the shared_ptr below; code that reaches into Avatar must
// include Character.h itself.
class Character;

// The person playing: names and avatar, level and progress, completed games, reputation, the
// two currencies, and the records of their deeds, pins, streak, puzzle and gifts.
class Player {
public:
    // The thresholds table needs a row for each level up to this one, since the last step is read
    // from rows 19 and 20.
    static constexpr int MAX_LEVEL = 20;
    static constexpr int MAX_REPUTATION_POINTS = 100;
    static constexpr const char* LevelTableName = "level_thresholds";
    static constexpr const char* ReputationTableName = "reputation_thresholds";

    std::string FirstName = "Player1";
    std::string LastName;
    std::shared_ptr<Character> Avatar;
    bool HasCreatedCharacter = false;
    std::int32_t Level = 1;
    // The share of the current level's step already earned, from 0 up to but not including 1 when
    // set by AddXP. Its worth in experience depends on Level and GameCompletedCount, so changing
    // either alone changes GetCurrentXP.
    float NormalizedProgressToNextLevel = 0.0f;
    std::int32_t GameCompletedCount = 0;
    // The Model:: prefix is needed here and below because the member takes the same name as its
    // type.
    Model::Achievements Achievements;
    Model::Stats Stats;
    Model::DailyChallenges DailyChallenges;
    Model::BelvyPinsProgress BelvyPinsProgress;
    Platform::DateTime LastPlayedDate; // the zero date until the first counted day
    std::int32_t ConsecutiveDaysPlayed = 0;
    Model::ElfPuzzle ElfPuzzle;
    bool IsElfModeUnlocked = false;
    // Gift id to number owned, in the order first received; RemoveGift erases an entry when its
    // count reaches 0.
    tsl::ordered_map<std::string, std::int32_t> OwnedGifts;

    // Carries the new Level, not the total from GetLevel; the two currency events carry the new
    // balance.
    Event<int> OnLevelUp;
    Event<int> OnCoinsChanged;
    Event<int> OnPearlsChanged;

    std::int32_t ReputationPoints() const { return _reputationPoints; }
    void SetReputationPoints(std::int32_t points);
    std::int32_t Coins() const { return _coins; }
    void SetCoins(std::int32_t amount);
    std::int32_t Pearls() const { return _pearls; }
    void SetPearls(std::int32_t amount);

    Model::Gender Gender() const;
    // The cast keeps the fraction: 30 points give 0.3, where whole-number division would give 0.
    float NormalizedReputation() const { return static_cast<float>(_reputationPoints) / MAX_REPUTATION_POINTS; }
    Model::Reputation Reputation() const { return GetReputationFromPoints(_reputationPoints); }
    std::string ReputationString() const { return GetReputationString(_reputationPoints); }

    std::string GetDisplayName() const;
    // Counts on across completed games: level 20 in the first game is 20, and level 1 after one
    // Prestige is 21.
    int GetLevel() const { return Level + MAX_LEVEL * GameCompletedCount; }
    int GetDisplayLevel() const { return Level; }
    int GetCurrentXP() const;
    int GetRequiredXPForNextLevel(int currentXP) const;
    void AddXP(int amount);
    void LevelUp();
    void Prestige();

    static Model::Reputation GetReputationFromPoints(int points);
    static std::string GetReputationString(int points);
    void AddReputationPoints(int points);

    void AddCoins(int amount);
    void AddPearls(int amount);
    bool TrySpendCoins(int amount);
    bool TrySpendPearls(int amount);

    int GetGiftCount(const std::string& giftId) const;
    void AddGift(const std::string& giftId);
    void RemoveGift(const std::string& giftId);

    // Fills a record that describes another player; no events.
    void SetOnlinePlayerValues(int completedGames, int level, int reputationPoints, float normalizedProgress);

    // Updates the daily-play streak; true when a streak reward is due.
    bool CheckDailyReward();
    // Takes the time from the caller, so the streak can be worked out for any given moment.
    bool CheckDailyReward(Platform::DateTime utcNow);

    static void Describe(Platform::DataTreeSchema<Player>& s);

    // The experience at which a level begins ("level_thresholds", fourth column).
    static int GetLevelThreshold(int level);

    // Public so that the message constants outside the class in Player.cpp can name the type.
    struct CurrencyTexts;

private:
    void GetLevelRange(int& low, int& high) const;
    void AddCurrency(int amount, std::int32_t current, void (Player::*set)(std::int32_t), const CurrencyTexts& texts);
    bool SpendCurrency(int amount, std::int32_t current, void (Player::*set)(std::int32_t), const CurrencyTexts& texts);

    // A new player starts at 30 of 100 points.
    std::int32_t _reputationPoints = 30;
    std::int32_t _coins = 0;
    std::int32_t _pearls = 0;
};

} // namespace QOVA::Model
