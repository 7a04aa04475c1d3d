/*
 * Declares a paged list of candidates and the button that shows one of them. Code that builds the
 * widgets fills a Parts struct and passes it to SetParts; a button can then be given its character
 * through Setup. The list keeps one vector of characters, a page number and a separate flag for
 * the online page, and has two events through which other code can learn of a choice. Widgets are
 * held as plain pointers that own nothing, characters as shared_ptr.
 */
#pragma once
#include <memory>
#include <vector>

#include "agency/bio/UISexualityDisplay.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

class UIButton;
class UIImage;
class UIBlackBook;
class OnlineManager;

namespace Model {
class Character;
}

// One candidate in the black book: name, job, gender and attraction, how earlier dates went, a pin.
class UIBlackBookCandidateButton : public Engine::Component {
public:
    // Everything starts out null or empty, so a builder may leave a part out; readers have to test
    // a pointer before using it, as BuildHotseat does with button.
    struct Parts {
        UIButton* button = nullptr;
        Engine::UI::Label* nameLabel = nullptr;
        Engine::UI::Label* occupationLabel = nullptr;
        UIImage* genderImage = nullptr;
        UISexualityDisplay* sexuality = nullptr;
        Engine::GameObject* heartsBacking = nullptr;
        std::vector<Engine::GameObject*> hearts;
        Engine::GameObject* occupationBacking = nullptr;
        Engine::GameObject* badDateBacking = nullptr;
        UIButton* pinButton = nullptr;
        Engine::GameObject* pinnedVisuals = nullptr;
        Engine::GameObject* unpinnedVisuals = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void Setup(const std::shared_ptr<Model::Character>& character);
    void Clicked();
    void TogglePin();
    // Null until a character has been set. The reference is to the member itself, so copy the
    // shared_ptr to keep the character beyond a later Setup.
    const std::shared_ptr<Model::Character>& Character() const { return _character; }

private:
    UIBlackBook* Book() const;
    Parts _parts;
    std::shared_ptr<Model::Character> _character;
};

// The hot seat's list of candidates for the current client, a page of buttons at a time.
class UIBlackBook : public Engine::Component {
public:
    static constexpr int MAX_FRIENDS_ON_AVATAR_TAB = 3;
    struct Tab {
        UIButton* button = nullptr;
        Engine::GameObject* selectedMarker = nullptr;
        Engine::GameObject* padlock = nullptr;
        Engine::GameObject* pageNumber = nullptr;
    };
    struct Parts {
        std::vector<UIBlackBookCandidateButton*> candidateButtons;
        std::vector<Tab> tabs;
        UIButton* onlineTabButton = nullptr;
        Engine::GameObject* onlineTabSelectedMarker = nullptr;
        UIButton* phoneAFriendButton = nullptr;
        Engine::GameObject* noSuitableFriendsMessage = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    Engine::Event<std::shared_ptr<Model::Character>> OnCharacterSelected;
    Engine::Event<> OnPhoneAFriendClicked;

    void Setup();
    void SortCandidatesList();
    void UpdateCandidatesList();
    void TabButtonClicked(int pageIndex);
    void OnlineTabButtonClicked();
    void NextPage();
    void PreviousPage();
    void CandidateButtonClicked(const std::shared_ptr<Model::Character>& character);
    void PinCandidateButtonClicked(const std::shared_ptr<Model::Character>& character);
    void UnpinCandidateButtonClicked(const std::shared_ptr<Model::Character>& character);
    void PhoneAFriendButtonClicked();
    bool GetPositionOfCandidateButton(const Model::Character& candidate, Platform::Vector3& position) const;

    bool IsOnlinePage() const { return _isOnlinePage; }
    // Returns the stored number whatever IsOnlinePage says, so a caller that wants to know what is
    // on show has to ask both.
    int PageIndex() const { return _pageIndex; }
    bool ShouldShowOnlineTabButton() const { return _showOnlineTab; }
    // Hands out the list itself, not a copy: do not hold an iterator into it across a call that
    // sorts or refills it.
    const std::vector<std::shared_ptr<Model::Character>>& SortedCandidates() const { return _candidates; }
    // The characters on the online page, in order.
    std::vector<std::shared_ptr<Model::Character>> OnlineCandidates() const;
    // Friends' characters offered on the online page (at most three), shared by every black book of the run.
    static void SetOnlineFriends(std::vector<std::shared_ptr<Model::Character>> friends);
    // Static like its setter: the friends belong to the run and not to one black book, so they
    // outlast an instance.
    static void ForgetOnlineFriends();
    // The service asked for friends; the game's own when not set.
    void SetOnlineManager(OnlineManager* manager) { _online = manager; }
    bool FriendsLoaded() const;

protected:
    void Awake() override;

private:
    int UnlockedPages() const;
    void FetchFriends();
    // Not owned: whoever calls SetOnlineManager has to keep the manager alive for as long as this
    // component may use it.
    OnlineManager* _online = nullptr;
    int _fetchGeneration = 0;
    Parts _parts;
    std::vector<std::shared_ptr<Model::Character>> _candidates;
    int _pageIndex = 0;
    bool _isOnlinePage = false;
    bool _showOnlineTab = false;
};

} // namespace QOVA
