/*
 * Each time the street is set up, the saved puzzle record is first moved to today and the
 * mushrooms are then dressed to match it. Clicks arrive from MushroomInteractable and are checked
 * one by one against today's colour order. The outcome goes into the player's ElfPuzzle record,
 * while the position inside the sequence lives only in this component and starts over with every
 * refresh. The record must be advanced before the mushrooms are refreshed, since its CurrentDay
 * picks the sequence.
 */
#include "menus/mushrooms/ElfMushroomPuzzleController.h"

#include <algorithm>

#include "characters/CharacterSecretModeHelper.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "menus/mushrooms/MushroomInteractable.h"
#include "menus/view_mode/AgencyViewModeController.h"
#include "model/progression/ElfPuzzle.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameState.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
using Model::ElfPuzzleDayState;
using C = MushroomColor;
} // namespace

// Index 0 is day 1. A day names a colour at most once, which matters because a correctly clicked
// mushroom switches its collider off until the next reset.
const std::array<std::vector<MushroomColor>, ElfMushroomPuzzleController::Days>&
ElfMushroomPuzzleController::DailySequences() {
    static const std::array<std::vector<MushroomColor>, Days> sequences{{
        {C::Red},
        {C::Blue},
        {C::Red, C::Blue},
        {C::Blue, C::Green},
        {C::Blue, C::Red, C::Green},
        {C::Purple, C::Yellow, C::Red},
        {C::Green, C::Yellow, C::Red, C::Purple, C::Blue, C::Pink},
    }};
    return sequences;
}

// Notes go by position in the sequence, not by colour: the first correct click plays elf_note_g
// whatever the day. The longest sequence has six colours, so six notes cover every index.
const std::array<const char*, 6>& ElfMushroomPuzzleController::SoundEffectSequence() {
    static const std::array<const char*, 6> notes{"elf_note_g", "elf_note_c", "elf_note_g",
                                                  "elf_note_a", "elf_note_f", "elf_note_d"};
    return notes;
}

// Returns the stored function by reference, so assigning to it changes the time for every
// controller. Reading the time therefore takes two calls, Clock()().
std::function<Platform::DateTime()>& ElfMushroomPuzzleController::Clock() {
    static std::function<Platform::DateTime()> clock = [] { return Model::ProgressionClock::UtcNow(); };
    return clock;
}

const std::vector<MushroomColor>& ElfMushroomPuzzleController::SequenceForDay(int day) {
    // Day 0 is read as day 1 and gives index 0; day 9 is read as day 7 and gives index 6.
    return DailySequences()[static_cast<std::size_t>(std::clamp(day, 1, Days) - 1)];
}

void ElfMushroomPuzzleController::AdvanceRecord(Model::ElfPuzzle& puzzle, bool elfModeUnlocked,
                                                Platform::DateTime today) {
    if (elfModeUnlocked) {
        puzzle.CurrentDay = Days;
        // Clearing the state lets the last sequence be played again at each setup, even after a
        // finished or failed try.
        puzzle.TodaysState = ElfPuzzleDayState::None;
        return;
    }
    // Only calendar dates count: a click at 23:50 and a visit at 00:10 are one day apart. Zero
    // ticks mean no click was ever recorded, and the record is left alone.
    const Platform::DateTime last = puzzle.LastInteractionDate.Date();
    if (last.Ticks() == 0) return;
    // Zero days, or a negative number when the clock was set back, matches neither branch below
    // and changes nothing.
    const int days = static_cast<int>((today.Date().Ticks() - last.Ticks()) / Platform::TimeSpan::TicksPerDay);
    if (days > 1) {
        puzzle.CurrentDay = 1;
        puzzle.TodaysState = ElfPuzzleDayState::None;
    } else if (days == 1) {
        // Day 2 ending in Success becomes day 3. Day 2 left half done still has None as its state,
        // so it falls back to day 1 just like a failure.
        puzzle.CurrentDay = puzzle.TodaysState == ElfPuzzleDayState::Success ? puzzle.CurrentDay + 1 : 1;
        puzzle.TodaysState = ElfPuzzleDayState::None;
    }
}

bool ElfMushroomPuzzleController::IsViewModeActive() const {
    auto* view = _agencyViewModeController.Get();
    return view && view->IsInViewMode();
}

// Without a game, or below FirstLevel, every mushroom is switched off and none is dressed.
void ElfMushroomPuzzleController::Setup() {
    ValidateAndResetDayIfNeeded();
    const auto& state = Model::GameState::Current();
    if (!state || state->Player.GetLevel() < FirstLevel) {
        for (auto& ref : _mushrooms)
            if (auto* mushroom = ref.Get()) mushroom->GetGameObject()->SetActive(false);
        return;
    }
    RefreshMushrooms();
}

void ElfMushroomPuzzleController::ValidateAndResetDayIfNeeded() {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    AdvanceRecord(state->Player.ElfPuzzle, state->Player.IsElfModeUnlocked, Clock()());
}

