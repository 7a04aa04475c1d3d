/*
 * Runs two requests in sequence, avatar letters and then the weekly leaderboard letter, and adds
 * what arrives to the game that was current at the start. One _isFetching flag covers both, and
 * onComplete follows the second answer, or comes early when no fetch can start or the manager is
 * gone.
 */
#include "online/OnlineLettersManager.h"

#include <fmt/format.h>

#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/state/GameState.h"
#include "online/OnlineManager.h"
#include "platform/Log.h"

namespace QOVA {
using namespace Model;

void OnlineLettersManager::FetchOnlineLettersIfNeeded(Action onComplete) {
    const auto& state = GameState::Current();
    if (!state || _isFetching || !state->Player.HasCreatedCharacter) {
        if (onComplete) onComplete();
        return;
    }
    Platform::Log::Message("[OnlineLettersManager] Fetching online letters...");
    _isFetching = true;
    // Held weakly, so a pending request does not keep a closed game alive; its letters are then
    // discarded.
    std::weak_ptr<GameState> owner = state;
    // Each callback must test this before touching a member through this, since the manager may be
    // destroyed while a request is pending.
    std::weak_ptr<bool> alive = _alive;
    _online.GetAvatarLetters([this, alive, owner, onComplete](
                                 bool success, const std::vector<std::shared_ptr<LetterOnlineAvatar>>* letters) {
        if (alive.expired()) {
            if (onComplete) onComplete();
            return;
        }
        // Letters go only into the game they were fetched for.
        auto state = owner.lock();
        if (success && letters && !letters->empty()) {
            Platform::Log::Message(
                fmt::format("[OnlineLettersManager] Received {} new online letters.", letters->size()));
            if (state) state->Letters.insert(state->Letters.end(), letters->begin(), letters->end());
        } else if (success) {
            Platform::Log::Message("[OnlineLettersManager] No new online letters.");
        }
        // The leaderboard check also runs when the avatar letters failed.
        _online.CheckWeeklyLeaderboardUpdates(
            [this, alive, owner, onComplete](bool success, const std::shared_ptr<LetterFriendsLeaderboard>& letter) {
                if (!alive.expired()) {
                    // Cleared on failure too, and before onComplete, so that callback can start
                    // another fetch.
                    _isFetching = false;
                    if (success && letter) {
                        Platform::Log::Message("[OnlineLettersManager] Received weekly leaderboard update letter.");
                        if (auto state = owner.lock()) state->Letters.push_back(letter);
                    }
                }
                if (onComplete) onComplete();
            });
    });
}

} // namespace QOVA
