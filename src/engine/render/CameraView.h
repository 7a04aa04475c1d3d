#pragma once
#include "engine/render/Affine2D.h"
#include "platform/Math.h"

namespace Engine {

// The maths of an orthographic 2D camera. Screen points are pixels of the camera's target
// with (0, 0) at the bottom-left corner and y up; viewport points run 0..1 over the camera's
// viewport rectangle, also from the bottom-left. (SDL's mouse y counts from the top: flip it.)
struct CameraView {
    Platform::Vector2 position;
    float orthographicSize = 5;          // half the view height in world units
    Platform::Rect viewport{0, 0, 1, 1}; // normalised, on the target
    int targetWidth = 1, targetHeight = 1;

    Platform::Rect PixelRect() const;
    float Aspect() const;
    float UnitsPerPixel() const;
    Platform::Rect WorldBounds() const;

    Platform::Vector3 WorldToScreenPoint(Platform::Vector3 world) const;
    Platform::Vector3 ScreenToWorldPoint(Platform::Vector3 screen) const;
    Platform::Vector3 WorldToViewportPoint(Platform::Vector3 world) const;
    Platform::Vector3 ViewportToWorldPoint(Platform::Vector3 viewportPoint) const;
    Platform::Vector3 ScreenToViewportPoint(Platform::Vector3 screen) const;
    Platform::Vector3 ViewportToScreenPoint(Platform::Vector3 viewportPoint) const;

    // World to the renderer's pixel space (y down, origin top-left of the target).
    Affine2D WorldToTargetPixels() const;
};

} // namespace Engine
