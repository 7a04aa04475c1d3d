/*
 * Checks the highscore menu of the online screens: how friends are ranked, how the views cycle,
 * the requests badge, the player's own row and signing out. Most tests go through OpenSignedIn,
 * which links the save, signs in to a scripted service, queues the friend list and the requests,
 * and waits for the rows. Rows then turns what the screen shows into short strings, so a whole
 * table is compared in one step. The last test takes the offline service with its canned friends
 * instead.
 */
#include "OnlineScreenFixture.h"

#include "menus/online/OnlineFriendComparisonUI.h"
#include "menus/online/OnlineFriendManagementUI.h"
#include "menus/online/OnlineMainMenuUI.h"
#include "menus/online/UIOnlineFriendHighscoreListItem.h"
#include "menus/online/UIOnlinePortrait.h"
#include "input/UISelectableCandidate.h"
#include "online/OnlineFriendData.h"

namespace OnlineHighscoresTests {

using namespace OnlineScreenTest;
using QOVA::OnlineFriendHighscoreTablePeriod;
using QOVA::OnlineFriendHighscoreTableType;
using QOVA::OnlineMainMenuUI;
using QOVA::UIOnlineFriendHighscoreListItem;

namespace {

// The entries are chosen to pull the rules apart. Cat has the highest scores, 9 and 90, but did
// not play this week. Ann leads bob by the week, 5 to 3, and trails him over all time, 7 to 30.
// The player's own data has an all-time value and no weekly one.
const char* Friends = R"({"friends":{
    "f-1":{"displayName":"Ann","playedThisWeek":true,"belvyPin":"#pin01",
           "stats":{"weekly_matches":5,"all_time_matches":7,"weekly_rep":1,"all_time_rep":4}},
    "f-2":{"displayName":"bob","playedThisWeek":true,"stats":{"weekly_matches":3,"all_time_matches":30}},
    "f-3":{"displayName":"Cat","playedThisWeek":false,"stats":{"weekly_matches":9,"all_time_matches":90}}},
  "ownData":{"playedThisWeek":true,"stats":{"all_time_matches":2}}})";

// Builds the reply with ids and names numbered from 0: a count of 2 lists r-0 with R0 and r-1 with
// R1, with a comma before each entry but the first. A count of 0 gives an empty list, which is
// still a valid reply.
std::string Requests(int count) {
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + R"({"playerId":"r-)" + std::to_string(i) + R"(","username":"R)" +
                std::to_string(i) + R"("})";
    return R"({"requestsList":[)" + list + "]}";
}

class OnlineHighscoresTest : public OnlineScreenFixture {
protected:
    OnlineMainMenuUI* Main() const { return Menu<OnlineMainMenuUI>(); }
    // Both replies are queued before Open, since opening the menu is what asks for them. The id
    // matches the one the scripted sign-in reports. The wait ends at 4 rows: three friends and the
    // player.
    void OpenSignedIn(int requests = 0) {
        state->Online.ID = "me-1";
        state->Online.Username = "Me";
        UseScriptedService(true);
        client->QueueScript("get_friend_list", Answer::Script(200, Friends));
        client->QueueScript("get_friend_requests", Answer::Script(200, Requests(requests)));
        Open();
        ASSERT_TRUE(RunUntil([&] { return Main()->ShownItems().size() == 4; }));
    }
    // Each row as "rank name score".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (auto* item : Main()->ShownItems()) {
            const auto& p = item->GetParts();
            rows.push_back(Text(p.rankLabel) + " " + Text(p.nameLabel) + " " + Text(p.scoreLabel));
        }
        return rows;
    }
};

} // namespace

