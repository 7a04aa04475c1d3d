#pragma once
#include "core/helpers/AspectRatioRenderTextureCamera.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "shell/ISceneLoadedCallback.h"

namespace Engine::UI {
class RawImage;
}

namespace QOVA {

// Keeps the flinging scene's background picture in the screen's shape: 16:9, or 21:9 on a screen
// at least twice as wide as it is high.
class FlingFoodCameraManager : public Engine::Component, public ISceneLoadedCallback {
public:
    using AspectRatio = AspectRatioRenderTextureCamera::AspectRatio;

    // The camera drawing the world into a picture, and the background image showing it.
    void SetParts(AspectRatioRenderTextureCamera* aspectRatioRenderTextureCamera,
                  Engine::UI::RawImage* backgroundRawImage) {
        _aspectRatioRenderTextureCamera = aspectRatioRenderTextureCamera;
        _backgroundRawImage = backgroundRawImage;
    }

    void OnSceneLoaded() override { Apply(); }
    // The preset and the background size for a screen size.
    static AspectRatio AspectFor(int width, int height);
    static Platform::Vector2 BackgroundSizeFor(int width, int height);

protected:
    void Update() override;

private:
    Engine::ObjectRef<AspectRatioRenderTextureCamera> _aspectRatioRenderTextureCamera;
    Engine::ObjectRef<Engine::UI::RawImage> _backgroundRawImage;
    void Apply();
    int _previousWidth = -1;
    int _previousHeight = -1;
};

} // namespace QOVA
