#pragma once
#include <functional>

namespace QOVA::Model {

class ICurrencySpendFeedback;
class Player;

// Spends the player's pearls for any screen that sells something, with the hostess's
// not-enough message when they cannot pay.
class PlayerPearlsController {
public:
    // The shell's message and sound; nullptr for none. Not owned.
    static void SetFeedback(ICurrencySpendFeedback* feedback);
    static ICurrencySpendFeedback* Feedback();
    static bool IsInsufficentFundsMessageShowing();

    // Spends from the current player. The success action runs before this returns.
    static bool TrySpend(int amount, const std::function<void()>& onSuccess = {},
                         const std::function<void()>& onNotEnoughPearls = {});
    static bool TrySpend(Player& player, int amount, const std::function<void()>& onSuccess = {},
                         const std::function<void()>& onNotEnoughPearls = {});
};

} // namespace QOVA::Model
