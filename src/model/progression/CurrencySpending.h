#pragma once
#include <functional>
#include <string>

namespace QOVA::Model {

class ICurrencySpendFeedback;

// The one spending rule of both currencies: refused while that currency's not-enough message
// shows; paid: the sound, then the success action; short: the caller's action or the message.
class CurrencySpending {
public:
    struct Currency {
        const char* name; // "coins" or "pearls", as the log lines say it
        ICurrencySpendFeedback* feedback;
        std::function<bool(int)> trySpend;
        std::function<int()> total;
    };
    static bool TrySpend(const Currency& currency, int amount, const std::function<void()>& onSuccess,
                         const std::function<void()>& onNotEnough);
};

} // namespace QOVA::Model
