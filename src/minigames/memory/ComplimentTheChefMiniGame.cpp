/*
 * Runs a round in which buttons light up in a random order and the player presses them in the same
 * order, with a spoken line to a character for each press. Setup draws the order and locks the
 * buttons, Show slides them in and leads through the tutorial to ShowStart, and PlaySequence shows
 * the order and then unlocks input. OnButtonSelected judges each press until a mistake or the last
 * right one sets the result, after which a click on the fullscreen button ends the round. Input is
 * gated by _isPlayingSequence and _result together. SetParts has to come before Setup, since the
 * order is drawn from the number of buttons.
 */
#include "minigames/memory/ComplimentTheChefMiniGame.h"

#include <algorithm>
#include <numeric>

#include "characters/SceneCharacter.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ArrayToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

namespace {
constexpr const char* ComplimentTheChefPrefix = "[ComplimentTheChef] ";

} // namespace

// Begins with the defaults written in the struct and reads the file over them through one table of
// fields, which is built on the first call and reused.
ComplimentTheChefTuning ComplimentTheChefTuning::Load(const std::string& address) {
    ComplimentTheChefTuning tuning;
    MiniGameTuningReader read(ComplimentTheChefPrefix, address);
    using T = ComplimentTheChefTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easySequenceLength", &T::easySequenceLength, 1, 9},
        {"mediumSequenceLength", &T::mediumSequenceLength, 1, 9},
        {"hardSequenceLength", &T::hardSequenceLength, 1, 9},
        {"timeToHighlightSequenceButton", &T::timeToHighlightSequenceButton, 0.5f, 3.0f},
        {"correctChoiceAnimationSpeech", &T::correctChoiceAnimationSpeech},
        {"wrongChoiceAnimationSpeech", &T::wrongChoiceAnimationSpeech},
        {"defaultColor", &T::defaultColor},
        {"greenColor", &T::greenColor},
        {"redColor", &T::redColor},
        {"timesCanCheat", &T::timesCanCheat, -1, 5},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(read, tuning, fields);
    // The caption keys are a list of texts, so they are read on their own instead of through the
    // field table.
    read["buttonCaptionKeys"].Get(tuning.buttonCaptionKeys, false);
    return tuning;
}

// Can be called again: the old buttons are dropped and the looks start over at the new length. A
// null button still takes a slot, which keeps the later numbers in step with their captions and
// table rows.
void ComplimentTheChefMiniGame::SetParts(const Parts& parts) {
    _choiceButtons.clear();
    for (UIButton* button : parts.choiceButtons) _choiceButtons.emplace_back(button);
    _looks.assign(_choiceButtons.size(), ButtonLook::Default);
    _choiceButtonsCanvasGroup = parts.choiceButtonsCanvasGroup;
    _belvyMessage = parts.belvyMessage;
    _fullscreenButton = parts.fullscreenButton;
}

// The cheat limits live in the base class and are passed on. The sequence length is read only in
// Setup, so new tuning does not change an order already drawn.
void ComplimentTheChefMiniGame::SetTuning(const ComplimentTheChefTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// Null means either a number out of range or a slot whose button is gone, so callers test the
// result even inside the range.
UIButton* ComplimentTheChefMiniGame::ChoiceButton(int buttonNumber) const {
    if (buttonNumber < 0 || buttonNumber >= ButtonCount()) return nullptr;
    return _choiceButtons[static_cast<std::size_t>(buttonNumber)].Get();
}

// Reads the recorded look, not the image, so it also answers for a slot without a button.
ComplimentTheChefMiniGame::ButtonLook ComplimentTheChefMiniGame::LookOf(int buttonNumber) const {
    if (buttonNumber < 0 || buttonNumber >= static_cast<int>(_looks.size())) return ButtonLook::Default;
    return _looks[static_cast<std::size_t>(buttonNumber)];
}

// Hides whatever could be clicked until its turn comes: SetUpChoiceButtons brings back the choice
// buttons, and ShowStart and EnableFinishButton the fullscreen one.
void ComplimentTheChefMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(false);
    for (auto& ref : _choiceButtons)
        if (UIButton* button = ref.Get()) button->GetGameObject()->SetActive(false);
    if (auto* full = _fullscreenButton.Get()) full->GetGameObject()->SetActive(false);
}

