/*
 * Sets each iris's horizontal scale from its pivot's local x, once per late update.
 */
#include "characters/IrisScaler.h"

#include <algorithm>

namespace QOVA {

void IrisScaler::Apply() {
    for (int i = 0; i < 2; ++i) {
        auto* pivot = _eyePivotTransforms[i];
        auto* iris = _eyeScaleTransforms[i];
        if (!pivot || !iris) continue;
        auto borders = i == 0 ? _frontBorders : _backBorders;
        auto minMax = i == 0 ? _frontMinMaxScale : _backMinMaxScale;
        float span = borders.y - borders.x;
        // Borders -2 to 2 and scales 0.8 to 1 turn x = 1 into s = 0.75 and scale 0.95. Equal
        // borders would divide by zero, so s is 0.
        float s = span == 0 ? 0 : std::clamp((pivot->LocalPosition().x - borders.x) / span, 0.0f, 1.0f);
        auto scale = iris->LocalScale();
        scale.x = minMax.x + s * (minMax.y - minMax.x);
        iris->SetLocalScale(scale);
    }
}

} // namespace QOVA
