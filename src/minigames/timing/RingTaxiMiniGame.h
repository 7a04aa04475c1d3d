#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine
namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class SpreadsheetTable;
class UIButton;
class UIResultLabel;
class UISpeechBubble;

QOVA_ENUM(RingTaxiMiniGameResult, Fail = -1, Unknown = 0, Success = 1)

// The designer's values of the taxi game, read from "RingTaxiMiniGame" in the tuning folder.
struct RingTaxiTuning {
    // Each "x" stands for one digit; every other character is shown as it is.
    std::string easyPhoneNumberFormat = "xxx-xxxx";
    std::string mediumPhoneNumberFormat = "(xxx)xxx-xxxx";
    std::string hardPhoneNumberFormat = "+xx (xxx) xxx-xxxx";
    float phoneSlideFrom = 300;   // interface units to the right of its place
    float waiterRiseFrom = -1.5f; // world units below its place
    bool keyboardEntry = true;
    std::int32_t timesCanCheat = -1;
    std::int32_t cheatCost = 20;

    static RingTaxiTuning Load(const std::string& address = "tuning/RingTaxiMiniGame.json");
};

// The waiter says a taxi firm's number once; the player dials it from memory, with three tries.
class RingTaxiMiniGame : public MiniGameObject<SceneCharacterMiniGameParams> {
public:
    Engine::Event<RingTaxiMiniGameResult> OnComplete;

    struct Parts {
        Engine::UI::RectTransform* phone = nullptr;
        Engine::UI::Label* phoneNumberLabel = nullptr;
        Engine::UI::Image* signalImage = nullptr;
        Engine::UI::CanvasGroup* phoneCanvasGroup = nullptr;
        UIResultLabel* resultLabel = nullptr;
        UIButton* oneButton = nullptr;
        SceneCharacter* character = nullptr;
        Engine::Transform* characterTransform = nullptr;
        UISpeechBubble* speechBubble = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetTuning(const RingTaxiTuning& tuning);
    const RingTaxiTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const SceneCharacterMiniGameParams& params) override;
    void Show(bool animate) override;

    // The phone's keys.
    void AppendNumber(const std::string& digit);
    void OnErasePressed();
    void ConfirmNumber();
    // Keys 0-9, Backspace / Delete and Enter, on the frame they go down.
    void ReadInput();

    // The digits placed into the format, stopping right after the last digit given.
    static std::string GetDisplayNumber(const std::string& format, const std::string& digits);
    // Which key tone a digit plays: 1, 2 or 3.
    static int KeyToneGroup(char digit);

    const std::string& CorrectPhoneNumber() const { return _correctPhoneNumber; }
    const std::string& CurrentInputNumber() const { return _currentInputNumber; }
    const std::string& CurrentPhoneFormat() const { return _currentPhoneFormat; }
    std::int32_t RemainingAttempts() const { return _remainingAttempts; }
    RingTaxiMiniGameResult Result() const { return _result; }
    bool KeysTakeInput() const;
    float SignalFill() const;
    bool ShowsExtraSignal() const { return _shouldShowOneExtraSignal; }
    // The waiter's line for the current number of attempts, as last said.
    const std::string& LastLine() const { return _lastLine; }
    const std::string& LastClip() const { return _lastClip; }

    static constexpr std::int32_t Attempts = 3;
    static constexpr const char* TableName = "ring_taxi_game";
    static constexpr const char* TutorialKey = "#tutorial57";
    static constexpr const char* SuccessKey = "#ringTaxi";

protected:
    void OnCheatApplied() override;
    void Update() override;

private:
    void SayNumber();
    void DisplaySignal();
    void ShowInput();
    void SetKeysTakeInput(bool value);
    void StartDialling();
    Engine::Routine SignalRoutine();
    Engine::Routine RetryAfterWrong();
    Engine::Routine EndSequence();

    RingTaxiTuning _tuning;
    Parts _parts;
    std::shared_ptr<SpreadsheetTable> _table;
    bool _shouldShowOneExtraSignal = false;
    Engine::RoutineHandle _signalRoutine;
    std::string _currentInputNumber;
    std::string _currentPhoneFormat;
    std::string _correctPhoneNumber;
    std::int32_t _remainingAttempts = Attempts;
    RingTaxiMiniGameResult _result = RingTaxiMiniGameResult::Unknown;
    Engine::ObjectRef<SceneCharacter> _waiterSceneCharacter;
    std::string _lastLine;
    std::string _lastClip;
};

} // namespace QOVA
