/*
 * Drives the service's friend letters, weekly leaderboards, score uploads and daily challenge
 * requests against a scripted client. A test first queues the reply for each script, then calls
 * the service and lets Deliver run the replies, so that the callback has fired by the time results
 * are read. Letters pass through a friend list, a time limit and a check against the registered
 * tables before they reach the callback. Calls, LastInput and the log show what was sent and why
 * something was refused.
 */
#include <gtest/gtest.h>

#include "OnlineFeatureSupport.h"
#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "model/matchmaking/MatchedCouple.h"
#include "model/progression/DailyChallengeData.h"
#include "online/BackendLetters.h"
#include "online/PeerText.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace QOVA;
using namespace QOVA::Model;
using namespace OnlineTest;

namespace {

// Helpers in this fixture queue replies and collect callback results, so a test reads plain values
// instead of nesting its checks in lambdas.
class LettersTest : public OnlineFeatureFixture {
protected:
    void SetUp() override {
        OnlineFeatureFixture::SetUp();
        // These tables join the ones the base set up in the same database, which the model already
        // points to. The letter built below names "#perfume" as its minigame, so that key has to
        // exist here.
        db.RegisterTable(Table("mid_date_dilemmas", {"Key,id", "#perfume,1"}));
        db.RegisterTable(Table("end_date_dilemmas", {"Key,id", "#waiter,2"}));
        db.RegisterTable(Table("gifts", {"key", "#roses"}));
    }

    // Serialises a real letter, so the text has the format the service reads back. The defaults
    // are chosen to be corrected or checked: the sender's name inside the letter, a line break in
    // the candidate's name and 60 further characters that exceed the name limit. A head of 1 is
    // accepted, and a test passes 99 to have the letter refused.
    static std::string LetterText(const std::string& friendName = "WrittenInside", int head = 1) {
        LetterOnlineAvatar letter;
        letter.Friend = friendName;
        letter.MatchedCouple = std::make_shared<MatchedCouple>();
        letter.MatchedCouple->Client = Character::Create(1);
        letter.MatchedCouple->Candidate = Character::Create(2);
        letter.MatchedCouple->Client->Appearance.Features["head"] = head;
        letter.MatchedCouple->Candidate->SetFirstName("Sam\n" + std::string(60, 'm'));
        letter.MidDateMinigame = "#perfume";
        return Platform::DataTreeJson::ToText(Platform::DataTreeSerializer::ToTree(letter));
    }
    void QueueFriends(const std::string& friends = R"({"friends":{"f-1":{"displayName":"Ann"}}})") {
        QueueData("get_friend_list", friends);
    }
    // The letters value is an object whose keys name the senders, and it is sent as dumped text,
    // the form in which script data arrives.
    void QueueLetters(const JSONValue& letters) {
        JSONValue reply = JSONValue::object();
        reply["letters"] = letters;
        QueueData("get_avatar_letters", reply.dump());
    }
    // Keeps apart a callback that never came, one that failed and one that passed a list. An empty
    // list and a null list would otherwise look the same.
    struct LettersAnswer {
        bool answered = false, success = false;
        std::vector<std::shared_ptr<LetterOnlineAvatar>> letters;
        bool hadList = false;
    };
    // Replies must be queued before this call. The lambda writes to a local by reference, so
    // Deliver has to run before the function returns.
    LettersAnswer FetchLetters() {
        LettersAnswer answer;
        service->GetAvatarLetters([&](bool ok, const std::vector<std::shared_ptr<LetterOnlineAvatar>>* list) {
            answer.answered = true;
            answer.success = ok;
            answer.hadList = list != nullptr;
            if (list) answer.letters = *list;
        });
        Deliver();
        return answer;
    }
    // Queues its own reply, unlike FetchLetters. The success flag is optional, for tests that only
    // look at the letter.
    std::shared_ptr<LetterFriendsLeaderboard> CheckLeaderboards(const std::string& data, bool* success = nullptr) {
        QueueData("check_weekly_leaderboards", data);
        std::shared_ptr<LetterFriendsLeaderboard> letter;
        bool ok = false;
        service->CheckWeeklyLeaderboardUpdates([&](bool s, const std::shared_ptr<LetterFriendsLeaderboard>& l) {
            ok = s;
            letter = l;
        });
        Deliver();
        if (success) *success = ok;
        return letter;
    }
};

} // namespace

