/*
 * Checks how ParallaxScroller slides layers of scenery past a camera, both towards a target and to
 * the end for the credits. The fixture builds a small world whose distances can be worked out by
 * hand. A test then starts a scroll, runs frames and reads the layers' x positions. Results are
 * read from the layers rather than the camera, so a view moving right shows as negative x. SetUp
 * chooses the narrow view because scrolling to a target does nothing on the wide one.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/town_map/ParallaxScroller.h"
#include "support/LogCapture.h"
#include "ui/WidgetFixture.h"

using namespace QOVA;
using Engine::GameObject;

namespace ParallaxScrollerTests {

// A camera at x 0 with orthographic size 5, a background from x -10 to 30, a content layer ending
// at 20 holding a target, and a far layer ending at 10.
class ParallaxScrollerTest : public QOVATest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5;
        Narrow(true);

        GameObject* sky = GameObject::Create("Sky");
        sky->GetTransform().SetPosition({10, 0, 0});
        background = sky->AddComponent<Engine::SpriteRenderer>();
        background->SetSprite(Engine::ShapeSprites::RoundedPanel("ParallaxTestSky", 4, 0));
        // In sliced mode the width comes from size and not from the sprite: 40 units centred on x
        // 10 give the edges -10 and 30 that the clamping test relies on.
        background->drawMode = Engine::SpriteDrawMode::Sliced;
        background->size = {40, 10};

        content = GameObject::Create("Content");
        target = GameObject::Create("Location", &content->GetTransform());
        far = GameObject::Create("Far");
        scroller = GameObject::Create("Scroller")->AddComponent<ParallaxScroller>();
        scroller->Camera = camera;
        scroller->_backgroundReference = background;
        scroller->_locationScrollingSpeed = 8;
        scroller->_targetEaseCurve = {};
        // The order matters to the tests, which reach the far layer as index 0 and the content
        // layer as index 1. The ends 10 and 20 make the far layer move half as far as the content.
        scroller->_parallaxScrollingLayers.push_back({10, {far}});
        scroller->_parallaxScrollingLayers.push_back({20, {content}});
        app.RunFrame();
    }
    // A 4:3 view (three quarters of the 16:9 screen) or the whole screen.
    void Narrow(bool narrow) { camera->viewport = {0, 0, narrow ? 0.75f : 1.0f, 1}; }
    // Uses the scroller's own aspect, so expectations follow the viewport in force. The 4:3 view
    // gives 5 * 4/3, about 6.67, and the whole 16:9 screen about 8.89.
    float HalfWidth() const {
        return camera->orthographicSize * ParallaxScroller::AspectOf(camera);
    }
    float X(GameObject* go) const { return go->GetTransform().Position().x; }

    Engine::Camera* camera = nullptr;
    Engine::SpriteRenderer* background = nullptr;
    GameObject* content = nullptr;
    GameObject* target = nullptr;
    GameObject* far = nullptr;
    ParallaxScroller* scroller = nullptr;
};

TEST_F(ParallaxScrollerTest, AWideScreenNeverScrollsToATarget) {
    // Undoes the narrow view from SetUp. The target is off centre at x 6, so the content staying
    // at 0 comes from the screen's width and not from a target already in place.
    Narrow(false);
    target->GetTransform().SetLocalPosition({6, 0, 0});
    scroller->ScrollToTarget(&target->GetTransform(), true);
    RunSeconds(1);
    EXPECT_FALSE(scroller->IsScrollingToTarget());
    EXPECT_EQ(X(content), 0.0f);
}

TEST_F(ParallaxScrollerTest, EachLayerMovesInProportionToItsEnd) {
    target->GetTransform().SetLocalPosition({4, 0, 0});
    scroller->ScrollToTarget(&target->GetTransform(), false);
    EXPECT_TRUE(scroller->IsScrollingToTarget());
    RunSeconds(1);
    EXPECT_FALSE(scroller->IsScrollingToTarget());
    // Centring a target at x 4 moves its layer by -4. The far layer gets 10/20 of that, which is
    // -2.
    EXPECT_NEAR(X(content), -4, 1e-4);
    EXPECT_NEAR(X(far), -2, 1e-4);
}

TEST_F(ParallaxScrollerTest, AnInstantScrollArrivesOnItsFirstStepAndEndsOnTheNextFrame) {
    target->GetTransform().SetLocalPosition({4, 0, 0});
    scroller->ScrollToTarget(&target->GetTransform(), true);
    // No frame has run since the call, so the first step is taken inside ScrollToTarget itself.
    // The scrolling flag clears only with the next frame.
    EXPECT_NEAR(X(content), -4, 1e-4);
    EXPECT_TRUE(scroller->IsScrollingToTarget());
    app.RunFrame();
    EXPECT_FALSE(scroller->IsScrollingToTarget());
}

TEST_F(ParallaxScrollerTest, TheViewStopsAtTheBackgroundsEdges) {
    // The background spans -10..30; a view of half width h around 0 may move from -10 + h to 30 - h.
    const float h = HalfWidth();
    target->GetTransform().SetLocalPosition({40, 0, 0});
    scroller->ScrollToTarget(&target->GetTransform(), true);
    app.RunFrame();
    // With h about 6.67 the view can go right by 23.33 at most, so the content stops there
    // although the target stands at 40.
    EXPECT_NEAR(X(content), -(30 - h), 1e-3);

    // The target is a child of the content, so its world position shifts with the layer. Without
    // this reset the second scroll would start from the first one's end and not from x 0.
    content->GetTransform().SetPosition({0, 0, 0});
    far->GetTransform().SetPosition({0, 0, 0});
    target->GetTransform().SetLocalPosition({-40, 0, 0});
    scroller->ScrollToTarget(&target->GetTransform(), true);
    app.RunFrame();
    EXPECT_NEAR(X(content), -(-10 + h), 1e-3);
}

TEST_F(ParallaxScrollerTest, MisconfiguredScrollsAreLoggedAndMoveNothing) {
    QOVATest::LogCapture log;
    scroller->_backgroundReference = nullptr;
    scroller->ScrollToTarget(&target->GetTransform(), true);
    EXPECT_TRUE(log.Contains(
        "ParallaxScroller is not fully configured (Camera, Target, or Background Reference is missing)"));
    // The background is put back so that the next call gets past the configuration check and fails
    // on the layer lookup instead.
    scroller->_backgroundReference = background;
    GameObject* stray = GameObject::Create("Stray");
    stray->GetTransform().SetPosition({5, 0, 0});
    scroller->ScrollToTarget(&stray->GetTransform(), true);
    EXPECT_TRUE(log.Contains("ParallaxScroller: Could not find content layer for target Stray"));
    EXPECT_EQ(X(content), 0.0f);
    EXPECT_EQ(scroller->FindContentLayer(&target->GetTransform()), &scroller->_parallaxScrollingLayers[1]);
}

TEST_F(ParallaxScrollerTest, TheCreditsScrollRefusesASecondCallAndAllLayersArriveTogether) {
    QOVATest::LogCapture log;
    int first = 0, second = 0;
    scroller->_creditsScrollingSpeed = 5;
    scroller->ScrollToEnd([&] { ++first; });
    scroller->ScrollToEnd([&] { ++second; });
    EXPECT_EQ(log.Count("ParallaxScroller: Already scrolling; ignoring duplicate call."), 1);
    const float total = 10 - HalfWidth(); // the far layer has least to travel
    const int frames = static_cast<int>(total / 5 * 60);
    // The far layer travels about 3.33 units at 5 a second, roughly 40 frames. Stopping three
    // frames short and then running six brackets the end without depending on the exact frame.
    app.RunFrames(frames - 3);
    EXPECT_EQ(first, 0);
    app.RunFrames(6);
    EXPECT_EQ(first, 1);
    // The refused call's callback is dropped, not queued behind the first.
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(scroller->IsScrolling());
    EXPECT_NEAR(X(far), -total, 1e-4);
    EXPECT_NEAR(X(content), -(20 - HalfWidth()), 1e-4);
}

TEST_F(ParallaxScrollerTest, ACreditsScrollWithNothingToTravelEndsAtOnce) {
    // Puts the far layer's end inside the view, which leaves it -1 to travel. That ends the whole
    // scroll, though the content layer still has distance left, and the callback runs before
    // ScrollToEnd returns.
    scroller->_parallaxScrollingLayers[0]._endPosition = HalfWidth() - 1;
    int done = 0;
    scroller->ScrollToEnd([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(scroller->IsScrolling());
    EXPECT_EQ(X(content), 0.0f);

    QOVATest::LogCapture log;
    scroller->_parallaxScrollingLayers.clear();
    scroller->ScrollToEnd([&] { ++done; });
    scroller->Camera = nullptr;
    scroller->ScrollToEnd([&] { ++done; });
    EXPECT_TRUE(log.Contains("ParallaxScroller: No layers assigned."));
    EXPECT_TRUE(log.Contains("ParallaxScroller: No camera assigned."));
    // Calls refused for missing layers or a missing camera do not report completion, so the count
    // stays at the one from the valid scroll.
    EXPECT_EQ(done, 1);
}

} // namespace ParallaxScrollerTests
