/*
 * Overwrites the wheel delta in the event itself, so with a sensitivity of 10 a delta of 3 reaches
 * the base class as 10.
 */
#include "core/helpers/NormalizedScrollRect.h"

#include <algorithm>

namespace QOVA {

void NormalizedScrollRect::OnScroll(Engine::UI::PointerEventData& data) {
    data.scrollDelta = {std::clamp(data.scrollDelta.x, -1.0f, 1.0f) * scrollSensitivity,
                        std::clamp(data.scrollDelta.y, -1.0f, 1.0f) * scrollSensitivity};
    ScrollRect::OnScroll(data);
}

} // namespace QOVA
