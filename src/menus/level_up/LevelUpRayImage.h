#pragma once
#include "engine/ui/Image.h"

namespace QOVA {

// A ray of light behind a level-up picture: a long thin bar that turns. The software renderer pays for
// a turned triangle by the upright box around it, so a long bar across the diagonal costs many times
// its own pixels; drawn as a row of short pieces (each about as long as the bar is wide), it covers
// the same pixels for a fraction of the work. With a sprite it draws as a plain image.
class LevelUpRayImage : public Engine::UI::Image {
public:
    void Submit(Engine::UI::UIDrawContext& context) override;
    // How many pieces a bar of this size is drawn in.
    static int Pieces(float width, float height);
};

} // namespace QOVA
