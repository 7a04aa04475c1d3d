/*
 * Declares a page whose choice comes down to one row index into a pick list, 0 for no job; name
 * and key are looked up from that index on demand, so they cannot disagree with it.
 */
#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/characters/Gender.h"
#include "player_creation/PlayerCreationPickList.h"
#include "player_creation/PlayerCreationScreen.h"
#include "player_creation/PlayerCreationSearchFilters.h"
#include "ui/UISearchBar.h"

namespace QOVA {

// The player's job from "occupations": the interests page's one-slot twin.
class PlayerCreationScreenOccupation : public PlayerCreationScreen {
public:
    static constexpr const char* TableName = "occupations";
    struct Parts {
        UIButton* occupationButton = nullptr;
        Engine::UI::Label* label = nullptr;
        // Switched on and off with the choice; unlike on the interests page, its sprite is not
        // changed.
        Engine::UI::Image* checkMark = nullptr;
        UISearchBar* searchBar = nullptr;
        PlayerCreationSearchFilters* filters = nullptr;
        UIButton* backButton = nullptr;
        // Switched off while a search is open and on again when it closes; null entries are
        // skipped.
        std::vector<Engine::GameObject*> hiddenWhileSearching;
    };
    void SetScreenParts(const Parts& parts) { _parts = parts; }

    void Setup(const std::shared_ptr<Model::Character>& character) override;
    void Show() override;
    void Hide() override;
    void ApplyScreenToCharacter(Model::Character& character) override;

    void RandomizeOccupation();
    // Takes a row of the list, not a key; 0 clears the job and disables Continue.
    void SetOccupationIndex(int row);
    void ChooseOccupation(const std::string& text);
    // The searchable list of every job, over the page; choosing or cancelling closes it.
    void OpenSearchBar();
    void CloseSearch();
    bool IsSearching() const;
    int OccupationIndex() const { return _index; }
    std::string OccupationName() const;
    std::string OccupationKey() const { return _list.KeyOf(_index); }
    const PlayerCreationPickList& List() const { return _list; }

private:
    void SetSearching(bool searching);

    Parts _parts;
    PlayerCreationPickList _list;
    int _index = 0;
    Model::Gender _gender = Model::Gender::Male;
    // Taken in Show and dropped in Hide.
    Engine::Subscription _randomize;
};

} // namespace QOVA
