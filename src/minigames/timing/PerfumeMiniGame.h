#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
class ParticleSystem;
} // namespace Engine
namespace Engine::UI {
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageTitle;
class MiniGameCameraProvider;
class SceneCharacter;
class UIButton;
class UIResultLabel;

QOVA_ENUM(PerfumeMiniGameResult, NotEnough = -2, TooMuch = -1, Unknown = 0, Average = 1, Good = 2, Great = 3,
          Perfect = 4)

// The largest difference in seconds from the target that still earns each grade.
struct PerfumeResultThresholds {
    float Perfect = 0.2f;
    float Great = 0.5f;
    float Good = 1.0f;
    float Average = 1.5f;
};

// The designer's values of the perfume game, read from "PerfumeMiniGame" in the tuning folder.
struct PerfumeTuning {
    std::vector<float> easyTimes{3, 4, 5}, mediumTimes{4, 6, 7}, hardTimes{6, 8, 9};
    PerfumeResultThresholds thresholds;
    std::int32_t timesCanCheat = 1;
    std::int32_t cheatCost = 20;

    // Missing or out-of-range values are logged and kept within their ranges; the thresholds
    // never shrink from one grade to the next worse one.
    static PerfumeTuning Load(const std::string& address = "tuning/PerfumeMiniGame.json");
};

// The client puts on perfume: hold inside the spray area for the target number of seconds,
// then finish. The closer the time, the better the grade.
class PerfumeMiniGame : public MiniGameObject<CharacterMiniGameParams> {
public:
    std::function<void(PerfumeMiniGameResult)> OnComplete;

    struct Parts {
        MiniGameCameraProvider* cameraProvider = nullptr;
        SceneCharacter* sceneCharacter = nullptr;
        Engine::GameObject* sprayBottle = nullptr;
        Engine::ParticleSystem* sprayPS = nullptr;
        UIButton* finishButton = nullptr;
        Engine::UI::Label* sprayTargetLabel = nullptr;
        Engine::UI::Label* finalSprayTimeLabel = nullptr;
        UIResultLabel* resultLabel = nullptr;
        BelvyMessageTitle* belvyMessageTitle = nullptr;
        Engine::UI::RectTransform* backingRect = nullptr;
        Engine::GameObject* easyBackground = nullptr;
        Engine::GameObject* mediumBackground = nullptr;
        Engine::GameObject* hardBackground = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const PerfumeTuning& tuning);
    const PerfumeTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const CharacterMiniGameParams& params) override;
    void Show(bool animate) override;

    void FinishClicked();
    void HandleSecondaryTap(Platform::Vector2 screenPoint);
    void SprayStart();
    void Spray();
    void StopSpraying();
    void HandleSprayPosition(Platform::Vector2 position, Platform::Vector2 delta, bool isDragging);
    bool IsPointerInBounds() const;
    // The spray area in the world: x, y the lower-left corner.
    Platform::Rect GetBackingRectWorldBounds() const;

    bool IsFinished() const { return _result != PerfumeMiniGameResult::Unknown; }
    PerfumeMiniGameResult Result() const { return _result; }
    float SprayTimer() const { return _sprayTimer; }
    float TargetTime() const { return _targetTime; }
    bool CanSpray() const { return _canSpray; }
    bool IsSprayLoopPlaying() const { return _sprayLoopSFX.IsPlaying(); }

    static PerfumeMiniGameResult Grade(float targetTime, float sprayedTime, const PerfumeResultThresholds& thresholds);
    static Platform::Color GetColorForResult(PerfumeMiniGameResult result);
    // Six upper-case hexadecimal digits.
    static std::string ColorHex(Platform::Color colour);
    // The final time text: "@seconds" of "#perfumeGame08" in the result's colour.
    static std::string FinalTimeText(PerfumeMiniGameResult result, float sprayedTime, float targetTime);

    static constexpr float MaxSprayTime = 99.9f;
    static constexpr const char* TutorialKey = "#tutorial66";
    static constexpr const char* SuccessKey = "#perfume";
    static constexpr const char* SprayLoopSound = "events_perfume_spray_loop";

protected:
    void SubscribeInput() override;
    void UnsubscribeInput() override;
    void OnCheatApplied() override;

private:
    void StartSprayEffects();
    void ShowInstructions();
    void SetBottleVisible(bool visible);
    void StopLoopSound();
    void EndGame();
    Engine::Routine ResultSequence();
    Engine::Routine AllowSprayingSoon();
    void ChangeExpression(const std::string& expression);

    PerfumeTuning _tuning;
    Parts _parts;
    std::vector<float> _times;
    float _sprayTimer = 0;
    float _targetTime = 0;
    PerfumeMiniGameResult _result = PerfumeMiniGameResult::Unknown;
    Engine::SoundHandle _sprayLoopSFX;
    bool _canSpray = false;
    bool _resultLabelDone = true;
    std::vector<Engine::Subscription> _inputs;
};

} // namespace QOVA
