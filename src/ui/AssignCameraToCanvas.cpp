/*
 * Switches the canvas off in Awake and on again in OnSceneLoaded, after the camera search. Each
 * failed search logs a warning and leaves the camera null, yet the canvas is still enabled.
 */
#include "ui/AssignCameraToCanvas.h"

#include "core/helpers/SceneHarness.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "platform/Log.h"

namespace QOVA {

void AssignCameraToCanvas::Awake() {
    if (auto* canvas = GetComponent<Engine::UI::Canvas>()) canvas->SetEnabled(false);
}

void AssignCameraToCanvas::OnSceneLoaded() {
    auto* canvas = GetComponent<Engine::UI::Canvas>();
    if (!canvas) return;
    Engine::Camera* camera = nullptr;
    const std::string& name = GetGameObject()->Name();
    if (auto* harness = Engine::SceneManager::FindObjectOfType<SceneHarness>()) {
        camera = harness->GetComponent<Engine::Camera>();
        // The harness's own camera comes first; its children are searched only when it has none.
        if (!camera) camera = harness->GetComponentInChildren<Engine::Camera>();
        if (!camera)
            Platform::Log::Warning("Cannot find camera on SceneHarness, so a camera cannot be assigned for canvas " +
                                   name + ". It will function as an OverlayCanvas instead.");
    } else {
        Platform::Log::Warning("Cannot find SceneHarness, so a camera cannot be assigned for canvas " + name +
                               ". It will function as an OverlayCanvas instead.");
    }
    // Assigned even when null, so a camera set earlier does not remain on the canvas.
    canvas->worldCamera = camera;
    canvas->SetEnabled(true);
}

} // namespace QOVA
