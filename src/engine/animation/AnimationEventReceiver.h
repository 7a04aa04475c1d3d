#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"
#include "platform/Event.h"

namespace Engine {

// Receives the clip events of the clip player and the animator on its own object while enabled,
// so an authored event named after an operation reaches the component that carries it.
class AnimationEventReceiver : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnAnimationEvent(const AnimationEvent& animationEvent) = 0;

private:
    std::vector<Platform::Subscription> _subscriptions;
};

} // namespace Engine
