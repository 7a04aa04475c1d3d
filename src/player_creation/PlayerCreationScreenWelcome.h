#pragma once
#include <array>

#include "engine/tween/Tween.h"
#include "player_creation/PlayerCreationScreen.h"
#include "ui/UICoinsDisplay.h"

namespace QOVA {


// The end of a first creation: two lines of the hostess and a gift of coins at the second.
class PlayerCreationScreenWelcome : public PlayerCreationScreen {
public:
    static constexpr int WelcomeCoins = 100;
    static constexpr std::array<const char*, 2> Messages = {"#belvyNewPlayer22", "#belvyNewPlayer23"};

    void SetCoinsDisplay(UICoinsDisplay* display) { _coinsDisplay = display; }
    void Show() override;
    bool ShouldHaveBackButton() const override { return false; }
    void ApplyScreenToCharacter(Model::Character&) override {}

    // True once past the last line; creation then closes.
    bool TryAdvance();
    int MessageIndex() const { return _messageIndex; }
    bool CoinsAwarded() const { return _coinsAwarded; }

protected:
    void OnDisable() override;

private:
    void ShowCurrentMessage();
    void AwardCoins();
    void StopBob();

    Engine::ObjectRef<UICoinsDisplay> _coinsDisplay;
    int _messageIndex = 0;
    bool _coinsAwarded = false;
    float _continueHeight = 0;
    Engine::TweenPtr _bob;
};

} // namespace QOVA
