/*
 * Checks the friend list, the friend requests and the calls that change them, by feeding scripted
 * JSON replies to the service. QueueData or QueueScript sets the reply, the service call sends the
 * request, and Deliver brings the parsed result to the callback. The lists are kept as caches with
 * a lifetime, so the tests move the clock with Advance and use Calls to tell a cached answer from
 * a new request. The last friend list is shared state: it also serves GetOnlinePlayer, and
 * fetching it sets PlayersOnlinePlayer.
 */
#include <gtest/gtest.h>

#include "OnlineFeatureSupport.h"
#include "online/BackendCodes.h"
#include "online/BackendFriends.h"
#include "online/PeerText.h"

using namespace QOVA;
using namespace OnlineTest;

namespace {

using FriendsTest = OnlineFeatureFixture;

// One reply with good and odd values mixed: a fractional stat, a stat given as text, a friend that
// is a plain string, and own data without an ID or a name.
const char* TwoFriends = R"({"friends":{
    "f-1":{"displayName":"Ann","playedThisWeek":true,"belvyPin":"#pin02","level":4,"prestige":1,
           "reputationPoints":90,"xpNormalized":0.5,"dateAdded":86400000,
           "stats":{"weekly_matches":3,"weekly_rep":2.5,"all_time_rep":"7","all_time_matches":12}},
    "f-2":"not an object"},
  "ownData":{"playedThisWeek":true,"level":9,"stats":{"weekly_matches":5}}})";

// Collects the answer of one list call. The list is a borrowed pointer, to be read while the
// service still holds that list; ids is a copy made during the callback and stays valid
// afterwards.
struct ListAnswer {
    bool answered = false, success = false;
    std::vector<std::string> ids;
    const OnlinePlayerList* list = nullptr;
    OnlineManager::PlayerListCallback Callback() {
        return [this](bool ok, const OnlinePlayerList* players) {
            answered = true;
            success = ok;
            list = players;
            ids.clear();
            // A failed call passes a null list, which leaves ids empty.
            if (players)
                for (const auto& p : *players) ids.push_back(p->ID);
        };
    }
};

} // namespace

TEST_F(FriendsTest, AFriendsReplyFillsEachFriendAndAppendsTheOwnEntry) {
    QueueData("get_friend_list", TwoFriends);
    ListAnswer answer;
    service->GetFriendsList(answer.Callback(), true);
    Deliver();
    ASSERT_TRUE(answer.success);
    EXPECT_EQ(answer.ids, (std::vector<std::string>{"f-1", "f-2", "me-1"}));
    // Refers into the list kept by the service, which is fine here because no other fetch follows
    // in this test.
    const auto& ann = *(*answer.list)[0];
    EXPECT_EQ(ann.Name, "Ann");
    EXPECT_EQ(ann.BelvyPin, "#pin02");
    EXPECT_TRUE(ann.IsActiveThisWeek);
    EXPECT_EQ(ann.FriendData->Level, 4);
    // The count of completed games is read from the field called prestige.
    EXPECT_EQ(ann.FriendData->GameCompletedCount, 1);
    EXPECT_EQ(ann.FriendData->ReputationPoints, 90);
    EXPECT_FLOAT_EQ(ann.FriendData->NormalizedXP, 0.5f);
    // dateAdded is in milliseconds since 1970 in UTC: 86400000 is exactly one day, hence 2
    // January.
    EXPECT_EQ(ann.FriendData->DateAdded, Platform::DateTime(1970, 1, 2, 0, 0, 0, 0, Platform::DateTimeKind::Utc));
    // Only the whole numbers: 2.5 and the text are skipped.
    EXPECT_EQ(ann.FriendData->Stats.size(), 2u);
    EXPECT_EQ(ann.FriendData->Stats.at("weekly_matches"), 3);
    EXPECT_EQ(ann.FriendData->Stats.at("all_time_matches"), 12);
    EXPECT_FALSE(ann.FriendData->IsLocalPlayer());

    // An entry that is not an object reads as all defaults.
    const auto& second = *(*answer.list)[1];
    EXPECT_EQ(second.Name, "");
    EXPECT_FALSE(second.IsActiveThisWeek);
    // The default level is 1, not 0, so an unreadable entry still shows a valid level.
    EXPECT_EQ(second.FriendData->Level, 1);

    const auto& own = *(*answer.list)[2];
    EXPECT_TRUE(own.FriendData->IsLocalPlayer());
    // The own data has no ID or display name, so both "me-1" and "Me" are supplied by the service.
    EXPECT_EQ(own.Name, "Me");
    EXPECT_EQ(own.FriendData->Level, 9);
    EXPECT_EQ(own.FriendData->Stats.at("weekly_matches"), 5);
    // Compares addresses: the own player must be the very object in the list, not an equal copy.
    EXPECT_EQ(service->PlayersOnlinePlayer().get(), &own);
    EXPECT_TRUE(log.Contains("GetFriendsList: Success"));
}

