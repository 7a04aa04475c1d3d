/*
 * Scrolls a strip of credits leftwards and fades its panel in and out. ShowAndPlay fills the strip
 * through the shared content builder, places it to the right, and starts the fade and the
 * scrolling together. Update then moves the strip each frame by a manual step, or by the automatic
 * one when no input asks for a step. StopAndHide only starts the fade out: scrolling ends and
 * OnCreditsQuit fires when that fade is over. SetParts has to hand over the panel, strip and
 * canvas group before that.
 */
#include "shell/pause/SimpleCredits.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

namespace {

// One builder serves every instance. As a function-local static it is constructed on first use, so
// it can be set during static initialisation; until then it is empty and ShowAndPlay leaves the
// strip as it is.
std::function<void(Engine::UI::RectTransform&)>& ContentBuilder() {
    static std::function<void(Engine::UI::RectTransform&)> builder;
    return builder;
}

bool KeyHeld(Engine::Keyboard& keyboard, const char* name) {
    Engine::InputControl* key = keyboard.Key(name);
    return key && key->IsPressed();
}

} // namespace

void SimpleCredits::SetContentBuilder(std::function<void(Engine::UI::RectTransform& strip)> builder) {
    ContentBuilder() = std::move(builder);
}

void SimpleCredits::SetParts(Engine::UI::RectTransform* rootRect, Engine::UI::RectTransform* creditsParent,
                             Engine::UI::CanvasGroup* canvasGroup) {
    _rootRect = rootRect;
    _creditsParent = creditsParent;
    _canvasGroup = canvasGroup;
}

void SimpleCredits::ShowAndPlay() {
    Engine::UI::RectTransform* root = _rootRect.Get();
    Engine::UI::RectTransform* strip = _creditsParent.Get();
    if (auto* group = _canvasGroup.Get()) group->alpha = 0;
    if (root) root->GetGameObject()->SetActive(true);
    GetGameObject()->SetActive(true);
    if (strip) {
        // The builder works with the strip at x 0. The start position is set only afterwards: a
        // panel 1600 wide puts it at 1200.
        strip->SetAnchoredPosition({0, strip->AnchoredPosition().y});
        if (auto& build = ContentBuilder()) build(*strip);
        // The credits start off to the right.
        const float width = root ? root->GetRect().width : 0;
        strip->SetAnchoredPosition({0.75f * width, strip->AnchoredPosition().y});
    }
    // Two fades would write the same alpha against each other. Stopping a fade out here also
    // cancels its hiding and its OnCreditsQuit.
    StopRoutine(_fade);
    _fade = StartRoutine(Fade(1, false));
    Play();
}

void SimpleCredits::Play() {
    _isScrolling = true;
    _isMouseHeld = false;
}

void SimpleCredits::Stop() {
    _isScrolling = false;
    _isMouseHeld = false;
}

void SimpleCredits::StopAndHide() {
    StopRoutine(_fade);
    _fade = StartRoutine(Fade(0, true));
}

Engine::Routine SimpleCredits::Fade(float to, bool hideAfter) {
    auto* group = _canvasGroup.Get();
    const float from = group ? group->alpha : to;
    const auto frame = Engine::Wait::NextFrame();
    for (float t = 0; t < FadeSeconds; t += Engine::Time::UnscaledDeltaTime()) {
        if ((group = _canvasGroup.Get())) group->alpha = from + (to - from) * (t / FadeSeconds);
        co_await frame;
    }
    // The loop leaves without writing the end value, so it is set here.
    if ((group = _canvasGroup.Get())) group->alpha = to;
    if (!hideAfter) co_return;
    Stop();
    if (auto* root = _rootRect.Get()) root->GetGameObject()->SetActive(false);
    OnCreditsQuit.Invoke();
}

// The limit is the negated x of the last entry, less the panel width: an entry at 3000 in a panel
// 800 wide gives -3800.
float SimpleCredits::LeftLimit() const {
    Engine::UI::RectTransform* strip = _creditsParent.Get();
    if (!strip) return 0;
    const float width = _rootRect.Get() ? _rootRect.Get()->GetRect().width : 0;
    Engine::Transform& holder = strip->GetGameObject()->GetTransform();
    if (holder.ChildCount() == 0) return -50;
    Engine::Transform& entries = *holder.GetChild(0);
    if (entries.ChildCount() == 0) return -50 - entries.LocalPosition().x;
    Engine::Transform* last = entries.GetChild(entries.ChildCount() - 1);
    if (auto* rect = Engine::UI::RectTransform::Of(last->GetGameObject())) return -rect->AnchoredPosition().x - width;
    return -50 - last->LocalPosition().x;
}

