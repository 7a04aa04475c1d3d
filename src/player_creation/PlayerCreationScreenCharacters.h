#pragma once
#include <array>
#include <memory>
#include <optional>

#include "model/characters/AttractedTo.h"
#include "model/characters/CharacterAppearance.h"
#include "model/characters/Gender.h"
#include "player_creation/PlayerCreationScreen.h"

namespace QOVA {

class UICharacterButton;

// The third page: three generated looks of the player's gender and attraction side by side; the
// player picks one, and may open the avatar editor on it.
class PlayerCreationScreenCharacters : public PlayerCreationScreen {
public:
    static constexpr int CandidateCount = 3;
    struct Parts {
        std::array<UICharacterButton*, CandidateCount> buttons{};
        UIButton* personalizeButton = nullptr;
    };
    void SetScreenParts(const Parts& parts) { _parts = parts; }

    using PlayerCreationScreen::Setup;
    // The candidates for a gender and attraction; a forced look takes the left place, chosen.
    void Setup(Model::Gender gender, Model::AttractedTo attraction,
               std::optional<Model::CharacterAppearance> forcedAppearance);
    void Show() override;
    void ApplyScreenToCharacter(Model::Character& character) override;

    void OnButtonSelected(int index);
    void Personalize();
    void RandomizeCharacters();

    const std::shared_ptr<Model::Character>& Candidate(int index) const { return _candidates[static_cast<std::size_t>(index)]; }
    const std::shared_ptr<Model::Character>& SelectedCharacter() const { return _selected; }

    // Clears the target's clothing, features and makeup first: the copy only adds and replaces entries.
    static void CopyAppearance(const Model::CharacterAppearance& source, Model::CharacterAppearance& target);

private:
    std::shared_ptr<Model::Character> NewCharacter() const;
    void ShowCandidates();

    Parts _parts;
    std::array<std::shared_ptr<Model::Character>, CandidateCount> _candidates;
    std::shared_ptr<Model::Character> _selected;
    Model::Gender _gender = Model::Gender::Male;
    Model::AttractedTo _attraction = Model::AttractedTo::Men;
    bool _isSetup = false;
    std::optional<Model::CharacterAppearance> _forcedAppearance;
};

} // namespace QOVA
