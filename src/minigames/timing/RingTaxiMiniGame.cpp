/*
 * Runs a phone-dialling game: a waiter says a random number, the player types it, and a limited
 * number of tries decides between success and failure. Setup draws the number from the
 * difficulty's format and resets the round, Show brings in the phone and the waiter, and SayNumber
 * speaks the line. Typed digits pass through AppendNumber, and ConfirmNumber judges the entry and
 * starts either RetryAfterWrong or EndSequence. Typing, erasing and confirming all ask
 * KeysTakeInput first, so closing the keys blocks them together. Meanwhile SignalRoutine flickers
 * a signal picture that also shows the tries left.
 */
#include "minigames/timing/RingTaxiMiniGame.h"

#include <algorithm>

#include "characters/SceneCharacter.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/input/InputControl.h"
#include "engine/input/Keyboard.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIResultLabel.h"
#include "ui/UISpeechBubble.h"

namespace QOVA {

namespace {
constexpr const char* RingTaxiPrefix = "[RingTaxi] ";

using MiniGameHelpers::IsGamepad;

bool WentDown(Engine::Keyboard* keyboard, const std::string& key) {
    Engine::InputControl* control = keyboard->Key(key);
    return control && control->WasPressedThisFrame();
}
} // namespace

RingTaxiTuning RingTaxiTuning::Load(const std::string& address) {
    RingTaxiTuning tuning;
    MiniGameTuningReader reader(RingTaxiPrefix, address);
    if (!reader.IsLoaded()) return tuning;
    using T = RingTaxiTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyPhoneNumberFormat", &T::easyPhoneNumberFormat},
        {"mediumPhoneNumberFormat", &T::mediumPhoneNumberFormat},
        {"hardPhoneNumberFormat", &T::hardPhoneNumberFormat},
        {"phoneSlideFrom", &T::phoneSlideFrom, -2000.0f, 2000.0f},
        {"waiterRiseFrom", &T::waiterRiseFrom, -10.0f, 10.0f},
        {"keyboardEntry", &T::keyboardEntry},
        {"timesCanCheat", &T::timesCanCheat, -1, 10},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, tuning, fields);
    return tuning;
}

// The next Setup picks a phone format from here and keeps its own copy, so new tuning leaves a
// number already in play unchanged. The cheat limits are passed on at once.
void RingTaxiMiniGame::SetTuning(const RingTaxiTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// Fills the x places of the format with digits and stops right after the last digit, so no
// separator dangles at the end: with "xxx-xxx", "123" gives "123" and "1234" gives "123-4". Digits
// beyond the last x are dropped. No digits give an empty text, and that early return also keeps
// the first digits[next] in range.
std::string RingTaxiMiniGame::GetDisplayNumber(const std::string& format, const std::string& digits) {
    std::string shown;
    if (digits.empty()) return shown;
    std::size_t next = 0;
    for (char c : format) {
        if (c == 'x') {
            shown += digits[next++];
            if (next == digits.size()) break;
        } else {
            shown += c;
        }
    }
    return shown;
}

// Groups the digits by keypad column: 3, 6 and 9 give 1, while 1, 4 and 7 give 3, and 2, 5, 8 and
// 0 fall to 2. AppendNumber picks the button sound by this group.
int RingTaxiMiniGame::KeyToneGroup(char digit) {
    switch (digit) {
    case '3':
    case '6':
    case '9':
        return 1;
    case '1':
    case '4':
    case '7':
        return 3;
    default:
        return 2;
    }
}

void RingTaxiMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    SetCanCheatInner(false);
    if (auto* phone = _parts.phone) phone->GetGameObject()->SetActive(false);
}