TEST_F(OnlineHighscoresTest, OnlyPlayersActiveThisWeekAreRankedThenTheRestByName) {
    OpenSignedIn();
    EXPECT_EQ(Text(Main()->GetParts().friendsListTableTitleLabel), "Matches Made");
    EXPECT_EQ(Text(Main()->GetParts().friendsListTablePeriodLabel), "This week");
    // The inactive friend's 9 does not count; the player's own entry lacks the stat.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 Ann 5", "2 bob 3", "- Cat 0", "- Me 0"}));
    // The current highscores hold the ranked entries alone, so Cat and Me have rows on the screen
    // but are not counted here.
    EXPECT_EQ(Main()->CurrentHighscores().size(), 2u);
    // Only the first row carries the pad's focus marker.
    int markers = 0;
    // Each comparison adds 1 for a row whose button has the component and 0 for the others, so the
    // sum is the number of markers.
    for (auto* item : Main()->ShownItems())
        markers += item->Button()->GetGameObject()->GetComponent<QOVA::UISelectableCandidate>() != nullptr;
    EXPECT_EQ(markers, 1);

    // All time: still only this week's players are ranked, and the player is now among them.
    Tap(pad->RightShoulder());
    // The first press led to this week's reputation; this one goes on to all-time matches.
    Tap(pad->RightShoulder());
    EXPECT_EQ(Main()->TableType(), OnlineFriendHighscoreTableType::Matches);
    EXPECT_EQ(Main()->TablePeriod(), OnlineFriendHighscoreTablePeriod::AllTime);
    EXPECT_TRUE(RunUntil([&] { return Main()->ShownItems().size() == 4; }));
    // Cat's 90 would lead the table if it counted, yet the row shows no rank and a 0.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 bob 30", "2 Ann 7", "3 Me 2", "- Cat 0"}));
}

TEST_F(OnlineHighscoresTest, TheShouldersCycleTheFourViews) {
    OpenSignedIn();
    using T = OnlineFriendHighscoreTableType;
    using P = OnlineFriendHighscoreTablePeriod;
    // The list starts one step after the opening view, which is this week's matches. The type
    // changes with each press and the period with every second one, so the fourth press is back at
    // the start.
    const std::pair<T, P> cycle[] = {{T::Reputation, P::ThisWeek}, {T::Matches, P::AllTime},
                                     {T::Reputation, P::AllTime}, {T::Matches, P::ThisWeek}};
    for (const auto& [type, period] : cycle) {
        Tap(pad->RightShoulder());
        EXPECT_EQ(Main()->TableType(), type);
        EXPECT_EQ(Main()->TablePeriod(), period);
    }
    // From the first view a step to the left wraps round to the last one, all-time reputation.
    Tap(pad->LeftShoulder());
    EXPECT_EQ(Main()->TableType(), T::Reputation);
    EXPECT_EQ(Main()->TablePeriod(), P::AllTime);
    EXPECT_EQ(Text(Main()->GetParts().friendsListTableTitleLabel), "Reputation");
    EXPECT_EQ(Text(Main()->GetParts().friendsListTablePeriodLabel), "All time");
}

TEST_F(OnlineHighscoresTest, TheRequestsBadgeCountsUpToNinePlus) {
    const std::pair<int, const char*> cases[] = {{10, "9+"}, {9, "9"}, {0, ""}};
    for (const auto& [count, shown] : cases) {
        SCOPED_TRACE(count);
        // Each round signs in again with a new client and a new scene; the old scene is destroyed
        // on the way, so no badge carries over from the round before.
        OpenSignedIn(count);
        ASSERT_TRUE(RunUntil([&] { return client->CountOf(Operation::Script) > 0; }));
        // The rows can be complete before the requests are shown, so two more frames deliver what
        // is still queued.
        Frames(2);
        EXPECT_EQ(Main()->GetParts().friendNotifications->ActiveSelf(), count > 0);
        if (count > 0) {
            EXPECT_EQ(Text(Main()->GetParts().friendNotificationsLabel), shown);
        }
    }
}

