/*
 * Copies the rectangle of the active bubble part onto the shadow's own rectangle. Adjust runs on
 * enabling and on every LateUpdate, so it compares first and writes only when something differs.
 * Until SetParts has named a part it changes nothing.
 */
#include "ui/UISpeechBubbleShadow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
// For 700 and 700.0005 the tolerance is about 0.0007, so they match. At zero the relative part
// vanishes, and the tiny floor keeps 0 and 0 equal under the strict less-than.
bool Near(float a, float b) {
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
    return std::fabs(a - b) < tolerance;
}
bool Near(Platform::Vector2 a, Platform::Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
float Length(Platform::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
} // namespace

void UISpeechBubbleShadow::SetParts(Engine::UI::RectTransform* speechBubble, Engine::UI::RectTransform* thoughtBubble) {
    _speechBubble = speechBubble;
    _thoughtBubble = thoughtBubble;
}

void UISpeechBubbleShadow::Adjust() {
    if (!_rectTransform) _rectTransform = Engine::UI::RectTransform::Of(GetGameObject());
    Engine::UI::RectTransform* shadow = _rectTransform.Get();
    Engine::UI::RectTransform* speech = _speechBubble.Get();
    Engine::UI::RectTransform* thought = _thoughtBubble.Get();
    bool speechActive = speech && speech->GetGameObject()->ActiveSelf();
    bool thoughtActive = thought && thought->GetGameObject()->ActiveSelf();
    // Falls to the thought part whenever speech is inactive, even if thought is inactive too.
    Engine::UI::RectTransform* target = speechActive ? speech : thought;
    if (speechActive && thoughtActive) {
        Platform::Log::Warning("Both speech bubbles was active, adjusting shadow to the largest bubble.");
        // Size is judged by the diagonal, and a tie goes to the thought part.
        target = Length(speech->Size()) > Length(thought->Size()) ? speech : thought;
    }
    if (!shadow || !target) return;
    if (Near(shadow->AnchoredPosition(), target->AnchoredPosition()) &&
        Near(shadow->SizeDelta(), target->SizeDelta()) && Near(shadow->Pivot(), target->Pivot()) &&
        Near(shadow->AnchorMax(), target->AnchorMax()) && Near(shadow->AnchorMin(), target->AnchorMin()))
        return;
    shadow->SetAnchorMax(target->AnchorMax());
    shadow->SetAnchorMin(target->AnchorMin());
    shadow->SetAnchoredPosition(target->AnchoredPosition());
    shadow->SetPivot(target->Pivot());
    shadow->SetSizeDelta(target->SizeDelta());
}

} // namespace QOVA
