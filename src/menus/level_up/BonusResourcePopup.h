#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

class ExtraResourceAnimation;

// A reward shown as a pop-up that grows in, sends "+N" flying to its counter (which pays the
// player when it lands) and shrinks away. The caller switches it on first.
class BonusResourcePopup : public Engine::Component {
public:
    static constexpr float GrowSeconds = 0.75f;
    static constexpr float ShrinkSeconds = 0.35f;

    Engine::ObjectRef<Engine::UI::Label> _titleText;
    Engine::ObjectRef<Engine::GameObject> _stars;
    // "+N" on the pop-up itself, so the amount reads before it flies.
    Engine::ObjectRef<Engine::UI::Label> _amountLabel;

    void Show(int amount, std::function<void()> onComplete);
    bool StarsStarted() const { return _starsStarted; }

protected:
    virtual ExtraResourceAnimation* Flight() const = 0;
    virtual void SetFlightLabel(int amount) = 0;

private:
    void StartStars();
    bool _starsStarted = false;
};

class ExtraCoinAnimation;
class ExtraPearlAnimation;

class BonusCoinsPopup : public BonusResourcePopup {
public:
    Engine::ObjectRef<ExtraCoinAnimation> _extraCoinAnimation;

protected:
    ExtraResourceAnimation* Flight() const override;
    void SetFlightLabel(int amount) override;
};

class BonusPearlsPopup : public BonusResourcePopup {
public:
    Engine::ObjectRef<ExtraPearlAnimation> _extraPearlAnimation;

protected:
    ExtraResourceAnimation* Flight() const override;
    void SetFlightLabel(int amount) override;
};

} // namespace QOVA
