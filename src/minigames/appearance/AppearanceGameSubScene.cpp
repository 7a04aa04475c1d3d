/*
 * Handles the date candidate and the optional introduction that the look games share. The
 * candidate comes from test data or the game state; ShowCandidateFirst dresses the intro figure,
 * and HideIntroOnTap clears it away before starting the game.
 */
#include "minigames/appearance/AppearanceGameSubScene.h"

#include "engine/GameObject.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"

namespace QOVA {

void AppearanceGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    _candidate = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*_candidate, false);
    // Stored in the state too, so code reading the candidate from there gets the same character.
    state->SetCandidate(_candidate);
}

void AppearanceGameSubScene::TakeStateCandidate() {
    if (_candidate) return;
    const auto& state = Model::GameState::Current();
    _candidate = state ? state->Candidate() : nullptr;
}

bool AppearanceGameSubScene::ShowCandidateFirst() {
    UICharacter* mirror = _introMirror.Get();
    SceneCharacter* shown = _introSceneCharacter.Get();
    if (!_showCharacterBeforeGame || !_fullscreenButton || !mirror || !shown) return false;
    // The rig is set up first because the mirror copies its look from the rig's customizer.
    // `_candidate` should be set by now.
    shown->Setup(_candidate);
    mirror->Setup(shown->GetCharacterCustomizer());
    return true;
}

void AppearanceGameSubScene::HideIntro(int levels) {
    if (UICharacter* mirror = _introMirror.Get()) {
        Engine::Transform* shown = &mirror->GetTransform();
        // 0 hides the mirror itself, 2 its grandparent. The mirror needs at least `levels`
        // ancestors.
        for (int i = 0; i < levels; ++i) shown = shown->Parent();
        shown->GetGameObject()->SetActive(false);
    }
    if (UIFullscreenButton* button = _fullscreenButton.Get()) button->GetGameObject()->SetActive(false);
}

void AppearanceGameSubScene::HideIntroOnTap(int levels, std::function<void(AppearanceGameSubScene&)> start) {
    UIFullscreenButton* button = _fullscreenButton.Get();
    if (!button) return;
    // The reference lets a tap after this object is gone do nothing.
    Engine::ObjectRef<AppearanceGameSubScene> self(this);
    button->AssignOnClick([self, levels, start] {
        if (!self) return;
        self->HideIntro(levels);
        start(*self.Get());
    });
}

} // namespace QOVA
