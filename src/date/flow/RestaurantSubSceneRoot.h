#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/helpers/SceneNodeHandler.h"
#include "core/story/StoryDelegates.h"
#include "date/flow/RestaurantAsset.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"
#include "minigames/frame/IMiniGameRestaurant.h"
#include "shell/PrototypeNodeChooser.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class Scene;
namespace UI {
class Image;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace OrvaData {
class StoryContext;
class StoryManager;
} // namespace OrvaData

namespace QOVA {

class BackgroundCoupleController;
class DialoguePlayer;
class Earpiece;
class RestaurantBackgroundSubSceneRoot;
class SceneCharacter;
class UIChoiceBubble;
class UIChemistryDisplay;
class UIClientCandidatePersonalityTraits;
class UIDateStrikes;

namespace Model {
class GameState;
}

// Told about the evening's two breaks while the screen is dark.
class IUpdateInRestaurantTransition {
public:
    virtual ~IUpdateInRestaurantTransition() = default;
    virtual void InTransitionUpdate(int transitionNumber) = 0;
};

// A conversation topic's handler: it serves the child story of its name while that story runs.
class RestaurantTopicHandler : public SceneNodeHandlerBase {
public:
    virtual std::string StoryName() const = 0;
    virtual void OnStoryStarted() {}
};

// A dilemma's handler: active on the dates that drew its story; its mini-game loads with the scene.
class RestaurantDilemmaHandler : public SceneNodeHandler {
public:
    virtual std::string StoryName() const = 0;
    virtual bool HasLoadedDependencies() const { return true; }
};

// The restaurant: the couple at their table, where the root story "Date" plays with its topics,
// dilemmas and the evening's two breaks.
class RestaurantSubSceneRoot : public SubSceneRoot, public IMiniGameRestaurant {
public:
    static constexpr const char* RootStory = "Date";
    static constexpr const char* MidDateDilemmaPrototype = "Mid Date Dilemma";
    static constexpr const char* EndDateDilemmaPrototype = "End Date Dilemma";
    static constexpr const char* CheckDilemmaAddedStrikePrototype = "Check Dilemma Added Strike";
    static constexpr const char* ShareTheMealStory = "Share the Meal";
    static constexpr const char* ShareMealKey = "#shareMeal";
    static constexpr const char* RuinedClothesKey = "#ruinedClothes";
    static constexpr const char* AmbienceGroup = "amb_date_venue_interior";
    static constexpr const char* NoMenuAchievement = "#achievement1";
    // The background staff member's round through the dining room.
    static constexpr const char* StaffWalkClip = "characterAnim_staff_walkabout";

    struct Parts {
        std::vector<SceneNodeHandler*> sceneNodeHandlers;
        std::vector<RestaurantDilemmaHandler*> dilemmaHandlers;
        RestaurantDilemmaHandler* menuDilemmaHandler = nullptr;
        DialoguePlayer* dialoguePlayer = nullptr;
        UIChoiceBubble* choiceBubble = nullptr;
        SceneCharacter* clientCharacter = nullptr;
        SceneCharacter* candidateCharacter = nullptr;
        Earpiece* clientEarpiece = nullptr;
        UIDateStrikes* dateStrikes = nullptr;
        UIChemistryDisplay* chemistryDisplay = nullptr;
        UIClientCandidatePersonalityTraits* personalityPanels = nullptr;
        BackgroundCoupleController* leftCouple = nullptr;
        BackgroundCoupleController* rightCouple = nullptr;
        SceneCharacter* staffCharacter = nullptr;
        Engine::UI::Image* fullscreenDarkenImage = nullptr;
        Engine::UI::RectTransform* uiMinigameParentRT = nullptr;
        RestaurantAssetList restaurants;
    };
    RestaurantSubSceneRoot();
    ~RestaurantSubSceneRoot() override;
    // The restaurant's scene, built in code: the couple, their bubbles, the date's displays.
    static void BuildScene(Engine::Scene& scene);
    void SetParts(const Parts& parts);

    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void SceneEnd() override;
    bool IsLoaded() override;
    void CreateTestData() override;

    // Draws the date's two dilemmas and stores them in the date; a hostess client redraws (a bounded
    // number of times) any dilemma she cannot play.
    static void DrawDilemmas(Model::GameState& state);
    // The "story name" of a dilemma key in "mid_date_dilemmas", else "end_date_dilemmas".
    static std::string GetDilemmaNameFromKey(const std::string& key);

    void AddTopicHandler(std::unique_ptr<RestaurantTopicHandler> handler);
    const std::vector<std::unique_ptr<RestaurantTopicHandler>>& TopicHandlers() const { return _topicHandlers; }
    // Replaces the scene's dilemma handlers; once loaded, those of this date's dilemmas (and the
    // menu's) become active and start loading.
    void SetDilemmaHandlers(std::vector<RestaurantDilemmaHandler*> handlers, RestaurantDilemmaHandler* menuHandler);
    void AddTransitionListener(IUpdateInRestaurantTransition* listener) { _transitionListeners.push_back(listener); }
    void UpdateSceneInTransition(int transitionNumber);
    void ProcessPrototypeNode(OrvaData::StoryContext& context);

