#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

enum class CameraRenderType { Base, Overlay };
enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic 2D camera looking down -z from its object's position. A base camera clears
// its viewport and draws; its overlay cameras (the stack, in order) draw over it on the same
// target. A camera with a target texture draws into that texture instead of the screen.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;
    Platform::Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Bit n set: objects on layer n are drawn.
    unsigned cullingMask = 0xFFFFFFFFu;
    // Base cameras on the same target draw in increasing depth.
    float depth = 0;
    Platform::Rect viewport{0, 0, 1, 1};

    CameraRenderType RenderType() const { return _renderType; }
    void SetRenderType(CameraRenderType type) { _renderType = type; }
    std::vector<ObjectRef<Camera>>& Stack() { return _stack; }
    void AddToStack(Camera* overlay);
    void RemoveFromStack(Camera* overlay);

    const RenderTexturePtr& TargetTexture() const { return _target; }
    void SetTargetTexture(RenderTexturePtr texture) { _target = std::move(texture); }

    // The main camera is the one marked main, else the first base camera drawing to the screen.
    static Camera* Main();
    bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    int PixelWidth() const;
    int PixelHeight() const;
    CameraView View() const;
    Platform::Vector3 WorldToScreenPoint(Platform::Vector3 world) const { return View().WorldToScreenPoint(world); }
    Platform::Vector3 ScreenToWorldPoint(Platform::Vector3 screen) const { return View().ScreenToWorldPoint(screen); }
    Platform::Vector3 WorldToViewportPoint(Platform::Vector3 world) const { return View().WorldToViewportPoint(world); }
    Platform::Vector3 ViewportToWorldPoint(Platform::Vector3 v) const { return View().ViewportToWorldPoint(v); }

    bool DrawsLayer(int layer) const { return layer < 0 || layer > 31 || (cullingMask >> layer) & 1u; }

private:
    CameraRenderType _renderType = CameraRenderType::Base;
    std::vector<ObjectRef<Camera>> _stack;
    RenderTexturePtr _target;
    bool _isMain = false;
};

} // namespace Engine
