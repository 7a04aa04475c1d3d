/*
 * Slides the pearl counter between its built position and a place past the left edge, and supplies
 * the base currency display with the pearl amount and its change event. _onscreenX holds the
 * position Show returns to, so it has to be recorded before the counter is moved away.
 */
#include "ui/UIPearlsDisplay.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "model/progression/Player.h"

namespace QOVA {

int UIPearlsDisplay::AmountOf(const Model::Player& player) const { return player.Pearls(); }
Platform::Event<int>& UIPearlsDisplay::ChangeEventOf(Model::Player& player) const { return player.OnPearlsChanged; }

void UIPearlsDisplay::Park() {
    if (auto* rect = RectTransform()) {
        _onscreenX = rect->AnchoredPosition().x;
        _parked = true;
        rect->SetAnchoredPosition({OffscreenX(), rect->AnchoredPosition().y});
    }
}

void UIPearlsDisplay::SetupPearls() {
    if (auto* rect = RectTransform()) {
        // After Park the current position is already the off-screen one, so the x remembered there
        // is kept.
        if (!_parked) _onscreenX = rect->AnchoredPosition().x;
        _parked = false;
        rect->SetAnchoredPosition({OffscreenX(), rect->AnchoredPosition().y});
    }
    Setup();
}

float UIPearlsDisplay::OffscreenX() const {
    auto* canvas = GetComponentInParent<Engine::UI::Canvas>();
    float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    // The safe area is divided by the canvas scale to get canvas units: an inset of 90 at scale
    // 1.5 gives -60.
    return -Engine::UI::SafeArea::Get().x / scale;
}

void UIPearlsDisplay::Show() { SlideTo(_onscreenX, Engine::Ease::OutBack); }
void UIPearlsDisplay::Hide() { SlideTo(OffscreenX(), Engine::Ease::InBack); }

void UIPearlsDisplay::SlideTo(float x, Engine::Ease ease) {
    Engine::ObjectTweens::AnchoredX(GetGameObject(), x, slideDuration)->SetEase(ease);
}

void UIPearlsDisplay::OnDestroy() {
    UICurrencyDisplay::OnDestroy();
    Engine::Tweens::Kill(GetGameObject());
}

} // namespace QOVA
