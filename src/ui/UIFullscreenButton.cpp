#include "ui/UIFullscreenButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "platform/Log.h"

namespace QOVA {

Engine::UI::Button* UIFullscreenButton::Button() const {
    if (!_button) _button = GetComponent<Engine::UI::Button>();
    return _button.Get();
}

void UIFullscreenButton::AssignOnClick(std::function<void()> action) {
    if (auto* button = Button()) button->onClick.SetListener(std::move(action));
}

void UIFullscreenButton::ClearOnClick() {
    if (auto* button = Button()) button->onClick.RemoveAllListeners();
}

void UIFullscreenButton::OnSceneLoaded() {
    Engine::Transform* parent = GetTransform().Parent();
    bool underCanvas = parent && parent->GetGameObject()->GetComponent<Engine::UI::Canvas>();
    if (!underCanvas && !_fullscreenTargetRT)
        Platform::Log::Warning(
            "Fullscreen Continue Button is not placed directly under a Canvas in the hierarchy. Either place it "
            "directly under a Canvas, or assign Fullscreen Target RT.");
    _rectTransform = Engine::UI::RectTransform::Of(GetGameObject());
    Button();
}

void UIFullscreenButton::Update() {
    Engine::UI::RectTransform* target = _fullscreenTargetRT.Get();
    if (!_autoUpdate || !target) return;
    if (!_rectTransform) _rectTransform = Engine::UI::RectTransform::Of(GetGameObject());
    Engine::UI::RectTransform* rect = _rectTransform.Get();
    Engine::Transform* parent = GetTransform().Parent();
    if (!rect || !parent) return;
    // World corners: bottom left, top left, top right, bottom right.
    auto world = target->GetWorldCorners();
    for (int i = 0; i < 4; ++i) _targetCorners[i] = parent->InverseTransformPoint(world[i]);
    Engine::Transform& targetTransform = target->GetTransform();
    GetTransform().SetLocalPosition(
        parent->InverseTransformPoint(targetTransform.TransformPoint(targetTransform.LocalPosition())));
    Platform::Vector2 size{_targetCorners[2].x - _targetCorners[0].x, _targetCorners[1].y - _targetCorners[0].y};
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, size.y);
    // Logged when they change, not every frame.
    Platform::Vector2 position = rect->AnchoredPosition();
    if (position.x != _lastPosition.x || position.y != _lastPosition.y || size.x != _lastSize.x ||
        size.y != _lastSize.y) {
        Platform::Log::Message("pos = (" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")");
        Platform::Log::Message("size = (" + std::to_string(rect->Size().x) + ", " + std::to_string(rect->Size().y) +
                               ")");
        _lastPosition = position;
        _lastSize = size;
    }
}

} // namespace QOVA
