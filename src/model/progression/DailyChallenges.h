#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "model/progression/DailyChallengeData.h"
#include "model/progression/Event.h"
#include "platform/DateTime.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

class StatGroup;
class Stats;

// The day's challenges from the backend's day record and the table "daily_challenges":
// stat-based ones count a master stat's growth, event-based ones count reported game events.
class DailyChallenges {
public:
    static constexpr const char* TableName = "daily_challenges";
    static constexpr const char* COL_KEY = "Key";
    static constexpr const char* COL_STAT1 = "Stat1";
    static constexpr const char* COL_REWARD = "Reward";
    static constexpr const char* COL_STAT_BASED = "Stat Based?";
    static constexpr const char* COL_PARAM1 = "Param1";
    static constexpr const char* COL_PARAM2 = "Param2";

    Event<const std::string&> OnChallengeCompleted;
    Event<const std::string&, int, int> OnChallengeProgressChanged; // (key, progress, target)
    Event<const std::string&, int> OnChallengeClaimed;              // (key, pearl reward)

    // Saved.
    Platform::DateTime Date; // UTC midnight of the challenges' day; the minimum date when none
    tsl::ordered_map<std::string, DailyChallengeData> _challenges;

    DailyChallenges() = default;
    // A copy carries the day's records but is not subscribed until its own Init.
    DailyChallenges(const DailyChallenges& other) : Date(other.Date), _challenges(other._challenges) {
        RebuildStatMap();
    }
    DailyChallenges& operator=(const DailyChallenges& other) {
        Date = other.Date;
        _challenges = other._challenges;
        RebuildStatMap();
        return *this;
    }

    void Init(Stats& stats);
    bool HasCurrentDayData(Platform::DateTime utcNow) const;
    void ApplyServerData(const DailyChallengesServerData* record, Stats& stats);
    void ApplyServerData(const DailyChallengesServerData& record, Stats& stats) { ApplyServerData(&record, stats); }
    void ClearStaleData();

    const tsl::ordered_map<std::string, DailyChallengeData>& GetChallenges() const { return _challenges; }
    const DailyChallengeData* GetChallenge(const std::string& key) const;
    bool IsCompleted(const std::string& key) const;
    bool IsClaimed(const std::string& key) const;
    int ClaimChallenge(const std::string& key);
    void ReportEvent(ChallengeEventType type, int p1, int p2 = 0);
    void OnStatChanged(StatGroup& group, const std::string& statId);
    void CheckAllProgressAgainstCurrentStats(const Stats& stats);
    static std::string GetStatIdForKey(const std::string& key);
    static bool EvaluateEvent(const DailyChallengeData& challenge, ChallengeEventType type, int p1, int p2);
    void RebuildStatMap();
    std::optional<std::string> ForceCompleteNextChallenge();

    static void Describe(Platform::DataTreeSchema<DailyChallenges>& s) {
        s.Member("Date", &DailyChallenges::Date).Member("_challenges", &DailyChallenges::_challenges);
    }

private:
    // Visits (key, record) of the challenges present when it starts, in map order.
    template <typename Visit>
    void ForEachChallenge(Visit visit);
    // Builds the record of one listed key; none (after a warning) when its row cannot be used.
    std::optional<DailyChallengeData> BuildChallenge(const std::string& key,
                                                     const std::optional<DailyChallengeOverrides>& overrides,
                                                     const Stats& stats) const;

    tsl::ordered_map<std::string, std::string> _statToChallengeKey;
    Subscription _statSubscription;
};

} // namespace QOVA::Model
