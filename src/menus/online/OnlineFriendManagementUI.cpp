/*
 * Shows the player's friends and incoming friend requests in one list, and lets the player find
 * someone by name, send a request, answer one or remove a friend. Two panels, the list and the
 * search, take turns, and _currentMenuRT records which is up. A list refresh asks for requests
 * first and friends second, carrying an id that is compared with _friendListUpdateGuid so that
 * outdated answers add no rows. Operations turn interaction off before calling the online service;
 * their answers turn it back on, show an error or start a refresh that does so a frame later.
 * SetParts must run before Setup and Show, which both work on the parts.
 */
#include "menus/online/OnlineFriendManagementUI.h"
#include "core/helpers/SceneToolbox.h"
#include "menus/online/OnlineListItemPool.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/toolbox/TextCase.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "input/InputReader.h"
#include "input/UISelectableCandidate.h"
#include "menus/online/OnlineMenuModals.h"
#include "menus/online/UIConfirmationModalWindow.h"
#include "menus/online/UIErrorModalWindow.h"
#include "menus/online/UIOnlineFriendManagementListItem.h"
#include "model/text/GameText.h"
#include "online/OnlineFriendData.h"
#include "online/PeerText.h"
#include "platform/Log.h"
#include "platform/TextMarkup.h"
#include "shell/Top.h"
#include "ui/UIButton.h"
#include "ui/UIMultiInputTypeInputField.h"

