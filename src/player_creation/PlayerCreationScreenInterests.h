#pragma once
#include <array>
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

// The player's three hobbies from "interests": each slot shows its interest with a check mark, and
// a randomise button (or the Randomize action on the selected slot) draws one no other slot holds.
class PlayerCreationScreenInterests : public PlayerCreationScreen {
public:
    static constexpr int SlotCount = 3;
    static constexpr const char* TableName = "interests";
    struct Slot {
        UIButton* interestButton = nullptr;
        Engine::UI::Label* label = nullptr;
        Engine::UI::Image* checkMark = nullptr; // the chosen interest's picture, hidden while none is chosen
        UIButton* randomizeButton = nullptr;
    };
    struct Parts {
        std::array<Slot, SlotCount> slots{};
        UISearchBar* searchBar = nullptr;
        PlayerCreationSearchFilters* filters = nullptr;
        UIButton* backButton = nullptr;
        std::vector<Engine::GameObject*> hiddenWhileSearching;
    };
    void SetScreenParts(const Parts& parts) { _parts = parts; }

    void Setup(const std::shared_ptr<Model::Character>& character) override;
    void Show() override;
    void Hide() override;
    void ApplyScreenToCharacter(Model::Character& character) override;

    // Slots are numbered 1 to 3.
    void RandomizeInterest(int slot);
    void SetInterestIndex(int slot, int row);
    int InterestIndex(int slot) const { return _indices[static_cast<std::size_t>(slot - 1)]; }
    std::string InterestName(int slot) const;
    std::string InterestKey(int slot) const { return _list.KeyOf(InterestIndex(slot)); }
    // What a slot's search list offers: every interest but those of the two other slots.
    std::vector<std::string> OptionsForSlot(int slot) const;
    // Chosen from a list: the row behind the displayed text.
    void ChooseInterest(int slot, const std::string& text);
    // The searchable list for a slot, over the page; choosing or cancelling closes it.
    void OpenSearchBar(int slot);
    void CloseSearch();
    bool IsSearching() const;
    const PlayerCreationPickList& List() const { return _list; }

private:
    void RefreshContinueButton();
    void SetSearching(bool searching);
    int _searchedSlot = 0;

    Parts _parts;
    PlayerCreationPickList _list;
    std::array<int, SlotCount> _indices{};
    Model::Gender _gender = Model::Gender::Male;
    Engine::Subscription _randomize;
};

} // namespace QOVA
