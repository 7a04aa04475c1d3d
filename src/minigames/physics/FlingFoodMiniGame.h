/*
 * Declares the rules, tunable values and running state of a throwing game in which food leaves a
 * fork and must reach a plate, a bowl or a mouth. FlingFoodTuning holds the numbers, Parts holds
 * the scene objects the game works on, and the class keeps the state of the throw and of the whole
 * game. The projectile reports back through the On... handlers with a trigger type, a collider
 * type or a time, while the aim and the input feed the handlers above them.
 * FlingFoodMiniGameResult is what finally goes out through OnComplete.
 */
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/ObjectTemplate.h"
#include "engine/audio/SoundHandle.h"
#include "engine/tween/Tween.h"
#include "input/InputType.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "minigames/physics/FlingFoodMiniGameFollowCamera.h"
#include "minigames/physics/FlingFoodMiniGameTypes.h"
#include "model/dates/DateVenue.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine {
// Forward declarations are enough because this header names these types just in pointers and
// object references; code that uses their members must include the full headers.
class Collider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
namespace UI {
class RawImage;
}
} // namespace Engine

namespace QOVA {

class AspectRatioRenderTextureCamera;
class BelvyMessageTitle;
class FlingFoodMiniGameFoodSplat;
class FlingFoodMiniGameProjectile;
class Projectile;
class SceneCharacter;
class TrajectoryAim;
class UIButton;
class UIResultLabel;

// Failures lie below zero and successes above it with Unknown between them, so the sign alone
// tells a miss from a hit: DroppedOnTable is -1 and OnPlate is 1. Keep that split when adding a
// value.
QOVA_ENUM(FlingFoodMiniGameResult, ThrownOverCandidate = -3, HitCandidate = -2, DroppedOnTable = -1, Unknown = 0,
          OnPlate = 1, InMouth = 2)

QOVA_ENUM(FlingFoodInputState, Unknown = 0, Paused = 1, WaitingForInput = 2, Aiming = 3, AwaitingFire = 4, Firing = 5,
          Fired = 6)

// The condiments that may stand between the fork and the target, in this order.
QOVA_ENUM(FlingFoodObstacle, HotSauce = 0, Ketchup = 1, Mustard = 2, Salt = 3, Pepper = 4, OliveOil = 5, SoySauce = 6)

// One difficulty's obstacle templates, indexed by FlingFoodObstacle.
struct FlingFoodObstacleSet {
    // The size must match the number of FlingFoodObstacle values, whose numbers run from 0 to 6
    // without a gap. An eighth condiment needs an eighth slot here, or its index would fall past
    // the end.
    std::array<Engine::ObjectTemplate, 7> obstacles;
};

// The designer's values of food flinging, read from "FlingFoodMiniGame" in the tuning folder.
struct FlingFoodTuning {
    // One entry per difficulty step, picked through TargetScaleIndex, which takes the entry count
    // as an argument because the list's length is not fixed. With these defaults the plate narrows
    // from 1.3 to 0.9 while its height stays at 1.
    std::vector<Platform::Vector2> plateScaleForDifficultyLevels{{1.3f, 1}, {1.1f, 1}, {0.9f, 1}};
    // Unlike the plate, the bowl shrinks in both directions, from 1.3 by 1.1 down to 0.9 by 0.9.
    std::vector<Platform::Vector2> bowlScaleForDifficultyLevels{{1.3f, 1.1f}, {1.1f, 1}, {0.9f, 0.9f}};
    // A range packed into a vector: x is the lower end and y the upper, not a position.
    Platform::Vector2 minMaxTargetDistanceFromObstacle{2.5f, 4};
    float maxTargetPositionX = 4.2f;
    float dodgeDuckOffsetPosY = 1;
    float dodgeDuckRotation = 10;
    float nudgeAngleDegrees = 2;
    // The angles fall from pulled back (65) through the start (25) to the end of the swing (-30),
    // so a full pull leaves a sweep of 95 degrees and an unpulled fork one of 55.
    float forkFullyRetractedRotation = 65, forkStartRotation = 25, forkEndRotation = -30;
    float forkRotationSpeed = 180;
    // Together with the 16 dots below, this doubles both the spread of 2 and the 8 dots that the
    // ordinary aim has by default.
    float cheatTrajectoryDotSpread = 4;
    std::int32_t cheatTrajectoryNumDots = 16;
    Platform::Vector2 projectileStartPos{-6, -0.9f};
    // With the default start at x = -6, this limit lies 1.5 units to the right of where the food
    // begins.
    float projectileMaxPosXForAnimatedForkReset = -4.5f;
    float mouthOpenProjectilePosY = -0.5f;
    // Also a range, here for x alone: -2.5 is the left end and 0 the right end, in the local space
    // of the obstacle.
    Platform::Vector2 obstacleLocalPosMinMaxX{-2.5f, 0};
    Platform::Vector3 obstacleScale{1, 1, 1};
    // How tall the condiments stand per difficulty (scene content of the obstacle sets).
    std::array<float, 3> obstacleHeights{0.9f, 1.3f, 1.7f};
    bool hideOnFinish = true;
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;
    // The aim of the food.
    float sensitivity = 1, minMoveMagnitude = 0.3f, maxMoveMagnitude = 2.5f, minShotSpeed = 4, maxShotSpeed = 13;
    float minAngle = 0, maxAngle = 90, touchRadius = 1.5f;
    std::int32_t dots = 8;
    float dotSpread = 2;
    // The follow camera.
    FlingFoodMiniGameFollowCamera::Bounds boundsMinOrtho{-3.5f, -0.5f, 3, 0.5f}, boundsMaxOrtho{-1.5f, -0.2f, 0.5f, 1};
    // The camera ties boundsMinOrtho to minOrthoSize and boundsMaxOrtho to maxOrthoSize and blends
    // between them, so sizes and bounds should be changed together. The maximum should stay above
    // the minimum, since equal sizes leave nothing to blend and the camera then uses
    // boundsMinOrtho alone.
    float minOrthoSize = 3.5f, maxOrthoSize = 5, timeToMaxOrtho = 1, timeToReturnToStart = 1;
    Platform::Vector2 cameraOffset{1, 0.5f};
    // The look-ahead of the food.
    float raycastCollisionCheckInterval = 5;
    // Each sample covers raycastCollisionCheckInterval physics steps, so 20 samples of 5 steps
    // look 100 steps ahead. Raising either number lengthens the look-ahead, but a longer interval
    // also makes each straight piece a coarser fit to the curved path.
    std::int32_t numRaycastSamples = 20;
    // Lead times in seconds, taken off the predicted time of impact so that the sound starts
    // before the food arrives.
    float preHitCondimentSFXOffset = 0.15f, preHitSFXOffset = 0.15f;

