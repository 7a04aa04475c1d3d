/*
 * Compares the player with a friend across three views: ID cards with stats, personalities and
 * agencies. Show clears the friend's side and asks the online service for the friend; the answer
 * runs SetupFriend, which fills all three views at once and opens the ID card. The friend's agency
 * may need a second request and is swapped in when it arrives. Both answers carry the number in
 * _request, which Show and Hide raise, so an answer meant for an earlier opening is dropped.
 */
#include "menus/online/OnlineFriendComparisonUI.h"

#include <algorithm>

#include "agency/bio/BioCardBuilder.h"
#include "core/helpers/SceneToolbox.h"
#include "engine/GameObject.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "menus/online/AgencyComparisonRenderer.h"
#include "date/conversation/PersonalityTraitPanels.h"
#include "menus/online/OnlineSubSceneRoot.h"
#include "menus/online/UIOnlinePlayerComparisonBio.h"
#include "menus/online/UIOnlinePortrait.h"
#include "model/characters/Character.h"
#include "model/progression/Player.h"
#include "model/state/GameState.h"
#include "online/OnlineFriendData.h"
#include "online/OnlineManager.h"
#include "online/OnlinePlayer.h"
#include "online/PeerText.h"
#include "platform/TextMarkup.h"
#include "ui/UIButton.h"
#include "ui/UINameBadge.h"

namespace QOVA {

namespace {
// The views form a ring: ID card leads to personality, personality to agency, and agency back to
// the ID card.
enum View { IDCard = 0, Personality = 1, Agency = 2 };
using VXToolbox::SetActive;
// Gives 1, 0 or -1, so a lead of 40 weighs no more than a lead of 1.
int Sign(int value) { return (value > 0) - (value < 0); }
} // namespace

// Colours the first value by how it stands against the second: 12 against 9 is green, 9 against 12
// red, and a tie yellow.
Platform::Color UIOnlineFriendComparisonStatRow::ColourFor(int value, int other) const {
    if (value > other) return green;
    if (value < other) return red;
    return yellow;
}

void UIOnlineFriendComparisonStatRow::Setup(int leftValue, int rightValue) {
    if (leftStatLabel) {
        leftStatLabel->SetText(std::to_string(leftValue));
        // Each side is judged from its own point of view, so the arguments swap places for the
        // right label.
        leftStatLabel->SetColor(ColourFor(leftValue, rightValue));
    }
    if (rightStatLabel) {
        rightStatLabel->SetText(std::to_string(rightValue));
        rightStatLabel->SetColor(ColourFor(rightValue, leftValue));
    }
}

// A missing player, missing friend data or an unknown key all read as 0, so callers need no checks
// of their own.
int OnlineFriendComparisonUI::StatOf(const OnlinePlayer* player, const std::string& key) {
    if (!player || !player->FriendData) return 0;
    const auto found = player->FriendData->Stats.find(key);
    return found == player->FriendData->Stats.end() ? 0 : found->second;
}

// Ranges from -2 to 2 and is positive when the friend leads. With 10 matches and 50 reputation for
// the friend against 8 and 70 for the player, the signs are 1 and -1 and the week is a draw at 0.
int OnlineFriendComparisonUI::WeeklyScore(const OnlinePlayer* player, const OnlinePlayer* friendPlayer) {
    return Sign(StatOf(friendPlayer, "weekly_matches") - StatOf(player, "weekly_matches")) +
           Sign(StatOf(friendPlayer, "weekly_rep") - StatOf(player, "weekly_rep"));
}

std::string OnlineFriendComparisonUI::GetExpressionForScore(int score) {
    if (score > 0) return "happy player";
    if (score < 0) return "disappointed player";
    return "content player";
}

// The click handlers hold a checked reference to this menu, so a click after it is destroyed does
// nothing. Buttons that were not supplied are skipped.
void OnlineFriendComparisonUI::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<OnlineFriendComparisonUI> self(this);
    auto bind = [&](UIButton* button, void (OnlineFriendComparisonUI::*action)()) {
        if (!button) return;
        button->AssignOnClick([self, action] {
            if (auto* menu = self.Get()) (menu->*action)();
        });
    };
    bind(_parts.showIDCardButton, &OnlineFriendComparisonUI::ShowIDCard);
    bind(_parts.showPersonalityButton, &OnlineFriendComparisonUI::ShowPersonality);
    bind(_parts.showAgencyButton, &OnlineFriendComparisonUI::ShowAgency);
    bind(_parts.backButton, &OnlineFriendComparisonUI::GoBack);
}

