#include "player_creation/PlayerCreationScreenIDCard.h"

#include "ui/UINameBadge.h"

namespace QOVA {

void PlayerCreationScreenIDCard::Setup(const std::shared_ptr<Model::Character>& character) {
    PlayerCreationScreen::Setup(character);
    _character = character;
}

void PlayerCreationScreenIDCard::Show() {
    MakeVisible();
    SetContinueInteractable(true);
    // By now the player record holds the new avatar and names.
    if (auto* badge = _nameBadge.Get()) badge->Setup();
    ShowBelvyMessage(BelvySpeech(), "#belvyNewPlayer21");
}

} // namespace QOVA
