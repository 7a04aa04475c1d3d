/*
 * Adds or subtracts a fixed step on the Scrollbar found on its own object in Awake, doing nothing
 * if there is none.
 */
#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Scrollbar.h"

namespace QOVA {

// Steps its scrollbar by a fixed amount; bound to arrow buttons.
class UIScrollbarStepper : public Engine::Component {
public:
    void SetStepAmount(float amount) { _stepAmount = amount; }
    void StepUp() { Step(_stepAmount); }
    void StepDown() { Step(-_stepAmount); }

protected:
    void Awake() override { _targetScrollbar = GetComponent<Engine::UI::Scrollbar>(); }

private:
    void Step(float delta) {
        if (auto* bar = _targetScrollbar.Get()) {
            float v = bar->Value() + delta;
            // Keeps the value within 0 to 1: at 0.95, a step of 0.1 gives 1.
            bar->SetValue(v < 0 ? 0 : v > 1 ? 1 : v);
        }
    }
    Engine::ObjectRef<Engine::UI::Scrollbar> _targetScrollbar;
    float _stepAmount = 0.1f;
};

} // namespace QOVA
