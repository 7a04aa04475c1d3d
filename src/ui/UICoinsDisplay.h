/*
 * Plugs coins into the shared currency counter, whose base class does the subscribing and
 * counting.
 */
#pragma once
#include "ui/UICurrencyDisplay.h"

namespace QOVA {

// The run-long coin counter of the root object.
class UICoinsDisplay : public UICurrencyDisplay {
public:
    // Takes the same path as a change event, so the number counts to the new amount instead of
    // jumping.
    void OnPlayerCoinsChanged(int newCoinAmount) { OnAmountChanged(newCoinAmount); }
    Engine::UI::Image* CoinImage() const { return image; }
    Engine::UI::Label* CoinText() const { return text; }
    SparkleEffect* CoinSparkleEffect() const { return sparkleEffect; }

protected:
    int AmountOf(const Model::Player& player) const override;
    Platform::Event<int>& ChangeEventOf(Model::Player& player) const override;
    const char* ChangeOperationName() const override { return "UICoinsDisplay.OnPlayerCoinsChanged"; }
};

} // namespace QOVA
