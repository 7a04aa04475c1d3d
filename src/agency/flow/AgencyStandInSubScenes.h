#pragma once
#include <memory>
#include <string>

#include "agency/gift_shop/GiftShop.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "core/toolbox/GameLanguage.h"
#include "platform/EnumInfo.h"
#include "shell/SubSceneRoot.h"

namespace Engine::UI {
class Label;
}

namespace OrvaData {
class StoryManager;
class StoryContext;
} // namespace OrvaData

namespace QOVA {

class UIButton;
class UIBio;
class UIStereotypeDisplay;
class UIBlackBook;
class UIPhoneAFriendMenu;
class SceneCharacter;
class DatingAgencySceneRoot;

namespace Model {
class Character;
class ClientDatingHistory;
} // namespace Model

// Stand-ins for the agency's screens that are still to be built (the hot seat and the town map): a caption saying what belongs here and a forward button (and, for the hot
// seat, a back button), so that a visit can be played from the lobby to the date. Each keeps the type
// name the agency's root looks for.
class AgencyStandInSubSceneRoot : public SubSceneRoot {
public:
    struct Parts {
        Engine::UI::Label* caption = nullptr;
        UIButton* forwardButton = nullptr;
        UIButton* backButton = nullptr;
    };
    void SetParts(const Parts& parts);

    bool IsLoaded() override { return true; }
    void SceneBegin() override;
    void Forward();
    void Back();
    UIButton* ForwardButton() const { return _forwardButton.Get(); }
    UIButton* BackButton() const { return _backButton.Get(); }
    Engine::UI::Label* Caption() const { return _caption.Get(); }

protected:
    virtual std::string Describe() const = 0;
    virtual void OnForward(DatingAgencySceneRoot& root);
    virtual void OnBack(DatingAgencySceneRoot&) {}
    void OnDisable() override;

private:
    Engine::Subscription _padCancel;
    Engine::ObjectRef<Engine::UI::Label> _caption;
    Engine::ObjectRef<UIButton> _forwardButton;
    Engine::ObjectRef<UIButton> _backButton;
};

// The hot seat: the client beside their bio card and the suggested candidate's card, each marking
// what the other shares. It takes the first black-book candidate that suits the client (before the
// first date, the tuned perfect match) and asks for the date.
class HotseatSubSceneRoot : public AgencyStandInSubSceneRoot {
public:
    QOVA_NESTED_ENUM(BetweenDatesStoryState, WentWellClientLiked = 0, WentWellClientDidntLike = 1,
                     ClientRejectedCandidate = 2, ClientWasRejected = 3, OneBrokenHeartLeft = 4, ReturnsToHotSeat = 5,
                     Generic = 6, None = 7)

    struct HotseatParts {
        SceneCharacter* clientCharacter = nullptr;
        UIBio* clientBio = nullptr;
        UIBio* candidateBio = nullptr;
        UIStereotypeDisplay* clientStereotype = nullptr;
        UIBlackBook* blackBook = nullptr;
        UIPhoneAFriendMenu* phoneAFriend = nullptr;
    };
    void SetHotseatParts(const HotseatParts& parts);
    // The black book's choice: the candidate is compared with the client (before the first date only
    // the prepared candidate is accepted).
    void CandidateSelected(const std::shared_ptr<Model::Character>& candidate);
    // A friend's character called in from the black book's online page joins the client's candidates.
    void FriendChosen(const std::shared_ptr<Model::Character>& candidate);
    const HotseatParts& GetHotseatParts() const { return _hotseat; }

    HotseatSubSceneRoot();
    ~HotseatSubSceneRoot() override;
    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void SceneEnd() override;
    void DoIntroStory();
    void DoBetweenDatesStory(BetweenDatesStoryState state);
    // Answers the stories' prototype nodes; false when the name is not one of the hot seat's.
    bool HandlePrototype(OrvaData::StoryContext& context, const std::string& name);
    void SetupGameTextClientStrings();
    static void RemoveGameTextClientStrings();
    bool IsPlayingStory() const { return _storyContext != nullptr; }
    // The fee for ejecting the client, in coins (10..100).
    int ejectPrice = 50;
    bool CanEjectClient() const;
    // Pays the fee and sends the client away for good; the lobby reloads.
    void EjectClient();
    // How often the hot seat began in its between-dates state, for the flow's checks.
    int betweenDatesBegins = 0;
    BetweenDatesStoryState CurrentBetweenDatesStoryState() const { return _currentBetweenDatesStoryState; }

    // How the last date with the current candidate went, as the between-dates story tells it.
    static BetweenDatesStoryState ComputeBetweenDatesState(const Model::Character* client,
                                                           const Model::Character* candidate,
                                                           const Model::ClientDatingHistory* history);
    // The output of the story's "Last Date Conditions" question; empty for None (the default output).
    static std::string LastDateConditionsOutput(BetweenDatesStoryState state);
    // The output of "Juicy Secrets Finished?" after `told` secrets.
    static std::string JuicySecretsFinishedOutput(int told);
    // The stereotype with its article: "a"/"an" in English, the text alone elsewhere.
    static std::string StereotypeWithArticle(const std::string& stereotypeText, Model::GameLanguage language);

protected:
    std::string Describe() const override;
    void OnBack(DatingAgencySceneRoot& root) override;
    void OnForward(DatingAgencySceneRoot& root) override;

private:
    void ShowCandidate(const std::shared_ptr<Model::Character>& candidate);
    void PlayStory(const std::string& name, bool intro);
    std::unique_ptr<OrvaData::StoryManager> storyManager;
    std::shared_ptr<OrvaData::StoryContext> _storyContext;
    int _juicySecretIndex = 0;
    bool _beginAfterStory = false;
    HotseatParts _hotseat;
    Engine::Subscription _candidateSelected;
    Engine::Subscription _phoneAFriendClicked;
    Engine::Subscription _friendChosen;
    std::shared_ptr<Model::Character> _perfectCandidateForFirstClient;
    BetweenDatesStoryState _currentBetweenDatesStoryState = BetweenDatesStoryState::None;
};

// The town map shown over the lobby; in view mode it only looks, and its close button raises OnClosed.
class LocationsStandInSubSceneRoot : public AgencyStandInSubSceneRoot {
public:
    enum class Mode { Unknown = 0, Play = 1, View = 2 };
    Mode SceneMode = Mode::Unknown;
    Engine::Event<> OnClosed;

protected:
    std::string Describe() const override;
    void OnForward(DatingAgencySceneRoot& root) override;
};

} // namespace QOVA
