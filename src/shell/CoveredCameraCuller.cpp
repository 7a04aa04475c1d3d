/*
 * Works out in each late update which screen cameras are drawn before this one and compares them
 * with the list it already holds. Cameras no longer covered get their culling mask back, and newly
 * covered ones have theirs saved and set to 0. The saved masks live only in that list, so
 * disabling or destroying the component hands them back.
 */
#include "shell/CoveredCameraCuller.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace QOVA {

namespace {
bool DrawsToScreen(const Engine::Camera* camera) {
    return camera && camera->IsActiveAndEnabled() && camera->RenderType() == Engine::CameraRenderType::Base &&
           !camera->TargetTexture();
}

// The viewport is in fractions of the screen, so x 0 with width 1 passes, while x 0.5 with width
// 0.5 leaves the left half uncleared and fails.
bool ClearsWholeScreen(const Engine::Camera& camera) {
    const Platform::Rect& v = camera.viewport;
    return camera.clearFlags == Engine::CameraClearFlags::SolidColor && v.x <= 0 && v.y <= 0 &&
           v.x + v.width >= 1 && v.y + v.height >= 1;
}

// The screen cameras drawn before `own`, in the order the render system draws base cameras: by depth,
// then as they were added.
std::vector<Engine::Camera*> DrawnBefore(const Engine::Camera& own) {
    std::vector<Engine::Camera*> screen;
    for (Engine::Camera* c : Engine::RenderSystem::Cameras())
        if (DrawsToScreen(c)) screen.push_back(c);
    // The stable sort keeps equal depths in list order. With depths 0, 1, 0 and this camera third,
    // the order becomes first, third, second, so only the first counts as covered.
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Engine::Camera* a, const Engine::Camera* b) { return a->depth < b->depth; });
    auto at = std::find(screen.begin(), screen.end(), &own);
    if (at == screen.end()) return {};
    return {screen.begin(), at};
}
} // namespace

std::vector<Engine::Camera*> CoveredCameraCuller::Culled() const {
    std::vector<Engine::Camera*> out;
    for (const Held& h : _held)
        if (Engine::Camera* c = h.camera.Get()) out.push_back(c);
    return out;
}

void CoveredCameraCuller::LateUpdate() {
    auto* own = GetComponent<Engine::Camera>();
    std::vector<Engine::Camera*> covered;
    // If this camera stops qualifying, the list stays empty and the loop below releases everything
    // held.
    if (own && DrawsToScreen(own) && ClearsWholeScreen(*own)) covered = DrawnBefore(*own);
    // Cameras no longer wiped by this one's clear draw again.
    for (Held& h : _held)
        if (std::find(covered.begin(), covered.end(), h.camera.Get()) == covered.end()) Restore(h);
    // Restore empties the reference, so this one test drops released entries as well as those
    // whose camera no longer resolves.
    _held.erase(std::remove_if(_held.begin(), _held.end(), [](const Held& h) { return !h.camera.Get(); }),
                _held.end());
    for (Engine::Camera* c : covered) {
        const bool held = std::any_of(_held.begin(), _held.end(), [&](const Held& h) { return h.camera.Get() == c; });
        if (held) continue;
        // The mask is saved before it is zeroed, and the check above keeps a later frame from
        // saving that 0 as the camera's own mask.
        _held.push_back({Engine::ObjectRef<Engine::Camera>(c), c->cullingMask});
        c->cullingMask = 0;
    }
}

void CoveredCameraCuller::Restore(Held& held) {
    // A mask set by someone else meanwhile is theirs to keep.
    if (Engine::Camera* c = held.camera.Get(); c && c->cullingMask == 0) c->cullingMask = held.mask;
    held.camera = {};
}

void CoveredCameraCuller::RestoreAll() {
    for (Held& h : _held) Restore(h);
    _held.clear();
}

void CoveredCameraCuller::OnDisable() { RestoreAll(); }
void CoveredCameraCuller::OnDestroy() { RestoreAll(); }

} // namespace QOVA
