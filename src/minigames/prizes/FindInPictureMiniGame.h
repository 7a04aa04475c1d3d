/*
 * Declares a game in which the player looks for one character in a scrolling crowd, together with
 * the two sets of values it runs on. The tuning struct carries the designer's numbers and Parts
 * carries pointers to the scene objects, and the builder hands over both before Setup. Setup
 * receives the candidate and the difficulty, OnCharactersLoaded is the cue to call Show, and
 * OnComplete carries the result out. The private members hold the state of one round: the crowd,
 * the candidate's place, the clock and the finished flag. Const getters expose that state without
 * letting a caller change it.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "input/InputType.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class CanvasGroup;
class Canvas;
class Image;
class Label;
class RectTransform;
class ScrollRect;
} // namespace UI
} // namespace Engine

namespace QOVA {

class BelvyMessageTitle;
class FindInPictureChairCharacter;
class FindInPictureExtraCoin;
class SceneCharacter;
class UICharacter;
class UIInputPromptText;
class UIResultLabel;

QOVA_ENUM(FindInPictureMiniGameResult, NotFound = 0, Found = 1)

// The designer's values of the crowd picture, read from "FindInPictureMiniGame" in the tuning folder.
struct FindInPictureTuning {
    // With an exclusive maximum, 20 and 30 give 20 to 29 people. The limit of 80 equals the seats
    // in the default grid of Parts, 8 rows of 10, so a larger grid or a larger crowd means looking
    // at both.
    std::int32_t easyMinCharacters = 20, easyMaxCharacters = 30;     // 1..80, the maximum exclusive
    std::int32_t mediumMinCharacters = 35, mediumMaxCharacters = 50; // 1..80
    std::int32_t timeToFindCharacter = 20;                           // 1..30 s
    float allowedDistance = 120;                                     // 30..250 interface units
    float scrollSpeed = 600;                                         // 100..1000
    std::vector<std::string> possibleExpressions{"default player", "happy player", "sad", "stunned player"};
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;

    // The default address is written again in the QOVA_MINI_GAME line of the sub scene's source,
    // so a move of the tuning file has to change both.
    static FindInPictureTuning Load(const std::string& address = "tuning/FindInPictureMiniGame.json");
};

// A photo of a crowd on the phone: find the candidate among generated people before the
// battery runs out. A coin hides somewhere in the picture.
class FindInPictureMiniGame : public MiniGameObject<CharacterMiniGameParams> {
public:
    static constexpr const char* TutorialKey = "#tutorial56";
    static constexpr const char* SuccessKey = "#findInPicture";
    // The phone's container is 1040 units high and centred at -10 on a 1080 high canvas, so its
    // top is at 510. A vertical shift of 1100 takes that edge to -590, past the canvas edge at
    // -540; a taller phone would need a longer distance.
    static constexpr float SlideDistance = 1100;
    static constexpr float SlideSeconds = 0.75f;
    static constexpr float AimAboveCandidate = 100;
    static constexpr float BatteryFullSeconds = 60;
    static constexpr int CandidateId = -1000;

    // A std::function holds one receiver: assigning a second replaces the first, and calling it
    // while empty throws, so it has to be tested before the call.
    std::function<void(FindInPictureMiniGameResult)> OnComplete;
    Engine::Event<> OnCharactersLoaded;

    // The pointers are plain references into the scene and own nothing. They start as null, and
    // some may stay so: BuildGame accepts a null rig, which leaves sceneCharacter null.
    struct Parts {
        // These two numbers fix the length of chairCharacters and uiCharacters. BuildGame fills
        // both lists row by row, so index 23 is row 2, column 3, counted from 0; changing the
        // numbers after the lists are filled breaks that match.
        std::int32_t rows = 8, charactersPerRow = 10;
        Engine::UI::RectTransform* phoneRectTransform = nullptr;
        Engine::UI::CanvasGroup* phoneCanvasGroup = nullptr;
        Engine::UI::Canvas* charactersScrollViewCanvas = nullptr;
        Engine::UI::RectTransform* gameContainer = nullptr;
        Engine::GameObject* signalContainer = nullptr;
        // Ordered from the shortest bar to the tallest, as BuildGame adds them from left to right.
        std::vector<Engine::UI::RectTransform*> signalRects;
        Engine::GameObject* focusMarker = nullptr;
        Engine::GameObject* headerContainer = nullptr;
        Engine::UI::Image* batteryBar = nullptr;
        Engine::UI::RectTransform* uiCharactersContainer = nullptr;
        Engine::UI::ScrollRect* uiCharactersScrollRect = nullptr;
        Engine::UI::Button* correctCharacterTrigger = nullptr;
        Platform::Vector2 correctCharacterTriggerAssignedPosition;
        Engine::UI::RectTransform* hintSquare = nullptr;
        Engine::UI::RectTransform* scrollViewRect = nullptr;
        Engine::UI::CanvasGroup* viewportCanvasGroup = nullptr;
        Engine::UI::RectTransform* loadingLabel = nullptr;
        Engine::UI::RectTransform* loadingBar = nullptr;
        Engine::UI::RectTransform* loadingScreen = nullptr;
        Engine::UI::Button* showPictureButton = nullptr;
        UIResultLabel* resultLabel = nullptr;
        Engine::UI::Label* timerLabel = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        SceneCharacter* sceneCharacter = nullptr;
        std::vector<FindInPictureChairCharacter*> chairCharacters;
        std::vector<UICharacter*> uiCharacters;
        FindInPictureExtraCoin* extraCoin = nullptr;
        Engine::GameObject* labelsContainer = nullptr;
        UIInputPromptText* scrollLabel = nullptr;
        UIInputPromptText* selectLabel = nullptr;
    };
    void SetParts(const Parts& parts);
    // The reference is const but the objects behind its pointers are not, so a caller can still
    // move or hide the parts of the running game.
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const FindInPictureTuning& tuning);
    const FindInPictureTuning& Tuning() const { return _tuning; }

    // Listeners for OnCharactersLoaded should be in place before this call, as the sub scene does
    // it, so that they cannot miss the event.
    void Setup(const CharacterMiniGameParams& params) override;
    void Show(bool animate) override;
    void ShowPicture();
    void OnCorrectCharacterClicked();

    void HandlePointerPosition(Platform::Vector2 position, Platform::Vector2 delta, bool dragging);
    void HandlePrimaryTap(Platform::Vector2 position);
    void HandleInputTypeChanged(InputType type);

    float SqrDistanceToCenter() const;
    float SqrDistanceToCoin() const;
    bool IsCoinInAllowedDistance() const;

    // The picture's crowd, the candidate's place and the clock, for the screen and its tests.
    const std::vector<std::shared_ptr<Model::Character>>& Crowd() const { return _charactersList; }
    std::int32_t CharactersToCreate() const { return _charactersToCreate; }
    // -1 until the candidate has a place.
    int CandidatePlace() const { return _candidatePlace; }
    bool AreUICharactersSetup() const { return _areUICharactersSetup; }
    bool MinigameStarted() const { return _minigameStarted; }
    bool GameFinished() const { return _gameFinished; }
    float TimeLeft() const { return _timeLeft; }
    FindInPictureMiniGameResult Result() const { return _result; }
    // Whether a place may hold the candidate: off the outer rows and columns and out of the block
    // where the phone's header covers the picture.
    bool IsCandidatePlaceAllowed(int place) const;
    // Seconds shown by the clock and the battery for a time left.
    int ShownSeconds(float timeLeft) const;

protected:
    void Update() override;
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void OnCheatApplied() override;

private:
    // Both generation steps are static and take an ObjectRef in place of a bare this, so a step
    // that runs late can test whether the game still exists. The generation number travels by
    // value, which lets a step be compared with the current _generation.
    static void GenerateCrowd(Engine::ObjectRef<FindInPictureMiniGame> self, Model::Difficulty difficulty);
    static void GenerateNextPerson(Engine::ObjectRef<FindInPictureMiniGame> self, int generation);
    // An Engine::Routine can pause at each co_await and go on later, so members read before a
    // pause may have changed after it.
    Engine::Routine PlaceCrowd();
    Engine::Routine LoadingAnimation();
    Engine::Routine SignalFlicker();
    void AfterSlideIn();
    void DisplayPhoneSignal();
    void UpdateBatteryBar();
    void UpdateTimerLabel();
    void PlayTickSfx();
    void OnTimeRanOut();
    void ShowHintSquare();
    void EndGame();
    void SetRandomExpression(SceneCharacter* character);
    void ShowPrompts(bool visible);
    bool UsingGamepad() const;

    FindInPictureTuning _tuning;
    Parts _parts;
    bool _shouldShowOneExtraSignal = false;
    std::vector<std::shared_ptr<Model::Character>> _charactersList;
    // The shared_ptr keeps the character's data alive on its own, while the ObjectRef below only
    // points at a scene object and has to be tested before use.
    std::shared_ptr<Model::Character> _candidateCharacter;
    Engine::ObjectRef<UICharacter> _candidateUICharacter;
    // Zero is a valid place, the first seat, so only -1 can stand for no place yet.
    int _candidatePlace = -1;
    bool _minigameStarted = false;
    std::int32_t _charactersToCreate = 0;
    std::int32_t _lastTimeLeft = 0;
    float _timeLeft = 0;
    bool _gameFinished = false;
    bool _areUICharactersSetup = false;
    bool _unhandledControllerTypeChange = false;
    FindInPictureMiniGameResult _result = FindInPictureMiniGameResult::NotFound;
    int _generation = 0;
    bool _crowdGenerated = false;
    std::vector<Engine::Subscription> _inputSubscriptions;
};

} // namespace QOVA
