/*
 * Fades a full-screen canvas group linearly between clear and opaque. Both public calls go through
 * one routine that switches the panel on, sets the start alpha and lets a tween carry the rest; a
 * null group reports completion at once, so the caller's chain still goes on.
 */
#include "shell/loading/UIFullscreenTransition.h"

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace QOVA {

void UIFullscreenTransition::FadeIn(float duration, std::function<void()> onFadeFinished) {
    Fade(0, 1, duration, false, std::move(onFadeFinished));
}

void UIFullscreenTransition::FadeOut(float duration, std::function<void()> onFadeFinished) {
    Fade(1, 0, duration, true, std::move(onFadeFinished));
}

void UIFullscreenTransition::Fade(float from, float to, float duration, bool disableAfter,
                                  std::function<void()> onFadeFinished) {
    if (!_group) {
        if (onFadeFinished) onFadeFinished();
        return;
    }
    Engine::GameObject* object = _group->GetGameObject();
    object->SetActive(true);
    _group->SetEnabled(true);
    _group->alpha = from;
    // A fade still running on this object would fight over the same alpha, so it is killed before
    // the new tween starts.
    Engine::Tweens::Kill(object);
    Engine::ObjectRef<Engine::UI::CanvasGroup> group(_group);
    Engine::ObjectTweens::Value(object, from, to, duration,
                                [group](const float& a) {
                                    if (auto* g = group.Get()) g->alpha = a;
                                })
        ->SetEase(Engine::Ease::Linear)
        .OnComplete([group, disableAfter, onFadeFinished] {
            if (onFadeFinished) onFadeFinished();
            if (auto* g = group.Get(); g && disableAfter) g->SetEnabled(false);
        });
}

} // namespace QOVA
