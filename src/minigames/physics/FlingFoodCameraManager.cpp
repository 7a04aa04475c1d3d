#include "minigames/physics/FlingFoodCameraManager.h"

#include <SDL.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

namespace {
// The whole-number ratio, as the frame choice counts it.
int WholeRatio(int width, int height) { return height == 0 ? 0 : width / height; }
} // namespace

FlingFoodCameraManager::AspectRatio FlingFoodCameraManager::AspectFor(int width, int height) {
    return WholeRatio(width, height) < 2 ? AspectRatio::Aspect16_9 : AspectRatio::Aspect21_9;
}

Platform::Vector2 FlingFoodCameraManager::BackgroundSizeFor(int width, int height) {
    return WholeRatio(width, height) < 2 ? Platform::Vector2{1920, 1080} : Platform::Vector2{2520, 1080};
}

void FlingFoodCameraManager::Update() {
    if (Engine::Screen::Width() != _previousWidth || Engine::Screen::Height() != _previousHeight) Apply();
    ShowPictureOpaque();
}

void FlingFoodCameraManager::ShowPictureOpaque() {
    // The camera clears its picture to an opaque colour, so every pixel of it is opaque: shown at full
    // alpha it is copied, not blended, which gives the same pixels for a fraction of the work.
    Engine::UI::RawImage* image = _backgroundRawImage.Get();
    Engine::RenderTexture* picture = image ? image->renderTexture.get() : nullptr;
    if (!picture || !picture->IsCreated()) return;
    bool opaque = image->GetColor().a >= 1 && image->CrossFadeTint().a >= 1;
    for (Engine::UI::CanvasGroup* group : image->GetGameObject()->GetComponentsInParent<Engine::UI::CanvasGroup>())
        opaque = opaque && group->alpha >= 1;
    SDL_SetTextureBlendMode(picture->Native(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void FlingFoodCameraManager::Apply() {
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (auto* camera = _aspectRatioRenderTextureCamera.Get()) camera->SetAspectRatio(AspectFor(width, height));
    if (auto* image = _backgroundRawImage.Get())
        if (auto* rect = image->GetGameObject()->GetComponent<Engine::UI::RectTransform>())
            rect->SetSizeDelta(BackgroundSizeFor(width, height));
    _previousWidth = width;
    _previousHeight = height;
}

} // namespace QOVA
