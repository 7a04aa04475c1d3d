#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"

namespace QOVA {

class UIButton;

// A button with a coin price tag that runs the caller's paid help when clicked.
class UICheatButton : public Engine::Component {
public:
    int Cost() const { return _cost; }
    void SetCost(int cost);
    void SetCostLabel(Engine::UI::Label* label) { _costLabel = label; }
    QOVA::UIButton* UIButton() const;

    // The action replaces every click listener; the price tag restarts from scale 1 and pulses when asked.
    void Setup(int cost, std::function<void()> action, bool animatePriceTag);

protected:
    void OnDestroy() override;

private:
    Engine::GameObject* PriceTag() const;
    mutable Engine::ObjectRef<QOVA::UIButton> _uiButton;
    Engine::ObjectRef<Engine::UI::Label> _costLabel;
    int _cost = 0;
};

} // namespace QOVA
