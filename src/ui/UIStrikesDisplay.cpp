/*
 * Shows a strike count by activating that many marks, and pulses the holders once the row is full.
 * SetMarks must come first, since the number of marks sets both the clamp and the full-row test.
 */
#include "ui/UIStrikesDisplay.h"

#include <algorithm>

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"

namespace QOVA {

void UIStrikesDisplay::SetMarks(std::vector<Engine::GameObject*> holders, std::vector<Engine::GameObject*> marks) {
    // Stops the pulse while the old holders are still listed, so their tweens are killed and their
    // scale reset before the references go.
    SetPulsing(false);
    _holders.clear();
    _marks.clear();
    for (auto* holder : holders) _holders.emplace_back(holder);
    for (auto* mark : marks) _marks.emplace_back(mark);
}

void UIStrikesDisplay::SetStrikes(int n) {
    _shown = std::clamp(n, 0, MarkCount());
    for (int i = 0; i < MarkCount(); ++i)
        if (auto* mark = _marks[static_cast<std::size_t>(i)].Get()) mark->SetActive(i < _shown);
    // An empty row does not count as full, although 0 >= 0 would hold.
    SetPulsing(MarkCount() > 0 && n >= MarkCount());
}

void UIStrikesDisplay::SetPulsing(bool pulsing) {
    if (pulsing == _pulsing) return;
    _pulsing = pulsing;
    for (auto& ref : _holders) {
        Engine::GameObject* holder = ref.Get();
        if (!holder) continue;
        Engine::Tweens::Kill(holder);
        holder->GetTransform().SetLocalScale({1, 1, 1});
        if (pulsing)
            Engine::ObjectTweens::Scale(holder, {PulseScale, PulseScale, 1}, PulseSeconds)
                ->SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

} // namespace QOVA
