#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/ObjectRef.h"
#include "engine/render/Camera.h"

namespace Engine::UI {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// How a scaled canvas meets a screen of another shape than its reference: the whole reference
// rectangle kept in view (the smaller of the two ratios, so a 16:9 layout fits a 4:3 tablet and a
// 21:9 monitor), or the width and height ratios mixed by matchWidthOrHeight.
enum class ScreenMatchMode { Shrink, MatchWidthOrHeight };

// The root of an interface tree. Its rectangle covers the screen (or its camera's view) at
// the reference resolution scaled to the window. Canvases draw after the world, in increasing
// sorting order, each in hierarchy order (later siblings over earlier ones). A nested canvas
// is part of its root's tree; switching it off hides its subtree.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Camera-space canvases: the camera whose view they fill (the main camera when none).
    ObjectRef<Camera> worldCamera;
    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Shrink;
    // With MatchWidthOrHeight: 0 follows the width, 1 the height, between mixes them.
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1;
    // The frame drawn around the selected selectable, so keyboard and gamepad players see where
    // the focus is: its colour and its width in screen pixels (0: none).
    Color focusFrameColor{1, 0.72f, 0.1f, 1};
    float focusFrameWidth = 3;

    float ScaleFactor() const { return _scaleFactor; }
    bool IsRootCanvas() const;
    RectTransform* Rectangle() const;
    // The camera it is drawn through; none for a screen overlay.
    Camera* DrawCamera() const;

    // World point to screen pixels (origin lower-left) and back, on the canvas plane.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    // Screen pixels (origin lower-left) to the renderer's pixels (origin upper-left).
    Vector2 ScreenToTarget(Vector2 screen) const { return {screen.x, TargetHeight() - screen.y}; }

    // What the canvas drew last, in draw order, with the state its groups and masks gave.
    struct DrawItem {
        Graphic* graphic;
        std::optional<SDL_Rect> clip;             // renderer pixels
        std::optional<Platform::Rect> clipScreen; // screen pixels, origin lower-left
        float alpha;
        bool blocksRaycasts;
    };
    const std::vector<DrawItem>& DrawList() const { return _drawList; }
    // Takes a graphic that goes out of every canvas's list, which is read between draws.
    static void ForgetGraphic(const Graphic* graphic);

    // Sizes every root canvas to the screen, places their rectangles, runs their layout and
    // gathers their drawing lists. Runs before each draw and each raycast.
    static void ForceUpdateCanvases();
    // Every root canvas that is on, lowest sorting order first.
    static std::vector<Canvas*> ActiveRootCanvases();
    static void DrawAll(SDL_Renderer* renderer);

protected:
    void OnEnable() override;

private:
    void UpdateCanvas();
    void Gather(GameObject* object, float alpha, bool blocks, std::optional<Platform::Rect> clip);
    int TargetHeight() const;
    int TargetWidth() const;

    float _scaleFactor = 1;
    std::vector<DrawItem> _drawList;
};

} // namespace Engine::UI
