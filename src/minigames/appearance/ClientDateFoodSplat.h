#pragma once
#include "engine/Component.h"
#include "platform/Math.h"

namespace QOVA {

// A food stain on the client's clothes, hidden until food is spilt; the game that spills hides it
// again by deactivating its object.
class ClientDateFoodSplat : public Engine::Component {
public:
    static constexpr float GrowSeconds = 0.2f;
    // Shows the stain tinted with the colour, growing from nothing.
    void Show(Platform::Color colour);
    Platform::Color Colour() const { return _colour; }

private:
    Platform::Color _colour = Platform::Color::Black();
};

} // namespace QOVA
