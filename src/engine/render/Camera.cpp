#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

Camera::Camera() { RenderSystem::Add(this); }
Camera::~Camera() { RenderSystem::Remove(this); }

void Camera::AddToStack(Camera* overlay) {
    if (!overlay || overlay == this) return;
    for (auto& ref : _stack)
        if (ref.Get() == overlay) return;
    _stack.emplace_back(overlay);
}

void Camera::RemoveFromStack(Camera* overlay) {
    _stack.erase(std::remove_if(_stack.begin(), _stack.end(),
                                [&](const ObjectRef<Camera>& ref) { return ref.Get() == overlay || !ref; }),
                 _stack.end());
}

Camera* Camera::Main() {
    Camera* fallback = nullptr;
    for (Camera* camera : RenderSystem::Cameras()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->_isMain) return camera;
        if (!fallback && camera->_renderType == CameraRenderType::Base && !camera->_target) fallback = camera;
    }
    return fallback;
}

int Camera::PixelWidth() const { return _target ? _target->Width() : Graphics::ScreenWidth(); }
int Camera::PixelHeight() const { return _target ? _target->Height() : Graphics::ScreenHeight(); }

CameraView Camera::View() const {
    CameraView view;
    Platform::Vector3 p = GetTransform().Position();
    view.position = {p.x, p.y};
    view.orthographicSize = orthographicSize;
    view.viewport = viewport;
    view.targetWidth = std::max(1, PixelWidth());
    view.targetHeight = std::max(1, PixelHeight());
    return view;
}

} // namespace Engine
