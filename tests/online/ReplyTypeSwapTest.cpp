#include <gtest/gtest.h>

#include "OnlineFeatureSupport.h"
#include "online/OnlineFriendData.h"
#include "online/OnlinePlayer.h"
#include "support/ContentSwaps.h"

using namespace QOVA;
using namespace OnlineTest;

namespace ReplyTypeSwapTests {

using ReplyTypeSwaps = OnlineFeatureFixture;

const char* FriendsReply = R"({"friends":{
    "f-1":{"displayName":"Ann","playedThisWeek":true,"belvyPin":"#pin02","level":4,"prestige":1,
           "reputationPoints":90,"xpNormalized":0.5,"dateAdded":86400000}},
  "ownData":{"playedThisWeek":true,"level":9}})";

// Every field of a friends reply given each other JSON type (and numbers no field can hold): the list
// still arrives, the friend keeps the default of that field, and a line names the field.
TEST_F(ReplyTypeSwaps, EveryFieldOfAFriendsReplyKeepsItsDefaultAndIsNamed) {
    for (const auto& swap : QOVATest::TypeSwaps(FriendsReply, 2)) {
        // The friend's id is the record's key; the record itself and "ownData" are whole parts.
        if (swap.path == "$.friends" || swap.path == "$.friends.f-1" || swap.path == "$.ownData") continue;
        // A fresh service each time: a friend read once is kept in its cache.
        service = std::make_unique<BackendManager>(client);
        InitService();
        QOVATest::LogCapture swapLog;
        QueueData("get_friend_list", swap.text);
        bool answered = false;
        std::shared_ptr<OnlinePlayer> ann;
        EXPECT_NO_THROW(service->GetFriendsList(
            [&](bool, const OnlinePlayerList* players) {
                answered = true;
                if (players)
                    for (const auto& p : *players)
                        if (p->ID == "f-1") ann = p;
            },
            false));
        Deliver();
        ASSERT_TRUE(answered) << swap.path;
        if (swap.path.rfind("$.friends.f-1.", 0) != 0) continue;
        ASSERT_NE(ann, nullptr) << swap.path;
        // The reply reader's own conversions: true counts as 1, a number as a flag, a large number
        // that fits a float is one; null is no value.
        const bool text = swap.field == "displayName" || swap.field == "belvyPin";
        const bool converts = swap.found == "null" || (swap.found == "true" && !text) ||
                              (swap.found == "7" && swap.field == "playedThisWeek") ||
                              (swap.field == "xpNormalized" && swap.found != "-1e+300" && swap.found[0] != '"' &&
                               swap.found[0] != '[' && swap.found[0] != '{');
        if (converts) continue;
        EXPECT_TRUE(swapLog.Contains("reply field \"" + swap.field + "\": expected"))
            << swap.path << " = " << swap.found << " went unlogged";
        if (swap.field == "displayName") {
            EXPECT_EQ(ann->Name, "") << swap.found;
        }
        if (swap.field == "level") {
            EXPECT_EQ(ann->FriendData->Level, 1) << swap.found;
        }
        if (swap.field == "dateAdded") {
            EXPECT_EQ(ann->FriendData->DateAdded, Platform::DateTime()) << swap.found;
        }
    }
}

// A "dateAdded" near 9e18 milliseconds is held to the calendar's last day instead of overflowing.
TEST_F(ReplyTypeSwaps, AHostileDateAddedLandsOnTheCalendarsEnd) {
    QueueData("get_friend_list", R"({"friends":{"f-1":{"displayName":"Ann","dateAdded":9000000000000000000}}})");
    std::shared_ptr<OnlinePlayer> ann;
    service->GetFriendsList(
        [&](bool, const OnlinePlayerList* players) {
            if (players && !players->empty()) ann = (*players)[0];
        },
        false);
    Deliver();
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->FriendData->DateAdded.Year(), 9999);
}

} // namespace ReplyTypeSwapTests