// The limit is 300 seconds: at 299 the fetch is refused, still answering its callback but sending
// no call, and one second later it goes through. An empty letters object counts as success with an
// empty list.
TEST_F(LettersTest, LettersAreFetchedAtMostOnceInFiveMinutes) {
    QueueFriends();
    QueueLetters(JSONValue::object());
    auto first = FetchLetters();
    EXPECT_TRUE(first.success);
    EXPECT_TRUE(first.hadList);
    EXPECT_TRUE(first.letters.empty());
    ASSERT_EQ(Calls("get_avatar_letters"), 1);

    Advance(4 * 60 + 59);
    auto refused = FetchLetters();
    EXPECT_TRUE(refused.answered);
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(Calls("get_avatar_letters"), 1);
    EXPECT_TRUE(log.Contains("GetAvatarLetters: Not enough time has passed to check the server for new letters"));

    Advance(1);
    QueueFriends();
    QueueLetters(JSONValue::object());
    EXPECT_TRUE(FetchLetters().success);
    EXPECT_EQ(Calls("get_avatar_letters"), 2);
}

// The clock does not move between the three fetches, so the second and third can only reach the
// backend if a failure leaves the time limit unstarted. Both kinds of failure are covered, an
// error status from the script and a failed request.
TEST_F(LettersTest, AFailedFetchDoesNotRenewTheThrottle) {
    QueueFriends();
    client->QueueScript("get_avatar_letters", Answer::Script(500));
    EXPECT_FALSE(FetchLetters().success);
    EXPECT_TRUE(log.Contains("GetAvatarLetters: Script Error"));
    client->QueueScript("get_avatar_letters", Answer::Failure(900, 1, "lost"));
    EXPECT_FALSE(FetchLetters().success);
    EXPECT_TRUE(log.Contains("GetAvatarLetters: Failed | 900  1  lost"));
    QueueLetters(JSONValue::object());
    EXPECT_TRUE(FetchLetters().success);
    EXPECT_EQ(Calls("get_avatar_letters"), 3);
    // The friends list stayed cached for all three.
    EXPECT_EQ(Calls("get_friend_list"), 1);
}

// Letters can only be matched to friends, so a failed friend list ends the fetch before the
// letters script is called, and the callback still gets its answer.
TEST_F(LettersTest, WithoutAFriendsListNoLettersAreFetched) {
    client->QueueScript("get_friend_list", Answer::Script(500));
    auto answer = FetchLetters();
    EXPECT_TRUE(answer.answered);
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(Calls("get_avatar_letters"), 0);
}

// The sender is the part of the key before the colon, so "f-2:7" belongs to friend f-2. Of the
// seven entries only "f-1" and "f-2:7" survive. The name comes from the friend list, so "Mallory"
// inside the letter becomes "Ann".
TEST_F(LettersTest, OnlyFriendsLettersAreKeptAndTheBackendNamesTheSender) {
    QueueFriends(R"({"friends":{"f-1":{"displayName":"Ann"},"f-2":{"displayName":"Bo\nb"}}})");
    JSONValue letters = JSONValue::object();
    letters["f-1"] = LetterText("Mallory");
    letters["f-2:7"] = LetterText();
    letters["stranger"] = LetterText();
    letters["me-1"] = LetterText();         // the player's own entry is not a friend
    letters["f-1:2"] = LetterText("x", 99); // a row outside its table
    letters["f-1:3"] = "{ not json";
    letters["f-1:4"] = 12;
    QueueLetters(letters);
    // Created before the fetch so that it is in place to collect the model's warnings while the
    // letters are checked.
    QOVATest::ModelLines model;
    auto answer = FetchLetters();
    ASSERT_TRUE(answer.success);
    ASSERT_EQ(answer.letters.size(), 2u);
    EXPECT_EQ(answer.letters[0]->Friend, "Ann");
    EXPECT_EQ(answer.letters[1]->Friend, "Bob");
    // The line break is removed before the name is cut, so "Sam" takes three places and the rest
    // of the limit is filled with m.
    EXPECT_EQ(answer.letters[0]->MatchedCouple->Candidate->FirstName(),
              "Sam" + std::string(PeerText::MaxNameLength - 3, 'm'));
    // The two are "stranger" and the player's own "me-1".
    EXPECT_EQ(log.Count("Dropped a received online-avatar letter: its sender is not a friend"), 2);
    // The model's received-letter check refuses the row outside "heads".
    ASSERT_EQ(model.warnings.size(), 1u);
    EXPECT_NE(model.warnings[0].find("Dropped a received online-avatar letter: head 99"), std::string::npos)
        << model.warnings[0];
    // Counts the broken JSON alone; the entry holding the number 12 is dropped without this line.
    EXPECT_EQ(log.Count("Dropped a received online-avatar letter: it is too long or does not read"), 1);
}

