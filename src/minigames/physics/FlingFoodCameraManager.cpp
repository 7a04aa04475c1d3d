/*
 * Chooses between a 16:9 and a 21:9 picture from the screen size, and reapplies the choice to the
 * camera and the background image when that size changes.
 */
#include "minigames/physics/FlingFoodCameraManager.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "minigames/kit/OpaqueRawImage.h"

namespace QOVA {

namespace {
// The whole-number ratio, as the frame choice counts it.
int WholeRatio(int width, int height) { return height == 0 ? 0 : width / height; }
} // namespace

// The division drops the fraction: 2159x1080 gives 1 and stays 16:9, while 2160x1080 gives 2 and
// becomes 21:9. A height of 0 counts as 16:9.
FlingFoodCameraManager::AspectRatio FlingFoodCameraManager::AspectFor(int width, int height) {
    return WholeRatio(width, height) < 2 ? AspectRatio::Aspect16_9 : AspectRatio::Aspect21_9;
}

Platform::Vector2 FlingFoodCameraManager::BackgroundSizeFor(int width, int height) {
    return WholeRatio(width, height) < 2 ? Platform::Vector2{1920, 1080} : Platform::Vector2{2520, 1080};
}

void FlingFoodCameraManager::Update() {
    if (Engine::Screen::Width() != _previousWidth || Engine::Screen::Height() != _previousHeight) Apply();
    // The camera clears its picture to an opaque colour.
    OpaqueRawImage::Apply(_backgroundRawImage.Get());
}

void FlingFoodCameraManager::Apply() {
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (auto* camera = _aspectRatioRenderTextureCamera.Get()) camera->SetAspectRatio(AspectFor(width, height));
    if (auto* image = _backgroundRawImage.Get())
        if (auto* rect = image->GetGameObject()->GetComponent<Engine::UI::RectTransform>())
            rect->SetSizeDelta(BackgroundSizeFor(width, height));
    // Remembered even when a part is absent, so Update does not repeat the work each frame. The
    // starting -1 makes the first comparison differ.
    _previousWidth = width;
    _previousHeight = height;
}

} // namespace QOVA
