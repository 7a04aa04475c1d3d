#pragma once
#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "player_creation/PlayerCreationScreen.h"

namespace QOVA {

class PlayerCreationSceneRoot;
class UICharacterButton;

// The player's card: everything chosen so far. In a first creation it comes before the stereotype;
// in showcase mode it is where creation opens, with buttons to edit single pages and to confirm.
class PlayerCreationScreenSummary : public PlayerCreationScreen {
public:
    struct Parts {
        Engine::UI::Label* nameLabel = nullptr;
        Engine::UI::Image* genderImage = nullptr;
        Engine::UI::Label* birthdayLabel = nullptr;
        Engine::UI::Image* starSignImage = nullptr;
        Engine::UI::Image* attractionImage = nullptr;
        Engine::UI::Image* eyeColourImage = nullptr;
        Engine::UI::Image* hairColourImage = nullptr;
        Engine::UI::Image* vegetarianImage = nullptr;
        Engine::UI::Image* horoscopeImage = nullptr;
        UICharacterButton* character = nullptr;
        std::array<Engine::UI::Image*, 5> personalityImages{};
        Engine::UI::Label* occupationLabel = nullptr;
        std::array<Engine::UI::Label*, 3> interestLabels{};
        Engine::GameObject* editButtons = nullptr;
        Engine::GameObject* creationButtons = nullptr;
        Engine::GameObject* showcaseButtons = nullptr;
        Engine::GameObject* confirmEditButtons = nullptr;
        Engine::UI::RectTransform* content = nullptr;
        float showcaseOffset = 0;
    };
    void SetScreenParts(const Parts& parts) { _parts = parts; }

    void Show() override {}
    void Show(PlayerCreationSceneRoot* root, bool hasChanges, const std::shared_ptr<Model::Character>& character);
    bool ShouldHaveContinueButton() const override { return !IsShowcaseMode; }
    // In a first creation Back returns to the occupation; on the card it closes it, unless edits wait
    // for their confirmation.
    bool ShouldHaveBackButton() const override { return !IsShowcaseMode || !_hasChangesToConfirm; }
    void ApplyScreenToCharacter(Model::Character&) override {}

    void AcceptEdit() { _hasChangesToConfirm = false; }
    void CancelEdit() { _hasChangesToConfirm = false; }
    bool HasChangesToConfirm() const { return _hasChangesToConfirm; }
    void SetShowEditButtons(bool show);
    void ToggleEditButtons();

    void Fill(const Model::Character& character, const std::shared_ptr<Model::Character>& shared);

private:
    Parts _parts;
    bool _hasChangesToConfirm = false;
};

} // namespace QOVA
