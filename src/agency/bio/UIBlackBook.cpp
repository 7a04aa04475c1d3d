/*
 * Runs a paged list of candidates for the current client, with pins and an extra page of online
 * friends. Setup sorts the candidates and draws the first page; each later change of page or pin
 * leads to UpdateCandidatesList, which redraws buttons, tabs and messages from _pageIndex and
 * _isOnlinePage. Friends arrive through nested callbacks in FetchFriends and rest in a static
 * store shared by every book, so a reopened book can show them without a new fetch. Candidate
 * buttons find their book among their parents and pass clicks up to it.
 */
#include "agency/bio/UIBlackBook.h"

#include <cctype>

#include <fmt/format.h>

#include "agency/bio/UIBio.h"
#include "agency/phone_a_friend/UIPhoneAFriendMenu.h"
#include "agency/salon/SalonWidgets.h"
#include "core/toolbox/ArrayToolbox.h"
#include "online/OnlineFriendData.h"
#include "online/OnlineManager.h"
#include "shell/Top.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterCandidateState.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/matchmaking/ClientCandidatesListCreator.h"
#include "model/matchmaking/Lobby.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
using SalonUi::SetShown;
// A button with a state controller is changed through that alone. The engine's own Button is the
// fallback, and a button with neither stays as it is.
void SetBookButtonInteractable(UIButton* button, bool interactable) {
    if (!button) return;
    if (auto* state = button->ButtonStateController())
        state->SetInteractable(interactable);
    else if (auto* engineButton = button->GetGameObject()->GetComponent<Engine::UI::Button>())
        engineButton->SetInteractable(interactable);
}

// The friends' characters on the online page, kept for the whole run with the client they suit.
struct SharedFriends {
    std::vector<std::shared_ptr<Model::Character>> friends;
    // Tells an empty answer from no answer yet: an empty list counts as "no suitable friends" only
    // once this is true.
    bool loaded = false;
    // Weak, so the store doesn't keep a former client alive. Once that client is gone, lock()
    // gives null.
    std::weak_ptr<Model::Character> client;
};
// The store is built on the first call and outlives any single book, so callbacks may use it even
// after their book has gone.
SharedFriends& Friends() {
    static SharedFriends shared;
    return shared;
}

constexpr const char* kTabChangeSound = "black_book_tab_change";
} // namespace

// ---- candidate button ----

UIBlackBook* UIBlackBookCandidateButton::Book() const { return GetGameObject()->GetComponentInParent<UIBlackBook>(); }

void UIBlackBookCandidateButton::Setup(const std::shared_ptr<Model::Character>& character) {
    _character = character;
    // With a null character the widgets keep their old contents, but Clicked and TogglePin do
    // nothing, since both test _character.
    if (!character) return;
    if (_parts.nameLabel) _parts.nameLabel->SetText(character->DisplayName());
    if (_parts.genderImage) _parts.genderImage->ChangeSprite(UIBio::GenderSprite(static_cast<int>(character->Gender)));
    if (_parts.sexuality) _parts.sexuality->Setup(*character);
    if (_parts.occupationLabel && character->Personality) {
        std::string job =
            Model::GameText::GetStringAndReplaceSymbolsWithGender(character->Personality->Occupation(), character->Gender);
        // The cast matters because islower and toupper are undefined for negative values, which a
        // plain char can hold. "baker" becomes "Baker", and the empty test guards job[0].
        if (!job.empty() && std::islower(static_cast<unsigned char>(job[0])))
            job[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(job[0])));
        _parts.occupationLabel->SetText(job);
    }
    int goodDates = 0;
    bool badDate = false;
    const auto& state = Model::GameState::Current();
    if (state && state->Client() && state->ClientDatingHistory) {
        auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(character->ID());
        badDate = history->HadBadDate();
        goodDates = history->NumGoodDates();
    }
    SetShown(_parts.badDateBacking, badDate);
    SetShown(_parts.occupationBacking, !badDate);
    // One bad date hides all hearts, however many good dates there were. With 2 good dates and 3
    // heart widgets, hearts 0 and 1 show; with 5 good dates all 3 show and the rest are not drawn.
    const int hearts = badDate ? 0 : goodDates;
    SetShown(_parts.heartsBacking, hearts > 0);
    for (std::size_t k = 0; k < _parts.hearts.size(); ++k) SetShown(_parts.hearts[k], static_cast<int>(k) < hearts);
    const bool canPin = state && state->Progression.CanPinCandidates && character->IsCandidate() &&
                        !character->IsOnlineCharacter();
    if (_parts.pinButton) _parts.pinButton->GetGameObject()->SetActive(canPin);
    // A character that can't be pinned is drawn as unpinned, whatever its stored state says.
    const bool pinned = canPin && character->CandidateState() && character->CandidateState()->IsPinned;
    SetShown(_parts.pinnedVisuals, pinned);
    SetShown(_parts.unpinnedVisuals, !pinned);
}

