#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "platform/Math.h"
#include "shell/SimpleCreditsControl.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

// The credits as a strip that scrolls leftwards across a panel, on real time so it plays while the game
// is paused. A finger or the mouse drags it, the arrows, the stick or the d-pad push it along; let go,
// it scrolls on by itself. Its close control (or Cancel) fades it out.
class SimpleCredits : public Engine::Component, public SimpleCreditsControl {
public:
    static constexpr float FadeSeconds = 0.5f;

    // Fills the strip with the credits (its first child holding the entries), each time the panel is
    // shown: the language may have changed. Set by the screens' layer, which lays the credits out.
    static void SetContentBuilder(std::function<void(Engine::UI::RectTransform& strip)> builder);

    float _autoSpeed = 120;
    bool _canManualControl = true;
    float _dragMultiplier = 1;
    std::string _horizontalAxis = "Horizontal";
    float _axisDeadzone = 0.2f;
    float _axisSpeed = 1400;

    void SetParts(Engine::UI::RectTransform* rootRect, Engine::UI::RectTransform* creditsParent,
                  Engine::UI::CanvasGroup* canvasGroup);
    Engine::UI::RectTransform* CreditsParent() const { return _creditsParent.Get(); }

    void ShowAndPlay() override;
    void Play();
    void Stop();
    void StopAndHide();
    bool IsScrolling() const { return _isScrolling; }
    // The leftmost x the strip may reach: its last entry has left the panel.
    float LeftLimit() const;

    // The raw value of a named axis: "Horizontal" is the arrows (A and D too), the left stick and the
    // d-pad, from -1 (left) to 1 (right).
    static float RawAxis(const std::string& name);

protected:
    void Update() override;

private:
    Engine::Routine Fade(float to, bool hideAfter);
    // The step a finger, the mouse or the axis asks for this frame; none when the credits run on their own.
    bool ManualStep(float deltaTime, float& step);

    Engine::ObjectRef<Engine::UI::RectTransform> _rootRect, _creditsParent;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
    bool _isScrolling = false;
    bool _isMouseHeld = false;
    Platform::Vector2 _lastMousePos, _lastTouchPos;
    bool _touchWasDown = false;
    Engine::RoutineHandle _fade;
};

} // namespace QOVA
