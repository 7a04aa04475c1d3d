#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "agency/bio/UISexualityDisplay.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "online/OnlinePlayer.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
class CanvasGroup;
} // namespace UI
} // namespace Engine

namespace QOVA {

class OnlineManager;
class UIButton;
class UIPhoneAFriendMenu;

namespace Model {
class Character;
class Lobby;
class Online;
} // namespace Model

// One friend in the phone-a-friend list.
class UIPhoneAFriendListItem : public Engine::Component {
public:
    struct Parts {
        UIButton* button = nullptr;
        Engine::UI::Label* nameLabel = nullptr;
        Engine::UI::Label* occupationLabel = nullptr;
        Engine::GameObject* missingAvatar = nullptr;
        UIImage* pinImage = nullptr;
        Engine::GameObject* pinBackground = nullptr;
        Engine::GameObject* preferences = nullptr;
        UIImage* genderImage = nullptr;
        UISexualityDisplay* sexuality = nullptr;
        Engine::UI::Label* unsuitableLabel = nullptr;
        Engine::UI::Label* cooldownLabel = nullptr;
        Engine::UI::CanvasGroup* group = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void Prepare();
    void Setup(const OnlinePlayer& onlinePlayer, const std::string& overriddenOccupationKey, bool isUnsuitable);
    void Clicked();
    UIButton* Button() const { return _parts.button; }
    const std::string& PlayerId() const { return _playerId; }
    bool ShowsCharacter() const { return _showsCharacter; }
    bool IsChoosable() const;
    void Update() override;

    // "hh:mm:ss" of the time left, whole hours first.
    static std::string CooldownText(double totalSeconds);

private:
    void ApplyState(bool blocked, bool showUnsuitable);
    Parts _parts;
    std::string _playerId;
    bool _showsCharacter = false;
    bool _unsuitable = false;
    bool _counting = false;
    float _sinceTick = 0;
};

// Lists the player's online friends and hands back a fresh copy of the chosen friend's character.
class UIPhoneAFriendMenu : public Engine::Component {
public:
    // Friend names from the service are shown as plain text and capped.
    static constexpr std::size_t MaxFriendNameLength = 32;

    struct Parts {
        Engine::GameObject* content = nullptr;
        Engine::GameObject* errorLabel = nullptr;
        Engine::UI::CanvasGroup* interactionGroup = nullptr;
        UIButton* backButton = nullptr;
        // Makes a new list item under the content container.
        std::function<UIPhoneAFriendListItem*(Engine::GameObject& content)> makeItem;
        // Places an item at a position in the list.
        std::function<void(UIPhoneAFriendListItem& item, int position)> placeItem;
    };
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }
    // The service asked; the game's own when not set.
    void SetOnlineManager(OnlineManager* manager) { _online = manager; }

    Engine::Event<> OnClosed;
    Engine::Event<std::shared_ptr<Model::Character>> OnCharacterChosen;

    void Show(const std::shared_ptr<Model::Character>& filterClient);
    void Hide();
    void BackButtonClicked();
    void ListItemClicked(const std::string& playerId);
    void UpdateFriendsList();
    void DisableInteraction();
    void SetInteractable();
    bool IsInteractable() const { return _interactable; }
    void AssignSelectableCandidate();
    // The items switched on, in list order.
    std::vector<UIPhoneAFriendListItem*> ShownItems() const;
    const std::map<std::string, std::string>& DrawnOccupations() const { return _occupations; }

    // Friends sorted by name, without the local player and anyone already in the agency.
    static OnlinePlayerList FilterFriends(const OnlinePlayerList& friends, const Model::Lobby* lobby);
    // The same job every time for the same friend; the shared generator is left as it was.
    static std::string DrawOccupationFor(const std::string& friendId, const Model::Character& character);
    // A copy of the friend's character that the game can own: the online state is the verified
    // friend's, the id a new one of this game, the job the drawn one, the secrets fresh.
    static std::shared_ptr<Model::Character> MakeChosenCopy(const OnlinePlayer& onlinePlayer,
                                                            const std::string& occupationKey, bool freshSecrets = true);

private:
    OnlineManager* Online() const;
    UIPhoneAFriendListItem* TakeItem();
    void AvatarAnswered(int generation);
    Parts _parts;
    OnlineManager* _online = nullptr;
    std::shared_ptr<Model::Character> _filterClient;
    std::vector<Engine::ObjectRef<UIPhoneAFriendListItem>> _items;
    std::map<std::string, std::string> _occupations;
    bool _interactable = true;
    int _pendingAvatars = 0;
    int _generation = 0;
};

} // namespace QOVA