void RingTaxiMiniGame::Setup(const SceneCharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    // The waiter of the surrounding scene is remembered so that Show can hide it and EndSequence
    // can bring it back; meanwhile the game's own figure plays the same character.
    _waiterSceneCharacter = params.SceneCharacter;
    if (SceneCharacter* character = _parts.character)
        character->Setup(params.SceneCharacter ? params.SceneCharacter->Character() : nullptr);
    _table = SpreadsheetDatabase::Instance().GetTable(TableName);
    _remainingAttempts = Attempts;
    _result = RingTaxiMiniGameResult::Unknown;
    _shouldShowOneExtraSignal = false;
    // Dialling has not started: no hint yet.
    SetCanCheatInner(false);

    _currentPhoneFormat = params.Difficulty == Model::Difficulty::Hard     ? _tuning.hardPhoneNumberFormat
                          : params.Difficulty == Model::Difficulty::Medium ? _tuning.mediumPhoneNumberFormat
                                                                           : _tuning.easyPhoneNumberFormat;
    _correctPhoneNumber.clear();
    // One digit is drawn per x, so the format alone sets the length: "xxx-xxx" asks for six
    // digits. Keeping the number as text preserves leading zeros.
    for (char c : _currentPhoneFormat)
        if (c == 'x') _correctPhoneNumber += static_cast<char>('0' + VXToolbox::RandomToolbox::Range(0, 10, true));
    Platform::Log::Message("Correct phone number: " + GetDisplayNumber(_currentPhoneFormat, _correctPhoneNumber));

    if (auto* label = _parts.phoneNumberLabel) label->SetText(_currentPhoneFormat);
    _currentInputNumber.clear();
    _lastLine.clear();
    _lastClip.clear();
    DisplaySignal();
    // Without this stop, a repeated Setup would leave two flicker loops toggling the same flag.
    // While the object is inactive no loop is started here, and Show makes up for it.
    if (!_signalRoutine.IsDone()) StopRoutine(_signalRoutine);
    if (GetGameObject()->ActiveInHierarchy()) _signalRoutine = StartRoutine(SignalRoutine());
    if (auto* bubble = _parts.speechBubble) bubble->Hide();
    if (auto* label = _parts.resultLabel) label->Hide();
}

void RingTaxiMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    // The signal flickers from the moment the phone is out; a game set up while hidden starts it here.
    if (_signalRoutine.IsDone()) _signalRoutine = StartRoutine(SignalRoutine());
    if (SceneCharacter* waiter = _waiterSceneCharacter.Get()) waiter->GetGameObject()->SetActive(false);
    Engine::UI::RectTransform* phone = _parts.phone;
    if (phone) phone->GetGameObject()->SetActive(true);
    Engine::ObjectRef<RingTaxiMiniGame> self(this);
    auto startDialling = [self] {
        if (RingTaxiMiniGame* game = self.Get()) game->StartDialling();
    };
    if (!animate) {
        SetKeysTakeInput(true);
        StartDialling();
        return;
    }
    // The keys stay closed until the phone's 0.5 second slide ends. Dialling starts separately,
    // after the waiter's 0.6 second rise. If the phone or the waiter is missing, its step runs at
    // once, so the game does not stall.
    SetKeysTakeInput(false);
    if (phone) {
        Engine::GameObject* object = phone->GetGameObject();
        Engine::Tweens::Kill(object);
        const Platform::Vector2 rest = phone->AnchoredPosition();
        phone->SetAnchoredPosition({rest.x + _tuning.phoneSlideFrom, rest.y});
        Engine::ObjectTweens::AnchoredPosition(object, rest, 0.5f)->SetEase(Engine::Ease::OutBack).OnComplete([self] {
            if (RingTaxiMiniGame* game = self.Get()) game->SetKeysTakeInput(true);
        });
    } else {
        SetKeysTakeInput(true);
    }
    OneShotAudio::Event("GenericHUDAppearSFX")();
    if (Engine::Transform* waiter = _parts.characterTransform) {
        Engine::GameObject* object = waiter->GetGameObject();
        Engine::Tweens::Kill(object);
        const Platform::Vector3 rest = waiter->LocalPosition();
        waiter->SetLocalPosition({rest.x, rest.y + _tuning.waiterRiseFrom, rest.z});
        Engine::ObjectTweens::MoveLocal(object, rest, 0.6f)->SetEase(Engine::Ease::OutSine).OnComplete(startDialling);
    } else {
        startDialling();
    }
}

void RingTaxiMiniGame::StartDialling() {
    Engine::ObjectRef<RingTaxiMiniGame> self(this);
    // The first line is handed to the tutorial as its callback; with no services the waiter speaks
    // at once. The reference makes a late callback harmless if the game is gone by then.
    auto say = [self] {
        if (RingTaxiMiniGame* game = self.Get()) game->SayNumber();
    };
    if (IMiniGameServices* services = MiniGameServices::Current())
        services->ShowTutorial(TutorialKey, say);
    else
        say();
}