    // Missing or out-of-range values are logged and kept within their ranges.
    static FlingFoodTuning Load(const std::string& address = "tuning/FlingFoodMiniGame.json");
};

// Share the Meal: the client flings a bite from a fork across the table, over a condiment, onto
// the candidate's plate or into their mouth. Three failed throws end it.
class FlingFoodMiniGame : public MiniGameObject<CharacterMiniGameParams> {
public:
    static constexpr std::int32_t MAX_FAILURES = 3;
    static constexpr const char* TutorialKey = "#tutorial105";
    static constexpr const char* InstructionKey = "#belvyflingfood01";
    static constexpr const char* SuccessKey = "#shareMeal";
    static constexpr const char* MouthAchievement = "#achievement13";
    static constexpr const char* TensionLoopGroup = "share_the_meal_spoon_tension_loop";
    static constexpr float ResultLabelHeight = 550;
    static constexpr float IntroHoldSeconds = 1.25f;
    // How long the held arrows take to pull the fork back all the way.
    static constexpr float KeySecondsToFullPull = 1.2f;

    // A single function rather than a list of listeners, so assigning a new one replaces the old
    // one.
    std::function<void(FlingFoodMiniGameResult)> OnComplete;

    // The scene objects are held as plain pointers, null by default, which do not turn null by
    // themselves when an object is destroyed. The objects must therefore live as long as the game
    // uses them.
    struct Parts {
        AspectRatioRenderTextureCamera* renderTextureCamera = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        FlingFoodMiniGameProjectile* flingFoodProjectile = nullptr;
        FlingFoodMiniGameFoodSplat* foodSplat = nullptr;
        FlingFoodMiniGameFollowCamera* followCamera = nullptr;
        TrajectoryAim* trajectoryAim = nullptr;
        Engine::ParticleSystem* eatPFX = nullptr;
        Engine::SpriteRenderer* pullIndicator = nullptr;
        Engine::ParticleSystem* hitPFX = nullptr;
        Engine::ParticleSystem* collidePFX = nullptr;
        Engine::ParticleSystem* trailPFX = nullptr;
        Engine::Transform* forkTransform = nullptr;
        Engine::SpriteRenderer* forkFoodSpriteRenderer = nullptr;
        Engine::SpriteRenderer* forkSpriteRenderer = nullptr;
        Engine::SpriteRenderer* spoonSpriteRenderer = nullptr;
        std::vector<Engine::SpriteRenderer*> backgroundFoodSpriteRenderers;
        Engine::GameObject* plateGO = nullptr;
        Engine::GameObject* bowlGO = nullptr;
        Engine::SpriteRenderer* dirtyPlateFoodSpriteRenderer = nullptr;
        Engine::SpriteRenderer* dirtyBowlFoodSpriteRenderer = nullptr;
        SceneCharacter* candidateSceneCharacter = nullptr;
        std::vector<Engine::Collider2D*> collidersToDisableOnDuck;
        Engine::UI::RawImage* backgroundRawImage = nullptr;
        UIResultLabel* resultLabel = nullptr;
        UIButton* fireButton = nullptr;
        UIButton* nudgeLeftButton = nullptr;
        UIButton* nudgeRightButton = nullptr;
        UIButton* cancelButton = nullptr;
        Engine::GameObject* obstaclesParentGO = nullptr;
        FlingFoodObstacleSet easyObstacles, mediumObstacles, hardObstacles;
    };
    // Replaces the whole set at once: a field left unset in the argument becomes null here even if
    // it was set before, so fill in one complete Parts and pass that.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const FlingFoodTuning& tuning);
    const FlingFoodTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const CharacterMiniGameParams& params) override;
    void Show(bool animate) override;
    void SetRenderTextureCameraPosition(Platform::Vector3 position);
    void OnCancelClicked();
    void OnFireClicked();
    void Nudge(int direction);

