/*
 * Fades a panel's canvas group, and a label with it, by chaining tweens through their completion
 * callbacks. FadeIn and FadeOut prepare the group and switch the object on before their first
 * tween, and FadeInOut joins the two with a hold between. The callbacks capture ObjectRefs and
 * test them, because the panel or label may be destroyed while a tween or the hold is running.
 */
#include "ui/UIFader.h"

#include "core/helpers/TweenHelper.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "platform/Log.h"

namespace QOVA {

// Looks the group up on each call and adds one if there is none, so the fades can write to it
// unchecked. It also refreshes _canvasGroup, which TweenGroupAlpha relies on, so it has to be
// called first.
Engine::UI::CanvasGroup* UIFader::Group() {
    _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    return _canvasGroup.Get();
}

void UIFader::TweenGroupAlpha(float to, float seconds, Action done) {
    Engine::ObjectRef<Engine::UI::CanvasGroup> group = _canvasGroup;
    float from = group ? group->alpha : 0;
    Engine::ObjectTweens::Value(GetGameObject(), from, to, seconds, [group](const float& a) {
        if (group) group->alpha = a;
    })->OnComplete(std::move(done));
}

void UIFader::FadeIn(Action onComplete, float duration, const std::string& displayText) {
    Engine::UI::CanvasGroup* group = Group();
    if (_label) _label->GetGameObject()->SetActive(false);
    group->alpha = 0;
    bool withText = !displayText.empty() && _label;
    if (withText) {
        _label->SetText(displayText);
        // Changed in place, so the callback below captures the label's share too: a duration of 1
        // gives 0.5 to the panel and 0.5 to the text.
        duration /= 2;
    }
    GetGameObject()->SetActive(true);
    Engine::ObjectRef<Engine::UI::Label> label = _label;
    TweenGroupAlpha(1, duration, [label, withText, duration, onComplete] {
        // A label destroyed during the panel's fade is treated as no text, so onComplete still
        // runs.
        if (!withText || !label) {
            if (onComplete) onComplete();
            return;
        }
        Platform::Log::Message("Animate label fade in");
        label->GetGameObject()->SetActive(true);
        label->SetAlpha(0);
        TweenHelper::TweenTextAlpha(label.Get(), 1, duration)->OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
    });
}

void UIFader::FadeOut(Action onComplete, float duration) {
    // The fade starts from opaque whatever the alpha was, so a hidden panel appears at once and
    // then fades.
    Group()->alpha = 1;
    Engine::GameObject* self = GetGameObject();
    self->SetActive(true);
    Engine::ObjectRef<UIFader> me(this);
    // Switches the object off before calling onComplete, so that callback can show the panel again
    // without it being hidden afterwards.
    auto hideAndFinish = [me, onComplete] {
        if (me) me->GetGameObject()->SetActive(false);
        if (onComplete) onComplete();
    };
    // With no label showing, the panel gets the whole duration instead of half.
    if (!_label || !_label->GetGameObject()->ActiveSelf()) {
        TweenGroupAlpha(0, duration, hideAndFinish);
        return;
    }
    float half = duration / 2;
    Engine::ObjectRef<Engine::UI::Label> label = _label;
    TweenHelper::TweenTextAlpha(label.Get(), 0, half)->OnComplete([me, label, half, hideAndFinish] {
        if (label) label->GetGameObject()->SetActive(false);
        if (me) me->TweenGroupAlpha(0, half, hideAndFinish);
    });
}

void UIFader::FadeInOut(Action onFadedIn, Action onFadedOut, float fadeDuration, float holdDuration,
                        const std::string& displayText) {
    Engine::ObjectRef<UIFader> me(this);
    FadeIn(
        [me, onFadedIn, onFadedOut, fadeDuration, holdDuration] {
            if (onFadedIn) onFadedIn();
            // Tested after onFadedIn, which may itself have destroyed the fader.
            if (!me) return;
            if (holdDuration > 0) {
                Engine::Tweens::DelayedCall(holdDuration, [me, onFadedOut, fadeDuration] {
                    if (me) me->FadeOut(onFadedOut, fadeDuration);
                });
            } else {
                me->FadeOut(onFadedOut, fadeDuration);
            }
        },
        fadeDuration, displayText);
}

} // namespace QOVA