// The letter is sent as a string inside the JSON input, not as a nested object, so it is parsed a
// second time to read "Friend". The profile id is the first key of the input.
TEST_F(LettersTest, ASentLetterTravelsAsCompactText) {
    auto letter = std::make_shared<LetterOnlineAvatar>();
    letter->Friend = "Me";
    client->QueueScript("send_online_date_letter", Answer::Script(200));
    bool ok = false;
    service->SendAvatarLetter("f-1", letter, [&](bool s) { ok = s; });
    Deliver();
    EXPECT_TRUE(ok);
    JSONValue sent = JSONValue::parse(LastInput("send_online_date_letter"));
    EXPECT_EQ(sent.begin().key(), "profileId");
    EXPECT_EQ(sent["profileId"], "f-1");
    const std::string text = sent["letterData"].get<std::string>();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(JSONValue::parse(text)["Friend"], "Me");
    EXPECT_TRUE(log.Contains("SendOnlineDateLetter: Letter sent successfully"));
}

// An update of type "week" marks the end of the week and sets the day to 1, whatever day the reply
// gives, here 4. Other types keep the reply's day, including "monday", which has no special
// meaning.
TEST_F(LettersTest, TheWeeklyDayRule) {
    struct Case {
        const char* updateType;
        bool endOfWeek;
        int day;
    } cases[] = {{"week", true, 1}, {"day", false, 4}, {"monday", false, 4}};
    for (const auto& c : cases) {
        auto letter = CheckLeaderboards(std::string(R"({"updateType":")") + c.updateType +
                                        R"(","day":4,"results":{}})");
        ASSERT_NE(letter, nullptr) << c.updateType;
        EXPECT_EQ(letter->IsEndOfWeek, c.endOfWeek) << c.updateType;
        EXPECT_EQ(letter->DayOfWeek, c.day) << c.updateType;
        EXPECT_EQ(letter->LetterSendDateTime, now);
    }
}

// The update type is checked first: without it the reply means no update, even though results are
// present. With a type but no results it is an error. Both answer false with a null letter, and
// only the log tells them apart.
TEST_F(LettersTest, NoUpdateOrNoResultsAnswersNoLetter) {
    bool ok = true;
    EXPECT_EQ(CheckLeaderboards(R"({"results":{}})", &ok), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains("CheckWeeklyLeaderboardUpdates: No update required at this time."));
    EXPECT_EQ(CheckLeaderboards(R"({"updateType":"week"})", &ok), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains("CheckWeeklyLeaderboardUpdates: Error: No results to display"));
}

