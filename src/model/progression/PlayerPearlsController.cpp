/*
 * Connects a pearl purchase to the player's balance and to the shell's message and sound. The
 * overload without a player looks up the current one, and both end in CurrencySpending, which is
 * handed the balance, the spend action and whatever feedback is set at that moment.
 */
#include "model/progression/PlayerPearlsController.h"

#include "model/progression/CurrencySpending.h"
#include "model/progression/CurrentPlayer.h"
#include "model/progression/ICurrencySpendFeedback.h"
#include "model/progression/Player.h"
#include "platform/Log.h"

namespace QOVA::Model {

namespace {
// Returns a reference to the static pointer, so the setter and the getter share one slot that
// starts out null.
ICurrencySpendFeedback*& FeedbackSlot() {
    static ICurrencySpendFeedback* feedback = nullptr;
    return feedback;
}
} // namespace

void PlayerPearlsController::SetFeedback(ICurrencySpendFeedback* feedback) { FeedbackSlot() = feedback; }

ICurrencySpendFeedback* PlayerPearlsController::Feedback() { return FeedbackSlot(); }

bool PlayerPearlsController::IsInsufficentFundsMessageShowing() {
    auto* feedback = Feedback();
    // Without feedback no message can be showing, so the answer is false.
    return feedback && feedback->IsInsufficientFundsMessageShowing();
}

bool PlayerPearlsController::TrySpend(int amount, const std::function<void()>& onSuccess,
                                      const std::function<void()>& onNotEnoughPearls) {
    Player* player = CurrentPlayer::Get();
    if (!player) {
        Platform::Log::Warning("Tried to spend pearls without a current player. Ignoring.");
        return false;
    }
    return TrySpend(*player, amount, onSuccess, onNotEnoughPearls);
}

bool PlayerPearlsController::TrySpend(Player& player, int amount, const std::function<void()>& onSuccess,
                                      const std::function<void()>& onNotEnoughPearls) {
    // Both lambdas hold the player by reference and are valid just for the length of this call.
    return CurrencySpending::TrySpend(
        {"pearls", Feedback(), [&](int n) { return player.TrySpendPearls(n); }, [&] { return player.Pearls(); }},
        amount, onSuccess, onNotEnoughPearls);
}

} // namespace QOVA::Model
