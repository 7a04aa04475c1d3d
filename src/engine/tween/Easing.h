#pragma once
#include "platform/EnumInfo.h"

namespace Engine {

// Easing curves of the tweening library; the names are the ones authored in content.
// Curve means "use the tween's own authored curve".
QOVA_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo,
          OutExpo, InOutExpo, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Curve)

class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f;

    // Eased progress for t in [0, 1]; t is clamped. Back curves overshoot by `overshoot`.
    static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);
};

} // namespace Engine
