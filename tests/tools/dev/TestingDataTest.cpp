/*
 * Checks the records that hold developer testing settings: their defaults, and what they do to the
 * game state, the clock or the time scale when they are used. The tests set a record's fields
 * directly, then call Run, UtcNow or a loader and read the result back. Records reached through
 * Instance(), the current GameState, the system clock hook and the time scale are shared by the
 * whole process, so the fixtures and tests that change them put them back. Records made as local
 * objects or fixture members stand apart from the shared ones. The sign-in tests feed in variables
 * and a temporary file and search the log for the values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "model/characters/Character.h"
#include "model/state/GameState.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "tools/dev/DateSceneTestingData.h"
#include "tools/dev/GameTimeTestingData.h"
#include "tools/dev/OnlineSignInTestingData.h"
#include "tools/dev/OrvaDataJumpToNodesTestingData.h"
#include "tools/dev/PostDateTestingData.h"
#include "tools/dev/TestingDataAssets.h"

using namespace QOVA;
using namespace QOVA::Tools;
using Platform::DateTime;
using Platform::TimeSpan;

namespace TestingDataTests {

TEST(TestingDataTest, EachTypeHasOneSharedRecordHoldingItsDefaults) {
    // Drops any record left by an earlier test, so the checks see fresh defaults. After the second
    // DestroyInstance below, "first" no longer refers to a live record and must not be used.
    MinigameDifficultyTestingData::DestroyInstance();
    auto& first = MinigameDifficultyTestingData::Instance();
    // Compares addresses: a second call must give the same object, not an equal copy.
    EXPECT_EQ(&MinigameDifficultyTestingData::Instance(), &first);
    EXPECT_FALSE(first.Enabled());
    EXPECT_EQ(first.Difficulty(), Model::Difficulty::Easy);
    EXPECT_EQ(first.WheelDifficulty(), WheelOfMisfortuneDifficulty::Level1);
    // A record the engine dropped comes back fresh, not as a dangling one.
    MinigameDifficultyTestingData::DestroyInstance();
    EXPECT_FALSE(MinigameDifficultyTestingData::Instance().Enabled());

    // The values play reads fix its behaviour.
    EXPECT_FALSE(DatingAgencyTestingData::Instance().SkipLobbyWalkIn());
    // These shared records are read as they stand, without being dropped first, so a test that
    // changes one of them has to destroy it afterwards.
    EXPECT_EQ(DatingAgencyTestingData::Instance().CandidateJuicySecretUnlockLevel(), 1);
    EXPECT_EQ(DatingAgencyTestingData::Instance().ClientOnlineForcedType(),
              DatingAgencyTestingData::OnlineCharacterForcedType::None);
    EXPECT_FALSE(GameInitTestingData::Instance().SkipFirstTypeUnlock());
    EXPECT_EQ(GameInitTestingData::Instance().GameLanguage(), Model::GameLanguage::English);
    EXPECT_FALSE(FlingFoodTestingData::Instance().SkipIntro());
    EXPECT_FALSE(FlingFoodTestingData::Instance().ManualProjectileControlInAir());
    EXPECT_EQ(MainMenuTestingData::Instance().SceneToLoadOnStart(), nullptr);
    EXPECT_EQ(DateSceneTestingData::Instance().GetPlayableSceneDataForDateVenue(), nullptr);
    EXPECT_FALSE(SalonTestingData::Instance().SkipStylistIntro());
    EXPECT_FALSE(TaxiHomeTestingData::Instance().ForceCatAppear());
    EXPECT_EQ(TaxiHomeTestingData::Instance().DateVenue(), Model::DateVenue::Unknown);
    // Two records of the same shared base are still two records.
    EXPECT_NE(static_cast<void*>(&TaxiHomeTestingData::Instance()),
              static_cast<void*>(&PostDateAnalysisTestingData::Instance()));
}

TEST(TestingDataTest, TheMockChallengePayloadListsTheFiveChallenges) {
    auto json = nlohmann::json::parse(DailyChallengesTestingData::Instance().MockServerJsonResponse);
    EXPECT_EQ(json["DateTs"], 0);
    // The count is checked before the entries, because operator[] on a non-const json adds a
    // missing key as null. Null also counts as empty, so without the count a missing
    // "#challenge012" would pass the last check.
    ASSERT_EQ(json["Challenges"].size(), 5u);
    EXPECT_EQ(json["Challenges"]["#challenge002"]["Pearls"], 10);
    EXPECT_EQ(json["Challenges"]["#challenge002"]["Stat1"], 2);
    EXPECT_EQ(json["Challenges"]["#challenge010"]["Param2"], 1);
    EXPECT_TRUE(json["Challenges"]["#challenge012"].empty());
}

// The game clock, with the system's time stepped by hand.
class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTimeTestingData::DestroyInstance();
        // The hook reads the fixture's "now" at each call, so a test moves the system's time
        // simply by assigning to it.
        GameTimeTestingData::SetSystemClock([this] { return now; });
    }
    void TearDown() override {
        // The hook captures this fixture, so it is taken out before the fixture is destroyed; a
        // later reading would otherwise use a dead object.
        GameTimeTestingData::SetSystemClock({});
        GameTimeTestingData::DestroyInstance();
    }
    GameTimeTestingData& Clock() { return GameTimeTestingData::Instance(); }
    // The time of day is not midnight, so a plain system reading cannot be mistaken for an
    // overridden date, which starts at 00:00:00.
    DateTime now = DateTime(2026, 3, 14, 15, 9, 26, 0, Platform::DateTimeKind::Utc);
};

TEST_F(GameClockTest, WithTheOverrideOffTheClockIsTheSystemsAndForgetsAnOldBase) {
    EXPECT_EQ(Clock().UtcNow(), now);
    Clock().SetEnabledForTesting(true);
    Clock()._overrideDate = true;
    Clock()._continueTicking = true;
    // 2020 is a leap year, so 29 February is a real date and the override takes effect.
    Clock()._year = 2020, Clock()._month = 2, Clock()._day = 29;
    EXPECT_EQ(Clock().UtcNow(), DateTime(2020, 2, 29, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    EXPECT_TRUE(Clock().OverrideBaseTime());
    // Enabled but not overriding, or overriding but disabled: the system's time, base emptied.
    Clock()._overrideDate = false;
    // Assigning the field does nothing by itself; the next reading sees that the override is off
    // and empties the base. A base left in place would let a later override run on from the old
    // moment.
    EXPECT_EQ(Clock().UtcNow(), now);
    EXPECT_FALSE(Clock().OverrideBaseTime());
    Clock()._overrideDate = true;
    Clock().SetEnabledForTesting(false);
    EXPECT_EQ(Clock().UtcNow(), now);
    EXPECT_FALSE(Clock().OverrideBaseTime());
}

TEST_F(GameClockTest, ATickingOverrideRunsOnAndRestartsWhenTheDayChanges) {
    Clock().SetEnabledForTesting(true);
    Clock()._overrideDate = true;
    Clock()._continueTicking = true;
    Clock()._year = 2025, Clock()._month = 12, Clock()._day = 31;
    const DateTime midnight(2025, 12, 31, 0, 0, 0, 0, Platform::DateTimeKind::Utc);
    EXPECT_EQ(Clock().UtcNow(), midnight);
    // The clock shows the target plus the system time passed since the base, not since the last
    // reading: after steps of 1 and 90 seconds it stands at 91.
    now = now.AddSeconds(1);
    EXPECT_EQ(Clock().UtcNow(), midnight.AddSeconds(1));
    now = now.AddSeconds(90);
    EXPECT_EQ(Clock().UtcNow(), midnight.AddSeconds(91));
    // A new target starts a new base, so the 91 seconds already run are not carried over: the
    // first reading is exactly midnight on 30 December.
    Clock()._day = 30;
    EXPECT_EQ(Clock().UtcNow(), midnight.AddDays(-1));
    now = now.AddSeconds(2);
    EXPECT_EQ(Clock().UtcNow(), midnight.AddDays(-1).AddSeconds(2));
    // Frozen: the same target however the system's time moves.
    Clock()._continueTicking = false;
    // Freezing also drops the 2 seconds gained since the restart: the reading returns to midnight
    // itself and the 50 seconds do not count.
    now = now.AddSeconds(50);
    EXPECT_EQ(Clock().UtcNow(), midnight.AddDays(-1));
}

TEST_F(GameClockTest, TimestampModeReadsUnixSeconds) {
    Clock().SetEnabledForTesting(true);
    Clock()._overrideDate = true;
    Clock()._mode = GameTimeTestingData::DateMode::Timestamp;
    // The epoch itself, the start of 2026, and one day before the epoch, so that zero and negative
    // values are both covered. Ticking is left off, so each timestamp must come back unchanged.
    for (std::int64_t seconds : {std::int64_t{0}, std::int64_t{1767225600}, std::int64_t{-86400}}) {
        Clock()._timestamp = seconds;
        EXPECT_EQ(Clock().UtcNow().ToUnixTimeSeconds(), seconds);
    }
}

TEST_F(GameClockTest, AnImpossibleDateOrTimestampIsLoggedAndTheSystemsTimeUsed) {
    Clock().SetEnabledForTesting(true);
    Clock()._overrideDate = true;
    Clock()._continueTicking = true;
    // The mode decides which fields count; the ones it does not use are left at 0.
    struct Case {
        GameTimeTestingData::DateMode mode;
        int year, month, day;
        std::int64_t timestamp;
    };
    // The last two timestamps lie one second outside the calendar: 253402300799 is the last second
    // of year 9999 and -62135596800 the first of year 1. INT64_MAX is there for arithmetic that
    // would overflow before a range check.
    const Case cases[] = {
        {GameTimeTestingData::DateMode::Date, 0, 0, 0, 0},         // the defaults
        {GameTimeTestingData::DateMode::Date, 2023, 2, 29, 0},     // not a leap year
        {GameTimeTestingData::DateMode::Date, 2024, 13, 1, 0},     // no month 13
        {GameTimeTestingData::DateMode::Date, 10000, 1, 1, 0},     // past the calendar
        {GameTimeTestingData::DateMode::Timestamp, 0, 0, 0, INT64_MAX},
        {GameTimeTestingData::DateMode::Timestamp, 0, 0, 0, 253402300800}, // year 10000
        {GameTimeTestingData::DateMode::Timestamp, 0, 0, 0, -62135596801}, // before year 1
    };
    for (const auto& c : cases) {
        // A number to tell the cases apart: 2023-02-29 shows as 20230229. A case sets either the
        // date or the timestamp, so INT64_MAX is added to 0 and the sum cannot overflow.
        SCOPED_TRACE(c.year * 10000 + c.month * 100 + c.day + c.timestamp);
        Clock()._mode = c.mode;
        Clock()._year = c.year, Clock()._month = c.month, Clock()._day = c.day;
        Clock()._timestamp = c.timestamp;
        QOVATest::LogCapture log;
        EXPECT_EQ(Clock().UtcNow(), now);
        // One reading must log one error, not several. It is an ASSERT because the next line reads
        // the first entry.
        ASSERT_EQ(log.Texts(Platform::LogLevel::Error).size(), 1u);
        // rfind with position 0 gives 0 exactly when the text starts with this prefix; the details
        // after it are left open.
        EXPECT_EQ(log.Texts(Platform::LogLevel::Error)[0].rfind("Invalid date/timestamp in GameTimeTestingData: ", 0), 0u);
        // Although ticking is on, a target that cannot be built must leave no base behind.
        EXPECT_FALSE(Clock().OverrideBaseTime());
    }
}

// Gives the shared date record a game state with pre-date details but no date in progress; a test
// that needs one calls StartDate itself. The record is dropped before and after each test, so its
// overrides do not reach the next one.
class DateOverridesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DateSceneTestingData::DestroyInstance();
        state = std::make_shared<Model::GameState>();
        state->PreDateInfo = std::make_shared<Model::PreDateInfo>();
        Model::GameState::Set(state);
    }
    void TearDown() override {
        DateSceneTestingData::DestroyInstance();
        Model::GameState::Set(nullptr);
    }
    std::shared_ptr<Model::GameState> state;
};

TEST_F(DateOverridesTest, AMakeoverRatingStandsForThatManyFakeSalonChanges) {
    auto& data = DateSceneTestingData::Instance();
    data._overrideMakeoverRating = true;
    // Ratings 0 to 4 give as many changes as their number, but 5 gives 6, so the count cannot be
    // taken from the rating directly.
    const std::map<int, int> counts = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}};
    for (auto [rating, count] : counts) {
        SCOPED_TRACE(rating);
        // The real change is put back before each run, which proves that the list is replaced and
        // not added to: rating 0 must leave it empty, and rating 2 must leave debug_fake_item_0
        // and debug_fake_item_1 without "hair".
        state->PreDateInfo->AppearanceChanges = {"hair"};
        data._makeoverRating = rating;
        data.Run();
        const auto& changes = state->PreDateInfo->AppearanceChanges;
        // Stops the test here if the length is wrong, as the loop below indexes up to count.
        ASSERT_EQ(static_cast<int>(changes.size()), count);
        for (int i = 0; i < count; ++i) EXPECT_EQ(changes[i], "debug_fake_item_" + std::to_string(i));
    }
    // Switched off, the rating leaves the salon's real changes alone.
    data._overrideMakeoverRating = false;
    state->PreDateInfo->AppearanceChanges = {"hair"};
    data.Run();
    EXPECT_EQ(state->PreDateInfo->AppearanceChanges, std::vector<std::string>{"hair"});
}

TEST_F(DateOverridesTest, TheGiftIsForcedOnlyWithAKey) {
    auto& data = DateSceneTestingData::Instance();
    data._overrideGift = true;
    state->PreDateInfo->SelectedGiftID = "#gift01";
    // The override is on but no key has been given yet, so the gift already selected must stay.
    // Once "#gift07" is set, the same call replaces it.
    data.Run();
    EXPECT_EQ(state->PreDateInfo->SelectedGiftID, "#gift01");
    data._giftKey = "#gift07";
    data.Run();
    EXPECT_EQ(state->PreDateInfo->SelectedGiftID, "#gift07");
}

TEST(PostDateTestingDataTest, AffluenceNamesAnOccupationAndOutOfRangeGetsTheFallback) {
    // Affluence 1 to 4 each name a job of their own. The values just outside, 0 and 5, and the
    // negative one share "#jobName177" and do not fail.
    const std::map<int, std::string> jobs = {{1, "#jobName01"},  {2, "#jobName12"},  {3, "#jobName108"},
                                             {4, "#jobName109"}, {0, "#jobName177"}, {5, "#jobName177"},
                                             {-1, "#jobName177"}};
    for (const auto& [affluence, job] : jobs)
        EXPECT_EQ(PostDateOverrides::GetJobForAffluence(affluence), job) << affluence;
}

TEST(JumpToNodesTest, EntriesMatchByNodeWithEmptyStoryAndOutputMatchingAny) {
    OrvaDataJumpToNodesTestingData data;
    // The fields are story, node, output and the node to jump to, as the lookups below show.
    data._entries = {{"intro", "n1", "yes", "n9"}, {"", "n2", "", "n8"}, {"intro", "n1", "", "n7"}};
    // Both the first and the third entry fit this lookup, and the one that names the output, which
    // also stands first, must win. With "no" the first drops out and the third, open to any
    // output, gives n7.
    EXPECT_EQ(data.FindMatch("intro", "n1", "yes")->toNodeId, "n9");
    EXPECT_EQ(data.FindMatch("intro", "n1", "no")->toNodeId, "n7");
    // The node and output fit, but both n1 entries name the story "intro". FindMatch returns null
    // when nothing fits, so a caller must test the result before using it.
    EXPECT_EQ(data.FindMatch("other", "n1", "yes"), nullptr);
    for (const char* story : {"intro", "other", ""})
        for (const char* output : {"yes", "default", ""}) EXPECT_EQ(data.FindMatch(story, "n2", output)->toNodeId, "n8");
    EXPECT_EQ(data.FindMatch("intro", "N2", "yes"), nullptr); // ids compare exactly
}

// No test account ships; a developer's own comes from the environment or a local file and is never logged.
class SignInDetailsTest : public ::testing::Test {
protected:
    // Takes the place of the process environment: the reader looks here when it is called, so a
    // test can fill it in at any time before loading.
    std::map<std::string, std::string> variables;
    OnlineSignInTestingData::VariableReader reader = [this](const std::string& name) -> std::optional<std::string> {
        // Looked up with find, so a name that is not set is reported as absent and is not added
        // with an empty value.
        auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
    // Starts without a local file, so loading finds one only where the test has written it.
    QOVATest::TempDir dir;
    std::string FilePath() const { return dir.Path() + "/" + OnlineSignInTestingData::LocalFileName; }
    // Looks for each value anywhere inside each captured line, so one that is part of a longer
    // message is caught too.
    void ExpectNoSecretLogged(const QOVATest::LogCapture& log, const std::vector<std::string>& secrets) {
        for (const auto& line : log.Lines())
            for (const auto& secret : secrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
};

TEST_F(SignInDetailsTest, TheShippedRecordHoldsNoAccount) {
#ifndef QOVA_DEV_TOOLS
    // Even with a developer's variables set, a player's build reads none of them.
    setenv(OnlineSignInTestingData::UsernameVariable, "dev-someone", 1);
    setenv(OnlineSignInTestingData::PasswordVariable, "hunter2-dev", 1);
    // Dropped while the variables are set, so that the Instance() call below builds its record
    // with them present. A record made earlier would prove nothing.
    OnlineSignInTestingData::DestroyInstance();
    const auto& data = OnlineSignInTestingData::Instance();
    EXPECT_FALSE(data.HasAccount());
    EXPECT_TRUE(data.Password().empty());
    // The environment belongs to the whole process, so the variables are removed and the record is
    // dropped again, leaving nothing for later tests.
    unsetenv(OnlineSignInTestingData::UsernameVariable);
    unsetenv(OnlineSignInTestingData::PasswordVariable);
    OnlineSignInTestingData::DestroyInstance();
#endif
    OnlineSignInTestingData fresh;
    EXPECT_FALSE(fresh.FKeyFillsDetails());
    // Neither source has anything to give here: no variable is set and no file has been written.
    // Loading must then leave all three details empty.
    fresh.LoadDeveloperAccount(reader, FilePath());
    EXPECT_TRUE(fresh.Username().empty());
    EXPECT_TRUE(fresh.Email().empty());
    EXPECT_TRUE(fresh.Password().empty());
}

TEST_F(SignInDetailsTest, VariablesComeBeforeTheLocalFileAndNeitherIsLogged) {
    {
        // The inner block closes the stream, so the text is fully written before the loader opens
        // the file.
        std::ofstream out(FilePath());
        out << R"({"username": "file-user", "email": "file@example.test", "password": "file-secret-pw"})";
    }
    // The password is in both places and the variable wins, while the name and email come from the
    // file. That gives the "1 from the environment, 2 from the local file" in the log, which tells
    // counts and no values.
    variables[OnlineSignInTestingData::PasswordVariable] = "env-secret-pw";
    QOVATest::LogCapture log;
    OnlineSignInTestingData data;
    data.LoadDeveloperAccount(reader, FilePath());
    EXPECT_EQ(data.Username(), "file-user");
    EXPECT_EQ(data.Email(), "file@example.test");
    EXPECT_EQ(data.Password(), "env-secret-pw");
    EXPECT_TRUE(log.Contains("1 from the environment, 2 from the local file"));
    ExpectNoSecretLogged(log, {"file-user", "file@example.test", "file-secret-pw", "env-secret-pw"});
}

TEST_F(SignInDetailsTest, ABrokenLocalFileIsReportedWithoutItsContents) {
    // The first text is not JSON at all; the second parses, but its password is a number. Each has
    // its own warning, and the second names the field without its value.
    const std::vector<std::pair<std::string, std::string>> files = {
        {R"(password: "broken-secret-pw")", "is not a JSON object"},
        {R"({"password": 12345678, "username": "ok-user"})", "field \"password\" is not a text"},
    };
    for (const auto& [text, warning] : files) {
        SCOPED_TRACE(text);
        {
            // Truncating replaces the text of the case before, since both cases use the same path.
            std::ofstream out(FilePath(), std::ios::trunc);
            out << text;
        }
        QOVATest::LogCapture log;
        OnlineSignInTestingData data;
        data.LoadDeveloperAccount(reader, FilePath());
        EXPECT_TRUE(data.Password().empty());
        EXPECT_TRUE(log.Contains(warning));
        // The user name in the second file is well formed, yet it must stay out of the log as
        // well.
        ExpectNoSecretLogged(log, {"broken-secret-pw", "12345678", "ok-user"});
    }
}

// A client on a date with a candidate, their history with one empty entry.
class PostDateOverridesTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = std::make_shared<Model::GameState>();
        // The state is made current first, since it also supplies the IDs for the two characters.
        // Client, candidate and dating history must be in place before the date starts and the
        // history of this pair is asked for.
        Model::GameState::Set(state);
        client = Model::Character::Create(state->GenerateID());
        client->Personality = std::make_shared<Model::CharacterPersonality>();
        candidate = Model::Character::Create(state->GenerateID());
        candidate->Personality = std::make_shared<Model::CharacterPersonality>();
        state->SetClient(client);
        state->SetCandidate(candidate);
        state->ClientDatingHistory = std::make_shared<Model::ClientDatingHistory>();
        state->StartDate(Model::DateVenue::French);
        history = state->CurrentClientCandidateHistory();
        // Guarantees at least one entry. It is left at its defaults, so its outcome reads Unknown,
        // which the tests count on.
        if (history->Dates.empty()) history->Dates.emplace_back();
    }
    void TearDown() override { Model::GameState::Set(nullptr); }
    std::shared_ptr<Model::GameState> state;
    std::shared_ptr<Model::Character> client, candidate;
    std::shared_ptr<Model::ClientDatingHistoryWithCandidate> history;
    // A record of the fixture's own, so its overrides end with the test. Its Run acts without the
    // record being enabled, unlike ProgressionTestingData further down.
    PostDateAnalysisTestingData data;
    // As a member it starts capturing before SetUp, so messages from the set-up are in it too.
    QOVATest::LogCapture log;
};

TEST_F(PostDateOverridesTest, TheSharedStepsSetJobsScoresDatesAndStrikes) {
    data._overrideAffluence = true;
    data._clientAffluence = 4;
    data._candidateAffluence = 0;
    data._overrideDateScore = true;
    // Both scores are stored as given, the negative one included: 150 and -40 are read back below.
    data._clientDateScore = 150;
    data._candidateDateScore = -40;
    data._overrideDateNumber = true;
    // The history begins with one entry, so date number 3 means that two dummy dates are added
    // before the good dates are set.
    data._dateNumber = 3;
    data._overrideNumGoodDates = true;
    // Two good dates fit in the three entries there are by then, so the steps after this one still
    // run.
    data._numGoodDates = 2;
    data._overrideStrikes = true;
    data._strikes = 2;
    data._overrideCandidateWalkout = true;
    data._overrideOnlineAvatars = true;
    data._isCandidateOnlineAvatar = true;
    data._isCandidateOnlineFriend = true;
    // Kept to show that making the candidate an online avatar does not give them a new ID.
    const auto candidateId = candidate->ID();
    data.Run();
    EXPECT_EQ(client->Personality->Occupation(), "#jobName109");
    EXPECT_EQ(candidate->Personality->Occupation(), "#jobName177");
    EXPECT_EQ(state->Date->ClientScore, 150);
    EXPECT_EQ(state->Date->CandidateScore, -40);
    EXPECT_TRUE(log.Contains("Adding dummy date into client history with candidate."));
    ASSERT_EQ(history->Dates.size(), 3u);
    // The last two entries became good dates and the first stayed as it was; then the strikes
    // took the current candidate's last date, after a dumped date with a new candidate.
    EXPECT_EQ(history->Dates[0].Outcome, Model::DateOutcome::Unknown);
    EXPECT_EQ(history->Dates[1].Outcome, Model::DateOutcome::Success);
    EXPECT_EQ(history->Dates[2].Outcome, Model::DateOutcome::Dumped);
    EXPECT_EQ(state->ClientDatingHistory->NumCandidates(), 2);
    EXPECT_EQ(state->ClientDatingHistory->NumStrikes(), 2);
    // The walkout works by raising the date's strikes to their maximum. This is a separate count
    // from the two strikes in the client's history.
    EXPECT_EQ(state->Date->Strikes, state->Date->MaxStrikes);
    ASSERT_TRUE(candidate->OnlineState);
    // The avatar settings were made for the candidate alone, so the client must stay without
    // online state.
    EXPECT_FALSE(client->OnlineState);
    EXPECT_EQ(candidate->ID(), candidateId);
}

TEST_F(PostDateOverridesTest, TooFewDatesForTheGoodOnesStopsTheSharedStepsOnly) {
    data._overrideNumGoodDates = true;
    // The history has one entry, so three good dates cannot be set. That ends the shared steps
    // before the walkout, but the outcome and walkout reason come outside them and are still
    // applied.
    data._numGoodDates = 3;
    data._overrideCandidateWalkout = true;
    data._overrideOutcome = true;
    data._dateOutcome = Model::DateOutcome::Rejected;
    data._overrideWalkoutReason = true;
    data._walkoutReason = Model::WalkoutReason::TooManyStrikes;
    data.Run();
    EXPECT_TRUE(log.Contains("Not enough dates in history to set as good dates. Add more dates to the history!"));
    EXPECT_EQ(state->Date->Strikes, 0); // the later shared step did not run
    EXPECT_EQ(history->CurrentDate()->Outcome, Model::DateOutcome::Rejected);
    // A reason that does not suit the outcome is stored all the same; the mismatch brings a
    // warning and no correction.
    EXPECT_EQ(history->CurrentDate()->WalkoutReason, Model::WalkoutReason::TooManyStrikes);
    EXPECT_TRUE(log.Contains("Walkout reason set when date outcome is not a walkout. This will cause issues."));
}

TEST(ProgressionTestingDataTest, AnEnabledRecordUnlocksWhatItAsksForAndADisabledOneNothing) {
    auto state = std::make_shared<Model::GameState>();
    Model::GameState::Set(state);
    ProgressionTestingData data;
    data._unlockAllTypesOnStart = true;
    data._overrideNumBlackBookPagesUnlocked = true;
    data._numBlackBookPagesUnlocked = 3;
    data._unlockRomanceTrait = true;
    data._unlockJuicySecrets = true;
    data._unlockKickButton = true;
    data._unlockSalon = true;
    // The topics are compared with this count because the state may begin with some already
    // unlocked; the enabled run adds two.
    const auto topicsBefore = state->Progression.ConversationsUnlocked.size();
    data.Run(); // not enabled
    EXPECT_TRUE(state->Progression.StereotypesUnlocked.empty());
    EXPECT_EQ(state->Progression.NumBlackBookPages, 1);
    EXPECT_FALSE(state->Progression.SalonUnlocked);

    // One type is unlocked beforehand, to show that unlocking all keeps what is there and does not
    // add it twice: Glam stays first and the total is 10, not 11.
    state->Progression.StereotypesUnlocked = {Model::Stereotype::Glam};
    data.SetEnabledForTesting(true);
    data.Run();
    const auto& types = state->Progression.StereotypesUnlocked;
    ASSERT_EQ(types.size(), 10u);
    EXPECT_EQ(types[0], Model::Stereotype::Glam);
    EXPECT_EQ(types[1], Model::Stereotype::Edgy); // the rest in their own order
    EXPECT_EQ(state->Progression.NumBlackBookPages, 3);
    EXPECT_EQ(state->Progression.ConversationsUnlocked.size(), topicsBefore + 2);
    EXPECT_TRUE(state->Progression.DateChemistryUnlocked);
    EXPECT_TRUE(state->Progression.CanKickClients);
    // Flushing was not asked for, so it stays locked although kicking, asked for above, is now
    // allowed.
    EXPECT_FALSE(state->Progression.CanFlushClients);
    EXPECT_TRUE(state->Progression.SalonUnlocked);
    // A start from the title keeps the saved level.
    EXPECT_EQ(state->Player.GetDisplayLevel(), 1);
    // This test has no fixture to clear the current state, so it does so itself.
    Model::GameState::Set(nullptr);
}

TEST_F(DateOverridesTest, FirstDateForcesOneEntryAndNotFirstAtLeastTwo) {
    auto client = Model::Character::Create(state->GenerateID());
    auto candidate = Model::Character::Create(state->GenerateID());
    state->SetClient(client);
    state->SetCandidate(candidate);
    state->ClientDatingHistory = std::make_shared<Model::ClientDatingHistory>();
    // The same history object that Run changes, so its length can be read after each call without
    // fetching it again.
    auto history = state->CurrentClientCandidateHistory();
    auto& data = DateSceneTestingData::Instance();
    // This field switches the override on; _isFirstDate below says which way it goes.
    data._overrideIsFirstDate = true;
    data._isFirstDate = true;
    data.Run();
    EXPECT_EQ(history->Dates.size(), 1u);
    // Four entries are cut back to one, so a forced first date removes history as well as adding a
    // missing entry.
    history->Dates.resize(4);
    data.Run();
    EXPECT_EQ(history->Dates.size(), 1u);
    data._isFirstDate = false;
    data.Run();
    // From one entry the list grows to two, the fewest that make a date not the first. Three
    // entries already meet that and are left alone.
    EXPECT_EQ(history->Dates.size(), 2u);
    history->Dates.resize(3);
    data.Run();
    EXPECT_EQ(history->Dates.size(), 3u);
}

TEST_F(DateOverridesTest, FoodAndGameSpeedAreForcedOnlyByAnEnabledRecord) {
    // Creates the date whose food the record overrides.
    state->StartDate(Model::DateVenue::Italian);
    ASSERT_NE(state->Date, nullptr);
    state->Date->ChosenFoodKey = "#food01";
    FlingFoodTestingData food;
    food._overrideFood = true;
    food._foodKey = "#food09";
    // The override and its key are both set, but the record itself is not enabled, so the chosen
    // food must stay. The game speed below goes through the same two steps.
    food.Run();
    EXPECT_EQ(state->Date->ChosenFoodKey, "#food01");
    food.SetEnabledForTesting(true);
    food.Run();
    EXPECT_EQ(state->Date->ChosenFoodKey, "#food09");

    RuntimeTestingData speed;
    speed._overrideGameSpeed = true;
    speed._startGameSpeed = 3;
    speed.Run();
    // Expects the normal speed to be in force still, so a test that changes the time scale has to
    // restore it.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    QOVATest::LogCapture log;
    speed.SetEnabledForTesting(true);
    speed.Run();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 3);
    EXPECT_TRUE(log.Contains("OVERRIDING GAME SPEED"));
    // The time scale is global, so it goes back to 1 for the tests that follow.
    Engine::Time::SetTimeScale(1);
}

} // namespace TestingDataTests
