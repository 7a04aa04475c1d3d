/*
 * Keeps three interest slots as row numbers into one pick list, where row 0 stands for nothing
 * chosen. Setup builds the list for the character's gender and loads saved hobbies; loading,
 * random draws and search picks all end in SetInterestIndex, which stores the row, redraws the
 * slot and re-evaluates Continue. Show turns on the avatar controls and listens for the randomise
 * action, and Hide undoes both. A search covers the page until CloseSearch, and
 * ApplyScreenToCharacter writes the rows' keys back as hobbies.
 */
#include "player_creation/PlayerCreationScreenInterests.h"

#include "core/helpers/UIImageFilenamesHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/EventSystem.h"
#include "input/InputReader.h"
#include "ui/UINavigationInputField.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "model/text/TranslationText.h"
#include "player_creation/PlayerCreationArt.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

std::string PlayerCreationScreenInterests::InterestName(int slot) const {
    int row = InterestIndex(slot);
    return row == 0 ? Model::GameText::GetString("#playerCreationUnknownInterest") : _list.TextOf(row);
}

// The row is stored before the label is set, because InterestName reads it back from _indices.
// Slots count from 1, so slot 3 writes _indices[2]; a number outside 1 to 3 is ignored.
void PlayerCreationScreenInterests::SetInterestIndex(int slot, int row) {
    if (slot < 1 || slot > SlotCount) return;
    _indices[static_cast<std::size_t>(slot - 1)] = row;
    const Slot& parts = _parts.slots[static_cast<std::size_t>(slot - 1)];
    if (parts.label) parts.label->SetText(InterestName(slot));
    if (parts.checkMark) {
        // Row 0 has no picture, and an empty file name becomes a null sprite;
        // RefreshContinueButton reads that null as the sign to hide the image.
        const std::string picture = row == 0 ? std::string() : UIImageFilenamesHelper::GetInterestImage(_list.KeyOf(row));
        parts.checkMark->sprite = picture.empty() ? nullptr
                                                  : Engine::ShapeSprites::Icon(UIImageFilenamesHelper::InterestAtlas, picture,
                                                                               "", {0.2f, 0.75f, 0.3f, 1});
    }
    RefreshContinueButton();
}

// Continue needs all three slots filled: rows 4, 0, 7 leave it disabled, rows 4, 2, 7 enable it.
// The button object is activated either way.
void PlayerCreationScreenInterests::RefreshContinueButton() {
    bool all = true;
    for (std::size_t i = 0; i < SlotCount; ++i) {
        all = all && _indices[i] != 0;
        if (auto* picture = _parts.slots[i].checkMark) picture->GetGameObject()->SetActive(picture->sprite != nullptr);
    }
    SetContinueInteractable(all);
    if (UIButton* button = ContinueButton()) button->GetGameObject()->SetActive(true);
}

void PlayerCreationScreenInterests::Setup(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreen::Setup(character);
    _gender = character ? character->Gender : Model::Gender::Male;
    Model::Gender gender = _gender;
    _list.Build(SpreadsheetDatabase::Instance().GetTable(TableName), [gender](const std::string& key) {
        return Model::TranslationText::GetInterestString(Model::GameText::Language(), key, gender, false);
    });
    // Clearing comes first because a character without personality data has no hobbies to load,
    // and rows from an earlier list must not outlive the rebuild.
    for (int slot = 1; slot <= SlotCount; ++slot) SetInterestIndex(slot, 0);
    if (character && character->Personality)
        for (int slot = 1; slot <= SlotCount; ++slot)
            SetInterestIndex(slot, _list.RowOfKey(character->Personality->Hobbies[static_cast<std::size_t>(slot - 1)]));
    if (_parts.searchBar) _parts.searchBar->Setup(_list.Options());
    for (const Slot& slot : _parts.slots) {
        UIButton* interest = slot.interestButton;
        Engine::ObjectRef<UIButton> randomize(slot.randomizeButton);
        if (!interest) continue;
        interest->AssignOnSelect([randomize] { PlayerCreationArt::SetChosenStyle(randomize.Get(), true); });
        interest->AssignOnDeselect([randomize] { PlayerCreationArt::SetChosenStyle(randomize.Get(), false); });
        PlayerCreationArt::SetChosenStyle(slot.randomizeButton, false);
    }
}

