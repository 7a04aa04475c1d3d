/*
 * Declares a menu with two panels, one listing friend requests and friends and one searching for a
 * user to add. Its widgets arrive from outside as one struct of pointers and functions, while the
 * panel on show is tracked in a reference inherited from the base menu, which also supplies the
 * interaction lock and the shared windows. The request id, the list update id and the cache flag
 * are members, so they last from one call to the next, and read-only accessors expose them.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "menus/online/OnlineMenuUI.h"
#include "online/OnlineManager.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
class OnScreenKeyboard;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;
class UIMultiInputTypeInputField;
class UIOnlineFriendManagementListItem;

// The friend requests waiting and the player's friends, each answered or removed by choosing it,
// and a search by exact user name that sends a friend request.
class OnlineFriendManagementUI : public OnlineMenuUI {
public:
    static constexpr int MinSearchLength = 3;

    // Widgets handed in by whoever builds the menu. The pointers are plain, so the struct owns
    // none of the widgets and a copy refers to the same ones; each pointer starts null and both
    // functions start empty.
    struct Parts {
        Engine::GameObject* manageFriendsPanel = nullptr;
        UIButton* manageFriendsAddFriendButton = nullptr;
        Engine::GameObject* manageFriendsListContent = nullptr;
        Engine::GameObject* friendRequestsHeader = nullptr;
        Engine::GameObject* friendsHeader = nullptr;
        Engine::GameObject* addFriendPanel = nullptr;
        UIMultiInputTypeInputField* addFriendSearchInput = nullptr;
        Engine::UI::Label* addFriendSearchStatusLabel = nullptr;
        UIButton* addFriendSearchButton = nullptr;
        UIButton* addFriendSendRequestButton = nullptr;
        UIButton* backButton = nullptr;
        Engine::UI::OnScreenKeyboard* virtualKeyboardUsername = nullptr;
        // Has the type OnlineListItemPool::Get takes as its maker, which is called when no hidden
        // row is left to reuse; an empty one makes the pool return null at that point.
        std::function<UIOnlineFriendManagementListItem*(Engine::GameObject& content)> makeItem;
        // Places a row or a header at a position of the list.
        std::function<void(Engine::GameObject& entry, int position)> placeEntry;
    };
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    // The text of a failed friend request.
    static std::string FriendRequestErrorKey(OnlineSendFriendRequestResult result);
    // The text of a failed answer to a request.
    static std::string FriendRequestAnswerErrorKey(OnlineFriendRequestStatus status);
    static constexpr const char* StaleListMessage = "Friend list update cancelled as another request has been made since";

    void Setup() override;
    void Show() override;
    void Hide() override;
    void Close() override;
    void GoBack() override;

    void ShowManageFriendsMenu();
    void ShowAddFriendMenu();
    void AddFriendButtonClicked();
    void OnAddFriendSearchInputUpdated(const std::string& text);
    void OnAddFriendSearchInputComplete();
    void SearchForUserButtonClicked();
    void SendFriendRequestActionTriggered();
    void SendFriendRequestButtonClicked();
    void FriendItemClicked(const std::string& friendId);
    void RemoveFriend(const std::string& friendId);
    void SendFriendRequestResponse(const std::string& friendId, bool accept);
    void UpdateSelectableCandidate();

    bool UsesCachedListsOnRefresh() const { return _useCachedFriendsListOnRefresh; }
    // This accessor and the next return references to the live members, so a caller comparing ids
    // over time must copy the string first.
    const std::string& CurrentFriendRequestId() const { return _currentFriendRequestId; }
    const std::string& FriendListUpdateGuid() const { return _friendListUpdateGuid; }
    // Null until a panel is set, and again once the referenced panel is gone.
    Engine::GameObject* CurrentPanel() const { return _currentMenuRT.Get(); }
    // Rows switched on, in list order.
    std::vector<UIOnlineFriendManagementListItem*> ShownItems() const;

private:
    UIOnlineFriendManagementListItem* GetFriendListItem();
    void SubscribeManageInput();
    void SubscribeAddFriendInput();
    void RemoveInput();
    void ShowOperationError(const std::string& headerKey, const std::string& textKey);
    void FinishRefresh();
    void SetStatus(const std::string& text);

    Parts _parts;
    // References instead of plain pointers, so a destroyed row reads as null and does not dangle.
    std::vector<Engine::ObjectRef<UIOnlineFriendManagementListItem>> _friendListItems;
    std::string _friendListUpdateGuid;
    std::string _currentFriendRequestId;
    bool _useCachedFriendsListOnRefresh = true;
    Platform::Subscription _input;
    Platform::Subscription _searchUpdated;
    int _searchUpdatedListener = -1;
    int _searchCompleteListener = -1;
    unsigned _refreshCount = 0;
};

} // namespace QOVA