    // The condiments a venue may put on the table.
    static std::vector<FlingFoodObstacle> OfferedObstacles(Model::DateVenue venue);
    // The target's scale entry for a difficulty: Unknown and Easy the first, then one per level.
    static std::size_t TargetScaleIndex(Model::Difficulty difficulty, std::size_t entries);

    FlingFoodInputState InputState() const { return _inputState; }
    std::int32_t NumFailures() const { return _numFailures; }
    bool IsBowlMeal() const { return _isBowlMeal; }
    Platform::Color FoodColor() const { return _foodColor; }
    // Read through an object reference, like the aim and the projectile below, so callers should
    // be ready for null.
    Engine::GameObject* Obstacle() const { return _obstacle.Get(); }
    FlingFoodObstacle ObstacleKind() const { return _obstacleKind; }
    Engine::GameObject* Target() const;
    bool UsedCheat() const { return _usedCheat; }
    bool CandidateDidDuck() const { return _candidateDidDuck; }
    TrajectoryAim* PreviousTrajectoryAim() const { return _prevTrajectoryAim.Get(); }
    Projectile* GetProjectile() const { return _projectile.Get(); }
    FlingFoodMiniGameResult Result() const { return _result; }

protected:
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void OnCheatApplied() override;
    void Update() override;

private:
    void SetupFood(Model::Difficulty difficulty);
    void PlaceObstacleAndTarget(Model::Difficulty difficulty, Model::DateVenue venue);
    void SetupRound();
    void MoveNextPortionOntoFork(std::function<void()> done);
    void StartRound();
    void ShowPullIndicator();
    void HidePullIndicator();
    void ShowInstruction();
    void SetButtonsVisible(bool visible);
    void SetForkRotation(float degrees);
    float ForkRotation() const;
    void Launch();
    void OnArcShown();
    void OnArcHidden();
    void OnShootReady();
    void OnAimCancelled(bool outOfBounds);
    void OnInputTypeChanged(InputType type);
    // The projectile drives this group of handlers. Trigger and collider changes can come several
    // times during a flight or not at all, and OnFinishedMoving brings the type of the last area
    // the food was in when the flight ended.
    void OnStartedMoving();
    void OnTriggerChanged(FlingFoodMiniGameTriggerType type);
    void OnNewColliderHit(FlingFoodMiniGameColliderType type);
    // Comes from the projectile's look-ahead rather than from a contact, so the food is still on
    // its way when this is called.
    void OnWillHitCandidateShouldDuck(float seconds);
    void OnFinishedMoving(FlingFoodMiniGameTriggerType type);
    void EndWithOutcome(FlingFoodMiniGameResult outcome);
    void Fail();
    void Complete(FlingFoodMiniGameResult outcome, bool hide);
    void Expression(const std::string& name);
    void Animate(const std::string& clip);
    void After(float seconds, std::function<void()> action);
    void StopTensionLoop();
    void FollowRenderTexture(bool follow);
    void ReportSuccess();

