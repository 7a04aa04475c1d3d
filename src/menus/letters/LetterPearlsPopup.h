#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine::UI {
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

// The leaderboard letter's bonus: the amount shown on a card, then flown to the pearl counter.
// The pearls were already given when the letter was read, so the flight only shows them.
class LetterPearlsPopup : public Engine::Component {
public:
    static constexpr float ShowSeconds = 1.2f;
    static constexpr float FlightTimeout = 4;

    void SetParts(Engine::UI::Label* amountLabel, Engine::UI::RectTransform* flightStart);
    void Show(int amount, std::function<void()> onDone);
    int ShownAmount() const { return _amount; }

private:
    Engine::Routine Play(int amount, std::function<void()> onDone);

    Engine::ObjectRef<Engine::UI::Label> _amountLabel;
    Engine::ObjectRef<Engine::UI::RectTransform> _flightStart;
    int _amount = 0;
};

} // namespace QOVA
