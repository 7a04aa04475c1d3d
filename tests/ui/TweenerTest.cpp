/*
 * Drives a UITweener through virtual frames and checks its timing, start and end values,
 * completion and cancelling. The fixture leaves the holder inactive and play-on-enable off, so a
 * test first adds entries and activates the holder, then calls Tween and steps time with
 * RunSeconds. Position and scale entries are judged against the values the rectangle had before
 * playing, called authored here. Completion is seen through the calls list, and the locking of
 * selectables through one button.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/Button.h"
#include "support/LogCapture.h"
#include "ui/UITweener.h"

namespace QOVATest {

using QOVA::TweenTargetType;
using QOVA::UITweener;
using QOVA::UITweenerDataPreset;

class TweenerTest : public WidgetFixture {
protected:
    // The holder stays inactive while the tweener is wired, so a test can still set playOnEnable
    // before the first enabling. The panel's position of 100, 40 is the authored place that later
    // expectations are worked out from.
    void SetUp() override {
        WidgetFixture::SetUp();
        holder = NewInactive("Screen");
        tweener = holder->AddComponent<UITweener>();
        panel = NewObject("Panel", holder)->GetComponent<Engine::UI::RectTransform>();
        panel->SetAnchoredPosition({100, 40});
        button = NewObject("Button", holder)->AddComponent<Engine::UI::Button>();
        tweener->selectables.emplace_back(button);
        tweener->playOnEnable = false;
    }
    // Linear easing keeps the value at any moment proportional to elapsed time, which the half-way
    // checks rely on.
    static UITweenerDataPreset Settings(TweenTargetType type, float from, float to, float delay = 0, int loops = 0,
                                        float add = 0) {
        UITweenerDataPreset s;
        s.tweenTargetType = type;
        s.tweenType = Engine::Ease::Linear;
        s.from = from;
        s.to = to;
        s.startDelay = delay;
        s.loopPingPong = loops;
        s.durationAdd = add;
        return s;
    }

    Engine::GameObject* holder = nullptr;
    UITweener* tweener = nullptr;
    Engine::UI::RectTransform* panel = nullptr;
    Engine::UI::Button* button = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TweenerTest, TotalDurationFollowsDelayDurationAndLoopsAndLeavesInfiniteEntriesOut) {
    struct Case {
        float delay;
        int loops;
        float add;
        float expected;
    };
    // The expected totals follow delay + (0.4 + add) * (1 + 2 * loops), as each ping-pong loop
    // adds a way back and a way forth. Third case: 0.2 + 0.5 * 5 = 2.7. A loop count of -1 is
    // endless and yields the lowest float, so it can never win a search for the longest entry.
    for (Case c : {Case{0, 0, 0, 0.4f}, Case{0.2f, 0, 0.1f, 0.7f}, Case{0.2f, 2, 0.1f, 2.7f}, Case{0, 1, 0, 1.2f},
                   Case{1, -1, 0, std::numeric_limits<float>::lowest()}}) {
        SCOPED_TRACE(c.loops);
        QOVA::UITweenerData entry;
        entry.own = Settings(TweenTargetType::Scale, 0, 1, c.delay, c.loops, c.add);
        EXPECT_FLOAT_EQ(tweener->GetTweenTotalDuration(entry), c.expected);
    }
}

TEST_F(TweenerTest, ThePresetGivesEverySettingButItsDelayIsAddedToTheEntrysOwn) {
    auto preset = std::make_shared<UITweenerDataPreset>(Settings(TweenTargetType::AnchoredPositionY, -50, 3, 0.3f, 1));
    auto entry = tweener->AddEntry(panel, preset, 0.2f);
    // The entry's own start value must be ignored while a preset is set; only the delays are
    // summed, 0.3 + 0.2 = 0.5.
    entry->own.from = 999;
    EXPECT_EQ(entry->GetTweenTargetType(), TweenTargetType::AnchoredPositionY);
    EXPECT_EQ(entry->From(), -50);
    EXPECT_EQ(entry->LoopPingPong(), 1);
    EXPECT_FLOAT_EQ(entry->StartDelay(), 0.5f);
}

TEST_F(TweenerTest, CompletesWhenTheLongestFiniteEntryEndsWhileInfiniteOnesGoOn) {
    holder->SetActive(true);
    auto* other = NewObject("Other", holder)->GetComponent<Engine::UI::RectTransform>();
    tweener->AddEntry(panel, Settings(TweenTargetType::Scale, 0, 1, 0.5f));                // 0.9 s
    tweener->AddEntry(other, Settings(TweenTargetType::AnchoredPositionX, -40, 0, 0, -1)); // for ever
    auto sub = tweener->OnComplete.Subscribe([this] { calls.push_back("event"); });
    tweener->Tween([this] { calls.push_back("action"); });
    EXPECT_FLOAT_EQ(tweener->LongestTweenDuration(), 0.9f);
    EXPECT_FALSE(button->Interactable()) << "locked while playing";
    // 0.85 s is 51 frames, just short of the 0.9 s end; the next 6 frames reach 0.95 s. The action
    // given to Tween must run before the OnComplete subscribers.
    RunSeconds(0.85);
    EXPECT_TRUE(calls.empty());
    RunSeconds(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"action", "event"}));
    EXPECT_TRUE(button->Interactable());
}

TEST_F(TweenerTest, WithNoFiniteEntryTheActionAndTheUnlockComeAtOnce) {
    holder->SetActive(true);
    // No frame is run in this loop, so the action has to be called inside Tween itself. An endless
    // entry counts like no entry at all, otherwise the button would stay locked for good.
    for (bool withInfinite : {false, true}) {
        SCOPED_TRACE(withInfinite);
        tweener->tweenerDatas.clear();
        calls.clear();
        if (withInfinite) tweener->AddEntry(panel, Settings(TweenTargetType::Scale, 1, 1.1f, 0, -1));
        tweener->Tween([this] { calls.push_back("action"); });
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_TRUE(button->Interactable());
    }
}

TEST_F(TweenerTest, PlayOnceIgnoresASecondPlay) {
    holder->SetActive(true);
    tweener->playOnce = true;
    // With no entries the first play completes at once, so the second is refused because of
    // playOnce and not because a tween is still running.
    tweener->Tween([this] { calls.push_back("first"); });
    tweener->Tween([this] { calls.push_back("second"); });
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

TEST_F(TweenerTest, ScaleGrowsFromItsFromFactorOfTheAuthoredScale) {
    holder->SetActive(true);
    panel->GetTransform().SetLocalScale({2, 2, 1});
    tweener->AddEntry(panel, Settings(TweenTargetType::Scale, 0, 1));
    tweener->Tween();
    Platform::Vector3 start = panel->GetTransform().LocalScale();
    EXPECT_EQ(start.x, 0);
    EXPECT_EQ(start.z, 0);
    // Half of the 0.4 s tween gives factor 0.5, and 0.5 * 2 = 1. One frame moves x by about 0.083,
    // so the tolerance allows for a step of one frame.
    RunSeconds(0.2);
    EXPECT_NEAR(panel->GetTransform().LocalScale().x, 1, 0.1f);
    RunSeconds(0.25);
    Platform::Vector3 end = panel->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(end.x, 2);
    EXPECT_FLOAT_EQ(end.y, 2);
    EXPECT_FLOAT_EQ(end.z, 1);
}

TEST_F(TweenerTest, PositionEntriesStartOffsetAndEndInTheAuthoredPlace) {
    holder->SetActive(true);
    auto* other = NewObject("Other", holder)->GetComponent<Engine::UI::RectTransform>();
    other->SetAnchoredPosition({10, 20});
    // From is an offset to the authored place: 100 - 300 = -200 here and 20 + 60 = 80 for the
    // other. The 77 is there to show that the end value has no effect.
    tweener->AddEntry(panel, Settings(TweenTargetType::AnchoredPositionX, -300, 77));
    tweener->AddEntry(other, Settings(TweenTargetType::AnchoredPositionY, 60, 0));
    tweener->Tween();
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(other->AnchoredPosition().y, 80);
    RunSeconds(0.45);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, 100) << "To is not read for positions";
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 40);
    EXPECT_FLOAT_EQ(other->AnchoredPosition().y, 20);
}

TEST_F(TweenerTest, HiddenDuringDelayStaysAtScaleZeroUntilItsTweenStarts) {
    holder->SetActive(true);
    auto s = Settings(TweenTargetType::AnchoredPositionX, -100, 0, 0.5f);
    s.hiddenDuringDelay = true;
    tweener->AddEntry(panel, s);
    tweener->Tween();
    EXPECT_EQ(panel->GetTransform().LocalScale().x, 0);
    // 27 frames end at 0.45 s, inside the 0.5 s delay; 6 more reach 0.55 s, when the tween has
    // begun and the scale must be back at 1.
    RunSeconds(0.45);
    EXPECT_EQ(panel->GetTransform().LocalScale().x, 0);
    RunSeconds(0.1);
    EXPECT_EQ(panel->GetTransform().LocalScale().x, 1);
}

TEST_F(TweenerTest, DisablingWhilePlayingRestoresTheAuthoredValuesAndUnlocksTheSelectables) {
    holder->SetActive(true);
    panel->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    auto* other = NewObject("Other", holder)->GetComponent<Engine::UI::RectTransform>();
    auto hidden = Settings(TweenTargetType::AnchoredPositionX, -300, 0, 1);
    hidden.hiddenDuringDelay = true;
    tweener->AddEntry(panel, Settings(TweenTargetType::Scale, 0, 1, 0, 2));
    tweener->AddEntry(other, hidden);
    tweener->Tween([this] { calls.push_back("action"); });
    // At 0.3 s the panel is in the middle of its scaling while the other is still hidden in its 1
    // s delay, so disabling has to undo both states.
    RunSeconds(0.3);
    ASSERT_FALSE(button->Interactable());
    tweener->SetEnabled(false);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(other->AnchoredPosition().x, 0);
    EXPECT_EQ(other->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(button->Interactable());
    // Longer than either entry would have lasted (2 s and 1.4 s), so a leftover tween or
    // completion would show.
    RunSeconds(3);
    EXPECT_TRUE(calls.empty()) << "cancelled tweens do not complete";
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalScale().x, 1.5f);
}

TEST_F(TweenerTest, EveryPlayStartsFromTheAuthoredValues) {
    holder->SetActive(true);
    tweener->AddEntry(panel, Settings(TweenTargetType::AnchoredPositionX, -300, 0));
    tweener->Tween();
    RunSeconds(0.2);
    // Capturing starts after the first play, so the message can only come from the second.
    LogCapture log;
    tweener->Tween();
    // The panel had reached -50 by then. Offsetting from there would give -350, so the authored
    // 100 must be restored before the new start is set.
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, -200) << "not offset from the half-way place";
    EXPECT_TRUE(log.Contains("Panel already have tweening, will cancel current tween to avoid stacking."));
    RunSeconds(0.45);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, 100);
}

TEST_F(TweenerTest, PlaysOnEnableOnlyOnceItsSceneHasLoaded) {
    tweener->playOnEnable = true;
    tweener->AddEntry(panel, Settings(TweenTargetType::AnchoredPositionX, -300, 0));
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, 100) << "the scene is still loading";
    tweener->OnSceneLoaded();
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, -200);
    // Lets the first play finish, which brings x back to 100, so that -200 afterwards proves a new
    // play.
    RunSeconds(0.5);
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, -200) << "every later enabling plays";
}

TEST_F(TweenerTest, AnEntryWhoseRectangleIsGoneIsSkippedWithAWarning) {
    holder->SetActive(true);
    auto* doomed = NewObject("Doomed", holder)->GetComponent<Engine::UI::RectTransform>();
    tweener->AddEntry(doomed, Settings(TweenTargetType::Scale, 0, 1));
    tweener->AddEntry(panel, Settings(TweenTargetType::AnchoredPositionX, -300, 0));
    // Destroyed before Tween, so the entry still exists but its rectangle does not. The panel's
    // entry comes after it and must play all the same.
    Engine::DestroyImmediate(doomed->GetGameObject());
    LogCapture log;
    tweener->Tween();
    EXPECT_TRUE(log.Contains("has no rectangle"));
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, -200);
}

} // namespace QOVATest
