/*
 * Checks routines, the coroutines a component owns and the engine resumes as frames go by. A test
 * starts one on a Host, runs a known number of frames and looks at what the routine wrote through
 * pointers to the test's locals. The waits differ in the clock they follow: scaled time, real
 * time, frames, fixed steps or a condition. Later tests cover how routines end, be it by handle,
 * with their owner, from inside or by an exception.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ObjectRef.h"
#include "engine/Wait.h"
#include "support/LogCapture.h"

using namespace Engine;
using EngineTest::EngineFixture;

namespace {
struct Host : Component {};

Host* NewHost(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }

// Writes through the caller's pointer after the wait, so the target must outlive the routine. The
// wait uses scaled time but the recorded moment is unscaled, which makes a pause in between
// visible.
Routine AfterScaled(double seconds, double* endedAtReal) {
    co_await Wait::Seconds(seconds);
    *endedAtReal = Time::UnscaledTime();
}

Routine Steps(std::vector<std::string>* log) {
    log->push_back("begin");
    co_await Wait::NextFrame();
    log->push_back("frame");
    co_await Wait::EndOfFrame();
    log->push_back("end of frame");
    co_await Wait::Frames(3);
    log->push_back("three frames");
}
} // namespace

TEST_F(EngineFixture, ScaledWaitStandsStillWhileTimeScaleIsZero) {
    Host* host = NewHost();
    double ended = -1;
    double start = Time::UnscaledTime();
    host->StartRoutine(AfterScaled(2, &ended));
    app.RunFrames(60); // 1 s
    Time::SetTimeScale(0);
    app.RunFrames(300); // 5 s of real time, no scaled time
    EXPECT_LT(ended, 0);
    Time::SetTimeScale(1);
    ASSERT_TRUE(app.RunUntil([&] { return ended >= 0; }, 600));
    // 1 s ran before the pause, 5 s passed during it and 1 s was left afterwards, which makes 7 s
    // of unscaled time. The 0.05 leaves room for three frames of 1/60 s.
    EXPECT_NEAR(ended - start, 7.0, 0.05);
}

TEST_F(EngineFixture, RealSecondsIgnoreTheTimeScale) {
    Host* host = NewHost();
    bool done = false;
    Time::SetTimeScale(0);
    double start = Time::UnscaledTime();
    // State goes in as parameters because a coroutine keeps its own copies of them, whereas
    // captures would live in the temporary lambda, which is gone by the time a frame resumes the
    // routine.
    host->StartRoutine([](bool* d) -> Routine {
        co_await Wait::RealSeconds(2);
        *d = true;
    }(&done));
    // 2 s take about 120 frames, so the limit of 200 leaves slack yet still ends the run if the
    // wait does not finish.
    ASSERT_TRUE(app.RunUntil([&] { return done; }, 200));
    EXPECT_NEAR(Time::UnscaledTime() - start, 2.0, 0.02);
}

TEST_F(EngineFixture, ZeroSecondWaitStillWaitsOneFrame) {
    Host* host = NewHost();
    double ended = -1;
    host->StartRoutine(AfterScaled(0, &ended));
    // Even a wait of zero suspends, so StartRoutine returns before the time is written.
    EXPECT_LT(ended, 0);
    long long frame = Time::FrameCount();
    app.RunFrame();
    EXPECT_GE(ended, 0);
    EXPECT_EQ(Time::FrameCount(), frame + 1);
}

TEST_F(EngineFixture, RoutineRunsToItsFirstWaitAtOnceThenStepByStep) {
    Host* host = NewHost();
    std::vector<std::string> log;
    RoutineHandle handle = host->StartRoutine(Steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    app.RunFrame();
    // One frame carries the routine past two waits: NextFrame resumes during it and EndOfFrame at
    // its end. Frames(3) counts from there, so the routine ends in the fourth frame.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "end of frame"}));
    app.RunFrames(2);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(handle.IsDone());
    app.RunFrame();
    EXPECT_EQ(log.back(), "three frames");
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST_F(EngineFixture, WaitUntilIsTestedOncePerFrame) {
    Host* host = NewHost();
    int calls = 0;
    bool open = false, done = false;
    host->StartRoutine([](int* c, bool* o, bool* d) -> Routine {
        co_await Wait::Until([c, o] {
            ++*c;
            return *o;
        });
        *d = true;
    }(&calls, &open, &done));
    // Starting the wait does not test its condition; the first test comes with the first frame.
    EXPECT_EQ(calls, 0);
    app.RunFrames(5);
    EXPECT_EQ(calls, 5);
    open = true;
    app.RunFrame();
    EXPECT_EQ(calls, 6);
    EXPECT_TRUE(done);

    int whileCalls = 0;
    bool hold = true, released = false;
    host->StartRoutine([](int* c, bool* h, bool* r) -> Routine {
        co_await Wait::While([c, h] {
            ++*c;
            return *h;
        });
        *r = true;
    }(&whileCalls, &hold, &released));
    app.RunFrames(3);
    EXPECT_FALSE(released);
    hold = false;
    app.RunFrame();
    EXPECT_TRUE(released);
    // Three frames that hold plus the one that lets go, and the routine continues in that same
    // frame.
    EXPECT_EQ(whileCalls, 4);
}

TEST_F(EngineFixture, FixedStepWaitHoldsAtTimeScaleZero) {
    Host* host = NewHost();
    int steps = 0;
    host->StartRoutine([](int* s) -> Routine {
        for (;;) {
            // The wait inside the endless loop hands control back to the engine on each turn;
            // without it StartRoutine would not return.
            co_await Wait::FixedStep();
            ++*s;
        }
    }(&steps));
    app.RunFrames(60);
    EXPECT_NEAR(steps, 50, 1);
    Time::SetTimeScale(0);
    int held = steps;
    app.RunFrames(60);
    EXPECT_EQ(steps, held);
}

TEST_F(EngineFixture, AwaitingRoutinesAndHandles) {
    Host* host = NewHost();
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>* l) -> Routine {
        l->push_back("child start");
        co_await Wait::Frames(2);
        l->push_back("child end");
    };
    // A capture works here because parent is a named lambda that stays in scope while its routine
    // runs.
    auto parent = [child](std::vector<std::string>* l) -> Routine {
        l->push_back("parent start");
        co_await child(l);
        l->push_back("parent end");
    };
    RoutineHandle p = host->StartRoutine(parent(&log));
    // Awaiting a child starts it at once, so both have begun before a frame runs.
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    app.RunFrames(2);
    EXPECT_EQ(log.back(), "parent end");
    EXPECT_TRUE(p.IsDone());

    // A handle started elsewhere: the waiter goes on when it ends, even when it is stopped.
    Host* other = NewHost("Other");
    RoutineHandle forever = other->StartRoutine([]() -> Routine {
        for (;;) co_await Wait::NextFrame();
    }());
    bool waited = false;
    host->StartRoutine([](RoutineHandle h, bool* w) -> Routine {
        co_await h;
        *w = true;
    }(forever, &waited));
    app.RunFrames(3);
    EXPECT_FALSE(waited);
    // Stopping resumes the waiter within this call, since no frame runs before the check.
    forever.Stop();
    EXPECT_TRUE(waited);
}

TEST_F(EngineFixture, RoutinesStopWithTheirOwner) {
    int ticks = 0;
    auto ticker = [](int* t) -> Routine {
        for (;;) {
            co_await Wait::NextFrame();
            ++*t;
        }
    };
    // Disabling the component stops its routines, and they do not come back on enabling.
    Host* host = NewHost();
    host->StartRoutine(ticker(&ticks));
    app.RunFrames(2);
    EXPECT_EQ(ticks, 2);
    host->SetEnabled(false);
    host->SetEnabled(true);
    app.RunFrames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(host->RunningRoutineCount(), 0u);

    // Deactivating the object does too.
    host->StartRoutine(ticker(&ticks));
    // The new routine is stopped before its first resume, so ticks stays at 2.
    host->GetGameObject()->SetActive(false);
    app.RunFrames(2);
    EXPECT_EQ(ticks, 2);

    // So does destroying it.
    Host* doomed = NewHost("Doomed");
    doomed->StartRoutine(ticker(&ticks));
    app.RunFrame();
    EXPECT_EQ(ticks, 3);
    Destroy(doomed->GetGameObject());
    app.RunFrames(3);
    EXPECT_EQ(ticks, 4); // the frame of the destroy still ran it
}

TEST_F(EngineFixture, StopByHandleAndStopAll) {
    Host* host = NewHost();
    int a = 0, b = 0;
    auto ticker = [](int* t) -> Routine {
        for (;;) {
            co_await Wait::NextFrame();
            ++*t;
        }
    };
    RoutineHandle ha = host->StartRoutine(ticker(&a));
    host->StartRoutine(ticker(&b));
    app.RunFrame();
    host->StopRoutine(ha);
    app.RunFrame();
    // a keeps the 1 from the first frame, while b, running on the same host, goes on to 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllRoutines();
    app.RunFrame();
    EXPECT_EQ(b, 2);
}

TEST_F(EngineFixture, RoutineStoppingItselfOrThrowingEndsCleanly) {
    Host* host = NewHost();
    bool after = false;
    host->StartRoutine([](Host* h, bool* a) -> Routine {
        co_await Wait::NextFrame();
        // Called from inside a routine it stops: control comes back here, and the routine is not
        // resumed past its next wait.
        h->StopAllRoutines();
        co_await Wait::NextFrame();
        *a = true;
    }(host, &after));
    app.RunFrames(3);
    EXPECT_FALSE(after);

    QOVATest::LogCapture log;
    RoutineHandle thrower = host->StartRoutine([]() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    }());
    // The exception must not escape from RunFrame; the routine ends as done and the message goes
    // to the log.
    app.RunFrame();
    EXPECT_TRUE(thrower.IsDone());
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(EngineFixture, InactiveComponentStartsNoRoutine) {
    QOVATest::LogCapture log;
    Host* host = NewHost();
    host->GetGameObject()->SetActive(false);
    bool ran = false;
    RoutineHandle h = host->StartRoutine([](bool* r) -> Routine {
        *r = true;
        // Makes the lambda a coroutine. Calling it does not run the body, so a refused start
        // leaves ran false.
        co_return;
    }(&ran));
    EXPECT_FALSE(ran);
    // A refused start still returns a handle, one that reads as finished, so code waiting on it is
    // not left hanging.
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(log.Contains("inactive"));
}
