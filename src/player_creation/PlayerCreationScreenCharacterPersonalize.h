#pragma once
#include <memory>

#include "engine/ui/Label.h"
#include "player_creation/PlayerCreationScreen.h"

namespace QOVA {

class UICharacterButton;

// The avatar editor's place in the flow. Until the editor itself is built this page shows the chosen
// look with its own done and back buttons and hands the look on unchanged.
class PlayerCreationScreenCharacterPersonalize : public PlayerCreationScreen {
public:
    struct Parts {
        UICharacterButton* preview = nullptr;
        UIButton* doneButton = nullptr;
        UIButton* backButton = nullptr;
        Engine::UI::Label* caption = nullptr;
    };
    void SetScreenParts(const Parts& parts) { _parts = parts; }

    void Setup(const std::shared_ptr<Model::Character>& character) override;
    void Show() override;
    bool ShouldHaveContinueButton() const override { return false; }
    bool ShouldHaveBackButton() const override { return false; }
    void ApplyScreenToCharacter(Model::Character& character) override;

    const std::shared_ptr<Model::Character>& EditedCharacter() const { return _character; }

private:
    Parts _parts;
    std::shared_ptr<Model::Character> _character;
};

} // namespace QOVA
