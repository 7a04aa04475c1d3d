/*
 * Tests the two managers that sit between the online service and the game state: one for daily
 * challenges, one for letters. Replies are queued on the scripted client, a fetch is started, and
 * Deliver completes it, after which the tests look at the current game, the save count and the
 * log. The completion callback is counted throughout, because it has to come exactly once whether
 * the fetch succeeds, fails or is not needed. Reading a result before Deliver shows what the
 * manager did at once.
 */
#include <gtest/gtest.h>

#include "OnlineFeatureSupport.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/matchmaking/MatchedCouple.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "online/ChallengeCompletedDisplay.h"
#include "online/DailyChallengesManager.h"
#include "online/OnlineLettersManager.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace QOVA;
using namespace QOVA::Model;
using namespace OnlineTest;

namespace {

// Stores each announcement in order, so a test can see the text and reward and also notice a
// duplicate.
class RecordingDisplay : public ChallengeCompletedDisplay {
public:
    void ShowChallenge(const std::string& description, std::int32_t pearlReward) override {
        shown.emplace_back(description, pearlReward);
    }
    std::vector<std::pair<std::string, std::int32_t>> shown;
};

// Builds the timestamp form the server uses. The time is cut to whole seconds before it is
// multiplied, which loses nothing for the midnights used here.
std::int64_t Millis(const Platform::DateTime& day) {
    return static_cast<std::int64_t>((day - Platform::DateTime::UnixEpoch()).TotalSeconds()) * 1000;
}

class ChallengesManagerTest : public OnlineFeatureFixture {
protected:
    void SetUp() override {
        OnlineFeatureFixture::SetUp();
        // Goes into the shared database instance instead of the fixture's own, as this is where
        // the challenge table is looked up. The row for "#challenge011" supplies the target of 3
        // and the reward of 20 that the announcement test expects.
        SpreadsheetDatabase::Instance().RegisterTable(
            Table("daily_challenges", {"Key,Stat1,Reward,Stat Based?,Param1,Param2", "#challenge010,1,30,False,0,1",
                                       "#challenge011,3,20,False,0,0"}));
        auto strings = std::make_shared<GameTextStrings>();
        strings->AddString("#challenge010", "Make a match: @Param1 with @Param2.");
        strings->AddString("#challenge011", "Catch @Stat1 flying coins or cherubs.");
        strings->AddString("#stereo03", "Chic");
        strings->AddString("#stereo07", "Glam");
        GameText::SetStrings(strings);
        // The save callback only counts, and the clock reads the fixture's time, so the manager's
        // idea of today follows Advance.
        manager = std::make_unique<DailyChallengesManager>(
            *service, [this] { ++saves; }, &display, [this] { return now; });
        manager->Initialise();
    }
    void TearDown() override {
        // The manager holds a reference to the service, so it goes before the base tears the rest
        // down.
        manager.reset();
        GameText::SetStrings(std::make_shared<GameTextStrings>());
        OnlineFeatureFixture::TearDown();
    }
    DailyChallenges& Challenges() { return game->Player.DailyChallenges; }
    // Writes straight to the model, with no call and no save. Only "#challenge011" is stored, so
    // finding "#challenge010" later proves that a server reply was applied.
    void ApplyDay(const Platform::DateTime& day) {
        DailyChallengesServerData record;
        record.DateTs = Millis(day);
        record.Challenges.emplace("#challenge011", std::nullopt);
        Challenges().ApplyServerData(record, game->Player.Stats);
    }
    // The ids are written without '#', as the server sends them; the service adds it.
    void QueueDay(const Platform::DateTime& day) {
        QueueData("get_daily_challenges",
                  R"({"challenges":["challenge010","challenge011"],"ts":)" + std::to_string(Millis(day)) + "}");
    }
    // Fetches; the number of onComplete calls once every reply is in.
    int Fetch() {
        int completed = 0;
        manager->FetchDailyChallengesIfNeeded([&] { ++completed; });
        Deliver();
        return completed;
    }

    Platform::DateTime Today() const { return now.Date(); }
    // With the clock at noon on 14 March, this is midnight on 13 March.
    Platform::DateTime Yesterday() const { return now.Date().AddHours(-24); }

    RecordingDisplay display;
    std::unique_ptr<DailyChallengesManager> manager;
    int saves = 0;
};

} // namespace

