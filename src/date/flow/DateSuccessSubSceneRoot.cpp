#include "date/flow/DateSuccessSubSceneRoot.h"

#include <algorithm>
#include <vector>

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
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
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

namespace {
using VXToolbox::RandomToolbox;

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
        button->GetGameObject()->SetActive(false);
    }
    // The banner waits above the screen.
    if (auto* rect = _banner ? Engine::UI::RectTransform::Of(_banner.Get()) : nullptr) {
        _originalVictoryLabelPosition = rect->AnchoredPosition();
        rect->SetAnchoredPosition({_originalVictoryLabelPosition.x, _bannerOutOfScreenPositionY});
    }
}

void DateSuccessSubSceneRoot::DressInSuccessClothing(Model::Character& character) {
    auto& clothing = character.Appearance.Clothing;
    character.Appearance.ClearClothing();
    std::int32_t row = -1;
    switch (character.Gender) {
    case Model::Gender::Male:
        if (RandomToolbox::Next(3, true) == 0) row = 26;
        break;
    case Model::Gender::Female: row = RandomToolbox::Next(3, true) == 0 ? 29 : 8; break;
    case Model::Gender::NonBinary: row = RandomToolbox::RandomBool(true) ? 29 : 4; break;
    default: break;
    }
    if (row < 0) return; // nothing more is worn
    const auto& keys = Model::CharacterClothingStrings::innerClothes;
    clothing[keys[0]] = row;
    const auto colours = Model::GenerationTable::Get(Model::AppearanceSheetsStrings::colorsInnerClothesSheet);
    std::vector<std::int32_t> rows;
    for (std::int32_t r = 1; r < colours.Length(); ++r) {
        std::int32_t value = 0;
        if (VXToolbox::StringToolbox::TryParseInt(colours.Cell(r, 0), value, false) && value == row) rows.push_back(r);
    }
    if (rows.empty()) return;
    const std::int32_t chosen = rows[static_cast<std::size_t>(RandomToolbox::Next(static_cast<std::int32_t>(rows.size()), true))];
    auto cell = [&](int column) {
        std::int32_t value = -1;
        return VXToolbox::StringToolbox::TryParseInt(colours.Cell(chosen, column), value, false) ? value : -1;
    };
    const bool male = character.Gender == Model::Gender::Male;
    clothing[keys[1]] = cell(1);
    clothing[keys[2]] = male ? -1 : cell(2);
    clothing[keys[3]] = male ? -1 : cell(3);
}

void DateSuccessSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    _isGoingToNextScene = false;
    _bannerStarted = false;
    const auto& state = Model::GameState::Current();
    _clientModel = state ? state->Client() : nullptr;
    _candidateModel = state ? state->Candidate() : nullptr;
    if (_clientModel && _candidateModel && !_dressed) {
        // Deep copies, put back in place on the way out.
        _originalClientAppearance = _clientModel->Appearance;
        _originalCandidateAppearance = _candidateModel->Appearance;
        _dressed = true;
        DressInSuccessClothing(*_clientModel);
        DressInSuccessClothing(*_candidateModel);
    }
    if (auto* c = _clientCharacter.Get(); c && _clientModel) c->Setup(_clientModel);
    if (auto* c = _candidateCharacter.Get(); c && _candidateModel) c->Setup(_candidateModel);

    auto* transition = _transitionAnimation.Get();
    if (transition) {
        transition->Play(TransitionClip);
        transition->Sample();
    }
    if (auto* confetti = _confetti.Get()) {
        confetti->Clear();
        confetti->Play();
    }
    const float lead = std::max(0.0f, ClipLength(transition, TransitionClip) - BannerLead);
    Engine::ObjectRef<DateSuccessSubSceneRoot> self(this);
    if (lead <= 0)
        StartBanner();
    else
        Engine::Tweens::DelayedCall(lead, [self] {
            if (auto* root = self.Get()) root->StartBanner();
        })->SetTarget(GetGameObject());
    _successAmbienceSFX = Engine::AudioManager::Play(AmbienceGroup, 1);
    _hasSceneBeginBeenCalled = true;
}

void DateSuccessSubSceneRoot::StartBanner() {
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
        if (!c || !c->AnimationPlayer() || c->AnimationPlayer()->IsPlayingAnimation()) continue;
        // Cosmetic: which cheer comes next is not a game event.
        const int draw = RandomToolbox::Next(100, false);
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
    _isGoingToNextScene = true;
    if (_dressed) {
        _dressed = false;
        if (_clientModel) _clientModel->Appearance = _originalClientAppearance;
        if (_candidateModel) _candidateModel->Appearance = _originalCandidateAppearance;
    }
    DateSceneRoot* date = nullptr;
    if (Top* top = Top::Instance(); top && top->TryGetSceneRoot(date)) date->GoToNextScreen();
}

void DateSuccessSubSceneRoot::CreateTestData() {
    DateStandAlone::MakeMissingCouple();
}

} // namespace QOVA
