#pragma once
#include "engine/Component.h"
#include "platform/Math.h"

namespace QOVA {

// Keeps the whole of an interface game on screen: a screen narrower than the game's layout
// follows its width, a wider one its height, so nothing laid out for the reference frame falls
// off an edge of a tablet's or a phone's screen.
class DilemmaGameCanvasFit : public Engine::Component {
public:
    // The canvas's match between width (0) and height (1) for a screen of that size.
    static float MatchFor(float width, float height, Platform::Vector2 reference);

protected:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

} // namespace QOVA
