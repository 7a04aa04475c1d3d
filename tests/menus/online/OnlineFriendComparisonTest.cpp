/*
 * Checks how a player is compared with a friend: first the scoring rule on hand-made stats, then
 * the screen with scripted replies, with an unknown friend and with the offline test service.
 * CompareWith queues the service's answers, opens the online screen and clicks the friend's row;
 * the tests then read labels, colours, faces and panels through P(). The player stands on the left
 * of a stat row and the friend on the right, while a score counts from the friend's side. The
 * agency renderer is checked on entering and leaving its view, since it should run just while that
 * view is up.
 */
#include "OnlineScreenFixture.h"

#include "engine/ui/RawImage.h"
#include "menus/online/AgencyComparisonRenderer.h"
#include "menus/online/OnlineFriendComparisonUI.h"
#include "menus/online/OnlineMainMenuUI.h"
#include "menus/online/UIOnlineFriendHighscoreListItem.h"
#include "menus/online/UIOnlinePlayerComparisonBio.h"
#include "menus/online/UIOnlinePortrait.h"
#include "online/OnlineFriendData.h"
#include "ui/UINameBadge.h"

using namespace OnlineScreenTest;
using QOVA::OnlineFriendComparisonUI;
using QOVA::OnlineMainMenuUI;

namespace {

// An empty list still gives the player a FriendData, one without stats. That differs from a player
// whose FriendData is null, and the table of cases below tries both.
std::shared_ptr<QOVA::OnlinePlayer> WithStats(std::initializer_list<std::pair<const char*, int>> stats) {
    auto player = std::make_shared<QOVA::OnlinePlayer>();
    player->FriendData = std::make_shared<QOVA::OnlineFriendData>(false);
    for (const auto& [key, value] : stats) player->FriendData->Stats[key] = value;
    return player;
}

class OnlineFriendComparisonTest : public OnlineScreenFixture {
protected:
    OnlineFriendComparisonUI* Compare() const { return Menu<OnlineFriendComparisonUI>(); }
    const OnlineFriendComparisonUI::Parts& P() const { return Compare()->GetParts(); }
    // Signed in with these friends; the friend's row is chosen from the highscores.
    void CompareWith(const std::string& friendsReply, const std::string& friendId) {
        // The identity and both replies are in place before Open, so they are ready when the
        // screen asks for them.
        state->Online.ID = "me-1";
        state->Online.Username = "Me";
        UseScriptedService(true);
        client->QueueScript("get_friend_list", Answer::Script(200, friendsReply));
        client->QueueScript("get_friend_requests", Answer::Script(200, R"({"requestsList":[]})"));
        Open();
        // Two rows are the friend and the player's own entry.
        ASSERT_TRUE(RunUntil([&] { return Menu<OnlineMainMenuUI>()->ShownItems().size() >= 2; }));
        // The row is picked by friend id, so the order of the table does not matter.
        for (auto* item : Menu<OnlineMainMenuUI>()->ShownItems())
            if (item->FriendId() == friendId) item->Clicked();
        ASSERT_EQ(root->TopMenu(), Compare());
        // The menu can be on top before the friend's data is in, so the tests read its labels
        // after FriendShown is set.
        ASSERT_TRUE(RunUntil([&] { return Compare()->FriendShown() != nullptr; }));
    }
};

} // namespace

TEST(OnlineFriendComparisonRules, TheWeeklyScoreAndTheFaces) {
    struct Case {
        const char* what;
        std::shared_ptr<QOVA::OnlinePlayer> player, friendPlayer;
        // The friend's lead: 1 up for each weekly stat where the friend is ahead, 1 down where the
        // player is, and nothing for a tie.
        int score;
        const char* playerFace;
        const char* friendFace;
    };
    // In "one each", matches of 1 against 3 give 1 and reputation of 9 against 5 gives -1, so the
    // sum is 0. With the missing stat, 4 against 0 gives -1 and reputation ties at 0, so the sum
    // is -1. The all-time 99 adds nothing.
    const Case cases[] = {
        {"the friend leads both", WithStats({{"weekly_matches", 1}, {"weekly_rep", 1}}),
         WithStats({{"weekly_matches", 3}, {"weekly_rep", 5}}), 2, "disappointed player", "happy player"},
        {"one each", WithStats({{"weekly_matches", 1}, {"weekly_rep", 9}}),
         WithStats({{"weekly_matches", 3}, {"weekly_rep", 5}}), 0, "content player", "content player"},
        {"equal weeks, all time aside", WithStats({{"weekly_matches", 2}, {"weekly_rep", 2}, {"all_time_rep", 99}}),
         WithStats({{"weekly_matches", 2}, {"weekly_rep", 2}}), 0, "content player", "content player"},
        {"a missing stat counts as 0", WithStats({{"weekly_matches", 4}}), WithStats({}), -1, "happy player",
         "disappointed player"},
        {"no friend data counts as 0", std::make_shared<QOVA::OnlinePlayer>(), WithStats({{"weekly_rep", 1}}), 1,
         "disappointed player", "happy player"},
        {"the player leads both", WithStats({{"weekly_matches", 5}, {"weekly_rep", 5}}), WithStats({}), -2,
         "happy player", "disappointed player"},
    };
    for (const Case& c : cases) {
        const int score = OnlineFriendComparisonUI::WeeklyScore(c.player.get(), c.friendPlayer.get());
        EXPECT_EQ(score, c.score) << c.what;
        // One score serves both faces. Above 0 is happy, 0 content and below 0 disappointed, so
        // the player's face takes the sign reversed: a score of 2 is read as -2 for the player and
        // 2 for the friend.
        EXPECT_EQ(OnlineFriendComparisonUI::GetExpressionForScore(-score), c.playerFace) << c.what;
        EXPECT_EQ(OnlineFriendComparisonUI::GetExpressionForScore(score), c.friendFace) << c.what;
    }
}