int ComplimentTheChefMiniGame::GetSequenceLength(Model::Difficulty difficulty) const {
    if (difficulty == Model::Difficulty::Hard) return _tuning.hardSequenceLength;
    if (difficulty == Model::Difficulty::Medium) return _tuning.mediumSequenceLength;
    // Any difficulty other than Hard or Medium gets the easy length.
    return _tuning.easySequenceLength;
}

// Shuffles the numbers of all buttons and keeps the front part, so no button comes up twice. With
// 6 buttons and length 4, a shuffle to 3, 0, 5, 1, 2, 4 leaves 3, 0, 5, 1. Length 9 would be
// logged and cut to 6, and a negative length gives an empty sequence.
void ComplimentTheChefMiniGame::GenerateSequence(int length) {
    std::vector<int> numbers(static_cast<std::size_t>(ButtonCount()));
    std::iota(numbers.begin(), numbers.end(), 0);
    VXToolbox::ArrayToolbox::Shuffle(numbers, true);
    if (length > ButtonCount())
        Platform::Log::Warning(std::string(ComplimentTheChefPrefix) + "the sequence is longer than the buttons; shortened.");
    numbers.resize(static_cast<std::size_t>(std::clamp(length, 0, ButtonCount())));
    _correctButtonSequence = std::move(numbers);
}

std::string ComplimentTheChefMiniGame::GetCorrectButtonSequenceAsString() const {
    std::string text;
    // The separator goes before every number but the first, as in "3, 0, 5, 1".
    for (std::size_t i = 0; i < _correctButtonSequence.size(); ++i)
        text += (i ? ", " : "") + std::to_string(_correctButtonSequence[i]);
    return text;
}

// Returns the object to the start of a round, so it can be used for one round after another.
// Without a dialogue player the round still works, but Say then stays silent.
void ComplimentTheChefMiniGame::Setup(const DialogueMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _dialoguePlayer = params.DialoguePlayer;
    _character = params.DialoguePlayer ? params.DialoguePlayer->GetConversationCharacter("client") : nullptr;
    _table = SpreadsheetDatabase::Instance().GetTable(TableName);
    GenerateSequence(GetSequenceLength(params.Difficulty));
    Platform::Log::Message("Correct sequence: " + GetCorrectButtonSequenceAsString());
    _playerInputIndex = 0;
    _result = ComplimentTheChefMiniGameResult::Unknown;
    _isPlayingSequence = false;
    // A playback left over from an earlier round would otherwise reach its end later and unlock
    // the buttons and the cheat in the middle of this one.
    if (_sequenceRoutine.IsValid()) StopRoutine(_sequenceRoutine);
    SetUpChoiceButtons();
    // Nothing to repeat until the sequence has been seen once.
    SetCanCheatInner(false);
    SetButtonsClickable(false);
}

void ComplimentTheChefMiniGame::SetUpChoiceButtons() {
    for (int b = 0; b < ButtonCount(); ++b) {
        UIButton* button = ChoiceButton(b);
        if (!button) continue;
        Engine::ObjectRef<ComplimentTheChefMiniGame> self(this);
        // The number is captured by value, so each button reports its own, and the reference is
        // tested in case the click comes after the game is gone.
        button->AssignOnClick([self, b] {
            if (self) self->OnButtonSelected(b);
        });
        // With fewer caption keys than buttons, the remaining buttons keep the text they already
        // have.
        if (auto* label = button->Label(); label && b < static_cast<int>(_tuning.buttonCaptionKeys.size()))
            label->SetText(Model::GameText::GetString(_tuning.buttonCaptionKeys[static_cast<std::size_t>(b)]));
        button->GetGameObject()->SetActive(true);
        SetLook(b, ButtonLook::Default);
    }
}

