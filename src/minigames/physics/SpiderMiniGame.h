#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine {
class Camera;
class Transform;
namespace UI {
class Button;
}
} // namespace Engine

namespace QOVA {

class BelvyMessageTitle;
class Spider;
class SpiderGlass;
class UIChoiceBubble;

QOVA_ENUM(SpiderMiniGameResult, SpiderMissed = 0, SpiderCaught = 1, ShowedCandidate = 2, CalledWaiter = 3)

struct SpiderMiniGameParams : IMiniGameParams {
    // The food is served in a bowl rather than on a plate.
    bool IsBowlFood = false;
};

// The designer's values of the spider game, read from "SpiderMiniGame" in the tuning folder.
struct SpiderTuning {
    float easySpiderSpeed = 3, mediumSpiderSpeed = 4.5f, hardSpiderSpeed = 6.5f; // 2..15
    float spiderSlowDownSpeed = 2;                                               // 2..15
    Platform::Vector2 platePosition{3.5f, -3.9f}, bowlPosition{-3.5f, -3.9f};
    float dodgeSpeedModifier = 30;
    float dodgeDuration = 0.5f;
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;

    // Missing or out-of-range values are logged and kept within their ranges.
    static SpiderTuning Load(const std::string& address = "tuning/SpiderMiniGame.json");
};

// A spider drops onto the table and runs left and right; the player lets a swinging glass fall
// once to trap it, then chooses whether to show it to the candidate or call the waiter.
class SpiderMiniGame : public MiniGameObject<SpiderMiniGameParams> {
public:
    static constexpr const char* TutorialKey = "#tutorial50";
    static constexpr const char* SuccessKey = "#spider";
    static constexpr float SafeguardSeconds = 5;
    static constexpr float SafeguardCatchDistance = 4.5f;
    static constexpr float ShakeSeconds = 0.2f;
    static constexpr float ShakeMagnitude = 0.1f;

    std::function<void(SpiderMiniGameResult)> OnComplete;
    std::function<void(SpiderMiniGameResult)> OnChoiceMade;

    struct Parts {
        Engine::UI::Button* releaseButton = nullptr;
        UIChoiceBubble* choiceBubble = nullptr;
        BelvyMessageTitle* belvyMessage = nullptr;
        Spider* spider = nullptr;
        SpiderGlass* glass = nullptr;
        Engine::Transform* table = nullptr;
        // Food shown on the table: the plate or the bowl by the record.
        Engine::GameObject* plate = nullptr;
        Engine::GameObject* bowl = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const SpiderTuning& tuning);
    const SpiderTuning& Tuning() const { return _tuning; }

    void Setup(const SpiderMiniGameParams& params) override;
    void Show(bool animate) override;
    void Hide() override;

    float GetSpiderSpeed(Model::Difficulty difficulty) const;
    void ReparentToRestaurant(Engine::Transform* restaurant);
    void AnimateSpider(std::function<void()> onAnimationFinished);
    void ReleaseGlass();
    void ShowChoices();
    void ShowSpiderToCandidate();
    void RemoveSpider();
    void EndGameWithChoice(SpiderMiniGameResult result);
    void OnGlassHitTable();
    void OnSpiderCaught();
    void OnSpiderTouchedTable();
    void TriggerScreenShake(float duration, float magnitude);

    bool IsGameResolved() const { return _isGameResolved; }
    bool IsReleased() const { return _released; }
    Platform::Vector2 PlateBowlPosition() const { return _plateBowlPosition; }
    Engine::Camera* GetCamera() const { return _camera.Get(); }

protected:
    void OnCheatApplied() override;

private:
    void DropSpider();
    void OnSpiderMissed();
    void EndMiss();
    Engine::Routine SafeguardRoutine();
    Engine::Routine AfterSeconds(float seconds, std::function<void()> action);

    SpiderTuning _tuning;
    Parts _parts;
    Engine::ObjectRef<Engine::Camera> _camera;
    Platform::Vector3 _cameraOriginalPosition;
    Platform::Vector2 _plateBowlPosition;
    Platform::Vector3 _glassRestPosition, _glassRestScale, _spiderRestScale;
    bool _restKnown = false;
    bool _isGameResolved = false;
    bool _released = false;
    Engine::Subscription _webFinished, _spiderCaught, _spiderTouchedTable, _glassHitTable;
};

} // namespace QOVA
