/*
 * Checks the mushroom puzzle that is played over seven days, from the rule that moves its record
 * on to the clicks in the street. The first test feeds records straight to AdvanceRecord; the
 * others open the main menu over a prepared record, enter view mode and click mushrooms. The
 * controller's clock is fixed at Today throughout the street tests, so yesterday and today are
 * exact. Results are read from the live state and also from the save file, which shows when the
 * puzzle writes.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "menus/mushrooms/ElfMushroomPuzzleController.h"
#include "menus/mushrooms/MushroomInteractable.h"
#include "menus/view_mode/AgencyViewModeController.h"
#include "model/progression/ElfPuzzle.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "MainMenuStreetFixture.h"

using namespace QOVA;
using Model::ElfPuzzle;
using Model::ElfPuzzleDayState;

namespace ElfMushroomPuzzleTests {

// The time of day is deliberate: records hold whole dates, so a comparison that forgot to drop
// 15:30 would show up.
const Platform::DateTime Today(2026, 12, 29, 15, 30);
// Gives midnight of the day asked for, so DaysAgo(1) is 28 December 2026.
Platform::DateTime DaysAgo(int days) { return Today.Date() - Platform::TimeSpan::FromDays(days); }

// Each case sets up a record, advances it to Today and compares day and state. The unlocked look
// outranks the run of days: day 2 with a success yesterday would become 3, yet 7 is expected.
TEST(ElfPuzzleDaysTest, SuccessOnDaysInARowMovesOnAndAnythingElseStartsAgain) {
    struct Case {
        const char* what;
        int day;
        ElfPuzzleDayState state;
        int lastDaysAgo; // -1: never played
        bool elfUnlocked;
        int wantDay;
        ElfPuzzleDayState wantState;
    };
    using S = ElfPuzzleDayState;
    const Case cases[] = {
        {"success yesterday moves on", 3, S::Success, 1, false, 4, S::None},
        {"success two days ago starts again", 3, S::Success, 2, false, 1, S::None},
        {"failure yesterday starts again", 5, S::Failure, 1, false, 1, S::None},
        {"nothing done yesterday starts again", 4, S::None, 1, false, 1, S::None},
        {"earlier today keeps the day", 3, S::Success, 0, false, 3, S::Success},
        {"a clock set back changes nothing", 3, S::Failure, -3, false, 3, S::Failure},
        {"never played changes nothing", 1, S::None, -1, false, 1, S::None},
        {"the elf look unlocked stays on the last day", 2, S::Success, 1, true, 7, S::None},
    };
    for (const Case& c : cases) {
        ElfPuzzle puzzle;
        puzzle.CurrentDay = c.day;
        puzzle.TodaysState = c.state;
        // A value of -1 leaves the date at its default. Other negative values are turned round
        // into the future: -3 becomes three days ahead, 1 January 2027, as if the clock had since
        // been set back.
        if (c.lastDaysAgo != -1) puzzle.LastInteractionDate = c.lastDaysAgo >= 0 ? DaysAgo(c.lastDaysAgo) : Today.Date() + Platform::TimeSpan::FromDays(-c.lastDaysAgo);
        ElfMushroomPuzzleController::AdvanceRecord(puzzle, c.elfUnlocked, Today);
        EXPECT_EQ(puzzle.CurrentDay, c.wantDay) << c.what;
        EXPECT_EQ(puzzle.TodaysState, c.wantState) << c.what;
    }
    // Days outside the range use the nearest end, so 9 plays as day 7 and 0 as day 1.
    EXPECT_EQ(ElfMushroomPuzzleController::SequenceForDay(9), ElfMushroomPuzzleController::SequenceForDay(7));
    EXPECT_EQ(ElfMushroomPuzzleController::SequenceForDay(0), ElfMushroomPuzzleController::SequenceForDay(1));
}

class ElfMushroomPuzzleTest : public MenuTest::MainMenuStreetFixture {
protected:
    void SetUp() override {
        // Fixed before the base fixture sets up, so anything that asks for the time from there on
        // gets Today.
        ElfMushroomPuzzleController::Clock() = [] { return Today; };
        MainMenuStreetFixture::SetUp();
    }
    void TearDown() override {
        // The clock is shared by the whole process; left fixed, it would hold later tests at the
        // same afternoon.
        ElfMushroomPuzzleController::Clock() = [] { return Model::ProgressionClock::UtcNow(); };
        MainMenuStreetFixture::TearDown();
    }
    // Opening the menu also brings the record up to date, so a test must write its ElfPuzzle into
    // the state before calling this.
    void Open() {
        OpenMenu();
        // A fatal assertion in OpenMenu ends that function but not this one, so the failure is
        // checked for here before the menu is used.
        ASSERT_FALSE(HasFatalFailure());
        puzzle = Menu()->ElfMushroomPuzzleController();
        ASSERT_NE(puzzle, nullptr);
    }
    void LookAround() { Choose(Menu()->GetParts().viewModeButton); }
    // Finds a mushroom whether or not it is showing, and gives null if none has the colour.
    MushroomInteractable* Mushroom(MushroomColor colour) {
        for (auto& ref : puzzle->_mushrooms)
            if (ref.Get() && ref.Get()->Color() == colour) return ref.Get();
        return nullptr;
    }
    // The colours come in the order of _mushrooms, not in the order they must be clicked, and the
    // expected lists follow that.
    std::vector<MushroomColor> Shown() {
        std::vector<MushroomColor> shown;
        for (auto& ref : puzzle->_mushrooms)
            if (ref.Get() && ref.Get()->GetGameObject()->ActiveSelf()) shown.push_back(ref.Get()->Color());
        return shown;
    }
    void Click(MushroomColor colour) { ClickWorld(Mushroom(colour)->GetGameObject()); }
    // Reads the file back instead of trusting the state in memory. A failed load is reported and
    // yields a default record; EXPECT is used because a fatal assertion cannot stand in a function
    // that returns a value.
    ElfPuzzle Saved() {
        std::shared_ptr<Model::SaveData> data;
        EXPECT_TRUE(Model::SaveHelper::LoadGame(top->LoadedFilename(), data));
        return data && data->gameState ? data->gameState->Player.ElfPuzzle : ElfPuzzle{};
    }

    // Null until Open has run, and not owned by the fixture.
    ElfMushroomPuzzleController* puzzle = nullptr;
};

TEST_F(ElfMushroomPuzzleTest, ANewPlayerSeesOneRedMushroomWhoseClickPlaysTheFirstNoteAndSavesTheDay) {
    Open();
    EXPECT_EQ(Shown(), std::vector<MushroomColor>{MushroomColor::Red});
    Click(MushroomColor::Red);
    EXPECT_TRUE(puzzle->NotesPlayed().empty()) << "outside view mode the mushrooms do not answer";
    LookAround();
    app.RunFrames(2);
    MenuTest::SaveScreenshot("mushrooms_day1.png");
    Click(MushroomColor::Red);
    EXPECT_EQ(puzzle->NotesPlayed(), std::vector<std::string>{"elf_note_g"});
    EXPECT_EQ(Mushroom(MushroomColor::Red)->CurrentLook(), MushroomInteractable::Look::Positive);
    // A mushroom that has been answered rightly takes no further click, so its note cannot be
    // played twice.
    EXPECT_FALSE(Mushroom(MushroomColor::Red)->IsClickable());
    EXPECT_EQ(state->Player.ElfPuzzle.TodaysState, ElfPuzzleDayState::Success);
    const ElfPuzzle saved = Saved();
    EXPECT_EQ(saved.TodaysState, ElfPuzzleDayState::Success);
    EXPECT_EQ(saved.LastInteractionDate, Today.Date());
}

TEST_F(ElfMushroomPuzzleTest, BackTheSameDayAfterASuccessTheMushroomsStayDone) {
    // The values are the current day, the date last played and that day's state. The date is
    // today's, so opening the menu leaves the record as it is.
    state->Player.ElfPuzzle = {3, Today.Date(), ElfPuzzleDayState::Success};
    Open();
    EXPECT_EQ(Shown(), (std::vector<MushroomColor>{MushroomColor::Red, MushroomColor::Blue}));
    for (MushroomColor c : {MushroomColor::Red, MushroomColor::Blue}) {
        EXPECT_EQ(Mushroom(c)->CurrentLook(), MushroomInteractable::Look::Positive);
        EXPECT_FALSE(Mushroom(c)->IsClickable());
    }
}

TEST_F(ElfMushroomPuzzleTest, AWrongClickFailsItAtOnceTheOthersSoonAfterAndALateClickSavesNothing) {
    state->Player.ElfPuzzle = {5, DaysAgo(1), ElfPuzzleDayState::Success}; // day 6 today: purple, yellow, red
    Open();
    // Success on day 5 yesterday makes today day 6, which shows that opening the menu advanced the
    // record.
    EXPECT_EQ(state->Player.ElfPuzzle.CurrentDay, 6);
    LookAround();
    // Red belongs to today's sequence but comes last in it, so clicking it first is a mistake of
    // order, not of colour.
    Click(MushroomColor::Red);
    EXPECT_EQ(Mushroom(MushroomColor::Red)->CurrentLook(), MushroomInteractable::Look::Fail);
    EXPECT_EQ(Mushroom(MushroomColor::Purple)->CurrentLook(), MushroomInteractable::Look::Normal);
    EXPECT_TRUE(puzzle->IsSequenceFailedToday());
    EXPECT_EQ(Saved().TodaysState, ElfPuzzleDayState::Failure);
    // Within the quarter second another mushroom still takes a click: it fails, and the save is not written again.
    state->Player.ElfPuzzle.CurrentDay = 99; // would show in a new save
    Click(MushroomColor::Purple);
    EXPECT_EQ(Mushroom(MushroomColor::Purple)->CurrentLook(), MushroomInteractable::Look::Fail);
    EXPECT_EQ(Saved().CurrentDay, 6);
    state->Player.ElfPuzzle.CurrentDay = 6;
    // Just past the quarter second. Yellow was never clicked, so its failed look can come only
    // from the delayed failure of the rest.
    Seconds(0.3f);
    EXPECT_EQ(Mushroom(MushroomColor::Yellow)->CurrentLook(), MushroomInteractable::Look::Fail);
    EXPECT_TRUE(puzzle->NotesPlayed().empty());
    app.RunFrames(2);
    MenuTest::SaveScreenshot("mushrooms_failed.png");
}

TEST_F(ElfMushroomPuzzleTest, TheSeventhDayPlaysSixNotesSwitchesOnTheElfLookAndKeepsOfferingItself) {
    state->Player.ElfPuzzle = {7, Today.Date(), ElfPuzzleDayState::None};
    Open();
    LookAround();
    const auto& order = ElfMushroomPuzzleController::SequenceForDay(7);
    ASSERT_EQ(order.size(), 6u);
    // Clicking in the order of the sequence gives six notes, with elf_note_g as both the first and
    // the third.
    for (MushroomColor c : order) Click(c);
    EXPECT_EQ(puzzle->NotesPlayed(), (std::vector<std::string>{"elf_note_g", "elf_note_c", "elf_note_g", "elf_note_a",
                                                               "elf_note_f", "elf_note_d"}));
    EXPECT_EQ(CharacterSecretModeHelper::SecretMode, CharacterSecretMode::Elf);
    EXPECT_TRUE(state->Player.IsElfModeUnlocked);
    // The last day ends as Started, unlike the first day's Success, and it is offered again below
    // although the date has not changed.
    EXPECT_EQ(state->Player.ElfPuzzle.TodaysState, ElfPuzzleDayState::Started);
    std::shared_ptr<Model::SaveData> data;
    ASSERT_TRUE(Model::SaveHelper::LoadGame(top->LoadedFilename(), data));
    EXPECT_TRUE(data->gameState->Player.IsElfModeUnlocked);
    app.RunFrames(2);
    MenuTest::SaveScreenshot("mushrooms_day7_done.png");

    // Any later visit offers the seventh day afresh.
    CharacterSecretModeHelper::SecretMode = CharacterSecretMode::None;
    // Calling Setup again stands for a later visit. Still on the same date, the record goes from
    // Started back to None and all six mushrooms return.
    puzzle->Setup();
    EXPECT_EQ(state->Player.ElfPuzzle.CurrentDay, 7);
    EXPECT_EQ(state->Player.ElfPuzzle.TodaysState, ElfPuzzleDayState::None);
    EXPECT_EQ(Shown().size(), 6u);
    EXPECT_EQ(Mushroom(MushroomColor::Green)->CurrentLook(), MushroomInteractable::Look::Normal);
}

class ElfMushroomsBeforeLevelFiveTest : public ElfMushroomPuzzleTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, where the street is
    // prepared.
    ElfMushroomsBeforeLevelFiveTest() { level = 4; }
};

TEST_F(ElfMushroomsBeforeLevelFiveTest, NoMushroomGrowsWhateverTheRecordSays) {
    // The same day showed red and blue in an earlier test, so an empty street here is down to
    // level 4 and not to the record.
    state->Player.ElfPuzzle = {3, Today.Date(), ElfPuzzleDayState::None};
    Open();
    EXPECT_TRUE(Shown().empty());
}

} // namespace ElfMushroomPuzzleTests
