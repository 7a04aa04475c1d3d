/*
 * Offers candidate looks, lets the player choose one and copies that look onto the character being
 * made. Setup fills the slots, RandomizeCharacters draws them, and ShowCandidates puts them on the
 * buttons and wires the clicks to OnButtonSelected. The choice is kept in _selected, a pointer
 * shared with its slot, and Show, Personalize and ApplyScreenToCharacter work from it. Slot 0 is
 * special: it can hold the player's present avatar or a forced appearance, which the draw in Setup
 * leaves alone.
 */
#include "player_creation/PlayerCreationScreenCharacters.h"

#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "platform/serialization/DataTreeCloner.h"
#include "player_creation/PlayerCreationArt.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UICharacterButton.h"

namespace QOVA {

namespace {
bool PlayerHasCreatedCharacter() {
    const auto& state = Model::GameState::Current();
    return state && state->Player.HasCreatedCharacter;
}
} // namespace

// Empties the target first so that nothing of its old look mixes with the copy. Source and target
// must be different objects, or the clearing would wipe the source; ApplyScreenToCharacter checks
// for that.
void PlayerCreationScreenCharacters::CopyAppearance(const Model::CharacterAppearance& source,
                                                    Model::CharacterAppearance& target) {
    target.ClearClothing();
    target.ClearFeatures();
    target.ClearMakeup();
    Platform::DataTreeCloner::DeepCopy(source, target);
}

std::shared_ptr<Model::Character> PlayerCreationScreenCharacters::NewCharacter() const {
    const auto& state = Model::GameState::Current();
    return Model::Character::Create(state ? state->GenerateID() : 0);
}

void PlayerCreationScreenCharacters::Setup(Model::Gender gender, Model::AttractedTo attraction,
                                           std::optional<Model::CharacterAppearance> forcedAppearance) {
    _forcedAppearance = std::move(forcedAppearance);
    const bool created = PlayerHasCreatedCharacter();
    // Coming back with the same gender and attraction keeps the candidates and the choice, as long
    // as the player has no created character. A forced appearance still gets past the return
    // below.
    bool redrawAll = !(_isSetup && _gender == gender && _attraction == attraction && !created);
    if (!redrawAll && !_forcedAppearance) return;
    if (redrawAll) {
        _gender = gender;
        _attraction = attraction;
    }
    if (_forcedAppearance) {
        _candidates[0] = NewCharacter();
        CopyAppearance(*_forcedAppearance, _candidates[0]->Appearance);
    } else if (created) {
        // A true created means there is a game state, so it is used without a null check. The slot
        // shares the avatar itself, not a copy.
        _candidates[0] = Model::GameState::Current()->Player.Avatar;
        if (!_candidates[0]) _candidates[0] = NewCharacter();
    } else {
        _candidates[0] = NewCharacter();
    }
    _candidates[1] = NewCharacter();
    _candidates[2] = NewCharacter();
    RandomizeCharacters();

    _selected = nullptr;
    if (_parts.buttons[0]) PlayerCreationArt::SetChosenStyle(_parts.buttons[0]->Button(), false);
    // Done after the draw, since RandomizeCharacters spares slot 0 while _forcedAppearance is set.
    // The reset makes a forced look count for one Setup.
    if (created || _forcedAppearance) {
        OnButtonSelected(0);
        _forcedAppearance.reset();
    }
    for (int i = 1; i < CandidateCount; ++i)
        if (_parts.buttons[static_cast<std::size_t>(i)])
            PlayerCreationArt::SetChosenStyle(_parts.buttons[static_cast<std::size_t>(i)]->Button(), false);
    _isSetup = true;
}

// Candidates are redrawn in place, so _selected keeps pointing at the same character, now with a
// new look.
void PlayerCreationScreenCharacters::RandomizeCharacters() {
    Model::CharacterCreationParameters parameters;
    auto draw = [&](Model::Character& character) {
        // RandomiseAll comes first, as it could otherwise overwrite the gender and attraction
        // given to Setup.
        parameters.RandomiseAll();
        parameters.gender = _gender;
        parameters.attractedTo = _attraction;
        Model::CharacterCreator::SetupSpecificCharacter(character, parameters, false);
    };
    if (!PlayerHasCreatedCharacter() && !_forcedAppearance && _candidates[0]) draw(*_candidates[0]);
    for (int i = 1; i < CandidateCount; ++i)
        if (_candidates[static_cast<std::size_t>(i)]) draw(*_candidates[static_cast<std::size_t>(i)]);
    ShowCandidates();
    OneShotAudio::Event("PlayerCreationGenerateCharacterSFX")();
}

void PlayerCreationScreenCharacters::ShowCandidates() {
    for (std::size_t i = 0; i < CandidateCount; ++i) {
        UICharacterButton* button = _parts.buttons[i];
        if (!button || !_candidates[i]) continue;
        button->Setup(_candidates[i]);
        // The character button's own set-up drops its clicks.
        Engine::ObjectRef<PlayerCreationScreenCharacters> self(this);
        int index = static_cast<int>(i);
        if (UIButton* ui = button->Button())
            ui->AssignOnClick([self, index] {
                if (auto* screen = self.Get()) screen->OnButtonSelected(index);
            });
    }
}

// An index out of range changes nothing. Otherwise the buttons are all restyled, so the previous
// choice loses its mark.
void PlayerCreationScreenCharacters::OnButtonSelected(int index) {
    if (index < 0 || index >= CandidateCount) return;
    for (std::size_t i = 0; i < CandidateCount; ++i)
        if (_parts.buttons[i]) PlayerCreationArt::SetChosenStyle(_parts.buttons[i]->Button(), static_cast<int>(i) == index);
    _selected = _candidates[static_cast<std::size_t>(index)];
    OneShotAudio::Event("GenericMakeSelectionSFX")();
    SetContinueInteractable(true);
    if (_parts.personalizeButton && _parts.personalizeButton->Button())
        _parts.personalizeButton->Button()->SetInteractable(true);
}

void PlayerCreationScreenCharacters::Personalize() {
    PlayerCreationSceneRoot* root = nullptr;
    if (Top* top = Top::Instance()) top->TryGetSubSceneRoot(root);
    // Without the persistent root (a bare scene) the page's own root is the one above it.
    if (!root) root = GetComponentInParent<PlayerCreationSceneRoot>();
    if (root && _selected) root->PersonalizeCharacter(_selected);
    OneShotAudio::Event("PlayerCreationEditCharacterSFX")();
}

void PlayerCreationScreenCharacters::Show() {
    // Nothing is chosen after a plain first Setup, so Continue and the personalize button wait for
    // OnButtonSelected.
    bool chosen = _selected != nullptr;
    SetContinueInteractable(chosen);
    if (_parts.personalizeButton && _parts.personalizeButton->Button())
        _parts.personalizeButton->Button()->SetInteractable(chosen);
    MakeVisible();
    if (!IsShowcaseMode) ShowBelvyMessage(BelvySpeech(), "#belvyNewPlayer14");
}

void PlayerCreationScreenCharacters::ApplyScreenToCharacter(Model::Character& character) {
    // The chosen candidate may be the very character passed in, as can happen when slot 0 holds
    // the avatar; copying it onto itself would clear the look.
    if (!_selected || _selected.get() == &character) return;
    CopyAppearance(_selected->Appearance, character.Appearance);
}

} // namespace QOVA
