#pragma once
#include <functional>

#include "engine/Component.h"
#include "platform/Math.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

// The "+N" coin reward flight: rises from its start and fades away. It only shows the reward;
// whoever grants the coins pays them (an achievement's coins are paid when it unlocks).
class ExtraCoinAnimation : public Engine::Component {
public:
    static constexpr float RiseDistance = 100;
    static constexpr float RiseSeconds = 0.5f;
    static constexpr float FadeSeconds = 0.4f;

    void SetLabel(Engine::UI::Label* label) { _label = label; }
    // Starts at the world point; `onComplete` runs once at the end (at once, logged, without a canvas above).
    void PlayAnimation(Platform::Vector3 worldStartingPoint, int amount, std::function<void()> onComplete);

    // A flight under the parent (a rectangle of a canvas).
    static ExtraCoinAnimation* Create(Engine::GameObject* parent);

private:
    Engine::UI::Label* _label = nullptr;
};

} // namespace QOVA
