/*
 * Declares a wheel game whose outcome is picked by physics, together with its tuning values. A
 * builder hands over the scene objects with SetParts and the numbers with SetTuning; Setup and
 * then Show follow. As the pointer enters a segment, that segment calls ChangeCurrentResult, so
 * the result keeps changing while the wheel turns. Segments also read the coin amounts and the
 * pointer's collider from the game, which is why parts and tuning have to be in place before a
 * round is set up.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/topics/WheelOfMisfortuneMiniGameParams.h"

namespace Engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
namespace UI {
class Image;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class BelvyMessageMultilineTitle;
class BelvyMessageTitle;
class UIButton;
class UIFullscreenButton;
class WheelOfMisfortuneArrow;
class WheelOfMisfortuneLightAnimator;
class WheelOfMisfortuneSegment;

// The designer's values of the wheel, read from "WheelOfMisfortuneMiniGame" in the tuning folder.
struct WheelOfMisfortuneTuning {
    using Result = WheelOfMisfortuneMiniGameResult;
    // Five lists stand beside the five values of WheelOfMisfortuneDifficulty; ResultsForLevel
    // picks the one a level plays.
    std::vector<Result> allSuccessResults, easyResults, mediumResults, hardResults, hardestResults;
    std::int32_t bonusCoins = 5, jackpotCoins = 20; // 1..30
    float minChargeForce = 200;                     // 100..1000 degrees per second
    float maxChargeForce = 1500;                    // 500..2000
    // The default charge range is 1500 - 200 = 1300 wide, so at 500 per second it takes 2.6
    // seconds to cross once.
    float meterSpeed = 500;                         // 100..1000 per second
    float minimumVelocityToStop = 0.5f;             // 0.01..1 degrees per second
    float wheelAngularDrag = 1.2f;                  // how fast the wheel slows, 0.1..10
    float arrowMaxAngle = 55;                       // degrees, 10..80
    float arrowForceStrength = 4000;                // the pointer's spring
    float attractFlashSpeed = 0.2f, resultFlashSpeed = 0.5f;
    std::int32_t cheatCost = 20;
    std::int32_t timesCanCheat = 3; // -1 unlimited

    WheelOfMisfortuneTuning();
    static WheelOfMisfortuneTuning Load(const std::string& address = "tuning/WheelOfMisfortuneMiniGame.json");
};

// A prize wheel spun under 2D physics by the spin button's force meter or a swipe; the segment
// under the pointer when it stops is the result. After a fail the hint buys a dearer re-spin.
class WheelOfMisfortuneMiniGame : public MiniGameObject<WheelOfMisfortuneMiniGameParams> {
public:
    using Result = WheelOfMisfortuneMiniGameResult;
    static constexpr float IntroDrop = 1100;
    static constexpr const char* TutorialKey = "#tutorial30";

    // The result travels with OnComplete, while OnCancelled carries no value, so a listener that
    // waits for the game to end has to subscribe to both.
    Engine::Event<Result> OnComplete;
    Engine::Event<> OnCancelled;

    // The scene objects the game works on, filled in by BuildGame. The raw pointers do not own
    // anything: the components belong to their game objects. Each pointer starts as null, so a
    // part that a layout leaves out stays null.
    struct Parts {
        std::vector<WheelOfMisfortuneSegment*> segments;
        UIButton* spinButton = nullptr;
        UIButton* backButton = nullptr;
        Engine::UI::Image* resultIconImage = nullptr;
        Engine::UI::Image* resultBackgroundImage = nullptr;
        Engine::SpritePtr successBackground, failBackground, successIcon, failIcon, bonusIcon;
        Engine::Rigidbody2D* wheelRigidbody = nullptr;
        Engine::Rigidbody2D* arrowRigidbody = nullptr;
        Engine::Collider2D* arrowCollider = nullptr;
        WheelOfMisfortuneArrow* arrow = nullptr;
        BelvyMessageMultilineTitle* belvyMultilineMessage = nullptr;
        BelvyMessageTitle* endGameBelvyMessage = nullptr;
        UIFullscreenButton* fullscreenButton = nullptr;
        Engine::UI::Image* forceMeter = nullptr;
        WheelOfMisfortuneLightAnimator* lightAnimator = nullptr;
        Engine::UI::RectTransform* frameTransform = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    // BuildGame calls this after SetParts and before the first Setup. Segments copy their coin
    // amount when they are set up, so new tuning does not reach a label until that segment's Setup
    // runs again.
    void SetTuning(const WheelOfMisfortuneTuning& tuning);
    const WheelOfMisfortuneTuning& Tuning() const { return _tuning; }

    // Has to come before Show, the order SceneLoaded uses.
    void Setup(const WheelOfMisfortuneMiniGameParams& params) override;
    void Show(bool animate) override;

    std::int32_t BonusCoins() const { return _tuning.bonusCoins; }
    std::int32_t JackpotCoins() const { return _tuning.jackpotCoins; }
    Result CurrentResult() const { return _currentResult; }
    void SetCurrentResult(Result result);
    // Segments compare the collider that entered their trigger with this one, which is how they
    // tell the pointer from other colliders. It is null until the parts are set.
    Engine::Collider2D* ArrowCollider() const { return _parts.arrowCollider; }
    // Returns a reference to the member and not a copy, so a caller that holds on to it sees later
    // changes to the results.
    const std::vector<Result>& ResultArray() const { return _resultArray; }
    WheelOfMisfortuneDifficulty WheelDifficulty() const { return _difficulty; }
    bool WheelStarted() const { return _wheelStarted; }
    bool WheelStopped() const { return _wheelStopped; }
    bool IsTutorialDone() const { return _isTutorialDone; }
    float CurrentForce() const { return _currentForce; }
    std::int32_t OriginalCheatCost() const { return _originalCheatCost; }

    void LockForceAndSpin();
    void BackButtonPressed();
    void EndGame();
    // Called by a segment with itself as the argument when the pointer enters its trigger. One
    // spin can pass many segments, so expect many calls before the wheel stops.
    void ChangeCurrentResult(WheelOfMisfortuneSegment* segment);
    void StartPhysicsSpin(float angularVelocity, bool randomiseDirection);
    void HandleTouchStart(Platform::Vector2 screenPoint);
    void HandleTouchMove(Platform::Vector2 screenPoint, bool isDragging);
    void HandleTouchEnd();

    // The result list the level plays.
    const std::vector<Result>& ResultsForLevel(WheelOfMisfortuneDifficulty level) const;

protected:
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void OnCheatApplied() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void GenerateResults();
    void SetupWheel();
    void SetupRound();
    void UpdateForceMeter();
    void StopWheel();
    void ShowResult();
    void ShowStartBelvyMessage();
    void SetBodiesType(bool dynamic);
    bool TouchAngle(Platform::Vector2 screenPoint, float& degrees) const;

    Parts _parts;
    WheelOfMisfortuneTuning _tuning;
    // Twelve entries, one for each segment BuildGame makes; the two counts have to change
    // together.
    std::vector<Result> _resultArray = std::vector<Result>(12, Result::Success);
    WheelOfMisfortuneDifficulty _difficulty = WheelOfMisfortuneDifficulty::Level1;
    bool _wheelStarted = false;
    bool _wheelStopped = false;
    bool _isTutorialDone = false;
    // Starts at the same 20 as the default cheatCost in the tuning.
    std::int32_t _originalCheatCost = 20;
    float _previousTouchAngle = 0;
    float _currentTouchAngularVelocity = 0;
    double _lastDragTime = 0;
    bool _isTouchingWheel = false;
    // Starts at the same 200 as the default minChargeForce, the low end of the meter; a tuning
    // file may hold another minimum.
    float _currentForce = 200;
    float _meterDirection = 1;
    Result _currentResult = Result::Success;
    Engine::Subscription _tapInput, _moveInput, _holdEndInput;
};

} // namespace QOVA
