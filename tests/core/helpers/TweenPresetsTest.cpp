/*
 * Checks tween presets by sampling live values at chosen frames, so that the shape of a motion is
 * seen as well as its end. Frames last 1/60 s, which makes 30 frames 0.5 s. Scale presets act on a
 * GameObject's transform, while moves and text fades go through the target interfaces that a small
 * fake component implements. The calls hand back a tween or sequence, and tests chain callbacks,
 * an ease or loops onto it before the next frame runs.
 */
#include <gtest/gtest.h>

#include "core/helpers/GameTweenLibrary.h"
#include "core/helpers/TweenHelper.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

using namespace QOVA;
using Engine::GameObject;
using Platform::Vector2;
using Platform::Vector3;

namespace {
using TweenPresetsTest = EngineTest::EngineFixture;

// Stands in for an interface rectangle with a label on it.
class FakeRect : public Engine::Component,
                 public Engine::ITweenAnchoredPositionTarget,
                 public Engine::ITweenColorTarget {
public:
    // Public fields let a test set the starting values and read back what the tweens write.
    Vector2 anchored;
    Platform::Color color = Platform::Color::White();
    Vector2 TweenAnchoredPosition() const override { return anchored; }
    void SetTweenAnchoredPosition(Vector2 p) override { anchored = p; }
    Platform::Color TweenColor() const override { return color; }
    void SetTweenColor(Platform::Color c) override { color = c; }
};

// The z scale is checked too, because a hidden popup is (0, 0, 1) and not (0, 0, 0).
void ExpectScale(GameObject* go, Vector3 expected) {
    Vector3 s = go->GetTransform().LocalScale();
    EXPECT_NEAR(s.x, expected.x, 1e-3f);
    EXPECT_NEAR(s.y, expected.y, 1e-3f);
    EXPECT_NEAR(s.z, expected.z, 1e-3f);
}
} // namespace

TEST_F(TweenPresetsTest, BounceAppearStartsAtInterfaceZeroAndOvershootsToOne) {
    auto* popup = GameObject::Create("Popup");
    bool done = false;
    GameTweenLibrary::BounceAppear(popup)->OnComplete([&] { done = true; });
    // The start scale is set by the call itself; otherwise the popup would stand at full size
    // until the first frame.
    ExpectScale(popup, {0, 0, 1});
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        app.RunFrame();
        // The scale is back at 1 when the tween ends, so the overshoot shows only if the largest
        // value is kept from frame to frame.
        peak = std::max(peak, popup->GetTransform().LocalScale().x);
    }
    EXPECT_GT(peak, 1.02f); // ease-out-back overshoots
    EXPECT_TRUE(done);
    ExpectScale(popup, {1, 1, 1});

    GameTweenLibrary::BounceDisappear(popup);
    app.RunFrames(30);
    ExpectScale(popup, {0, 0, 1});
}

TEST_F(TweenPresetsTest, BounceAttractSwellsThenReturnsToTheScaleItHadAndIsKilledWithItsObject) {
    auto* badge = GameObject::Create("Badge");
    badge->GetTransform().SetLocalScale({2, 2, 1});
    bool ended = false;
    auto sequence = GameTweenLibrary::BounceAttract(badge);
    sequence->AppendCallback([&] { ended = true; });
    EXPECT_NEAR(sequence->TotalDuration(), 0.45f, 1e-4f);
    app.RunFrames(12); // 0.2 s: at the swell
    // The swell goes to an absolute 1.25, not 1.25 times the old scale: this badge shrinks from 2
    // to 1.25, then returns to 2.
    ExpectScale(badge, {1.25f, 1.25f, 1});
    // 12 + 20 = 32 frames are about 0.53 s, past the 0.45 s length.
    app.RunFrames(20);
    EXPECT_TRUE(ended);
    ExpectScale(badge, {2, 2, 1});

    GameTweenLibrary::BounceAttract(badge);
    EXPECT_TRUE(Engine::Tweens::IsTweening(badge));
    // The sequence is found through the object it acts on, so nobody needs to keep the returned
    // pointer to kill it.
    Engine::Tweens::Kill(badge);
    EXPECT_FALSE(Engine::Tweens::IsTweening(badge));
}

TEST_F(TweenPresetsTest, TweenHelperMovesAnchoredPositionAndFadesText) {
    auto* go = GameObject::Create("Label");
    auto* rect = go->AddComponent<FakeRect>();
    rect->anchored = {99, 99};
    auto move = TweenHelper::TweenAnchoredPosition(rect, {0, 0}, {10, 20}, 0.5f);
    EXPECT_EQ(rect->anchored, Vector2(0, 0)); // placed at the start at once
    move->SetEase(Engine::Ease::Linear);
    rect->color.a = 0.8f;
    TweenHelper::TweenTextAlpha(rect, 0.0f, 0.5f);
    app.RunFrames(15);
    // 15 frames are 0.25 s, half the duration: x is halfway from 0 to 10 and alpha halfway from
    // 0.8 to 0.
    EXPECT_NEAR(rect->anchored.x, 5, 0.2f);
    EXPECT_NEAR(rect->color.a, 0.4f, 0.02f);
    app.RunFrames(20);
    // Past the end the values must equal the targets exactly, not just come near them.
    EXPECT_EQ(rect->anchored, Vector2(10, 20));
    EXPECT_FLOAT_EQ(rect->color.a, 0);

    QOVATest::LogCapture log;
    auto idle = TweenHelper::TweenTextAlpha(nullptr, 1.0f, 0.1f);
    ASSERT_NE(idle, nullptr); // callers chain on the result
    idle->OnComplete([] {});
    EXPECT_TRUE(log.Contains("no text"));
}

TEST_F(TweenPresetsTest, LoopedAttractSwellsOnEveryPass) {
    auto* badge = GameObject::Create("Badge");
    auto sequence = GameTweenLibrary::BounceAttract(badge);
    int passes = 0;
    sequence->AppendCallback([&] { ++passes; });
    // -1 repeats without end. A pass of 0.45 s is 27 frames, the 12 + 15 run below, so each turn
    // of the loop starts on a pass boundary.
    sequence->SetLoops(-1);
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        app.RunFrames(12); // 0.2 s into the pass
        ExpectScale(badge, {1.25f, 1.25f, 1});
        EXPECT_EQ(passes, pass - 1) << "the callback ended each pass before";
        app.RunFrames(15); // 0.45 s: the pass ends, back at the scale it had
        ExpectScale(badge, {1, 1, 1});
    }
}
