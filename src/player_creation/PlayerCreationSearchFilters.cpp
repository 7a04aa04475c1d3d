/*
 * Switches a creation page between its search list and a panel of types, and passes the rows of
 * the chosen type to the search bar. Opening and closing goes through ShowFilters, which the
 * filter methods call before they refill the bar. Listen ties the input reader's two filter
 * actions to the same methods for as long as the list is open.
 */
#include "player_creation/PlayerCreationSearchFilters.h"

#include "engine/GameObject.h"
#include "input/InputReader.h"
#include "model/text/GameText.h"
#include "player_creation/PlayerCreationPickList.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

// Read from the panel itself, with no flag to keep in step; without a panel the filters count as
// closed.
bool PlayerCreationSearchFilters::FiltersShown() const {
    return _parts.filtersPanel && _parts.filtersPanel->ActiveSelf();
}

// Panel and list objects take opposite states, so one of the two is on view. ToggleFilters asks
// for the opposite of the current state, so it opens as well as closes.
void PlayerCreationSearchFilters::ShowFilters(bool show) {
    // Asking for the state it is already in closes the panel.
    if (FiltersShown() == show) show = false;
    if (_parts.filtersPanel) _parts.filtersPanel->SetActive(show);
    for (Engine::GameObject* object : _parts.listObjects)
        if (object) object->SetActive(!show);
    if (_parts.searchBar)
        for (auto& object : _parts.searchBar->HiddenFromFilter())
            if (object) object->SetActive(!show);
    if (_parts.searchBar)
        for (auto& object : _parts.searchBar->ShowingWithFilter())
            if (object) object->SetActive(show);
    if (_parts.searchBar && _parts.searchBar->HeaderLabel())
        _parts.searchBar->HeaderLabel()->SetText(
            Model::GameText::GetString(show ? "#playerCreationFilterChooseType" : "#playerCreationFilterSearch"));
    OneShotAudio::Event("GenericGUISelectSFX")();
}

void PlayerCreationSearchFilters::FilterSearchBar(Model::Stereotype stereotype) {
    ShowFilters(false);
    if (_parts.searchBar && _list) _parts.searchBar->Filter(_list->OptionsFor(stereotype));
}

void PlayerCreationSearchFilters::StopFilteringSearchBar() {
    if (!_parts.searchBar) return;
    // ShowFilters plays the select sound, so it is called only when there is a panel to close.
    if (FiltersShown()) ShowFilters(false);
    // The whole list, the other slots' choices included.
    _parts.searchBar->Filter(_list ? _list->Options() : std::vector<std::string>{});
    _parts.searchBar->ResetFilterButtonImage();
}

void PlayerCreationSearchFilters::Listen(bool listen) {
    // The old subscriptions are dropped first, so a second Listen(true) does not make one action
    // answer twice.
    _removeFilter = {};
    _openFilters = {};
    if (!listen) return;
    Top* top = Top::Instance();
    InputReader* reader = top ? top->GetInputReader() : nullptr;
    if (!reader) return;
    // The callbacks hold an object reference and look it up on each call, so they do nothing once
    // this component is gone.
    Engine::ObjectRef<PlayerCreationSearchFilters> self(this);
    _removeFilter = reader->OnSearchBarRemoveFilter.Subscribe([self] {
        if (auto* filters = self.Get()) filters->StopFilteringSearchBar();
    });
    _openFilters = reader->OnSearchBarOpenFilters.Subscribe([self] {
        if (auto* filters = self.Get()) filters->ToggleFilters();
    });
}

} // namespace QOVA
