/*
 * Holds the plain records behind the daily challenges: what the backend sends for a day, and what
 * is kept per challenge while it is played. A server record maps challenge keys to optional
 * overrides, and each usable key becomes one DailyChallengeData with its target, reward and state.
 * Progress is either the growth of a stat since a stored start value or a counter of reported
 * events, and IsStatBased picks which.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "platform/EnumInfo.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

QOVA_ENUM(DailyChallengeState, InProgress = 0, Completed = 1, Claimed = 2)

QOVA_ENUM(ChallengeEventType, MatchStereotype = 0, CaughtCoinAndCupid = 1, MinigameSuccess = 2, ConversationHad = 3,
          LieSucceeded = 4, LetterReceived = 5, LikedGiftGiven = 6, MatchMadeWithStrikes = 7, TraitsRevealed = 8,
          DateCompletedAtDifficulty = 9, ReginaCaught = 10, GoodReactionInConversation = 11,
          GreatReactionInConversation = 12, ArrivedAtDate = 13)

// The backend's changes to one challenge's row.
struct DailyChallengeOverrides {
    // An unset field means that the table's own cell is used; a set one replaces it, even when it
    // is 0.
    std::optional<std::int32_t> Stat1;
    std::optional<std::int32_t> Pearls;
    std::optional<std::int32_t> Param1;
    std::optional<std::int32_t> Param2;

    static void Describe(Platform::DataTreeSchema<DailyChallengeOverrides>& s) {
        s.Member("Stat1", &DailyChallengeOverrides::Stat1)
            .Member("Pearls", &DailyChallengeOverrides::Pearls)
            .Member("Param1", &DailyChallengeOverrides::Param1)
            .Member("Param2", &DailyChallengeOverrides::Param2);
    }
};

// The day record: the day as Unix milliseconds and the challenge keys in the backend's order.
struct DailyChallengesServerData {
    std::int64_t DateTs = 0;
    // An empty value lists the challenge with no changes to its row.
    tsl::ordered_map<std::string, std::optional<DailyChallengeOverrides>> Challenges;

    static void Describe(Platform::DataTreeSchema<DailyChallengesServerData>& s) {
        s.Member("DateTs", &DailyChallengesServerData::DateTs)
            .Member("Challenges", &DailyChallengesServerData::Challenges);
    }
};

// One challenge of the day and its progress.
struct DailyChallengeData {
    std::string Key;
    std::string Stat1Id;
    std::int32_t Stat1Target = 0;
    // The stat's value when the record was built; it stays fixed afterwards, so earlier growth
    // doesn't count.
    std::int32_t Stat1StartValue = 0;
    std::int32_t PearlReward = 0;
    DailyChallengeState State = DailyChallengeState::InProgress;
    bool IsStatBased = false;
    // What Param1 and Param2 mean depends on the challenge key; EvaluateEvent compares them with
    // the event's arguments.
    std::int32_t Param1 = 0;
    std::int32_t Param2 = 0;
    std::int32_t EventProgress = 0;

    DailyChallengeData() = default;
    DailyChallengeData(std::string key, std::string statId, std::int32_t target, std::int32_t startValue,
                       std::int32_t reward, bool isStatBased, std::int32_t param1, std::int32_t param2)
        : Key(std::move(key)), Stat1Id(std::move(statId)), Stat1Target(target), Stat1StartValue(startValue),
          PearlReward(reward), IsStatBased(isStatBased), Param1(param1), Param2(param2) {}

    void SetCompleted() { State = DailyChallengeState::Completed; }
    void SetClaimed() { State = DailyChallengeState::Claimed; }
    // With a start value of 40, a current value of 43 gives 3 and a value of 38 gives 0.
    // Event-based challenges ignore the argument.
    std::int32_t GetProgress(std::int32_t currentStatValue) const {
        if (!IsStatBased) return EventProgress;
        // Widened to 64 bits first, because the difference of two 32-bit values can overflow.
        std::int64_t progress = static_cast<std::int64_t>(currentStatValue) - Stat1StartValue;
        return progress > 0 ? static_cast<std::int32_t>(progress) : 0;
    }

    static void Describe(Platform::DataTreeSchema<DailyChallengeData>& s) {
        using D = DailyChallengeData;
        s.Member("Key", &D::Key)
            .Member("Stat1Id", &D::Stat1Id)
            .Member("Stat1Target", &D::Stat1Target)
            .Member("Stat1StartValue", &D::Stat1StartValue)
            .Member("PearlReward", &D::PearlReward)
            .Member("State", &D::State)
            .Member("IsStatBased", &D::IsStatBased)
            .Member("Param1", &D::Param1)
            .Member("Param2", &D::Param2)
            .Member("EventProgress", &D::EventProgress);
    }
};

} // namespace QOVA::Model
