/*
 * Steps the fader and three pulsing widgets through time and samples alpha, position and scale
 * part-way and at the end. Fader tests share a fixture holding the panel's canvas group, its label
 * and a list that records callbacks in order. Many sample times sit slightly past an expected
 * boundary, such as 0.52 s for a half-second stage, so that a frame of rounding does not decide
 * the result. Pulse tests build their own objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/UIBouncePulse.h"
#include "ui/UIFader.h"
#include "ui/UIScalePulse.h"
#include "ui/UIStrikesDisplay.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVATest {

using QOVA::UIFader;

class FaderTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        fader = QOVA::UIWidgetTemplates::BuildFader(*NewObject("Fader"));
        group = fader->GetComponent<Engine::UI::CanvasGroup>();
        label = fader->Label();
    }
    bool LabelShown() const { return label->GetGameObject()->ActiveSelf(); }

    UIFader* fader = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
    Engine::UI::Label* label = nullptr;
    std::vector<std::string> calls;
};

TEST_F(FaderTest, FadeInWithTextShowsThePanelBeforeTheText) {
    EXPECT_FALSE(fader->GetGameObject()->ActiveSelf()) << "hidden between uses";
    fader->FadeIn([this] { calls.push_back("in"); }, 1.0f, "A week later");
    EXPECT_TRUE(fader->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(LabelShown());
    // With a text the 1 s is split in half: the panel fades during the first 0.5 s and the text
    // during the second. The samples fall at 0.25 s, 0.52 s and 1.02 s.
    RunSeconds(0.25);
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 0.8f);
    RunSeconds(0.27);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(LabelShown());
    EXPECT_LT(label->Alpha(), 0.2f);
    EXPECT_TRUE(calls.empty());
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(label->Alpha(), 1);
    EXPECT_EQ(label->Text(), "A week later");
    EXPECT_EQ(calls, std::vector<std::string>{"in"});
}

TEST_F(FaderTest, FadeInWithoutTextTakesTheWholeTimeAndKeepsTheLabelHidden) {
    fader->FadeIn([this] { calls.push_back("in"); }, 1.0f);
    // Were the time split as it is with a text, the panel would be full at 0.5 s; an alpha below 1
    // at 0.6 s shows that it uses the whole second.
    RunSeconds(0.6);
    EXPECT_LT(group->alpha, 1);
    RunSeconds(0.45);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(LabelShown());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(FaderTest, FadeOutAfterATextFadesTheTextFirstThenThePanelThenHides) {
    fader->FadeIn({}, 1.0f, "Later");
    RunSeconds(1.1);
    fader->FadeOut([this] { calls.push_back("out"); }, 1.0f);
    RunSeconds(0.52);
    EXPECT_FALSE(LabelShown());
    EXPECT_GT(group->alpha, 0.9f) << "the panel waits for the text";
    RunSeconds(0.52);
    EXPECT_FALSE(fader->GetGameObject()->ActiveSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"out"});
}

TEST_F(FaderTest, FadeInOutHoldsForItsHoldTime) {
    struct Case {
        float hold;
        double outStartsAfter; // seconds after the fade in ended
    };
    // For a hold of 2 s the samples come at 0.52, 2.62 and 3.12 s, while the fade in ends at 0.5
    // and the fade out runs from 2.5 to 3.0. Both cases use one fader, so the second also shows
    // that it can start again after hiding itself.
    for (Case c : {Case{0, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.hold);
        calls.clear();
        fader->FadeInOut([this] { calls.push_back("in"); }, [this] { calls.push_back("out"); }, 0.5f, c.hold);
        RunSeconds(0.52);
        ASSERT_EQ(calls, std::vector<std::string>{"in"});
        RunSeconds(c.outStartsAfter + 0.1);
        EXPECT_LT(group->alpha, 1) << "fading out";
        EXPECT_TRUE(calls.size() == 1);
        RunSeconds(0.5);
        EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));
        EXPECT_FALSE(fader->GetGameObject()->ActiveSelf());
    }
}

TEST_F(FaderTest, FadesAndHoldsStandStillWhileTheGameIsPaused) {
    fader->FadeInOut(
        {}, [this] { calls.push_back("out"); }, 0.5f, 1);
    RunSeconds(0.25);
    float alpha = group->alpha;
    Engine::Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(group->alpha, alpha);
    Engine::Time::SetTimeScale(1);
    // What remains is 0.25 s of fade in, 1 s of hold and 0.5 s of fade out, 1.75 s in all, so 2.5
    // s is ample.
    RunSeconds(2.5);
    EXPECT_EQ(calls.size(), 1u);
}

class PulseTest : public WidgetFixture {};

TEST_F(PulseTest, BounceMovesBetweenItsPlaceAndTheDistanceAboveEveryHalfSecond) {
    Engine::GameObject* go = NewInactive("Arrow");
    // The position is set while the object is inactive, so it is already in place when the bounce
    // wakes and takes 50 as its resting height.
    go->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({5, 50});
    auto* bounce = go->AddComponent<QOVA::UIBouncePulse>();
    go->SetActive(true);
    auto* rect = go->GetComponent<Engine::UI::RectTransform>();
    EXPECT_TRUE(bounce->IsBouncing());
    float lowest = 1e9f, highest = -1e9f;
    // At 60 frames a second this is 2 s, enough for the half-second moves to reach both ends more
    // than once.
    for (int i = 0; i < 120; ++i) {
        app.RunFrame();
        lowest = std::min(lowest, rect->AnchoredPosition().y);
        highest = std::max(highest, rect->AnchoredPosition().y);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 5);
    }
    EXPECT_NEAR(lowest, 50, 0.05f);
    EXPECT_NEAR(highest, 60, 0.05f);
    // A quarter second leaves the arrow between the ends, so an exact 50 afterwards must have been
    // written by the stop.
    RunSeconds(0.25);
    bounce->SetEnableBounce(false);
    EXPECT_FALSE(bounce->IsBouncing());
    EXPECT_EQ(rect->AnchoredPosition().y, 50) << "a stop puts it back";
}

TEST_F(PulseTest, PulsesStopAtTimeScaleZero) {
    Engine::GameObject* go = NewObject("Badge");
    auto* scale = go->AddComponent<QOVA::UIScalePulse>();
    ASSERT_TRUE(scale->IsScaling());
    RunSeconds(0.2);
    Platform::Vector3 at = go->GetTransform().LocalScale();
    EXPECT_GT(at.x, 1.0f);
    EXPECT_EQ(at.z, 1.0f) << "depth is not scaled";
    Engine::Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(go->GetTransform().LocalScale().x, at.x);
}

TEST_F(PulseTest, ScaleDisabledBeforeFirstActivationOnlyStoresTheFlag) {
    Engine::GameObject* go = NewInactive("Badge");
    auto* scale = go->AddComponent<QOVA::UIScalePulse>();
    scale->SetEnableScale(false);
    EXPECT_FALSE(scale->IsScaling());
    // The flag stored before the first activation has to survive it; otherwise the pulse would
    // start here, as it does by default on an active badge.
    go->SetActive(true);
    RunSeconds(0.3);
    EXPECT_FALSE(scale->IsScaling());
    EXPECT_EQ(go->GetTransform().LocalScale().x, 1.0f);
    scale->SetEnableScale(true);
    EXPECT_TRUE(scale->IsScaling());
}

// A full row of strikes swells each holder to 1.1 times its size in 0.3 s and back in as long,
// gently at both ends, until a mark is taken off.
TEST_F(PulseTest, AFullStrikeRowPulsesEachHolderToATenthLargerEveryThreeTenthsOfASecond) {
    Engine::GameObject* row = NewObject("Strikes");
    std::vector<Engine::GameObject*> holders, marks;
    for (int i = 0; i < 3; ++i) {
        holders.push_back(NewObject("Holder" + std::to_string(i), row));
        marks.push_back(NewObject("Mark", holders.back()));
    }
    auto* display = row->AddComponent<QOVA::UIStrikesDisplay>();
    display->SetMarks(holders, marks);
    display->SetStrikes(3);
    ASSERT_TRUE(display->IsPulsing());
    std::vector<float> sizes;
    for (int frame = 0; frame < 36; ++frame) {
        app.RunFrame();
        sizes.push_back(holders[2]->GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(*std::max_element(sizes.begin(), sizes.end()), 1.1f, 0.002f);
    // Samples are 1/60 s apart and index 0 is taken after the first frame, so index 17 is 18 / 60
    // = 0.3 s and index 35 is 36 / 60 = 0.6 s.
    EXPECT_NEAR(sizes[17], 1.1f, 0.002f) << "the widest at 0.3 s";
    EXPECT_NEAR(sizes[35], 1.0f, 0.002f) << "back to its size at 0.6 s";
    EXPECT_LT(sizes[1] - sizes[0], sizes[9] - sizes[8]) << "the swell starts slowly";
    EXPECT_EQ(holders[0]->GetTransform().LocalScale().z, 1.0f) << "depth is not scaled";
    display->SetStrikes(2);
    EXPECT_FALSE(display->IsPulsing());
    // At 0.6 s the holder was back near 1 anyway, so ten more frames are run: a pulse still going
    // would have swelled it again by then.
    app.RunFrames(10);
    EXPECT_EQ(holders[2]->GetTransform().LocalScale().x, 1.0f) << "a row no longer full stands still";
}

} // namespace QOVATest
