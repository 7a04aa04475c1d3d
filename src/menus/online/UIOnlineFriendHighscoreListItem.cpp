/*
 * Fills one highscore row from an online player and passes its clicks to the main menu. Setup
 * remembers the player's ID, and that ID then serves two purposes: it tells the menu which friend
 * was clicked, and it tells whether a late avatar still belongs to this row.
 */
#include "menus/online/UIOnlineFriendHighscoreListItem.h"

#include "agency/bio/BioCardBuilder.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/online/OnlineMainMenuUI.h"
#include "menus/online/UIOnlinePortrait.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "online/OnlineManager.h"
#include "online/OnlinePlayer.h"
#include "online/PeerText.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"

namespace QOVA {

void UIOnlineFriendHighscoreListItem::SetParts(const Parts& parts) {
    _parts = parts;
    // A name from the service is drawn as typed.
    if (_parts.nameLabel) _parts.nameLabel->richText = false;
    if (!_parts.button) return;
    Engine::ObjectRef<UIOnlineFriendHighscoreListItem> self(this);
    _parts.button->AssignOnClick([self] {
        if (auto* row = self.Get()) row->Clicked();
    });
}

void UIOnlineFriendHighscoreListItem::Setup(const std::shared_ptr<OnlinePlayer>& friendPlayer, int rank, int score,
                                            OnlineManager* online) {
    // Without a player or friend data the row keeps what it showed before, its ID included.
    if (!friendPlayer || !friendPlayer->HasFriendData()) return;
    _friendId = friendPlayer->ID;
    // Clears the former player's picture, which would otherwise stay beside the new name until the
    // avatar arrives.
    if (_parts.portrait) _parts.portrait->HideAll();
    // The colour goes by the profile ID of the service, while hiding the name goes by the ID in
    // the save, so the name can be hidden without a service.
    const bool own = online && _friendId == online->ProfileId();
    if (_parts.face) _parts.face->SetColor(own ? ownPlayerColour : regularColour);
    const auto& state = Model::GameState::Current();
    const bool hideName =
        Model::GameSettings::Current().HideOnlineUsername && state && _friendId == state->Online.ID;
    if (_parts.nameLabel) _parts.nameLabel->SetText(hideName ? HiddenOwnName : PeerText::Plain(friendPlayer->Name));
    // Unranked overrides the score too: rank -1 with score 50 shows "-" and "0", while rank 3 with
    // score 50 shows "3" and "50".
    if (_parts.rankLabel) _parts.rankLabel->SetText(rank == Unranked ? "-" : std::to_string(rank));
    if (_parts.scoreLabel) _parts.scoreLabel->SetText(rank == Unranked ? "0" : std::to_string(score));
    // Empty both when the player has chosen no pin and when the lookup finds none; the pin and its
    // background are then hidden.
    const auto pin =
        friendPlayer->BelvyPin.empty() ? std::nullopt : Model::BelvyPinsDatabase::GetPin(friendPlayer->BelvyPin);
    if (pin) BioCardBuilder::EnsurePinSprite(pin->SpriteName);
    if (pin && _parts.belvyPinImage) _parts.belvyPinImage->ChangeSprite(pin->SpriteName);
    if (_parts.belvyPinImage) _parts.belvyPinImage->GetGameObject()->SetActive(pin.has_value());
    if (_parts.belvyPinBackground) _parts.belvyPinBackground->SetActive(pin.has_value());

    if (!_parts.portrait) return;
    Engine::ObjectRef<UIOnlineFriendHighscoreListItem> self(this);
    const std::string id = _friendId;
    // The ID is copied to detect reuse: if the row asks for A's avatar and is then set up for B,
    // the answer for A finds _friendId changed and is dropped.
    _parts.portrait->ShowOnlinePlayer(friendPlayer, online, [self, id] {
        auto* row = self.Get();
        return row && row->_friendId == id;
    });
}

void UIOnlineFriendHighscoreListItem::Clicked() {
    // Before the first successful Setup there is no ID, so a click does nothing. Afterwards the
    // menu is looked up among the row's parents.
    if (_friendId.empty()) return;
    if (auto* menu = GetGameObject()->GetComponentInParent<OnlineMainMenuUI>()) menu->FriendItemClicked(_friendId);
}

} // namespace QOVA
