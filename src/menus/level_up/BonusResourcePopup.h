#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine::UI {
class Label;
}

namespace QOVA::Model {
class Player;
}

namespace QOVA {

class ExtraResourceAnimation;
class UIButton;

// A reward shown as a pop-up that grows in, sends "+N" flying to its counter and shrinks away. The
// reward is paid when the flight lands, exactly once: a player who skips the flight (a click on the
// pop-up) is paid at once and the flight pays nothing more; a pop-up switched off before its flight
// landed pays on the way out (and calls nobody back). The game is saved right after the reward is
// paid. The caller switches it on first.
class BonusResourcePopup : public Engine::Component {
public:
    static constexpr float GrowSeconds = 0.75f;
    static constexpr float ShrinkSeconds = 0.35f;

    Engine::ObjectRef<Engine::UI::Label> _titleText;
    Engine::ObjectRef<Engine::GameObject> _stars;
    // "+N" on the pop-up itself, so the amount reads before it flies.
    Engine::ObjectRef<Engine::UI::Label> _amountLabel;
    // Covers the pop-up: a click skips the flight (bound by whoever builds it).
    Engine::ObjectRef<UIButton> _skipButton;

    void Show(int amount, std::function<void()> onComplete);
    // Pays now and closes without waiting for the flight; nothing once the pop-up has finished.
    void Skip();
    bool StarsStarted() const { return _starsStarted; }
    bool HasPaid() const { return _paid; }

protected:
    void OnDisable() override;
    virtual ExtraResourceAnimation* Flight() const = 0;
    virtual void SetFlightLabel(int amount) = 0;
    virtual void Award(Model::Player& player, int amount) = 0;

private:
    void StartStars();
    void Land();
    void Shrink();
    void Finish();

    bool _starsStarted = false;
    bool _showing = false;
    bool _paid = false;
    bool _shrinking = false;
    int _amount = 0;
    unsigned _showings = 0;
    std::function<void()> _onComplete;
};

class ExtraCoinAnimation;
class ExtraPearlAnimation;

class BonusCoinsPopup : public BonusResourcePopup {
public:
    Engine::ObjectRef<ExtraCoinAnimation> _extraCoinAnimation;

protected:
    ExtraResourceAnimation* Flight() const override;
    void SetFlightLabel(int amount) override;
    void Award(Model::Player& player, int amount) override;
};

class BonusPearlsPopup : public BonusResourcePopup {
public:
    Engine::ObjectRef<ExtraPearlAnimation> _extraPearlAnimation;

protected:
    ExtraResourceAnimation* Flight() const override;
    void SetFlightLabel(int amount) override;
    void Award(Model::Player& player, int amount) override;
};

} // namespace QOVA
