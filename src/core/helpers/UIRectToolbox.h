#pragma once
#include "platform/Math.h"

namespace Engine {
class Camera;
namespace UI {
class Canvas;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace VXToolbox {

// Placing interface rectangles on the screen.
class UIRectToolbox {
public:
    // Midpoint of the lower-left and upper-right world corners.
    static Platform::Vector3 GetWorldCenter(const Engine::UI::RectTransform* rect);
    // None for a screen overlay; else the canvas's camera or the main camera.
    static Engine::Camera* GetUICamera(const Engine::UI::Canvas* canvas);
    // Moves the rectangle sideways so it stays `margin` pixels inside the screen; true when it moved.
    static bool ClampToScreenX(Engine::UI::RectTransform* rect, float margin);
};

} // namespace VXToolbox
