#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Camera.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace QOVA {

QOVA_ENUM(AspectRatioPreset, _4_3 = 0, _16_9 = 1, _21_9 = 2)

// An offset for screens of one aspect-ratio preset.
class AspectRatioPositionData {
public:
    AspectRatioPositionData(AspectRatioPreset preset, Platform::Vector3 offset)
        : _aspectRatio(preset), _positionOffset(offset) {}
    AspectRatioPreset AspectRatio() const { return _aspectRatio; }
    Platform::Vector3 PositionOffset() const { return _positionOffset; }
    // 4/3, 16/9 or 21/9; -1 (logged) for a value that is no preset.
    static float Ratio(AspectRatioPreset preset);

private:
    AspectRatioPreset _aspectRatio;
    Platform::Vector3 _positionOffset;
};

// Moves an object from where it was first placed by the offset of the widest preset the camera's
// aspect reaches (with a small tolerance), so a layout can adapt to narrow and wide screens.
class AspectRatioPosition : public Engine::Component {
public:
    static constexpr float AspectRatioBuffer = 0.02f;

    void SetEntries(std::vector<AspectRatioPositionData> entries) { _aspectRatioDatas = std::move(entries); }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    void SetUpdateOnResolutionChange(bool update) { _updateOnResolutionChange = update; }

    // The offset for a camera aspect (0 or below: none available).
    static Platform::Vector3 OffsetFor(const std::vector<AspectRatioPositionData>& entries, float cameraAspect);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float CameraAspect() const;
    void Apply();
    bool _updateOnResolutionChange = true;
    std::vector<AspectRatioPositionData> _aspectRatioDatas{{AspectRatioPreset::_16_9, {0, 0, 0}}};
    Platform::Vector3 _startPosition;
    int _lastScreenW = 0, _lastScreenH = 0;
    float _lastCameraAspect = 0;
    Engine::ObjectRef<Engine::Camera> _camera;
};

} // namespace QOVA
