/*
 * Brings the current game's daily challenges up to date and announces the completed ones. A fetch
 * first asks the model whether it has today's data, then requests a record, and the reply handler
 * applies it, keeps what is there or clears it, depending on the dates. The reply may come late,
 * so it is used only if this manager still exists and the same game is still current. Completions
 * arrive through the subscription made by Initialise, which is tied to one game and has to be
 * renewed when another is loaded.
 */
#include "online/DailyChallengesManager.h"

#include <fmt/format.h>

#include "core/toolbox/DateTimeHelper.h"
#include "model/characters/StereotypeHelper.h"
#include "model/dates/ConversationTypeHelper.h"
#include "model/dates/DifficultyHelper.h"
#include "model/dates/DilemmasHelper.h"
#include "model/letters/LetterRatingHelper.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "online/ChallengeCompletedDisplay.h"
#include "online/OnlineManager.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"

namespace QOVA {
using namespace Model;

namespace {

// Pads with zeros, so 5 March 2024 becomes "2024-03-05".
std::string DayText(const Platform::DateTime& day) {
    return fmt::format("{:04}-{:02}-{:02}", day.Year(), day.Month(), day.Day());
}

// The member's display text; the number itself when it names no member.
template <typename E, typename Show>
std::string EnumText(std::int32_t value, Show show) {
    // The values come from challenge data and may lie outside the enum. If 99 names no member, the
    // text is "99" and show is never called with it.
    if (!Platform::EnumInfo<E>::IsDefined(static_cast<E>(value))) return std::to_string(value);
    return show(static_cast<E>(value));
}

} // namespace

// An empty clock is replaced by the game clock, so _clock can be called without a test. saveGame
// may be empty as well, and Save then does nothing.
DailyChallengesManager::DailyChallengesManager(OnlineManager& online, Action saveGame,
                                               ChallengeCompletedDisplay* display, Clock clock)
    : _online(online), _saveGame(std::move(saveGame)), _display(display),
      _clock(clock ? std::move(clock) : Clock([] { return ProgressionClock::UtcNow(); })) {}

void DailyChallengesManager::Save() const {
    if (_saveGame) _saveGame();
}

void DailyChallengesManager::Initialise() {
    // Dropping the old subscription first keeps a repeated call from announcing a challenge twice,
    // and leaves none behind when no game is loaded.
    _completedSubscription.Reset();
    const auto& state = GameState::Current();
    if (!state) return;
    _completedSubscription = state->Player.DailyChallenges.OnChallengeCompleted.Subscribe(
        [this](const std::string& key) { OnChallengeCompleted(key); });
}

void DailyChallengesManager::FetchDailyChallengesIfNeeded(Action onComplete) {
    const auto& state = GameState::Current();
    if (!state) {
        if (onComplete) onComplete();
        return;
    }
    // Read once and captured below, so the reply is judged by the day of the request even if
    // midnight passes in between.
    const Platform::DateTime now = _clock();
    if (state->Player.DailyChallenges.HasCurrentDayData(now)) {
        Platform::Log::Message("[DailyChallengesManager] Already have data for today.");
        if (onComplete) onComplete();
        return;
    }
    Platform::Log::Message("[DailyChallengesManager] Fetching new daily challenges...");
    // A weak pointer, so a pending request does not keep a replaced game alive.
    std::weak_ptr<GameState> owner = state;
    _online.GetDailyChallenges([this, alive = std::weak_ptr<bool>(_alive), owner, now,
                                onComplete](bool success, const DailyChallengesServerData* data) {
        auto state = owner.lock();
        // The game was replaced (or this manager with it) while the reply was on its way.
        if (alive.expired() || !state || state != GameState::Current()) {
            // Only the captured onComplete is used on this path, because this manager may be gone.
            // Nothing is changed or saved.
            if (onComplete) onComplete();
            return;
        }
        auto& challenges = state->Player.DailyChallenges;
        if (success && data) {
            // Cut down to the date, so the time of day in the server's timestamp does not matter.
            const Platform::DateTime serverDay = DateTimeHelper::GetDateTimeFromEpochTimestamp(data->DateTs).Date();
            if (serverDay != now.Date()) {
                Platform::Log::Warning(
                    fmt::format("[DailyChallengesManager] Server returned challenges for {} but client "
                                "date is {}. Treating as failure.",
                                DayText(serverDay), DayText(now)));
                // A record for another day is not applied. With a request made late on 5 March and
                // a record dated 6 March, the days differ, so stale data is cleared and a later
                // fetch can try again.
                challenges.ClearStaleData();
                Save();
            } else if (serverDay == challenges.Date.Date()) {
                // Reached for instance when an overlapping fetch has already stored today's
                // record. Applying it again could disturb the challenges in place, and as nothing
                // changes, nothing is saved.
                Platform::Log::Message("[DailyChallengesManager] Server returned challenges for a date we already "
                                       "have. Keeping existing data.");
            } else {
                // The player's current stats are handed over together with the new record.
                challenges.ApplyServerData(*data, state->Player.Stats);
                Platform::Log::Message("[DailyChallengesManager] Successfully applied daily challenges.");
                Save();
            }
        } else {
            // Covers a failed call and a success without data. Only data from another day is
            // cleared; today's challenges survive a failed fetch.
            if (challenges.Date.Date() != now.Date()) {
                challenges.ClearStaleData();
                Platform::Log::Warning(
                    "[DailyChallengesManager] Failed to fetch daily challenges. Stale data cleared.");
            } else {
                Platform::Log::Warning(
                    "[DailyChallengesManager] Failed to fetch daily challenges. Keeping existing data for today.");
            }
            Save();
        }
        if (onComplete) onComplete();
    });
}

std::string DailyChallengesManager::GetLocalizedDescription(const DailyChallengeData& data) {
    // Each value starts as its plain number. The keys below swap in a readable name where the
    // number stands for something, and other keys keep the digits.
    std::string stat1 = std::to_string(data.Stat1Target);
    std::string param1 = std::to_string(data.Param1);
    std::string param2 = std::to_string(data.Param2);
    if (data.Key == "#challenge010") {
        // The same gender argument is used for both stereotypes, so the wording does not depend on
        // any character.
        auto stereotype = [](Stereotype s) { return StereotypeHelper::GetDisplayString(s, Gender::NonBinary); };
        param1 = EnumText<Stereotype>(data.Param1, stereotype);
        param2 = EnumText<Stereotype>(data.Param2, stereotype);
    } else if (data.Key == "#challenge016") {
        param1 = LetterRatingHelper::GetRatingString(data.Param1);
    } else if (data.Key == "#challenge017") {
        param1 = DilemmasHelper::GetDisplayName(data.Param1);
    } else if (data.Key == "#challenge022") {
        param1 = EnumText<Difficulty>(data.Param1,
                                      [](Difficulty d) { return DifficultyHelper::GetStringForDifficulty(d); });
    } else if (data.Key == "#challenge025" || data.Key == "#challenge026" || data.Key == "#challenge027") {
        param1 = EnumText<ConversationType>(
            data.Param1, [](ConversationType t) { return ConversationTypeHelper::GetDisplayString(t); });
    }
    const std::pair<const char*, const std::string*> symbols[] = {
        {"@Stat1", &stat1}, {"@Param1", &param1}, {"@Param2", &param2}};
    for (const auto& [symbol, text] : symbols) {
        // The symbols live in GameText, outside this function. An earlier registration is removed
        // first so that the text of the previous challenge is not used, and all three must be set
        // before the final lookup.
        GameText::RemoveSymbolProcessor(symbol);
        GameText::AddLocalisedStringForSymbol(symbol, *text);
    }
    return GameText::GetStringAndReplaceSymbols(data.Key);
}

void DailyChallengesManager::OnChallengeCompleted(const std::string& challengeKey) {
    Platform::Log::Message("[DailyChallengesManager] Challenge Completed: " + challengeKey);
    const auto& state = GameState::Current();
    if (!state) return;
    const DailyChallengeData* challenge = state->Player.DailyChallenges.GetChallenge(challengeKey);
    // An unknown key or a missing display ends here, before the description is built and the
    // shared symbols are changed.
    if (!challenge || !_display) return;
    _display->ShowChallenge(GetLocalizedDescription(*challenge), challenge->PearlReward);
}

} // namespace QOVA
