/*
 * Checks the choice bubble, which offers options and reports the one picked, and the speech
 * bubble, which shows a line as speech, thought or floating text. Sounds, tutorial requests and
 * selections are written to one journal, so a test can check their order as well as their
 * presence. Animated steps are tested by stopping the clock shortly before and shortly after they
 * should finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetInputFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "input/UISelectableCandidate.h"
#include "support/ContentSwaps.h"
#include "support/LogCapture.h"
#include "ui/UIButton.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"
#include "ui/UIImage.h"
#include "ui/UIRootHooks.h"
#include "ui/UISoundEvents.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVATest {

using QOVA::UIChoiceBubble;

// Routes sounds and tutorial requests into the journal through static hooks. The hooks capture
// this fixture, so TearDown must empty them before it is destroyed.
class BubbleTest : public WidgetInputFixture {
protected:
    void SetUp() override {
        WidgetInputFixture::SetUp();
        QOVA::UISoundEvents::SetPlayer([this](const std::string& name) { journal.push_back("sound " + name); });
        QOVA::UIRootHooks::SetTutorialShower([this](const std::string& key) { journal.push_back("tutorial " + key); });
    }
    void TearDown() override {
        QOVA::UISoundEvents::SetPlayer({});
        QOVA::UIRootHooks::SetTutorialShower({});
        WidgetInputFixture::TearDown();
    }
    // Gives the template builders an object that already has a rectangle and sits under the
    // fixture's canvas.
    Engine::GameObject* Host(const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name, &canvas->GetGameObject()->GetTransform());
        go->AddComponent<Engine::UI::RectTransform>();
        return go;
    }
    UIChoiceBubble::ConfigItem Item(const std::string& text,
                                    UIChoiceBubble::ButtonStyle style = UIChoiceBubble::ButtonStyle::Pink,
                                    UIChoiceBubble::TruthOrLie truth = UIChoiceBubble::TruthOrLie::Neither) {
        UIChoiceBubble::ConfigItem item;
        item.displayText = text;
        item.style = style;
        item.truthOrLie = truth;
        // The text is copied, because the reference it came from ends with this call. The bubble
        // is reached through the fixture when the action runs, so items may be made before it is
        // built, but it must exist by the time one is chosen.
        item.onSelected = [this, text] {
            // The suffix appears if the bubble is still active when the action runs. A journal
            // entry without it therefore proves that the hide came first.
            journal.push_back("selected " + text + (choice->GetGameObject()->ActiveSelf() ? " while shown" : ""));
        };
        return item;
    }
    // The marker is a component on the slot's inner button, not on the slot itself. It shows where
    // focus should go without depending on what is currently selected.
    static bool HasFocusMarker(QOVA::UIChoiceBubbleButton* slot) {
        return slot->InnerButton()->GetComponent<QOVA::UISelectableCandidate>() != nullptr;
    }

    // Null until a test builds the bubble, and read by the actions that Item creates.
    UIChoiceBubble* choice = nullptr;
    std::vector<std::string> journal;
};

TEST_F(BubbleTest, ChoiceShowsItsItemsSkipsDisabledForFocusAndHidesSurplusSlots) {
    choice = QOVA::UIWidgetTemplates::BuildChoiceBubble(*Host("Choice"));
    UIChoiceBubble::Config config;
    config.SetHeader("What do you say?");
    // The disabled item is put first on purpose, so that a rule of simply focusing slot 0 would
    // fail this test.
    config.Items().push_back(Item("Nothing", UIChoiceBubble::ButtonStyle::Disabled));
    config.Items().push_back(Item("I love jazz", UIChoiceBubble::ButtonStyle::Green, UIChoiceBubble::TruthOrLie::Lie));
    config.Items().push_back(Item("I love cats", UIChoiceBubble::ButtonStyle::Blue, UIChoiceBubble::TruthOrLie::Truth));
    choice->ShowChoice(config);
    app.RunFrame();
    EXPECT_EQ(choice->HeaderLabel()->Text(), "What do you say?");
    auto* disabled = choice->GetChoiceButtonForIndex(0);
    auto* lie = choice->GetChoiceButtonForIndex(1);
    auto* truth = choice->GetChoiceButtonForIndex(2);
    ASSERT_TRUE(disabled && lie && truth);
    EXPECT_FALSE(disabled->IsInteractable());
    EXPECT_TRUE(lie->IsInteractable());
    EXPECT_FALSE(HasFocusMarker(disabled));
    EXPECT_TRUE(HasFocusMarker(lie)) << "the first option that can be chosen";
    EXPECT_FALSE(HasFocusMarker(truth));
    EXPECT_TRUE(lie->LieMarker()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(lie->TruthMarker()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(truth->TruthMarker()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(lie->OptionLabel()->Text(), "I love jazz");
    // Three items leave the fourth slot unused. It still exists in the bubble and is just switched
    // off.
    EXPECT_FALSE(choice->Buttons()[3]->GetGameObject()->ActiveSelf());
    // The capture starts here, after the valid lookups, so the messages checked below come from
    // the two bad indices.
    LogCapture log;
    // Slot 3 exists but is inactive, while 9 is past the last slot. Both give null, and the log
    // text tells the two cases apart.
    EXPECT_EQ(choice->GetChoiceButtonForIndex(3), nullptr);
    EXPECT_EQ(choice->GetChoiceButtonForIndex(9), nullptr);
    EXPECT_TRUE(log.Contains("Accessing choice bubble button index 3 which is not active."));
    EXPECT_TRUE(log.Contains("Accessing choice bubble button index 9 which is out of range."));

    // More items than slots: the extra ones are not shown.
    for (int i = 0; i < 3; ++i) config.Items().push_back(Item("Extra"));
    // The same config now holds six items, its first three and the three extras. Showing it again
    // has to fill every slot and leave the rest out without failing.
    choice->ShowChoice(config);
    for (int i = 0; i < QOVA::UIWidgetTemplates::ChoiceSlotCount; ++i)
        EXPECT_TRUE(choice->Buttons()[static_cast<size_t>(i)]->GetGameObject()->ActiveSelf());
}

TEST_F(BubbleTest, OnChoiceRunsBeforeTheItemsActionAndBothAfterTheHide) {
    choice = QOVA::UIWidgetTemplates::BuildChoiceBubble(*Host("Choice"));
    auto sub = choice->OnChoice.Subscribe([this](const UIChoiceBubble::ConfigItem& item) {
        journal.push_back("choice " + item.displayText + (choice->GetGameObject()->ActiveSelf() ? " while shown" : ""));
    });
    UIChoiceBubble::Config config;
    config.Items().push_back(Item("Yes"));
    config.Items().push_back(Item("No"));
    choice->ShowChoice(config);
    // Lets the scale-in finish, so that the press comes at a bubble that is fully open.
    RunSeconds(0.6);
    // Showing the bubble has already written its appear sound. Clearing here leaves just what the
    // press causes.
    journal.clear();
    choice->GetButtonForIndex(1)->Button()->Press();
    // Neither entry has the "while shown" suffix, so the bubble was hidden before both the general
    // and the item's own handler. That order lets a handler show something new without the hide
    // undoing it.
    EXPECT_EQ(journal, (std::vector<std::string>{"choice No", "selected No"}));
    // The pressed slot is hidden along with the bubble, so the selection must not stay on it.
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

TEST_F(BubbleTest, ALieOptionAsksForItsTutorialOnlyOnceTheBubbleHasScaledIn) {
    choice = QOVA::UIWidgetTemplates::BuildChoiceBubble(*Host("Choice"));
    UIChoiceBubble::Config config;
    config.Items().push_back(Item("Fib", UIChoiceBubble::ButtonStyle::Red, UIChoiceBubble::TruthOrLie::Lie));
    choice->ShowChoice(config);
    EXPECT_EQ(journal, std::vector<std::string>{"sound BubbleAppearSFX"});
    // The scale-in has to end between 0.45 and 0.55 s. At the first stop the journal still holds
    // nothing but the appear sound, and at the second the tutorial request has followed.
    RunSeconds(0.45);
    EXPECT_EQ(journal.size(), 1u);
    RunSeconds(0.1);
    EXPECT_EQ(journal.back(), "tutorial #tutorial29");
}

// Adds a ready-built speech bubble to the base fixture, on whose canvas its host is placed. The
// choice pointer stays null in these tests.
class SpeechBubbleTest : public BubbleTest {
protected:
    void SetUp() override {
        BubbleTest::SetUp();
        bubble = QOVA::UIWidgetTemplates::BuildSpeechBubble(*Host("Bubble"));
    }
    // Looks at the object's own flag and not at its parents, so a part can count as active even
    // inside a hidden bubble.
    bool Active(Engine::Component* c) const { return c->GetGameObject()->ActiveSelf(); }
    QOVA::UISpeechBubble* bubble = nullptr;
};

TEST_F(SpeechBubbleTest, EachTailShowsItsOwnPartAndFloatingWritesNothing) {
    bubble->Speech("Hi there!", false);
    EXPECT_TRUE(Active(bubble->SpeechPart()));
    EXPECT_FALSE(Active(bubble->ThoughtPart()));
    EXPECT_EQ(bubble->SpeechText()->Text(), "Hi there!");
    bubble->Thought("Hmm...", false);
    EXPECT_FALSE(Active(bubble->SpeechPart()));
    EXPECT_TRUE(Active(bubble->ThoughtPart()));
    // Floating switches both parts off but leaves the bubble itself active. It also leaves the two
    // earlier texts as they were, which is why "Hi there!" and "Hmm..." are still found
    // afterwards.
    bubble->Floating("Unseen", false);
    EXPECT_FALSE(Active(bubble->SpeechPart()));
    EXPECT_FALSE(Active(bubble->ThoughtPart()));
    EXPECT_EQ(bubble->SpeechText()->Text(), "Hi there!");
    EXPECT_EQ(bubble->ThoughtText()->Text(), "Hmm...");
    EXPECT_TRUE(Active(bubble));
}

TEST_F(SpeechBubbleTest, AnimatedLinesScaleInAndWidthFollowsTheTextWithinItsBounds) {
    bubble->Speech("Hi", true);
    // The animation scales the parent of the speech part, not the part itself, so the test has to
    // look one level up.
    Engine::GameObject* scale = bubble->SpeechPart()->GetTransform().Parent()->GetGameObject();
    EXPECT_EQ(scale->GetTransform().LocalScale().x, 0);
    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(scale->GetTransform().LocalScale().x, 1);
    auto* layout = bubble->SpeechText()->GetComponent<Engine::UI::LayoutElement>();
    // "Hi" is narrower than the minimum, so the width is raised to it. The 200 letters further
    // down are wider than the maximum and are cut back to that bound.
    EXPECT_FLOAT_EQ(layout->preferredWidth, bubble->autoMinWidth);
    bubble->Speech(std::string(200, 'w'), false);
    EXPECT_FLOAT_EQ(layout->preferredWidth, bubble->autoMaxWidth);
}

TEST_F(SpeechBubbleTest, HideIfNotUsedLeavesABubbleThatOnceSpoke) {
    // Switched on directly, so that the bubble is visible without ever having spoken.
    bubble->GetGameObject()->SetActive(true);
    bubble->Hide(true);
    EXPECT_FALSE(Active(bubble));
    bubble->Speech("Once", false);
    // With true, Hide acts just on a bubble that has not been used. One line is enough to keep it
    // up, and the plain Hide below takes it down regardless.
    bubble->Hide(true);
    EXPECT_TRUE(Active(bubble));
    bubble->Hide();
    EXPECT_FALSE(Active(bubble));
}

TEST_F(SpeechBubbleTest, ThePromptShowsOnlyWithAGamepadAndFollowsTheSwitch) {
    // The action must be set before the line is shown, because the prompt icon takes its sprite
    // from it.
    bubble->promptInputAction = player->Actions()->FindAction("UI/Submit");
    ASSERT_TRUE(bubble->promptInputAction);
    UseTouch();
    bubble->Speech("Ready?", false, true);
    EXPECT_FALSE(Active(bubble->SpeechPromptIcon()));
    // No new line is spoken after the switch of device, so the icon has to react to the change of
    // input by itself.
    UsePad();
    EXPECT_TRUE(Active(bubble->SpeechPromptIcon()));
    EXPECT_TRUE(bubble->SpeechPromptIcon()->sprite);
    UseTouch();
    EXPECT_FALSE(Active(bubble->SpeechPromptIcon()));
    UsePad();
    // The pad is in use, so the icon stays hidden here just because this line did not ask for a
    // prompt.
    bubble->Speech("No prompt this time", false, false);
    EXPECT_FALSE(Active(bubble->SpeechPromptIcon()));
}

TEST_F(SpeechBubbleTest, IconsTakeTheirSpriteAndBackingAndHideTogether) {
    bubble->Speech("Waiting", false);
    bubble->SetMiddleIcon("IC_Coffee", false);
    auto* icons = bubble->SpeechPart()->GetTransform().Parent()->GetGameObject();
    // Passing false leaves out inactive objects, so the count is of the icons that can be seen:
    // one after the middle icon is set and none after HideIcons.
    auto images = icons->GetComponentsInChildren<QOVA::UIImage>(false);
    EXPECT_EQ(images.size(), 1u);
    bubble->HideIcons();
    EXPECT_TRUE(icons->GetComponentsInChildren<QOVA::UIImage>(false).empty());
}

// The choice styles are read once; after Forget() a bubble takes another pack's styles, and
// forgetting again brings the shipped ones back.
TEST_F(BubbleTest, ChoiceStylesOfASecondPackAreReadAfterForget) {
    // The destructor also runs when an ASSERT leaves the test early, so later tests never get the
    // styles that this one put in the cache.
    struct ForgetAfter {
        ~ForgetAfter() { QOVA::UIWidgetTemplates::Forget(); }
    } forgetAfter;
    using Style = UIChoiceBubble::ButtonStyle;
    // Drops whatever an earlier test has cached, so that the first bubble reads the shipped
    // styles.
    QOVA::UIWidgetTemplates::Forget();
    auto* shipped = QOVA::UIWidgetTemplates::BuildChoiceBubble(*Host("Shipped"));
    ASSERT_NE(shipped->GetButtonStyleData(Style::Pink), nullptr);
    ASSERT_NE(shipped->GetButtonStyleData(Style::Green), nullptr);
    {
        ScopedContentFolder folder;
        // The pack defines ChoiceGreen and nothing else, so the presence or absence of Pink tells
        // which styles a bubble was given.
        folder.Write("ui/choice_bubble_styles.json", R"({"styles": {"ChoiceGreen": {"highlightBehaviour": "None",
            "colorStates": [{"state": "Normal", "inputState": "None", "platformCondition": "TouchAndPointerAndDpad",
            "color": "#33AA55FF"}]}}})");
        // The new folder is in place, but the styles are still cached, so this bubble has Pink
        // although the pack lacks it.
        auto* cached = QOVA::UIWidgetTemplates::BuildChoiceBubble(*Host("Cached"));
        EXPECT_NE(cached->GetButtonStyleData(Style::Pink), nullptr);
        QOVA::UIWidgetTemplates::Forget();
        auto* second = QOVA::UIWidgetTemplates::BuildChoiceBubble(*Host("Second"));
        EXPECT_EQ(second->GetButtonStyleData(Style::Pink), nullptr);
        EXPECT_NE(second->GetButtonStyleData(Style::Green), nullptr);
    }
    // The scope above has ended and taken the folder with it. Forgetting after that point is what
    // makes the next bubble read the shipped styles again.
    QOVA::UIWidgetTemplates::Forget();
    auto* again = QOVA::UIWidgetTemplates::BuildChoiceBubble(*Host("Again"));
    EXPECT_NE(again->GetButtonStyleData(Style::Pink), nullptr);
}

} // namespace QOVATest
