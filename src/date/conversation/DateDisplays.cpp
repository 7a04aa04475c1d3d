#include "date/conversation/DateDisplays.h"

#include <algorithm>

#include "core/helpers/DelayedCall.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/state/GameState.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
void SetAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    auto colour = image->GetColor();
    colour.a = alpha;
    image->SetColor(colour);
}
void SetShown(Engine::UI::Image* image, bool shown) {
    if (image) image->GetGameObject()->SetActive(shown);
}
const std::shared_ptr<Model::Date>& CurrentDate() {
    static const std::shared_ptr<Model::Date> none;
    const auto& state = Model::GameState::Current();
    return state ? state->Date : none;
}
} // namespace

void UIDateStrike::SetParts(Engine::UI::Image* inactiveImage, Engine::UI::Image* activeImage) {
    _inactiveImage = inactiveImage;
    _activeImage = activeImage;
}

void UIDateStrike::Setup() {
    SetShown(_inactiveImage.Get(), true);
    SetAlpha(_inactiveImage.Get(), 0.5f);
    SetShown(_activeImage.Get(), false);
}

void UIDateStrike::AnimateAddStrike() {
    SetShown(_activeImage.Get(), true);
    SetShown(_inactiveImage.Get(), false);
}

void UIDateStrike::AnimateRemoveStrike() {
    SetShown(_activeImage.Get(), false);
    SetShown(_inactiveImage.Get(), true);
    SetAlpha(_inactiveImage.Get(), 0.5f);
}

bool UIDateStrike::IsLit() const {
    auto* active = _activeImage.Get();
    return active && active->GetGameObject()->ActiveSelf();
}

void UIDateStrikes::SetStrikes(std::vector<UIDateStrike*> strikes, bool autoUpdate) {
    _strikes.clear();
    for (auto* strike : strikes) _strikes.emplace_back(strike);
    _autoUpdate = autoUpdate;
}

void UIDateStrikes::OnSceneLoaded() {
    const auto& date = CurrentDate();
    _maxStrikes = date ? date->MaxStrikes : 0;
    for (std::size_t i = 0; i < _strikes.size(); ++i) {
        auto* strike = _strikes[i].Get();
        if (!strike) continue;
        strike->Setup();
        strike->GetGameObject()->SetActive(static_cast<int>(i) < _maxStrikes);
    }
    _added.Reset();
    _removed.Reset();
    if (_autoUpdate && date) {
        Engine::ObjectRef<UIDateStrikes> self(this);
        _added = date->OnStrikeAdded.Subscribe([self] {
            if (auto* s = self.Get()) s->DoAddStrikeUpdate();
        });
        _removed = date->OnStrikeRemoved.Subscribe([self] {
            if (auto* s = self.Get()) s->DoRemoveStrikeUpdate();
        });
    }
    _currentStrike = nullptr;
}

void UIDateStrikes::DoAddStrikeUpdate() {
    const auto& date = CurrentDate();
    if (!date) return;
    int index = date->Strikes - 1;
    if (index < 0 || index >= _maxStrikes || index >= static_cast<int>(_strikes.size())) return;
    if (auto* strike = _strikes[static_cast<std::size_t>(index)].Get()) {
        strike->AnimateAddStrike();
        _currentStrike = strike;
    }
}

void UIDateStrikes::DoRemoveStrikeUpdate() {
    const auto& date = CurrentDate();
    if (!date) return;
    int index = date->Strikes;
    if (index < 0 || index >= _maxStrikes || index >= static_cast<int>(_strikes.size())) return;
    if (auto* strike = _strikes[static_cast<std::size_t>(index)].Get()) {
        strike->AnimateRemoveStrike();
        _currentStrike = strike;
    }
}

void UICandidateRedFlagAnimation::SetParts(Engine::UI::Image* flagImage, Engine::UI::Image* glowImage) {
    _flagImage = flagImage;
    _glowImage = glowImage;
}

void UICandidateRedFlagAnimation::Play(std::function<void()> onComplete) {
    GetGameObject()->SetActive(true);
    SetAlpha(_glowImage.Get(), 1);
    const int play = ++_plays;
    Engine::ObjectRef<UICandidateRedFlagAnimation> self(this);
    DelayedCall::AfterSeconds(TotalSeconds(), [self, play, onComplete = std::move(onComplete)] {
        auto* flag = self.Get();
        // A later play owns the flag; this one still reports its end.
        if (flag && flag->_plays == play) flag->GetGameObject()->SetActive(false);
        if (onComplete) onComplete();
    });
}

