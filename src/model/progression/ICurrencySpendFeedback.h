#pragma once

namespace QOVA::Model {

// What a spend needs of the screens: the hostess's not-enough message (one at a time) and
// the spend sound. The game shell supplies it; without one, spends are silent and show nothing.
class ICurrencySpendFeedback {
public:
    virtual ~ICurrencySpendFeedback() = default;
    virtual bool IsInsufficientFundsMessageShowing() const = 0;
    // Puts the message up unless it is already showing.
    virtual void ShowInsufficientFundsMessage() = 0;
    virtual void PlaySpendSound() = 0;
};

} // namespace QOVA::Model
