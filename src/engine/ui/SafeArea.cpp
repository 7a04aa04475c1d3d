/*
 * Returns the override while one is set, otherwise a rectangle from the origin over the whole
 * screen.
 */
#include "engine/ui/SafeArea.h"

#include "engine/Screen.h"
#include "engine/render/Graphics.h"

namespace Engine::UI {

namespace {
std::optional<Platform::Rect>& Override() {
    static std::optional<Platform::Rect> area;
    return area;
}
} // namespace

Platform::Rect SafeArea::Get() {
    if (Override()) return *Override();
    int w = Graphics::ScreenWidth(), h = Graphics::ScreenHeight();
    // The screen's own size stands in until the graphics side reports a positive one.
    if (w <= 0 || h <= 0) {
        w = Screen::Width();
        h = Screen::Height();
    }
    return {0, 0, static_cast<float>(w), static_cast<float>(h)};
}

// An empty value brings the computed area back.
void SafeArea::SetOverride(std::optional<Platform::Rect> area) { Override() = area; }

} // namespace Engine::UI