void UIBlackBookCandidateButton::Clicked() {
    if (UIBlackBook* book = Book(); book && _character) book->CandidateButtonClicked(_character);
}

void UIBlackBookCandidateButton::TogglePin() {
    UIBlackBook* book = Book();
    if (!book || !_character || !_character->CandidateState()) return;
    // Reads the stored state at the moment of the click, not what the button shows, so the toggle
    // always goes from the real value.
    if (_character->CandidateState()->IsPinned)
        book->UnpinCandidateButtonClicked(_character);
    else
        book->PinCandidateButtonClicked(_character);
}

// ---- the book ----

void UIBlackBook::SetParts(const Parts& parts) {
    _parts = parts;
    for (int i = 0; i < static_cast<int>(_parts.tabs.size()); ++i)
        if (UIButton* tab = _parts.tabs[static_cast<std::size_t>(i)].button) {
            Engine::ObjectRef<UIBlackBook> self(this);
            // The handler holds a handle to the book and its own copy of i. If the book is
            // destroyed first, Get() gives null and the click is ignored.
            tab->AssignOnClick([self, i] {
                if (auto* book = self.Get()) book->TabButtonClicked(i);
            });
        }
    Engine::ObjectRef<UIBlackBook> self(this);
    if (_parts.onlineTabButton)
        _parts.onlineTabButton->AssignOnClick([self] {
            if (auto* book = self.Get()) book->OnlineTabButtonClicked();
        });
    if (_parts.phoneAFriendButton)
        _parts.phoneAFriendButton->AssignOnClick([self] {
            if (auto* book = self.Get()) book->PhoneAFriendButtonClicked();
        });
}

void UIBlackBook::Awake() {
    const auto& state = Model::GameState::Current();
    // Worked out here and only read by UpdateCandidatesList and NextPage, so going online later
    // doesn't bring up the tab by itself.
    _showOnlineTab = state && state->Progression.OnlineUnlocked && state->Online.HasID();
}

int UIBlackBook::UnlockedPages() const {
    const auto& state = Model::GameState::Current();
    // At least one page is open even with no game state or a stored count of 0, so UnlockedPages()
    // - 1 is always a valid page index.
    return state ? std::max(1, state->Progression.NumBlackBookPages) : 1;
}

void UIBlackBook::SetOnlineFriends(std::vector<std::shared_ptr<Model::Character>> friends) {
    auto& shared = Friends();
    if (friends.size() > MAX_FRIENDS_ON_AVATAR_TAB) friends.resize(MAX_FRIENDS_ON_AVATAR_TAB);
    shared.friends = std::move(friends);
    // Set for an empty list too. That is how a failed fetch ends: the page shows its message, and
    // the next click on the tab doesn't fetch again.
    shared.loaded = true;
    const auto& state = Model::GameState::Current();
    shared.client = state ? state->Client() : nullptr;
}

void UIBlackBook::ForgetOnlineFriends() {
    auto& shared = Friends();
    shared.friends.clear();
    shared.loaded = false;
}

std::vector<std::shared_ptr<Model::Character>> UIBlackBook::OnlineCandidates() const { return Friends().friends; }

void UIBlackBook::Setup() {
    _pageIndex = 0;
    _isOnlinePage = false;
    const auto& state = Model::GameState::Current();
    auto& shared = Friends();
    const auto client = state ? state->Client() : nullptr;
    // The friends were picked to suit one client, so a different client makes the list useless.
    // Clearing loaded as well lets the next visit to the online page fetch anew.
    if (shared.client.lock() != client) {
        ForgetOnlineFriends();
        shared.client = client;
    }
    if (_parts.phoneAFriendButton) _parts.phoneAFriendButton->GetGameObject()->SetActive(false);
    SetShown(_parts.noSuitableFriendsMessage, false);
    // Sorting fills _candidates, which the update then reads, so the order of these two calls
    // matters.
    SortCandidatesList();
    UpdateCandidatesList();
}

void UIBlackBook::SortCandidatesList() {
    const auto& state = Model::GameState::Current();
    _candidates.clear();
    if (state && state->Client())
        Model::ClientCandidatesListCreator::GetSortedCandidatesListForClient(*state->Client(), *state, _candidates);
}