void PlayerCreationScreenInterests::Show() {
    MakeVisible();
    SetSearching(false);
    RefreshContinueButton();
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) {
            reader->EnableAvatarCreationControls();
            Engine::ObjectRef<PlayerCreationScreenInterests> self(this);
            // The action works on the slot whose interest button holds the focus and does nothing
            // when the focus is elsewhere.
            _randomize = reader->OnRandomize.Subscribe([self] {
                auto* screen = self.Get();
                auto* events = Engine::UI::EventSystem::Current();
                if (!screen || !events) return;
                for (int slot = 1; slot <= SlotCount; ++slot) {
                    UIButton* button = screen->_parts.slots[static_cast<std::size_t>(slot - 1)].interestButton;
                    if (button && events->CurrentSelectedGameObject() == button->GetGameObject())
                        screen->RandomizeInterest(slot);
                }
            });
        }
}

void PlayerCreationScreenInterests::Hide() {
    PlayerCreationScreen::Hide();
    _randomize = {};
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableAvatarCreationControls();
}

void PlayerCreationScreenInterests::RandomizeInterest(int slot) {
    if (slot < 1 || slot > SlotCount) return;
    // All three current rows go into the draw, this slot's own included. A result of 0 leaves the
    // slot as it was, without a sound.
    int row = _list.DrawRow({_indices.begin(), _indices.end()});
    if (row == 0) return;
    SetInterestIndex(slot, row);
    OneShotAudio::Event("GenericMakeSelectionSFX")();
}

// Only the other slots' rows are left out, so the slot's present interest is not excluded. With
// rows 4, 0, 7, slot 1 excludes 7 alone, while slot 2 excludes 4 and 7.
std::vector<std::string> PlayerCreationScreenInterests::OptionsForSlot(int slot) const {
    std::vector<int> others;
    for (int other = 1; other <= SlotCount; ++other)
        if (other != slot && InterestIndex(other) != 0) others.push_back(InterestIndex(other));
    return _list.OptionsWithout(others);
}

// Text that matches no row yields 0 and is dropped, so a search can replace an interest but not
// clear it.
void PlayerCreationScreenInterests::ChooseInterest(int slot, const std::string& text) {
    int row = _list.RowOfText(text);
    if (row != 0) SetInterestIndex(slot, row);
}

bool PlayerCreationScreenInterests::IsSearching() const {
    return _parts.searchBar && _parts.searchBar->GetGameObject()->ActiveSelf();
}

// Works in both directions: what a search disables or hides comes back with false. Whether
// Continue is interactable is left to the callers.
void PlayerCreationScreenInterests::SetSearching(bool searching) {
    for (const Slot& slot : _parts.slots)
        if (slot.interestButton && slot.interestButton->Button()) slot.interestButton->Button()->SetInteractable(!searching);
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

void PlayerCreationScreenInterests::OpenSearchBar(int slot) {
    // A call during a search is refused, which keeps _searchedSlot fixed while the list is open;
    // the pick handler reads it only when an option is chosen.
    if (IsSearching() || !_parts.searchBar || slot < 1 || slot > SlotCount) return;
    _searchedSlot = slot;
    SetSearching(true);
    SetContinueInteractable(false);
    UISearchBar* bar = _parts.searchBar;
    bar->Filter(OptionsForSlot(slot));
    Engine::ObjectRef<PlayerCreationScreenInterests> self(this);
    bar->OnOptionSelected.SetListener([self](const std::string& text) {
        if (auto* screen = self.Get()) {
            screen->ChooseInterest(screen->_searchedSlot, text);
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

// Order matters: the slot buttons become interactable again before one takes the focus, and
// Continue, switched off by OpenSearchBar, is recomputed from the rows.
void PlayerCreationScreenInterests::CloseSearch() {
    SetSearching(false);
    RefreshContinueButton();
    // The focus goes back to the slot that was searched.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (_searchedSlot >= 1 && _searchedSlot <= SlotCount)
            if (UIButton* button = _parts.slots[static_cast<std::size_t>(_searchedSlot - 1)].interestButton)
                events->SetSelectedGameObject(button->GetGameObject());
}

// AddPersonalityData runs first because the character may have no Personality yet. Slot 1 lands in
// Hobbies[0], slot 3 in Hobbies[2].
void PlayerCreationScreenInterests::ApplyScreenToCharacter(Model::Character& character) {
    character.AddPersonalityData();
    for (int slot = 1; slot <= SlotCount; ++slot)
        character.Personality->Hobbies[static_cast<std::size_t>(slot - 1)] = InterestKey(slot);
}

} // namespace QOVA