void UIChemistryVial::SetParts(Engine::UI::Image* fillImage, Engine::UI::Image* corkImage,
                               Engine::UI::Image* glowImage) {
    _fillImage = fillImage;
    _corkImage = corkImage;
    _glowImage = glowImage;
}

void UIChemistryVial::Show(float fill) {
    _fill = std::clamp(fill, 0.0f, 1.0f);
    if (auto* image = _fillImage.Get()) {
        image->type = Engine::UI::ImageType::Filled;
        image->fillMethod = Engine::UI::FillMethod::Vertical;
        image->SetFillAmount(_fill);
    }
}

void UIChemistryVial::Setup(float fillAmount) {
    Show(fillAmount);
    SetShown(_glowImage.Get(), false);
    SetShown(_corkImage.Get(), _fill >= 1);
}

void UIChemistryVial::UpdateValue(float, float value, std::function<void()> onAnimationComplete) {
    float target = std::min(value, 1.0f);
    Show(target);
    if (target >= 1) {
        SetShown(_corkImage.Get(), true);
        OneShotAudio::Event("ChemistryVialFullSFX")();
        if (onAnimationComplete) DelayedCall::AfterSeconds(0.5f, std::move(onAnimationComplete));
        return;
    }
    if (onAnimationComplete) onAnimationComplete();
}

bool UIChemistryVial::HasCork() const {
    auto* cork = _corkImage.Get();
    return cork && cork->GetGameObject()->ActiveSelf();
}

void UIChemistryDisplay::SetVials(std::vector<UIChemistryVial*> vials) {
    _vials.clear();
    for (auto* vial : vials) _vials.emplace_back(vial);
}

UIChemistryVial* UIChemistryDisplay::Vial(int index) const {
    return index >= 0 && index < static_cast<int>(_vials.size()) ? _vials[static_cast<std::size_t>(index)].Get()
                                                                   : nullptr;
}

void UIChemistryDisplay::OnSceneLoaded() {
    const auto& state = Model::GameState::Current();
    if (state && state->Progression.DateChemistryUnlocked)
        Setup();
    else
        GetGameObject()->SetActive(false);
}

void UIChemistryDisplay::Setup() {
    const auto& state = Model::GameState::Current();
    auto history = state ? state->CurrentClientCandidateHistory() : nullptr;
    _valueChanged.Reset();
    _pointRemoved.Reset();
    if (!history) return;
    const int points = history->ChemistryPoints();
    for (int i = 0; i < static_cast<int>(_vials.size()); ++i)
        if (auto* vial = Vial(i))
            vial->Setup(i < points ? 1.0f : i == points ? history->NormalizedChemistryValue() : 0.0f);
    _currentPoints = points;
    Engine::ObjectRef<UIChemistryDisplay> self(this);
    _valueChanged = history->OnChemistryValueChanged.Subscribe([self](float previous, float value) {
        if (auto* display = self.Get()) display->OnValueChanged(previous, value);
    });
    _pointRemoved = history->OnChemistryPointRemoved.Subscribe([self](std::int32_t remaining) {
        if (auto* display = self.Get()) display->OnPointRemoved(remaining);
    });
}

void UIChemistryDisplay::OnValueChanged(float previous, float value) {
    if (_currentPoints >= 3) return;
    const auto& state = Model::GameState::Current();
    auto history = state ? state->CurrentClientCandidateHistory() : nullptr;
    const int vialIndex = history ? history->ChemistryPoints() : _currentPoints;
    if (value < previous) {
        // The vial below completed and the value wrapped round.
        if (auto* vial = Vial(vialIndex - 1)) vial->UpdateValue(previous, 1);
        ++_currentPoints;
        previous = 0;
    }
    if (value > 0 && _currentPoints <= 2)
        if (auto* vial = Vial(vialIndex)) vial->UpdateValue(previous, value);
    // A vial that filled without wrapping (from empty) still counts as a full one.
    if (history) _currentPoints = std::max(_currentPoints, history->ChemistryPoints());
}

void UIChemistryDisplay::OnPointRemoved(int remaining) {
    _currentPoints = remaining;
    const auto& state = Model::GameState::Current();
    auto history = state ? state->CurrentClientCandidateHistory() : nullptr;
    auto* vial = Vial(remaining);
    if (!vial) return;
    if (remaining > 1 || !history || history->ChemistryValue() <= 0) {
        vial->Setup(0);
        return;
    }
    // The partial progress moves down one vial.
    vial->Setup(history->NormalizedChemistryValue());
    if (auto* above = Vial(remaining + 1)) above->Setup(0);
}

void UIChemistryDisplay::OnDestroy() {
    _valueChanged.Reset();
    _pointRemoved.Reset();
}

} // namespace QOVA
