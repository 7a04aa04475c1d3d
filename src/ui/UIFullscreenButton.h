#pragma once
#include <array>
#include <functional>

#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

// An invisible button over its canvas (or over a target rectangle it follows): click anywhere to
// continue. Submit (Return, Space, the pad's south button) continues too, wherever the focus is.
class UIFullscreenButton : public Engine::Component, public ISceneLoadedCallback {
public:
    void SetTarget(Engine::UI::RectTransform* target) { _fullscreenTargetRT = target; }
    void SetAutoUpdate(bool autoUpdate) { _autoUpdate = autoUpdate; }
    Engine::UI::Button* Button() const;

    void AssignOnClick(std::function<void()> action);
    void ClearOnClick();

    void OnSceneLoaded() override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::ObjectRef<Engine::UI::RectTransform> _fullscreenTargetRT;
    bool _autoUpdate = false;
    mutable Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<Engine::UI::RectTransform> _rectTransform;
    std::array<Platform::Vector3, 4> _targetCorners{};
    Platform::Vector2 _lastPosition{-1e9f, -1e9f}, _lastSize{-1e9f, -1e9f};
};

} // namespace QOVA
