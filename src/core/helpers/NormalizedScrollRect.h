#pragma once
#include "engine/ui/ScrollRect.h"

namespace QOVA {

// A scroll view that moves the same distance per wheel notch on every device: each component of
// the wheel delta is clamped to [-1, 1] and multiplied by the sensitivity before the standard
// handling (which applies the sensitivity once more).
class NormalizedScrollRect : public Engine::UI::ScrollRect {
public:
    void OnScroll(Engine::UI::PointerEventData& data) override;
};

} // namespace QOVA
