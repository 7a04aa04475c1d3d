#include "model/progression/PlayerPearlsController.h"

#include <fmt/format.h>

#include "model/progression/CurrentPlayer.h"
#include "model/progression/ICurrencySpendFeedback.h"
#include "model/progression/Player.h"
#include "platform/Log.h"

namespace QOVA::Model {

namespace {
ICurrencySpendFeedback*& FeedbackSlot() {
    static ICurrencySpendFeedback* feedback = nullptr;
    return feedback;
}
} // namespace

void PlayerPearlsController::SetFeedback(ICurrencySpendFeedback* feedback) { FeedbackSlot() = feedback; }

ICurrencySpendFeedback* PlayerPearlsController::Feedback() { return FeedbackSlot(); }

bool PlayerPearlsController::IsInsufficentFundsMessageShowing() {
    auto* feedback = Feedback();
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
    if (IsInsufficentFundsMessageShowing()) {
        Platform::Log::Warning("Tried to spend pearls while 'Insufficient Funds' message is active. Ignoring.");
        return false;
    }
    if (player.TrySpendPearls(amount)) {
        if (auto* feedback = Feedback()) feedback->PlaySpendSound();
        if (onSuccess) onSuccess();
        return true;
    }
    if (onNotEnoughPearls) {
        onNotEnoughPearls();
    } else {
        if (auto* feedback = Feedback()) feedback->ShowInsufficientFundsMessage();
        Platform::Log::Message(
            fmt::format("Player tried to spend {0} pearls but only had {1} pearls", amount, player.Pearls()));
    }
    return false;
}

} // namespace QOVA::Model