void RingTaxiMiniGame::SayNumber() {
    SceneCharacter* waiter = _parts.character;
    // The row follows from the tries left: 3 left reads row 1, 2 left row 2 and 1 left row 3, so
    // each try has its own line. A missing row leaves the key empty; that is logged, and the
    // bubble then gets an empty line.
    const std::int32_t row = 4 - _remainingAttempts;
    std::string key;
    if (_table && row >= 1 && row < _table->Length() && !_table->Item(row).empty()) key = _table->Item(row)[0];
    if (key.empty())
        Platform::Log::Error(std::string(RingTaxiPrefix) + "\"" + TableName + "\" has no line for row " + std::to_string(row) +
                             ".");
    const auto& character = waiter ? waiter->Character() : nullptr;
    const Model::VoiceType voice = character ? character->SpeechVoice : Model::VoiceType::Normal;
    std::string line;
    if (_remainingAttempts >= 1 && !key.empty()) {
        line = Model::GameText::GetString(Model::GameText::ConvertKeyForVoiceType(key, voice));
        VXToolbox::StringToolbox::ReplaceAll(line, "@phoneNumber",
                                             GetDisplayNumber(_currentPhoneFormat, _correctPhoneNumber));
    }
    _lastClip = _remainingAttempts == Attempts ? "characterAnim_questioningPlayer"
                : _remainingAttempts >= 1      ? "characterAnim_irritated01_player"
                                               : "animPlayer_awkward01";
    _lastLine = line;
    if (waiter) waiter->PlayAnimation(_lastClip, true);
    if (auto* bubble = _parts.speechBubble) {
        bubble->GetGameObject()->SetActive(true);
        bubble->Speech(line, true, false);
    }
}

// One bar per try left, plus one while the flicker is on. The clamp hides the flicker when the
// signal is already full, and the casts avoid an integer division that would give 0 for anything
// less than full.
float RingTaxiMiniGame::SignalFill() const {
    const int bars = std::clamp(_remainingAttempts + (_shouldShowOneExtraSignal ? 1 : 0), 0, Attempts);
    return static_cast<float>(bars) / static_cast<float>(Attempts);
}

void RingTaxiMiniGame::DisplaySignal() {
    if (auto* image = _parts.signalImage) image->SetFillAmount(SignalFill());
}

// The extra bar stays for 0.25 to 1 second and is then gone for 2 to 5 seconds, so each wait is
// chosen by the state that is about to end. The loop has no exit of its own; Setup and EndSequence
// stop it.
Engine::Routine RingTaxiMiniGame::SignalRoutine() {
    for (;;) {
        const float wait = _shouldShowOneExtraSignal ? VXToolbox::RandomToolbox::Range(0.25f, 1.0f)
                                                     : VXToolbox::RandomToolbox::Range(2.0f, 5.0f);
        co_await Engine::Wait::Seconds(wait);
        _shouldShowOneExtraSignal = !_shouldShowOneExtraSignal;
        DisplaySignal();
    }
}

// Without a canvas group SetKeysTakeInput has nowhere to keep its value, so input is refused
// throughout. A decided result also refuses input, even if the group is opened again.
bool RingTaxiMiniGame::KeysTakeInput() const {
    Engine::UI::CanvasGroup* group = _parts.phoneCanvasGroup;
    return group && group->interactable && _result == RingTaxiMiniGameResult::Unknown;
}

void RingTaxiMiniGame::SetKeysTakeInput(bool value) {
    if (Engine::UI::CanvasGroup* group = _parts.phoneCanvasGroup) {
        group->interactable = value;
        group->blocksRaycasts = value;
    }
}

void RingTaxiMiniGame::ShowInput() {
    if (auto* label = _parts.phoneNumberLabel)
        label->SetText(GetDisplayNumber(_currentPhoneFormat, _currentInputNumber));
}

