/*
 * Scales a set of hearts up or down, one real-time tween per heart, and reports back through the
 * last one. Both directions share Run and differ only in the scales and in which end of the
 * duration range the first heart gets.
 */
#include "shell/loading/UITransition.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"

namespace QOVA {

void UITransition::SetHearts(std::vector<Engine::GameObject*> hearts) {
    _hearts.clear();
    for (Engine::GameObject* heart : hearts) _hearts.emplace_back(heart);
}

float UITransition::GetDurationForIndex(int index, float start, float end) const {
    const float last = static_cast<float>(_hearts.size()) - 1;
    // With five hearts and a range of 0.2 to 1.0, index 2 gives 0.6. A single heart makes last 0,
    // and t then stays 0 instead of dividing by it.
    const float t = last > 0 ? std::clamp(static_cast<float>(index) / last, 0.0f, 1.0f) : 0.0f;
    return start + (end - start) * t;
}

void UITransition::TransitionIn(Action onTransitionFinished) {
    Run(0, FullScale, true, std::move(onTransitionFinished));
}

void UITransition::TransitionOut(Action onTransitionFinished) {
    Run(FullScale, 0, false, std::move(onTransitionFinished));
}

void UITransition::Run(float from, float to, bool growing, Action onTransitionFinished) {
    if (_hearts.empty()) {
        if (onTransitionFinished) onTransitionFinished();
        return;
    }
    const int count = static_cast<int>(_hearts.size());
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* heart = _hearts[static_cast<std::size_t>(i)].Get();
        const bool last = i == count - 1;
        // The last heart always takes the maximum, even when shrinking, where its index alone
        // would give the minimum. The callback hangs on it and would otherwise come while slower
        // hearts are still moving.
        const float seconds = last      ? maxTransitionDuration
                              : growing ? GetDurationForIndex(i, minTransitionDuration, maxTransitionDuration)
                                        : GetDurationForIndex(i, maxTransitionDuration, minTransitionDuration);
        if (!heart) {
            // A destroyed last heart has no tween to carry the callback, so it is called here.
            if (last && onTransitionFinished) onTransitionFinished();
            continue;
        }
        Engine::Tweens::Kill(heart);
        heart->GetTransform().SetLocalScale({from, from, from});
        auto tween = Engine::ObjectTweens::Scale(heart, {to, to, to}, seconds);
        tween->SetEase(Engine::Ease::Linear).SetRealTime();
        if (last)
            tween->OnComplete([onTransitionFinished] {
                if (onTransitionFinished) onTransitionFinished();
            });
    }
}

void UITransition::ClearTransition() {
    for (const auto& ref : _hearts)
        if (Engine::GameObject* heart = ref.Get()) heart->GetTransform().SetLocalScale({1, 1, 1});
}

} // namespace QOVA
