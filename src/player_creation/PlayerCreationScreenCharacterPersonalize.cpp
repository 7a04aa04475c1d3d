/*
 * Shows the avatar editor's preview for a character kept from Setup and copies its look back when
 * the page is applied.
 */
#include "player_creation/PlayerCreationScreenCharacterPersonalize.h"

#include "engine/ui/EventSystem.h"
#include "model/characters/Character.h"
#include "player_creation/PlayerCreationScreenCharacters.h"
#include "ui/UICharacterButton.h"

namespace QOVA {

void PlayerCreationScreenCharacterPersonalize::Setup(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreen::Setup(character);
    _character = character;
}

void PlayerCreationScreenCharacterPersonalize::Show() {
    MakeVisible();
    if (_parts.preview && _character) _parts.preview->Setup(_character);
    if (auto* events = Engine::UI::EventSystem::Current())
        if (_parts.doneButton) events->SetSelectedGameObject(_parts.doneButton->GetGameObject());
}

// When the kept character is the one passed in, its look is already in place. The copy is skipped
// then, because CopyAppearance clears its target first and would empty its own source.
void PlayerCreationScreenCharacterPersonalize::ApplyScreenToCharacter(Model::Character& character) {
    if (!_character || _character.get() == &character) return;
    PlayerCreationScreenCharacters::CopyAppearance(_character->Appearance, character.Appearance);
}

} // namespace QOVA
