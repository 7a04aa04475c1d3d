#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "platform/MainQueue.h"
#include "support/LogCapture.h"

using namespace Engine;
using EngineTest::EngineFixture;

TEST_F(EngineFixture, HeadlessFramesStepAFixedSixtiethWithoutSleeping) {
    EXPECT_TRUE(app.IsHeadless());
    Uint64 before = SDL_GetTicks64();
    app.RunFrames(600);
    EXPECT_LT(SDL_GetTicks64() - before, 5000u); // ten simulated seconds, far faster than real time
    EXPECT_EQ(Time::FrameCount(), 600);
    EXPECT_NEAR(Time::UnscaledTime(), 10.0, 1e-6);
    EXPECT_NEAR(Time::RealTimeSinceStart(), 10.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
}

TEST_F(EngineFixture, RunUntilStopsWhenTheConditionHoldsOrFramesRunOut) {
    EXPECT_TRUE(app.RunUntil([] { return Time::FrameCount() >= 5; }, 100));
    EXPECT_EQ(Time::FrameCount(), 5);
    EXPECT_FALSE(app.RunUntil([] { return false; }, 3));
    EXPECT_EQ(Time::FrameCount(), 8);
}

TEST_F(EngineFixture, FrameDrainsTheMainQueueAndRaisesTheDrawHook) {
    int drained = 0, draws = 0;
    Platform::MainQueue::Post([&] { ++drained; });
    Subscription sub = app.OnDraw.Subscribe([&](SDL_Renderer* r) {
        EXPECT_NE(r, nullptr);
        ++draws;
    });
    app.RunFrame();
    EXPECT_EQ(drained, 1);
    EXPECT_EQ(draws, 1);
}

TEST_F(EngineFixture, WindowSizeChangesAreReportedOnce) {
    std::vector<std::pair<int, int>> sizes;
    Subscription sub = Screen::OnSizeChanged().Subscribe([&](int w, int h) { sizes.emplace_back(w, h); });
    EXPECT_EQ(Screen::Width(), 320);
    app.RunFrame();
    EXPECT_TRUE(sizes.empty());
    SDL_SetWindowSize(app.Window(), 400, 300);
    app.RunFrames(3);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], std::make_pair(400, 300));
    EXPECT_FALSE(Screen::Resolutions().empty());
}

TEST_F(EngineFixture, ScreenshotReadsBackTheDrawnFrame) {
    std::string path = std::string(QOVA_TEST_TMP) + "/engine_shot.png";
    std::filesystem::create_directories(QOVA_TEST_TMP);
    std::filesystem::remove(path);
    app.SetClearColor(200, 10, 10);
    bool saved = false;
    app.RequestScreenshot(path, [&](bool ok) { saved = ok; });
    app.RunFrame();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}