void UIBlackBook::UpdateCandidatesList() {
    const auto& buttons = _parts.candidateButtons;
    const std::size_t perPage = buttons.size();
    if (!_isOnlinePage) {
        SetShown(_parts.noSuitableFriendsMessage, false);
        bool ranOut = false;
        for (std::size_t i = 0; i < perPage; ++i) {
            UIBlackBookCandidateButton* button = buttons[i];
            if (!button) continue;
            // With 6 buttons, button 2 on page 1 shows entry 2 + 6 * 1 = 8. If there are 10
            // entries, button 4 reaches index 10, so buttons 4 and 5 are hidden and the error is
            // logged once.
            const std::size_t index = i + perPage * static_cast<std::size_t>(_pageIndex);
            if (ranOut || index >= _candidates.size()) {
                if (!ranOut)
                    Platform::Log::Error(
                        fmt::format("Not enough candidates available for this black book page. Index: {0}", index));
                // Every button past the last entry is hidden, so none shows a candidate from another page.
                ranOut = true;
                button->GetGameObject()->SetActive(false);
                continue;
            }
            button->GetGameObject()->SetActive(true);
            button->Setup(_candidates[index]);
        }
        if (_parts.phoneAFriendButton) _parts.phoneAFriendButton->GetGameObject()->SetActive(false);
    } else {
        const auto& shared = Friends();
        for (std::size_t i = 0; i < perPage; ++i) {
            UIBlackBookCandidateButton* button = buttons[i];
            if (!button) continue;
            // The online page has no paging: friend i goes to button i, and friends beyond the
            // last button are not shown.
            const bool shown = i < shared.friends.size();
            button->GetGameObject()->SetActive(shown);
            if (shown) button->Setup(shared.friends[i]);
        }
        // While a fetch is still running, loaded is false, so the page stays empty without
        // claiming that nobody suits.
        const bool noneSuitable = shared.loaded && shared.friends.empty();
        SetShown(_parts.noSuitableFriendsMessage, noneSuitable);
        if (UIButton* phone = _parts.phoneAFriendButton) {
            phone->GetGameObject()->SetActive(true);
            // The marker is on the phone button just while no friend suits. Testing for it first
            // keeps repeated updates from adding a second one.
            auto* marker = phone->GetGameObject()->GetComponent<UISelectableCandidate>();
            if (noneSuitable && !marker)
                phone->GetGameObject()->AddComponent<UISelectableCandidate>();
            else if (!noneSuitable && marker)
                Engine::DestroyImmediate(marker);
        }
    }
    const int pages = UnlockedPages();
    for (int i = 0; i < static_cast<int>(_parts.tabs.size()); ++i) {
        const Tab& tab = _parts.tabs[static_cast<std::size_t>(i)];
        // With 2 unlocked pages, tabs 0 and 1 show their numbers and can be clicked; the later
        // ones stay visible behind a padlock.
        const bool unlocked = i < pages;
        if (tab.button) tab.button->GetGameObject()->SetActive(true);
        SetShown(tab.padlock, !unlocked);
        SetShown(tab.pageNumber, unlocked);
        SetBookButtonInteractable(tab.button, unlocked);
        SetShown(tab.selectedMarker, unlocked && i == _pageIndex && !_isOnlinePage);
    }
    if (_parts.onlineTabButton) {
        SetShown(_parts.onlineTabSelectedMarker, _isOnlinePage);
        _parts.onlineTabButton->GetGameObject()->SetActive(_showOnlineTab);
        SetBookButtonInteractable(_parts.onlineTabButton, !_isOnlinePage);
    }
}

void UIBlackBook::TabButtonClicked(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= UnlockedPages()) return;
    _isOnlinePage = false;
    _pageIndex = pageIndex;
    UpdateCandidatesList();
    OneShotAudio::PlayOneShot(kTabChangeSound);
}

void UIBlackBook::OnlineTabButtonClicked() {
    // Set before the fetch, so that an answer that comes back at once already redraws the online
    // page.
    _isOnlinePage = true;
    OneShotAudio::PlayOneShot(kTabChangeSound);
    if (!FriendsLoaded()) FetchFriends();
    UpdateCandidatesList();
}

bool UIBlackBook::FriendsLoaded() const { return Friends().loaded; }

