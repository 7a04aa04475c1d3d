#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace QOVA {

// The cat that now and then sits on the street on the way home. A tap, a click or the pad's
// "TriggerRegina" catches it while it is catchable; once the client starts to speak her mind it
// jumps away and can no longer be caught.
class TaxiHomeCat : public Engine::Component {
public:
    static constexpr float ShrinkSeconds = 0.5f;
    std::string animationTrigger = "ClickedCat";

    Engine::Event<> OnCatClicked;

    void TriggerJumpAnimation();
    void SetCatActive(bool active);
    // The pad's or keyboard's catch: only while the cat is on the street.
    void HandleTriggerRegina();
    void TriggerCatClick();
    bool IsCatchable() const { return _catchable; }
    // Made catchable again for a new ride.
    void Reset();

private:
    bool _catchable = true;
};

} // namespace QOVA
