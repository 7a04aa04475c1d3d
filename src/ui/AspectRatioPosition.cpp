/*
 * Picks an offset by comparing the camera's aspect with the preset ratios and adds it to the
 * position stored in Awake. OnEnable applies it once, and Update applies it again when the screen
 * size or the aspect changes. Starting from the stored position keeps repeated calls from adding
 * up.
 */
#include "ui/AspectRatioPosition.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "platform/Log.h"

namespace QOVA {

float AspectRatioPositionData::Ratio(AspectRatioPreset preset) {
    switch (preset) {
    case AspectRatioPreset::_4_3:
        return 4.0f / 3.0f;
    case AspectRatioPreset::_16_9:
        return 16.0f / 9.0f;
    case AspectRatioPreset::_21_9:
        return 21.0f / 9.0f;
    }
    Platform::Log::Error("Aspect ratio preset out of range: preset");
    return -1;
}

Platform::Vector3 AspectRatioPosition::OffsetFor(const std::vector<AspectRatioPositionData>& entries,
                                                 float cameraAspect) {
    if (entries.empty() || cameraAspect <= 0) return {0, 0, 0};
    // A 1360x768 camera has an aspect of 1.771, just short of 16:9 at 1.778; with the buffer the
    // limit is 1.791, so the preset still counts.
    float limit = cameraAspect + AspectRatioBuffer;
    const AspectRatioPositionData* best = nullptr;
    const AspectRatioPositionData* smallest = nullptr;
    for (const auto& entry : entries) {
        float ratio = AspectRatioPositionData::Ratio(entry.AspectRatio());
        if (ratio < 0) continue;
        // The strict comparison lets the first of two entries with the same preset win.
        if (ratio <= limit && (!best || ratio > AspectRatioPositionData::Ratio(best->AspectRatio()))) best = &entry;
        if (!smallest || ratio < AspectRatioPositionData::Ratio(smallest->AspectRatio())) smallest = &entry;
    }
    // A camera narrower than all the entries takes the narrowest one.
    const AspectRatioPositionData* chosen = best ? best : smallest;
    return chosen ? chosen->PositionOffset() : Platform::Vector3{0, 0, 0};
}

float AspectRatioPosition::CameraAspect() const {
    Engine::Camera* camera = _camera ? _camera.Get() : Engine::Camera::Main();
    if (!camera || camera->PixelHeight() <= 0) return 0;
    float aspect = static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
    return aspect > 0 ? aspect : 0;
}

void AspectRatioPosition::Apply() {
    GetTransform().SetLocalPosition(_startPosition + OffsetFor(_aspectRatioDatas, CameraAspect()));
}

void AspectRatioPosition::Awake() {
    _startPosition = GetTransform().LocalPosition();
    _lastScreenW = Engine::Screen::Width();
    _lastScreenH = Engine::Screen::Height();
    _lastCameraAspect = CameraAspect();
}

void AspectRatioPosition::OnEnable() { Apply(); }

void AspectRatioPosition::Update() {
    if (!_updateOnResolutionChange) return;
    float aspect = CameraAspect();
    bool sizeChanged = Engine::Screen::Width() != _lastScreenW || Engine::Screen::Height() != _lastScreenH;
    // An aspect of 0 means no usable camera and is no change in itself; tiny differences are
    // ignored too.
    bool aspectChanged = aspect > 0 && std::fabs(aspect - _lastCameraAspect) > 0.0005f;
    if (!sizeChanged && !aspectChanged) return;
    _lastScreenW = Engine::Screen::Width();
    _lastScreenH = Engine::Screen::Height();
    _lastCameraAspect = aspect;
    Apply();
}

} // namespace QOVA
