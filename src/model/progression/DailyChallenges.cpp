/*
 * Turns the backend's day record into challenge records, follows their progress and hands out each
 * reward once. ApplyServerData builds the records from table rows and overrides; afterwards stat
 * changes arrive through the subscription made in Init, and game events through ReportEvent. Both
 * paths move a challenge from InProgress to Completed and raise the matching event, and
 * ClaimChallenge then takes it to Claimed. A lookup from stat id to challenge key is derived from
 * the records and has to be rebuilt whenever they are replaced.
 */
#include "model/progression/DailyChallenges.h"

#include <fmt/format.h>

#include "core/toolbox/StringToolbox.h"
#include "model/progression/ModelLog.h"
#include "model/progression/ProgressionTables.h"
#include "model/progression/StatGroup.h"
#include "model/progression/Stats.h"

namespace QOVA::Model {

namespace {

std::string DayText(const Platform::DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

std::string DateTimeText(const Platform::DateTime& date) {
    return fmt::format("{} {:02}:{:02}:{:02}", DayText(date), date.Hour(), date.Minute(), date.Second());
}

std::string StateName(DailyChallengeState state) { return Platform::EnumInfo<DailyChallengeState>::ToString(state); }

} // namespace

// The handler captures this, so the object must stay at its address while subscribed. The lookup
// is rebuilt here because it isn't among the saved members and would be missing after a load.
void DailyChallenges::Init(Stats& stats) {
    _statSubscription = stats.OnMasterGroupStatChanged.Subscribe(
        [this](StatGroup& group, const std::string& statId) { OnStatChanged(group, statId); });
    RebuildStatMap();
}

// Compares whole days only, so a record stops being current at the next midnight of the clock the
// caller passes in. A day with no usable challenges counts as no data.
bool DailyChallenges::HasCurrentDayData(Platform::DateTime utcNow) const {
    if (Date == Platform::DateTime::MinValue() || _challenges.empty()) {
        ModelLog::Message(fmt::format("[DailyChallenges] No current day data (Date={0}, Challenges={1})",
                                      DateTimeText(Date), _challenges.size()));
        return false;
    }
    if (Date.Date() == utcNow.Date()) return true;
    ModelLog::Message(fmt::format("[DailyChallenges] Data is for a different day (Stored={0}, Now={1})", DayText(Date),
                                  DayText(utcNow)));
    return false;
}

std::optional<DailyChallengeData>
DailyChallenges::BuildChallenge(const std::string& key, const std::optional<DailyChallengeOverrides>& overrides,
                                const Stats& stats) const {
    auto tableRef = ProgressionTables::Get(TableName);
    const auto& table = *tableRef;
    if (table.GetRowIndexByKey(key) < 0) {
        ModelLog::Warning("[DailyChallenges] Challenge key '" + key + "' not found in spreadsheet.");
        return std::nullopt;
    }
    ModelLog::Message("[DailyChallenges] Applying server data for challenge '" + key + "'");

    // Every cell is read before anything is stored, so a bad cell skips this challenge only.
    auto readNumber = [&](const char* column, const std::optional<std::int32_t>& override,
                          std::int32_t& value) -> bool {
        // With an override the cell is never read, so a malformed cell does no harm there.
        if (override) {
            value = *override;
            return true;
        }
        std::string cell = table.GetValue(key, column);
        if (VXToolbox::StringToolbox::TryParseInt(cell, value, false)) return true;
        ModelLog::Warning("[DailyChallenges] Challenge '" + key + "' has '" + cell + "' in column '" + column +
                          "', which is not a whole number. The challenge is skipped.");
        return false;
    };
    std::int32_t target = 0, reward = 0, param1 = 0, param2 = 0;
    const DailyChallengeOverrides none;
    const DailyChallengeOverrides& o = overrides ? *overrides : none;
    if (!readNumber(COL_STAT1, o.Stat1, target) || !readNumber(COL_REWARD, o.Pearls, reward) ||
        !readNumber(COL_PARAM1, o.Param1, param1) || !readNumber(COL_PARAM2, o.Param2, param2))
        return std::nullopt;

    std::string statBasedCell = table.GetValue(key, COL_STAT_BASED);
    // An empty cell means stat-based; only text that can't be parsed rejects the challenge.
    bool isStatBased = true;
    if (!statBasedCell.empty() && !VXToolbox::StringToolbox::TryParseBool(statBasedCell, isStatBased)) {
        ModelLog::Warning("[DailyChallenges] Challenge '" + key + "' has '" + statBasedCell + "' in column '" +
                          COL_STAT_BASED + "', which is neither true nor false. The challenge is skipped.");
        return std::nullopt;
    }

    std::string statId = GetStatIdForKey(key);
    // Only a warning: the record is still created, but with no stat id it never enters the lookup,
    // so stat changes can't reach it.
    if (isStatBased && statId.empty())
        ModelLog::Warning("[DailyChallenges] No stat ID mapping found for challenge key '" + key + "'.");
    // The current value becomes the baseline, so only growth from now on counts.
    std::int32_t startValue = isStatBased && !statId.empty() ? stats.GetIntStatValue(statId) : 0;
    return DailyChallengeData(key, statId, target, startValue, reward, isStatBased, param1, param2);
}

void DailyChallenges::ApplyServerData(const DailyChallengesServerData* record, Stats& stats) {
    if (!record) {
        ModelLog::Error("[DailyChallenges] ApplyServerData called with null data.");
        return;
    }
    // DateTs is in milliseconds, hence the conversion to ticks; the time of day is then cut off.
    // For example, 90000000 is 25 hours after the epoch and is stored as 24 hours after it.
    Date = (Platform::DateTime::UnixEpoch().AddTicks(record->DateTs * Platform::TimeSpan::TicksPerMillisecond)).Date();
    // Earlier progress and states go too, claimed ones included, so applying the same record again
    // starts its challenges afresh.
    _challenges.clear();
    ModelLog::Message("[DailyChallenges] Applying server data for date " + DayText(Date));
    for (const auto& [key, overrides] : record->Challenges) {
        auto challenge = BuildChallenge(key, overrides, stats);
        if (challenge) _challenges.insert_or_assign(key, std::move(*challenge));
    }
    // Rebuilt before the check below, since that raises events, and a listener that changes a stat
    // must find the new challenges in the lookup.
    RebuildStatMap();
    CheckAllProgressAgainstCurrentStats(stats);
}

// Returns to the state that HasCurrentDayData reports as no data. The stat subscription stays, but
// with an empty lookup its calls return at once.
void DailyChallenges::ClearStaleData() {
    Date = Platform::DateTime::MinValue();
    _challenges.clear();
    _statToChallengeKey.clear();
    ModelLog::Message("[DailyChallenges] Stale data cleared, no valid challenges for today.");
}

// The pointer leads into the map, so it must not be kept across ApplyServerData or ClearStaleData.
const DailyChallengeData* DailyChallenges::GetChallenge(const std::string& key) const {
    auto it = _challenges.find(key);
    return it == _challenges.end() ? nullptr : &it->second;
}

bool DailyChallenges::IsCompleted(const std::string& key) const {
    auto* challenge = GetChallenge(key);
    return challenge &&
           (challenge->State == DailyChallengeState::Completed || challenge->State == DailyChallengeState::Claimed);
}

bool DailyChallenges::IsClaimed(const std::string& key) const {
    auto* challenge = GetChallenge(key);
    return challenge && challenge->State == DailyChallengeState::Claimed;
}

// Returns the pearls to credit, or 0 when the key is unknown, unfinished or already claimed. No
// balance is changed here.
int DailyChallenges::ClaimChallenge(const std::string& key) {
    auto it = _challenges.find(key);
    if (it == _challenges.end()) {
        ModelLog::Warning("[DailyChallenges] ClaimChallenge: key " + key + " not found.");
        return 0;
    }
    DailyChallengeData& challenge = it.value();
    if (challenge.State != DailyChallengeState::Completed) {
        ModelLog::Warning(fmt::format("[DailyChallenges] ClaimChallenge: challenge {0} is not in Completed state "
                                      "(state={1}).",
                                      key, StateName(challenge.State)));
        return 0;
    }
    // Set before the event is raised, so a listener that claims the same key again gets 0.
    challenge.SetClaimed();
    int reward = challenge.PearlReward;
    OnChallengeClaimed.Invoke(key, reward);
    ModelLog::Message(
        fmt::format("[DailyChallenges] Challenge {0} claimed: {1} pearl(s) to be awarded by caller.", key, reward));
    return reward;
}

template <typename Visit>
void DailyChallenges::ForEachChallenge(Visit visit) {
    // Keys first: a listener may change the records while the events are raised.
    std::vector<std::string> keys;
    for (const auto& [key, challenge] : _challenges) keys.push_back(key);
    for (const auto& key : keys) {
        // Looked up again for each key: a listener may have removed the record, and an iterator
        // held across the events could be invalid.
        auto it = _challenges.find(key);
        if (it != _challenges.end()) visit(key, it.value());
    }
}

void DailyChallenges::ReportEvent(ChallengeEventType type, int p1, int p2) {
    ForEachChallenge([&](const std::string& key, DailyChallengeData& challenge) {
        if (challenge.State != DailyChallengeState::InProgress || challenge.IsStatBased) return;
        if (!EvaluateEvent(challenge, type, p1, p2)) return;
        // With a target of 3, the first two matching events report 1 and 2, and the third raises
        // only the completion event.
        ++challenge.EventProgress;
        int progress = challenge.EventProgress, target = challenge.Stat1Target;
        if (progress < target) {
            OnChallengeProgressChanged.Invoke(key, progress, target);
        } else {
            challenge.SetCompleted();
            OnChallengeCompleted.Invoke(key);
            ModelLog::Message("[DailyChallenges] Event-based Challenge " + key + " completed!");
        }
    });
}

// Stats that no challenge uses leave silently at the lookup. Otherwise progress is measured from
// the group that raised the change.
void DailyChallenges::OnStatChanged(StatGroup& group, const std::string& statId) {
    auto mapped = _statToChallengeKey.find(statId);
    if (mapped == _statToChallengeKey.end()) return;
    // Copied, because a listener may rebuild the lookup while the key is still needed for the log
    // line.
    std::string key = mapped->second;
    auto it = _challenges.find(key);
    if (it == _challenges.end()) {
        ModelLog::Warning("[DailyChallenges] Challenge '" + key + "' not found in active challenges.");
        return;
    }
    DailyChallengeData& challenge = it.value();
    if (challenge.State != DailyChallengeState::InProgress) {
        ModelLog::Warning(fmt::format("[DailyChallenges] Challenge '{0}' is not in InProgress state (state={1}).", key,
                                      StateName(challenge.State)));
        return;
    }
    int progress = challenge.GetProgress(group.GetIntStat(statId));
    int target = challenge.Stat1Target;
    if (progress < target) {
        OnChallengeProgressChanged.Invoke(key, progress, target);
        return;
    }
    challenge.SetCompleted();
    OnChallengeCompleted.Invoke(key);
    ModelLog::Message("[DailyChallenges] Challenge '" + key + "' completed!");
}

// Catches up stat-based challenges without waiting for a stat to change. For records just built,
// the start value equals the current one, so progress is 0 and only a target of 0 or less
// completes at once.
void DailyChallenges::CheckAllProgressAgainstCurrentStats(const Stats& stats) {
    ForEachChallenge([&](const std::string& key, DailyChallengeData& challenge) {
        if (!challenge.IsStatBased || challenge.State != DailyChallengeState::InProgress) return;
        int value = challenge.Stat1Id.empty() ? 0 : stats.GetIntStatValue(challenge.Stat1Id);
        int progress = challenge.GetProgress(value);
        int target = challenge.Stat1Target;
        if (progress >= target) {
            challenge.SetCompleted();
            OnChallengeCompleted.Invoke(key);
        } else if (progress > 0) {
            OnChallengeProgressChanged.Invoke(key, progress, target);
        }
    });
}

// Gives an empty string for keys that aren't listed, including those EvaluateEvent handles.
// Whether a challenge is stat-based is decided by its table row, not by this list.
std::string DailyChallenges::GetStatIdForKey(const std::string& key) {
    static const std::pair<const char*, const char*> map[] = {
        {"#challenge001", "datesCompleted"},
        {"#challenge002", "juicySecretsRevealed"},
        {"#challenge003", "chemistryPointsCollected"},
        {"#challenge004", "chemistryPointsSpent"},
        {"#challenge005", "coinsReceivedInTips"},
        {"#challenge006", "vipMatchesMade"},
        {"#challenge007", "matchesMade"},
        {"#challenge008", "reputationPointsEarned"},
        {"#challenge009", "salonTreatmentsDone"},
        {"#challenge013", "giftsReceivedInLetters"},
        {"#challenge014", "giftsBought"},
        {"#challenge018", "coinsCaught"},
        {"#challenge019", "cherubsCaught"},
    };
    for (auto& [k, stat] : map)
        if (key == k) return stat;
    return "";
}

// Decides whether one reported event counts as one step for this challenge. What p1 and p2 carry
// depends on the event type, so each key checks the type before comparing them.
bool DailyChallenges::EvaluateEvent(const DailyChallengeData& c, ChallengeEventType e, int p1, int p2) {
    using E = ChallengeEventType;
    const std::string& k = c.Key;
    // The pair matches in either order: parameters 2 and 5 accept both (2, 5) and (5, 2).
    if (k == "#challenge010")
        return e == E::MatchStereotype && ((p1 == c.Param1 && p2 == c.Param2) || (p2 == c.Param1 && p1 == c.Param2));
    if (k == "#challenge011") return e == E::CaughtCoinAndCupid;
    if (k == "#challenge012") return e == E::LieSucceeded;
    if (k == "#challenge015") return e == E::LikedGiftGiven;
    // Here Param1 is a minimum, so 3 accepts 3 and above, whereas the keys that use == need the
    // exact value.
    if (k == "#challenge016") return e == E::LetterReceived && p1 >= c.Param1;
    if (k == "#challenge017") return e == E::MinigameSuccess && p1 == c.Param1;
    if (k == "#challenge020") return e == E::MatchMadeWithStrikes && p1 == c.Param1;
    if (k == "#challenge021") return e == E::TraitsRevealed && p1 >= c.Param1;
    if (k == "#challenge022") return e == E::DateCompletedAtDifficulty && p1 == c.Param1;
    if (k == "#challenge023") return e == E::ReginaCaught;
    // A great reaction counts here as well as for #challenge026; a good one counts only here.
    if (k == "#challenge025")
        return (e == E::GoodReactionInConversation || e == E::GreatReactionInConversation) && p1 == c.Param1;
    if (k == "#challenge026") return e == E::GreatReactionInConversation && p1 == c.Param1;
    if (k == "#challenge027") return e == E::ConversationHad && p1 == c.Param1;
    // Param1 is an upper limit: 10 accepts 0 to 10, and negative values never count.
    if (k == "#challenge028") return e == E::ArrivedAtDate && p1 >= 0 && p1 <= c.Param1;
    return false;
}

// Holds one challenge per stat id; if two records shared an id, the later one would win.
void DailyChallenges::RebuildStatMap() {
    _statToChallengeKey.clear();
    for (const auto& [key, challenge] : _challenges)
        if (!challenge.Stat1Id.empty()) _statToChallengeKey.insert_or_assign(challenge.Stat1Id, key);
}

// Takes the first unfinished challenge in map order and leaves its progress as it was; gives
// nothing when none is in progress.
std::optional<std::string> DailyChallenges::ForceCompleteNextChallenge() {
    for (auto it = _challenges.begin(); it != _challenges.end(); ++it) {
        if (it->second.State != DailyChallengeState::InProgress) continue;
        // Copied before the event, because a listener may change the map and invalidate the
        // iterator.
        std::string key = it->first;
        it.value().SetCompleted();
        OnChallengeCompleted.Invoke(key);
        ModelLog::Message("Force-completed challenge '" + key + "'");
        return key;
    }
    return std::nullopt;
}

} // namespace QOVA::Model