// A missing friends object is an empty list, not an error.
TEST_F(FriendsTest, AnAnswerWithoutFriendsHoldsOnlyTheOwnEntry) {
    QueueData("get_friend_list", R"({"ownData":{"level":3}})");
    ListAnswer answer;
    service->GetFriendsList(answer.Callback(), false);
    Deliver();
    ASSERT_TRUE(answer.success);
    EXPECT_EQ(answer.ids, std::vector<std::string>{"me-1"});
    EXPECT_TRUE((*answer.list)[0]->FriendData->IsLocalPlayer());
}

TEST_F(FriendsTest, TheOwnIdAmongTheFriendsAddsNoSecondEntryAndKeepsTheEarlierOwnEntry) {
    // Even an empty reply produces an own entry, and that gives this test its earlier player.
    QueueData("get_friend_list", "{}");
    service->GetFriendsList(nullptr, false);
    Deliver();
    // Holding the shared pointer keeps the first object alive, so a new one cannot turn up at the
    // same address and pass the comparison at the end.
    auto earlier = service->PlayersOnlinePlayer();
    ASSERT_NE(earlier, nullptr);

    // This reply lists the own ID as a friend, so appending the own entry as usual would put me-1
    // in the list twice.
    QueueData("get_friend_list", R"({"friends":{"me-1":{"displayName":"Me"},"f-1":{}}})");
    ListAnswer answer;
    service->GetFriendsList(answer.Callback(), false);
    Deliver();
    // me-1 comes before f-1, which shows that the reply's order is kept and the entries are not
    // sorted by ID.
    EXPECT_EQ(answer.ids, (std::vector<std::string>{"me-1", "f-1"}));
    // The entry was built from the friends part, so it is not marked as the local player, even
    // though the ID matches.
    EXPECT_FALSE((*answer.list)[0]->FriendData->IsLocalPlayer());
    EXPECT_EQ(service->PlayersOnlinePlayer(), earlier);
}

TEST_F(FriendsTest, TheFriendsCacheAnswersForJustUnderTwoMinutes) {
    QueueData("get_friend_list", "{}");
    service->GetFriendsList(nullptr, true);
    Deliver();
    ASSERT_EQ(Calls("get_friend_list"), 1);

    // 119.999 seconds is still inside the lifetime. The 0.001 added further down makes exactly
    // 120, and at that point the cache must no longer answer.
    Advance(119.999);
    ListAnswer cached;
    service->GetFriendsList(cached.Callback(), true);
    EXPECT_TRUE(cached.answered); // before the call returned
    EXPECT_TRUE(cached.success);
    EXPECT_EQ(Calls("get_friend_list"), 1);
    EXPECT_TRUE(log.Contains("GetFriendsList: Using cached friends list"));

    Advance(0.001);
    QueueData("get_friend_list", "{}");
    service->GetFriendsList(nullptr, true);
    EXPECT_EQ(Calls("get_friend_list"), 2);
    Deliver();

    // useCached false always goes out, and renews the time.
    QueueData("get_friend_list", "{}");
    // The third fetch happens 60 seconds after the second. The check 119 seconds later is 179
    // seconds past the second but 119 past the third, so it is answered from the cache only if the
    // forced fetch renewed the time.
    Advance(60);
    service->GetFriendsList(nullptr, false);
    Deliver();
    EXPECT_EQ(Calls("get_friend_list"), 3);
    Advance(119);
    service->GetFriendsList(nullptr, true);
    EXPECT_EQ(Calls("get_friend_list"), 3);
}

