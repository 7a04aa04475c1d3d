/*
 * Adds a second step to the catch: after it the cherub waits, and the game is decided by a shot to
 * the left or right. The mini-game passes the flight numbers in before Setup, and Setup starts the
 * movement. Once the cherub reports that it can fire, the mini-game unlocks the choice and runs
 * AimAndFire as a routine on the cherub.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/tween/Easing.h"
#include "minigames/prizes/FlyingItem.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace Engine

namespace QOVA {

class SceneCharacter;

// The little cherub: flies straight across; caught, it waits in the middle for the player to
// choose whom its arrow hits.
class FlyingCherub : public FlyingItem {
public:
    static constexpr const char* IS_FACING_LEFT_BOOL = "IsFacingLeft";
    static constexpr const char* AIM_LEFT_TRIGGER = "CherubAimLeft";
    static constexpr const char* AIM_RIGHT_TRIGGER = "CherubAimRight";
    static constexpr const char* SHOOT_LEFT_TRIGGER = "CherubShootLeft";
    static constexpr const char* SHOOT_RIGHT_TRIGGER = "CherubShootRight";
    static constexpr float MoveToCentreSeconds = 0.5f;
    static constexpr float HeartsTurnSeconds = 1.5f;

    using ArrowTemplate = std::function<Engine::GameObject*(Engine::Transform* parent)>;
    // The pointers start out null and carry no ownership; unlike the ObjectRef members below, they
    // do not notice when their object is destroyed.
    struct Parts {
        Engine::GameObject* hearts = nullptr;
        Engine::GameObject* twinkleStar = nullptr;
        ArrowTemplate arrowTemplate;
        Engine::ParticleSystem* heartBurst = nullptr;  // as the arrow leaves
        Engine::ParticleSystem* heartsTrail = nullptr; // behind it as it flies
        Engine::ParticleSystem* disappear = nullptr;   // the puff it vanishes in
    };
    void SetCherubParts(const Parts& parts) { _parts = parts; }
    // Must come before Setup, as in the mini-game's SetupFlyingItem; otherwise the member defaults
    // stay in force: centre (0, 1.5), arrow height 2, time 2.
    void SetFlight(Platform::Vector2 centerPosition, float arrowHeight, float moveTime);

    // The mini-game subscribes only after Setup has returned, so raising this inside Setup would
    // go unheard and the shot would stay locked.
    Engine::Event<> OnAtCanFirePosition;

    void Setup(float xMoveDuration, float yMoveDuration, FlyingItemMiniGame* miniGame) override;
    // The client stands for the left side: the mini-game passes true for a push to the left.
    void SetFacing(bool faceClient);
    void AimAtCharacter(bool aimAtClient);
    void FireAtCharacter(bool shootAtClient);
    void ShootAtCharacter(bool shootAtClient);
    void ShootArrowTo(Platform::Vector3 target, float height, Engine::Ease curve, std::function<void()> onComplete);
    Engine::Routine AimAndFire(bool shootAtClient, float delay);
    void ScaleDownAndTwinkle();

    bool IsFacingLeft() const { return _isFacingLeft; }
    const Parts& GetCherubParts() const { return _parts; }
    const std::string& LastTrigger() const { return _lastTrigger; }
    Platform::Vector2 CenterPosition() const { return _centerPosition; }
    // Where the arrow aims on a person: the head slot, else the person's own position.
    static Platform::Vector3 TargetPoint(SceneCharacter* character);

protected:
    void StartMovementAnimation(Platform::Vector3 startPosition, Platform::Vector3 endPosition, float xMoveDuration,
                                float yMoveDuration) override;
    void OnCaughtInternal() override;

private:
    // Assignment copies the text, so LastTrigger does not depend on the pointer afterwards.
    void SetTrigger(const char* trigger) { _lastTrigger = trigger; }

    Parts _parts;
    Platform::Vector2 _centerPosition{0, 1.5f};
    float _characterArrowHeight = 2;
    float _moveTime = 2;
    Engine::Ease _splineCurve = Engine::Ease::InOutSine;
    Engine::ObjectRef<SceneCharacter> _clientCharacter, _candidateCharacter;
    bool _isFacingLeft = false;
    std::string _lastTrigger;
};

} // namespace QOVA
