#pragma once
#include <functional>

#include "engine/Component.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace QOVA {

// A full-screen panel that fades in or out, between two screens of the date.
class UIFullscreenTransition : public Engine::Component {
public:
    void SetGroup(Engine::UI::CanvasGroup* group) { _group = group; }

    void FadeIn(float duration, std::function<void()> onFadeFinished);
    // The panel switches off once faded.
    void FadeOut(float duration, std::function<void()> onFadeFinished);

private:
    void Fade(float from, float to, float duration, bool disableAfter, std::function<void()> onFadeFinished);

    Engine::UI::CanvasGroup* _group = nullptr;
};

} // namespace QOVA
