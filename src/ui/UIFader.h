#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace QOVA {

// The full-screen fade panel with an optional line of text. Fades run in game time, so they
// stand still while the game is paused. Its object carries a canvas group.
class UIFader : public Engine::Component {
public:
    using Action = std::function<void()>;

    void SetLabel(Engine::UI::Label* label) { _label = label; }
    Engine::UI::Label* Label() const { return _label.Get(); }

    // To opaque; with a text the panel takes the first half of the time and the text the second.
    void FadeIn(Action onComplete, float duration, const std::string& displayText = {});
    // To transparent; a shown text fades first, in half the time, then the panel.
    void FadeOut(Action onComplete, float duration);
    // Fade in, onFadedIn, hold, then fade out and onFadedOut.
    void FadeInOut(Action onFadedIn, Action onFadedOut, float fadeDuration, float holdDuration,
                   const std::string& displayText = {});

private:
    Engine::UI::CanvasGroup* Group();
    void TweenGroupAlpha(float to, float seconds, Action done);

    Engine::ObjectRef<Engine::UI::Label> _label;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
};

} // namespace QOVA