void ElfMushroomPuzzleController::RefreshMushrooms() {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    const auto& puzzle = state->Player.ElfPuzzle;
    const auto& today = SequenceForDay(puzzle.CurrentDay);
    for (auto& ref : _mushrooms) {
        MushroomInteractable* mushroom = ref.Get();
        if (!mushroom) continue;
        // Colours outside today's sequence vanish at once, without the shrinking animation.
        if (std::find(today.begin(), today.end(), mushroom->Color()) == today.end()) {
            mushroom->Hide(false);
            continue;
        }
        mushroom->GetGameObject()->SetActive(true);
        mushroom->Show();
        // The reset turns the collider on, so it has to come before the saved result is applied,
        // which turns it off again. That is why a day already won or lost can't be clicked through
        // a second time.
        mushroom->ResetState();
        if (puzzle.TodaysState == ElfPuzzleDayState::Success) mushroom->SetPositiveState();
        else if (puzzle.TodaysState == ElfPuzzleDayState::Failure) mushroom->SetFailState();
    }
    // A half-entered sequence is not part of the record, so it begins again at its first colour.
    _currentInputIndex = 0;
    _isSequenceFailedToday = false;
}

Engine::Routine ElfMushroomPuzzleController::PlayElfSoundLater() {
    co_await Engine::Wait::Seconds(ElfSoundDelay);
    OneShotAudio::Event("MainMenuElfActivatedSFX")();
}

void ElfMushroomPuzzleController::OnMushroomClicked(MushroomInteractable* mushroom) {
    const auto& state = Model::GameState::Current();
    if (!state || !mushroom) return;
    auto& player = state->Player;
    auto& puzzle = player.ElfPuzzle;
    const auto& today = SequenceForDay(puzzle.CurrentDay);
    // Once the sequence is complete the index equals its size, and further clicks are ignored
    // until the next refresh.
    if (_currentInputIndex >= static_cast<int>(today.size())) return;
    const MushroomColor expected = today[static_cast<std::size_t>(_currentInputIndex)];
    // After a wrong click the other mushrooms stay clickable for OthersFailDelay. A click in that
    // gap fails its mushroom too, even if its colour would have been right.
    if (_isSequenceFailedToday) {
        mushroom->SetFailState();
        puzzle.TodaysState = ElfPuzzleDayState::Failure;
        OneShotAudio::Event("MainMenuMushroomIncorrectSFX")();
        return;
    }
    // Any judged click, right or wrong, marks the day as played; AdvanceRecord counts from this
    // date.
    puzzle.LastInteractionDate = Clock()().Date();
    if (mushroom->Color() == expected) {
        mushroom->SetPositiveState();
        const char* note = SoundEffectSequence()[static_cast<std::size_t>(_currentInputIndex)];
        Engine::AudioManager::Play(note, 1);
        _notesPlayed.emplace_back(note);
        ++_currentInputIndex;
        // Correct clicks before the last one return here and skip the save at the end.
        if (_currentInputIndex < static_cast<int>(today.size())) return;
        // Days 1 to 6 replace this with Success at once. Day 7 keeps Started, which
        // RefreshMushrooms treats as a fresh puzzle.
        puzzle.TodaysState = ElfPuzzleDayState::Started;
        if (std::clamp(puzzle.CurrentDay, 1, Days) < Days) {
            puzzle.TodaysState = ElfPuzzleDayState::Success;
        } else {
            player.IsElfModeUnlocked = true;
            StartRoutine(PlayElfSoundLater());
            CharacterSecretModeHelper::SetSecretMode(CharacterSecretMode::Elf);
        }
    } else {
        mushroom->SetFailState();
        // The controller or the clicked mushroom may be gone when the delay ends, so the callback
        // holds references it can check instead of raw pointers. Inactive mushrooms are skipped
        // because they are not part of today's sequence.
        Engine::ObjectRef<ElfMushroomPuzzleController> self(this);
        Engine::ObjectRef<MushroomInteractable> clicked(mushroom);
        Engine::Tweens::DelayedCall(OthersFailDelay, [self, clicked] {
            auto* puzzleController = self.Get();
            if (!puzzleController) return;
            for (auto& ref : puzzleController->_mushrooms) {
                MushroomInteractable* other = ref.Get();
                if (other && other != clicked.Get() && other->GetGameObject()->ActiveSelf()) other->SetFailState();
            }
        });
        _isSequenceFailedToday = true;
        OneShotAudio::Event("MainMenuMushroomIncorrectSFX")();
        // With elf mode unlocked a wrong click costs nothing lasting: the next refresh offers the
        // mushrooms again.
        if (!player.IsElfModeUnlocked) puzzle.TodaysState = ElfPuzzleDayState::Failure;
    }
    if (Top* top = Top::Instance()) top->SaveGame();
}

} // namespace QOVA