void RingTaxiMiniGame::AppendNumber(const std::string& digit) {
    // The keyboard reaches here too; it must wait while the phone's keys do.
    if (!KeysTakeInput() || digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return;
    SetCanCheatInner(true);
    if (auto* label = _parts.resultLabel) label->Hide();
    if (auto* bubble = _parts.speechBubble) bubble->Hide();
    switch (KeyToneGroup(digit[0])) {
    case 1:
        OneShotAudio::Event("PhoneTaxiButton1SFX")();
        break;
    case 2:
        OneShotAudio::Event("PhoneTaxiButton2SFX")();
        break;
    default:
        OneShotAudio::Event("PhoneTaxiButton3SFX")();
        break;
    }
    _currentInputNumber += digit;
    if (_currentInputNumber.size() > _correctPhoneNumber.size())
        ConfirmNumber();
    else
        ShowInput();
}

void RingTaxiMiniGame::OnErasePressed() {
    if (!KeysTakeInput() || _currentInputNumber.empty()) return;
    _currentInputNumber.pop_back();
    ShowInput();
}

void RingTaxiMiniGame::ConfirmNumber() {
    if (!KeysTakeInput()) return;
    SetCanCheatInner(false);
    // Closing the keys at once means a second confirm, in the same frame or during the wait that
    // follows, is turned away by the check above.
    SetKeysTakeInput(false);
    if (auto* label = _parts.phoneNumberLabel) label->SetText("");
    SceneCharacter* waiter = _parts.character;
    // Both sides hold bare digits, as the format's separators are added only for display. A
    // shorter entry is a mismatch like any other and uses up a try.
    if (_currentInputNumber == _correctPhoneNumber) {
        _result = RingTaxiMiniGameResult::Success;
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
        if (auto* label = _parts.resultLabel) label->ShowResult(ResultLabelType::Correct, nullptr);
        Platform::Log::Message("The phone number " + _currentInputNumber + " is <color=green>correct</color>!");
        if (waiter) waiter->PlayAnimation("characterAnim_happyPlayer01", false);
        OneShotAudio::Event("PhoneTaxiDialCorrectSFX")();
        StartRoutine(EndSequence());
        return;
    }
    --_remainingAttempts;
    DisplaySignal();
    if (auto* label = _parts.resultLabel) label->ShowResult(ResultLabelType::Wrong, nullptr);
    OneShotAudio::Event("PhoneTaxiDialIncorrectSFX")();
    if (_remainingAttempts <= 0) {
        Platform::Log::Message("The phone number " + _currentInputNumber + " is <color=red>incorrect</color>!");
        _result = RingTaxiMiniGameResult::Fail;
        if (waiter) waiter->PlayAnimation("characterAnim_distraught_player", false);
        StartRoutine(EndSequence());
        return;
    }
    StartRoutine(RetryAfterWrong());
}

// Leaves the wrong result standing for a second with the keys closed, then starts the next try.
// Nothing waits between opening the keys and clearing the entry, so no digit can slip in between.
// On a gamepad the selection is put back on a phone key.
Engine::Routine RingTaxiMiniGame::RetryAfterWrong() {
    co_await Engine::Wait::Seconds(1);
    SetKeysTakeInput(true);
    _currentInputNumber.clear();
    SayNumber();
    if (IsGamepad() && _parts.oneButton)
        if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current())
            events->SetSelectedGameObject(_parts.oneButton->GetGameObject());
}

// Leaves the outcome on screen for four seconds, then ends the flicker and brings back the scene's
// waiter. The game is hidden before OnComplete is invoked, so listeners find it already inactive.
Engine::Routine RingTaxiMiniGame::EndSequence() {
    SetKeysTakeInput(false);
    co_await Engine::Wait::Seconds(4);
    if (!_signalRoutine.IsDone()) StopRoutine(_signalRoutine);
    _shouldShowOneExtraSignal = false;
    DisplaySignal();
    if (SceneCharacter* waiter = _waiterSceneCharacter.Get()) waiter->GetGameObject()->SetActive(true);
    const RingTaxiMiniGameResult result = _result;
    GetGameObject()->SetActive(false);
    OnComplete.Invoke(result);
}

// The hint is the number said again. No try is spent, so the line comes from the same row as
// before.
void RingTaxiMiniGame::OnCheatApplied() { SayNumber(); }

void RingTaxiMiniGame::Update() {
    if (_tuning.keyboardEntry) ReadInput();
}

void RingTaxiMiniGame::ReadInput() {
    Engine::Keyboard* keyboard = Engine::Keyboard::Current();
    if (!keyboard) return;
    // The digit row and the numpad count alike, and pressing both for one digit in the same frame
    // adds it once. No check for closed keys is needed here, because the called methods make it
    // themselves.
    for (char c = '0'; c <= '9'; ++c)
        if (WentDown(keyboard, std::string("digit") + c) || WentDown(keyboard, std::string("numpad") + c))
            AppendNumber(std::string(1, c));
    if (WentDown(keyboard, "backspace") || WentDown(keyboard, "delete")) OnErasePressed();
    if (WentDown(keyboard, "enter") || WentDown(keyboard, "numpadEnter")) ConfirmNumber();
}

} // namespace QOVA
