/*
 * Holds the job as one row number in a pick list, with row 0 meaning none chosen. Loading, random
 * draws and search picks all go through SetOccupationIndex, which keeps the label, check mark and
 * Continue in step with the row. Setup fills the list that the draw and the search rely on, while
 * Show and Hide switch the avatar controls and the randomise listener on and off.
 * ApplyScreenToCharacter finally writes the row's key to the character.
 */
#include "player_creation/PlayerCreationScreenOccupation.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/ui/EventSystem.h"
#include "input/InputReader.h"
#include "ui/UINavigationInputField.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

std::string PlayerCreationScreenOccupation::OccupationName() const {
    return _index == 0 ? Model::GameText::GetString("#playerCreationUnknownInterest") : _list.TextOf(_index);
}

// Calling this with the row already held is a plain redraw, which is how Show and CloseSearch use
// it. The index is stored first because OccupationName reads it.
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
    if (_parts.searchBar) _parts.searchBar->Setup(_list.Options());
    // Row 0 stands unless the character has personality data. The list must be built by now, as
    // RowOfKey looks the saved key up in it.
    SetOccupationIndex(0);
    if (character && character->Personality) SetOccupationIndex(_list.RowOfKey(character->Personality->Occupation()));
}

void PlayerCreationScreenOccupation::Show() {
    MakeVisible();
    SetSearching(false);
    SetOccupationIndex(_index);
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) {
            reader->EnableAvatarCreationControls();
            Engine::ObjectRef<PlayerCreationScreenOccupation> self(this);
            _randomize = reader->OnRandomize.Subscribe([self] {
                auto* screen = self.Get();
                auto* events = Engine::UI::EventSystem::Current();
                if (!screen || !events || !screen->_parts.occupationButton) return;
                // Draws only while the job button has the focus; from elsewhere on the page the
                // action does nothing.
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
    // The present job is handed to the draw. If 0 comes back, the page stays as it is and no sound
    // plays.
    int row = _list.DrawRow({_index});
    if (row == 0) return;
    SetOccupationIndex(row);
    OneShotAudio::Event("GenericMakeSelectionSFX")();
}

void PlayerCreationScreenOccupation::ChooseOccupation(const std::string& text) {
    int row = _list.RowOfText(text);
    // Unmatched text gives row 0, which is ignored so that the earlier job survives.
    if (row != 0) SetOccupationIndex(row);
}

bool PlayerCreationScreenOccupation::IsSearching() const {
    return _parts.searchBar && _parts.searchBar->GetGameObject()->ActiveSelf();
}

// The job button, Continue, the back button and the listed objects go one way while the search bar
// goes the other. An open filter panel is closed on both changes, so it neither greets a new
// search nor outlasts an old one.
void PlayerCreationScreenOccupation::SetSearching(bool searching) {
    if (_parts.occupationButton && _parts.occupationButton->Button())
        _parts.occupationButton->Button()->SetInteractable(!searching);
    if (UIButton* button = ContinueButton()) button->GetGameObject()->SetActive(!searching);
    if (_parts.backButton) _parts.backButton->GetGameObject()->SetActive(!searching);
    for (Engine::GameObject* object : _parts.hiddenWhileSearching)
        if (object) object->SetActive(!searching);
    if (_parts.searchBar) _parts.searchBar->GetGameObject()->SetActive(searching);
    if (_parts.filters) {
        if (_parts.filters->FiltersShown()) _parts.filters->ShowFilters(false);
        _parts.filters->Listen(searching);
        _parts.filters->Setup(&_list);
    }
}

void PlayerCreationScreenOccupation::OpenSearchBar() {
    if (IsSearching() || !_parts.searchBar) return;
    SetSearching(true);
    SetContinueInteractable(false);
    UISearchBar* bar = _parts.searchBar;
    // Every job is offered; nothing is left out.
    bar->Filter(_list.Options());
    Engine::ObjectRef<PlayerCreationScreenOccupation> self(this);
    bar->OnOptionSelected.SetListener([self](const std::string& text) {
        if (auto* screen = self.Get()) {
            // The pick is applied before closing, so CloseSearch redraws the page from the new
            // row.
            screen->ChooseOccupation(text);
            screen->CloseSearch();
        }
    });
    bar->OnCancel.SetListener([self] {
        if (auto* screen = self.Get()) screen->CloseSearch();
    });
    // The open list takes the focus, on its search field.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (auto* field = bar->SearchInputField()) events->SetSelectedGameObject(field->GetGameObject());
    OneShotAudio::Event("GenericGUISelectSFX")();
}

void PlayerCreationScreenOccupation::CloseSearch() {
    SetSearching(false);
    // OpenSearchBar turned Continue off; setting the same row again turns it back on if a job is
    // held, which also covers a cancelled search.
    SetOccupationIndex(_index);
    if (auto* events = Engine::UI::EventSystem::Current())
        if (_parts.occupationButton) events->SetSelectedGameObject(_parts.occupationButton->GetGameObject());
}

void PlayerCreationScreenOccupation::ApplyScreenToCharacter(Model::Character& character) {
    // Personality may be null until this call, and the next line dereferences it.
    character.AddPersonalityData();
    character.Personality->SetOccupation(OccupationKey());
}

} // namespace QOVA
