/*
 * Declares one round of a flying coin or cherub, together with what a caller passes in, the tuning
 * values and the scene pieces the items are built from. SetParts and SetTuning come first, then
 * Setup with the two characters, then Show; the sub-scene keeps that order and calls Setup again
 * before its second Show. The outcome leaves through OnComplete. The item and the characters are
 * held as ObjectRef and fetched with Get(), which can give null, while the canvas, buttons and
 * title are plain pointers into the game's own hierarchy.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "input/InputType.h"
#include "minigames/frame/MiniGameObject.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
class InputAction;
class InputControl;
class InputDevice;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace QOVA {

class BelvyMessageMultilineTitle;
class FlyingCherub;
class FlyingCoin;
class FlyingItem;
class SceneCharacter;
class SpreadsheetTable;
class UIButton;
class UIDateStrikes;

// The outcome passed to FinishedMiniGame and on to OnComplete. The cherub values tell its targets
// apart, while Missed does not say which kind of item it was.
QOVA_ENUM(FlyingItemMiniGameResult, CherubHitClient = 0, CherubHitCandidate = 1, CherubHitStrikes = 2, CoinCaught = 3,
          Missed = 4)

struct FlyingItemMiniGameParams : IMiniGameParams {
    SceneCharacter* SceneCharacter1 = nullptr; // the client
    SceneCharacter* SceneCharacter2 = nullptr; // the candidate
    // Stays null when the caller has no strikes widget, as in the sub-scene's Params, so users of
    // DateStrikes() have to allow for null.
    UIDateStrikes* DateStrikes = nullptr;
};

// The designer's values of the flying bonus items, read from "FlyingItemMiniGame" in the tuning folder.
struct FlyingItemTuning {
    // These are durations, so a smaller number means a faster item: over the same distance 2.2 s
    // is about 1.8 times the speed of 4 s.
    float xEasyMoveDuration = 4, xMediumMoveDuration = 3, xHardMoveDuration = 2.2f; // 0.1..5 s
    float yEasyMoveDuration = 1.2f, yMediumMoveDuration = 0.9f, yHardMoveDuration = 0.7f;
    float buttonChangeInterval = 1;     // 0.1..3 s
    float gamepadSpeedModifier = 0.75f; // 0.1..1
    float promptTimingVariance = 0.2f;  // 0..0.5
    float minSpawnPositionY = -1, maxSpawnPositionY = 3;
    Platform::Vector2 cherubCenterPosition{0, 1.5f};
    float characterArrowHeight = 2;
    float arrowMoveTime = 1.2f;

    // Returns a separate value and changes no game by itself. The result has to go through
    // SetTuning, or the game keeps the defaults above.
    static FlyingItemTuning Load(const std::string& address = "tuning/FlyingItemMiniGame.json");
};

// The restaurant's bonus event: a coin or a cherub flies across the screen. A caught coin pays
// through the reward flight; a caught cherub shoots its arrow at the client or the candidate.
class FlyingItemMiniGame : public MiniGameObject<FlyingItemMiniGameParams> {
public:
    QOVA_NESTED_ENUM(SpawnType, Coin = 0, Cherub = 1)
    static constexpr const char* ScoringTable = "date_events_scoring";
    static constexpr const char* CherubScoreRow = "#date_score_flyby_cherub";
    static constexpr const char* FlyLoopSound = "cherub_or_coin_fly_loop";
    static constexpr int CoinReward = 20;

    // Holds one listener, and assigning it replaces the previous one. An owner that captures
    // itself has to clear it before it goes away, as the sub-scene does in OnDestroy. The float is
    // a time in seconds, which the sub-scene uses as its pause before the next item.
    std::function<void(FlyingItemMiniGameResult, std::int32_t, float)> OnComplete;

    // Builders of the two items under the game (the scene's templates).
    using ItemTemplate = std::function<FlyingItem*(Engine::Transform* parent)>;
    // The items come as builder functions and not as finished objects, so each call can make a new
    // one under the given parent. The pointers default to null and the builders to empty.
    struct Parts {
        Engine::GameObject* canvas = nullptr;
        ItemTemplate coinTemplate, cherubTemplate;
        BelvyMessageMultilineTitle* belvyMessage = nullptr;
        UIButton* leftButton = nullptr;
        UIButton* rightButton = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    // Copies the values, so later changes to the caller's object do not reach the game.
    void SetTuning(const FlyingItemTuning& tuning) { _tuning = tuning; }
    const FlyingItemTuning& Tuning() const { return _tuning; }
    // The face-button action whose controls may be expected; none means the input reader's.
    void SetButtonPressAction(Engine::InputAction* action) { _buttonPressAction = action; }

    void Setup(const FlyingItemMiniGameParams& params) override;
    void Show(bool animate) override;
    // Fixes the kind of item instead of leaving the choice to the game; the sub-scene uses it to
    // play one kind and then the other.
    void Show(bool animate, SpawnType spawnType);

    // True while at least one kind is still unused: 1 coin and 0 cherubs gives true, 1 and 1 gives
    // false. It does not tell which kind is free, so ask the two functions below before picking
    // one.
    bool CanSpawn() const { return _spawnedCoins <= 0 || _spawnedCherubs <= 0; }
    bool CanSpawnCoin() const { return _spawnedCoins <= 0; }
    bool CanSpawnCherub() const { return _spawnedCherubs <= 0; }
    SceneCharacter* ClientCharacter() const { return _clientCharacter.Get(); }
    SceneCharacter* CandidateCharacter() const { return _candidateCharacter.Get(); }
    Engine::GameObject* Canvas() const { return _parts.canvas; }
    UIDateStrikes* DateStrikes() const { return _dateStrikes; }
    std::int32_t CherubIntensity() const { return _cherubIntensity; }
    FlyingItem* CurrentItem() const { return _flyingItem.Get(); }
    Engine::InputControl* ExpectedControl() const { return _expectedControl; }
    // The last wait of the prompt routine, in seconds.
    float LastPromptInterval() const { return _lastPromptInterval; }
    bool CherubCanShoot() const { return _cherubCanShoot; }
    bool CherubAimTargetIsClient() const { return _cherubAimTargetIsClient; }
    const Engine::SoundHandle& FlyingLoopSFX() const { return _flyingLoopSFX; }

    SpawnType GetSpawnType();
    void SpawnItem(SpawnType spawnType);
    void SetupFlyingItem(FlyingItem* item);
    void SetupCoinSpecifics(FlyingCoin* coin);
    void SetupCherubSpecifics(FlyingCherub* cherub);

    void OnFaceButtonPressed(Engine::InputControl* control);
    void HandleNavigate(Platform::Vector2 direction);
    void HandleConfirmCherub();
    void HandleInputDeviceChanged(Engine::InputDevice* device);
    void HandleInputTypeChanged(InputType type);

    void CherubHitClient();
    void CherubHitCandidate();
    void CherubHitStrikes();
    void FinishedMiniGame(float animationTime, FlyingItemMiniGameResult result);

    void CherubPicked();
    void CherubReadyToFire();
    void ShootCherubAtTarget(bool isLeftTarget, float shootingDelay);
    void ShowBelvyMessage();
    void SetButtonsActive(bool active);
    void HideButtonPrompt();
    void InitializeControlSubset();
    void StopFlyingLoopSFX(bool fadeout);
    void StopFlyingLoopSFX() { StopFlyingLoopSFX(false); }
    void HandleCorrectButtonPress();
    // The empty body means that a wrong button changes no state through this call.
    void HandleIncorrectButtonPress() {}
    void PlayCharactersDistractedAnimation();
    float PlayCharactersItemPickedAnimation();
    float PlayCharactersItemMissedAnimation();
    float PlayCharactersLookAtPlayer();
    // Both people play the clip; the client's duration.
    float PlayBoth(const std::string& clip, bool vocals);

protected:
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void OnCheatApplied() override {}

private:
    Engine::Routine PromptRoutine();
    float NextPromptInterval();
    bool UsingGamepad() const;
    void ShowPrompt(bool visible);
    void SetPromptSpriteForExpected();
    Engine::InputAction* ButtonPressAction() const;
    FlyingCherub* CaughtCherubThatCanShoot() const;

    FlyingItemTuning _tuning;
    Parts _parts;
    Engine::InputAction* _buttonPressAction = nullptr;
    Engine::InputControl* _expectedControl = nullptr;
    Model::Difficulty _currentDifficulty = Model::Difficulty::Unknown;
    std::vector<Engine::InputControl*> _activeControlsSubset;
    // CanSpawnCoin and CanSpawnCherub compare these with zero, so one counted spawn is enough to
    // close that kind until its counter is reset.
    std::int32_t _spawnedCoins = 0, _spawnedCherubs = 0;
    Engine::ObjectRef<SceneCharacter> _clientCharacter, _candidateCharacter;
    UIDateStrikes* _dateStrikes = nullptr;
    float _xMoveDuration = 0, _yMoveDuration = 0;
    std::shared_ptr<SpreadsheetTable> _cherubScoreTable;
    std::int32_t _cherubIntensity = 0;
    Engine::ObjectRef<FlyingItem> _flyingItem;
    Engine::ObjectRef<Engine::SpriteRenderer> _inputPromptSpriteRenderer;
    Engine::RoutineHandle _promptRoutine;
    Engine::SoundHandle _flyingLoopSFX;
    bool _cherubCanShoot = false;
    bool _cherubAimTargetIsClient = false;
    float _lastPromptInterval = 0;
    std::vector<Engine::Subscription> _inputSubscriptions;
};

} // namespace QOVA