// Deliver is not called, so the completion counted here came directly from the fetch.
TEST_F(ChallengesManagerTest, TodaysDataMakesNoCallAndCompletesAtOnce) {
    ApplyDay(Today());
    int completed = 0;
    manager->FetchDailyChallengesIfNeeded([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Calls("get_daily_challenges"), 0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(log.Contains("[DailyChallengesManager] Already have data for today."));
}

// Yesterday's date makes the stored data stale, which leads to one call and, once the reply is
// applied, one save.
TEST_F(ChallengesManagerTest, ANewDayIsFetchedAppliedAndSaved) {
    ApplyDay(Yesterday());
    QueueDay(Today());
    EXPECT_EQ(Fetch(), 1);
    EXPECT_EQ(Calls("get_daily_challenges"), 1);
    EXPECT_EQ(Challenges().Date, Today());
    EXPECT_NE(Challenges().GetChallenge("#challenge010"), nullptr);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(log.Contains("[DailyChallengesManager] Fetching new daily challenges..."));
    EXPECT_TRUE(log.Contains("[DailyChallengesManager] Successfully applied daily challenges."));
}

// The reply matches the stored day but not the client's, and the client's day decides. The old
// challenges are cleared instead of kept, the date falls back to the minimum value, and the
// cleared state is saved.
TEST_F(ChallengesManagerTest, AServerDayThatIsNotTheClientsDayClearsAndSaves) {
    ApplyDay(Yesterday());
    QueueDay(Yesterday());
    EXPECT_EQ(Fetch(), 1);
    EXPECT_EQ(Challenges().Date, Platform::DateTime::MinValue());
    EXPECT_TRUE(Challenges().GetChallenges().empty());
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(log.Contains("[DailyChallengesManager] Server returned challenges for 2026-03-13 but client date is "
                             "2026-03-14. Treating as failure."));
}

// The reply would be usable, but its date equals the stored one, so it is ignored: the list stays
// empty and nothing is saved.
TEST_F(ChallengesManagerTest, AServerDayAlreadyStoredChangesNothing) {
    // Today's date with no usable challenge counts as missing, so the manager asks again.
    Challenges().Date = Today();
    QueueDay(Today());
    EXPECT_EQ(Fetch(), 1);
    EXPECT_TRUE(Challenges().GetChallenges().empty());
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(log.Contains("[DailyChallengesManager] Server returned challenges for a date we already have. Keeping "
                             "existing data."));
}

// What a failure does depends on the stored date. Data from another day is cleared, while today's
// is left alone.
TEST_F(ChallengesManagerTest, AFailedFetchClearsAnotherDaysDataAndKeepsTodays) {
    ApplyDay(Yesterday());
    client->QueueScript("get_daily_challenges", Answer::Script(500));
    EXPECT_EQ(Fetch(), 1);
    EXPECT_TRUE(Challenges().GetChallenges().empty());
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(log.Contains("[DailyChallengesManager] Failed to fetch daily challenges. Stale data cleared."));

    // Setting only the date leaves the list empty, so the manager still asks and the failure can
    // be reached.
    Challenges().Date = Today();
    client->QueueScript("get_daily_challenges", Answer::Failure(900, 0, "lost"));
    EXPECT_EQ(Fetch(), 1);
    EXPECT_EQ(Challenges().Date, Today());
    // The count rises from 1 to 2, so a failure saves even when it keeps the existing data.
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(
        log.Contains("[DailyChallengesManager] Failed to fetch daily challenges. Keeping existing data for today."));
}

TEST_F(ChallengesManagerTest, WithoutAGameTheFetchOnlyCompletes) {
    GameState::Set(nullptr);
    EXPECT_EQ(Fetch(), 1);
    EXPECT_EQ(Calls("get_daily_challenges"), 0);
}

// The game is swapped after the request is sent and before its reply arrives. The reply must not
// be written to a game that is no longer current, yet the caller still gets its completion.
TEST_F(ChallengesManagerTest, AReplyForAReplacedGameTouchesNeither) {
    ApplyDay(Yesterday());
    QueueDay(Today());
    int completed = 0;
    manager->FetchDailyChallengesIfNeeded([&] { ++completed; });
    // This second pointer keeps the old game alive, so its date can be checked after the swap.
    auto replaced = game;
    game = std::make_shared<GameState>();
    GameState::Set(game);
    Deliver();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(replaced->Player.DailyChallenges.Date, Yesterday());
    EXPECT_EQ(saves, 0);
}

// A stereotype number is padded to two digits to form its text key: 3 becomes "#stereo03" and
// reads "Chic", 7 becomes "#stereo07" and reads "Glam". A target such as 12 is inserted as it is.
TEST_F(ChallengesManagerTest, DescriptionsFillTheChallengesNumbersAndNames) {
    DailyChallengeData stereotypes;
    stereotypes.Key = "#challenge010";
    stereotypes.Param1 = 3;
    stereotypes.Param2 = 7;
    EXPECT_EQ(DailyChallengesManager::GetLocalizedDescription(stereotypes), "Make a match: Chic with Glam.");
    DailyChallengeData coins;
    coins.Key = "#challenge011";
    coins.Stat1Target = 12;
    EXPECT_EQ(DailyChallengesManager::GetLocalizedDescription(coins), "Catch 12 flying coins or cherubs.");
    // A number that names no stereotype is shown as the number.
    stereotypes.Param1 = 77;
    EXPECT_EQ(DailyChallengesManager::GetLocalizedDescription(stereotypes), "Make a match: 77 with Glam.");
}

// SetUp has already initialised the manager, so a second subscription to the completion event
// would announce the challenge twice. The event is raised on the model, which also proves that the
// manager listens to it.
TEST_F(ChallengesManagerTest, ACompletedChallengeIsAnnouncedOnceAfterInitialisingTwice) {
    ApplyDay(Today());
    manager->Initialise();
    Challenges().OnChallengeCompleted.Invoke("#challenge011");
    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0].first, "Catch 3 flying coins or cherubs.");
    EXPECT_EQ(display.shown[0].second, 20);
    EXPECT_TRUE(log.Contains("[DailyChallengesManager] Challenge Completed: #challenge011"));
    // A key the model does not know shows nothing.
    manager->OnChallengeCompleted("#challenge999");
    EXPECT_EQ(display.shown.size(), 1u);
}

