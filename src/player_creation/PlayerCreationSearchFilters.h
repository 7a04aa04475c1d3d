#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"
#include "model/characters/Stereotype.h"
#include "ui/UISearchBar.h"

namespace QOVA {

class PlayerCreationPickList;

// The stereotype filter of a creation page's search list: a panel of types that narrows the list to
// the rows marked "2" for the type, and back to the full list again.
class PlayerCreationSearchFilters : public Engine::Component {
public:
    struct Parts {
        UISearchBar* searchBar = nullptr;
        Engine::GameObject* filtersPanel = nullptr;
        // Shown while the filters are closed: the list and the search field.
        std::vector<Engine::GameObject*> listObjects;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    // The rows the filter reads; removing the filter shows all of them.
    void Setup(const PlayerCreationPickList* list) { _list = list; }

    bool FiltersShown() const;
    void ShowFilters(bool show);
    void ToggleFilters() { ShowFilters(!FiltersShown()); }
    void FilterSearchBar(Model::Stereotype stereotype);
    void StopFilteringSearchBar();

    // While the list is open: the input reader's filter actions answer here.
    void Listen(bool listen);

private:
    Parts _parts;
    const PlayerCreationPickList* _list = nullptr;
    Engine::Subscription _removeFilter, _openFilters;
};

} // namespace QOVA
