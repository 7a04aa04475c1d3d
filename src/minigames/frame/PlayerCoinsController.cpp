#include "minigames/frame/PlayerCoinsController.h"

#include <fmt/format.h>

#include "model/progression/CurrentPlayer.h"
#include "model/progression/ICurrencySpendFeedback.h"
#include "model/progression/Player.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
Model::ICurrencySpendFeedback*& FeedbackSlot() {
    static Model::ICurrencySpendFeedback* feedback = nullptr;
    return feedback;
}
} // namespace

void PlayerCoinsController::SetFeedback(Model::ICurrencySpendFeedback* feedback) { FeedbackSlot() = feedback; }

Model::ICurrencySpendFeedback* PlayerCoinsController::Feedback() { return FeedbackSlot(); }

bool PlayerCoinsController::IsInsufficentFundsMessageShowing() {
    auto* feedback = Feedback();
    return feedback && feedback->IsInsufficientFundsMessageShowing();
}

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
    if (IsInsufficentFundsMessageShowing()) {
        Platform::Log::Warning("Tried to spend coins while 'Insufficient Funds' message is active. Ignoring.");
        return false;
    }
    if (player.TrySpendCoins(amountToSpend)) {
        if (auto* feedback = Feedback()) feedback->PlaySpendSound();
        if (onSuccess) onSuccess();
        return true;
    }
    if (onNotEnoughCoins) {
        onNotEnoughCoins();
    } else {
        if (auto* feedback = Feedback()) feedback->ShowInsufficientFundsMessage();
        Platform::Log::Message(
            fmt::format("Player tried to spend {0} coins but only had {1} coins", amountToSpend, player.Coins()));
    }
    return false;
}

} // namespace QOVA
