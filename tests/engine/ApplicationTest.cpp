/*
 * Checks the frame loop of a headless application: its simulated clock, the main queue, drawing on
 * demand, window size reports and screenshots. EngineFixture gives a test a freshly initialised
 * 320 by 240 app, so frame counts start from zero. Headless frames normally leave their drawing
 * pending, and a pixel read, a screenshot request or the draw-every-frame switch makes it happen.
 * DrawCount watches both outcomes through subscriptions.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/RenderTexture.h"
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
    // 600 frames of 1/60 s add up to 10 s. The engine clock follows counted frames, not SDL's
    // ticks, so the two can be checked against each other.
    EXPECT_NEAR(Time::UnscaledTime(), 10.0, 1e-6);
    EXPECT_NEAR(Time::RealTimeSinceStart(), 10.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
}

TEST_F(EngineFixture, RunUntilStopsWhenTheConditionHoldsOrFramesRunOut) {
    EXPECT_TRUE(app.RunUntil([] { return Time::FrameCount() >= 5; }, 100));
    EXPECT_EQ(Time::FrameCount(), 5);
    // A condition that stays false uses up the whole frame budget, so the count goes from 5 to 8
    // and the result is false.
    EXPECT_FALSE(app.RunUntil([] { return false; }, 3));
    EXPECT_EQ(Time::FrameCount(), 8);
}

TEST_F(EngineFixture, FrameDrainsTheMainQueueAndRaisesTheDrawHookOfADrawnFrame) {
    int drained = 0, draws = 0;
    Platform::MainQueue::Post([&] { ++drained; });
    Subscription sub = app.OnDraw.Subscribe([&](SDL_Renderer* r) {
        EXPECT_NE(r, nullptr);
        ++draws;
    });
    // Without this the headless frame would skip its drawing and OnDraw would not be raised,
    // leaving draws at 0.
    FrameDrawing::SetDrawEveryFrame(true);
    app.RunFrame();
    EXPECT_EQ(drained, 1);
    EXPECT_EQ(draws, 1);
}

// A recorder of the draw phase and of the frames whose drawing was skipped.
struct DrawCount {
    int draws = 0, skipped = 0;
    Subscription drawn, notDrawn;
    // Both handlers capture this, so the object has to stay at one address while its subscriptions
    // live.
    explicit DrawCount(Application& app)
        : drawn(app.OnDraw.Subscribe([this](SDL_Renderer*) { ++draws; })),
          notDrawn(FrameDrawing::OnSkipped().Subscribe([this] { ++skipped; })) {}
};

TEST_F(EngineFixture, HeadlessFramesDrawOnlyWhatIsLookedAt) {
    DrawCount count(app);
    app.RunFrames(5);
    EXPECT_EQ(count.draws, 0);
    EXPECT_EQ(count.skipped, 5);
    EXPECT_TRUE(FrameDrawing::Pending());
    EXPECT_EQ(FrameDrawing::LastFrame().draw, 0);

    // A reader of the window's pixels gets the current frame, drawn once for however many reads.
    app.SetClearColor(10, 200, 30);
    // The colour was set after the five frames had run, yet it shows up here, because the pending
    // drawing happens at the read.
    SDL_Surface* shot = Screenshot::Capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(Screenshot::PixelAt(shot, 5, 5).g, 200);
    SDL_FreeSurface(shot);
    SDL_FreeSurface(Screenshot::Capture());
    EXPECT_EQ(count.draws, 1);
    EXPECT_FALSE(FrameDrawing::Pending());

    // The last frame of a counted run, a frame with a screenshot asked for, and every frame when asked.
    app.Run(3);
    // Of the three frames just the last is drawn, taking the count from 1 to 2.
    EXPECT_EQ(count.draws, 2);
    std::filesystem::create_directories(QOVA_TEST_TMP);
    app.RequestScreenshot(std::string(QOVA_TEST_TMP) + "/engine_skipped_shot.png");
    app.RunFrame();
    EXPECT_EQ(count.draws, 3);
    FrameDrawing::SetDrawEveryFrame(true);
    app.RunFrames(2);
    EXPECT_EQ(count.draws, 5);
    EXPECT_GT(FrameDrawing::LastFrame().draw, 0);
    std::filesystem::remove(std::string(QOVA_TEST_TMP) + "/engine_skipped_shot.png");
}

TEST_F(EngineFixture, ARenderTextureReadBackShowsItsCamerasCurrentFrame) {
    auto texture = std::make_shared<RenderTexture>(16, 16);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Platform::Color(0, 0, 1, 1);
    camera->SetTargetTexture(texture);
    app.RunFrame();
    // The frame above was left undrawn, so this read has to draw it before returning 16 * 16 = 256
    // pixels.
    std::vector<std::uint32_t> pixels = texture->ReadPixels();
    ASSERT_EQ(pixels.size(), 256u);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&pixels[0]);
    EXPECT_EQ(bytes[2], 255); // blue
    EXPECT_FALSE(FrameDrawing::Pending());
}

TEST_F(EngineFixture, WindowSizeChangesAreReportedOnce) {
    std::vector<std::pair<int, int>> sizes;
    Subscription sub = Screen::OnSizeChanged().Subscribe([&](int w, int h) { sizes.emplace_back(w, h); });
    EXPECT_EQ(Screen::Width(), 320);
    app.RunFrame();
    EXPECT_TRUE(sizes.empty());
    SDL_SetWindowSize(app.Window(), 400, 300);
    // Three frames give a repeated report the chance to appear; the new size must arrive in one
    // call.
    app.RunFrames(3);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], std::make_pair(400, 300));
    EXPECT_FALSE(Screen::Resolutions().empty());
}

TEST_F(EngineFixture, ScreenshotReadsBackTheDrawnFrame) {
    std::string path = std::string(QOVA_TEST_TMP) + "/engine_shot.png";
    std::filesystem::create_directories(QOVA_TEST_TMP);
    // A file left by an earlier run would make the existence check below pass without a new
    // screenshot.
    std::filesystem::remove(path);
    app.SetClearColor(200, 10, 10);
    bool saved = false;
    app.RequestScreenshot(path, [&](bool ok) { saved = ok; });
    app.RunFrame();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}
