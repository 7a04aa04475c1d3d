/*
 * Drives tweens by hand through the shared TweenManager and checks the values, callbacks and
 * lifetime that result. Tests either advance the manager in fixed steps or place a single tween
 * with Goto. They cover killing, delays, loops, dead targets and sequences, whose children are
 * played by the sequence and not by the manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // The manager is a singleton, while the callbacks capture test locals by reference. A tween
    // left over from one test would write to variables that no longer exist, so it is emptied on
    // both sides.
    void SetUp() override { TweenManager::Instance().KillAll(); }
    void TearDown() override { TweenManager::Instance().KillAll(); }
    // The manager takes a scaled and a real time step. With the defaults each frame is 0.1 s, so
    // Frames(5) is half of a one-second tween.
    static void Frames(int n, float scaled = 0.1f, float real = 0.1f) {
        for (int i = 0; i < n; ++i) TweenManager::Instance().Update(scaled, real);
    }
    // Only its address is used, as the key that tweens are found and killed by.
    int target = 0;
};

} // namespace

TEST_F(TweenTest, ValueReachesEndAndCompletesOnce) {
    float value = -1;
    int completions = 0;
    Tweens::Value(&target, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; })->OnComplete([&] { ++completions; });
    Frames(5);
    EXPECT_NEAR(value, 5, 1e-4f);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    // This runs to 1.5 s, past the end: the value must stop at 10 and the completion must not fire
    // again.
    Frames(10);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(&target));
}

TEST_F(TweenTest, RealTimeRunsWhileTimeScaleIsZeroAndScaledDoesNot) {
    float scaled = 0, real = 0;
    Tweens::Value(&target, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
    Tweens::Value(&target, 0.0f, 1.0f, 1.0f, [&](float v) { real = v; })->SetRealTime();
    // Scaled time stands still while real time advances by 0.5 s, so only the tween marked
    // SetRealTime moves.
    Frames(5, 0.0f, 0.1f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillWithoutCompletionSkipsCallbackAndKillWithCompletionJumpsToEnd) {
    float a = 0, b = 0;
    bool aDone = false, bDone = false;
    auto ta = Tweens::Value(&target, 0.0f, 1.0f, 1.0f, [&](float v) { a = v; });
    ta->OnComplete([&] { aDone = true; });
    int other = 0;
    Tweens::Value(&other, 0.0f, 1.0f, 1.0f, [&](float v) { b = v; })->OnComplete([&] { bDone = true; });
    Frames(2);
    // Kill returns how many tweens it ended. Without the second argument the value stays where it
    // was, 0.2 after two frames; with true it jumps to the end value and runs OnComplete.
    EXPECT_EQ(Tweens::Kill(&target), 1);
    EXPECT_EQ(Tweens::Kill(&other, true), 1);
    Frames(20);
    EXPECT_FALSE(aDone);
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    EXPECT_TRUE(bDone);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FALSE(Tweens::IsTweening(ta->Id()));
}

TEST_F(TweenTest, KillByTargetAndIdLeavesOtherTweensOfTheTarget) {
    // These setters are empty because only the ids matter here.
    auto first = Tweens::Value(&target, 0.0f, 1.0f, 1.0f, {});
    auto second = Tweens::Value(&target, 0.0f, 1.0f, 1.0f, {});
    EXPECT_EQ(Tweens::Kill(&target, first->Id()), 1);
    EXPECT_FALSE(Tweens::IsTweening(first->Id()));
    EXPECT_TRUE(Tweens::IsTweening(second->Id()));
    EXPECT_EQ(Tweens::Kill(&target, first->Id()), 0);
}

TEST_F(TweenTest, DelayWaitsAndStartCapturesTheCurrentValue) {
    float value = 3;
    bool started = false;
    // The start value is read through the getter when the delay ends, not when the tween is
    // created.
    Tweens::FromCurrent(&target, std::function<float()>([&] { return value; }), 0.0f, 1.0f, [&](float v) { value = v; })
        ->SetDelay(0.5f)
        .OnStart([&] { started = true; });
    Frames(4);
    EXPECT_FALSE(started);
    value = 8; // changed during the delay: the tween starts from here
    Frames(2);
    EXPECT_TRUE(started);
    Frames(4);
    // Ten frames make 1 s, of which 0.5 s was delay, so the tween from 8 to 0 is halfway.
    EXPECT_NEAR(value, 8 * 0.5f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndPingPongCounts) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float at25, at35, endValue, total;
    };
    const Case cases[] = {
        {"restart x3", 3, LoopType::Restart, 0.5f, 0.5f, 1, 3},
        {"yoyo x2 ends at start", 2, LoopType::Yoyo, 0.5f, 0.5f, 0, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each iteration has its own v and done, so no tween that captures them may remain when
        // the next one begins.
        TweenManager::Instance().KillAll();
        float v = -1;
        bool done = false;
        auto t = Tweens::Value(&target, 0.0f, 1.0f, 1.0f, [&](float x) { v = x; });
        t->SetLoops(c.loops, c.type).OnComplete([&] { done = true; });
        EXPECT_FLOAT_EQ(t->TotalDuration(), c.total);
        // Both points are midway through the last pass: 2.5 is in the third restart pass, and 1.5
        // is in the second yoyo pass, which runs backwards. Both give 0.5.
        t->Goto(c.loops == 3 ? 2.5f : 1.5f);
        EXPECT_NEAR(v, c.at25, 1e-4f);
        // Goto beyond the total stops at the end. After two yoyo passes that is the start value,
        // 0.
        t->Goto(10);
        EXPECT_FLOAT_EQ(v, c.endValue);
        EXPECT_TRUE(done);
    }
    // Two round trips after the first pass: 5 passes, ends at the end value.
    auto ping = Tweens::Value(&target, 0.0f, 1.0f, 0.5f, {});
    ping->SetDelay(0.2f).SetPingPong(2);
    EXPECT_FLOAT_EQ(ping->TotalDuration(), 0.2f + 0.5f * 5);
}

TEST_F(TweenTest, InfiniteLoopNeverCompletesUntilKilled) {
    float v = 0;
    bool done = false;
    auto t = Tweens::Value(&target, 0.0f, 1.0f, 0.5f, [&](float x) { v = x; });
    t->SetPingPong(-1).OnComplete([&] { done = true; });
    // Ten seconds make 20 passes of 0.5 s, and a count of -1 still never completes.
    Frames(100);
    EXPECT_FALSE(done);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    Tweens::Kill(&target);
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, SequenceAppendJoinIntervalAndCallbackInOrder) {
    std::vector<std::string> log;
    float a = 0, b = 0;
    auto seq = Tweens::Sequence();
    // OnComplete returns a reference, so shared_from_this gets back the shared pointer that Append
    // takes.
    seq->Append(Tweens::Value(&target, 0.0f, 1.0f, 0.2f, [&](float v) {
                    a = v;
                })->OnComplete([&] {
                      log.push_back("a");
                  }).shared_from_this());
    // Join starts b together with a, at 0. As b lasts 0.4 s, the interval runs from 0.4 to 0.5,
    // and the callback falls at 0.5, before the sequence's own completion.
    seq->Join(Tweens::Value(&target, 0.0f, 2.0f, 0.4f, [&](float v) { b = v; }));
    seq->AppendInterval(0.1f);
    seq->AppendCallback([&] { log.push_back("call"); });
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->TotalDuration(), 0.5f);
    EXPECT_EQ(TweenManager::Instance().Count(), 1u); // children left the manager
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_FLOAT_EQ(a, 1);
    // At 0.3 s b has done three quarters of its 0.4 s, so it is at 1.5 of 2.
    EXPECT_NEAR(b, 1.5f, 1e-4f);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "call", "done"}));
    EXPECT_FLOAT_EQ(b, 2);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringUpdate) {
    int chained = 0;
    auto first = Tweens::Value(&target, 0.0f, 1.0f, 0.1f, {});
    first->OnComplete([&] {
        // This kills by the target of the tween that is just completing and then adds a new one,
        // both while the manager is inside Update.
        Tweens::Kill(&target);
        Tweens::DelayedCall(0.2f, [&] { ++chained; });
    });
    Frames(1);
    EXPECT_EQ(chained, 0);
    Frames(3);
    EXPECT_EQ(chained, 1);
}

TEST_F(TweenTest, DeadTargetEndsQuietly) {
    bool alive = true, done = false;
    float v = 0;
    Tweens::Value(&target, 0.0f, 1.0f, 1.0f, [&](float x) {
        v = x;
    })->SetTarget(&target, [&] {
          // The second argument tells whether the target still lives. Once it returns false the
          // tween is dropped without another setter call or OnComplete, so v keeps the 0.2 from
          // before.
          return alive;
      }).OnComplete([&] { done = true; });
    Frames(2);
    alive = false;
    Frames(20);
    EXPECT_FALSE(done);
    EXPECT_NEAR(v, 0.2f, 1e-4f);
    EXPECT_FALSE(Tweens::IsTweening(&target));
}

TEST_F(TweenTest, CurveEaseAndPathThroughPoints) {
    float v = 0;
    auto t = Tweens::Value(&target, 0.0f, 10.0f, 1.0f, [&](float x) { v = x; });
    // The curve rises to 1 at the middle and returns to 0, so the tween ends on its start value:
    // the curve, not the end value, decides where it finishes.
    t->SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
    t->Goto(0.5f);
    EXPECT_FLOAT_EQ(v, 10);
    t->Goto(1);
    EXPECT_FLOAT_EQ(v, 0);

    std::vector<Platform::Vector3> seen;
    auto p = Tweens::Path(&target, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1.0f,
                          [&](const Platform::Vector3& q) { seen.push_back(q); });
    p->Goto(0.5f);
    p->Goto(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].x, 1, 1e-4f);
    EXPECT_NEAR(seen[0].y, 1, 1e-4f);
    EXPECT_EQ(seen[1], Platform::Vector3(2, 0, 0));
}

TEST_F(TweenTest, LoopedSequenceReplaysChildrenAndCallbacksEveryPass) {
    struct Probe {
        float elapsed, a, b;
    };
    struct Case {
        const char* name;
        LoopType type;
        std::vector<Probe> probes; // mid-frame points, away from the pass boundaries
    };
    // One pass lasts 0.4 s: a, then the callback at 0.2, then b. With restart, 0.5 is 0.1 into the
    // second pass, so b must be back at 0. With yoyo the same 0.5 is 0.1 into the backward pass,
    // at position 0.3, where a is 1 and b is 0.5.
    const Case cases[] = {
        {"restart", LoopType::Restart, {{0.1f, 0.5f, 0}, {0.3f, 1, 0.5f}, {0.5f, 0.5f, 0}, {1.1f, 1, 0.5f}}},
        {"yoyo", LoopType::Yoyo, {{0.1f, 0.5f, 0}, {0.5f, 1, 0.5f}, {0.7f, 0.5f, 0}, {0.9f, 0.5f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float a = 0, b = 0;
        int aDone = 0, calls = 0, done = 0;
        auto seq = Tweens::Sequence();
        seq->Append(Tweens::Value(&target, 0.0f, 1.0f, 0.2f, [&](float v) {
                        a = v;
                    })->OnComplete([&] {
                          ++aDone;
                      }).shared_from_this());
        seq->AppendCallback([&] { ++calls; });
        seq->Append(Tweens::Value(&target, 0.0f, 1.0f, 0.2f, [&](float v) { b = v; }));
        seq->SetLoops(3, c.type).OnComplete([&] { ++done; });
        for (const Probe& p : c.probes) {
            seq->Goto(p.elapsed);
            EXPECT_NEAR(a, p.a, 1e-3f) << p.elapsed;
            EXPECT_NEAR(b, p.b, 1e-3f) << p.elapsed;
        }
        seq->Goto(1.2f);
        // Each pass counts once, the backward one included.
        EXPECT_EQ(aDone, 3);
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(a, 1) << "the third pass runs forwards";
        EXPECT_FLOAT_EQ(b, 1);
    }
}

TEST_F(TweenTest, LoopedSequencePlaysEveryPassItCrossesInOneStepAndNestedSequencesToo) {
    int outer = 0, inner = 0, innerDone = 0;
    auto nested = Tweens::Sequence();
    nested->AppendInterval(0.02f);
    nested->AppendCallback([&] { ++inner; });
    nested->AppendInterval(0.06f);
    nested->OnComplete([&] { ++innerDone; });
    auto seq = Tweens::Sequence();
    seq->Append(nested);
    seq->AppendCallback([&] { ++outer; });
    seq->AppendInterval(0.02f);
    seq->SetLoops(4);
    // A pass is 0.08 s nested plus 0.02 s. By 0.25 s the inner callback was due at 0.02, 0.12 and
    // 0.22, while the nested end and the outer callback were due only at 0.08 and 0.18.
    Frames(1, 0.25f); // two and a half passes at once
    EXPECT_EQ(inner, 3);
    EXPECT_EQ(innerDone, 2) << "the third pass is halfway through its nested sequence";
    EXPECT_EQ(outer, 2);
    Frames(3);
    EXPECT_EQ(inner, 4);
    EXPECT_EQ(innerDone, 4);
    EXPECT_EQ(outer, 4);
    EXPECT_FALSE(seq->IsActive());
}
