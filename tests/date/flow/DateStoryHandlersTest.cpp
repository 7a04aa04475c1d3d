/*
 * Runs small story graphs, built as JSON, through the date and character node handlers, and checks
 * which output each node takes and what it leaves in the game state. The graphs end in wait nodes
 * whose names collect in the harness, so the last name tells which branch was followed. The
 * handlers work on the current GameState, which the fixture sets before each test and removes
 * after it. The last two tests need no graph and ask the playlist validation and the venue music
 * lookup directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/story/StoryTestSupport.h"
#include "date/flow/CharacterNodeHandler.h"
#include "date/flow/DateNodeHandler.h"
#include "date/flow/DateVenueMusic.h"
#include "date/flow/LocalisedPlaylistNodeValidation.h"
#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "model/state/GameSettings.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"

namespace DateStoryHandlersTests {

using namespace StoryTest;
using QOVA::Model::DateVenue;
using QOVA::Model::GameState;

// A current game with a client and candidate on a date at the British venue.
class DateStoryHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = std::make_shared<GameState>();
        GameState::Set(state);
        client = QOVA::Model::Character::Create(state->GenerateID());
        candidate = QOVA::Model::Character::Create(state->GenerateID());
        state->SetClient(client);
        state->SetCandidate(candidate);
        // This is the first date with this candidate. The date number test counts on it when it
        // expects 1 before starting any more.
        state->StartDate(DateVenue::British);
        // Both handlers are temporaries that are gone at the end of their statement, so nothing
        // Setup leaves with the manager may refer back to them.
        QOVA::DateNodeHandler().Setup(harness.manager);
        QOVA::CharacterNodeHandler().Setup(harness.manager);
    }
    // The current state is static and would otherwise carry over into whichever test runs next.
    void TearDown() override { GameState::Set(nullptr); }

    // start -> node of `kind` -> "Yes"/"No"/"default" parks on a wait node named after the output.
    std::string RunBranch(const std::string& kind, const std::string& storyName = "Branch") {
        // Names from an earlier run are dropped first, so an empty result means that this run
        // reached no wait node.
        harness.waitingOn.clear();
        // All three outputs are wired, so the same graph serves nodes that answer Yes or No and
        // nodes that only go on through "default".
        Json nodes = {{"start", StartNode("ask")},
                      {"ask", Node(kind, {}, {{"in", FlowIn()}},
                                   {{"Yes", Flow("Yes")}, {"No", Flow("No")}, {"default", Flow("default")}})},
                      {"Yes", Node("wait", {}, {{"in", FlowIn()}})},
                      {"No", Node("wait", {}, {{"in", FlowIn()}})},
                      {"default", Node("wait", {}, {{"in", FlowIn()}})}};
        harness.Run(storyName, Story(nodes));
        return harness.waitingOn.empty() ? std::string() : harness.waitingOn.back();
    }

    StoryHarness harness;
    std::shared_ptr<GameState> state;
    std::shared_ptr<QOVA::Model::Character> client, candidate;
};

TEST_F(DateStoryHandlersTest, DateNumberCountsTheDatesWithThisCandidateIncludingTheCurrentOne) {
    // Only 1 and 3 have outputs of their own; any other count ends at "other" and fails the
    // comparison.
    auto ask = [&] {
        // An integer switch reads the number wired from the value node.
        Json nodes = {{"start", StartNode("switch")},
                      {"number", Node("dateNumber", {}, {}, {{"number", Out("integer")}})},
                      {"switch", Node("intToOutput", {}, {{"in", FlowIn()}, {"value", Wire("integer", "number", "number")}},
                                      {{"1", Flow("one")}, {"3", Flow("three")}, {"default", Flow("other")}})},
                      {"one", Node("wait", {}, {{"in", FlowIn()}})},
                      {"three", Node("wait", {}, {{"in", FlowIn()}})},
                      {"other", Node("wait", {}, {{"in", FlowIn()}})}};
        harness.waitingOn.clear();
        harness.Run("Number", Story(nodes));
        return harness.waitingOn.empty() ? std::string() : harness.waitingOn.back();
    };
    EXPECT_EQ(ask(), "one");
    // Two more dates bring the count from 1 to 3. One of them is at another venue, so the count
    // follows the candidate and not the place.
    state->StartDate(DateVenue::British);
    state->StartDate(DateVenue::French);
    EXPECT_EQ(ask(), "three");
}

TEST_F(DateStoryHandlersTest, CandidateWalksOutAtThirtyMinutesLateOrAtTheLastStrike) {
    struct Case {
        int strikes, maxStrikes, minutesUntilDate;
        bool hasPreDate;
        const char* expected;
    };
    // The limit is inclusive: 29 minutes late is still "No", 30 is "Yes". Three strikes of three
    // mean "Yes" even with 10 minutes to spare. The last case has no pre-date info, so only its
    // strikes can decide, and one of three is not enough.
    const Case cases[] = {{2, 3, -29, true, "No"}, {2, 3, -30, true, "Yes"}, {3, 3, 10, true, "Yes"},
                          {0, 3, 60, true, "No"},  {1, 3, 0, false, "No"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strikes) + " strikes, " + std::to_string(c.minutesUntilDate) + " minutes");
        state->Date->Strikes = c.strikes;
        state->Date->MaxStrikes = c.maxStrikes;
        // The info is replaced for each case so that no minutes are left from the one before, and
        // the minutes are written only when there is an object to hold them.
        state->Date->PreDateInfo = c.hasPreDate ? std::make_shared<QOVA::Model::PreDateInfo>() : nullptr;
        if (c.hasPreDate) state->Date->PreDateInfo->MinutesUntilDate = c.minutesUntilDate;
        EXPECT_EQ(RunBranch("checkCandidateWalkout"), c.expected);
    }
}

TEST_F(DateStoryHandlersTest, TheWorstFailOfAStoryIsCountedOnce) {
    auto& stats = state->Player.Stats;
    EXPECT_EQ(RunBranch("updateWorstFailStat", "Ex Game Fail"), "default");
    // The second run takes the same output but must leave both counters at 1.
    EXPECT_EQ(RunBranch("updateWorstFailStat", "Ex Game Fail"), "default");
    EXPECT_EQ(stats.GetIntStatValue("worstFail", ""), 1);
    // The counter's key holds the story's name in lower case with underscores for spaces: "Ex Game
    // Fail" becomes "ex_game_fail".
    EXPECT_EQ(stats.GetIntStatValue("WorstFails_ex_game_fail", "minigameTracking"), 1);
    // A story with another name counts afresh, which takes the total from 1 to 2.
    RunBranch("updateWorstFailStat", "Spider Fail");
    EXPECT_EQ(stats.GetIntStatValue("worstFail", ""), 2);
}

TEST_F(DateStoryHandlersTest, CharactersGoToTheStoryAsReferencesAndTheWaiterStaysTheSame) {
    auto handOut = [&](const std::string& kind, const std::string& output) {
        Json nodes = {{"start", StartNode("get")},
                      {"get", Node(kind, {}, {{"in", FlowIn()}}, {{"default", Flow("park")}, {output, Out("character")}})},
                      {"park", Node("wait", {}, {{"in", FlowIn()}})}};
        auto context = harness.Run(kind, Story(nodes));
        // The output is read from the context once the story has parked. A character travels as an
        // object whose "_ref" is its ID as text; anything else gives an empty string, which the
        // callers treat as a failure.
        Json value = StoryHarness::Output(*context, "get", output, "character");
        return value.is_object() ? value.value("_ref", std::string()) : std::string();
    };
    std::string first = handOut("getWaiterCharacter", "waiter");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(handOut("getWaiterCharacter", "waiter"), first);
    EXPECT_EQ(std::to_string(state->Date->Characters.Waiter->ID()), first);

    // A random character must be new and must be added to the state's temporary characters:
    // exactly one more entry, with the ID that the story was given.
    std::size_t before = state->TemporaryCharacters.size();
    std::string extra = handOut("createRandomCharacter", "character");
    ASSERT_FALSE(extra.empty());
    EXPECT_NE(extra, first);
    ASSERT_EQ(state->TemporaryCharacters.size(), before + 1);
    EXPECT_EQ(std::to_string(state->TemporaryCharacters.back()->ID()), extra);
    // The chef is compared only when this date has one.
    if (state->Date->Characters.Chef) {
        EXPECT_EQ(handOut("getChefCharacter", "chef"), std::to_string(state->Date->Characters.Chef->ID()));
    }
}

TEST(LocalisedPlaylist, EnglishSkipsLocalisedOutputsAndTranslationsPlayOnlyThem) {
    struct Case {
        QOVA::Model::GameLanguage language;
        const char* output;
        bool allowed;
    };
    using L = QOVA::Model::GameLanguage;
    // What counts is a lower-case "loc" at the start of the name. "Locals" with its capital is an
    // ordinary output, allowed in English and refused in German, while "loc" alone is already
    // enough for French.
    const Case cases[] = {{L::English, "locGreeting", false}, {L::English, "greeting", true},
                          {L::English, "Locals", true},       {L::German, "locGreeting", true},
                          {L::German, "greeting", false},     {L::German, "Locals", false},
                          {L::French, "loc", true}};
    // A bare translation table has no gender symbols; its complaints are not what is checked here.
    QOVATest::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        // The validation takes its language from the strings that are set, so each case installs a
        // table for its own language first.
        QOVA::Model::GameText::SetStrings(std::make_shared<QOVA::Model::GameTextStrings>(c.language));
        EXPECT_EQ(QOVA::LocalisedPlaylistNodeValidation().ValidateForCurrentLanguage(c.output), c.allowed);
    }
    // The strings are static too, so the last case's table is removed before other tests run.
    QOVA::Model::GameText::SetStrings(nullptr);
}

TEST(DateVenueMusic, EveryVenueHasItsMusicAndAnythingElseFallsBackToTheBritish) {
    using QOVA::DateVenueMusic;
    EXPECT_EQ(DateVenueMusic::GroupForVenue(DateVenue::British), "music_restaurant_british");
    EXPECT_EQ(DateVenueMusic::GroupForVenue(DateVenue::Unknown), "music_restaurant_british");
    // 16 and -1 lie just outside the values 1 to 15 that are walked through below, and get the
    // same group as Unknown.
    EXPECT_EQ(DateVenueMusic::GroupForVenue(static_cast<DateVenue>(16)), "music_restaurant_british");
    EXPECT_EQ(DateVenueMusic::GroupForVenue(static_cast<DateVenue>(-1)), "music_restaurant_british");
    EXPECT_EQ(DateVenueMusic::GroupForVenue(DateVenue::American), "music_restaurant_usa");
    EXPECT_EQ(DateVenueMusic::GroupForVenue(DateVenue::SouthAfrican), "music_restaurant_south_african");
    // A set keeps one copy of each name, so 15 entries mean that no two venues share a group; a
    // single repeat would leave 14.
    std::set<std::string> groups;
    for (int v = 1; v <= 15; ++v) groups.insert(DateVenueMusic::GroupForVenue(static_cast<DateVenue>(v)));
    EXPECT_EQ(groups.size(), 15u);
}

} // namespace DateStoryHandlersTests