    // What the hosted mini-games use of the restaurant.
    Engine::UI::Image* FullscreenDarkenImage() const override { return _fullscreenDarkenImage.Get(); }
    Engine::UI::RectTransform* UIMinigameParentRT() const override { return _uiMinigameParentRT.Get(); }
    Engine::GameObject* BackgroundRoot() const override;
    IPersonalityTraitPanels* PersonalityTraits() const override;
    BackgroundCoupleController* LeftCouple() const { return _leftCouple.Get(); }
    BackgroundCoupleController* RightCouple() const { return _rightCouple.Get(); }
    SceneCharacter* StaffCharacter() const { return _staffCharacter.Get(); }

    OrvaData::StoryManager& GetStoryManager() { return *_storyManager; }
    const std::shared_ptr<OrvaData::StoryContext>& RootStoryContext() const { return _rootStory; }
    SceneCharacter* ClientCharacter() const { return _clientCharacter.Get(); }
    SceneCharacter* CandidateCharacter() const { return _candidateCharacter.Get(); }
    DialoguePlayer* GetDialoguePlayer() const { return _dialoguePlayer.Get(); }
    UIChoiceBubble* ChoiceBubble() const { return _choiceBubble.Get(); }
    UIDateStrikes* DateStrikes() const { return _dateStrikes.Get(); }
    UIChemistryDisplay* ChemistryDisplay() const { return _chemistryDisplay.Get(); }
    UIClientCandidatePersonalityTraits* PersonalityPanels() const { return _personalityPanels.Get(); }
    Earpiece* ClientEarpiece() const { return _clientEarpiece.Get(); }
    // The client's earpiece passes the player's words on.
    void EarpieceTalk();
    const std::string& MidDateDilemmaStoryName() const { return _midDateDilemmaStoryName; }
    const std::string& EndDateDilemmaStoryName() const { return _endDateDilemmaStoryName; }
    const std::vector<RestaurantDilemmaHandler*>& ActiveDilemmaHandlers() const { return _activeDilemmaHandlers; }
    RestaurantTopicHandler* CurrentTopicHandler() const { return _currentTopicHandler; }
    RestaurantDilemmaHandler* CurrentDilemmaHandler() const { return _currentDilemmaHandler; }
    bool HasPlayedMenuDilemma() const { return _hasPlayedMenuDilemma; }
    const Engine::SoundHandle& Ambience() const { return _ambience; }
    bool StoryEnded() const { return _storyEnded; }

protected:
    void OnDisable() override;
    // Keeps the keyboard and pad focus on the control the story waits on.
    void Update() override;

private:
    PrototypeNodeChooserLookup _debugNodeHandler;
    void LoadRootStory();
    void OnChildStoryLoaded(OrvaData::StoryContext& child);
    void OnRootStoryEnded();
    void PlayDilemma(OrvaData::StoryContext& context, const std::string& storyName);
    void SetUpBackgroundPeople();
    void ValidateMidDateDilemma();
    void PutFoodOnTable();
    void TakeFoodAway();
    void ActivateDilemmaHandler(const std::string& storyName, bool loadNow);
    void ActivateDilemmaHandlers();
    bool _loaded = false;
    OrvaData::PrototypeNodeHandler OwnPrototypeHandler(const std::string& name);

    std::unique_ptr<OrvaData::StoryManager> _storyManager;
    std::shared_ptr<OrvaData::StoryContext> _rootStory;
    std::vector<Engine::ObjectRef<SceneNodeHandler>> _sceneNodeHandlers;
    std::vector<RestaurantDilemmaHandler*> _dilemmaHandlers;
    RestaurantDilemmaHandler* _menuDilemmaHandler = nullptr;
    std::vector<RestaurantDilemmaHandler*> _activeDilemmaHandlers;
    std::vector<std::unique_ptr<RestaurantTopicHandler>> _topicHandlers;
    RestaurantTopicHandler* _currentTopicHandler = nullptr;
    RestaurantDilemmaHandler* _currentDilemmaHandler = nullptr;
    std::vector<IUpdateInRestaurantTransition*> _transitionListeners;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    Engine::ObjectRef<UIChoiceBubble> _choiceBubble;
    Engine::ObjectRef<SceneCharacter> _clientCharacter;
    Engine::ObjectRef<SceneCharacter> _candidateCharacter;
    Engine::ObjectRef<Earpiece> _clientEarpiece;
    Engine::ObjectRef<UIDateStrikes> _dateStrikes;
    Engine::ObjectRef<UIChemistryDisplay> _chemistryDisplay;
    Engine::ObjectRef<UIClientCandidatePersonalityTraits> _personalityPanels;
    Engine::ObjectRef<RestaurantBackgroundSubSceneRoot> _background;
    Engine::ObjectRef<BackgroundCoupleController> _leftCouple;
    Engine::ObjectRef<BackgroundCoupleController> _rightCouple;
    Engine::ObjectRef<SceneCharacter> _staffCharacter;
    Engine::ObjectRef<Engine::UI::Image> _fullscreenDarkenImage;
    Engine::ObjectRef<Engine::UI::RectTransform> _uiMinigameParentRT;
    RestaurantAssetList _restaurants;
    std::string _storyToLoad;
    std::string _midDateDilemmaStoryName;
    std::string _endDateDilemmaStoryName;
    int _numStrikesOnDilemmaStart = 0;
    bool _hasPlayedMenuDilemma = false;
    bool _storyEnded = false;
    Engine::SoundHandle _ambience;
    Engine::Subscription _choiceSubscription;
};

} // namespace QOVA