// Records the look before searching for the button, so LookOf is right even when there is nothing
// to colour.
void ComplimentTheChefMiniGame::SetLook(int buttonNumber, ButtonLook look) {
    if (buttonNumber < 0 || buttonNumber >= static_cast<int>(_looks.size())) return;
    _looks[static_cast<std::size_t>(buttonNumber)] = look;
    UIButton* button = ChoiceButton(buttonNumber);
    if (!button) return;
    const Platform::Color colour = look == ButtonLook::Green ? _tuning.greenColor
                                   : look == ButtonLook::Red ? _tuning.redColor
                                                             : _tuning.defaultColor;
    // The colour goes on the image of the button's animated part; a button without that part or
    // image is left unpainted.
    Engine::UI::RectTransform* face = button->AnimateParent();
    if (auto* image = face ? face->GetGameObject()->GetComponent<Engine::UI::Image>() : nullptr)
        image->SetColor(colour);
}

void ComplimentTheChefMiniGame::ClearAllButtonStyles() {
    for (int b = 0; b < ButtonCount(); ++b) SetLook(b, ButtonLook::Default);
}

// Locks or unlocks the buttons together through their group. Without a group this has no effect,
// and the checks in OnButtonSelected alone keep early and late presses out.
void ComplimentTheChefMiniGame::SetButtonsClickable(bool clickable) {
    if (auto* group = _choiceButtonsCanvasGroup.Get()) group->interactable = clickable;
}

// Sliding in first jumps to -380 and then moves up to y; sliding out starts from wherever the
// buttons are now.
void ComplimentTheChefMiniGame::SlideButtons(float y, bool in) {
    Engine::UI::CanvasGroup* group = _choiceButtonsCanvasGroup.Get();
    if (!group) return;
    Engine::GameObject* object = group->GetGameObject();
    // Ends a slide still under way, so two tweens do not pull the same position in different
    // directions.
    Engine::Tweens::Kill(object);
    auto* rect = Engine::UI::RectTransform::Of(object);
    if (!rect) return;
    if (in) rect->SetAnchoredPosition({rect->AnchoredPosition().x, -SlideY});
    Engine::ObjectTweens::AnchoredY(object, y, SlideSeconds)
        ->SetEase(in ? Engine::Ease::OutBack : Engine::Ease::InBack);
}

// Both branches leave the buttons at the same height and go on to the tutorial; they differ only
// in the slide and its sound.
void ComplimentTheChefMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    Engine::ObjectRef<ComplimentTheChefMiniGame> self(this);
    // Tested again at each step, because the tutorial may finish long after the slide and the game
    // can be gone by then.
    auto start = [self] {
        if (self)
            MemoryGameKit::ShowTutorialThen(TutorialKey, [self] {
                if (self) self->ShowStart();
            });
    };
    Engine::UI::CanvasGroup* group = _choiceButtonsCanvasGroup.Get();
    if (animate && group) {
        SlideButtons(SlideY, true);
        OneShotAudio::Event("GenericHUDAppearSFX")();
        // Serves purely as a timer: the tween changes nothing but lasts as long as the slide, then
        // calls start.
        Engine::ObjectTweens::Value(GetGameObject(), 0.0f, 1.0f, SlideSeconds, [](float) {})->OnComplete(start);
    } else {
        if (auto* rect = group ? Engine::UI::RectTransform::Of(group->GetGameObject()) : nullptr)
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, SlideY});
        start();
    }
}

// Waits for a click before the sequence plays, so the player is looking when it begins. If there
// is no fullscreen button to click, playback starts at once.
void ComplimentTheChefMiniGame::ShowStart() {
    if (auto* banner = _belvyMessage.Get()) {
        banner->GetGameObject()->SetActive(true);
        banner->Show(Model::GameText::GetString(StartKey));
    }
    UIFullscreenButton* full = _fullscreenButton.Get();
    if (!full) {
        PlaySequence([this] { ShowBelvyRepeatMessage(); });
        return;
    }
    full->GetGameObject()->SetActive(true);
    Engine::ObjectRef<ComplimentTheChefMiniGame> self(this);
    full->AssignOnClick([self] {
        if (!self) return;
        // Hidden before playback begins, so a second click cannot start the sequence over.
        if (auto* button = self->_fullscreenButton.Get()) button->GetGameObject()->SetActive(false);
        self->PlaySequence([self] {
            if (self) self->ShowBelvyRepeatMessage();
        });
    });
}

