#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "input/InputType.h"
#include "platform/Math.h"

namespace Engine::UI {
class Image;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

// The pointer of a pad player in view mode: the stick moves it over the street, never off screen.
// Its image sits on a canvas measured in screen pixels from the lower-left corner.
class AgencyViewGamepadCursor : public Engine::Component {
public:
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::ObjectRef<Engine::UI::RectTransform> _rect;
    Platform::Vector2 ScreenPosition;

    void ShowAtScreenCenter();
    void Hide();
    void OnInputTypeChanged(InputType inputType);
    void HandlePointerPosition(Platform::Vector2 position, Platform::Vector2 delta, bool dragging);
    bool IsVisible() const { return _isVisible; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();
    void SetVisible(bool visible);

    bool _isVisible = false;
    Engine::Subscription _pointer;
};

} // namespace QOVA
