#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "model/characters/Character.h"
#include "platform/EnumInfo.h"
#include "shell/PrototypeNodeChooser.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class Animation;
class GameObject;
namespace UI {
class Label;
}
} // namespace Engine

namespace OrvaData {
class StoryManager;
class StoryContext;
} // namespace OrvaData

namespace QOVA {

class UIButton;
class UIInputPromptText;
class UICheatButton;
class UIBio;
class UIBioInfoModeController;
class UIStereotypeDisplay;
class UIBlackBook;
class UIPhoneAFriendMenu;
class SceneCharacter;
class DialoguePlayer;
class BelvyMessageSpeechClickthrough;
class DatingAgencySceneRoot;

namespace Model {
class ClientDatingHistory;
enum class GameLanguage;
} // namespace Model

// The hot seat: the client's story is told beside their bio card, then the black book slides in and
// the player compares candidates card against card, pins them, pays to reveal a stereotype, sends
// the client on a date, or pays to eject them from the agency.
class HotseatSubSceneRoot : public SubSceneRoot {
public:
    QOVA_NESTED_ENUM(BetweenDatesStoryState, WentWellClientLiked = 0, WentWellClientDidntLike = 1,
                     ClientRejectedCandidate = 2, ClientWasRejected = 3, OneBrokenHeartLeft = 4, ReturnsToHotSeat = 5,
                     Generic = 6, None = 7)

    static constexpr const char* EjectClipName = "eject";
    static constexpr const char* EjectClipAddress = "agency/hotseat_eject.json";

    struct Parts {
        SceneCharacter* clientCharacter = nullptr;
        // The compared candidate, standing beside the seat.
        SceneCharacter* candidateCharacter = nullptr;
        // The chair the ejection shoots up, with the client on it, and its clip ("eject").
        Engine::GameObject* ejectSeat = nullptr;
        Engine::Animation* ejectClientAnimation = nullptr;
        UIBio* clientBio = nullptr;
        UIBio* candidateBio = nullptr;
        UIStereotypeDisplay* clientStereotype = nullptr;
        UIStereotypeDisplay* candidateStereotype = nullptr;
        UIBlackBook* blackBook = nullptr;
        UIPhoneAFriendMenu* phoneAFriendMenu = nullptr;
        UIButton* skipButton = nullptr;
        UIButton* backButton = nullptr;
        UIButton* kickButton = nullptr;
        // The comparison of the two cards.
        Engine::GameObject* comparisonParent = nullptr;
        UIButton* comparisonDateButton = nullptr;
        UIButton* comparisonBackButton = nullptr;
        UIButton* scrollUpButton = nullptr;
        UIButton* scrollDownButton = nullptr;
        Engine::UI::Label* comparisonListIndexLabel = nullptr;
        std::vector<Engine::GameObject*> comparisonHeartImages;
        Engine::GameObject* comparisonStrikes = nullptr;
        Engine::GameObject* comparisonUnsuitable = nullptr;
        UIButton* comparisonPinButton = nullptr;
        Engine::GameObject* comparisonPinnedVisuals = nullptr;
        Engine::GameObject* comparisonUnpinnedVisuals = nullptr;
        UICheatButton* revealCandidateTypeButton = nullptr;
        // The ejection's confirmation.
        Engine::GameObject* ejectConfirm = nullptr;
        Engine::UI::Label* ejectPriceLabel = nullptr;
        UIButton* ejectConfirmButton = nullptr;
        UIButton* ejectCancelButton = nullptr;
        Engine::GameObject* tutorialPointer = nullptr;
        BelvyMessageSpeechClickthrough* belvySpeech = nullptr;
        Engine::UI::Label* infoModeLabel = nullptr;
        UIInputPromptText* infoModePrompt = nullptr;
        UIBioInfoModeController* infoModeController = nullptr;
        // The client's lines in the stories.
        DialoguePlayer* dialoguePlayer = nullptr;

        int ejectPrice = 50;
        int typeRevealCost = 100;
        float infoModeBackingOffscreenY = -140;
        float ejectClipLength = 1.2f;
        std::string clientIntroSkipToEndNodeId = "hideSkip";
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    HotseatSubSceneRoot();
    ~HotseatSubSceneRoot() override;
    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    void SceneActivatedBeforeBegin() override;
    void SceneBegin() override;
    void SceneEnd() override;
    // Run on its own without a client: a random client with juicy secrets and a black book for them.
    void CreateTestData() override;

    // The stories.
    void DoIntroStory();
    void DoBetweenDatesStory(BetweenDatesStoryState state);
    void AfterPreviousDate();
    void BackFromDateConfirm();
    void SkipClientIntroButtonClicked();
    // Answers the stories' prototype nodes; false when the name is not one of the hot seat's.
    bool HandlePrototype(OrvaData::StoryContext& context, const std::string& name);
    // The stories' "prototype" nodes: the hot seat's own, else the developer's chooser when the
    // scene has one, else the error and the story waits.
    void ProcessPrototypeNode(OrvaData::StoryContext& context);
    void SetupGameTextClientStrings();
    static void RemoveGameTextClientStrings();
    bool IsPlayingStory() const { return _storyContext != nullptr; }
    BetweenDatesStoryState CurrentBetweenDatesStoryState() const { return _currentBetweenDatesStoryState; }
    // How often the hot seat began in its between-dates state, for the flow's checks.
    int betweenDatesBegins = 0;

