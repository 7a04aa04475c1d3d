/*
 * Show puts the amount on the card and starts Play, which holds the card for ShowSeconds, sends
 * the pearls flying, waits for them to land and then hides the card and calls onDone.
 */
#include "menus/letters/LetterPearlsPopup.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/achievements/ExtraPearlAnimation.h"

namespace QOVA {

void LetterPearlsPopup::SetParts(Engine::UI::Label* amountLabel, Engine::UI::RectTransform* flightStart) {
    _amountLabel = amountLabel;
    _flightStart = flightStart;
}

void LetterPearlsPopup::Show(int amount, std::function<void()> onDone) {
    _amount = amount;
    GetGameObject()->SetActive(true);
    if (auto* label = _amountLabel.Get()) label->SetText("+" + std::to_string(amount));
    // A run still under way is stopped, so its onDone is not called.
    StopAllRoutines();
    StartRoutine(Play(amount, std::move(onDone)));
}

Engine::Routine LetterPearlsPopup::Play(int amount, std::function<void()> onDone) {
    co_await Engine::Wait::Seconds(ShowSeconds);
    // The callback holds its own share of the flag, so a flight landing after the timeout still
    // writes to live memory.
    auto landed = std::make_shared<bool>(false);
    Engine::GameObject* parent = GetGameObject()->GetTransform().Parent()
                                     ? GetGameObject()->GetTransform().Parent()->GetGameObject()
                                     : GetGameObject();
    if (ExtraPearlAnimation* flight = ExtraPearlAnimation::Create(parent)) {
        flight->SetPaysOnArrival(false);
        flight->GetGameObject()->SetActive(true);
        flight->PlayAnimationFromUI(_flightStart.Get(), amount, [landed] { *landed = true; }, true);
    } else {
        *landed = true;
    }
    bool* flag = landed.get();
    float waited = 0;
    // Each frame counts as 1/60 s, so the limit of 4 is about 240 frames.
    while (!*flag && waited < FlightTimeout) {
        co_await Engine::Wait::NextFrame();
        waited += 1.0f / 60;
    }
    GetGameObject()->SetActive(false);
    if (onDone) onDone();
}

} // namespace QOVA