void ComplimentTheChefMiniGame::ShowBelvyRepeatMessage() {
    if (auto* banner = _belvyMessage.Get()) {
        banner->GetGameObject()->SetActive(true);
        banner->Show(Model::GameText::GetString(RepeatKey));
    }
}

// The one way into playback, for the first showing and the cheat alike. The locks are set before
// the routine starts, because the routine lifts them itself when it finishes.
void ComplimentTheChefMiniGame::PlaySequence(std::function<void()> then) {
    // Two playbacks at once would mix their highlights, and the first to finish would unlock input
    // while the other was still running.
    if (_sequenceRoutine.IsValid()) StopRoutine(_sequenceRoutine);
    SetCanCheatInner(false);
    _isPlayingSequence = true;
    SetButtonsClickable(false);
    _sequenceRoutine = StartRoutine(PlaySequenceRoutine(std::move(then)));
}

// Takes the callback by value, since the routine is suspended between highlights and must own what
// it calls at the end.
Engine::Routine ComplimentTheChefMiniGame::PlaySequenceRoutine(std::function<void()> then) {
    // A copy, so the loop stays valid if GenerateSequence replaces the member during a wait.
    const std::vector<int> sequence = _correctButtonSequence;
    for (int b : sequence) {
        if (UIButton* button = ChoiceButton(b)) {
            if (auto* scale = button->ScaleParent()) {
                Engine::GameObject* part = scale->GetGameObject();
                // A button whose last pulse was cut short could be left enlarged; stopping it and
                // restoring scale 1 gives each pulse the same start.
                Engine::Tweens::Kill(part);
                part->GetTransform().SetLocalScale({1, 1, 1});
                // Two yoyo loops of 0.25 s go from 1 to 1.25 and back, so the pulse takes 0.5 s in
                // all.
                Engine::ObjectTweens::Scale(part, {PulseScale, PulseScale, 1}, PulseSeconds)
                    ->SetLoops(2, Engine::LoopType::Yoyo);
            }
        }
        SetLook(b, ButtonLook::Green);
        OneShotAudio::Event("ComplimentTheChefHighlightSFX")();
        // Sets the pace of the whole playback, as there is no pause between buttons: 3 buttons at
        // 0.8 s take about 2.4 s.
        co_await Engine::Wait::Seconds(_tuning.timeToHighlightSequenceButton);
        SetLook(b, ButtonLook::Default);
    }
    _isPlayingSequence = false;
    SetButtonsClickable(true);
    SetCanCheatInner(true);
    // Called last, so the callback finds input and the cheat already open.
    if (then) then();
}

// Each button owns two rows, right before wrong, and row 0 is not used: button 0 has rows 1 and 2,
// button 3 has rows 7 and 8. Expects a number from 0 up, which OnButtonSelected has checked before
// calling Say. A missing table, row or first cell is logged and gives an empty key.
std::string ComplimentTheChefMiniGame::LineKey(int buttonNumber, bool right) const {
    const int row = 2 * buttonNumber + (right ? 1 : 2);
    if (!_table || row >= _table->Length() || _table->Item(row).empty()) {
        Platform::Log::Warning(std::string(ComplimentTheChefPrefix) + "\"" + TableName + "\" has no row " + std::to_string(row) + ".");
        return {};
    }
    return _table->Item(row)[0];
}

void ComplimentTheChefMiniGame::Say(int buttonNumber, bool right) {
    if (!_dialoguePlayer || !_character) return;
    const std::string key = LineKey(buttonNumber, right);
    // Without a key only the spoken line is skipped; the character still reacts with the
    // animation.
    if (!key.empty())
        _dialoguePlayer->DoLine(_character, MemoryGameKit::VoicedText(key, MemoryGameKit::VoiceOf(_character)), true);
    if (SceneCharacter* body = _character->SceneCharacter.Get())
        body->PlayAnimation(right ? _tuning.correctChoiceAnimationSpeech : _tuning.wrongChoiceAnimationSpeech, true, 1);
}

