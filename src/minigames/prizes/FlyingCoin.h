#pragma once
#include "minigames/prizes/FlyingItem.h"

namespace QOVA {

// The coin: bobs up and down as it crosses; caught, it flies "+20" to the coin counter.
class FlyingCoin : public FlyingItem {
public:
    static constexpr float BobHeight = 5;

    void Setup(float xMoveDuration, float yMoveDuration, FlyingItemMiniGame* miniGame) override;
    // True once the reward flight has landed.
    bool FlightFinished() const { return _flightFinished; }

protected:
    void StartMovementAnimation(Platform::Vector3 startPosition, Platform::Vector3 endPosition, float xMoveDuration,
                                float yMoveDuration) override;
    void OnCaughtInternal() override;

private:
    bool _flightFinished = false;
};

} // namespace QOVA
