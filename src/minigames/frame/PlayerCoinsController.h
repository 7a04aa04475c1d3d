#pragma once
#include <functional>

namespace QOVA::Model {
class ICurrencySpendFeedback;
class Player;
} // namespace QOVA::Model

namespace QOVA {

// Spends the player's coins for any screen that sells something, with the hostess's
// not-enough message when they cannot pay. Pearls have their own controller and message.
class PlayerCoinsController {
public:
    // The message and sound; nullptr for none. Not owned.
    static void SetFeedback(Model::ICurrencySpendFeedback* feedback);
    static Model::ICurrencySpendFeedback* Feedback();
    static bool IsInsufficentFundsMessageShowing();

    // Spends from the current player. The success action runs before this returns.
    static bool TrySpend(int amountToSpend, const std::function<void()>& onSuccess = {},
                         const std::function<void()>& onNotEnoughCoins = {});
    static bool TrySpend(Model::Player& player, int amountToSpend, const std::function<void()>& onSuccess = {},
                         const std::function<void()>& onNotEnoughCoins = {});
};

} // namespace QOVA