void UIBlackBook::FetchFriends() {
    OnlineManager* online = _online;
    if (!online && Top::Instance()) online = Top::Instance()->GetOnlineManager();
    if (!online) {
        SetOnlineFriends({});
        return;
    }
    // Numbers each fetch so that late answers can be recognised. If the tab is clicked again
    // before the first answer, fetch 2 starts and whatever arrives for fetch 1 is dropped.
    const int generation = ++_fetchGeneration;
    Engine::ObjectRef<UIBlackBook> self(this);
    online->GetFriendsList(
        [self, online, generation](bool success, const OnlinePlayerList* players) {
            auto* book = self.Get();
            if (!book || generation != book->_fetchGeneration) return;
            Friends().friends.clear();
            const auto& state = Model::GameState::Current();
            const auto client = state ? state->Client() : nullptr;
            // Every early way out stores an empty list and redraws, so the page doesn't stay in
            // its waiting state.
            if (!success || !players || !state || !client) {
                SetOnlineFriends({});
                book->UpdateCandidatesList();
                return;
            }
            OnlinePlayerList remaining;
            for (const auto& player : *players) {
                if (!player) continue;
                // Leaves out the local player, friends already in the agency and those on cooldown
                // before any avatar is requested.
                if (player->FriendData && player->FriendData->IsLocalPlayer()) continue;
                if (state->Lobby && state->Lobby->IsOnlineIDAlreadyInAgency(player->ID)) continue;
                if (state->Online.IsOnFriendCooldown(player->ID)) continue;
                remaining.push_back(player);
            }
            if (remaining.empty()) {
                SetOnlineFriends({});
                book->UpdateCandidatesList();
                return;
            }
            // Both are shared pointers because the avatar callbacks can run after this function
            // has returned, and all of them add to the same list and count.
            auto suitable = std::make_shared<std::vector<std::shared_ptr<Model::Character>>>();
            // Holds the full number before the first request goes out. Counting up inside the loop
            // could reach zero too soon if an avatar is answered at once.
            auto answers = std::make_shared<int>(static_cast<int>(remaining.size()));
            for (const auto& player : remaining) {
                online->GetAvatarForOnlinePlayer(player, [self, player, suitable, answers, generation, client](bool ok) {
                    // Suitability is asked in both directions, since one side's answer doesn't
                    // settle the other's.
                    if (ok && player->Character && client->IsSuitableFor(*player->Character) &&
                        player->Character->IsSuitableFor(*client)) {
                        // The friend's avatar is theirs; the book offers a copy the game owns.
                        auto copy = UIPhoneAFriendMenu::MakeChosenCopy(*player, {}, false);
                        if (copy) {
                            if (!copy->GameState) copy->AddGameStateData(false);
                            suitable->push_back(copy);
                        }
                    }
                    // Failed and unsuitable avatars count as answers too; otherwise one failure
                    // would leave the page waiting. With 3 players the count goes 3, 2, 1, 0, and
                    // only the last answer goes on to publish the list.
                    if (--*answers > 0) return;
                    auto* b = self.Get();
                    if (!b || generation != b->_fetchGeneration) return;
                    // Shuffled before SetOnlineFriends cuts the list to its maximum, so the cut
                    // isn't tied to the order in which the avatars arrived.
                    VXToolbox::ArrayToolbox::Shuffle(*suitable, true);
                    SetOnlineFriends(*suitable);
                    b->UpdateCandidatesList();
                });
            }
        },
        false);
}

void UIBlackBook::NextPage() {
    if (_isOnlinePage) return;
    // With 3 unlocked pages, index 2 is the last, and the next step leads to the online page or
    // nowhere.
    if (_pageIndex >= UnlockedPages() - 1) {
        // The online page only opens where its tab is shown.
        if (_showOnlineTab) OnlineTabButtonClicked();
        return;
    }
    ++_pageIndex;
    UpdateCandidatesList();
}

void UIBlackBook::PreviousPage() {
    if (_isOnlinePage) {
        _isOnlinePage = false;
        // The online page sits after the last unlocked page, so stepping back from it lands there,
        // whichever page was open before.
        _pageIndex = UnlockedPages() - 1;
    } else if (_pageIndex == 0) {
        return;
    } else {
        --_pageIndex;
    }
    UpdateCandidatesList();
}

void UIBlackBook::CandidateButtonClicked(const std::shared_ptr<Model::Character>& character) {
    OnCharacterSelected.Invoke(character);
}

void UIBlackBook::PinCandidateButtonClicked(const std::shared_ptr<Model::Character>& character) {
    if (!character || !character->CandidateState()) return;
    character->CandidateState()->IsPinned = true;
    // Pinning returns to the first page, while unpinning redraws the page that is open. Both sort
    // again, because the list was built before the pin changed.
    _pageIndex = 0;
    SortCandidatesList();
    UpdateCandidatesList();
}

void UIBlackBook::UnpinCandidateButtonClicked(const std::shared_ptr<Model::Character>& character) {
    if (!character || !character->CandidateState()) return;
    character->CandidateState()->IsPinned = false;
    SortCandidatesList();
    UpdateCandidatesList();
}

void UIBlackBook::PhoneAFriendButtonClicked() { OnPhoneAFriendClicked.Invoke(); }

bool UIBlackBook::GetPositionOfCandidateButton(const Model::Character& candidate, Platform::Vector3& position) const {
    // Hidden buttons keep the character from their last Setup, so the active test prevents a match
    // with a button that isn't on display. Characters are compared by address, so a copy of the
    // same person doesn't match.
    for (UIBlackBookCandidateButton* button : _parts.candidateButtons)
        if (button && button->GetGameObject()->ActiveSelf() && button->Character().get() == &candidate) {
            position = button->GetGameObject()->GetTransform().Position();
            return true;
        }
    position = {};
    return false;
}

} // namespace QOVA
