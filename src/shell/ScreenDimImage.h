#pragma once
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"

namespace QOVA {

// A see-through plain panel over the whole screen (a dim behind a menu), which skips the pixels of
// the opaque plain panels drawn over it. Blending a screen-sized panel is one of the dearest things
// the software renderer does, and under an opaque panel it is overwritten anyway: the picture is the
// same. A cover counts only while it shows at full strength, unturned and unclipped; it must be drawn
// after the dim (a later part of the same canvas).
class ScreenDimImage : public Engine::UI::Image {
public:
    void AddCover(Engine::UI::Image* cover);
    // The large plain opaque panels under `root` become covers.
    void AddCoversUnder(Engine::GameObject* root, float smallestShare = 0.05f);
    void Submit(Engine::UI::UIDrawContext& context) override;
    // How many covers the last drawing left out.
    int CoversUsed() const { return _coversUsed; }

private:
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _covers;
    int _coversUsed = 0;
};

} // namespace QOVA
