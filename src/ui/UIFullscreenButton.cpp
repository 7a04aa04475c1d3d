/*
 * Runs a click-anywhere button: it caches the Button component, passes clicks to an assigned
 * action and can keep its rectangle over a target. The button is resolved by whichever of Awake,
 * OnSceneLoaded or the accessor comes first, so callers may assign an action early. Following the
 * target happens in Update, and only with auto update on and a target set.
 */
#include "ui/UIFullscreenButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "platform/Log.h"

namespace QOVA {

// Searches until a component is found and then keeps it, which is why _button can change in a
// const method. endsWaitOnSubmit is set along with the caching, so it holds for whoever asks
// first. Gives null on an object without a Button.
Engine::UI::Button* UIFullscreenButton::Button() const {
    if (!_button) {
        _button = GetComponent<Engine::UI::Button>();
        if (_button) _button->endsWaitOnSubmit = true;
    }
    return _button.Get();
}

void UIFullscreenButton::Awake() { Button(); }

void UIFullscreenButton::AssignOnClick(std::function<void()> action) {
    // Without a Button component the action is dropped silently.
    if (auto* button = Button()) button->onClick.SetListener(std::move(action));
}

void UIFullscreenButton::ClearOnClick() {
    if (auto* button = Button()) button->onClick.RemoveAllListeners();
}

namespace {
// Stretched over its parent with no offsets, up to a canvas: the button covers the whole canvas
// however deep it sits.
bool FillsItsCanvas(Engine::GameObject* object) {
    // Allows for float error: 0.995 passes as 1, while 0.98 does not.
    constexpr float Tolerance = 0.01f;
    auto near = [](float a, float b) { return a > b - Tolerance && a < b + Tolerance; };
    // Anchors from 0 to 1 with zero offsets make a rectangle equal to its parent's, so if each
    // level up to the canvas passes, the button equals the canvas. One level inset by 10 units
    // fails the chain, and so does reaching the root without a canvas.
    for (Engine::Transform* at = &object->GetTransform(); at;) {
        Engine::Transform* parent = at->Parent();
        if (!parent) return false;
        auto* rect = at->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
        if (!rect) return false;
        const auto min = rect->AnchorMin(), max = rect->AnchorMax(), offMin = rect->OffsetMin(),
                   offMax = rect->OffsetMax();
        if (!near(min.x, 0) || !near(min.y, 0) || !near(max.x, 1) || !near(max.y, 1) || !near(offMin.x, 0) ||
            !near(offMin.y, 0) || !near(offMax.x, 0) || !near(offMax.y, 0))
            return false;
        if (parent->GetGameObject()->GetComponent<Engine::UI::Canvas>()) return true;
        at = parent;
    }
    return false;
}
} // namespace

void UIFullscreenButton::OnSceneLoaded() {
    Engine::Transform* parent = GetTransform().Parent();
    bool underCanvas = parent && parent->GetGameObject()->GetComponent<Engine::UI::Canvas>();
    // Any one of the three conditions is enough to avoid the warning. The warning stops nothing;
    // the setup below goes on.
    if (!underCanvas && !_fullscreenTargetRT && !FillsItsCanvas(GetGameObject()))
        Platform::Log::Warning(
            "Fullscreen Continue Button is not placed directly under a Canvas in the hierarchy. Either place it "
            "directly under a Canvas, or assign Fullscreen Target RT.");
    _rectTransform = Engine::UI::RectTransform::Of(GetGameObject());
    Button();
}

void UIFullscreenButton::Update() {
    Engine::UI::RectTransform* target = _fullscreenTargetRT.Get();
    if (!_autoUpdate || !target) return;
    // Covers an Update that comes before OnSceneLoaded has filled the reference.
    if (!_rectTransform) _rectTransform = Engine::UI::RectTransform::Of(GetGameObject());
    Engine::UI::RectTransform* rect = _rectTransform.Get();
    Engine::Transform* parent = GetTransform().Parent();
    if (!rect || !parent) return;
    // World corners: bottom left, top left, top right, bottom right.
    auto world = target->GetWorldCorners();
    // The corners go into the parent's space because the button's size and local position are set
    // in it.
    for (int i = 0; i < 4; ++i) _targetCorners[i] = parent->InverseTransformPoint(world[i]);
    // Corners at (100, 50) bottom left, (100, 150) top left and (300, 150) top right give a size
    // of 200 by 100.
    Platform::Vector2 size{_targetCorners[2].x - _targetCorners[0].x, _targetCorners[1].y - _targetCorners[0].y};
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, size.y);
    // The pivot goes where it sits in the target's rectangle, so the two rectangles coincide
    // wherever the target lies in its own parent.
    const Platform::Vector2 pivot = rect->Pivot();
    // The depth is kept, so following moves the button only in its parent's plane.
    const float z = GetTransform().LocalPosition().z;
    // For that target and a pivot of (0.5, 0.5) the position is 100 + 0.5 * 200 = 200 and 50 + 0.5
    // * 100 = 100, the target's centre.
    GetTransform().SetLocalPosition(
        {_targetCorners[0].x + pivot.x * size.x, _targetCorners[0].y + pivot.y * size.y, z});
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
