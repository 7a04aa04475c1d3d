/*
 * Drives timed calls by running the fixture's app frame by frame, 1/60 s each, and changes the
 * time scale to pause and resume game time. A typical test starts a call whose lambda writes to a
 * local variable, advances some frames, then checks that local or the returned handle. Some frame
 * counts stop just short of the due moment to prove that a call isn't early, and RunUntil's limit
 * makes a call that never comes fail instead of hanging. Later tests cover stopping calls, the
 * life of the runner object and null actions.
 */
#include <gtest/gtest.h>

#include "core/helpers/DelayedCall.h"
#include "core/helpers/TimedCallRunner.h"
#include "engine/Application.h"
#include "engine/EngineFixture.h"
#include "engine/ObjectRef.h"
#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

using namespace QOVA;
using Engine::Time;

namespace {
using TimedCallTest = EngineTest::EngineFixture;

// The playing flag stays true in the test that uses this, so the animation waits can end there
// only because the object is gone.
struct FakeAnimation : Engine::Component {
    bool playing = true;
    bool IsPlaying() const { return playing; }
};
} // namespace

TEST_F(TimedCallTest, AfterSecondsWaitsOutAPause) {
    // A ranAt of -1 means that the call hasn't run yet; the checks below go by its sign.
    double start = Time::UnscaledTime(), ranAt = -1;
    TimedCallRunner::StartAfterSeconds(2, [&] { ranAt = Time::UnscaledTime(); });
    app.RunFrames(60);
    Time::SetTimeScale(0);
    // The first 60 frames use up 1 s of the 2 s wait, and these 300 add 5 s of real time that must
    // not count. The last second follows the resume, so the call lands 1 + 5 + 1 = 7 s after the
    // start on the unscaled clock.
    app.RunFrames(300);
    EXPECT_LT(ranAt, 0);
    Time::SetTimeScale(1);
    ASSERT_TRUE(app.RunUntil([&] { return ranAt >= 0; }, 200));
    EXPECT_NEAR(ranAt - start, 7.0, 0.05);
}

TEST_F(TimedCallTest, RealSecondsRunWhilePaused) {
    Time::SetTimeScale(0);
    double start = Time::UnscaledTime();
    auto handle = TimedCallRunner::WaitForRealSeconds(2);
    // Two real seconds take about 120 frames, well inside the limit. The scale stays 0 for the
    // whole test, so a wait on scaled time would never end here.
    ASSERT_TRUE(app.RunUntil([&] { return handle.IsDone(); }, 300));
    EXPECT_NEAR(Time::UnscaledTime() - start, 2.0, 0.035); // within two frames

    bool called = false;
    TimedCallRunner::StartAfterRealSeconds(0.5f, [&] { called = true; });
    ASSERT_TRUE(app.RunUntil([&] { return called; }, 100));
    // A time of 0 or less ends at once.
    EXPECT_TRUE(TimedCallRunner::WaitForRealSeconds(0).IsDone());
}

TEST_F(TimedCallTest, GameSecondsStandStillWhilePaused) {
    bool called = false;
    TimedCallRunner::StartAfterGameSeconds(1, [&] { called = true; });
    app.RunFrames(30);
    Time::SetTimeScale(0);
    app.RunFrames(120);
    EXPECT_FALSE(called);
    Time::SetTimeScale(1);
    // 30 frames before the pause and 29 after it make 59, about 0.98 s of game time, which is one
    // frame short of due.
    app.RunFrames(29);
    EXPECT_FALSE(called);
    ASSERT_TRUE(app.RunUntil([&] { return called; }, 5));
    EXPECT_TRUE(TimedCallRunner::WaitForGameSeconds(-1).IsDone());
}

TEST_F(TimedCallTest, FixedUpdateCountOfZeroCallsInline) {
    bool called = false;
    // Zero steps leave nothing to wait for, so the action runs before the start call returns.
    TimedCallRunner::StartWaitForFixedUpdates(0, [&] { called = true; });
    EXPECT_TRUE(called);

    int calls = 0;
    TimedCallRunner::StartWaitForFixedUpdates(3, [&] { ++calls; });
    app.RunFrames(3); // 1/60 s frames: two fixed steps of 1/50 s
    EXPECT_EQ(calls, 0);
    // Three fixed steps take 0.06 s and the frames so far make 0.05 s, so the limit of 3 more
    // frames leaves some slack.
    ASSERT_TRUE(app.RunUntil([&] { return calls == 1; }, 3));
}

TEST_F(TimedCallTest, NextFrameCallWaitsForTimeToRunAgain) {
    Time::SetTimeScale(0);
    bool called = false;
    TimedCallRunner::StartWaitForNextFrame([&] { called = true; });
    // Frames still run at scale 0, but none of them counts as the next frame for this call.
    app.RunFrames(30);
    EXPECT_FALSE(called);
    Time::SetTimeScale(1);
    ASSERT_TRUE(app.RunUntil([&] { return called; }, 5));

    // The plain next-frame wait completes while paused too.
    Time::SetTimeScale(0);
    auto* runner = TimedCallRunner::Instance();
    // WaitForNextFrame is handed to StartRoutine to be run, and the handle that comes back reports
    // its end.
    auto handle = runner->StartRoutine(TimedCallRunner::WaitForNextFrame());
    app.RunFrames(2);
    EXPECT_TRUE(handle.IsDone());

    bool next = false;
    // Time is still paused here. This call neither runs inline nor waits for the resume: one frame
    // brings it.
    TimedCallRunner::StartOnNextFrame([&] { next = true; });
    EXPECT_FALSE(next);
    app.RunFrame();
    EXPECT_TRUE(next);
}

