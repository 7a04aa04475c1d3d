/*
 * Takes coins from a player by handing CurrencySpending the means to do it: a currency name, the
 * shared feedback, and two functions that spend and count that player's coins. One feedback
 * pointer serves all callers and is read afresh at each purchase.
 */
#include "minigames/frame/PlayerCoinsController.h"

#include "model/progression/CurrencySpending.h"
#include "model/progression/CurrentPlayer.h"
#include "model/progression/ICurrencySpendFeedback.h"
#include "model/progression/Player.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
// Returns a reference to the pointer, so that SetFeedback can assign through it. It is null until
// then.
Model::ICurrencySpendFeedback*& FeedbackSlot() {
    static Model::ICurrencySpendFeedback* feedback = nullptr;
    return feedback;
}
} // namespace

// The pointer is kept until the next call, so pass nullptr before the feedback object is
// destroyed.
void PlayerCoinsController::SetFeedback(Model::ICurrencySpendFeedback* feedback) { FeedbackSlot() = feedback; }

Model::ICurrencySpendFeedback* PlayerCoinsController::Feedback() { return FeedbackSlot(); }

bool PlayerCoinsController::IsInsufficentFundsMessageShowing() {
    auto* feedback = Feedback();
    return feedback && feedback->IsInsufficientFundsMessageShowing();
}

// With no current player neither action runs, and the caller learns of it only from the false
// result.
bool PlayerCoinsController::TrySpend(int amountToSpend, const std::function<void()>& onSuccess,
                                     const std::function<void()>& onNotEnoughCoins) {
    Model::Player* player = Model::CurrentPlayer::Get();
    if (!player) {
        Platform::Log::Warning("Tried to spend coins without a current player. Ignoring.");
        return false;
    }
    return TrySpend(*player, amountToSpend, onSuccess, onNotEnoughCoins);
}

bool PlayerCoinsController::TrySpend(Model::Player& player, int amountToSpend, const std::function<void()>& onSuccess,
                                     const std::function<void()>& onNotEnoughCoins) {
    // The two functions hold the player by reference, so it must outlive the call.
    return Model::CurrencySpending::TrySpend(
        {"coins", Feedback(), [&](int n) { return player.TrySpendCoins(n); }, [&] { return player.Coins(); }},
        amountToSpend, onSuccess, onNotEnoughCoins);
}

} // namespace QOVA
