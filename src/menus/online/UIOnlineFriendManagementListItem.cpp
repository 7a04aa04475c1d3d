/*
 * Fills one row of friend management and passes its clicks to the menu above it. The same row
 * serves friends and waiting requests, told apart by whether the player carries friend data. The
 * remembered ID names the clicked player and guards the portrait against late answers.
 */
#include "menus/online/UIOnlineFriendManagementListItem.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "menus/online/OnlineFriendManagementUI.h"
#include "menus/online/OnlineMenuUI.h"
#include "menus/online/UIOnlinePortrait.h"
#include "model/text/GameText.h"
#include "online/OnlineFriendData.h"
#include "online/OnlineManager.h"
#include "online/OnlinePlayer.h"
#include "online/PeerText.h"
#include "platform/TextMarkup.h"
#include "ui/UIButton.h"

namespace QOVA {

void UIOnlineFriendManagementListItem::SetParts(const Parts& parts) {
    _parts = parts;
    // Keeps markup characters in a player's name as plain text.
    if (_parts.nameLabel) _parts.nameLabel->richText = false;
    if (!_parts.button) return;
    Engine::ObjectRef<UIOnlineFriendManagementListItem> self(this);
    _parts.button->AssignOnClick([self] {
        if (auto* row = self.Get()) row->Clicked();
    });
}

void UIOnlineFriendManagementListItem::Setup(const std::shared_ptr<OnlinePlayer>& friendPlayer,
                                             OnlineManager* online) {
    if (!friendPlayer) return;
    _friendId = friendPlayer->ID;
    // The avatar may arrive later, so the previous player's picture is taken away first.
    if (_parts.portrait) _parts.portrait->HideAll();
    if (_parts.nameLabel) _parts.nameLabel->SetText(PeerText::Plain(friendPlayer->Name));
    // Stays empty for a friend whose date was never set, and the label is still written below, so
    // a reused row does not keep the old date.
    std::string date;
    if (friendPlayer->FriendData) {
        const Platform::DateTime added = friendPlayer->FriendData->DateAdded;
        if (added != Platform::DateTime::MinValue()) {
            // Day first, padded with zeros: 7 March 2024 becomes "07/03/2024", which then replaces
            // @date in the text.
            const std::string shortDate = fmt::format("{:02}/{:02}/{:04}", added.Day(), added.Month(), added.Year());
            date = OnlineMenuUI::FormatText("#onlineFriendDateAdded", {{"@date", shortDate}});
        }
    } else {
        // No friend data marks a request, so the line asks for an answer in place of a date.
        date = Model::GameText::GetStringAndReplaceSymbols("#onlineFriendRequestAcceptPrompt");
    }
    if (_parts.dateAddedLabel) _parts.dateAddedLabel->SetText(date);
    if (!_parts.portrait) return;
    Engine::ObjectRef<UIOnlineFriendManagementListItem> self(this);
    const std::string id = _friendId;
    // Compares the ID at the time of the request with the row's current one, so an answer for an
    // earlier player is not drawn over a later one.
    _parts.portrait->ShowOnlinePlayer(friendPlayer, online, [self, id] {
        auto* row = self.Get();
        return row && row->_friendId == id;
    });
}

void UIOnlineFriendManagementListItem::Clicked() {
    if (_friendId.empty()) return;
    if (auto* menu = GetGameObject()->GetComponentInParent<OnlineFriendManagementUI>()) menu->FriendItemClicked(_friendId);
}

} // namespace QOVA