    FlingFoodTuning _tuning;
    Parts _parts;
    Engine::ObjectRef<Projectile> _projectile;
    // The keyboard's pull on the fork, a stick deflection that the held arrows grow.
    Platform::Vector2 _keyPull;
    void TakeKeys();
    void OnKeyStick(Platform::Vector2 held);
    void OnKeyPress();
    Engine::ObjectRef<TrajectoryAim> _prevTrajectoryAim;
    Engine::ObjectRef<Engine::SpriteRenderer> _projectileFoodSpriteRenderer;
    // An opaque yellow, used as the value until another colour is stored.
    Platform::Color _previousTrajectoryTintColor{1, 0.92156863f, 0.015686275f, 1};
    Platform::Color _foodColor{0.5f, 0.5f, 0.5f, 1};
    FlingFoodInputState _inputState = FlingFoodInputState::WaitingForInput;
    // Unknown has two sources: the projectile sends it when the food leaves its current area and
    // also when it enters an area without a usable marker.
    FlingFoodMiniGameTriggerType _currentTriggerType = FlingFoodMiniGameTriggerType::Unknown;
    bool _hasCurrentTrigger = false;
    bool _hasHitTable = false;
    bool _animateForkResetOnNextRound = false;
    std::int32_t _numFailures = 0;
    bool _usedCheat = false;
    bool _candidateDidDuck = false;
    Engine::SoundHandle _forkPulledBackLoop;
    bool _isBowlMeal = false;
    bool _launched = false;
    bool _completed = false;
    FlingFoodMiniGameResult _result = FlingFoodMiniGameResult::Unknown;
    Engine::ObjectRef<Engine::GameObject> _obstacle;
    FlingFoodObstacle _obstacleKind = FlingFoodObstacle::Salt;
    Platform::Vector3 _forkFoodScale{1, 1, 1};
    Platform::Vector3 _foodSpriteScale{1, 1, 1};
    std::vector<Platform::Vector3> _portionScales;
    // Starts at the origin, which could also be a real position, so the flag below tells whether a
    // rest position has been stored.
    Platform::Vector3 _candidateRestPosition;
    bool _candidateRestKnown = false;
    Engine::TweenPtr _forkTween;
    Engine::TweenPtr _pullTween;
    // One subscription for each of the projectile's five events: start, finish, trigger change,
    // new collider and the duck warning.
    Engine::Subscription _startedMoving, _finishedMoving, _triggerChanged, _newColliderHit, _duck;
    Engine::Subscription _keyStick, _keyPress;
    Engine::Subscription _shootReady, _cancelled, _arcShown, _arcHidden, _inputTypeChanged, _textureUpdated;
};

} // namespace QOVA