// Three results give two boards, in the order of the reply. The entry with a coin reward is
// dropped whole, not just its reward, while an unknown board name is kept with an empty key.
TEST_F(LettersTest, ResultEntriesBecomeBoardsAndACoinRewardEntryIsDropped) {
    const std::string longName(50, 'z');
    auto letter = CheckLeaderboards(R"({"updateType":"week","results":{
        "WEEKLY_MATCHES":{"currentRank":2,"previousRank":3,"playerCount":5,"playerAbove":"Ann","playerBelow":")" +
                                    longName + R"(","reward":{"type":"pearls"}},
        "WEEKLY_REP":{"currentRank":1,"reward":{"type":"coins","amount":50}},
        "MONTHLY":{"playerAbove":"@player"}}})");
    ASSERT_NE(letter, nullptr);
    ASSERT_EQ(letter->LeaderboardInfoList.size(), 2u);
    const auto& matches = letter->LeaderboardInfoList[0];
    EXPECT_EQ(matches.LeaderboardKey, "#onlineTableMatchesMade");
    EXPECT_EQ(matches.CurrentRank, 2);
    EXPECT_EQ(matches.PreviousRank, 3);
    EXPECT_EQ(matches.PlayerCount, 5);
    EXPECT_EQ(matches.PlayerAbove, "Ann");
    // The 50 characters of the neighbour's name are cut to the same limit as names in letters.
    EXPECT_EQ(matches.PlayerBelow, std::string(PeerText::MaxNameLength, 'z'));
    ASSERT_TRUE(matches.RewardList.has_value());
    ASSERT_EQ(matches.RewardList->size(), 1u);
    // The reply states no amount for the pearls, so the value of 2 does not come from an amount
    // field.
    EXPECT_EQ((*matches.RewardList)[0].Value, 2);
    const auto& unknown = letter->LeaderboardInfoList[1];
    EXPECT_EQ(unknown.LeaderboardKey, "");
    // This entry has no rank, so 1 is the default.
    EXPECT_EQ(unknown.CurrentRank, 1);
    EXPECT_EQ(unknown.PlayerAbove, "@player");
    EXPECT_TRUE(log.Contains("CheckWeeklyLeaderboardUpdates: Unknown reward type coins. Skipping."));
}

// Both scores travel under the key "rep", and only the script name separates them. A null callback
// is accepted.
TEST_F(LettersTest, ScoresGoToTheirScripts) {
    client->QueueScript("send_rep_score", Answer::Script(200));
    client->QueueScript("send_post_date_score", Answer::Script(200));
    service->SendReputationScoreUpdate(12, nullptr);
    service->SendPostDateScoreUpdate(7, nullptr);
    Deliver();
    EXPECT_EQ(LastInput("send_rep_score"), R"({"rep":12})");
    EXPECT_EQ(LastInput("send_post_date_score"), R"({"rep":7})");
    EXPECT_EQ(log.Count("SendLeaderboardUpdate: Score sent successfully"), 2);
}

// Each id gets a leading '#' to match the keys used by the tables and texts. The repeated
// challenge005 is taken once, so three ids give two entries, and none carries overrides. The
// timestamp is in milliseconds and stands for midnight UTC on 14 March 2026, the fixture's day.
TEST_F(LettersTest, ChallengeIdsBecomeTextKeysTakenOnce) {
    QueueData("get_daily_challenges",
              R"({"challenges":["challenge005","challenge012","challenge005"],"ts":1773446400000})");
    DailyChallengesServerData record;
    bool ok = false;
    service->GetDailyChallenges([&](bool s, const DailyChallengesServerData* data) {
        ok = s;
        if (data) record = *data;
    });
    Deliver();
    EXPECT_TRUE(ok);
    EXPECT_EQ(LastInput("get_daily_challenges"), R"({"force":false})");
    EXPECT_EQ(record.DateTs, 1773446400000);
    std::vector<std::string> keys;
    for (const auto& [key, overrides] : record.Challenges) {
        keys.push_back(key);
        EXPECT_FALSE(overrides.has_value());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"#challenge005", "#challenge012"}));
}

// A missing list, a list with one number in it and a plain text are each refused as a whole. The
// flag starts true and combines success with the data pointer, so a failure that still passed a
// record would be caught.
TEST_F(LettersTest, ChallengesThatAreNotAListOfTextsFail) {
    for (const char* data : {R"({"ts":5})", R"({"challenges":["a",3]})", R"({"challenges":"a"})"}) {
        QueueData("get_daily_challenges", data);
        bool answered = false, ok = true;
        service->GetDailyChallenges([&](bool s, const DailyChallengesServerData* d) {
            answered = true;
            ok = s || d;
        });
        Deliver();
        EXPECT_TRUE(answered) << data;
        EXPECT_FALSE(ok) << data;
    }
    EXPECT_EQ(log.Count("GetDailyChallenges: Error: No challenges returned."), 3);
}