void OnlineFriendComparisonUI::Show() {
    OnlineMenuUI::Show();
    SetActive(_parts.statsPanel, true);
    // The friend's portrait and badge are hidden until the answer comes, so the previous friend is
    // not shown in the meantime.
    if (_parts.friendPortrait) _parts.friendPortrait->HideAll();
    if (_parts.friendNameBadge) _parts.friendNameBadge->GetGameObject()->SetActive(false);
    // ShowView also looks at _friend and keeps the badge hidden while it is empty.
    _friend.reset();
    OnlineSubSceneRoot* root = OnlineSceneRoot();
    OnlineManager* online = Online();
    if (!root || !online) return;
    const int request = ++_request;
    Engine::ObjectRef<OnlineFriendComparisonUI> self(this);
    online->GetOnlinePlayer(
        root->CurrentFriendId,
        [self, request](bool found, const std::shared_ptr<OnlinePlayer>& player) {
            auto* menu = self.Get();
            // If the friend isn't found, the screen stays as Show left it, with the friend's side
            // blank.
            if (!menu || request != menu->_request || !found || !player) return;
            menu->SetupFriend(player);
        },
        true);
}

void OnlineFriendComparisonUI::SetupFriend(const std::shared_ptr<OnlinePlayer>& friendPlayer) {
    _friend = friendPlayer;
    if (_parts.friendNameBadge) _parts.friendNameBadge->GetGameObject()->SetActive(true);
    // The friend's badge reads a player record made from what the service says of them.
    auto badgePlayer = std::make_shared<Model::Player>();
    badgePlayer->Avatar = friendPlayer->Character;
    badgePlayer->HasCreatedCharacter = true;
    badgePlayer->FirstName = PeerText::Plain(friendPlayer->Name);
    // Reputation from the service is forced into the range the player record allows: -5 becomes 0,
    // and anything above the maximum becomes the maximum. Without friend data the record keeps its
    // default values.
    if (const auto* data = friendPlayer->FriendData.get())
        badgePlayer->SetOnlinePlayerValues(data->GameCompletedCount, data->Level,
                                           std::clamp(data->ReputationPoints, 0, Model::Player::MAX_REPUTATION_POINTS),
                                           data->NormalizedXP);
    // The pin's sprite is requested here, ahead of the badge setup further down that displays the
    // record.
    if (!friendPlayer->BelvyPin.empty()) {
        badgePlayer->BelvyPinsProgress.EquipMainPin(friendPlayer->BelvyPin);
        if (const auto pin = Model::BelvyPinsDatabase::GetPin(friendPlayer->BelvyPin))
            BioCardBuilder::EnsurePinSprite(pin->SpriteName);
    }
    _friendBadgePlayer = badgePlayer;

    OnlineManager* online = Online();
    // The player's own entry can be missing, for instance when there is no online manager. The
    // stat rows then show 0 on the player's side.
    const std::shared_ptr<OnlinePlayer> own = online ? online->PlayersOnlinePlayer() : nullptr;
    const OnlinePlayer* ownEntry = own.get();
    const OnlinePlayer* other = friendPlayer.get();
    if (_parts.matchesMadeThisWeekStatRow)
        _parts.matchesMadeThisWeekStatRow->Setup(StatOf(ownEntry, "weekly_matches"), StatOf(other, "weekly_matches"));
    if (_parts.matchesMadeAllTimeStatRow)
        _parts.matchesMadeAllTimeStatRow->Setup(StatOf(ownEntry, "all_time_matches"), StatOf(other, "all_time_matches"));
    if (_parts.reputationThisWeekStatRow)
        _parts.reputationThisWeekStatRow->Setup(StatOf(ownEntry, "weekly_rep"), StatOf(other, "weekly_rep"));
    if (_parts.reputationAllTimeStatRow)
        _parts.reputationAllTimeStatRow->Setup(StatOf(ownEntry, "all_time_rep"), StatOf(other, "all_time_rep"));
    // Needed before the portraits, whose expressions depend on it.
    _weeklyScore = WeeklyScore(ownEntry, other);

    const auto& state = Model::GameState::Current();
    if (state && !state->Player.BelvyPinsProgress.MainPin().empty())
        if (const auto pin = Model::BelvyPinsDatabase::GetPin(state->Player.BelvyPinsProgress.MainPin()))
            BioCardBuilder::EnsurePinSprite(pin->SpriteName);
    if (_parts.clientNameBadge) _parts.clientNameBadge->Setup();
    // The player gets the negated score, so the two faces mirror each other: at 2 the friend looks
    // happy and the player disappointed, and at 0 both look content.
    if (_parts.clientPortrait)
        _parts.clientPortrait->ShowCharacter(state ? state->Player.Avatar : nullptr, GetExpressionForScore(-_weeklyScore));
    if (_parts.friendNameBadge) _parts.friendNameBadge->Setup(badgePlayer);
    if (_parts.friendPortrait) _parts.friendPortrait->ShowCharacter(friendPlayer->Character, GetExpressionForScore(_weeklyScore));
    if (_parts.clientPersonalityTraits && state && state->Player.Avatar && state->Player.Avatar->Personality)
        _parts.clientPersonalityTraits->Setup(*state->Player.Avatar->Personality);
    const bool friendTraits = friendPlayer->Character && friendPlayer->Character->Personality;
    if (_parts.friendPersonalityTraits) {
        // Friends without a personality have the panel hidden, so it can't keep showing the traits
        // of the friend viewed before.
        _parts.friendPersonalityTraits->GetGameObject()->SetActive(friendTraits);
        if (friendTraits) _parts.friendPersonalityTraits->Setup(*friendPlayer->Character->Personality);
    }
    // The player's side reads their own online entry, so it shows the online user name.
    if (_parts.clientBio) {
        // Works on a copy, so filling in the avatar from the save doesn't alter the shared online
        // entry.
        OnlinePlayer mine = own ? *own : OnlinePlayer{};
        if (!mine.Character && state) mine.Character = state->Player.Avatar;
        _parts.clientBio->Setup(mine);
    }
    if (_parts.friendBio) _parts.friendBio->Setup(*friendPlayer);
    if (auto* renderer = _parts.agencyComparisonRenderer) renderer->SetupLocalAgency();
    // The friend's agency is drawn once it has arrived; until then the missing picture stands.
    if (friendPlayer->FriendData && friendPlayer->FriendData->AgencyProgression) {
        ShowFriendAgency(friendPlayer);
    } else {
        SetActive(_parts.friendAgencyMissingImage, true);
        if (_parts.friendAgencyImage) _parts.friendAgencyImage->GetGameObject()->SetActive(false);
        if (online) {
            // The number is reused, not raised, because this request belongs to the same opening.
            // If the fetch fails, the missing picture simply stays.
            const int request = _request;
            Engine::ObjectRef<OnlineFriendComparisonUI> self(this);
            online->GetAgencyForOnlinePlayer(friendPlayer, [self, request, friendPlayer](bool success) {
                auto* menu = self.Get();
                // The callback holds the friend's entry itself, and ShowFriendAgency reads the
                // progression from it once the fetch reports success.
                if (menu && success && request == menu->_request) menu->ShowFriendAgency(friendPlayer);
            });
        }
    }
    // The images only refer to the textures, so an agency that arrives later appears without
    // assigning them again.
    if (auto* renderer = _parts.agencyComparisonRenderer) {
        if (_parts.clientAgencyImage) _parts.clientAgencyImage->renderTexture = renderer->LocalAgencyTexture();
        if (_parts.friendAgencyImage) _parts.friendAgencyImage->renderTexture = renderer->FriendAgencyTexture();
    }
    ShowIDCard();
}