namespace QOVA {

namespace {
using Model::GameText;

using VXToolbox::SetActive;
// Linear search that skips null entries and returns the first match, or null when the list itself
// is null or nobody has the id. The pointer is borrowed from the list's shared pointer, so callers
// take the name out of it at once and keep only the id for later callbacks.
const OnlinePlayer* FindIn(const OnlinePlayerList* players, const std::string& id) {
    if (!players) return nullptr;
    for (const auto& p : *players)
        if (p && p->ID == id) return p.get();
    return nullptr;
}
} // namespace

// Maps a failed send to its text key. Success has no case because the sending callback deals with
// it before asking for a key; a result not listed falls to the general send error.
std::string OnlineFriendManagementUI::FriendRequestErrorKey(OnlineSendFriendRequestResult result) {
    switch (result) {
    case OnlineSendFriendRequestResult::AlreadySent: return "#onlineFriendRequestAlreadySent";
    case OnlineSendFriendRequestResult::AlreadyReceived: return "#onlineFriendRequestAlreadyReceived";
    case OnlineSendFriendRequestResult::AlreadyFriends: return "#onlineFriendRequestAlreadyFriend";
    case OnlineSendFriendRequestResult::Rejected: return "#onlineFriendRequestAlreadyRejected";
    case OnlineSendFriendRequestResult::ClientTooManyFriends: return "#onlineFriendRequestTooManyFriends";
    case OnlineSendFriendRequestResult::FriendTooManyFriends: return "#onlineFriendRequestOtherTooManyFriends";
    default: return "#onlineFriendRequestSendError";
    }
}

// Counterpart for answering a request. A full list on the player's side shares its key with
// sending, while a full list on the other side has a key of its own. Accepted and Declined are
// handled by the caller and do not reach this switch.
std::string OnlineFriendManagementUI::FriendRequestAnswerErrorKey(OnlineFriendRequestStatus status) {
    switch (status) {
    case OnlineFriendRequestStatus::ClientTooManyFriends: return "#onlineFriendRequestTooManyFriends";
    case OnlineFriendRequestStatus::FriendTooManyFriends: return "#onlineFriendRequestAnswerOtherTooManyFriends";
    default: return "#onlineOperationError";
    }
}

void OnlineFriendManagementUI::SetParts(Parts parts) {
    // The argument is moved from here, so everything below has to read _parts and not parts.
    _parts = std::move(parts);
    // Callbacks in this class hold an ObjectRef instead of a bare this and test Get() before using
    // it, so one that fires after the menu is gone does nothing.
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    auto bind = [&](UIButton* button, void (OnlineFriendManagementUI::*action)()) {
        if (!button) return;
        button->AssignOnClick([self, action] {
            if (auto* menu = self.Get()) (menu->*action)();
        });
    };
    bind(_parts.manageFriendsAddFriendButton, &OnlineFriendManagementUI::AddFriendButtonClicked);
    bind(_parts.addFriendSearchButton, &OnlineFriendManagementUI::SearchForUserButtonClicked);
    bind(_parts.addFriendSendRequestButton, &OnlineFriendManagementUI::SendFriendRequestButtonClicked);
    bind(_parts.backButton, &OnlineFriendManagementUI::GoBack);
}

// Prepares the search field and hooks up its two events. It may run more than once: the ids kept
// from the previous run are used to take the old listeners off first, since otherwise one edit
// would call the handlers twice. A negative id means nothing has been registered yet.
void OnlineFriendManagementUI::Setup() {
    OnlineMenuUI::Setup();
    UIMultiInputTypeInputField* search = _parts.addFriendSearchInput;
    if (!search) return;
    search->Setup(_parts.virtualKeyboardUsername, Engine::UI::InputContentType::Alphanumeric,
                  GameText::GetString("#onlineUsername"), false);
    if (_searchUpdatedListener >= 0) search->OnTextUpdated.RemoveListener(_searchUpdatedListener);
    if (_searchCompleteListener >= 0) search->OnTextUpdateComplete.RemoveListener(_searchCompleteListener);
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    _searchUpdatedListener = search->OnTextUpdated.AddListener([self](const std::string& text) {
        if (auto* menu = self.Get()) menu->OnAddFriendSearchInputUpdated(text);
    });
    _searchCompleteListener = search->OnTextUpdateComplete.AddListener([self](const std::string&) {
        if (auto* menu = self.Get()) menu->OnAddFriendSearchInputComplete();
    });
}

// Interaction is off from here until the refresh started by ShowManageFriendsMenu reaches
// FinishRefresh, so the player can't act on a half-built list.
void OnlineFriendManagementUI::Show() {
    OnlineMenuUI::Show();
    GetGameObject()->SetActive(true);
    DisableInteraction();
    ShowManageFriendsMenu();
}

void OnlineFriendManagementUI::Hide() {
    OnlineMenuUI::Hide();
    RemoveInput();
    DisableInteraction();
}

// Hides first, so OnClose listeners run when the menu has already given up its input and
// interaction.
void OnlineFriendManagementUI::Close() {
    Hide();
    OnClose.Invoke();
}

void OnlineFriendManagementUI::GoBack() {
    // Taken before the base GoBack runs, so the choice below rests on the panel that was up when
    // the player went back.
    Engine::GameObject* current = _currentMenuRT.Get();
    OnlineMenuUI::GoBack();
    // The null test matters: with no current panel and no add panel assigned, the two would
    // compare equal and the menu would go to the list instead of closing.
    if (current && current == _parts.addFriendPanel) {
        ShowManageFriendsMenu();
        return;
    }
    // Any refresh still under way is dropped when it answers.
    _friendListUpdateGuid.clear();
    Close();
}

// _input is the single slot for both panels' input actions. Both subscribe methods empty it first,
// so the shortcut of the panel just left stops working even when there is no reader to subscribe
// to.
void OnlineFriendManagementUI::RemoveInput() { _input.Reset(); }

void OnlineFriendManagementUI::SubscribeManageInput() {
    RemoveInput();
    Top* top = Top::Instance();
    InputReader* reader = top ? top->GetInputReader() : nullptr;
    if (!reader) return;
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    _input = reader->OnOnlineAddFriend.Subscribe([self] {
        if (auto* menu = self.Get()) menu->AddFriendButtonClicked();
    });
}

// Subscribes to SendFriendRequestActionTriggered and not to the button's handler, because the
// input action can fire when the button could not be pressed and needs the extra checks made
// there.
void OnlineFriendManagementUI::SubscribeAddFriendInput() {
    RemoveInput();
    Top* top = Top::Instance();
    InputReader* reader = top ? top->GetInputReader() : nullptr;
    if (!reader) return;
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    _input = reader->OnOnlineSendFriendRequest.Subscribe([self] {
        if (auto* menu = self.Get()) menu->SendFriendRequestActionTriggered();
    });
}

UIOnlineFriendManagementListItem* OnlineFriendManagementUI::GetFriendListItem() {
    return OnlineListItemPool::Get(_friendListItems, _parts.makeItem, _parts.manageFriendsListContent);
}

std::vector<UIOnlineFriendManagementListItem*> OnlineFriendManagementUI::ShownItems() const {
    return OnlineListItemPool::Shown(_friendListItems);
}

// Switches to the list panel and rebuilds it from nothing. Old rows and both headers are hidden at
// once, then requests and friends are fetched one after the other, the second call being made from
// the first one's answer. That nesting puts requests above friends whatever time the service
// takes. The add button stays hidden until FinishRefresh.
void OnlineFriendManagementUI::ShowManageFriendsMenu() {
    _currentFriendRequestId.clear();
    if (_parts.addFriendSearchInput) _parts.addFriendSearchInput->SetText({});
    SubscribeManageInput();
    SetActive(_parts.manageFriendsPanel, true);
    SetActive(_parts.addFriendPanel, false);
    SetActive(_parts.manageFriendsAddFriendButton, false);
    for (const auto& ref : _friendListItems)
        if (auto* item = ref.Get()) item->GetGameObject()->SetActive(false);
    _currentMenuRT = _parts.manageFriendsPanel;

    // The count tells this menu's refreshes apart and the address tells menus apart, so the third
    // refresh gives "refresh-3-" and the address. The id is never empty, which is why GoBack can
    // cancel a refresh by clearing _friendListUpdateGuid.
    const std::string refresh = "refresh-" + std::to_string(++_refreshCount) + "-" +
                                std::to_string(reinterpret_cast<std::uintptr_t>(this));
    _friendListUpdateGuid = refresh;
    // Shared, because the place lambda is copied into both callbacks and they must go on counting
    // in the same sequence. With two requests and three friends, the requests header gets 0, the
    // requests 1 and 2, the friends header 3 and the friends 4 to 6.
    auto position = std::make_shared<int>(0);
    SetActive(_parts.friendRequestsHeader, false);
    SetActive(_parts.friendsHeader, false);
    OnlineManager* online = Online();
    if (!online) {
        FinishRefresh();
        return;
    }
    // Read once so that both fetches use the same setting, even if the flag changes between the
    // two answers.
    const bool cached = _useCachedFriendsListOnRefresh;
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    // Puts an entry at the next position and advances the count. The sibling index is set even
    // without a placeEntry callback, so the order in the hierarchy still follows the order of the
    // calls.
    auto place = [self, position](Engine::GameObject& entry) {
        auto* menu = self.Get();
        if (!menu) return;
        if (menu->_parts.placeEntry) menu->_parts.placeEntry(entry, *position);
        entry.GetTransform().SetSiblingIndex(*position);
        ++*position;
    };
    online->GetFriendRequests(
        [self, refresh, cached, place](bool success, const OnlinePlayerList* requests) {
            auto* menu = self.Get();
            if (!menu) return;
            // The requests header needs at least one request to appear. A failed or outdated
            // answer adds nothing here but still goes on to the friends list, so failing to get
            // requests does not keep the friends from being shown.
            if (success && requests && !requests->empty() && refresh == menu->_friendListUpdateGuid) {
                if (auto* header = menu->_parts.friendRequestsHeader) {
                    header->SetActive(true);
                    place(*header);
                }
                for (const auto& request : *requests) {
                    if (!request) continue;
                    UIOnlineFriendManagementListItem* item = menu->GetFriendListItem();
                    // No item means the pool could not supply a row, so the remaining requests are
                    // given up, though the friends list is still fetched.
                    if (!item) break;
                    item->GetGameObject()->SetActive(true);
                    item->Setup(request, menu->Online());
                    place(*item->GetGameObject());
                }
            }
            OnlineManager* service = menu->Online();
            if (!service) return menu->FinishRefresh();
            service->GetFriendsList(
                [self, refresh, place](bool ok, const OnlinePlayerList* friends) {
                    auto* m = self.Get();
                    if (!m) return;
                    // Checked again because the player may have left, or a newer refresh may have
                    // begun, between the two answers. Returning without FinishRefresh leaves that
                    // step to the newer refresh, if there is one.
                    if (refresh != m->_friendListUpdateGuid) {
                        Platform::Log::Message(StaleListMessage);
                        return;
                    }
                    // Unlike the requests header, the friends header appears on any successful
                    // answer that carries a list, even an empty one.
                    if (ok && friends) {
                        if (auto* header = m->_parts.friendsHeader) {
                            header->SetActive(true);
                            place(*header);
                        }
                        for (const auto& player : *friends) {
                            // The list may hold the local player's own entry, which gets no row.
                            // An entry without FriendData is still shown.
                            if (!player || (player->FriendData && player->FriendData->IsLocalPlayer())) continue;
                            UIOnlineFriendManagementListItem* item = m->GetFriendListItem();
                            if (!item) break;
                            item->GetGameObject()->SetActive(true);
                            item->Setup(player, m->Online());
                            place(*item->GetGameObject());
                        }
                    }
                    m->FinishRefresh();
                },
                cached);
        },
        cached);
}

// Last step of a refresh, also taken when there is no online service or a fetch failed, so the
// menu becomes usable again either way. Setting the flag back to true limits an uncached fetch to
// the one refresh that asked for it.
void OnlineFriendManagementUI::FinishRefresh() {
    _useCachedFriendsListOnRefresh = true;
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    OnNextFrame([self] {
        auto* menu = self.Get();
        // The player may have opened the search panel during the wait. The add button must then
        // stay hidden and the focus must not be pulled back to the list.
        if (!menu || menu->_currentMenuRT.Get() != menu->_parts.manageFriendsPanel) return;
        SetActive(menu->_parts.manageFriendsAddFriendButton, true);
        // Has to come before EnsureFocusInside, so the marker is on the right row when focus is
        // settled.
        menu->UpdateSelectableCandidate();
        menu->SetInteractable();
        menu->EnsureFocusInside();
    });
}

// Leaves exactly one marker among the shown rows that have a button, on the first of them. Rows
// are reused between refreshes, so a row that was first before may still carry a marker and has to
// lose it. With three such rows and an old marker on the second, the first gains one and the
// second loses its own.
void OnlineFriendManagementUI::UpdateSelectableCandidate() {
    bool assigned = false;
    for (UIOnlineFriendManagementListItem* item : ShownItems()) {
        UIButton* button = item->Button();
        if (!button) continue;
        auto* marker = button->GetGameObject()->GetComponent<UISelectableCandidate>();
        const bool wants = !assigned;
        assigned = true;
        if (wants && !marker) button->GetGameObject()->AddComponent<UISelectableCandidate>();
        if (!wants && marker) Engine::DestroyImmediate(marker);
    }
}

void OnlineFriendManagementUI::SetStatus(const std::string& text) {
    if (auto* label = _parts.addFriendSearchStatusLabel) label->SetText(text);
}

void OnlineFriendManagementUI::AddFriendButtonClicked() {
    // Both the button and the input action arrive here, and the input action can fire while a
    // refresh or a request has interaction turned off.
    if (!IsInteractable() || _currentMenuRT.Get() == _parts.addFriendPanel) return;
    ShowAddFriendMenu();
}

// Opens the search panel in its starting state: empty text, search button unusable and send button
// hidden until a search finds someone. A refresh still under way is not cancelled; its rows go
// into the hidden list panel, and FinishRefresh sees that another panel is up.
void OnlineFriendManagementUI::ShowAddFriendMenu() {
    SetActive(_parts.manageFriendsPanel, false);
    SetActive(_parts.addFriendPanel, true);
    SetActive(_parts.manageFriendsAddFriendButton, false);
    if (_parts.addFriendSearchInput) _parts.addFriendSearchInput->SetText({});
    SetButtonUsable(_parts.addFriendSearchButton, false);
    SetActive(_parts.addFriendSendRequestButton, false);
    SetStatus(GameText::GetStringAndReplaceSymbols("#onlineFriendSearchPrompt"));
    _currentMenuRT = _parts.addFriendPanel;
    SubscribeAddFriendInput();
    // Focus goes to the text field only if it is active in the hierarchy; otherwise the selection
    // is left as it is.
    if (auto* search = _parts.addFriendSearchInput)
        if (auto* field = search->Field(); field && field->GetGameObject()->ActiveInHierarchy())
            if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(field->GetGameObject());
}

void OnlineFriendManagementUI::OnAddFriendSearchInputUpdated(const std::string& text) {
    // The length is taken after decoding and not from the raw string, so the minimum is not
    // measured in bytes. A text of exactly MinSearchLength is enough.
    SetButtonUsable(_parts.addFriendSearchButton, static_cast<int>(VXToolbox::TextCase::Decode(text).size()) >= MinSearchLength);
}

// Moves focus on to the search button once the text is finished, but only if the text was long
// enough to make that button usable. The move waits a frame so that it comes after the current
// handling of the field, and the button is held by reference because it may be gone by then.
void OnlineFriendManagementUI::OnAddFriendSearchInputComplete() {
    if (!IsButtonUsable(_parts.addFriendSearchButton)) return;
    Engine::ObjectRef<UIButton> button(_parts.addFriendSearchButton);
    OnNextFrame([button] {
        if (auto* b = button.Get())
            if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(b->GetGameObject());
    });
}

void OnlineFriendManagementUI::SearchForUserButtonClicked() {
    // Forgets the previous result before anything else, so the send action can't go to the person
    // found earlier while a new search is running or after it fails.
    _currentFriendRequestId.clear();
    OnlineManager* online = Online();
    if (!online || !_parts.addFriendSearchInput) return;
    DisableInteraction();
    SetStatus(GameText::GetStringAndReplaceSymbols("#onlineSearchingHold"));
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    online->FindPlayerByName(_parts.addFriendSearchInput->Text(),
                             [self](bool success, const std::string& id, const std::string& name) {
                                 auto* menu = self.Get();
                                 if (!menu) return;
                                 menu->SetInteractable();
                                 // Three outcomes: success with an id is a match, success with an
                                 // empty id means nobody has that name, and no success is an
                                 // error. Only the first stores an id and reveals the send button.
                                 if (success && !id.empty()) {
                                     menu->_currentFriendRequestId = id;
                                     menu->SetStatus(FormatText("#onlineFriendSearchFound", {{"@username", PeerText::Plain(name)}}));
                                     SetActive(menu->_parts.addFriendSendRequestButton, true);
                                     return;
                                 }
                                 menu->SetStatus(GameText::GetStringAndReplaceSymbols(
                                     success ? "#onlineFriendSearchNotFound" : "#onlineFriendSearchError"));
                                 SetActive(menu->_parts.addFriendSendRequestButton, false);
                             });
}

void OnlineFriendManagementUI::SendFriendRequestActionTriggered() {
    // The input action is not tied to a visible button, so it checks what the button would imply:
    // interaction is on, the search panel is up and a search has found someone.
    if (!IsInteractable() || _currentMenuRT.Get() != _parts.addFriendPanel || _currentFriendRequestId.empty()) return;
    SendFriendRequestButtonClicked();
}

void OnlineFriendManagementUI::SendFriendRequestButtonClicked() {
    if (_currentFriendRequestId.empty()) return;
    OnlineManager* online = Online();
    if (!online) return;
    DisableInteraction();
    SetStatus(GameText::GetStringAndReplaceSymbols("#onlineFriendSendingRequestHold"));
    // The answer clears the member, so the call gets a copy of its own that stays unchanged while
    // it runs.
    const std::string id = _currentFriendRequestId;
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    online->SendFriendRequest(id, [self](OnlineSendFriendRequestResult result) {
        auto* menu = self.Get();
        if (!menu) return;
        // Cleared on failure as well, so another attempt needs a new search.
        menu->_currentFriendRequestId.clear();
        if (result == OnlineSendFriendRequestResult::Success) {
            menu->SetInteractable();
            menu->RemoveInput();
            // With the search panel still up, this returns to the list and starts a new refresh.
            menu->GoBack();
            return;
        }
        menu->ShowOperationError("#onlineFriendRequestNotSentHeader", FriendRequestErrorKey(result));
    });
}

// Shows an error for an operation that had turned interaction off. The callback that turns it on
// again is handed to the window; if there is no window it runs directly, since the menu would
// otherwise stay locked.
void OnlineFriendManagementUI::ShowOperationError(const std::string& headerKey, const std::string& textKey) {
    UIErrorModalWindow* window = Modals() ? Modals()->Error() : nullptr;
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    auto back = [self] {
        if (auto* menu = self.Get()) menu->SetInteractable();
    };
    if (!window) return back();
    window->Show(GameText::GetStringAndReplaceSymbols(headerKey), GameText::GetStringAndReplaceSymbols(textKey), back);
}

// Takes only an id and works out what it stands for: a match in the friends list offers removal,
// and if there is none the requests are searched and an answer is offered. An id in both lists is
// therefore treated as a friend. Both lookups pass true for the cached argument, like an ordinary
// refresh.
void OnlineFriendManagementUI::FriendItemClicked(const std::string& friendId) {
    OnlineManager* online = Online();
    if (!online) return;
    DisableInteraction();
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    online->GetFriendsList(
        [self, friendId](bool success, const OnlinePlayerList* friends) {
            auto* menu = self.Get();
            if (!menu) return;
            if (!success) return menu->ShowOperationError("#onlineOperationErrorHeader", "#onlineOperationError");
            UIConfirmationModalWindow* window = menu->Modals() ? menu->Modals()->Confirmation() : nullptr;
            if (const OnlinePlayer* found = FindIn(friends, friendId)) {
                if (!window) return menu->SetInteractable();
                UIConfirmationModalWindowConfig config;
                config.HeaderText = GameText::GetStringAndReplaceSymbols("#onlineRemoveFriendHeader");
                config.DescriptionText = FormatText("#onlineRemoveFriend", {{"@friendName", PeerText::Plain(found->Name)}});
                config.HideExtraButton = true;
                // Keeps the id and not the found pointer, which belongs to a list that may be gone
                // when the player confirms.
                config.OnConfirm = [self, friendId] {
                    if (auto* m = self.Get()) m->RemoveFriend(friendId);
                };
                config.OnClose = [self] {
                    if (auto* m = self.Get()) m->SetInteractable();
                };
                window->Show(std::move(config));
                return;
            }
            OnlineManager* service = menu->Online();
            if (!service) return menu->SetInteractable();
            service->GetFriendRequests(
                [self, friendId](bool ok, const OnlinePlayerList* requests) {
                    auto* m = self.Get();
                    if (!m) return;
                    if (!ok) return m->ShowOperationError("#onlineOperationErrorHeader", "#onlineOperationError");
                    const OnlinePlayer* request = FindIn(requests, friendId);
                    UIConfirmationModalWindow* confirm = m->Modals() ? m->Modals()->Confirmation() : nullptr;
                    // The request may no longer be in the list, and then there is nothing to
                    // answer, so control simply goes back to the player.
                    if (!request || !confirm) return m->SetInteractable();
                    UIConfirmationModalWindowConfig config;
                    config.HeaderText = GameText::GetStringAndReplaceSymbols("#onlineFriendRequestAnswerHeader");
                    config.DescriptionText = FormatText("#onlineFriendRequestAnswer", {{"@friendName", PeerText::Plain(request->Name)}});
                    config.ConfirmButtonText = GameText::GetString("#onlineAccept");
                    config.CancelButtonText = GameText::GetString("#onlineReject");
                    config.ExtraButtonText = GameText::GetString("#onlineSkip");
                    config.OnConfirm = [self, friendId] {
                        if (auto* a = self.Get()) a->SendFriendRequestResponse(friendId, true);
                    };
                    // Cancel is a real answer here: it rejects the request. Leaving it undecided
                    // is what the extra button is for.
                    config.OnCancel = [self, friendId] {
                        if (auto* a = self.Get()) a->SendFriendRequestResponse(friendId, false);
                    };
                    // Skip answers nothing: the window closes and the request stays.
                    Engine::ObjectRef<UIConfirmationModalWindow> window(confirm);
                    config.OnExtraButton = [window] {
                        if (auto* w = window.Get()) w->Close();
                    };
                    config.OnClose = [self] {
                        if (auto* a = self.Get()) a->SetInteractable();
                    };
                    confirm->Show(std::move(config));
                },
                true);
        },
        true);
}

// Carries out a confirmed removal. On success interaction stays off through the refresh that
// follows, and FinishRefresh turns it on; on failure ShowOperationError sees to that.
void OnlineFriendManagementUI::RemoveFriend(const std::string& friendId) {
    OnlineManager* online = Online();
    if (!online) return;
    DisableInteraction();
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    online->RemoveFriend(friendId, [self](bool success) {
        auto* menu = self.Get();
        if (!menu) return;
        if (success) {
            // Must be set before ShowManageFriendsMenu, which reads it at the start of the
            // refresh. A cached list could still contain the friend just removed.
            menu->_useCachedFriendsListOnRefresh = false;
            menu->ShowManageFriendsMenu();
            return;
        }
        menu->ShowOperationError("#onlineRemoveFriendErrorHeader", "#onlineRemoveFriendError");
    });
}

// Sends either answer through the same call, with accept choosing which.
void OnlineFriendManagementUI::SendFriendRequestResponse(const std::string& friendId, bool accept) {
    OnlineManager* online = Online();
    if (!online) return;
    DisableInteraction();
    Engine::ObjectRef<OnlineFriendManagementUI> self(this);
    online->AcceptOrRejectFriendRequest(friendId, accept, [self](OnlineFriendRequestStatus status) {
        auto* menu = self.Get();
        if (!menu) return;
        // Either status means the answer went through, so the list is fetched afresh: the request
        // should leave it and an accepted player should join the friends. Any other status becomes
        // an error text and the list stays as it was.
        if (status == OnlineFriendRequestStatus::Accepted || status == OnlineFriendRequestStatus::Declined) {
            menu->_useCachedFriendsListOnRefresh = false;
            menu->ShowManageFriendsMenu();
            return;
        }
        menu->ShowOperationError("#onlineOperationErrorHeader", FriendRequestAnswerErrorKey(status));
    });
}

} // namespace QOVA
