/*
 * Shows a row of hearts, whole or broken depending on the date's outcome. Setup() fixes the count
 * and outcome and hides the row; Show() then pops the hearts in one after another, while
 * SkipToEnd() puts up the same final picture at once. Both start from Prepare(), which ends old
 * tweens and picks the sprites.
 */
#include "date/analysis/PostDateAnalysisHeartsUI.h"

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
using Model::DateOutcome;

void SetAlpha(Engine::UI::Image* image, float alpha) {
    auto colour = image->GetColor();
    colour.a = alpha;
    image->SetColor(colour);
}
} // namespace

void PostDateAnalysisHeartsUI::SetParts(const Parts& parts) {
    _images.clear();
    for (auto* image : parts.hearts) _images.emplace_back(image);
    _heartSprite = parts.heartSprite;
    _brokenHeartSprite = parts.brokenHeartSprite;
}

Engine::UI::Image* PostDateAnalysisHeartsUI::Heart(int index) const {
    return index >= 0 && index < static_cast<int>(_images.size()) ? _images[static_cast<std::size_t>(index)].Get()
                                                                    : nullptr;
}

bool PostDateAnalysisHeartsUI::Broken() const {
    return _outcome == DateOutcome::CandidateWalkout || _outcome == DateOutcome::Dumped ||
           _outcome == DateOutcome::Rejected;
}

void PostDateAnalysisHeartsUI::Setup(int lives, DateOutcome dateOutcome) {
    _outcome = dateOutcome;
    // A match shows three hearts whatever lives says: Success with lives 1 gives 3, Rejected with
    // lives 2 gives 2. The count is not capped here; the loops below stop at the number of images.
    _hearts = dateOutcome == DateOutcome::Success || dateOutcome == DateOutcome::GreatSuccess ? 3 : lives;
    for (auto& ref : _images)
        if (auto* image = ref.Get()) image->GetGameObject()->SetActive(false);
}

void PostDateAnalysisHeartsUI::Prepare() {
    for (std::size_t i = 0; i < _images.size(); ++i) {
        auto* image = _images[i].Get();
        if (!image) continue;
        // A pop still running from Show() would keep writing the scale after SkipToEnd() has set
        // it to full size, so it is ended first.
        Engine::Tweens::Kill(image->GetGameObject());
        SetAlpha(image, 0);
        if (i < 3) image->sprite = Broken() ? _brokenHeartSprite : _heartSprite;
    }
}

Engine::Routine PostDateAnalysisHeartsUI::Show() {
    Prepare();
    for (int i = 0; i < static_cast<int>(_images.size()) && i < _hearts; ++i) {
        auto* image = Heart(i);
        if (!image) continue;
        image->GetGameObject()->SetActive(true);
        SetAlpha(image, 1);
        // The scale starts at zero, overshoots 1 and settles back. The wait below lasts as long as
        // the pop, so three hearts take 3 x 0.35 = 1.05 seconds.
        image->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});
        Engine::ObjectTweens::Scale(image->GetGameObject(), {1, 1, 1}, PopSeconds)->SetEase(Engine::Ease::OutBack);
        OneShotAudio::PlayOneShot(Broken() ? "rewards_heart_appear_broken" : "rewards_heart_appear_positive");
        co_await Engine::Wait::Seconds(PopSeconds);
    }
}

void PostDateAnalysisHeartsUI::SkipToEnd() {
    Prepare();
    for (int i = 0; i < static_cast<int>(_images.size()); ++i) {
        auto* image = Heart(i);
        if (!image) continue;
        image->GetGameObject()->SetActive(i < _hearts);
        SetAlpha(image, 1);
        image->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    }
}

} // namespace QOVA
