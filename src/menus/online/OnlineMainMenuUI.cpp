/*
 * Runs the signed-in player's first online screen, built around a ranked table of friends. Each
 * change of table type or period goes through UpdateFriendsList, which hides the rows, locks the
 * menu, asks the online service for friends and, when the answer comes, ranks them and fills rows
 * taken from a pool. A request number shared with the callback discards answers to superseded
 * requests. Input events and buttons lead to the same handlers, but the events are also ignored
 * while the menu is locked. Callbacks hold an ObjectRef and check it, because the menu may be gone
 * when they run.
 */
#include "menus/online/OnlineMainMenuUI.h"
#include "menus/online/OnlineListItemPool.h"

#include <algorithm>

#include "agency/bio/BioCardBuilder.h"
#include "core/toolbox/TextCase.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/ui/Label.h"
#include "input/InputReader.h"
#include "input/UISelectableCandidate.h"
#include "menus/main_menu/MainMenuRules.h"
#include "menus/online/OnlineFriendComparisonUI.h"
#include "menus/online/OnlineFriendManagementUI.h"
#include "menus/online/OnlineMenuModals.h"
#include "menus/online/OnlineSubSceneRoot.h"
#include "menus/online/UIConfirmationModalWindow.h"
#include "menus/online/UIErrorModalWindow.h"
#include "menus/online/UIOnlineFriendHighscoreListItem.h"
#include "menus/online/UIOnlinePortrait.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "online/OnlineFriendData.h"
#include "online/OnlineManager.h"
#include "shell/Top.h"
#include "ui/UIButton.h"
#include "ui/UINameBadge.h"

