/*
 * Checks how Event and its Subscription handles control the life of a handler, then how Device
 * filters links and keeps its mobile flag. A handler is called while its handle is active and an
 * event still holds it, and either side may end first. The event tests record what the handlers
 * receive, so a missing or extra call shows up in the final comparison.
 */
#include <gtest/gtest.h>

#include "engine/Device.h"
#include "engine/Event.h"
#include "support/LogCapture.h"

using namespace Engine;

TEST(EngineEvent, SubscriptionsEndWithTheirHandle) {
    Event<int> changed;
    std::vector<int> seen;
    {
        Subscription sub = changed.Subscribe([&](int v) { seen.push_back(v); });
        changed.Invoke(1);
    }
    changed.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(EngineEvent, HandlersMayUnsubscribeWhileRaised) {
    Event<> fired;
    int a = 0, b = 0;
    // Both handles are declared ahead of the handlers, so the first handler can refer to sb before
    // it is filled in.
    Subscription sa, sb;
    sa = fired.Subscribe([&] {
        ++a;
        sb.Reset(); // b is not called in this raise any more
    });
    sb = fired.Subscribe([&] { ++b; });
    fired.Invoke();
    fired.Invoke();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}

TEST(EngineEvent, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription sub;
    {
        Event<> shortLived;
        sub = shortLived.Subscribe([] {});
    }
    // The event is already gone, so the reset has to work without reaching into it.
    sub.Reset();
    EXPECT_FALSE(sub.IsActive());
}

TEST(EngineEvent, MovedCopiedAndUnusedEventsBehaveAsEmptyOnes) {
    Event<int> unused;
    unused.Invoke(1);
    unused.Clear();
    EXPECT_FALSE(unused.HasSubscribers());
    EXPECT_EQ(unused.SubscriberCount(), 0u);

    std::vector<int> seen;
    Event<int> first;
    Subscription sub = first.Subscribe([&](int v) { seen.push_back(v); });
    // The handlers go with a move; the moved-from event can be listened to afresh.
    Event<int> second(std::move(first));
    second.Invoke(1);
    first.Invoke(2);
    EXPECT_FALSE(first.HasSubscribers());
    Subscription again = first.Subscribe([&](int v) { seen.push_back(10 * v); });
    first.Invoke(3);
    // A copy starts with no handlers; assigning a moved event drops the target's own.
    Event<int> copy(second);
    copy.Invoke(4);
    Event<int> target;
    Subscription dropped = target.Subscribe([&](int v) { seen.push_back(100 * v); });
    target = std::move(second);
    target.Invoke(5);
    EXPECT_FALSE(dropped.IsActive());
    // 1 came through second, 30 is 10 * 3 from the new handler on first, and 5 came through
    // target. The values 2 and 4 found no handler, and a surviving old handler on target would
    // have added 500.
    EXPECT_EQ(seen, (std::vector<int>{1, 30, 5}));
    // The handle was made on first but still controls the handler after two moves, so 6 is not
    // recorded.
    sub.Reset();
    target.Invoke(6);
    EXPECT_EQ(target.SubscriberCount(), 0u);
    EXPECT_EQ(seen, (std::vector<int>{1, 30, 5}));
}

TEST(EngineDevice, OnlyHttpsPagesOpen) {
    QOVATest::LogCapture log;
    struct Case {
        const char* url;
        bool openable;
    };
    for (Case c : {Case{"https://example.com/page", true}, Case{"HTTPS://example.com", true},
                   Case{"http://example.com", false}, Case{"file:///etc/passwd", false}, Case{"https://", false},
                   Case{"https://example.com/a b", false}, Case{"javascript:alert(1)", false}, Case{"", false}}) {
        EXPECT_EQ(Device::IsOpenableURL(c.url), c.openable) << c.url;
    }
    EXPECT_FALSE(Device::OpenURL("http://example.com"));
    EXPECT_TRUE(log.Contains("https"));
}

TEST(EngineDevice, MobileFlagAndLanguage) {
    EXPECT_FALSE(Device::IsMobile());
    Device::SetIsMobile(true);
    EXPECT_TRUE(Device::IsMobile());
    // The flag is set without an object and would carry over into later tests in the same process.
    Device::SetIsMobile(false);
    EXPECT_FALSE(Device::Language().empty());
}