TEST_F(OnlineFriendComparisonTest, StatsAreColouredByWhoLeadsAndTheFacesFollowTheWeek) {
    // Ann leads both weekly stats, 4 to 2 and 6 to 1. All-time matches tie at 10, and her
    // all_time_rep is left out to try the default.
    CompareWith(R"({"friends":{
        "f-1":{"displayName":"Ann","playedThisWeek":true,"level":7,"reputationPoints":400,
               "stats":{"weekly_matches":4,"weekly_rep":6,"all_time_matches":10}}},
      "ownData":{"playedThisWeek":true,"stats":{"weekly_matches":2,"weekly_rep":1,"all_time_matches":10,"all_time_rep":3}}})",
                "f-1");
    auto* week = P().matchesMadeThisWeekStatRow;
    EXPECT_EQ(Text(week->leftStatLabel), "2");
    EXPECT_EQ(Text(week->rightStatLabel), "4");
    // Colours compare the two sides of one row: red for the lower number, green for the higher,
    // yellow on both for a tie.
    EXPECT_EQ(week->leftStatLabel->GetColor(), week->red);
    EXPECT_EQ(week->rightStatLabel->GetColor(), week->green);
    auto* allTime = P().matchesMadeAllTimeStatRow;
    EXPECT_EQ(allTime->leftStatLabel->GetColor(), allTime->yellow);
    EXPECT_EQ(allTime->rightStatLabel->GetColor(), allTime->yellow);
    // The friend never gained reputation all time: 0, and the player's 3 shows green.
    auto* repAll = P().reputationAllTimeStatRow;
    EXPECT_EQ(Text(repAll->rightStatLabel), "0");
    EXPECT_EQ(repAll->leftStatLabel->GetColor(), repAll->green);
    // One point each for weekly matches and weekly reputation; the all-time rows do not count.
    EXPECT_EQ(Compare()->WeeklyScoreShown(), 2);
    EXPECT_EQ(P().clientPortrait->Expression(), "disappointed player");
    EXPECT_FALSE(P().friendPortrait->ShowsCharacter()); // the service had no avatar for Ann
    // The friend's badge reads the service's values, the reputation kept within its range.
    ASSERT_NE(P().friendNameBadge->Player(), nullptr);
    EXPECT_EQ(P().friendNameBadge->Player()->FirstName, "Ann");
    // The 400 in the reply comes out as 100.
    EXPECT_EQ(P().friendNameBadge->Player()->ReputationPoints(), 100);
    EXPECT_TRUE(P().friendNameBadge->GetGameObject()->ActiveSelf());
}

