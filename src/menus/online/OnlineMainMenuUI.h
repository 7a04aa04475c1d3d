#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/ObjectRef.h"
#include "menus/online/OnlineMenuUI.h"
#include "online/OnlinePlayer.h"
#include "platform/EnumInfo.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;
class UINameBadge;
class UIOnlineFriendHighscoreListItem;
class UIOnlinePortrait;

QOVA_ENUM(OnlineFriendHighscoreTableType, Matches = 0, Reputation = 1, MAX = 2)
QOVA_ENUM(OnlineFriendHighscoreTablePeriod, ThisWeek = 0, AllTime = 1)

// What a signed-in player sees first: their badge, the friend requests waiting, and the table of
// the player and their friends by matches or reputation, this week or all time.
class OnlineMainMenuUI : public OnlineMenuUI {
public:
    // Wider screens than this have room for the sign-out button; narrower ones keep only its input.
    static constexpr float SignOutButtonMinAspect = 1.35f;

    struct Parts {
        Engine::UI::Label* friendsListTableTitleLabel = nullptr;
        Engine::UI::Label* friendsListTablePeriodLabel = nullptr;
        Engine::GameObject* friendsListContent = nullptr;
        UIButton* signOutButton = nullptr;
        UIButton* friendsButton = nullptr;
        UIButton* backButton = nullptr;
        Engine::GameObject* friendNotifications = nullptr;
        Engine::UI::Label* friendNotificationsLabel = nullptr;
        UINameBadge* nameBadge = nullptr;
        UIOnlinePortrait* portrait = nullptr;
        // Makes a row under the content; places a row at a position of the table.
        std::function<UIOnlineFriendHighscoreListItem*(Engine::GameObject& content)> makeItem;
        std::function<void(UIOnlineFriendHighscoreListItem& item, int position)> placeItem;
    };
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    // One row of the table as ranked: rank -1 for the unranked.
    struct Ranked {
        std::shared_ptr<OnlinePlayer> Player;
        int Rank = -1;
        int Score = 0;
    };
    static std::string StatKey(OnlineFriendHighscoreTableType type, OnlineFriendHighscoreTablePeriod period);
    // Players active this week with the stat, highest first and numbered; then everyone else by name.
    static std::vector<Ranked> RankPlayers(const OnlinePlayerList& players, const std::string& statKey);

    void Show() override;
    void Hide() override;
    void GoBack() override;

    void UpdateFriendsList();
    void ScrollHighscoresRight();
    void ScrollHighscoresLeft();
    void FriendManagementButtonClicked();
    void FriendItemClicked(const std::string& friendId);
    void SignOutButtonClicked();
    void UpdateSelectableCandidate();

    OnlineFriendHighscoreTableType TableType() const { return _highscoreTableType; }
    OnlineFriendHighscoreTablePeriod TablePeriod() const { return _highscoreTablePeriod; }
    const tsl::ordered_map<std::string, int>& CurrentHighscores() const { return _currentHighscoresDict; }
    // The rows switched on, in table order.
    std::vector<UIOnlineFriendHighscoreListItem*> ShownItems() const;

private:
    UIOnlineFriendHighscoreListItem* GetFriendListItem();
    void SubscribeInput();
    void RemoveInput();

    Parts _parts;
    std::vector<Engine::ObjectRef<UIOnlineFriendHighscoreListItem>> _friendListItems;
    OnlineFriendHighscoreTableType _highscoreTableType = OnlineFriendHighscoreTableType::Matches;
    OnlineFriendHighscoreTablePeriod _highscoreTablePeriod = OnlineFriendHighscoreTablePeriod::ThisWeek;
    tsl::ordered_map<std::string, int> _currentHighscoresDict;
    std::vector<Platform::Subscription> _input;
    int _listRequest = 0;
};

} // namespace QOVA
