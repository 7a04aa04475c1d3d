#pragma once
#include <string>
#include <vector>

#include "model/progression/Event.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

class StatGroup;
class Stats;

// The player's unlocked achievements. Twelve of them follow a master-group stat and unlock
// when it reaches the "Target" of their row in "achievements"; the others are unlocked by the
// code that sees the deed.
class Achievements {
public:
    static constexpr const char* TableName = "achievements";

    Event<const std::string&> OnAchievementUnlocked;
    // (key, current value, target)
    Event<const std::string&, int, int> OnAchievementProgressChanged;

    Achievements() = default;
    // A copy carries the unlocked keys but is not subscribed until its own Init.
    Achievements(const Achievements& other) : _achievementsUnlocked(other._achievementsUnlocked) {}
    Achievements& operator=(const Achievements& other) {
        _achievementsUnlocked = other._achievementsUnlocked;
        return *this;
    }

    // Follows the master group of these stats (replacing an earlier subscription).
    void Init(Stats& stats);

    bool UnlockAchievement(const std::string& key);
    bool IsUnlocked(const std::string& key) const;
    int AmountUnlocked() const { return static_cast<int>(_achievementsUnlocked.size()); }
    std::vector<std::string> GetUnlockList() const { return _achievementsUnlocked; }
    int GetBaseSetUnlockedCount() const;

    static std::string GetStatIDForAchievement(const std::string& key);
    static std::string GetAchievementKeyFromStatID(const std::string& statId);
    // The whole-number "Target"; -1 without a row or a whole number.
    static int GetAchievementTarget(const std::string& key);

    void UpdateAchievementProgress(const std::string& key, int current, int target);
    void CheckAndUpdateStatAchievement(StatGroup& group, const std::string& statId);
    void Reset() { _achievementsUnlocked.clear(); }

    static void Describe(Platform::DataTreeSchema<Achievements>& s) {
        s.Member("_achievementsUnlocked", &Achievements::_achievementsUnlocked);
    }

private:
    // Saved: unlocked keys in unlock order, each once.
    std::vector<std::string> _achievementsUnlocked;
    Subscription _statSubscription;
};

} // namespace QOVA::Model