    // Choosing and comparing.
    void OnBlackBookCharacterSelected(const std::shared_ptr<Model::Character>& character);
    void CompareWithCharacter(const std::shared_ptr<Model::Character>& character);
    void ScrollComparisonList(int direction);
    void ScrollComparisonListUp();
    void ScrollComparisonListDown();
    void ComparisonBackButtonClicked();
    void DateButtonClicked();
    void HotseatBackButtonClicked();
    void TriggerPhoneAFriend();
    void Cheat();
    void RevealCandidateStereotype();
    void TogglePinComparisonCandidate();
    void ToggleCurrentCandidateButtonPin();
    void ToggleCandidateButtonPin(int index);
    void ChangeBlackBookTab(int direction);
    void NextBioPage();
    void PreviousBioPage();
    void AnimateInBlackBook();
    void UpdateTutorialPointer();
    void ShowBlackBookClientButtons();
    void DeactivateAllUI();
    // Back one level: the ejection's question, the comparison, then the hot seat itself.
    // One level back from the open panel; false when there is none to leave.
    bool CancelPressed();
    void DisableAllHotseatControls();

    // Ejecting.
    bool CanEjectClient() const;
    void OpenEjectClient();
    void CancelEjectClient();
    void EjectClient();
    bool IsEjecting() const { return _ejecting; }

    // Info mode.
    bool IsInfoModeBlocked() const;
    void SetInfoModeBlocked(bool blocked);
    void ToggleInfoMode();
    void ExitInfoMode();
    void RefreshInfoModeLabel();

    bool IsComparing() const;
    const std::vector<std::shared_ptr<Model::Character>>& ComparisonList() const { return _suitableCandidatesForClientList; }
    int SelectedCandidateIndex() const { return _selectedCandidateIndex; }
    const std::shared_ptr<Model::Character>& PerfectCandidateForFirstClient() const {
        return _perfectCandidateForFirstClient;
    }
    bool ShowCandidateStereotypeReveal() const { return _showCandidateStereotypeReveal; }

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
    // "index/count" under the compared card; the index counts from 1, 0 for someone not on the list.
    static std::string ComparisonIndexText(int selectedIndex, std::size_t count);

protected:
    void OnDisable() override;

private:
    void PlayStory(const std::string& name, bool intro);
    void SayLine(OrvaData::StoryContext& context);
    void SubscribeBlackBookInputs();
    void SubscribeComparisonInputs();
    void SubscribeInfoModeInputs();
    void UnsubscribeInfoModeInputs();
    void OnInfoModeChanged(bool active);
    void SetInfoModeText(bool active);
    void RestartOnlineFriendFading();
    Engine::Routine OnlineFriendFading();
    Engine::Routine EjectSequence();
    // At the keyboard the arrows that page the book and scroll the comparison also move the interface's
    // focus: an arrow that moved the focus does only that.
    void OnArrow(std::function<void()> action);
    Engine::Routine UnlessTheFocusMoved(std::function<void()> action);
    void WatchTheFocus();
    void BackToLobbyForceReload();
    void ShowClientSide(bool on);
    int IndexInList(const std::shared_ptr<Model::Character>& character) const;

    Parts _parts;
    std::unique_ptr<OrvaData::StoryManager> storyManager;
    std::shared_ptr<OrvaData::StoryContext> _storyContext;
    PrototypeNodeChooserLookup _debugNodeHandler;
    int _juicySecretIndex = 0;
    int _lineToken = 0;
    int _selectedCandidateIndex = -1;
    bool _handlingBioChangePageEvent = false;
    bool _showCandidateStereotypeReveal = false;
    bool _isInfoModeBlocked = false;
    bool _ejecting = false;
    bool _belvyMessageShowing = false;
    float _blackBookX = 0;
    bool _blackBookXKnown = false;
    std::vector<std::shared_ptr<Model::Character>> _suitableCandidatesForClientList;
    std::shared_ptr<Model::Character> _perfectCandidateForFirstClient;
    BetweenDatesStoryState _currentBetweenDatesStoryState = BetweenDatesStoryState::None;
    std::vector<Engine::Subscription> _blackBookInputs;
    std::vector<Engine::Subscription> _comparisonInputs;
    std::vector<Engine::Subscription> _infoModeInputs;
    Engine::Subscription _skipInput;
    Engine::Subscription _candidateSelected;
    Engine::Subscription _phoneAFriendClicked;
    Engine::Subscription _phoneClosed;
    Engine::Subscription _phoneChosen;
    Engine::Subscription _clientPage;
    Engine::Subscription _candidatePage;
    Engine::Subscription _infoModeChanged;
    Engine::Subscription _infoModeWatcher;
    Engine::Subscription _pause;
    Engine::Subscription _cancel;
    long long _infoModeEndedFrame = -1;
    long long _focusMovedFrame = -1;
    Engine::Subscription _focusWatch;
    Engine::RoutineHandle _fading;
    Engine::RoutineHandle _ejection;
    Engine::TweenPtr _fadeTween;
    Platform::Vector3 _seatStart{};
};

} // namespace QOVA