TEST_F(OnlineHighscoresTest, TheOwnRowReadsYouWithTheNameHiddenAndOpensNothing) {
    // The settings are shared by the whole process, so the test switches this one back at its end.
    // It is set before opening, so the rows are built with it.
    QOVA::Model::GameSettings::Current().HideOnlineUsername = true;
    OpenSignedIn();
    EXPECT_EQ(Rows().back(), "- You 0");
    // The missing weekly value leaves the own row unranked, and by name it comes after Cat, so it
    // is the last one.
    UIOnlineFriendHighscoreListItem* own = Main()->ShownItems().back();
    own->Clicked();
    EXPECT_EQ(root->TopMenu(), Main());
    // A friend's row opens the comparison with that friend.
    Main()->ShownItems().front()->Clicked();
    EXPECT_EQ(root->TopMenu(), Menu<QOVA::OnlineFriendComparisonUI>());
    EXPECT_EQ(root->CurrentFriendId, "f-1");
    QOVA::Model::GameSettings::Current().HideOnlineUsername = false;
}

TEST_F(OnlineHighscoresTest, AFailedListLeavesTheTableEmptyAndTheMenuUsable) {
    state->Online.ID = "me-1";
    UseScriptedService(true);
    // No reply is queued for the friend list, so the request for it fails. The menu must become
    // usable all the same, or the player could not leave.
    Open();
    ASSERT_TRUE(RunUntil([&] { return Main()->IsInteractable(); }));
    EXPECT_TRUE(Main()->ShownItems().empty());
    EXPECT_FALSE(Main()->GetParts().friendNotifications->ActiveSelf());
}

TEST_F(OnlineHighscoresTest, SigningOutClosesAfterTheNotice) {
    OpenSignedIn();
    // The reply has to be waiting before the confirmation is accepted, because accepting sends the
    // logout.
    client->Queue(Operation::Logout, Answer::Success("{}"));
    // The sign-out input works whatever the screen's shape.
    Tap(pad->SelectButton());
    ASSERT_TRUE(Confirmation()->IsOpen());
    EXPECT_EQ(ConfirmationHeader(), "Sign out");
    Tap(pad->ButtonSouth());
    ASSERT_TRUE(RunUntil([&] { return Error()->IsOpen(); }));
    EXPECT_EQ(ErrorHeader(), "Signed out");
    Tap(pad->ButtonSouth());
    // The screens close once the notice is dismissed, and they report it a single time.
    EXPECT_EQ(closedCount, 1);
    // The save stays linked, so the next visit offers the sign-in panel.
    EXPECT_EQ(state->Online.ID, "me-1");
}

namespace {
// Repeats the fixture on a 4:3 window in place of the 16:9 default. The base set-up reads both
// sizes through these overrides before it creates the application.
class NarrowHighscoresTest : public OnlineHighscoresTest {
protected:
    int ScreenWidth() const override { return 640; }
    int ScreenHeight() const override { return 480; }
};
} // namespace

TEST_F(NarrowHighscoresTest, ANarrowScreenHidesTheSignOutButton) {
    OpenSignedIn();
    EXPECT_FALSE(Main()->GetParts().signOutButton->GetGameObject()->ActiveSelf());
}

TEST_F(OnlineHighscoresTest, TheOfflineTestServiceShowsTheCannedFriends) {
    // The save is linked to the profile of the test service, so this test needs no sign-in step.
    state->Online.ID = QOVA::TestOnlineManager::FakeProfileId;
    UseTestService();
    Open();
    // The size is compared first because all_of is true for an empty list. The portraits are part
    // of the wait, as they may be filled later than the rows appear.
    ASSERT_TRUE(RunUntil([&] {
        auto items = Main()->ShownItems();
        return items.size() == 3 &&
               std::all_of(items.begin(), items.end(), [](auto* i) { return i->GetParts().portrait->ShowsCharacter(); });
    }));
    ASSERT_TRUE(RunUntil([&] { return Main()->GetParts().friendNotifications->ActiveSelf(); }));
    EXPECT_TRUE(Main()->GetParts().portrait->ShowsCharacter());
    Shot("online_highscores");
}

} // namespace OnlineHighscoresTests
