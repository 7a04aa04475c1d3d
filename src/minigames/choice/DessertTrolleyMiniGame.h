/*
 * Holds the types behind a choice game with two phases: a moving trolley, then a set of dessert
 * buttons. A builder hands the game its widgets, a dessert factory and the tuning through the
 * setters, then calls Setup with the characters, venue and difficulty, and Show to start. The game
 * publishes trolley positions through an event whose payload has the type that a dessert's
 * OnPositionMatch takes. OnTrolleyComplete marks the end of the pass, the owner answers with
 * ShowChoiceButtons, and OnComplete carries the dessert and the result.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"
#include "minigames/frame/IMiniGameParams.h"
#include "minigames/frame/MiniGameObject.h"
#include "model/dates/DateVenue.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine::UI {
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI
namespace QOVA::Model {
class Character;
}

namespace QOVA {

class BelvyMessageSpeechClickthrough;
class BelvyMessageTitle;
class DessertTrolleyMiniGame;
class SceneCharacter;
class UIButton;

QOVA_ENUM(DessertTrolleyMiniGameResult, Success = 0, Fail = 1)

struct DessertTrolleyMiniGameParams : IMiniGameParams {
    // Both characters are shared, so the params keep them alive for as long as they hold them.
    // Either can be null: the stand-alone scene passes null pointers when there is no current game
    // state to make characters for.
    std::shared_ptr<Model::Character> Waiter;
    std::shared_ptr<Model::Character> Candidate;
    Model::DateVenue Venue = Model::DateVenue::British;
};

// One dessert the trolley can carry; `Unknown` venue means every venue. The picture is a
// placeholder colour.
struct DessertTrolleyDessertAsset {
    std::string key;
    Platform::Color sprite{1, 1, 1, 1};
    bool isHealthy = false;
    Model::DateVenue venue = Model::DateVenue::Unknown;
};

// The designer's values of the trolley game, read from "DessertTrolleyMiniGame" in the tuning folder.
struct DessertTrolleyTuning {
    // One count per difficulty. The stand-alone layout builds ten choice buttons, which covers the
    // top of the range.
    std::int32_t easyNumberOfDesserts = 4, mediumNumberOfDesserts = 5, hardNumberOfDesserts = 6; // 3..10
    float dessertWidth = 12;          // 1..50, trolley units per dessert
    float dessertPadding = 4;         // 1..30
    float dessertTimeOnScreen = 1.5f; // 1..4 seconds
    // Turns trolley units into canvas units: a dessert 12 units wide takes 12 * 20 = 240 on the
    // canvas, and a padding of 4 takes 80.
    float unitSize = 20;              // canvas units per trolley unit
    std::vector<DessertTrolleyDessertAsset> allDesserts;
    std::int32_t timesCanCheat = 2;
    std::int32_t cheatCost = 20;

    static DessertTrolleyTuning Load(const std::string& address = "tuning/DessertTrolleyMiniGame.json");
};

// A dessert on the trolley: its name pops up as it passes the middle.
class DessertTrolleyDessert : public Engine::Component {
public:
    void Setup(DessertTrolleyMiniGame* game, Platform::Vector2 targetPosition, const DessertTrolleyDessertAsset& asset);
    void OnPositionMatch(Platform::Vector2 trolleyPosition);
    Platform::Vector2 TargetPosition() const { return _targetPosition; }
    bool HasMatched() const { return _hasMatched; }
    const DessertTrolleyDessertAsset& Asset() const { return _asset; }

private:
    DessertTrolleyMiniGame* _miniGame = nullptr;
    Platform::Vector2 _targetPosition{};
    // A copy, so the dessert keeps its data even if the list it was chosen from changes.
    DessertTrolleyDessertAsset _asset;
    bool _hasMatched = false;
    // Kept as a member so that the listening ends with the dessert.
    Engine::Subscription _subscription;
};

// The waiter pushes the trolley past; the player then orders the one dessert the candidate has in mind.
class DessertTrolleyMiniGame : public MiniGameObject<DessertTrolleyMiniGameParams> {
public:
    static constexpr const char* TutorialKey = "#tutorial55";
    static constexpr const char* TitleKey = "#belvytrolleygame01";
    static constexpr const char* FirstDateHelpKey = "#belvymenugame01";
    static constexpr const char* SuccessKey = "#trolley";
    static constexpr const char* MovingLoopSound = "events_dessert_trolley_moving_loop";
    static constexpr float MatchDistance = 5;

    // Has to be assigned before Show so that the end of the pass finds a listener. The stand-alone
    // scene answers it with ShowChoiceButtons, which moves the game from watching to choosing.
    std::function<void()> OnTrolleyComplete;
    std::function<void(const DessertTrolleyDessertAsset&, DessertTrolleyMiniGameResult)> OnComplete;

    // Plain pointers to widgets that live in the scene's object tree; the struct owns none of
    // them. Each starts null until the builder fills it in.
    struct Parts {
        BelvyMessageTitle* belvyMessage = nullptr;
        BelvyMessageSpeechClickthrough* belvySpeechClickthrough = nullptr;
        Engine::UI::Label* dessertNameText = nullptr;
        Engine::GameObject* buttonsContainer = nullptr;
        std::vector<UIButton*> buttons;
        UIButton* confirmButton = nullptr;
        Engine::UI::RectTransform* tutorialPointer = nullptr;
        Engine::UI::RectTransform* trolley = nullptr;
        Engine::UI::RectTransform* trolleyLeft = nullptr;
        Engine::UI::RectTransform* trolleyMiddle = nullptr;
        Engine::UI::RectTransform* trolleyRight = nullptr;
        Engine::UI::RectTransform* waiter = nullptr;
        SceneCharacter* waiterCharacter = nullptr;
    };
    // Copies the whole struct, so a pointer put into the caller's Parts afterwards does not reach
    // the game.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Makes one dessert on the trolley (the dessert template).
    void SetDessertTemplate(std::function<DessertTrolleyDessert*(Engine::GameObject* parent)> factory) {
        _dessertTemplate = std::move(factory);
    }
    void SetTuning(const DessertTrolleyTuning& tuning);
    const DessertTrolleyTuning& Tuning() const { return _tuning; }

    void Setup(const DessertTrolleyMiniGameParams& params) override;
    void Show(bool animate) override;
    bool CanCheat() const override;

    Engine::GameObject* Trolley() const;
    void ShowChoiceButtons();
    std::int32_t StoryCorrectDessertIndex() const;
    std::string SelectedDessertKey() const;
    // Hands out the event itself, by reference, so that others can subscribe to the trolley's
    // movement.
    Engine::Event<Platform::Vector2>& OnPositionUpdate() { return _onPositionUpdate; }

    void OnChoiceConfirmed();
    void OnChoiceSelected(UIButton* button, const DessertTrolleyDessertAsset& asset);
    void ShowDessertName(const std::string& key);
    void DisableRandomOption();

    std::int32_t GenerateDessertCount(Model::Difficulty difficulty) const;
    // The trolley's width in its own units: one dessert width each, less one, longer on screens
    // wider than 16:9, rounded up.
    static float TrolleyWidth(float dessertWidth, std::int32_t count, float screenAspect);

    const std::vector<DessertTrolleyDessertAsset>& SelectedDesserts() const { return _selectedDesserts; }
    // Starts at -1, which means no correct dessert yet; check for that before using it as an
    // index.
    std::int32_t CorrectDessertIndex() const { return _correctDessertIndex; }
    const DessertTrolleyDessertAsset& CorrectDessert() const { return _correctDessert; }
    UIButton* CorrectButton() const { return _correctButton; }
    UIButton* SelectedButton() const { return _selectedButton; }
    float TrolleyWidthUnits() const { return _trolleyWidth; }
    float DistanceBetweenDesserts() const { return _distanceBetweenDesserts; }
    bool PassFinished() const { return _passFinished; }
    // The trolley's x in its own units.
    float TrolleyX() const;
    const std::vector<std::string>& PoppedNames() const { return _poppedNames; }

protected:
    void OnCheatApplied() override;

private:
    void GenerateTrolley();
    void GenerateDesserts(Model::DateVenue venue, const Model::Character* candidate);
    void GenerateButtons();
    void StartPass();
    void FinishedShowAnimation();
    void EndGame(const DessertTrolleyDessertAsset& asset, DessertTrolleyMiniGameResult result);
    void Paint(UIButton* button, int look);
    bool IsLive(UIButton* button) const;
    void SetTrolleyX(float x);

    DessertTrolleyTuning _tuning;
    Parts _parts;
    std::function<DessertTrolleyDessert*(Engine::GameObject*)> _dessertTemplate;
    std::int32_t _numberOfDesserts = 0;
    float _trolleyWidth = 0, _distanceBetweenDesserts = 0, _middleWidth = 0;
    std::vector<DessertTrolleyDessertAsset> _selectedDesserts;
    std::vector<DessertTrolleyDessert*> _dessertObjects;
    DessertTrolleyDessertAsset _correctDessert;
    std::int32_t _correctDessertIndex = -1;
    UIButton* _correctButton = nullptr;
    UIButton* _selectedButton = nullptr;
    // Bare addresses of assets held elsewhere. They dangle if the vector that holds those assets
    // grows or is rebuilt, so this list has to be refilled together with it.
    std::vector<const DessertTrolleyDessertAsset*> _buttonAssets;
    DessertTrolleyDessertAsset _selectedDessert;
    // Needed next to _selectedDessert, because a default-built asset there cannot be told from a
    // real choice by its type alone.
    bool _hasSelection = false;
    Engine::Event<Platform::Vector2> _onPositionUpdate;
    // A looping sound does not end by itself, so its handle is kept for as long as the game may
    // have to stop it.
    Engine::SoundHandle _trolleyMoveLoopSFX;
    bool _inTutorialMode = false;
    bool _passFinished = false;
    bool _ended = false;
    std::vector<std::string> _poppedNames;
};

} // namespace QOVA