namespace QOVA {

namespace {
using Model::GameText;

// Alphabetical the way a reader expects: letter case aside first, then as written.
bool NameBefore(const std::string& a, const std::string& b) {
    // Lowers decoded characters, not bytes, so a letter stored in several bytes is handled as one.
    auto lower = [](const std::string& s) {
        auto points = VXToolbox::TextCase::Decode(s);
        for (auto& c : points) c = VXToolbox::TextCase::ToLower(c);
        return points;
    };
    const auto la = lower(a), lb = lower(b);
    // Lowered names decide first, so "anna" comes before "Bob" although 'B' is the smaller byte.
    // Names that differ only in case, such as "Anna" and "anna", fall to the raw comparison, which
    // gives them a fixed order.
    if (la != lb) return la < lb;
    return a < b;
}
} // namespace

void OnlineMainMenuUI::SetParts(Parts parts) {
    _parts = std::move(parts);
    // The buttons may outlive the menu, so their handlers look it up through this reference on
    // each click.
    Engine::ObjectRef<OnlineMainMenuUI> self(this);
    auto bind = [&](UIButton* button, void (OnlineMainMenuUI::*action)()) {
        if (!button) return;
        button->AssignOnClick([self, action] {
            if (auto* menu = self.Get()) (menu->*action)();
        });
    };
    bind(_parts.signOutButton, &OnlineMainMenuUI::SignOutButtonClicked);
    bind(_parts.friendsButton, &OnlineMainMenuUI::FriendManagementButtonClicked);
    bind(_parts.backButton, &OnlineMainMenuUI::GoBack);
}

// The result is the key RankPlayers looks up in a friend's Stats: Reputation with ThisWeek gives
// "weekly_rep". Any type other than Reputation takes the matches keys.
std::string OnlineMainMenuUI::StatKey(OnlineFriendHighscoreTableType type, OnlineFriendHighscoreTablePeriod period) {
    const bool week = period == OnlineFriendHighscoreTablePeriod::ThisWeek;
    if (type == OnlineFriendHighscoreTableType::Reputation) return week ? "weekly_rep" : "all_time_rep";
    return week ? "weekly_matches" : "all_time_matches";
}

// Splits the players into two lists, sorts each by its own rule and joins them. With scores A 5, B
// 9 and C 9 the ranks are B 1, C 2 and A 3, so equal scores still get different numbers.
std::vector<OnlineMainMenuUI::Ranked> OnlineMainMenuUI::RankPlayers(const OnlinePlayerList& players,
                                                                    const std::string& statKey) {
    std::vector<Ranked> ranked, unranked;
    for (const auto& player : players) {
        if (!player) continue;
        const auto* data = player->FriendData.get();
        // Being active this week is required for the all-time keys too, so an inactive friend is
        // unranked in every table, whatever their stats hold.
        if (data && player->IsActiveThisWeek) {
            const auto stat = data->Stats.find(statKey);
            if (stat != data->Stats.end()) {
                ranked.push_back({player, 0, stat->second});
                continue;
            }
        }
        unranked.push_back({player, -1, 0});
    }
    // The stable sort keeps players with equal scores in the order the service listed them; ranks
    // must be given after it, since they are just positions plus one.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.Score > b.Score; });
    for (std::size_t i = 0; i < ranked.size(); ++i) ranked[i].Rank = static_cast<int>(i) + 1;
    std::stable_sort(unranked.begin(), unranked.end(),
                     [](const Ranked& a, const Ranked& b) { return NameBefore(a.Player->Name, b.Player->Name); });
    ranked.insert(ranked.end(), unranked.begin(), unranked.end());
    return ranked;
}

void OnlineMainMenuUI::Show() {
    OnlineMenuUI::Show();
    UpdateFriendsList();
    SubscribeInput();
    // Switched off until the answer arrives, so a badge from an earlier showing does not linger; a
    // failed request leaves it off.
    if (_parts.friendNotifications) _parts.friendNotifications->SetActive(false);
    if (OnlineManager* online = Online()) {
        Engine::ObjectRef<OnlineMainMenuUI> self(this);
        online->GetFriendRequests(
            [self](bool success, const OnlinePlayerList* players) {
                auto* menu = self.Get();
                if (!menu || !success) return;
                // A null list counts as zero requests, and an empty label text switches the badge
                // off.
                const std::string text = MainMenuRules::FriendRequestsLabel(players ? players->size() : 0);
                if (menu->_parts.friendNotifications) menu->_parts.friendNotifications->SetActive(!text.empty());
                if (menu->_parts.friendNotificationsLabel) menu->_parts.friendNotificationsLabel->SetText(text);
            },
            true);
    }
    // Converted to float because integer division would drop the fraction the limit depends on:
    // 1920 by 1080 gives 1.78 and shows the button, 1024 by 768 gives 1.33 and hides it. A height
    // of zero hides it without dividing.
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    if (_parts.signOutButton)
        _parts.signOutButton->GetGameObject()->SetActive(height > 0 && width / height > SignOutButtonMinAspect);
    // The main pin's sprite is requested before the name badge is set up below; without a state, a
    // chosen pin or a database entry this step is skipped.
    const auto& state = Model::GameState::Current();
    if (state && !state->Player.BelvyPinsProgress.MainPin().empty())
        if (const auto pin = Model::BelvyPinsDatabase::GetPin(state->Player.BelvyPinsProgress.MainPin()))
            BioCardBuilder::EnsurePinSprite(pin->SpriteName);
    if (_parts.nameBadge) _parts.nameBadge->Setup();
    if (_parts.portrait) _parts.portrait->ShowCharacter(state ? state->Player.Avatar : nullptr, "happy player");
}

void OnlineMainMenuUI::Hide() {
    OnlineMenuUI::Hide();
    RemoveInput();
}

void OnlineMainMenuUI::GoBack() {
    // The base switches off the current panel, then Close calls the overridden Hide, which drops
    // the input, and raises OnClose.
    OnlineMenuUI::GoBack();
    Close();
}

void OnlineMainMenuUI::RemoveInput() { _input.clear(); }

void OnlineMainMenuUI::SubscribeInput() {
    // Drops earlier subscriptions first, since a second Show without a Hide would otherwise leave
    // two handlers per event and scroll the table twice per press.
    RemoveInput();
    Top* top = Top::Instance();
    InputReader* reader = top ? top->GetInputReader() : nullptr;
    if (!reader) return;
    Engine::ObjectRef<OnlineMainMenuUI> self(this);
    auto on = [&](Platform::Event<>& event, void (OnlineMainMenuUI::*action)()) {
        _input.push_back(event.Subscribe([self, action] {
            // The lock is checked here because these events do not pass through the canvas group:
            // a press is ignored while a shared window is open or the friends list is loading.
            if (auto* menu = self.Get(); menu && menu->IsInteractable()) (menu->*action)();
        }));
    };
    on(reader->OnOnlineNextCategory, &OnlineMainMenuUI::ScrollHighscoresRight);
    on(reader->OnOnlinePreviousCategory, &OnlineMainMenuUI::ScrollHighscoresLeft);
    on(reader->OnOnlineTriggerFriends, &OnlineMainMenuUI::FriendManagementButtonClicked);
    on(reader->OnOnlineTriggerSignOut, &OnlineMainMenuUI::SignOutButtonClicked);
}

// Steps through four views and wraps: matches this week, reputation this week, matches all time,
// reputation all time. The period flips only when the type goes from reputation back to matches.
void OnlineMainMenuUI::ScrollHighscoresRight() {
    if (_highscoreTableType == OnlineFriendHighscoreTableType::Matches) {
        _highscoreTableType = OnlineFriendHighscoreTableType::Reputation;
    } else {
        _highscoreTableType = OnlineFriendHighscoreTableType::Matches;
        _highscoreTablePeriod = _highscoreTablePeriod == OnlineFriendHighscoreTablePeriod::ThisWeek
                                    ? OnlineFriendHighscoreTablePeriod::AllTime
                                    : OnlineFriendHighscoreTablePeriod::ThisWeek;
    }
    UpdateFriendsList();
}

// Exact reverse of ScrollHighscoresRight, so the period flips when leaving matches: from matches
// this week it goes to reputation all time.
void OnlineMainMenuUI::ScrollHighscoresLeft() {
    if (_highscoreTableType == OnlineFriendHighscoreTableType::Reputation) {
        _highscoreTableType = OnlineFriendHighscoreTableType::Matches;
    } else {
        _highscoreTableType = OnlineFriendHighscoreTableType::Reputation;
        _highscoreTablePeriod = _highscoreTablePeriod == OnlineFriendHighscoreTablePeriod::ThisWeek
                                    ? OnlineFriendHighscoreTablePeriod::AllTime
                                    : OnlineFriendHighscoreTablePeriod::ThisWeek;
    }
    UpdateFriendsList();
}

// The pool picks by visibility, so a returned row must be switched on before the next call or the
// same row comes back.
UIOnlineFriendHighscoreListItem* OnlineMainMenuUI::GetFriendListItem() {
    return OnlineListItemPool::Get(_friendListItems, _parts.makeItem, _parts.friendsListContent);
}

std::vector<UIOnlineFriendHighscoreListItem*> OnlineMainMenuUI::ShownItems() const {
    return OnlineListItemPool::Shown(_friendListItems);
}

void OnlineMainMenuUI::UpdateFriendsList() {
    // Locked until the latest request is answered; the callback unlocks before looking at success,
    // so a failure cannot leave the menu stuck.
    DisableInteraction();
    const bool reputation = _highscoreTableType == OnlineFriendHighscoreTableType::Reputation;
    if (_parts.friendsListTableTitleLabel)
        _parts.friendsListTableTitleLabel->SetText(
            GameText::GetStringAndReplaceSymbols(reputation ? "#onlineTableReputation" : "#onlineTableMatchesMade"));
    const bool allTime = _highscoreTablePeriod == OnlineFriendHighscoreTablePeriod::AllTime;
    if (_parts.friendsListTablePeriodLabel)
        _parts.friendsListTablePeriodLabel->SetText(
            GameText::GetStringAndReplaceSymbols(allTime ? "#onlinePeriodAllTime" : "#onlinePeriodThisWeek"));
    // Hiding the rows is also what returns them to the pool for the refill.
    for (const auto& ref : _friendListItems)
        if (auto* item = ref.Get()) item->GetGameObject()->SetActive(false);
    OnlineManager* online = Online();
    if (!online) {
        SetInteractable();
        UpdateSelectableCandidate();
        return;
    }
    // Only the latest view fills the table.
    const int request = ++_listRequest;
    const std::string key = StatKey(_highscoreTableType, _highscoreTablePeriod);
    Engine::ObjectRef<OnlineMainMenuUI> self(this);
    online->GetFriendsList(
        [self, request, key](bool success, const OnlinePlayerList* players) {
            auto* menu = self.Get();
            // If requests 4 and 5 are both under way, answer 4 finds the counter at 5 and leaves
            // without touching rows or lock; answer 5 does the work.
            if (!menu || request != menu->_listRequest) return;
            menu->SetInteractable();
            if (success && players) {
                menu->_currentHighscoresDict.clear();
                int position = 0;
                for (const Ranked& row : RankPlayers(*players, key)) {
                    // Unranked players stay out of the map, so a missing id means no rank, while a
                    // stored 0 is a real score.
                    if (row.Rank != -1) menu->_currentHighscoresDict[row.Player->ID] = row.Score;
                    UIOnlineFriendHighscoreListItem* item = menu->GetFriendListItem();
                    // Without a row maker or content the remaining players are left out.
                    if (!item) break;
                    item->GetGameObject()->SetActive(true);
                    item->Setup(row.Player, row.Rank, row.Score, menu->Online());
                    if (menu->_parts.placeItem) menu->_parts.placeItem(*item, position);
                    // ShownItems sorts by sibling index, so this keeps its order equal to the
                    // ranking even when the pool hands rows out in another order.
                    item->GetTransform().SetSiblingIndex(position);
                    ++position;
                }
            }
            // Must follow the fill, as it marks the first row shown. The focus check comes after
            // unlocking because it looks for a control that is interactable.
            menu->UpdateSelectableCandidate();
            menu->EnsureFocusInside();
        },
        true);
}

// Leaves one marker among the shown rows, on the first that has a button. Reused rows can carry a
// marker from an earlier table, so later rows have theirs removed.
void OnlineMainMenuUI::UpdateSelectableCandidate() {
    bool assigned = false;
    for (UIOnlineFriendHighscoreListItem* item : ShownItems()) {
        UIButton* button = item->Button();
        if (!button) continue;
        auto* marker = button->GetGameObject()->GetComponent<UISelectableCandidate>();
        const bool wants = !assigned;
        assigned = true;
        if (wants && !marker) button->GetGameObject()->AddComponent<UISelectableCandidate>();
        if (!wants && marker) Engine::DestroyImmediate(marker);
    }
}

void OnlineMainMenuUI::FriendManagementButtonClicked() {
    if (auto* root = OnlineSceneRoot()) root->PushMenu<OnlineFriendManagementUI>(true);
}

void OnlineMainMenuUI::FriendItemClicked(const std::string& friendId) {
    const auto& state = Model::GameState::Current();
    // The player's own row is in the table too, and choosing it does nothing.
    if (state && friendId == state->Online.ID) return;
    OnlineSubSceneRoot* root = OnlineSceneRoot();
    if (!root) return;
    // Set before the push, so the id is already in place when the comparison menu opens.
    root->CurrentFriendId = friendId;
    root->PushMenu<OnlineFriendComparisonUI>(true);
}

void OnlineMainMenuUI::SignOutButtonClicked() {
    UIConfirmationModalWindow* window = Modals() ? Modals()->Confirmation() : nullptr;
    if (!window) return;
    Engine::ObjectRef<OnlineMainMenuUI> self(this);
    UIConfirmationModalWindowConfig config;
    config.HeaderText = GameText::GetStringAndReplaceSymbols("#onlineSignOutHeader");
    config.DescriptionText = GameText::GetStringAndReplaceSymbols("#onlineSignOut");
    config.HideExtraButton = true;
    // Menu, state and service are looked up again on confirming, since any of them may have
    // changed while the window was open.
    config.OnConfirm = [self] {
        auto* menu = self.Get();
        const auto& state = Model::GameState::Current();
        OnlineManager* online = menu ? menu->Online() : nullptr;
        if (!menu || !state || !online) return;
        online->SignOut(state->Online, [self](bool success) {
            auto* m = self.Get();
            UIErrorModalWindow* error = m && m->Modals() ? m->Modals()->Error() : nullptr;
            if (!m || !error) return;
            if (success) {
                // The error window also carries the success message, and closing the menu is left
                // to the callback given to it, not done here.
                error->Show(GameText::GetStringAndReplaceSymbols("#onlineSignedOutHeader"),
                            GameText::GetStringAndReplaceSymbols("#onlineSignedOut"), [self] {
                                if (auto* again = self.Get()) again->Close();
                            });
            } else {
                const std::string text = GameText::GetStringAndReplaceSymbols("#onlineSignOutErrorHeader");
                error->Show(text, text);
            }
        });
    };
    window->Show(std::move(config));
}

} // namespace QOVA
