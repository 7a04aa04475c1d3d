#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "shell/SimpleCreditsControl.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

// The credits as lines that scroll together across a strip, on real time so they play while the game
// is paused. A press on the strip ends them early.
class SimpleCredits : public Engine::Component, public SimpleCreditsControl {
public:
    static constexpr float FadeSeconds = 0.5f;

    void SetParts(Engine::UI::CanvasGroup* group, Engine::UI::RectTransform* viewport,
                  Engine::UI::RectTransform* content, float scrollSpeed);
    void ShowAndPlay() override;
    void Skip() { _skip = true; }
    void SetScrollSpeed(float speed) { _scrollSpeed = speed > 1 ? speed : 1; }
    bool IsPlaying() const { return !_routine.IsDone(); }

private:
    Engine::Routine Play();

    Engine::ObjectRef<Engine::UI::CanvasGroup> _group;
    Engine::ObjectRef<Engine::UI::RectTransform> _viewport, _content;
    float _scrollSpeed = 240;
    bool _skip = false;
    Engine::RoutineHandle _routine;
};

} // namespace QOVA
