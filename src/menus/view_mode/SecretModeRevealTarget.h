#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace QOVA {

// What a completed sequence sends out (the alien look's UFO): it must be clicked before it leaves.
class SecretModeRevealTarget : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    void OnPointerClick(Engine::UI::PointerEventData& data) override;
    virtual void Initialize() {}
    virtual void PlayRevealAnimation(std::function<void()> onComplete) = 0;
    virtual void PlayHideAnimation(std::function<void()> onComplete) = 0;
    virtual void PlayTriggeredAnimation(std::function<void()> onComplete) = 0;
};

} // namespace QOVA
