/*
 * Draws the player's progress through the personality questions as groups of lights, with the
 * current group pulsing. The bar turns one question index into a state for each item, and its
 * Update moves a single pulse value between 0 and 1. The active item reads that value in its own
 * Update, so its light, icon, label and background move together.
 */
#include "player_creation/UIPersonalityQuestionsProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

namespace {
constexpr Platform::Color OpaqueWhite{1, 1, 1, 1};
constexpr Platform::Color ClearWhite{1, 1, 1, 0.15f};
// The pulse runs from 0 to 1 in this many seconds and back.
constexpr float PulseSeconds = 0.5f;

void SetScale(Engine::Component* part, float scale) {
    if (part) part->GetGameObject()->GetTransform().SetLocalScale({scale, scale, 1});
}
} // namespace

// Lights up to and including the index turn opaque and the rest go faint: index 1 of three lights
// gives two bright and one faint.
void UIProgressItem::SetCurrentQuestionIndex(int index) {
    _currentQuestionIndex = index;
    for (int i = 0; i < static_cast<int>(lights.size()); ++i)
        if (auto* light = lights[static_cast<std::size_t>(i)].Get()) light->SetColor(i <= index ? OpaqueWhite : ClearWhite);
}

// Reads the stored question index, so SetCurrentQuestionIndex has to run before it. An inactive
// item at index 0 is a group not yet reached and is dimmed; one at its last index is a finished
// group and stays fully lit.
void UIProgressItem::SetIsActive(bool active) {
    _isActive = active;
    if (auto* text = label.Get()) text->GetGameObject()->SetActive(active);
    // Update stops touching an inactive item, so whatever the pulse last left in scale and
    // background is put back here.
    if (!active) {
        SetScale(icon.Get(), 1);
        SetScale(label.Get(), 1);
        if (_currentQuestionIndex <= 0)
            for (auto& light : lights)
                if (light) light->SetColor(ClearWhite);
        if (auto* back = background.Get()) back->SetColor(startColour);
    }
    if (static_cast<int>(lights.size()) == _currentQuestionIndex + 1)
        for (auto& light : lights)
            if (light) light->SetColor(OpaqueWhite);
}

void UIProgressItem::Activate(int questionIndex) {
    SetIsActive(true);
    if (auto* image = icon.Get()) image->GetGameObject()->SetActive(true);
    SetCurrentQuestionIndex(questionIndex);
}

void UIProgressItem::Update() {
    if (!_isActive || !progressBar) return;
    // The value belongs to the bar, which keeps every item that reads it in the same phase.
    float pulse = std::clamp(progressBar->GlobalTweenValue(), 0.0f, 1.0f);
    if (_currentQuestionIndex >= 0 && _currentQuestionIndex < static_cast<int>(lights.size()))
        if (auto* light = lights[static_cast<std::size_t>(_currentQuestionIndex)].Get())
            light->SetColor({1, 1, 1, pulse});
    // Adds at most a tenth: a pulse of 0.5 gives a scale of 1.05.
    SetScale(icon.Get(), 1 + pulse / 10);
    SetScale(label.Get(), 1 + pulse / 10);
    // Blends from the start to the end colour: with the default reds 0.45 and 0.95, a pulse of 0.5
    // gives 0.7. Alpha stays at 1.
    if (auto* back = background.Get())
        back->SetColor({startColour.r + (endColour.r - startColour.r) * pulse,
                        startColour.g + (endColour.g - startColour.g) * pulse,
                        startColour.b + (endColour.b - startColour.b) * pulse, 1});
}

void UIPersonalityQuestionsProgressBar::Setup() {
    StartGlobalTweenValue();
    SetQuestionIndex(_questionIndex);
}

// Clamped to 0 to 14, then split by three: index 7 is group 2, question 1, so items 0 and 1 are
// full, item 2 pulses its second light and the later ones are dim.
void UIPersonalityQuestionsProgressBar::SetQuestionIndex(int index) {
    _questionIndex = std::clamp(index, 0, TOTAL_QUESTIONS - 1);
    int group = _questionIndex / 3, question = _questionIndex % 3;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        UIProgressItem* item = items[static_cast<std::size_t>(i)].Get();
        if (!item) continue;
        if (i < group) {
            item->SetCurrentQuestionIndex(2);
            item->SetIsActive(false);
        } else if (i == group) {
            item->SetCurrentQuestionIndex(question);
            item->Activate(question);
        } else {
            item->SetCurrentQuestionIndex(0);
            item->SetIsActive(false);
        }
    }
}

void UIPersonalityQuestionsProgressBar::StartGlobalTweenValue() {
    _globalTweenValue = 0;
    _pulseTime = 0;
}

void UIPersonalityQuestionsProgressBar::Update() {
    // Ping-pong between 0 and 1 without end.
    _pulseTime += Engine::Time::DeltaTime();
    // The phase runs from 0 to 2 and its second half is mirrored: 0.75 seconds gives 1.5, which
    // becomes 0.5. A full cycle takes one second.
    float phase = std::fmod(_pulseTime / PulseSeconds, 2.0f);
    _globalTweenValue = phase <= 1 ? phase : 2 - phase;
}

} // namespace QOVA
