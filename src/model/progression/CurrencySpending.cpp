/*
 * Runs one payment attempt through the callbacks held in the Currency and keeps no balance itself,
 * so true means trySpend accepted the amount.
 */
#include "model/progression/CurrencySpending.h"

#include <fmt/format.h>

#include "model/progression/ICurrencySpendFeedback.h"
#include "platform/Log.h"

namespace QOVA::Model {

bool CurrencySpending::TrySpend(const Currency& currency, int amount, const std::function<void()>& onSuccess,
                                const std::function<void()>& onNotEnough) {
    // Checked before trySpend, so nothing is deducted while the message is up, and neither
    // callback runs.
    if (currency.feedback && currency.feedback->IsInsufficientFundsMessageShowing()) {
        Platform::Log::Warning(
            fmt::format("Tried to spend {0} while 'Insufficient Funds' message is active. Ignoring.", currency.name));
        return false;
    }
    if (currency.trySpend(amount)) {
        if (currency.feedback) currency.feedback->PlaySpendSound();
        if (onSuccess) onSuccess();
        return true;
    }
    // A caller's onNotEnough replaces both the standard message and the log line; the result is
    // false either way.
    if (onNotEnough) {
        onNotEnough();
    } else {
        if (currency.feedback) currency.feedback->ShowInsufficientFundsMessage();
        Platform::Log::Message(
            fmt::format("Player tried to spend {0} {1} but only had {2} {1}", amount, currency.name, currency.total()));
    }
    return false;
}

} // namespace QOVA::Model
