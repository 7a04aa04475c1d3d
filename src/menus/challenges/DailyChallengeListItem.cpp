/*
 * Fills one challenge entry from its data and carries out the claim. Setup picks the visible parts
 * from the challenge's state and wires the handlers. The claim button, the entry itself and, while
 * it is selected, the pad's collect event all lead to OnClaimClicked, which looks the challenge up
 * again by its key, claims it, switches the parts to the claimed look and pays the pearls.
 * SetParts has to come before Setup, which skips a part that is not there.
 */
#include "menus/challenges/DailyChallengeListItem.h"

#include "core/helpers/SceneToolbox.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputReader.h"
#include "menus/challenges/DailyChallengesRules.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "shell/achievements/ExtraPearlAnimation.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
using VXToolbox::SetActive;
void Tint(UIButton* button, Platform::Color colour) {
    if (!button) return;
    if (auto* frame = button->GetGameObject()->GetComponent<Engine::UI::Image>()) frame->SetColor(colour);
}
} // namespace

void DailyChallengeListItem::SetParts(const Parts& parts) {
    _button = parts.button;
    _descriptionLabel = parts.descriptionLabel;
    _progressContainer = parts.progressContainer;
    _progressTextContainer = parts.progressTextContainer;
    _progressIcon = parts.progressIcon;
    _progressLabel = parts.progressLabel;
    _rewardAmountLabel = parts.rewardAmountLabel;
    _stateContainer = parts.stateContainer;
    _collectedContainer = parts.collectedContainer;
    _claimButton = parts.claimButton;
    _flightParent = parts.flightParent;
    _defaultStyle = parts.defaultStyle;
    _selectedStyle = parts.selectedStyle;
}

void DailyChallengeListItem::Setup(const Model::DailyChallengeData& data, const std::string& description,
                                   int currentProgress) {
    _challengeKey = data.Key;
    // An entry can be set up again while the pop from an earlier claim is still running. Stopping
    // the tween and restoring full scale keeps the mark from staying half grown.
    if (auto* collected = _collectedContainer.Get()) {
        Engine::Tweens::Kill(collected);
        collected->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (auto* label = _descriptionLabel.Get()) label->SetText(description);
    if (auto* label = _rewardAmountLabel.Get()) label->SetText(DailyChallengesRules::RewardText(data.PearlReward));
    using Model::DailyChallengeState;
    // Three looks follow from the state. Claimed hides the progress and shows the state container
    // with the collected mark. Completed shows the progress with IC_Accept and the claim button,
    // and hides the state container. Any other state shows the progress with IC_Lock and the state
    // container, without a claim button.
    const bool claimed = data.State == DailyChallengeState::Claimed;
    const bool completed = data.State == DailyChallengeState::Completed;
    SetActive(_progressContainer.Get(), !claimed);
    SetActive(_progressTextContainer.Get(), !claimed);
    if (!claimed) {
        if (auto* label = _progressLabel.Get())
            label->SetText(DailyChallengesRules::ProgressText(currentProgress, data.Stat1Target));
        if (auto* icon = _progressIcon.Get()) icon->ChangeSprite(completed ? "IC_Accept" : "IC_Lock");
    }
    SetActive(_stateContainer.Get(), !completed);
    SetActive(_collectedContainer.Get(), claimed);
    if (auto* claim = _claimButton.Get()) {
        claim->GetGameObject()->SetActive(completed);
        // The handlers hold an object reference and test it on each call, so a click that arrives
        // after the entry is gone does nothing.
        Engine::ObjectRef<DailyChallengeListItem> self(this);
        claim->AssignOnClick([self] {
            if (auto* item = self.Get()) item->OnClaimClicked();
        });
    }
    if (auto* button = _button.Get()) {
        Engine::ObjectRef<DailyChallengeListItem> self(this);
        // Keyboard and mouse players claim on the entry itself, as the pad's collect does.
        button->AssignOnClick([self] {
            if (auto* item = self.Get()) item->OnClaimClicked();
        });
        button->AssignOnSelect([self] {
            if (auto* item = self.Get()) item->OnSelected();
        });
        button->AssignOnDeselect([self] {
            if (auto* item = self.Get()) item->OnDeselected();
        });
    }
}

void DailyChallengeListItem::OnSelected() {
    Tint(_claimButton.Get(), _selectedStyle);
    // Dropped before the reader is looked up, so that without a reader no earlier subscription
    // stays behind.
    _collectSubscription.Reset();
    Top* top = Top::Instance();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) {
        Engine::ObjectRef<DailyChallengeListItem> self(this);
        _collectSubscription = reader->OnCollectChallenge.Subscribe([self] {
            if (auto* item = self.Get()) item->OnClaimClicked();
        });
    }
}

