#include "engine/render/CameraView.h"

#include <algorithm>

namespace Engine {

using Platform::Rect;
using Platform::Vector3;

Rect CameraView::PixelRect() const {
    return {viewport.x * targetWidth, viewport.y * targetHeight, viewport.width * targetWidth,
            viewport.height * targetHeight};
}

float CameraView::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1;
}

float CameraView::UnitsPerPixel() const {
    Rect r = PixelRect();
    return r.height > 0 ? 2 * orthographicSize / r.height : 1;
}

Rect CameraView::WorldBounds() const {
    float h = 2 * orthographicSize, w = h * Aspect();
    return {position.x - w / 2, position.y - h / 2, w, h};
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    Rect r = PixelRect();
    float upp = UnitsPerPixel();
    return {r.x + r.width / 2 + (world.x - position.x) / upp, r.y + r.height / 2 + (world.y - position.y) / upp,
            world.z};
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = PixelRect();
    float upp = UnitsPerPixel();
    return {position.x + (screen.x - r.x - r.width / 2) * upp, position.y + (screen.y - r.y - r.height / 2) * upp,
            screen.z};
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 v) const {
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 CameraView::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }

Affine2D CameraView::WorldToTargetPixels() const {
    Rect r = PixelRect();
    float ppu = 1 / UnitsPerPixel();
    // x: px = cx + (x - pos.x) * ppu; y: py = H - (cy + (y - pos.y) * ppu)
    float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    return {ppu, 0, 0, -ppu, cx - position.x * ppu, targetHeight - cy + position.y * ppu};
}

} // namespace Engine