float SimpleCredits::RawAxis(const std::string& name) {
    if (name != "Horizontal") return 0;
    float value = 0;
    if (Engine::Keyboard* keyboard = Engine::Keyboard::Current(); keyboard && Engine::InputSystem::HasDevice(keyboard))
        value += (KeyHeld(*keyboard, "rightArrow") || KeyHeld(*keyboard, "d") ? 1.0f : 0.0f) -
                 (KeyHeld(*keyboard, "leftArrow") || KeyHeld(*keyboard, "a") ? 1.0f : 0.0f);
    if (Engine::Gamepad* pad = Engine::Gamepad::Current(); pad && Engine::InputSystem::HasDevice(pad))
        value += pad->LeftStick().ReadVector2().x + pad->Dpad().ReadVector2().x;
    // The devices add up: D held with the stick at 0.6 makes 1.6, cut to 1, while left and right
    // keys together cancel out.
    return std::clamp(value, -1.0f, 1.0f);
}

bool SimpleCredits::ManualStep(float deltaTime, float& step) {
    const float screenWidth = static_cast<float>(std::max(1, Engine::Screen::Width()));
    // Turns screen pixels into panel units: a panel 1600 wide on an 800 pixel screen moves 20 for
    // a drag of 10. The width is at least 1, so the division holds.
    const float factor = (_rootRect.Get() ? _rootRect.Get()->GetRect().width : screenWidth) / screenWidth;
    // A finger drags the strip; while it is down the credits wait for it.
    Engine::Touchscreen* touch = Engine::Touchscreen::Current();
    if (touch && Engine::InputSystem::HasDevice(touch) && touch->PrimaryTouchPress().IsPressed()) {
        const Platform::Vector2 at = touch->PrimaryTouchPosition().ReadVector2();
        // The first frame of a touch has no earlier position to compare with, so it gives 0
        // instead of a jump. The result is still true, which keeps a resting finger holding the
        // strip.
        step = _touchWasDown ? (at.x - _lastTouchPos.x) * factor * _dragMultiplier : 0;
        _lastTouchPos = at;
        _touchWasDown = true;
        return true;
    }
    _touchWasDown = false;
    Engine::Mouse* mouse = Engine::Mouse::Current();
    if (mouse && Engine::InputSystem::HasDevice(mouse)) {
        const Platform::Vector2 at = mouse->Position().ReadVector2();
        if (mouse->LeftButton().WasPressedThisFrame()) {
            _lastMousePos = at;
            _isMouseHeld = true;
            step = 0;
            return true;
        }
        if (_isMouseHeld && mouse->LeftButton().IsPressed()) {
            step = (at.x - _lastMousePos.x) * factor * _dragMultiplier;
            _lastMousePos = at;
            return true;
        }
    }
    _isMouseHeld = false;
    const float axis = RawAxis(_horizontalAxis);
    if (std::abs(axis) > _axisDeadzone) {
        // Pushing right moves the strip left: a full push at 1400 for 0.02 s gives -28.
        step = _axisSpeed * -axis * deltaTime;
        return true;
    }
    return false;
}

void SimpleCredits::Update() {
    if (!_isScrolling) return;
    Engine::UI::RectTransform* strip = _creditsParent.Get();
    if (!strip) return;
    const float deltaTime = Engine::Time::UnscaledDeltaTime();
    float step = 0;
    if (!_canManualControl || !ManualStep(deltaTime, step)) step = -_autoSpeed * deltaTime;
    const Platform::Vector2 at = strip->AnchoredPosition();
    // Only the left end is bounded: at -1990 with a step of -20 and a limit of -2000 the strip
    // stops at -2000.
    strip->SetAnchoredPosition({std::max(at.x + step, LeftLimit()), at.y});
}

} // namespace QOVA
