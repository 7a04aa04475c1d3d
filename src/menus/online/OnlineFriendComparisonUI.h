#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "menus/online/OnlineMenuUI.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
class RawImage;
} // namespace UI
} // namespace Engine

namespace QOVA {

class AgencyComparisonRenderer;
class OnlinePlayer;
class UIButton;
class UINameBadge;
class UIOnlinePlayerComparisonBio;
class UIPersonalityTraits;
class UIOnlinePortrait;
namespace Model {
class Player;
}

// A stat of the player (left) beside the friend's (right): the higher one green, the lower red,
// both yellow when equal.
class UIOnlineFriendComparisonStatRow : public Engine::Component {
public:
    Engine::UI::Label* leftStatLabel = nullptr;
    Engine::UI::Label* rightStatLabel = nullptr;
    Platform::Color green{0.2f, 0.7f, 0.3f, 1};
    Platform::Color yellow{0.85f, 0.65f, 0.1f, 1};
    Platform::Color red{0.85f, 0.2f, 0.25f, 1};

    void Setup(int leftValue, int rightValue);
    Platform::Color ColourFor(int value, int other) const;
};

// The player beside a friend: both badges and four stats (ID card), both bios (personality), and
// both agencies; the faces show who did better this week.
class OnlineFriendComparisonUI : public OnlineMenuUI {
public:
    struct Parts {
        UIOnlinePortrait* clientPortrait = nullptr;
        UIOnlinePortrait* friendPortrait = nullptr;
        UIButton* showIDCardButton = nullptr;
        UIButton* showPersonalityButton = nullptr;
        UIButton* showAgencyButton = nullptr;
        UIButton* backButton = nullptr;
        Engine::GameObject* statsPanel = nullptr;
        UIOnlineFriendComparisonStatRow* matchesMadeThisWeekStatRow = nullptr;
        UIOnlineFriendComparisonStatRow* matchesMadeAllTimeStatRow = nullptr;
        UIOnlineFriendComparisonStatRow* reputationThisWeekStatRow = nullptr;
        UIOnlineFriendComparisonStatRow* reputationAllTimeStatRow = nullptr;
        Engine::GameObject* personalityPanel = nullptr;
        UIPersonalityTraits* clientPersonalityTraits = nullptr;
        UIPersonalityTraits* friendPersonalityTraits = nullptr;
        UIOnlinePlayerComparisonBio* clientBio = nullptr;
        UIOnlinePlayerComparisonBio* friendBio = nullptr;
        Engine::GameObject* agencyPanel = nullptr;
        Engine::GameObject* friendAgencyMissingImage = nullptr;
        Engine::UI::RawImage* clientAgencyImage = nullptr;
        Engine::UI::RawImage* friendAgencyImage = nullptr;
        AgencyComparisonRenderer* agencyComparisonRenderer = nullptr;
        UINameBadge* clientNameBadge = nullptr;
        UINameBadge* friendNameBadge = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    // A stat of a player's friend data; 0 without friend data or the stat.
    static int StatOf(const OnlinePlayer* player, const std::string& key);
    // +1 for each weekly stat the friend leads, -1 for each the player leads.
    static int WeeklyScore(const OnlinePlayer* player, const OnlinePlayer* friendPlayer);
    static std::string GetExpressionForScore(int score);

    void Show() override;
    void Hide() override;
    void GoBack() override;
    void ShowIDCard();
    void ShowPersonality();
    void ShowAgency();

    int WeeklyScoreShown() const { return _weeklyScore; }
    const std::shared_ptr<OnlinePlayer>& FriendShown() const { return _friend; }

private:
    void SetupFriend(const std::shared_ptr<OnlinePlayer>& friendPlayer);
    void ShowFriendAgency(const std::shared_ptr<OnlinePlayer>& friendPlayer);
    void ShowView(int view);

    Parts _parts;
    int _weeklyScore = 0;
    std::shared_ptr<OnlinePlayer> _friend;
    std::shared_ptr<Model::Player> _friendBadgePlayer;
    int _request = 0;
};

} // namespace QOVA