// Reached either straight from SetupFriend or later from the agency request. Without friend data
// it passes an empty progression, which draws the plain starting building.
void OnlineFriendComparisonUI::ShowFriendAgency(const std::shared_ptr<OnlinePlayer>& friendPlayer) {
    SetActive(_parts.friendAgencyMissingImage, false);
    if (_parts.friendAgencyImage) _parts.friendAgencyImage->GetGameObject()->SetActive(true);
    if (auto* renderer = _parts.agencyComparisonRenderer)
        renderer->SetupFriendAgency(friendPlayer->FriendData ? friendPlayer->FriendData->AgencyProgression
                                                             : std::optional<Model::AgencyProgression>{});
}

// Exactly one panel and one switching button are visible for each view. On the personality view,
// for example, only the agency button shows and both name badges are hidden.
void OnlineFriendComparisonUI::ShowView(int view) {
    if (_parts.clientNameBadge) _parts.clientNameBadge->GetGameObject()->SetActive(view == IDCard);
    if (_parts.friendNameBadge) _parts.friendNameBadge->GetGameObject()->SetActive(view == IDCard && _friend);
    SetActive(_parts.statsPanel, view == IDCard);
    SetActive(_parts.personalityPanel, view == Personality);
    SetActive(_parts.agencyPanel, view == Agency);
    if (auto* renderer = _parts.agencyComparisonRenderer) {
        // The agency cameras run only while their pictures are on screen.
        if (view == Agency)
            renderer->Show();
        else
            renderer->Hide();
    }
    SetActive(_parts.showPersonalityButton, view == IDCard);
    SetActive(_parts.showAgencyButton, view == Personality);
    SetActive(_parts.showIDCardButton, view == Agency);
}

void OnlineFriendComparisonUI::ShowIDCard() { ShowView(IDCard); }
void OnlineFriendComparisonUI::ShowPersonality() { ShowView(Personality); }
void OnlineFriendComparisonUI::ShowAgency() { ShowView(Agency); }

void OnlineFriendComparisonUI::Hide() {
    OnlineMenuUI::Hide();
    if (auto* renderer = _parts.agencyComparisonRenderer) renderer->Hide();
    // Makes answers still on their way stale, so a friend or agency arriving after closing can't
    // refill the hidden screen.
    ++_request;
}

void OnlineFriendComparisonUI::GoBack() {
    OnlineMenuUI::GoBack();
    Close();
}

} // namespace QOVA
