#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"
#include "date/flow/RestaurantAsset.h"
#include "model/dates/DateOutcome.h"
#include "model/dates/WalkoutReason.h"
#include "shell/PrototypeNodeChooser.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class Animation;
class GameObject;
} // namespace Engine
namespace Engine::UI {
class Label;
}
namespace OrvaData {
class StoryContext;
class StoryManager;
} // namespace OrvaData

namespace QOVA {

class DialoguePlayer;
class Earpiece;
class SceneCharacter;
class SceneNodeHandler;
class TaxiHomeCat;
class UIButton;
class UIChoiceBubble;

// The ride home, where the date is decided, played by the story "Proposal": the walkout is settled
// before anything is shown; otherwise the client's and the candidate's decision scores come from
// the thresholds, the player chooses for the client (propose, see each other again, part as
// friends, each confirmed), the candidate answers and, when undecided about meeting again, may be
// begged. The outcome and the walkout reason go into the date's record when the story ends. Now and
// then a cat sits on the street; catching it sends a few coins flying to the counter.
class TaxiHomeSubSceneRoot : public SubSceneRoot {
public:
    static constexpr const char* STORY_NAME = "Proposal";
    static constexpr const char* AmbienceGroup = "amb_date_venue_exterior";
    static constexpr const char* BackKey = "#taxihome10";
    static constexpr const char* TaxiClip = "TaxiHomeArrive";
    static constexpr const char* HostessKey = "#belvytaxihome01";

    // What the choice bubble asks, if anything.
    enum class Stage { Waiting, Choose, Confirm, Beg, Ended };

    struct Parts {
        std::vector<SceneNodeHandler*> sceneNodeHandlers;
        SceneCharacter* client = nullptr;
        SceneCharacter* candidate = nullptr;
        Earpiece* clientEarpiece = nullptr;
        DialoguePlayer* dialoguePlayer = nullptr;
        UIChoiceBubble* choiceBubble = nullptr;
        Engine::GameObject* tutorialPointer = nullptr;
        TaxiHomeCat* cat = nullptr;
        Engine::GameObject* canvas = nullptr; // where reward flights fly
        Engine::GameObject* sceneParentGO = nullptr; // where the street is placed
        RestaurantAssetList restaurants;
        Engine::Animation* taxiAnimation = nullptr;
    };
    TaxiHomeSubSceneRoot();
    ~TaxiHomeSubSceneRoot() override;
    void SetParts(const Parts& parts);

    // Once the venue's street is in place (a plain one when it failed to load).
    bool IsLoaded() override { return _hasLoadedBackground; }
    void SceneLoaded(int flow) override;
    void SceneActivatedBeforeBegin() override;
    void SceneBegin() override;
    // Run by itself: a random couple on a date at the British venue.
    void CreateTestData() override;

    // Ends the ride: writes the outcome into the date's record and moves the date on. An outcome
    // the ride has not settled leaves one already in the record (set by a test or a tool).
    void Continue();

    // The player picks an option of the bubble on screen (0 at the top); a hidden or disabled
    // option does nothing.
    void ChooseOption(int slot);
    void CatchCat();

    DialoguePlayer* GetDialoguePlayer() const { return _dialoguePlayer.Get(); }
    UIChoiceBubble* ChoiceBubble() const { return _choiceBubble.Get(); }
    OrvaData::StoryManager& GetStoryManager() { return *storyManager; }

    Stage CurrentStage() const { return _stage; }
    std::int32_t ClientDecisionScore() const { return _clientScore; }
    std::int32_t CandidateDecisionScore() const { return _candidateScore; }
    Model::DateOutcome ClientChoice() const { return _clientDateOutcome; }
    Model::DateOutcome ActualOutcome() const { return _actualDateOutcome; }
    Model::WalkoutReason Reason() const { return _walkoutReason; }
    bool IsTutorialDate() const { return _isTutorialDate; }
    bool CatPresent() const { return _catPresent; }
    TaxiHomeCat* Cat() const { return _cat.Get(); }
    SceneCharacter* CandidateCharacter() const { return _candidateCharacter.Get(); }
    Engine::GameObject* TutorialPointer() const { return _tutorialPointer.Get(); }
    const Engine::SoundHandle& Ambience() const { return _venueExteriorSFX; }
    Engine::GameObject* LoadedBackground() const { return _background.Get(); }
    Engine::Animation* Taxi() const { return _taxiAnimation.Get(); }
    SceneCharacter* ClientCharacter() const { return _clientCharacter.Get(); }
    // The option's button while it is on screen, else none.
    UIButton* Option(int slot) const;
    Engine::UI::Label* Header() const;

    // The ride's "prototype" nodes: its own, else the developer's chooser, else the error.
    void ProcessPrototypeNode(OrvaData::StoryContext& context);

private:
    PrototypeNodeChooserLookup _debugNodeHandler;
    void Choice(OrvaData::StoryContext& context);
    void ShowFirstStage(const std::string& header);
    void ShowSecondStage(Model::DateOutcome outcome);
    void ShowBeg(const std::string& header);
    void Go(const std::string& output);
    void OnStoryEnded();
    void OnCatClicked();
    void CreditCatCoins();

    std::unique_ptr<OrvaData::StoryManager> storyManager;
    std::shared_ptr<OrvaData::StoryContext> _rootStory;
    std::weak_ptr<OrvaData::StoryContext> _choiceContext;
    std::vector<Engine::ObjectRef<SceneNodeHandler>> _sceneNodeHandlers;
    Engine::ObjectRef<SceneCharacter> _clientCharacter, _candidateCharacter;
    Engine::ObjectRef<Earpiece> _clientEarpiece;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    Engine::ObjectRef<UIChoiceBubble> _choiceBubble;
    Engine::ObjectRef<Engine::GameObject> _tutorialPointer;
    Engine::ObjectRef<TaxiHomeCat> _cat;
    Engine::ObjectRef<Engine::GameObject> _canvas;
    Engine::ObjectRef<Engine::GameObject> _sceneParentGO, _background;
    Engine::ObjectRef<Engine::Animation> _taxiAnimation;
    RestaurantAssetList _restaurants;
    bool _hasLoadedBackground = false;
    Engine::Subscription _catSubscription, _reginaSubscription;
    Engine::SoundHandle _venueExteriorSFX;

    Stage _stage = Stage::Waiting;
    std::int32_t _clientScore = 0, _candidateScore = 0;
    Model::DateOutcome _clientDateOutcome = Model::DateOutcome::Unknown;
    Model::DateOutcome _actualDateOutcome = Model::DateOutcome::Unknown;
    Model::WalkoutReason _walkoutReason = Model::WalkoutReason::NotApplicable;
    bool _isTutorialDate = false;
    bool _catPresent = false;
    std::int32_t _catCoinsOwed = 0; // caught, still flying to the counter
    bool _ended = false;
};

} // namespace QOVA
