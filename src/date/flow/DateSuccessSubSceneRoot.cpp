/*
 * Plays the success screen and moves the date on once. SetParts must come first; SceneLoaded then
 * hides the button and parks the banner, and SceneBegin starts the transition, confetti and sound
 * and times the banner. StartBanner opens the screen to taps, and GoToNextScene closes it. The
 * flags _bannerStarted and _isGoingToNextScene keep those two steps from running twice or in the
 * wrong order.
 */
#include "date/flow/DateSuccessSubSceneRoot.h"

#include <algorithm>
#include <vector>

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateStandAlone.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

namespace {
using VXToolbox::RandomToolbox;

// A missing animation or clip counts as length 0, which makes SceneBegin start the banner at once.
float ClipLength(Engine::Animation* animation, const char* clip) {
    auto* state = animation ? animation->GetState(clip) : nullptr;
    return state ? state->Length() : 0;
}
} // namespace

void DateSuccessSubSceneRoot::SetParts(const Parts& parts) {
    _clientCharacter = parts.client;
    _candidateCharacter = parts.candidate;
    _banner = parts.banner;
    _fullscreenButton = parts.fullscreenButton;
    _transitionAnimation = parts.transitionAnimation;
    _bannerAnimation = parts.bannerAnimation;
    _confetti = parts.confetti;
    _bannerOutOfScreenPositionY = parts.bannerOutOfScreenPositionY;
}

void DateSuccessSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    _isGoingToNextScene = false;
    if (auto* button = _fullscreenButton.Get()) {
        Engine::ObjectRef<DateSuccessSubSceneRoot> self(this);
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->GoToNextScene();
        });
        // Stays off until StartBanner, so a tap cannot cut the opening short.
        button->GetGameObject()->SetActive(false);
    }
    // The banner waits above the screen.
    if (auto* rect = _banner ? Engine::UI::RectTransform::Of(_banner.Get()) : nullptr) {
        // Read before the banner is moved, as StartBanner brings it back to this place.
        _originalVictoryLabelPosition = rect->AnchoredPosition();
        rect->SetAnchoredPosition({_originalVictoryLabelPosition.x, _bannerOutOfScreenPositionY});
    }
}

void DateSuccessSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    _isGoingToNextScene = false;
    _bannerStarted = false;
    const auto& state = Model::GameState::Current();
    _clientModel = state ? state->Client() : nullptr;
    _candidateModel = state ? state->Candidate() : nullptr;
    // The couple celebrate as they came: the same look as on every screen before.
    if (auto* c = _clientCharacter.Get(); c && _clientModel) c->Setup(_clientModel);
    if (auto* c = _candidateCharacter.Get(); c && _candidateModel) c->Setup(_candidateModel);

    auto* transition = _transitionAnimation.Get();
    if (transition) {
        transition->Play(TransitionClip);
        // Applies the clip's opening pose now, so the transition does not first show as it was
        // built.
        transition->Sample();
    }
    if (auto* confetti = _confetti.Get()) {
        // Drops particles left from an earlier showing before the new fall starts.
        confetti->Clear();
        confetti->Play();
    }
    // A 5 second transition starts the banner after 3 seconds. One of 1.5 seconds would give -0.5,
    // which is raised to 0 and means no wait.
    const float lead = std::max(0.0f, ClipLength(transition, TransitionClip) - BannerLead);
    // The delayed call may outlive this object, so it goes through a reference that is tested
    // first.
    Engine::ObjectRef<DateSuccessSubSceneRoot> self(this);
    if (lead <= 0)
        StartBanner();
    else
        Engine::Tweens::DelayedCall(lead, [self] {
            if (auto* root = self.Get()) root->StartBanner();
        })->SetTarget(GetGameObject());
    _successAmbienceSFX = Engine::AudioManager::Play(AmbienceGroup, 1);
    // Lets Update start the cheering, now that the characters have been set up.
    _hasSceneBeginBeenCalled = true;
}

void DateSuccessSubSceneRoot::StartBanner() {
    // The delayed call can arrive after the screen has moved on; without this check it would
    // switch the button back on.
    if (_bannerStarted || _isGoingToNextScene) return;
    _bannerStarted = true;
    if (auto* clip = _bannerAnimation.Get()) clip->Play(BannerClip);
    if (Engine::GameObject* banner = _banner.Get())
        Engine::ObjectTweens::AnchoredPosition(banner, _originalVictoryLabelPosition, BannerSeconds)
            ->SetEase(Engine::Ease::OutBack);
    if (auto* button = _fullscreenButton.Get()) {
        button->GetGameObject()->SetActive(true);
        // The tap takes the focus, so Submit moves on as a tap does.
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(button->GetGameObject());
    }
}

bool DateSuccessSubSceneRoot::CanContinue() const {
    auto* button = _fullscreenButton.Get();
    return _bannerStarted && !_isGoingToNextScene && button && button->GetGameObject()->ActiveSelf();
}

void DateSuccessSubSceneRoot::Update() {
    if (!_hasSceneBeginBeenCalled) return;
    for (auto* c : {_clientCharacter.Get(), _candidateCharacter.Get()}) {
        // A character still playing is left alone, so a new animation is drawn only when the last
        // has ended, separately for each of the two.
        if (!c || !c->AnimationPlayer() || c->AnimationPlayer()->IsPlayingAnimation()) continue;
        // Cosmetic: which cheer comes next is not a game event.
        const int draw = RandomToolbox::Next(100, false);
        // Half the draws kiss, and the rest split evenly: 30 kisses, 60 plays happy01, 80 plays
        // happy03.
        if (draw < 50)
            c->PlayAnimation("characterAnim_kissing", !_isGoingToNextScene, 1);
        else
            c->PlayAnimation(draw < 75 ? "characterAnim_happy01" : "characterAnim_happy03", false, 1);
    }
}

void DateSuccessSubSceneRoot::GoToNextScene() {
    if (_isGoingToNextScene) return;
    if (auto* button = _fullscreenButton.Get()) button->GetGameObject()->SetActive(false);
    _successAmbienceSFX.Stop();
    // Set before the hand-over, so a second call during it returns at the top.
    _isGoingToNextScene = true;
    DateSceneRoot* date = nullptr;
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void DateSuccessSubSceneRoot::CreateTestData() {
    DateStandAlone::MakeMissingCouple();
}

} // namespace QOVA