TEST_F(FriendsTest, TheRequestsCacheAnswersForJustUnderTenSeconds) {
    // The second request has no username, and it must still be listed.
    QueueData("get_friend_requests", R"({"requestsList":[{"playerId":"r-1","username":"Rob"},{"playerId":"r-2"}]})");
    ListAnswer first;
    service->GetFriendRequests(first.Callback(), true);
    Deliver();
    ASSERT_TRUE(first.success);
    EXPECT_EQ(first.ids, (std::vector<std::string>{"r-1", "r-2"}));
    EXPECT_EQ((*first.list)[0]->Name, "Rob");
    // Someone who has merely asked has no friend data, so test for it before reading any.
    EXPECT_FALSE((*first.list)[0]->HasFriendData());

    Advance(9.999);
    ListAnswer cached;
    service->GetFriendRequests(cached.Callback(), true);
    EXPECT_TRUE(cached.answered);
    EXPECT_EQ(Calls("get_friend_requests"), 1);
    // 9.999 plus 0.001 makes exactly 10 seconds, where the cache has run out.
    Advance(0.001);
    // No reply is queued or delivered for this call, since the check is just that a request went
    // out.
    service->GetFriendRequests(nullptr, true);
    EXPECT_EQ(Calls("get_friend_requests"), 2);
}

TEST_F(FriendsTest, AFailedFetchKeepsTheCacheAndItsTime) {
    QueueData("get_friend_list", R"({"friends":{"f-1":{}}})");
    service->GetFriendsList(nullptr, false);
    Deliver();
    // The script answers here, but with an error status. That must fail the call without emptying
    // what the first fetch stored.
    client->QueueScript("get_friend_list", Answer::Script(500));
    ListAnswer failed;
    service->GetFriendsList(failed.Callback(), false);
    Deliver();
    EXPECT_TRUE(failed.answered);
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.list, nullptr);
    EXPECT_TRUE(log.Contains("GetFriendsList: Script Error"));
    // Nothing is delivered after this point, so the answer can only be the list from the first
    // fetch, own entry included.
    ListAnswer cached;
    service->GetFriendsList(cached.Callback(), true);
    EXPECT_TRUE(cached.answered);
    EXPECT_EQ(cached.ids, (std::vector<std::string>{"f-1", "me-1"}));
}