TEST_F(TimedCallTest, WhenTrueChecksAtOnceThenEachFrame) {
    bool called = false;
    TimedCallRunner::StartWhenTrue([] { return true; }, [&] { called = true; });
    EXPECT_TRUE(called);

    int checks = 0;
    bool open = false, later = false;
    TimedCallRunner::StartWhenTrue(
        [&] {
            ++checks;
            return open;
        },
        [&] { later = true; });
    // The start call makes the first check itself, so three frames bring the count to 1 + 3 = 4.
    EXPECT_EQ(checks, 1);
    app.RunFrames(3);
    EXPECT_EQ(checks, 4);
    open = true;
    app.RunFrame();
    EXPECT_TRUE(later);
}

TEST_F(TimedCallTest, AnimationWaits) {
    auto* animation = Engine::GameObject::Create("Anim")->AddComponent<FakeAnimation>();
    bool stopped = false;
    TimedCallRunner::StartWhenNotAnimating(animation, [&] { stopped = true; });
    auto whileHandle = TimedCallRunner::StartWhileAnimating(animation);
    app.RunFrames(3);
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(whileHandle.IsDone());
    // The object is removed at once, so a single frame is enough for both waits to notice.
    Engine::DestroyImmediate(animation->GetGameObject()); // gone counts as not playing
    app.RunFrame();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(whileHandle.IsDone());
}

TEST_F(TimedCallTest, StopAllReachesEveryScreensCalls) {
    Engine::SceneRegistry::Register("TimedA", [](Engine::Scene&) { Engine::GameObject::Create("A"); });
    Engine::SceneRegistry::Register("TimedB", [](Engine::Scene&) { Engine::GameObject::Create("B"); });
    Engine::SceneManager::LoadSceneAsync("TimedA");
    Engine::SceneManager::LoadSceneAsync("TimedB");
    app.RunFrame();
    int calls = 0;
    DelayedCall::AfterSeconds(1, [&] { ++calls; });
    // This predicate never holds, so a stop that missed the routine would leave it running for
    // good. The call counter can't show that; the routine count at the end does.
    TimedCallRunner::StartWhenTrue([] { return false; }, [&] { ++calls; });
    TimedCallRunner::StartAfterRealSeconds(1, [&] { ++calls; });
    DelayedCall::StopAllCalls();
    // 120 frames are 2 s, twice the delay of the two timed calls.
    app.RunFrames(120);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TimedCallRunner::Instance()->RunningRoutineCount(), 0u);
}

TEST_F(TimedCallTest, RunnerLivesUnderSingletonsAcrossSceneChanges) {
    Engine::SceneRegistry::Register("TimedScreen", [](Engine::Scene&) { Engine::GameObject::Create("Screen"); });
    Engine::SceneManager::LoadSceneAsync("TimedScreen");
    app.RunFrame();
    // Asking HasInstance doesn't create the runner; the first delayed call does. The check must
    // therefore come before any call is started.
    EXPECT_FALSE(TimedCallRunner::HasInstance());
    bool called = false;
    DelayedCall::AfterSeconds(0.5f, [&] { called = true; });
    ASSERT_TRUE(TimedCallRunner::HasInstance());
    auto* runner = TimedCallRunner::Instance();
    EXPECT_EQ(runner->Name(), "TimedCallRunner");
    auto* parent = runner->GetTransform().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetGameObject()->Name(), "_Singletons");
    // The persistent scene is what keeps the runner and its pending call alive when TimedScreen is
    // unloaded.
    EXPECT_TRUE(runner->GetGameObject()->GetScene()->IsPersistent());

    Engine::SceneManager::UnloadSceneAsync("TimedScreen");
    ASSERT_TRUE(app.RunUntil([&] { return called; }, 60)); // outlives the screen that started it
    EXPECT_EQ(TimedCallRunner::Instance(), runner);
}

TEST_F(TimedCallTest, ASecondRunnerDestroysItsOwnObject) {
    auto* first = TimedCallRunner::Instance();
    Engine::GameObject* extra = Engine::GameObject::Create("Placed");
    extra->AddComponent<TimedCallRunner>();
    // An ObjectRef turns false once its object is destroyed, which a raw pointer can't show. It
    // has to be taken while the object still exists.
    Engine::ObjectRef<Engine::GameObject> extraRef(extra);
    app.RunFrame();
    EXPECT_FALSE(extraRef);
    EXPECT_EQ(TimedCallRunner::Instance(), first);

    // Destroying the instance's component takes its object too; the next use makes a fresh one.
    Engine::ObjectRef<Engine::GameObject> holder(first->GetGameObject());
    Engine::Destroy(first);
    app.RunFrame();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(TimedCallRunner::HasInstance());
    // The old pointer no longer refers to a live runner, so the test asks only that a runner
    // exists again.
    EXPECT_NE(TimedCallRunner::Instance(), nullptr);
}

TEST_F(TimedCallTest, CallsThatNeedAnActionRefuseWithoutOne) {
    QOVATest::LogCapture log;
    // Both handles come back already done, so code waiting on them isn't held up. Each refusal
    // logs one error, hence the two below.
    EXPECT_TRUE(TimedCallRunner::StartOnNextFrame(nullptr).IsDone());
    EXPECT_TRUE(TimedCallRunner::StartWhenTrue([] { return true; }, nullptr).IsDone());
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 2u);
    // The after-seconds calls only wait.
    auto wait = TimedCallRunner::StartAfterSeconds(0.1f, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return wait.IsDone(); }, 20));
}