namespace {

class LettersManagerTest : public OnlineFeatureFixture {
protected:
    void SetUp() override {
        OnlineFeatureFixture::SetUp();
        // The manager fetches nothing without a created character, so the flag is set for all
        // tests here and one test clears it.
        game->Player.HasCreatedCharacter = true;
        manager = std::make_unique<OnlineLettersManager>(*service);
    }
    // The smallest letter these tests need: a couple made of two characters, with no minigame, so
    // no dilemma tables have to be registered.
    static std::string LetterText() {
        LetterOnlineAvatar letter;
        letter.MatchedCouple = std::make_shared<MatchedCouple>();
        letter.MatchedCouple->Client = Character::Create(1);
        letter.MatchedCouple->Candidate = Character::Create(2);
        return Platform::DataTreeJson::ToText(Platform::DataTreeSerializer::ToTree(letter));
    }
    // Covers all three scripts of one full fetch: friends, letters and leaderboards. Each queued
    // reply is for one call, so a test that fetches again queues what it needs.
    void QueueAll() {
        QueueData("get_friend_list", R"({"friends":{"f-1":{"displayName":"Ann"}}})");
        JSONValue reply = JSONValue::object();
        reply["letters"]["f-1"] = LetterText();
        QueueData("get_avatar_letters", reply.dump());
        QueueData("check_weekly_leaderboards", R"({"updateType":"day","day":3,"results":{"WEEKLY_REP":{}}})");
    }
    std::unique_ptr<OnlineLettersManager> manager;
};

} // namespace

// The friend's letter is added before the leaderboard letter. The fetching flag is up from the
// request until the replies are in, and it is down again once the completion has been counted.
TEST_F(LettersManagerTest, FriendsLettersAndTheLeaderboardLetterJoinTheGamesLetters) {
    QueueAll();
    int completed = 0;
    manager->FetchOnlineLettersIfNeeded([&] { ++completed; });
    EXPECT_TRUE(manager->IsFetching());
    Deliver();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->IsFetching());
    ASSERT_EQ(game->Letters.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<LetterOnlineAvatar>(game->Letters[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LetterFriendsLeaderboard>(game->Letters[1]), nullptr);
    EXPECT_TRUE(log.Contains("[OnlineLettersManager] Fetching online letters..."));
    EXPECT_TRUE(log.Contains("[OnlineLettersManager] Received 1 new online letters."));
    EXPECT_TRUE(log.Contains("[OnlineLettersManager] Received weekly leaderboard update letter."));
}

TEST_F(LettersManagerTest, NoLettersAreFetchedBeforeACharacterExists) {
    game->Player.HasCreatedCharacter = false;
    int completed = 0;
    manager->FetchOnlineLettersIfNeeded([&] { ++completed; });
    // Checked before Deliver, so the manager completes at once; the Deliver after it shows that no
    // request was waiting either.
    EXPECT_EQ(completed, 1);
    Deliver();
    EXPECT_EQ(Calls("get_avatar_letters"), 0);
    EXPECT_EQ(Calls("check_weekly_leaderboards"), 0);
}

// The second caller is told it is done while the first fetch is still open, so its completion does
// not mean that letters have arrived. One call per script shows that it started nothing.
TEST_F(LettersManagerTest, ASecondRequestWhileOneRunsIsAnsweredAtOnce) {
    QueueAll();
    int first = 0, second = 0;
    manager->FetchOnlineLettersIfNeeded([&] { ++first; });
    manager->FetchOnlineLettersIfNeeded([&] { ++second; });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    Deliver();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(Calls("get_avatar_letters"), 1);
    EXPECT_EQ(Calls("check_weekly_leaderboards"), 1);
}

// The clock stands still, so the second fetch falls inside the five-minute limit and the letters
// are refused without a call. The leaderboard is asked regardless, which brings its count to 2,
// and its reply adds no letter.
TEST_F(LettersManagerTest, ARefusedLettersFetchStillAsksForTheLeaderboardLetter) {
    QueueAll();
    // A null completion is accepted.
    manager->FetchOnlineLettersIfNeeded(nullptr);
    Deliver();
    const auto before = game->Letters.size();
    QueueData("check_weekly_leaderboards", R"({"updateType":"none"})");
    int completed = 0;
    manager->FetchOnlineLettersIfNeeded([&] { ++completed; });
    Deliver();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Calls("get_avatar_letters"), 1);
    EXPECT_EQ(Calls("check_weekly_leaderboards"), 2);
    EXPECT_EQ(game->Letters.size(), before);
    // The refused step must still bring the flag down, or later fetches would be turned away as
    // already running.
    EXPECT_FALSE(manager->IsFetching());
}
