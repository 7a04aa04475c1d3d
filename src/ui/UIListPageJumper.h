#pragma once
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace QOVA {

// On a list item: left and right jump several items back or on with a gamepad instead of
// moving sideways; up and down pass through.
class UIListPageJumper : public Engine::Component, public Engine::UI::IMoveHandler {
public:
    void Setup(int jumpAmount) { _jumpAmount = jumpAmount; }
    int JumpAmount() const { return _jumpAmount; }
    // -1 towards the start, 1 towards the end; true when it moved.
    bool Jump(int direction);

    // Before the item's own navigation.
    int ExecutionOrder() const override { return -100; }
    void OnMove(Engine::UI::AxisEventData& data) override;

private:
    int _jumpAmount = 5;
};

} // namespace QOVA
