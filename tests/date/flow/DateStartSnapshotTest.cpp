/*
 * Checks the copy of the game state that DebugState holds once a date has started, and what a
 * restart does with that copy and with the random seed. States are compared as serialized text, so
 * two separate objects count as equal when their saved content matches, and pointer comparisons
 * then show that they really are separate. The tests disturb the live state, the seed or the
 * DebugState fields, and look at what is left afterwards. DebugState's fields are static, so a
 * value set in one test lasts until something resets it.
 */
#include <gtest/gtest.h>

#include "date/flow/DateSceneFixture.h"
#include "date/flow/DebugState.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

using QOVA::DebugState;
using QOVA::Model::DateVenue;

namespace DateStartSnapshotTests {

std::string Saved(const QOVA::Model::GameState& state) {
    return Platform::DataTreeJson::ToText(Platform::DataTreeSerializer::ToTree(state));
}

// The saved state without the dilemmas and their rotation, which the restaurant draws after the date
// scene has loaded.
std::string SavedBeforeDilemmas(const QOVA::Model::GameState& state) {
    auto document = Platform::DataTreeJson::ToDocument(Platform::DataTreeSerializer::ToTree(state));
    // Entries are erased only from a section that is present and is an object, so a state without
    // a date passes through with that part as it was.
    if (document.contains("Date") && document["Date"].is_object()) {
        document["Date"].erase("MidDateDilemma");
        document["Date"].erase("EndDateDilemma");
    }
    if (document.contains("Progression") && document["Progression"].is_object()) {
        document["Progression"].erase("_midDateIndex");
        document["Progression"].erase("_endDateIndex");
    }
    return document.dump();
}

class DateStartSnapshotTest : public DateTest::DateSceneFixture {};

TEST_F(DateStartSnapshotTest, TheSnapshotIsACopyThatPlayDoesNotChange) {
    StartDate(DateVenue::Italian);
    const auto snapshot = DebugState::DateStartStateSnapshot;
    ASSERT_NE(snapshot, nullptr);
    EXPECT_NE(snapshot, state);
    EXPECT_EQ(SavedBeforeDilemmas(*snapshot), SavedBeforeDilemmas(*state));
    const std::string atStart = Saved(*snapshot);
    EXPECT_EQ(DebugState::Seed, VXToolbox::RandomToolbox::BaseSeed());
    ASSERT_NE(snapshot->Date, nullptr);
    // The date and the client are reached through pointers of their own. A shallow copy would pass
    // the check on the outer pointer and still share both with the live state.
    EXPECT_NE(snapshot->Date, state->Date);
    EXPECT_NE(snapshot->Client(), state->Client());

    // Play goes on in the live state only.
    state->TownName = "Somewhere Else";
    // The changes touch the date, the client and the player as well as the state itself, so
    // sharing at any of these levels would show up in the snapshot's text.
    state->Date->ClientScore += 40;
    const std::string firstName = state->Client()->FirstName();
    state->Client()->SetFirstName("Changed");
    state->Player.AddCoins(25);
    EXPECT_EQ(Saved(*snapshot), atStart);
    EXPECT_EQ(snapshot->Client()->FirstName(), firstName);
}

TEST_F(DateStartSnapshotTest, ClearKeepsTheNewSeedChoice) {
    // Both values are tried because a Clear that always wrote one fixed value would pass with that
    // value alone. The other fields get values that differ from the expected ones, so each reset
    // can be seen.
    for (bool choice : {true, false}) {
        DebugState::NewRandomSeedOnDateStart = choice;
        DebugState::IsRestartingDate = true;
        DebugState::DilemmaToForceOnLoad = "dilemma";
        DebugState::VenueToForceOnLoad = DateVenue::French;
        DebugState::DateStartStateSnapshot = state;
        DebugState::Seed = 12;
        DebugState::DeterministicEventCount = 3;
        DebugState::Clear();
        EXPECT_EQ(DebugState::NewRandomSeedOnDateStart, choice);
        EXPECT_FALSE(DebugState::IsRestartingDate);
        EXPECT_FALSE(DebugState::DilemmaToForceOnLoad);
        EXPECT_FALSE(DebugState::VenueToForceOnLoad);
        EXPECT_EQ(DebugState::DateStartStateSnapshot, nullptr);
        EXPECT_EQ(DebugState::Seed, 0);
        EXPECT_EQ(DebugState::DeterministicEventCount, 0);
    }
}

TEST_F(DateStartSnapshotTest, ARestartWithoutASnapshotKeepsTheLiveStateAndStillReseeds) {
    StartDate(DateVenue::French);
    ASSERT_TRUE(WaitForScreen<QOVA::RestaurantSubSceneRoot>());
    const auto seed = DebugState::Seed;
    // With no snapshot there is nothing to put back, so the very same state object must still be
    // the current one after the restart.
    DebugState::DateStartStateSnapshot = nullptr;
    // Play moved the random state on; the restart must put the seed back.
    VXToolbox::RandomToolbox::SetBaseSeed(seed + 7);
    Date()->TriggerRestartDate(std::nullopt, DateVenue::French);
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Date() != nullptr; }, 900));
    EXPECT_EQ(QOVA::Model::GameState::Current(), state);
    EXPECT_EQ(VXToolbox::RandomToolbox::BaseSeed(), seed);
    EXPECT_EQ(DebugState::Seed, seed); // the restarted scene's own start took the replayed seed
    // The venue given to the restart has to arrive in two places: the forced venue, and the date
    // that the reloaded scene starts.
    EXPECT_EQ(DebugState::VenueToForceOnLoad, DateVenue::French);
    ASSERT_NE(state->Date, nullptr);
    EXPECT_EQ(state->Date->Venue, DateVenue::French);
}

TEST_F(DateStartSnapshotTest, WithANewSeedChosenTheRestartDrawsFreshNumbers) {
    StartDate(DateVenue::French);
    ASSERT_TRUE(WaitForScreen<QOVA::RestaurantSubSceneRoot>());
    DebugState::NewRandomSeedOnDateStart = true;
    // Four numbers are drawn before the restart, yet the event count is expected to be 0 after it.
    for (int i = 0; i < 4; ++i) VXToolbox::RandomToolbox::Range(0, 10, true);
    Date()->TriggerRestartDate(std::nullopt, std::nullopt);
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Date() != nullptr; }, 900));
    EXPECT_EQ(DebugState::DeterministicEventCount, 0);
    EXPECT_TRUE(DebugState::NewRandomSeedOnDateStart);
    EXPECT_NE(QOVA::Model::GameState::Current(), state); // the snapshot came back
}

} // namespace DateStartSnapshotTests
