#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "menus/mushrooms/MushroomColor.h"
#include "platform/DateTime.h"

namespace QOVA {

namespace Model {
struct ElfPuzzle;
}

class AgencyViewModeController;
class MushroomInteractable;

// The street's hidden daily puzzle: today's mushrooms clicked in today's order. Success on days in a
// row moves on a day, a miss or a wrong click starts again at day 1, and the seventh day's sequence
// switches everyone into the elf look and keeps offering itself from then on.
class ElfMushroomPuzzleController : public Engine::Component {
public:
    static constexpr int FirstLevel = 5;
    static constexpr int Days = 7;
    static constexpr float OthersFailDelay = 0.25f;
    static constexpr float ElfSoundDelay = 0.5f;
    static const std::array<std::vector<MushroomColor>, Days>& DailySequences();
    static const std::array<const char*, 6>& SoundEffectSequence();
    // The game's clock; tests set another day.
    static std::function<Platform::DateTime()>& Clock();

    std::vector<Engine::ObjectRef<MushroomInteractable>> _mushrooms;
    Engine::ObjectRef<AgencyViewModeController> _agencyViewModeController;

    void Setup();
    void ValidateAndResetDayIfNeeded();
    void RefreshMushrooms();
    void OnMushroomClicked(MushroomInteractable* mushroom);
    bool IsViewModeActive() const;

    // Today's sequence: day 1 to 7 by the record's day, clamped.
    static const std::vector<MushroomColor>& SequenceForDay(int day);
    // Moves the record to today: another day in a row keeps a success going, a longer gap or an
    // earlier failure starts at day 1, an unlocked elf mode stays on day 7.
    static void AdvanceRecord(Model::ElfPuzzle& puzzle, bool elfModeUnlocked, Platform::DateTime today);

    int CurrentInputIndex() const { return _currentInputIndex; }
    bool IsSequenceFailedToday() const { return _isSequenceFailedToday; }
    // The notes played this visit, in order.
    const std::vector<std::string>& NotesPlayed() const { return _notesPlayed; }

private:
    Engine::Routine PlayElfSoundLater();

    int _currentInputIndex = 0;
    bool _isSequenceFailedToday = false;
    std::vector<std::string> _notesPlayed;
};

} // namespace QOVA
