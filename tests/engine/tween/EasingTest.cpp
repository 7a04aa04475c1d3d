/*
 * Pins easing functions and animation curves to known numbers. Eases are sampled at the start,
 * middle and end, with the Back overshoot and parsing by name tested separately. Curves are
 * checked between their keys, outside their range and when read from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurve.h"
#include "platform/ContentJson.h"
#include "engine/tween/Easing.h"

using Engine::Ease;
using Engine::Easing;

namespace {
struct EaseCase {
    Ease ease;
    float at0, atHalf, at1;
};
} // namespace

TEST(Easing, ReferenceValuesAtStartMiddleAndEnd) {
    // In and Out variants mirror each other, so their middle values add up to 1: 0.2928932 +
    // 0.7071068 for Sine, -0.0876975 + 1.0876975 for Back. The ends must be met exactly: the bare
    // Expo formula 2^(10(t-1)) gives about 0.00098 at 0, which is outside the tolerance.
    const EaseCase cases[] = {
        {Ease::Linear, 0, 0.5f, 1},      {Ease::InSine, 0, 0.2928932f, 1},  {Ease::OutSine, 0, 0.7071068f, 1},
        {Ease::InOutSine, 0, 0.5f, 1},   {Ease::InQuad, 0, 0.25f, 1},       {Ease::OutQuad, 0, 0.75f, 1},
        {Ease::InOutQuad, 0, 0.5f, 1},   {Ease::InCubic, 0, 0.125f, 1},     {Ease::OutCubic, 0, 0.875f, 1},
        {Ease::InOutCubic, 0, 0.5f, 1},  {Ease::InExpo, 0, 0.03125f, 1},    {Ease::OutExpo, 0, 0.96875f, 1},
        {Ease::InOutExpo, 0, 0.5f, 1},   {Ease::InBack, 0, -0.0876975f, 1}, {Ease::OutBack, 0, 1.0876975f, 1},
        {Ease::InOutBack, 0, 0.5f, 1},   {Ease::InBounce, 0, 0.234375f, 1}, {Ease::OutBounce, 0, 0.765625f, 1},
        {Ease::InOutBounce, 0, 0.5f, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(Platform::EnumInfo<Ease>::NameOf(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0), c.at0, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1), c.at1, 1e-5f);
    }
}

TEST(Easing, BackOvershootsPastTheEndAndNamesParse) {
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_GT(peak, 1.09f);
    // The third argument is the overshoot. At 0, Back reduces to the cubic ease, 0.875 at the
    // middle.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0), Easing::Evaluate(Ease::OutCubic, 0.5f), 1e-5f);
    EXPECT_EQ(Platform::EnumInfo<Ease>::Parse("InOutSine"), Ease::InOutSine);
}

TEST(AnimationCurve, HermiteBetweenKeysAndFlatOutside) {
    auto linear = Engine::AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
    auto smooth = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // EaseInOut has flat tangents, which gives 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);

    Engine::AnimationCurve parsed;
    ASSERT_TRUE(Engine::AnimationCurve::FromJson(Platform::ContentJson::Parse("[[0,0],[1,10],[2,0]]", "curve"), parsed));
    EXPECT_FLOAT_EQ(parsed.Evaluate(1), 10);
    // The text is valid JSON, so the refusal comes from FromJson: a key needs both a time and a
    // value.
    EXPECT_FALSE(Engine::AnimationCurve::FromJson(Platform::ContentJson::Parse("[[0],\"x\"]", "curve"), parsed));
}
