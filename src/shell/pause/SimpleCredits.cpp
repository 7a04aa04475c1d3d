#include "shell/pause/SimpleCredits.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

void SimpleCredits::SetParts(Engine::UI::CanvasGroup* group, Engine::UI::RectTransform* viewport,
                             Engine::UI::RectTransform* content, float scrollSpeed) {
    _group = group;
    _viewport = viewport;
    _content = content;
    _scrollSpeed = std::max(1.0f, scrollSpeed);
}

void SimpleCredits::ShowAndPlay() {
    GetGameObject()->SetActive(true);
    StopRoutine(_routine);
    _skip = false;
    _routine = StartRoutine(Play());
}

Engine::Routine SimpleCredits::Play() {
    auto* group = _group.Get();
    auto* viewport = _viewport.Get();
    auto* content = _content.Get();
    // The lines are as wide as the longest one's words in the current language.
    if (content) {
        float widest = 0;
        for (auto* label : content->GetGameObject()->GetComponentsInChildren<Engine::UI::Label>())
            widest = std::max(widest, label->PreferredWidth());
        if (widest > 0) content->SetSizeDelta({widest + 40, content->SizeDelta().y});
    }
    const float viewWidth = viewport ? viewport->GetRect().width : 0;
    const float contentWidth = content ? content->GetRect().width : 0;
    // From just off the right edge until the last word has left on the left.
    float x = viewWidth / 2 + contentWidth / 2;
    const float end = -x;
    if (content) content->SetAnchoredPosition({x, content->AnchoredPosition().y});

    const auto frame = Engine::Wait::NextFrame();
    for (float t = 0; t < FadeSeconds && !_skip; t += Engine::Time::UnscaledDeltaTime()) {
        if (group) group->alpha = t / FadeSeconds;
        co_await frame;
    }
    if (group) group->alpha = 1;
    while (x > end && !_skip) {
        co_await frame;
        x -= _scrollSpeed * Engine::Time::UnscaledDeltaTime();
        if (content) content->SetAnchoredPosition({std::max(x, end), content->AnchoredPosition().y});
    }
    for (float t = 0; t < FadeSeconds; t += Engine::Time::UnscaledDeltaTime()) {
        if (group) group->alpha = 1 - t / FadeSeconds;
        co_await frame;
    }
    if (group) group->alpha = 0;
    GetGameObject()->SetActive(false);
    OnCreditsQuit.Invoke();
}

} // namespace QOVA
