#pragma once
#include "engine/Component.h"
#include "platform/Math.h"

namespace Engine {

// A global 2D light: world drawings are multiplied by colour x intensity while it is active.
class Light2D : public Component {
public:
    Light2D();
    ~Light2D() override;

    Platform::Color color = Platform::Color::White();
    float intensity = 1;

    Platform::Color Contribution() const { return {color.r * intensity, color.g * intensity, color.b * intensity, 1}; }
};

} // namespace Engine