// The reason has a meaning only under status 1010: 1010/3 is AlreadyReceived, while 500/3 is
// UnknownError. An unlisted reason such as 99 is UnknownError too.
TEST_F(FriendsTest, SendFriendRequestErrorsAnswerByStatusAndReason) {
    using R = OnlineSendFriendRequestResult;
    struct Case {
        int status, reason;
        R expected;
        const char* line;
    } cases[] = {
        {200, 0, R::Success, "SendFriendRequest: Sent successfully"},
        {1010, 2, R::AlreadySent, "SendFriendRequest: AlreadySent"},
        {1010, 3, R::AlreadyReceived, "SendFriendRequest: AlreadyReceived"},
        {1010, 1, R::AlreadyFriends, "SendFriendRequest: AlreadyFriends"},
        {1010, 4, R::Rejected, "SendFriendRequest: Rejected"},
        {1010, 40449, R::ClientTooManyFriends, "SendFriendRequest: ClientTooManyFriends"},
        {1010, 40450, R::FriendTooManyFriends, "SendFriendRequest: FriendTooManyFriends"},
        {1010, 99, R::UnknownError, "SendFriendRequest: UnknownError"},
        {500, 3, R::UnknownError, "SendFriendRequest: UnknownError"},
    };
    for (const auto& c : cases) {
        client->QueueScript("send_friend_request", Answer::Script(c.status, "", c.reason));
        // The result starts at Success, which the first row expects, so the separate answered flag
        // is needed to notice a missing reply.
        R result = R::Success;
        bool answered = false;
        service->SendFriendRequest("f-9", [&](R r) {
            answered = true;
            result = r;
        });
        Deliver();
        ASSERT_TRUE(answered) << c.status << "/" << c.reason;
        EXPECT_EQ(result, c.expected) << c.status << "/" << c.reason;
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
    EXPECT_EQ(LastInput("send_friend_request"), R"({"friendId":"f-9"})");

    // Here the call itself fails, so there is no script status to map. The result is UnknownError,
    // and the log line carries the raw numbers and text.
    client->QueueScript("send_friend_request", Answer::Failure(900, 12, "no network"));
    R failed = R::Success;
    service->SendFriendRequest("f-9", [&](R r) { failed = r; });
    Deliver();
    EXPECT_EQ(failed, R::UnknownError);
    EXPECT_TRUE(log.Contains("SendFriendRequest: Failed | 900  12  no network"));
}

// Accepting knows just the two friend-limit reasons, again only under 1010. Reason 2, which means
// AlreadySent when sending a request, has no meaning here and gives UnknownError.
TEST_F(FriendsTest, AcceptErrorsAnswerTheTooManyFriendsStatuses) {
    using S = OnlineFriendRequestStatus;
    struct Case {
        int status, reason;
        S expected;
    } cases[] = {{1010, 40449, S::ClientTooManyFriends},
                 {1010, 40450, S::FriendTooManyFriends},
                 {1010, 2, S::UnknownError},
                 {500, 40449, S::UnknownError}};
    for (const auto& c : cases) {
        client->QueueScript("accept_reject_friend_request", Answer::Script(c.status, "", c.reason));
        // Starts at Accepted, which no row expects, so a missing answer shows up as a mismatch.
        S status = S::Accepted;
        service->AcceptOrRejectFriendRequest("r-1", true, [&](S s) { status = s; });
        Deliver();
        EXPECT_EQ(status, c.expected) << c.status << "/" << c.reason;
    }
    EXPECT_TRUE(log.Contains("AcceptOrRejectFriendRequest: Script Failure | 1010  40449"));
    EXPECT_EQ(LastInput("accept_reject_friend_request"), R"({"friendId":"r-1","accept":true})");
}

// Accepting, rejecting and removing can each change who belongs in the lists, so both caches must
// be dropped whichever of them was called.
TEST_F(FriendsTest, AnsweringOrRemovingClearsBothCaches) {
    struct Case {
        const char* name;
        // The actions find the service through the fixture when they run, so later rounds use the
        // one rebuilt at the end of the round before.
        std::function<void()> act;
        const char* line;
    } cases[] = {
        {"accept", [&] { service->AcceptOrRejectFriendRequest("r-1", true, nullptr); },
         "AcceptOrRejectFriendRequest: Sent successfully with accept set to True."},
        {"reject", [&] { service->AcceptOrRejectFriendRequest("r-2", false, nullptr); },
         "AcceptOrRejectFriendRequest: Sent successfully with accept set to False."},
        {"remove", [&] { service->RemoveFriend("f-1", nullptr); }, "RemoveFriend: Friend removed"},
    };
    for (const auto& c : cases) {
        QueueData("get_friend_list", R"({"friends":{"f-1":{}}})");
        QueueData("get_friend_requests", R"({"requestsList":[{"playerId":"r-1"},{"playerId":"r-2"}]})");
        service->GetFriendsList(nullptr, false);
        service->GetFriendRequests(nullptr, false);
        Deliver();
        // Taken after both lists are cached, so the checks below measure just what the action
        // caused.
        const int friendsCalls = Calls("get_friend_list"), requestCalls = Calls("get_friend_requests");
        // Both scripts get an answer in each round although an action uses one of them; the spare
        // goes away with the client.
        client->QueueScript("accept_reject_friend_request", Answer::Script(200));
        client->QueueScript("remove_friend", Answer::Script(200));
        c.act();
        Deliver();
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
        QueueData("get_friend_list", "{}");
        QueueData("get_friend_requests", "{}");
        // The clock has not moved since the first fetches, so a cached answer would still be in
        // time. A new request therefore proves that the caches were cleared.
        service->GetFriendsList(nullptr, true);
        service->GetFriendRequests(nullptr, true);
        EXPECT_EQ(Calls("get_friend_list"), friendsCalls + 1) << c.name;
        EXPECT_EQ(Calls("get_friend_requests"), requestCalls + 1) << c.name;
        // Lets the open replies finish before the service they belong to is replaced.
        Deliver();
        // A new client and a new service start the next round with empty caches and no leftover
        // answers.
        client = std::make_shared<ScriptedBackendClient>();
        service = std::make_unique<BackendManager>(client);
        InitService();
    }
}

// Dropping the cache makes the next read go out, but the list already handed over stays readable
// and loses the answered request. A screen holding it therefore shows the right rows without a
// fetch.
TEST_F(FriendsTest, AnAcceptedRequestLeavesTheCachedRequestList) {
    QueueData("get_friend_requests", R"({"requestsList":[{"playerId":"r-1"},{"playerId":"r-2"}]})");
    ListAnswer requests;
    service->GetFriendRequests(requests.Callback(), false);
    Deliver();
    client->QueueScript("accept_reject_friend_request", Answer::Script(200));
    OnlineFriendRequestStatus status = OnlineFriendRequestStatus::UnknownError;
    service->AcceptOrRejectFriendRequest("r-1", true, [&](OnlineFriendRequestStatus s) { status = s; });
    Deliver();
    EXPECT_EQ(status, OnlineFriendRequestStatus::Accepted);
    // Read through the pointer from the first fetch, so r-1 must have been taken out of that same
    // list. The size is asserted before the first entry is used.
    ASSERT_EQ(requests.list->size(), 1u);
    EXPECT_EQ((*requests.list)[0]->ID, "r-2");
}

TEST_F(FriendsTest, GetOnlinePlayerLooksOnlyInTheLastFriendsList) {
    // Nothing has been fetched yet, so the lookup has to fail. It does so within the call, as no
    // Deliver follows.
    bool found = true;
    service->GetOnlinePlayer(
        "f-1", [&](bool f, const std::shared_ptr<OnlinePlayer>&) { found = f; }, true);
    EXPECT_FALSE(found);
    QueueData("get_friend_list", R"({"friends":{"f-1":{"displayName":"Ann"}}})");
    service->GetFriendsList(nullptr, false);
    Deliver();
    std::shared_ptr<OnlinePlayer> player;
    // With false as the last argument the lookup must still be served from the list in memory,
    // without a request.
    const auto before = client->Requests().size();
    service->GetOnlinePlayer(
        "f-1",
        [&](bool f, const std::shared_ptr<OnlinePlayer>& p) {
            found = f;
            player = p;
        },
        false);
    EXPECT_TRUE(found);
    EXPECT_EQ(player->Name, "Ann");
    EXPECT_EQ(client->Requests().size(), before);
}

TEST_F(FriendsTest, PeerNamesArePlainCappedText) {
    const std::string longName(80, 'x');
    // In a raw string the backslashes reach the JSON parser, which turns them into a line break
    // and a bell character. Both are removed and the letters around them join up as "Ann".
    QueueData("get_friend_list", R"({"friends":{"f-1":{"displayName":"A\nn\u0007n<b>@player"},"f-2":{"displayName":")" +
                                     longName + R"("}}})");
    QueueData("get_friend_requests", R"({"requestsList":[{"playerId":"r-1","username":"Zoë)" + longName + R"("}]})");
    ListAnswer friends, requests;
    service->GetFriendsList(friends.Callback(), false);
    service->GetFriendRequests(requests.Callback(), false);
    Deliver();
    // Control characters go; markup and symbols stay as the literal text the screens show.
    EXPECT_EQ((*friends.list)[0]->Name, "Ann<b>@player");
    EXPECT_EQ((*friends.list)[1]->Name, std::string(PeerText::MaxNameLength, 'x'));
    // "Zoë" is three characters but four bytes in UTF-8. Subtracting 3 shows that the limit counts
    // characters, so a cut cannot fall inside a letter.
    EXPECT_EQ((*requests.list)[0]->Name, "Zoë" + std::string(PeerText::MaxNameLength - 3, 'x'));
}
