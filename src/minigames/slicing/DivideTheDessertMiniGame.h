/*
 * Declares the controller of a one-cut sharing game together with the values that tune it and the
 * scene objects it drives. A builder hands over the objects through SetParts and the values
 * through SetTuning; then Setup prepares a round and Show presents it. From there control arrives
 * from outside: the buttons call ConfirmSlice and the two cancel methods, while the line-cut
 * controller reports refused lines, a finished line and the resulting slices. The percentages, the
 * tolerance and the slice lists are the state these calls share, and the outcome is typed as
 * DivideTheDessertMiniGameResult, which OnComplete carries to the owner.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"

namespace Engine {
// The engine types declared here are used below only through pointers and ObjectRef, so this
// header does not need their definitions. A source file that calls into them must include their
// own headers.
class GameObject;
class LineRenderer;
class Transform;
namespace UI {
class Label;
}
} // namespace Engine

namespace QOVA {

namespace DessertShapes {
// A circle's outline as that many points.
std::vector<Platform::Vector2> Circle(float radius, int count = 48);
} // namespace DessertShapes

class BelvyMessageTitle;
class DivideTheDessertCircleSelector;
class KeyboardStick;
class LineCutController;
class TutorialMessageDisplay;
class UIButton;
class UIResultLabel;
// Naming the underlying type lets HandleInputTypeChanged take this enum by value without its
// definition. The type must stay the same as in the definition, or the two declarations conflict.
enum class InputType : std::int32_t;

QOVA_ENUM(DivideTheDessertMiniGameResult, Success = 0, Perfect = 1, TooMuchClient = 2, TooMuchCandidate = 3)

// A dessert or fruit outline as the designer drew it (local units, centred on the object).
struct DessertShapeTuning {
    std::string name;
    std::vector<Engine::Vector2> outline;
    Engine::Color color = Engine::Color::White();
    float mass = 100;
};

// How a percentage looks for a split of that quality: gradient and outline.
struct PercentageLook {
    Engine::Color top = Engine::Color::White(), bottom = Engine::Color::White();
    Engine::Color outline = Engine::Color::Black();
    int outlineWidth = 3;
};

// The designer's values of the dessert game, read from "DivideTheDessertMiniGame" in the tuning folder.
struct DivideTheDessertTuning {
    // Percentage points, so a larger number is more lenient. The defaults tighten with difficulty:
    // 10, then 5, then 3.
    std::int32_t easyMaximumAllowedDifference = 10, mediumMaximumAllowedDifference = 5,
                 hardMaximumAllowedDifference = 3; // 0..50
    std::vector<DessertShapeTuning> easyDesserts, mediumDesserts, hardDesserts;
    std::vector<DessertShapeTuning> easyFruits, mediumFruits, hardFruits;
    Engine::Color easyCutLineColor{1, 1, 1, 0.9f}, mediumCutLineColor{1, 0.9f, 0.6f, 0.9f},
        hardCutLineColor{1, 0.7f, 0.7f, 0.9f};
    // In world units. With a camera that shows 10.8 units over 720 pixels, 0.06 comes to 4 pixels.
    float cutLineWidth = 0.06f;
    PercentageLook failedLook, mediumLook, successLook;
    float selectorMoveSpeed = 120;
    float selectorRadius = 2.8f;
    float pieceDrag = 3;
    // Chosen against a view whose lower edge is at -5.4. The serving plate is built with an outer
    // radius of 3.4, so at -9 its top edge is at -5.6, just out of sight; a start above -8.8 would
    // let it peek in. The side plates reach 2.5 from their centre, so theirs is at -6.5.
    float servingPlateStartY = -9;
    float platesStartY = -9;
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;

    // Missing or out-of-range values are logged and kept within their ranges.
    static DivideTheDessertTuning Load(const std::string& address = "tuning/DivideTheDessertMiniGame.json");
};

// The "Divide the Dessert" dilemma: one straight cut through a dessert and its fruit shares it
// between the client (left) and the candidate (right); close enough to half each wins.
class DivideTheDessertMiniGame : public MiniGameObject<MiniGameParams> {
public:
    static constexpr const char* TutorialKey = "#tutorial104";
    static constexpr const char* SuccessKey = "#divideDessert";
    static constexpr const char* PerfectAchievement = "#achievement19";
    static constexpr const char* MissedDessertKey = "#belvydividedessert01";
    static constexpr const char* MissedFruitKey = "#belvydividedessert02";
    static constexpr const char* DrawLineKey = "#belvydividedessert03";
    static constexpr float KnifeTurn = 23;

    // Holds one handler: assigning a second replaces the first, unlike the event below. Calling an
    // empty std::function throws, so test it before the call.
    std::function<void(DivideTheDessertMiniGameResult)> OnComplete;
    // Raised when the result banner shows: the date lays the dessert plates on the table then.
    Engine::Event<> OnPlatesHideTable;

    // Borrowed pointers, null until a builder fills them in. Nothing here deletes the objects;
    // they belong to the scene tree.
    struct Parts {
        UIButton* confirmSliceButton = nullptr;
        UIButton* cancelButton = nullptr;
        UIButton* cancelFirstSelectionCircleButton = nullptr;
        Engine::GameObject* clientPercentageSoftShadow = nullptr;
        Engine::GameObject* candidatePercentageSoftShadow = nullptr;
        Engine::UI::Label* clientPercentageHardDropShadow = nullptr;
        Engine::UI::Label* candidatePercentageHardDropShadow = nullptr;
        Engine::UI::Label* clientPercentageText = nullptr;
        Engine::UI::Label* candidatePercentageText = nullptr;
        Engine::GameObject* knife = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        Engine::GameObject* darkBackground = nullptr; // its colour target dims the restaurant
        UIResultLabel* resultLabel = nullptr;
        Engine::GameObject* servingPlate = nullptr;
        Engine::GameObject* leftPlate = nullptr;
        Engine::GameObject* rightPlate = nullptr;
        Engine::GameObject* dessertsHolder = nullptr;
        LineCutController* slicerController = nullptr;
        DivideTheDessertCircleSelector* circleSelector = nullptr;
        Engine::LineRenderer* cutLineTemplate = nullptr;
    };
    // Copies the struct, so fill in every field first: a later change to the caller's own Parts
    // does not reach the game.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const DivideTheDessertTuning& tuning);
    const DivideTheDessertTuning& Tuning() const { return _tuning; }
    // Where refused lines are told; none means the root's hostess message.
    void SetMessageDisplay(TutorialMessageDisplay* display) { _messageDisplay = display; }

    // Comes before Show, with the game's object already active; the sub-scene keeps to that order.
    void Setup(const MiniGameParams& params) override;
    void Show(bool animate) override;

    // Bound to the buttons.
    void ConfirmSlice();
    void CancelSlice();
    void CancelFirstPointSelection();

    // From the line-cut controller.
    void InvalidLineDessert();
    void InvalidLineFruit();
    void FinishedDrawing(std::int32_t clientPercentage, std::int32_t candidatePercentage, Engine::Vector2 startPoint,
                         Engine::Vector2 endPoint, Engine::GameObject* newDessert, Engine::GameObject* newFruit);
    void CalculateAndShowResult(const std::vector<Engine::GameObject*>& dessertSlices,
                                const std::vector<Engine::GameObject*>& fruitSlices);

    DivideTheDessertMiniGameResult CalculateResult() const;
    // Needs no game object: the client's share and the tolerance come in as arguments, so a split
    // can be judged without building the scene. Pass the tolerance that belongs to the difficulty
    // being played.
    static DivideTheDessertMiniGameResult ResultFor(std::int32_t clientPercentage,
                                                    std::int32_t maximumAllowedDifference);
    QOVA_NESTED_ENUM(PercentageQuality, Failed = 0, Medium = 1, Good = 2)
    static PercentageQuality QualityFor(std::int32_t percentage, std::int32_t maximumAllowedDifference);
    void SetPercentageTexts(std::int32_t client, std::int32_t candidate);
    void SetPercentageText(Engine::UI::Label* label, std::int32_t percentage);
    void UpdateInputMethodUI();
    void UpdateCancelButtonVisibility();
    void HandleInputTypeChanged(InputType type);
    void HideBelvyMessageTitle();
    static bool IsMovingLeft(Engine::GameObject* piece);
    static bool IsMovingUp(Engine::GameObject* piece);
    void ShowCheatResult();
    std::int32_t CalculateMaximumAllowedDifference(Model::Difficulty difficulty) const;
    std::pair<std::int32_t, std::int32_t>
    CalculateSlicesPercentages(const std::vector<Engine::GameObject*>& pieces) const;

    // Looks the object up through its ObjectRef on every call. Treat the result as possibly null
    // and do not keep it across frames, since the pieces are replaced during play.
    Engine::GameObject* ClientDessert() const { return _clientDessert.Get(); }
    Engine::GameObject* Fruit() const { return _fruit.Get(); }
    float ClientDessertSize() const { return _clientDessertSize; }
    std::int32_t MaximumAllowedDifference() const { return _maximumAllowedDifference; }
    std::int32_t CurrentClientPercentage() const { return _currentClientPercentage; }
    std::int32_t CurrentCandidatePercentage() const { return _currentCandidatePercentage; }
    bool IsCheating() const { return _isCheating; }
    Engine::Vector2 StartKnifePosition() const { return _startKnifePosition; }
    Engine::Vector2 EndKnifePosition() const { return _endKnifePosition; }
    std::vector<Engine::GameObject*> LeftSlices() const;
    std::vector<Engine::GameObject*> RightSlices() const;
    Model::Difficulty GetDifficulty() const { return _difficulty; }
    // Labels are identified by address, as in _looks, so pass the same label object whose look was
    // set, not its drop-shadow copy.
    PercentageQuality LastQuality(const Engine::UI::Label* label) const;

    // The shape of a designer's outline as an object template (mesh, collider, body, shadow).
    static Engine::ObjectTemplate DessertTemplate(const DessertShapeTuning& shape, float drag);
    static Engine::ObjectTemplate FruitTemplate(const DessertShapeTuning& shape, float drag);

protected:
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void OnCheatApplied() override;

private:
    void ShowRefusal(const char* key);
    void TutorialStep();
    // The keys' play of the circle, on the circle's object.
    KeyboardStick* Keys();
    void AnimateKnife(std::function<void()> onComplete);
    void ShowPercentages(bool show);
    void ClearPieces();
    void ApplyLook(Engine::UI::Label* label, PercentageQuality quality);
    float UIToWorldX(Engine::UI::Label* label, bool rightEdge) const;
    // Takes the action by value, so a lambda passed as a temporary does not dangle when the call
    // returns. Whatever that lambda captures by reference must still live when it runs.
    Engine::Routine NextFrame(std::function<void()> action);
    Engine::Routine ConfirmRoutine();
    Engine::Routine EndSequence();

    Parts _parts;
    DivideTheDessertTuning _tuning;
    TutorialMessageDisplay* _messageDisplay = nullptr;
    std::vector<Engine::ObjectTemplate> _dessertChoices, _fruitChoices;
    Engine::Color _currentSlicedLineColor = Engine::Color::White();
    float _clientDessertSize = 0;
    Engine::ObjectRef<Engine::GameObject> _clientDessert, _fruit;
    std::int32_t _maximumAllowedDifference = 0;
    // The starting pair already adds up to 100, with everything on the candidate's side. Change
    // the two together so that they keep describing one whole.
    std::int32_t _currentClientPercentage = 0, _currentCandidatePercentage = 100;
    bool _isCheating = false;
    bool _confirmed = false;
    Engine::Vector2 _startKnifePosition, _endKnifePosition;
    // References instead of plain pointers, because slices are scene objects that can be destroyed
    // while these lists still name them.
    std::vector<Engine::ObjectRef<Engine::GameObject>> _leftSlices, _rightSlices, _fruitSlices;
    float _initialServingPlateY = 0;
    Model::Difficulty _difficulty = Model::Difficulty::Unknown;
    std::vector<std::pair<const Engine::UI::Label*, PercentageQuality>> _looks;
    // Kept apart from _inputSubscriptions, so clearing the listeners of one list leaves the other
    // in place.
    std::vector<Engine::Subscription> _selectorListeners;
    std::vector<Engine::Subscription> _inputSubscriptions;
};

} // namespace QOVA