TEST_F(OnlineFriendComparisonTest, TheViewsCycleAndBackReturnsToTheHighscores) {
    // Even an empty ownData gives the player a row, so the table reaches the two rows CompareWith
    // waits for.
    CompareWith(R"({"friends":{"f-1":{"displayName":"Ann","playedThisWeek":true}},"ownData":{}})", "f-1");
    EXPECT_TRUE(P().statsPanel->ActiveSelf());
    EXPECT_FALSE(P().personalityPanel->ActiveSelf());
    EXPECT_TRUE(P().showPersonalityButton->GetGameObject()->ActiveSelf());
    Click(P().showPersonalityButton);
    EXPECT_FALSE(P().statsPanel->ActiveSelf());
    EXPECT_FALSE(P().clientNameBadge->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(P().personalityPanel->ActiveSelf());
    EXPECT_EQ(Text(P().friendBio->GetParts().nameLabel), "Ann");
    // Still idle here: the renderer starts with the agency view, not with the menu.
    EXPECT_FALSE(P().agencyComparisonRenderer->IsShowing());
    Click(P().showAgencyButton);
    EXPECT_TRUE(P().agencyPanel->ActiveSelf());
    // The service had no agency for Ann.
    EXPECT_TRUE(P().friendAgencyMissingImage->ActiveSelf());
    // It runs even though there is no friend's agency to draw, as the player's own image takes its
    // texture from it.
    EXPECT_TRUE(P().agencyComparisonRenderer->IsShowing());
    EXPECT_EQ(P().clientAgencyImage->renderTexture, P().agencyComparisonRenderer->LocalAgencyTexture());
    Click(P().showIDCardButton);
    // Leaving the agency view stops both cameras.
    EXPECT_FALSE(P().agencyComparisonRenderer->IsShowing());
    EXPECT_TRUE(P().statsPanel->ActiveSelf());
    EXPECT_TRUE(P().clientNameBadge->GetGameObject()->ActiveSelf());
    // The pad's B steps back to the table.
    Tap(pad->ButtonEast());
    EXPECT_EQ(root->TopMenu(), Menu<OnlineMainMenuUI>());
    // Going back one menu must not count as closing the online screen.
    EXPECT_EQ(closedCount, 0);
}

TEST_F(OnlineFriendComparisonTest, AFriendNotInTheListShowsOnlyTheStatsPanel) {
    state->Online.ID = "me-1";
    UseScriptedService(true);
    Open();
    // The id is set before the push, so it is there when the menu opens and looks for the friend.
    root->CurrentFriendId = "nobody";
    ASSERT_TRUE(root->PushMenu<OnlineFriendComparisonUI>(true));
    // With nobody to find there is no event to wait for, so a few frames are run and the friend
    // must still be null.
    Frames(5);
    EXPECT_EQ(Compare()->FriendShown(), nullptr);
    EXPECT_TRUE(P().statsPanel->ActiveSelf());
    EXPECT_FALSE(P().friendNameBadge->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(P().friendPortrait->ShowsCharacter());
}

TEST_F(OnlineFriendComparisonTest, TheOfflineTestServiceComparesWithACannedFriend) {
    state->Online.ID = QOVA::TestOnlineManager::FakeProfileId;
    UseTestService();
    Open();
    auto* main = Menu<OnlineMainMenuUI>();
    // Rows can appear before their portraits are ready, so both are awaited. The size check also
    // matters because all_of is true for an empty list.
    ASSERT_TRUE(RunUntil([&] {
        auto items = main->ShownItems();
        return items.size() == 3 &&
               std::all_of(items.begin(), items.end(), [](auto* i) { return i->GetParts().portrait->ShowsCharacter(); });
    }));
    // The pad's focus walks the table; A opens the friend it stands on.
    Key(SDLK_DOWN);
    main->ShownItems()[1]->Clicked();
    ASSERT_EQ(root->TopMenu(), Compare());
    ASSERT_TRUE(RunUntil([&] { return Compare()->FriendShown() != nullptr; }));
    EXPECT_TRUE(P().friendPortrait->ShowsCharacter());
    EXPECT_TRUE(P().clientPortrait->ShowsCharacter());
    Shot("online_friend_comparison");
    Click(P().showPersonalityButton);
    Shot("online_friend_comparison_personality");
    // The test service invents the friend's agency; both buildings are drawn side by side.
    Click(P().showAgencyButton);
    // The friend's agency may arrive after the view has opened; its image becoming active marks
    // the moment, and the missing sign must then be off.
    ASSERT_TRUE(RunUntil([&] { return P().friendAgencyImage->GetGameObject()->ActiveSelf(); }));
    EXPECT_FALSE(P().friendAgencyMissingImage->ActiveSelf());
    EXPECT_TRUE(P().agencyComparisonRenderer->IsShowing());
    Shot("online_friend_comparison_agency");
    // Hiding the menu stops the cameras too.
    Compare()->Hide();
    EXPECT_FALSE(P().agencyComparisonRenderer->IsShowing());
}

TEST(AgencyComparisonRendererRules, TheSampleAgencyIsFourWhiteLevels) {
    const auto fake = QOVA::AgencyComparisonRenderer::FakeFriendProgression();
    // A size of 4 together with the keys 0 to 3 found below leaves no room for a stray level.
    ASSERT_EQ(fake.Upgrades.size(), 4u);
    const int options[] = {0, 1, 0, 1};
    for (int level = 0; level < 4; ++level) {
        // Checked first because at() throws when the key is missing.
        ASSERT_TRUE(fake.Upgrades.count(level));
        EXPECT_EQ(fake.Upgrades.at(level).OptionIndex, options[level]);
        EXPECT_EQ(fake.Upgrades.at(level).Color(), Platform::Color(1, 1, 1, 1));
    }
}
