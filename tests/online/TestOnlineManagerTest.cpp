/*
 * Exercises TestOnlineManager, a service that answers with canned data after delays measured in
 * engine time. A test starts a call, runs engine frames until the callback sets a flag, then
 * checks the data and in places the time it took. Once a list has been fetched, a call that passes
 * true as its last argument is answered from the cache before it returns, and several checks rely
 * on that. The avatar tests add the shipped tables, because the service generates characters from
 * them.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/helpers/DelayedCall.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/GameTime.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/EngineFixture.h"
#include "engine/Time.h"
#include "model/characters/generation/ColorData.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/progression/DailyChallengeData.h"
#include "model/progression/Online.h"
#include "online/TestOnlineManager.h"
#include "support/ShippedPack.h"

using namespace QOVA;

namespace {

// GoogleTest builds a new fixture object for each test, so the service starts with empty caches
// and no test sees the friends another one added.
class TestServiceTest : public EngineTest::EngineFixture {
protected:
    // Runs frames until the answer came; the engine seconds it took.
    template <class Done>
    double SecondsUntil(Done done, int maxFrames = 400) {
        // Both readings come from the engine clock, so the result does not depend on how fast the
        // machine runs the frames. The frame limit ends a wait whose answer never comes, which is
        // why callers check their flag again afterwards.
        double start = Engine::Time::ScaledTime();
        app.RunUntil(done, maxFrames);
        return Engine::Time::ScaledTime() - start;
    }
    TestOnlineManager service;
};

// A null list gives an empty result, the same as a list without players.
std::vector<std::string> Ids(const OnlinePlayerList* list) {
    std::vector<std::string> ids;
    if (list)
        for (const auto& player : *list) ids.push_back(player->ID);
    return ids;
}

} // namespace

TEST_F(TestServiceTest, FriendsComeAfterTheirDelayThenFromTheCacheAtOnce) {
    EXPECT_TRUE(service.IsAvailable());
    std::vector<std::string> first;
    bool answered = false;
    service.GetFriendsList(
        [&](bool ok, const OnlinePlayerList* list) {
            answered = ok;
            first = Ids(list);
        },
        true);
    // The cache is still empty here, so even a call that allows it has to wait for the delay.
    EXPECT_FALSE(answered);
    double waited = SecondsUntil([&] { return answered; });
    EXPECT_TRUE(answered);
    // The wait ends on a whole frame, so the time can run slightly past the delay; the tolerance
    // covers that.
    EXPECT_NEAR(waited, TestOnlineManager::FriendsDelay, 0.05);
    EXPECT_EQ(first, (std::vector<std::string>{"ab123456", "bc667788", "cd901020"}));

    // No frame runs between this call and the check, so a non-null pointer proves that the
    // callback ran inside the call.
    const OnlinePlayerList* cached = nullptr;
    service.GetFriendsList([&](bool, const OnlinePlayerList* list) { cached = list; }, true);
    ASSERT_NE(cached, nullptr); // before the call returned
    const auto& master = (*cached)[1];
    EXPECT_EQ(master->Name, "TheMaster");
    EXPECT_EQ(master->BelvyPin, "#pin16");
    ASSERT_TRUE(master->HasFriendData());
    EXPECT_EQ(master->FriendData->Level, 15);
    EXPECT_EQ(master->FriendData->ReputationPoints, 95);
    EXPECT_FALSE(master->FriendData->IsLocalPlayer());
    EXPECT_EQ(master->FriendData->DateAdded, Platform::DateTime(2026, 2, 24));

    // A friend is found at once from the cache, and a stranger after a second.
    bool found = false;
    service.GetOnlinePlayer(
        "cd901020", [&](bool ok, const std::shared_ptr<OnlinePlayer>&) { found = ok; }, true);
    EXPECT_TRUE(found);
    // Starts as true so that the final false has to come from the callback. Either a success flag
    // or a player would count as found.
    bool strangerAnswered = false, strangerFound = true;
    service.GetOnlinePlayer(
        "zz",
        [&](bool ok, const std::shared_ptr<OnlinePlayer>& p) {
            strangerAnswered = true;
            strangerFound = ok || p;
        },
        true);
    SecondsUntil([&] { return strangerAnswered; });
    EXPECT_TRUE(strangerAnswered);
    EXPECT_FALSE(strangerFound);
}

// Accepting and rejecting change the two cached lists, so both are loaded first, then changed,
// then read back from the cache.
TEST_F(TestServiceTest, AcceptingMovesARequestIntoTheFriendsAndRejectingOnlyRemovesIt) {
    bool listed = false;
    service.GetFriendRequests([&](bool, const OnlinePlayerList*) { listed = true; }, false);
    service.GetFriendsList([](bool, const OnlinePlayerList*) {}, false);
    SecondsUntil([&] { return listed; });
    // The wait above ends with the requests' answer. These extra frames give the friends list,
    // asked for at the same time, a chance to arrive as well.
    app.RunFrames(70);

    std::vector<OnlineFriendRequestStatus> statuses;
    // Both calls are pending together, and the vector records the statuses as they arrive: the
    // accepted one first, in the order of the calls.
    service.AcceptOrRejectFriendRequest("xy77665544", true,
                                        [&](OnlineFriendRequestStatus s) { statuses.push_back(s); });
    service.AcceptOrRejectFriendRequest("stoddm92847482", false,
                                        [&](OnlineFriendRequestStatus s) { statuses.push_back(s); });
    SecondsUntil([&] { return statuses.size() == 2; });
    EXPECT_EQ(statuses, (std::vector<OnlineFriendRequestStatus>{OnlineFriendRequestStatus::Accepted,
                                                                OnlineFriendRequestStatus::Declined}));

    // The lists are read right after the calls with no frames in between, so they must come from
    // the cache. Of the requests, the one neither accepted nor rejected remains.
    const OnlinePlayerList* requests = nullptr;
    const OnlinePlayerList* friends = nullptr;
    service.GetFriendRequests([&](bool, const OnlinePlayerList* list) { requests = list; }, true);
    service.GetFriendsList([&](bool, const OnlinePlayerList* list) { friends = list; }, true);
    EXPECT_EQ(Ids(requests), (std::vector<std::string>{"p09839dodo3"}));
    EXPECT_EQ(Ids(friends), (std::vector<std::string>{"ab123456", "bc667788", "cd901020", "xy77665544"}));
    // The new friend is appended at the end and gets starting values: level 1, 50 reputation
    // points and half of the XP bar.
    const auto& added = friends->back();
    ASSERT_TRUE(added->HasFriendData());
    EXPECT_EQ(added->FriendData->Level, 1);
    EXPECT_EQ(added->FriendData->ReputationPoints, 50);
    EXPECT_FLOAT_EQ(added->FriendData->NormalizedXP, 0.5f);
}

TEST_F(TestServiceTest, AgenciesOnlyForFriendsAndTheCannedDayRecord) {
    auto requester = std::make_shared<OnlinePlayer>();
    requester->ID = "xy77665544";
    // Starts as true, so the false below shows that the callback ran and refused.
    bool answer = true;
    service.GetAgencyForOnlinePlayer(requester, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer); // at once: no friend data

    // Friend data alone makes this player count as a friend; no ID is set. The agency is written
    // into that same friend data object.
    auto friendPlayer = std::make_shared<OnlinePlayer>();
    friendPlayer->FriendData = std::make_shared<OnlineFriendData>(false);
    bool agency = false;
    service.GetAgencyForOnlinePlayer(friendPlayer, [&](bool ok) { agency = ok; });
    SecondsUntil([&] { return agency; });
    ASSERT_TRUE(friendPlayer->FriendData->AgencyProgression);
    const auto& upgrades = friendPlayer->FriendData->AgencyProgression->Upgrades;
    ASSERT_EQ(upgrades.size(), 4u);
    EXPECT_EQ(upgrades.at(1).OptionIndex, 1);
    EXPECT_EQ(upgrades.at(2).OptionIndex, 0);
    EXPECT_FLOAT_EQ(upgrades.at(3).a, 1.0f);

    bool gotDay = false;
    Model::DailyChallengesServerData day;
    service.GetDailyChallenges([&](bool ok, const Model::DailyChallengesServerData* data) {
        gotDay = ok && data;
        // Copied inside the callback, so the checks below do not depend on how long the service
        // keeps its record.
        if (data) day = *data;
    });
    SecondsUntil([&] { return gotDay; });
    ASSERT_TRUE(gotDay);
    ASSERT_EQ(day.Challenges.size(), 3u);
    EXPECT_EQ(day.Challenges.begin()->first, "#challenge001");
    // The first challenge is present but has no data, while the second one has. At() would throw
    // if the key were missing, so a false value here means an empty entry.
    EXPECT_FALSE(day.Challenges.at("#challenge001"));
    ASSERT_TRUE(day.Challenges.at("#challenge002"));
    EXPECT_EQ(day.Challenges.at("#challenge002")->Stat1, 2);
    const auto nowMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Model::GameTime::UtcNow().time_since_epoch()).count();
    // The record is stamped with the start of the current UTC day in milliseconds, and a day has
    // 86400000 of them. For a clock at 90000000 the stamp is 86400000: it divides evenly, is not
    // after the clock, and the next day at 172800000 is still ahead.
    EXPECT_EQ(day.DateTs % 86400000, 0);
    EXPECT_LE(day.DateTs, nowMs);
    EXPECT_GT(day.DateTs + 86400000, nowMs);
}

TEST_F(TestServiceTest, AccountCallsWriteTheRecordAfterASecond) {
    // The service writes into this record after the call has returned, so the record has to
    // outlive the wait.
    Model::Online online;
    bool created = false;
    service.CreateFullAccount(online, "Ann", "a@b.c", "pw", [&](OnlineCreateAccountResult r, const std::string&) {
        created = r == OnlineCreateAccountResult::Success;
    });
    EXPECT_FALSE(online.HasID());
    double waited = SecondsUntil([&] { return created; });
    EXPECT_NEAR(waited, TestOnlineManager::ShortDelay, 0.05);
    EXPECT_EQ(online.ID, "fake0123");
    bool signedOut = false;
    service.SignOut(online, [&](bool ok) { signedOut = ok; });
    SecondsUntil([&] { return signedOut; });
    EXPECT_FALSE(online.HasID());

    auto own = service.PlayersOnlinePlayer();
    EXPECT_EQ(own->ID, TestOnlineManager::FakeProfileId);
    EXPECT_EQ(own->Name, "LocalUser");
    EXPECT_TRUE(own->FriendData->IsLocalPlayer());
    // The first entry is still held by own, so the second cannot reuse its address and a different
    // pointer proves a different object.
    EXPECT_NE(service.PlayersOnlinePlayer(), own); // a new entry on every read
}

// The seed decides a friend's generated face, so the same id must give the same number and the two
// friends compared here must differ.
TEST(TestServiceSeedTest, AFriendsSeedIsStableAndPositive) {
    EXPECT_EQ(TestOnlineManager::SeedOfId("ab123456"), TestOnlineManager::SeedOfId("ab123456"));
    EXPECT_NE(TestOnlineManager::SeedOfId("ab123456"), TestOnlineManager::SeedOfId("bc667788"));
    for (const char* id : {"", "a", "ab123456", "FAKE_LOCAL_PLAYER_0001"})
        EXPECT_GE(TestOnlineManager::SeedOfId(id), 1);
}

namespace {

// The shipped tables, for the characters the test service invents.
class TestServiceAvatarTest : public TestServiceTest {
protected:
    // The tables are loaded once for the suite and shared by its tests. The result is kept in
    // packLoaded and checked in SetUp, where a failure stops the test body from running.
    static void SetUpTestSuite() {
        pack = new SpreadsheetDatabase();
        packLoaded = QOVATest::LoadShippedPack(*pack);
    }
    static void TearDownTestSuite() {
        delete pack;
        pack = nullptr;
    }
    void SetUp() override {
        TestServiceTest::SetUp();
        ASSERT_TRUE(packLoaded);
        // The database is set before ColorData::Init and after the engine is up.
        Model::GenerationTable::UseDatabase(pack);
        Model::ColorData::Init();
    }
    void TearDown() override {
        // The generation table is detached after each test, so it holds no pointer to the pack
        // when the suite deletes it.
        Model::GenerationTable::UseDatabase(nullptr);
        TestServiceTest::TearDown();
    }
    // Makes a new player on each call, so two results for one id can match only through the id,
    // not through a character kept on the player.
    std::shared_ptr<OnlinePlayer> AvatarOf(const std::string& id) {
        auto player = std::make_shared<OnlinePlayer>();
        player->ID = id;
        bool done = false;
        service.GetAvatarForOnlinePlayer(player, [&](bool ok) { done = ok; });
        SecondsUntil([&] { return done; });
        EXPECT_TRUE(done);
        return player;
    }
    static inline SpreadsheetDatabase* pack = nullptr;
    static inline bool packLoaded = false;
};

} // namespace

TEST_F(TestServiceAvatarTest, AFriendKeepsOneFaceAndTheGamesSeedComesBack) {
    // Generating a face uses the shared random generator. Seed 1234 and event count 5 stand for
    // the game's own state, and both must be back after the call or later rolls in the game would
    // change.
    VXToolbox::RandomToolbox::ResetSeed(1234, 5);
    auto first = AvatarOf("ab123456");
    EXPECT_EQ(VXToolbox::RandomToolbox::BaseSeed(), 1234);
    EXPECT_EQ(VXToolbox::RandomToolbox::DeterministicEventCount(), 5);
    auto again = AvatarOf("ab123456");
    ASSERT_TRUE(first->Character && again->Character);
    // Two separate character objects with equal name and features: the face is generated again
    // from the id, not shared between the players.
    EXPECT_NE(first->Character, again->Character);
    EXPECT_EQ(first->Character->DisplayName(), again->Character->DisplayName());
    EXPECT_EQ(first->Character->Appearance.Features, again->Character->Appearance.Features);
    EXPECT_EQ(first->Character->ID(), -10000);

    // A player who has a character already is answered at once and keeps it.
    bool answered = false;
    service.GetAvatarForOnlinePlayer(first, [&](bool ok) { answered = ok; });
    EXPECT_TRUE(answered);
}
