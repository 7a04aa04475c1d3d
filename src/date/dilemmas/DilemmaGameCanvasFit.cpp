/*
 * Sets a canvas to scale by either screen width or screen height, worked out anew on waking and on
 * each update so that a resized screen is followed.
 */
#include "date/dilemmas/DilemmaGameCanvasFit.h"

#include "engine/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

namespace QOVA {

float DilemmaGameCanvasFit::MatchFor(float width, float height, Platform::Vector2 reference) {
    if (width <= 0 || height <= 0 || reference.x <= 0 || reference.y <= 0) return 0.5f;
    // For a 1920 by 1080 reference (1.78), a 1024 by 768 screen (1.33) gives 0 and a 2400 by 1080
    // one (2.22) gives 1.
    return width / height < reference.x / reference.y ? 0.0f : 1.0f;
}

void DilemmaGameCanvasFit::Fit() {
    auto* canvas = GetComponent<Engine::UI::Canvas>();
    if (!canvas) return;
    canvas->screenMatchMode = Engine::UI::ScreenMatchMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = MatchFor(static_cast<float>(Engine::Graphics::ScreenWidth()),
                                          static_cast<float>(Engine::Graphics::ScreenHeight()),
                                          canvas->referenceResolution);
}

} // namespace QOVA
