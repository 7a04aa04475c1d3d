#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"
#include "platform/Math.h"

namespace QOVA {

// One tier's lit segment of the reputation gauge, and the fill's tint for that tier.
class ReputationSegment : public Engine::Component {
public:
    Engine::ObjectRef<Engine::UI::Image> onImage;
    Platform::Color color = Platform::Color::White();

    const Platform::Color& Color() const { return color; }
    void SetOn(bool on) {
        if (onImage) onImage->GetGameObject()->SetActive(on);
    }
    bool IsOn() const { return onImage && onImage->GetGameObject()->ActiveSelf(); }
};

} // namespace QOVA
