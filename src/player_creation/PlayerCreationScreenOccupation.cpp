#include "player_creation/PlayerCreationScreenOccupation.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/ui/EventSystem.h"
#include "input/InputReader.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

std::string PlayerCreationScreenOccupation::OccupationName() const {
    return _index == 0 ? Model::GameText::GetString("#playerCreationUnknownInterest") : _list.TextOf(_index);
}

void PlayerCreationScreenOccupation::SetOccupationIndex(int row) {
    _index = row;
    if (_parts.label) _parts.label->SetText(OccupationName());
    if (_parts.checkMark) _parts.checkMark->GetGameObject()->SetActive(_index != 0);
    SetContinueInteractable(_index != 0);
}

void PlayerCreationScreenOccupation::Setup(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreen::Setup(character);
    _gender = character ? character->Gender : Model::Gender::Male;
    Model::Gender gender = _gender;
    _list.Build(SpreadsheetDatabase::Instance().GetTable(TableName), [gender](const std::string& key) {
        return Model::GameText::GetStringAndReplaceSymbolsWithGender(key, gender);
    });
    SetOccupationIndex(0);
    if (character && character->Personality) SetOccupationIndex(_list.RowOfKey(character->Personality->Occupation()));
}

void PlayerCreationScreenOccupation::Show() {
    MakeVisible();
    SetOccupationIndex(_index);
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) {
            reader->EnableAvatarCreationControls();
            Engine::ObjectRef<PlayerCreationScreenOccupation> self(this);
            _randomize = reader->OnRandomize.Subscribe([self] {
                auto* screen = self.Get();
                auto* events = Engine::UI::EventSystem::Current();
                if (!screen || !events || !screen->_parts.occupationButton) return;
                if (events->CurrentSelectedGameObject() == screen->_parts.occupationButton->GetGameObject())
                    screen->RandomizeOccupation();
            });
        }
}

void PlayerCreationScreenOccupation::Hide() {
    PlayerCreationScreen::Hide();
    _randomize = {};
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableAvatarCreationControls();
}

void PlayerCreationScreenOccupation::RandomizeOccupation() {
    int row = _list.DrawRow({_index});
    if (row == 0) return;
    SetOccupationIndex(row);
    OneShotAudio::GenericMakeSelectionSFX();
}

void PlayerCreationScreenOccupation::ChooseOccupation(const std::string& text) {
    int row = _list.RowOfText(text);
    if (row != 0) SetOccupationIndex(row);
}

void PlayerCreationScreenOccupation::ApplyScreenToCharacter(Model::Character& character) {
    character.AddPersonalityData();
    character.Personality->SetOccupation(OccupationKey());
}

} // namespace QOVA
