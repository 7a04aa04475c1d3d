#pragma once
#include "engine/Component.h"

namespace Engine::UI {
class RawImage;
}

namespace QOVA {

// Beside a raw image showing a camera's picture that the camera clears to an opaque colour: every
// pixel of it is opaque, so shown at full alpha it is copied rather than blended, which gives the same
// pixels for a fraction of the software renderer's work. Faded, it blends as before.
class OpaqueRawImage : public Engine::Component {
public:
    // Sets the blend of the image's picture for this frame.
    static void Apply(Engine::UI::RawImage* image);

protected:
    void Update() override;
};

} // namespace QOVA
