/*
 * Measures interface rectangles in screen pixels and shifts them sideways to stay on screen.
 * ClampToScreenX picks the canvas's camera, projects the corners, works out a pixel shift and
 * converts it back to a world offset. Without a camera, as on an overlay canvas, world x and y are
 * used as pixels directly.
 */
#include "core/helpers/UIRectToolbox.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace VXToolbox {

using Platform::Vector2;
using Platform::Vector3;

Vector3 UIRectToolbox::GetWorldCenter(const Engine::UI::RectTransform* rect) {
    if (!rect) return {};
    auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre even when the rectangle is
    // rotated.
    return (corners[0] + corners[2]) * 0.5f;
}

Engine::Camera* UIRectToolbox::GetUICamera(const Engine::UI::Canvas* canvas) {
    if (!canvas) {
        Platform::Log::Warning("GetUICamera: no canvas was passed, using the main camera");
        return Engine::Camera::Main();
    }
    if (canvas->renderMode == Engine::UI::RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Engine::Camera* c = canvas->worldCamera.Get()) return c;
    return Engine::Camera::Main();
}

namespace {
Vector2 ToScreen(Engine::Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}
Vector3 ToWorld(Engine::Camera* camera, Vector2 screen, float z) {
    if (!camera) return {screen.x, screen.y, z};
    Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y, z};
}
} // namespace

bool UIRectToolbox::ClampToScreenX(Engine::UI::RectTransform* rect, float margin) {
    if (!rect) return false;
    Engine::Camera* camera = GetUICamera(rect->RootCanvas());
    auto corners = rect->GetWorldCorners();
    float left = ToScreen(camera, corners[0]).x, right = left;
    // All corners are compared because rotation can make any of them the outermost.
    for (auto& c : corners) {
        float x = ToScreen(camera, c).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    float width = static_cast<float>(camera ? camera->PixelWidth() : Engine::Graphics::ScreenWidth());
    float shift = 0;
    // The left edge wins when both sides overflow. On a width of 1000 with margin 10, a right edge
    // at 1030 gives 1000 - 10 - 1030 = -40.
    if (margin > left)
        shift = margin - left;
    else if (right > width - margin)
        shift = width - margin - right;
    if (std::fabs(shift) < 1e-5f) return false;
    Engine::Transform& t = rect->GetTransform();
    Vector3 position = t.Position();
    Vector2 p = ToScreen(camera, position);
    // Both points go through the same conversion and only their difference is applied, so z stays
    // as it was.
    Vector3 from = ToWorld(camera, p, position.z), to = ToWorld(camera, p + Vector2{shift, 0}, position.z);
    t.SetPosition(position + (to - from));
    return true;
}

} // namespace VXToolbox
