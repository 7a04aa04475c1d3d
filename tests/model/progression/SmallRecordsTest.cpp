/*
 * Covers four small building blocks on their own: tutorial message states, friend cooldowns,
 * building upgrades and the event type used for notifications. No design tables are needed, as
 * each test makes its own objects and passes in times or values directly.
 */
#include <gtest/gtest.h>

#include "model/progression/AgencyProgression.h"
#include "model/progression/Event.h"
#include "model/progression/Online.h"
#include "model/progression/Tutorial.h"

using namespace QOVA::Model;
using Platform::DateTime;
using Platform::TimeSpan;

namespace SmallRecordsTests {

// Marking a message as seen also takes away its flag, so one key is not in both states. Setup
// forgets what was seen.
TEST(TutorialTest, SeenAndFlaggedAreSeparateStates) {
    Tutorial tutorial;
    tutorial.SetMessageFlagged("#tut1");
    EXPECT_FALSE(tutorial.HasSeenMessage("#tut1"));
    EXPECT_TRUE(tutorial.IsMessageFlagged("#tut1"));
    tutorial.SetMessageSeen("#tut1");
    EXPECT_TRUE(tutorial.HasSeenMessage("#tut1"));
    EXPECT_FALSE(tutorial.IsMessageFlagged("#tut1"));
    EXPECT_FALSE(tutorial.HasSeenMessage("#never"));
    tutorial.Setup();
    EXPECT_FALSE(tutorial.HasSeenMessage("#tut1"));
}

TEST(OnlineTest, AFriendCooldownLastsTwentyFourHours) {
    Online online;
    DateTime set{2026, 5, 1, 10, 0, 0, 0, Platform::DateTimeKind::Utc};
    online.SetFriendCooldown("friend-1", set);
    // The time is an argument, so the limit can be tested exactly: one minute before 24 hours the
    // cooldown holds, and at 24 hours it has ended with zero remaining.
    EXPECT_TRUE(online.IsOnFriendCooldown("friend-1", set.AddHours(23).AddMinutes(59)));
    EXPECT_EQ(online.GetFriendCooldownTimeRemaining("friend-1", set.AddHours(23)), TimeSpan(1, 0, 0));
    EXPECT_FALSE(online.IsOnFriendCooldown("friend-1", set.AddHours(24)));
    EXPECT_EQ(online.GetFriendCooldownTimeRemaining("friend-1", set.AddHours(24)), TimeSpan::Zero());
    EXPECT_FALSE(online.IsOnFriendCooldown("stranger", set));
    // An empty friend name is ignored; the one entry is still friend-1.
    online.SetFriendCooldown("", set);
    EXPECT_EQ(online.FriendCooldowns.size(), 1u);
    EXPECT_FALSE(online.HasID());
    online.ID = "abc";
    EXPECT_TRUE(online.HasID());
}

// Upgrades are keyed by the first argument, so the second call for 3 overwrites option and colour
// instead of adding an entry.
TEST(AgencyProgressionTest, SettingAnUpgradeTwiceKeepsTheLast) {
    AgencyProgression agency;
    agency.SetUpgrade(3, 1, 0.1f, 0.2f, 0.3f, 1.0f);
    agency.SetUpgrade(3, 2, 0.5f, 0.5f, 0.5f, 0.5f);
    ASSERT_EQ(agency.Upgrades.size(), 1u);
    EXPECT_EQ(agency.Upgrades.at(3).OptionIndex, 2);
    EXPECT_EQ(agency.Upgrades.at(3).Color(), Platform::Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(ModelEventTest, DroppedSubscriptionsAreNotCalledEvenDuringARaise) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first listener because that listener captures it by reference; it is
    // filled in afterwards.
    Subscription second;
    auto first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Reset();
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    // The first listener drops the second while this raise is under way, and the second must
    // already be skipped in the same raise.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2"}));
    {
        // A subscription ends with the object returned by Subscribe, so this one is gone at the
        // closing brace, before Invoke(3).
        auto scoped = event.Subscribe([&](int) { calls.push_back("scoped"); });
    }
    event.Invoke(3);
    EXPECT_EQ(calls.back(), "first 3");
    // Copying an event does not copy its listeners, so a copied record does not notify those of
    // the original.
    Event<int> copy = event;
    EXPECT_EQ(copy.ListenerCount(), 0u);
}

} // namespace SmallRecordsTests
