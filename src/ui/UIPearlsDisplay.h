#pragma once
#include "ui/UICurrencyDisplay.h"

namespace QOVA {

// The pearl counter: waits off screen at the left edge and slides in for screens that deal in pearls.
class UIPearlsDisplay : public UICurrencyDisplay {
public:
    float slideDuration = 0.4f;

    // Parks the counter off screen where it was built, until SetupPearls: nothing shows it before
    // the game's data is loaded.
    void Park();
    // Parks the counter off screen, then follows the game state.
    void SetupPearls();
    void Show();
    void Hide();
    void OnPlayerPearlsChanged(int newPearlAmount) { OnAmountChanged(newPearlAmount); }

    // Just past the safe area's left edge, in the canvas units of the counter.
    float OffscreenX() const;
    float OnscreenX() const { return _onscreenX; }
    Engine::UI::Image* PearlImage() const { return image; }
    Engine::UI::Label* PearlText() const { return text; }
    SparkleEffect* PearlSparkleEffect() const { return sparkleEffect; }

protected:
    int AmountOf(const Model::Player& player) const override;
    Platform::Event<int>& ChangeEventOf(Model::Player& player) const override;
    const char* ChangeOperationName() const override { return "UIPearlsDisplay.OnPlayerPearlsChanged"; }
    void OnDestroy() override;

private:
    void SlideTo(float x, Engine::Ease ease);
    bool _parked = false;

    float _onscreenX = 0;
};

} // namespace QOVA
