/*
 * Keeps a camera pointed at a texture built by the subclass's CreateRenderTexture. Update compares
 * the screen size with the one stored at the last build; a difference releases the texture, makes
 * another and announces it to listeners.
 */
#include "core/helpers/RenderTextureCamera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"

namespace QOVA {

void RenderTextureCamera::Awake() {
    _camera = GetComponent<Engine::Camera>();
    UpdateRenderTexture();
}

void RenderTextureCamera::Update() {
    if (Engine::Screen::Width() != _previousWidth || Engine::Screen::Height() != _previousHeight) UpdateRenderTexture();
}

void RenderTextureCamera::UpdateRenderTexture() {
    // Looked up here as well, because a subclass's setter can ask for a rebuild before Awake has
    // run.
    if (!_camera) _camera = GetComponent<Engine::Camera>();
    if (_renderTexture) {
        _renderTexture->Release();
        _renderTexture.reset();
        if (_camera) _camera->SetTargetTexture(nullptr);
    }
    _renderTexture = CreateRenderTexture();
    _previousWidth = Engine::Screen::Width();
    _previousHeight = Engine::Screen::Height();
    if (_camera) _camera->SetTargetTexture(_renderTexture);
    OnRenderTextureUpdated.Invoke(_renderTexture);
}

void RenderTextureCamera::OnDestroy() {
    // Detached only while the camera still targets this texture, so a target set by other code
    // stays.
    if (_camera && _camera->TargetTexture() == _renderTexture) _camera->SetTargetTexture(nullptr);
    if (_renderTexture) _renderTexture->Release();
}

} // namespace QOVA
