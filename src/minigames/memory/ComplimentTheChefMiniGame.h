/*
 * Declares the tuning, the parts and the state of a game where the player repeats a sequence of
 * lit buttons. A button's number is the common key: it indexes the buttons, their looks and their
 * captions, it is what the sequence stores, and it picks the rows of the spoken lines. The owner
 * supplies parts and tuning, then calls Setup and Show, and learns the outcome through OnComplete.
 * The getters expose the round's state without changing it.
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
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace QOVA {

class BelvyMessageTitle;
class DialoguePlayer;
class SpreadsheetTable;
class UIButton;
class UIFullscreenButton;
struct ConversationCharacter;

// Unknown doubles as "still in play": presses are accepted only while the result has this value.
QOVA_ENUM(ComplimentTheChefMiniGameResult, Fail = -1, Unknown = 0, Success = 1)

// The designer's values of the chef's game, read from "ComplimentTheChefMiniGame" in the tuning folder.
struct ComplimentTheChefTuning {
    // The number of buttons is a further limit: a length of 5 with 4 buttons is shortened to 4
    // when the sequence is drawn.
    int easySequenceLength = 3, mediumSequenceLength = 4, hardSequenceLength = 5; // 1..9
    float timeToHighlightSequenceButton = 0.8f;                                   // 0.5..3 s
    std::string correctChoiceAnimationSpeech = "characterAnim_happy02_speech";
    std::string wrongChoiceAnimationSpeech = "characterAnim_irritated01_speech";
    // The subjects on the buttons, one text key each, in button order.
    std::vector<std::string> buttonCaptionKeys;
    Platform::Color defaultColor{0.98f, 0.75f, 0.85f, 1}, greenColor{0.45f, 0.9f, 0.45f, 1},
        redColor{0.95f, 0.35f, 0.35f, 1};
    // Load reads this in the range -1..5 and the cost in 0..1000; SetTuning passes both to the
    // base class.
    int timesCanCheat = 1;
    int cheatCost = 20;

    static ComplimentTheChefTuning Load(const std::string& address = "tuning/ComplimentTheChefMiniGame.json");
};

// The answer buttons light up in a sequence and the player repeats it; each press is a line to the chef.
class ComplimentTheChefMiniGame : public MiniGameObject<DialogueMiniGameParams> {
public:
    QOVA_NESTED_ENUM(ButtonLook, Default = 0, Green = 1, Red = 2)
    static constexpr const char* TableName = "compliment_the_chef_game";
    static constexpr const char* TutorialKey = "#tutorial59";
    static constexpr const char* StartKey = "#belvychef01";
    static constexpr const char* RepeatKey = "#belvychef02";
    static constexpr const char* SuccessKey = "#compliment";
    // Height of the buttons at rest; the negative value is where they slide in from and out to.
    static constexpr float SlideY = 380;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float PulseScale = 1.25f;
    // Length of one direction only. Out and back take 0.5 s, which just fits the shortest
    // highlight time that Load accepts.
    static constexpr float PulseSeconds = 0.25f;

    // Called with the result after the player's closing click, not at the moment the round is
    // decided.
    std::function<void(ComplimentTheChefMiniGameResult)> OnComplete;
    // Fires for every accepted press, right or wrong; presses during playback or after the result
    // do not reach it.
    Engine::Event<> OnChoice;

    // Plain pointers for handing over; the game keeps them as references and tests them before
    // use, so a part may be left null.
    struct Parts {
        std::vector<UIButton*> choiceButtons;
        Engine::UI::CanvasGroup* choiceButtonsCanvasGroup = nullptr;
        BelvyMessageTitle* belvyMessage = nullptr;
        UIFullscreenButton* fullscreenButton = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetTuning(const ComplimentTheChefTuning& tuning);
    const ComplimentTheChefTuning& Tuning() const { return _tuning; }

    void OnSceneLoaded() override;
    void Setup(const DialogueMiniGameParams& params) override;
    void Show(bool animate) override;

    int GetSequenceLength(Model::Difficulty difficulty) const;
    void GenerateSequence(int length);
    std::string GetCorrectButtonSequenceAsString() const;
    // The click handlers come through here, and it checks range and state itself, so it can also
    // be called directly.
    void OnButtonSelected(int buttonNumber);

    const std::vector<int>& Sequence() const { return _correctButtonSequence; }
    int PlayerInputIndex() const { return _playerInputIndex; }
    bool IsPlayingSequence() const { return _isPlayingSequence; }
    ComplimentTheChefMiniGameResult Result() const { return _result; }
    ButtonLook LookOf(int buttonNumber) const;
    UIButton* ChoiceButton(int buttonNumber) const;
    int ButtonCount() const { return static_cast<int>(_choiceButtons.size()); }
    UIFullscreenButton* FullscreenButton() const { return _fullscreenButton.Get(); }
    BelvyMessageTitle* BelvyMessage() const { return _belvyMessage.Get(); }
    // The text key a press of that button speaks, right or wrong; empty when the table has none.
    std::string LineKey(int buttonNumber, bool right) const;

protected:
    void OnCheatApplied() override;

private:
    void SetUpChoiceButtons();
    void SetLook(int buttonNumber, ButtonLook look);
    void ClearAllButtonStyles();
    void SetButtonsClickable(bool clickable);
    void SlideButtons(float y, bool in);
    void ShowStart();
    void PlaySequence(std::function<void()> then);
    Engine::Routine PlaySequenceRoutine(std::function<void()> then);
    void ShowBelvyRepeatMessage();
    void Say(int buttonNumber, bool right);
    void EnableFinishButton();
    void OnFinishClicked();
    void EndGame();

    ComplimentTheChefTuning _tuning;
    std::vector<Engine::ObjectRef<UIButton>> _choiceButtons;
    // Same length as _choiceButtons, with the look of button n at index n; SetParts resizes both
    // together.
    std::vector<ButtonLook> _looks;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _choiceButtonsCanvasGroup;
    Engine::ObjectRef<BelvyMessageTitle> _belvyMessage;
    Engine::ObjectRef<UIFullscreenButton> _fullscreenButton;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
    // Looked up through the dialogue player in Setup and not tracked like the references around
    // it, so Say tests the player before using it.
    ConversationCharacter* _character = nullptr;
    std::shared_ptr<SpreadsheetTable> _table;
    // Button numbers in the order to press them, without repeats.
    std::vector<int> _correctButtonSequence;
    // Counts the right presses so far, which is also the index of the next expected entry.
    int _playerInputIndex = 0;
    ComplimentTheChefMiniGameResult _result = ComplimentTheChefMiniGameResult::Unknown;
    // True from the start of a playback until its last highlight ends; a stopped playback does not
    // clear it, so Setup does.
    bool _isPlayingSequence = false;
    Engine::RoutineHandle _sequenceRoutine;
};

} // namespace QOVA
