/*
 * Drives the Belvy speech widgets through a simulated canvas, clock and input devices, and checks
 * when a line appears, when it can be dismissed and when its callback runs. Callbacks append to
 * one shared list, so a test can assert that something ran as well as that it has not run yet. The
 * usual path is to show a line, advance time past its bounce and click delay, then press the
 * fullscreen button or submit. Input suppression is watched beside the callbacks, because a line
 * takes it when shown and has to give it back when it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "WidgetInputFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/BelvyPersonalityQuestion.h"
#include "ui/TopBelvyMessage.h"
#include "ui/UIInputPromptText.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIRootHooks.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVATest {

using QOVA::BelvyFaceType;
using QOVA::TopBelvyMessage;

// Adds three prompt strings and a counting voice-over stopper to the input fixture, and starts
// every test with the mouse in use. The prompt strings must be installed before a message is
// shown, since the continue label takes its text from them.
class BelvyMessageTest : public WidgetInputFixture {
protected:
    void SetUp() override {
        WidgetInputFixture::SetUp();
        strings = std::make_shared<QOVA::Model::GameTextStrings>();
        strings->AddString("#clicktocontinue", "Click to continue");
        strings->AddString("#presstocontinue", "Press @UI/Submit to continue");
        strings->AddString("#taptocontinue", "Tap to continue");
        QOVA::Model::GameText::SetStrings(strings);
        // The stopper captures this fixture and is held by a static hook that outlives it, so
        // TearDown has to replace it with an empty function. Otherwise a later call would run on a
        // destroyed object.
        QOVA::UIRootHooks::SetBelvyVoiceOverStopper([this] { ++voiceStops; });
        UseMouse();
    }
    void TearDown() override {
        QOVA::UIRootHooks::SetBelvyVoiceOverStopper({});
        QOVA::Model::GameText::SetStrings(nullptr);
        WidgetInputFixture::TearDown();
    }
    // Parents a fresh object with a RectTransform to the fixture's canvas. The widget templates
    // build onto such an object, so every widget here starts with a rectangle and a canvas above
    // it.
    Engine::GameObject* Host(const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name, &canvas->GetGameObject()->GetTransform());
        go->AddComponent<Engine::UI::RectTransform>();
        return go;
    }
    // Calls Press directly, with no pointer position or hit test involved. The active check stands
    // in for what a real click could reach: on a hidden button this does nothing at all, so a test
    // that expects a press to arrive must first be sure that the button is active.
    static void Click(QOVA::UIFullscreenButton* button) {
        if (button->GetGameObject()->ActiveInHierarchy()) button->Button()->Press();
    }
    // Gives the reader's combined state, which stays true while any owner holds a suppression, not
    // just the message under test.
    bool Suppressed() const { return reader->IsClickthroughInputSuppressionActive(); }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    std::vector<std::string> calls;
    // Goes up by one for each call of the stopper installed in SetUp, so a test can tell one stop
    // from several.
    int voiceStops = 0;
};

TEST_F(BelvyMessageTest, SpeechShowsTwoFramesLaterEvenWithoutAnimation) {
    auto* speech = QOVA::UIWidgetTemplates::BuildBelvyMessageSpeech(*Host("Speech"));
    // With animation off, the text and the active state are set before Show returns, but the
    // callback is still deferred. That is why the list has to be empty right after this call.
    speech->Show(false, BelvyFaceType::Negative, "Oh dear.", [this] { calls.push_back("shown"); });
    EXPECT_TRUE(speech->GetGameObject()->ActiveSelf());
    EXPECT_EQ(speech->SpeechLabel()->Text(), "Oh dear.");
    EXPECT_TRUE(calls.empty());
    // Three frames put the clock one past the two-frame wait, so the check does not depend on
    // whether the frame of the Show call counts.
    app.RunFrames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    EXPECT_TRUE(speech->Face()->FaceImage()->sprite);
}

TEST_F(BelvyMessageTest, AnimatedSpeechIsShownWhenTheBubbleHasBouncedInAfterTheFace) {
    auto* speech = QOVA::UIWidgetTemplates::BuildBelvyMessageSpeech(*Host("Speech"));
    speech->Show(true, BelvyFaceType::Positive, "Hello!", [this] { calls.push_back("shown"); });
    // The bubble is active but transparent during the waiting frames; alpha turns to 1 once they
    // are over, before the bounce has finished.
    EXPECT_FLOAT_EQ(speech->GetComponent<Engine::UI::CanvasGroup>()->alpha, 0);
    app.RunFrames(3);
    EXPECT_FLOAT_EQ(speech->GetComponent<Engine::UI::CanvasGroup>()->alpha, 1);
    // The face leads, the bubble starts 0.15 s later and bounces for 0.35 s, so the callback is
    // due about 0.5 s after the waiting frames. The first check at 0.4 s falls before that and the
    // second at 0.55 s after it.
    RunSeconds(0.4);
    EXPECT_TRUE(calls.empty()) << "the bubble waits 0.15 s behind the face";
    RunSeconds(0.15);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(speech->SpeechBubble()->GetTransform().LocalScale().x, 1);
}

TEST_F(BelvyMessageTest, HidingBeforeTheFramesPassCancelsTheShow) {
    auto* speech = QOVA::UIWidgetTemplates::BuildBelvyMessageSpeech(*Host("Speech"));
    speech->Show(true, BelvyFaceType::Positive, "Hello!", [this] { calls.push_back("shown"); });
    speech->Hide(false);
    // One second is well past the half second that the animated show needs, so an empty list means
    // that the callback was dropped and is not merely late.
    RunSeconds(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(speech->GetGameObject()->ActiveSelf());
}

// Adds a ready-built top message to the base fixture. The base SetUp must run first, because the
// host object is parented to the canvas that it creates.
class TopBelvyMessageTest : public BelvyMessageTest {
protected:
    void SetUp() override {
        BelvyMessageTest::SetUp();
        top = QOVA::UIWidgetTemplates::BuildTopBelvyMessage(*Host("TopBelvyMessage"));
    }
    Engine::UI::Label* ContinueLabel() const {
        // The true argument includes inactive children. The prompt object is hidden until the line
        // can be clicked, so without it the label could not be found before then.
        return top->TapToContinue()->GetComponentInChildren<Engine::UI::Label>(true);
    }
    TopBelvyMessage* top = nullptr;
};

TEST_F(TopBelvyMessageTest, IgnoresClicksUntilShownForItsDelayThenFinishesOnce) {
    top->ShowMessage(BelvyFaceType::Positive, "Welcome to the agency!", [this] { calls.push_back("finished"); });
    EXPECT_TRUE(Suppressed());
    EXPECT_TRUE(top->FullscreenButton()->GetGameObject()->ActiveSelf());
    // The screen keeps its focus under the line: Submit reaches the line wherever the focus is.
    EXPECT_NE(events->CurrentSelectedGameObject(), top->FullscreenButton()->GetGameObject());
    EXPECT_FALSE(top->TapToContinue()->ActiveSelf());
    // Shown after two frames and the 0.15 + 0.35 s bounce of the bubble.
    RunSeconds(0.55);
    Click(top->FullscreenButton());
    EXPECT_TRUE(calls.empty()) << "fully shown, but the delay has not passed";
    // The first run ends at 0.55 s, just after the bounce, when a click is still ignored. This one
    // brings the clock to 0.82 s, where the line must be ready, so the click delay has to end
    // between those two times.
    RunSeconds(0.27);
    ASSERT_TRUE(top->IsReadyForClick());
    EXPECT_TRUE(top->TapToContinue()->ActiveSelf());
    EXPECT_EQ(ContinueLabel()->Text(), "Click to continue");
    RunSeconds(0.3);
    EXPECT_GT(top->TapToContinue()->GetTransform().LocalScale().x, 1.0f) << "the label pulses";
    Click(top->FullscreenButton());
    // By now the first press has hidden the button, so this one is dropped by the helper. The
    // single list entry and the single voice stop below show that the line ended once.
    Click(top->FullscreenButton());
    EXPECT_EQ(calls, std::vector<std::string>{"finished"});
    EXPECT_FALSE(Suppressed());
    EXPECT_FALSE(top->Speech()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(top->FullscreenButton()->GetGameObject()->ActiveSelf());
    // The pulse had the label above 1 when the click came. Ending the line has to put the scale
    // back, or the next line would open with an enlarged label.
    EXPECT_EQ(top->TapToContinue()->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(voiceStops, 1);
}

TEST_F(TopBelvyMessageTest, SubmitEndsTheLineWhereverTheFocusIsAndPressesNothingBehindIt) {
    Engine::GameObject* host = Host("Behind");
    host->AddComponent<Engine::UI::Image>();
    auto* behind = host->AddComponent<Engine::UI::Button>();
    int behindPresses = 0;
    behind->onClick.AddListener([&] { ++behindPresses; });
    // Focus is put on the button behind the line, so that a submit which is not taken by the line
    // has somewhere visible to land.
    events->SetSelectedGameObject(behind->GetGameObject());
    top->ShowMessage(BelvyFaceType::Neutral, "Pick a client.", [this] { calls.push_back("finished"); });
    events->Submit(); // before it can be pressed: the line is not a wait yet, and the focus keeps it
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(behindPresses, 1);
    RunSeconds(1);
    // One second is past both the bounce and the delay. From here the line is registered as the
    // wait in front, and Submit goes to it instead of the focused object.
    ASSERT_EQ(Engine::UI::EventSystem::WaitInFront(), top->FullscreenButton()->Button());
    events->Submit();
    EXPECT_EQ(calls, std::vector<std::string>{"finished"});
    // The count is still the 1 from the early submit. A submit that ended the line and also
    // reached the focus would have made it 2.
    EXPECT_EQ(behindPresses, 1);
    EXPECT_EQ(Engine::UI::EventSystem::WaitInFront(), nullptr);
    EXPECT_EQ(events->CurrentSelectedGameObject(), behind->GetGameObject());
}

// The label names what ends the line on the device in use: a click under the mouse, Return once the
// keys are in use, the pad's south button, a tap. A prompt that is not a wait's keeps its mouse text
// on the keys.
TEST_F(TopBelvyMessageTest, TheContinueLabelFollowsTheDeviceInUseWhileShown) {
    top->ShowMessage(BelvyFaceType::Neutral, "Pick a client.", {});
    RunSeconds(1);
    // This prompt lives outside the message and ends no line. It is the control that shows the
    // keyboard wording belongs to a wait and not to prompts in general.
    Engine::GameObject* otherObject = Engine::GameObject::Create("OtherPrompt");
    auto* otherLabel = otherObject->AddComponent<Engine::UI::Label>();
    auto* other = otherObject->AddComponent<QOVA::UIInputPromptText>();
    other->SetTextComponent(otherLabel);
    other->SetText("Mouse text", "Pad text", "Touch text");
    struct Case {
        const char* device;
        std::function<void()> use;
        const char* label;
        const char* other;
    };
    // The order of the rows matters, since each starts from the device that the one before it left
    // in use. Keyboard after mouse is the telling step: the line changes to the Enter sprite while
    // the other prompt keeps its mouse text. The last row goes from touch back to the mouse by
    // movement alone, without a click.
    const Case cases[] = {
        {"mouse", [&] { UseMouse(); }, "Click to continue", "Mouse text"},
        {"keyboard", [&] { Tap(*keyboard->Key("a")); },
         "Press <sprite=\"ButtonPrompts_MouseKeyboard\" name=\"Key_Enter\"> to continue", "Mouse text"},
        {"pad", [&] { UsePad(); }, "Press <sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_A\"> to continue", "Pad text"},
        {"touch", [&] { UseTouch(); }, "Tap to continue", "Touch text"},
        {"mouse again", [&] { MoveMouse({300, 200}); }, "Click to continue", "Mouse text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        c.use();
        // There is no new ShowMessage between rows, so the label has to change while the same line
        // is still up.
        EXPECT_EQ(ContinueLabel()->Text(), c.label);
        EXPECT_EQ(otherLabel->Text(), c.other);
    }
}

TEST_F(TopBelvyMessageTest, PositionsAndTheKeptButtonForTheNextLine) {
    // The last argument keeps the fullscreen button active after the click, so that it is already
    // there when a following line is shown.
    top->ShowMessage(
        BelvyFaceType::Neutral, "First", TopBelvyMessage::Position::Bottom, [this] { calls.push_back("first"); }, true);
    EXPECT_EQ(top->Speech()->GetTransform().LocalPosition().y, top->bottomPosition.y);
    RunSeconds(1);
    Click(top->FullscreenButton());
    EXPECT_TRUE(top->FullscreenButton()->GetGameObject()->ActiveSelf()) << "kept for the next line";
    // The kept button is still active, so this press does reach it, unlike the repeated click on a
    // hidden button. The count staying at 1 shows that a finished line does not call back again.
    Click(top->FullscreenButton());
    EXPECT_EQ(calls.size(), 1u);
    // This overload takes neither a position nor a keep flag. The line moves back from the bottom
    // to the top position, and its click hides the button.
    top->ShowMessage(BelvyFaceType::Neutral, "Second", [this] { calls.push_back("second"); });
    EXPECT_EQ(top->Speech()->GetTransform().LocalPosition().y, top->topPosition.y);
    RunSeconds(1);
    Click(top->FullscreenButton());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(top->FullscreenButton()->GetGameObject()->ActiveSelf());
}

// The message over a screen takes the band that covers less of the screen's words, narrows into a
// corner when both bands are taken, and keeps its place once it can be clicked, whatever opens under it.
TEST_F(TopBelvyMessageTest, TakesTheClearestPlaceAndKeepsItOnceItCanBeClicked) {
    // The message on its own canvas over the screen's, as in the game.
    Engine::GameObject* overlay = Engine::GameObject::Create("Overlay");
    auto* overlayCanvas = overlay->AddComponent<Engine::UI::Canvas>();
    overlayCanvas->referenceResolution = {1920, 1080};
    overlayCanvas->sortingOrder = 10;
    Engine::GameObject* host = Engine::GameObject::Create("OverlayMessage", &overlay->GetTransform());
    host->AddComponent<Engine::UI::RectTransform>();
    TopBelvyMessage* message = QOVA::UIWidgetTemplates::BuildTopBelvyMessage(*host);
    // Adds a sized label to the screen's canvas, not to the overlay, so that it counts as text the
    // message could cover.
    auto words = [&](const char* name, Platform::Vector2 at, Platform::Vector2 size) {
        Engine::GameObject* object = Host(name);
        auto* rect = Engine::UI::RectTransform::Of(object);
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        object->AddComponent<Engine::UI::Label>()->SetText("Words a player reads");
        return object;
    };
    auto* speech = Engine::UI::RectTransform::Of(message->Speech()->GetGameObject());
    const float wide = speech->SizeDelta().x;

    Engine::GameObject* bottom = words("BottomWords", {0, message->bottomPosition.y}, {260, 200});
    // Bottom is asked for, but the message goes to the top. The requested position is a preference
    // that gives way when words are already there.
    message->ShowMessage(BelvyFaceType::Neutral, "Look at the wishes again.", TopBelvyMessage::Position::Bottom, {}, false);
    EXPECT_EQ(speech->GetTransform().LocalPosition().y, message->topPosition.y) << "the bottom band is taken";
    EXPECT_EQ(speech->SizeDelta().x, wide);
    RunSeconds(1);
    Click(message->FullscreenButton());

    // This local hides the fixture member of the same name for the rest of the test, which works
    // with its own message on the overlay.
    Engine::GameObject* top = words("TopWords", {0, message->topPosition.y}, {260, 200});
    message->ShowMessage(BelvyFaceType::Neutral, "Pick a dish.", TopBelvyMessage::Position::Top, {}, false);
    // Either corner is acceptable, so the distance from the middle is compared without its sign.
    // The width must shrink as well, because the full-width bubble belongs to the middle bands.
    EXPECT_EQ(std::abs(speech->GetTransform().LocalPosition().x), message->sideX) << "both bands are taken in the middle";
    EXPECT_LT(speech->SizeDelta().x, wide);
    RunSeconds(1);
    ASSERT_TRUE(message->IsReadyForClick());
    // Something opening under it now does not send it elsewhere.
    const Platform::Vector3 placed = speech->GetTransform().LocalPosition();
    // The block is put exactly where the message stands, which would count against that place if
    // it were still being chosen. The line is ready for a click by now, so its position must not
    // change.
    words("UnderIt", {placed.x, placed.y}, {600, 300});
    RunSeconds(0.5);
    EXPECT_EQ(speech->GetTransform().LocalPosition(), placed);
    Click(message->FullscreenButton());
    Engine::DestroyImmediate(top);
    Engine::DestroyImmediate(bottom);
}

TEST_F(TopBelvyMessageTest, RemovesOnlyItsOwnSuppressionAndEndsItWhenDisabled) {
    int other = 0;
    // Suppression is tracked by owner, and the address of a local serves as the key. The same
    // pointer has to be passed to the matching Pop.
    reader->PushClickthroughInputSuppression(&other);
    top->ShowMessage(BelvyFaceType::Neutral, "Hi", {});
    RunSeconds(1);
    Click(top->FullscreenButton());
    EXPECT_TRUE(Suppressed()) << "another owner still holds it";
    reader->PopClickthroughInputSuppression(&other);
    EXPECT_FALSE(Suppressed());
    top->ShowMessage(BelvyFaceType::Neutral, "Again", {});
    ASSERT_TRUE(Suppressed());
    // No click ends this second line. Disabling its object is the other way out, and it must
    // release the suppression too, or input would stay blocked with nothing on screen to end it.
    top->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Suppressed());
}

TEST_F(BelvyMessageTest, AClickthroughMessageWaitsForItsButtonAndCallsBack02SecondsAfterTheClick) {
    for (bool animate : {true, false}) {
        SCOPED_TRACE(animate);
        // Both passes share the fixture's list, so the entry left by the animated pass has to go
        // before the plain one starts.
        calls.clear();
        auto* message = QOVA::UIWidgetTemplates::BuildBelvyMessageSpeechClickthrough(*Host("Clickthrough"));
        message->Show(animate, BelvyFaceType::Ridiculous, "Boo!", [this] { calls.push_back("clicked"); });
        EXPECT_TRUE(Suppressed());
        QOVA::UIFullscreenButton* button = message->FullscreenButton();
        // The two modes are timed differently. With the 0.1 s that follows, the button has to
        // appear between 0.05 and 0.15 s in the animated pass and between 0.3 and 0.4 s in the
        // plain one.
        RunSeconds(animate ? 0.05 : 0.3);
        EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
        RunSeconds(0.1);
        ASSERT_TRUE(button->GetGameObject()->ActiveSelf());
        Click(button);
        // Suppression ends with the click itself, while the callback is still pending.
        EXPECT_FALSE(Suppressed());
        EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
        // The two runs after the click end at 0.15 s and 0.25 s, on either side of the 0.2 s wait.
        RunSeconds(0.15);
        EXPECT_TRUE(calls.empty());
        RunSeconds(0.1);
        EXPECT_EQ(calls, std::vector<std::string>{"clicked"});
    }
}

TEST_F(BelvyMessageTest, PersonalityQuestionShowsItsLinesWithAPositiveFace) {
    auto* question = QOVA::UIWidgetTemplates::BuildBelvyPersonalityQuestion(*Host("Question"));
    question->Show("Night in or night out?", "In, with a book", "Out, dancing");
    EXPECT_EQ(question->Option2Label()->Text(), "Out, dancing");
    const auto& positive = question->Face()->Sprites(BelvyFaceType::Positive);
    EXPECT_TRUE(question->Face()->FaceImage()->sprite == positive[0]);
    question->Hide(true);
    question->Show("Again?", "Yes", "No");
    // Half a second gives a leftover hide time to take effect. If Show did not cancel it, the
    // question would vanish while the new text was up.
    RunSeconds(0.5);
    EXPECT_TRUE(question->GetGameObject()->ActiveSelf()) << "a new show cancels the pending hide";
}

} // namespace QOVATest