void DailyChallengeListItem::OnDeselected() {
    Tint(_claimButton.Get(), _defaultStyle);
    _collectSubscription.Reset();
}

// An entry switched off while selected must stop listening too, or the collect action could still
// claim it out of sight.
void DailyChallengeListItem::OnDisable() { _collectSubscription.Reset(); }

void DailyChallengeListItem::OnClaimClicked() {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    // The pad's A is both the collect action and a press on the entry: one claim only, no warning.
    const Model::DailyChallengeData* challenge = state->Player.DailyChallenges.GetChallenge(_challengeKey);
    // The state is read afresh from the player's data, because the look set by Setup may be out of
    // date by the time of the click.
    if (!challenge || challenge->State != Model::DailyChallengeState::Completed) return;
    const int pearls = state->Player.DailyChallenges.ClaimChallenge(_challengeKey);
    if (pearls <= 0) return;
    OneShotAudio::Event("CatchCoinSFX")();
    // From here the parts are brought by hand to the look Setup gives a claimed challenge, so the
    // two must be kept in step.
    SetActive(_progressContainer.Get(), false);
    SetActive(_progressTextContainer.Get(), false);
    SetActive(_stateContainer.Get(), true);
    if (auto* collected = _collectedContainer.Get()) {
        // Scaled to nothing before it is activated, so the mark does not flash at full size.
        // OutBack carries it a little past full size before it settles at 1.
        collected->GetTransform().SetLocalScale({0, 0, 1});
        collected->SetActive(true);
        Engine::ObjectTweens::Scale(collected, {1, 1, 1}, CollectedPopSeconds)->SetEase(Engine::Ease::OutBack);
    }
    UIButton* claim = _claimButton.Get();
    ExtraPearlAnimation* flight = nullptr;
    if (Engine::GameObject* parent = _flightParent.Get()) flight = ExtraPearlAnimation::Create(parent);
    // The pearls go one of two ways, never both: the flight is given the amount, or, without a
    // flight or a claim button to start it from, they are added to the player directly.
    if (flight && claim) {
        Engine::GameObject* object = flight->GetGameObject();
        object->SetActive(true);
        Engine::ObjectRef<Engine::GameObject> flightObject(object);
        flight->PlayAnimationFromUI(Engine::UI::RectTransform::Of(claim->GetGameObject()), pearls,
                                    [flightObject] { Engine::Destroy(flightObject.Get()); }, true);
    } else {
        state->Player.AddPearls(pearls);
    }
    // Hidden only after the flight has been started, since the flight is given this button's
    // rectangle as its origin.
    if (claim) claim->GetGameObject()->SetActive(false);
}

// These three queries report a part's own active flag, and a part that is not there counts as not
// shown.
bool DailyChallengeListItem::ShowsCollected() const {
    auto* collected = _collectedContainer.Get();
    return collected && collected->ActiveSelf();
}
bool DailyChallengeListItem::ShowsClaim() const {
    auto* claim = _claimButton.Get();
    return claim && claim->GetGameObject()->ActiveSelf();
}
bool DailyChallengeListItem::ShowsProgress() const {
    auto* progress = _progressContainer.Get();
    return progress && progress->ActiveSelf();
}

} // namespace QOVA