// With the order 3, 0, 5, pressing 3 and 0 moves _playerInputIndex to 1 and 2, and pressing 5
// makes it 3, the full length, which is a success. One wrong press at any point ends the round as
// a failure.
void ComplimentTheChefMiniGame::OnButtonSelected(int b) {
    if (_isPlayingSequence || _result != ComplimentTheChefMiniGameResult::Unknown) return;
    if (b < 0 || b >= ButtonCount()) return;
    if (auto* banner = _belvyMessage.Get()) banner->Hide(false);
    // Removes the green of the previous press, so only the latest one is coloured.
    ClearAllButtonStyles();
    // Listeners are told before the press is judged, so they still see the old input index and an
    // Unknown result.
    OnChoice.Invoke();
    OneShotAudio::Event("GenericGUISelectSFX")();
    // The size test comes first and guards the lookup; with an empty sequence any press counts as
    // wrong.
    const bool right = _playerInputIndex < static_cast<int>(_correctButtonSequence.size()) &&
                       b == _correctButtonSequence[static_cast<std::size_t>(_playerInputIndex)];
    if (right) {
        Say(b, true);
        SetLook(b, ButtonLook::Green);
        ++_playerInputIndex;
        Platform::Log::Message("Selected <b>" + std::to_string(b) + "</b>. <color=green>Correct!</color>");
        if (_playerInputIndex >= static_cast<int>(_correctButtonSequence.size())) {
            _result = ComplimentTheChefMiniGameResult::Success;
            Platform::Log::Message("<color=green>Sequence completed successfully!</color>");
            EnableFinishButton();
            OneShotAudio::Event("PositiveResultSFX")();
        }
        return;
    }
    Say(b, false);
    OneShotAudio::Event("NegativeResultSFX")();
    SetLook(b, ButtonLook::Red);
    _result = ComplimentTheChefMiniGameResult::Fail;
    Platform::Log::Message("Selected <b>" + std::to_string(b) + "</b>. <color=red>Incorrect!</color>");
    EnableFinishButton();
}

// Expects _result to be set already, because the click it arranges leads to EndGame, which reads
// it.
void ComplimentTheChefMiniGame::EnableFinishButton() {
    // A cheat at this stage would replay the sequence and unlock the buttons again after the round
    // is decided.
    SetCanCheatInner(false);
    SetButtonsClickable(false);
    SlideButtons(-SlideY, false);
    UIFullscreenButton* full = _fullscreenButton.Get();
    if (!full) return;
    full->GetGameObject()->SetActive(true);
    Engine::ObjectRef<ComplimentTheChefMiniGame> self(this);
    full->AssignOnClick([self] {
        if (self) self->OnFinishClicked();
    });
}

// Hides its own button first, so one click ends the round once, and clears the speech before
// OnComplete hands control elsewhere.
void ComplimentTheChefMiniGame::OnFinishClicked() {
    if (auto* full = _fullscreenButton.Get()) full->GetGameObject()->SetActive(false);
    if (auto* dialogue = _dialoguePlayer.Get()) dialogue->HideAllSpeech();
    EndGame();
}

void ComplimentTheChefMiniGame::EndGame() {
    // Only a success is reported to the kit, ahead of the callback; a failure is passed on through
    // OnComplete alone.
    if (_result == ComplimentTheChefMiniGameResult::Success) MemoryGameKit::ReportSuccess(SuccessKey, _player);
    if (OnComplete) OnComplete(_result);
}

// Replays the same sequence from its first button but keeps the player's progress: after two right
// presses, the next one is still compared with the third entry.
void ComplimentTheChefMiniGame::OnCheatApplied() {
    if (auto* banner = _belvyMessage.Get()) banner->Hide(false);
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
    ClearAllButtonStyles();
    Engine::ObjectRef<ComplimentTheChefMiniGame> self(this);
    PlaySequence([self] {
        if (self) self->ShowBelvyRepeatMessage();
    });
}

} // namespace QOVA
