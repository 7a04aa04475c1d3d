/*
 * Checks a group of small interface components: buttons that pulse, cover the screen, follow a
 * target or play a sound, and the hints, labels and images that go with them. Most tests build
 * their objects by hand from rectangles, wire up one component and then drive it with frames,
 * pointer moves or direct presses. Several set-ups keep the object inactive until all references
 * are assigned, because the component starts working when its object is enabled. Faults in a
 * set-up are observed through captured log messages.
 */
#include <gtest/gtest.h>

#include "engine/render/Placeholder.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "input/SimulateTouchOnlyInput.h"
#include "support/LogCapture.h"
#include "ui/AssignCameraToCanvas.h"
#include "ui/ContinueButton.h"
#include "ui/UIButtonBackSoundEffect.h"
#include "ui/UICheatButton.h"
#include "ui/UIClickable.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIFullscreenButtonDisplay.h"
#include "ui/UIImage.h"
#include "ui/UIPairwrightButtonVisualController.h"
#include "ui/UIPairwrightButtonVisualDefinition.h"
#include "ui/UIResultLabel.h"
#include "ui/UISoundEvents.h"
#include "ui/UiWidgetFixture.h"

using namespace QOVA;

namespace {

// Collects the names of played sounds by replacing the static player. The test body must not rely
// on sounds from its base, since the list starts empty for every test.
class ButtonFamilyTest : public QOVATest::UiWidgetFixture {
protected:
    void SetUp() override {
        UiWidgetFixture::SetUp();
        UISoundEvents::SetPlayer([this](const std::string& name) { played.push_back(name); });
    }
    void TearDown() override {
        UISoundEvents::SetPlayer(nullptr);
        // The flag is static. Resetting it here keeps a test that stops early from leaving all
        // later ones in touch-only mode.
        SimulateTouchOnlyInput::Enabled = false;
        UiWidgetFixture::TearDown();
    }
    std::vector<std::string> played;
};

// A definition that adds nothing to its base. Its one purpose is to be the wrong type for the
// visual controller.
class OtherLook : public UIButtonVisualDefinitionData {};

} // namespace

TEST_F(ButtonFamilyTest, CheatButtonSetUpTwiceKeepsTheSecondActionAndRestartsItsTag) {
    UIButton* button = MakeButton("Hint", Root(), 20, 20, 140, 50, std::make_shared<UIButtonStateStyleData>());
    auto* tag = MakeRect("Tag", button->GetGameObject(), 100, 30, 50, 30)->GetGameObject();
    auto* cost = MakeLabel(tag, "", 16);
    auto* cheat = button->GetGameObject()->AddComponent<UICheatButton>();
    cheat->SetCostLabel(cost);
    int first = 0, second = 0;
    cheat->Setup(
        10, [&] { ++first; }, true);
    // The pulse needs some frames before the tag is visibly larger than 1, which the second Setup
    // then has to undo.
    app.RunFrames(10);
    EXPECT_GT(tag->GetTransform().LocalScale().x, 1.0f);
    // Setup replaces and does not add: the old action is dropped and the running tween is stopped.
    // The scale must be restored as well, or the tag would stay at whatever size the pulse had
    // reached.
    cheat->Setup(
        25, [&] { ++second; }, false);
    EXPECT_FLOAT_EQ(tag->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(Engine::Tweens::IsTweening(tag));
    EXPECT_EQ(cost->Text(), "25");
    button->Button()->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ButtonFamilyTest, ContinueButtonPulsesWhileItCanBePressedAndRestsUnderThePointer) {
    auto* rect = MakeRect("Continue", Root(), 20, 20, 160, 60);
    Engine::GameObject* go = rect->GetGameObject();
    // Inactive while it is being wired, so that the pulse component finds its button and its
    // transform already set when it is first enabled.
    go->SetActive(false);
    go->AddComponent<Engine::UI::Image>();
    auto* button = go->AddComponent<Engine::UI::Button>();
    button->SetInteractable(false);
    auto* pulse = go->AddComponent<ContinueButton>();
    pulse->SetButton(button);
    pulse->SetAnimationTransform(go);
    go->SetActive(true);
    app.RunFrame();
    EXPECT_FALSE(pulse->IsPulsing());
    button->SetInteractable(true);
    // The change of the interactable flag is picked up when a frame runs, so the pulse cannot be
    // expected straight after setting it.
    app.RunFrame();
    EXPECT_TRUE(pulse->IsPulsing());
    // Hovering takes effect within the pointer event itself, which is why no frame is run before
    // the check.
    events->PointerMove(Centre(rect));
    EXPECT_FALSE(pulse->IsPulsing());
    // This point lies outside the button, whose width ends at 180.
    events->PointerMove({310, 230});
    EXPECT_TRUE(pulse->IsPulsing());
    // Disabling in the middle of a pulse has to reset the scale, or the button would come back
    // enlarged.
    go->SetActive(false);
    EXPECT_FLOAT_EQ(go->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(ButtonFamilyTest, FullscreenDisplayShowsTheHintOfTheInputInUse) {
    AddAllDevices();
    CreateRoot();
    auto* host = MakeRect("Display", Root(), 0, 0, 320, 240)->GetGameObject();
    // The display stays inactive until its hints, glyph and action are assigned, so enabling it
    // finds everything in place.
    host->SetActive(false);
    auto* touchHint = MakeRect("Touch", host, 0, 0, 10, 10)->GetGameObject();
    auto* mouseHint = MakeRect("Mouse", host, 0, 0, 10, 10)->GetGameObject();
    auto* padHint = MakeRect("Pad", host, 0, 0, 10, 10)->GetGameObject();
    auto* glyph = MakeRect("Glyph", padHint, 0, 0, 10, 10)->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* display = host->AddComponent<UIFullscreenButtonDisplay>();
    display->SetDisplays(touchHint, mouseHint, padHint);
    display->SetControllerGlyph(glyph);
    display->SetSubmitAction("UI/Submit");
    host->SetActive(true);
    // Any press on the pad makes it the device in use. No Refresh call follows, so the display has
    // to switch by itself.
    Tap(pad->ButtonSouth());
    EXPECT_TRUE(padHint->ActiveSelf());
    EXPECT_FALSE(mouseHint->ActiveSelf());
    EXPECT_TRUE(glyph->GetGameObject()->ActiveSelf());
    // The glyph follows the action: UI/Submit is bound to the south button, which gives the Xbox_A
    // sprite on this pad.
    EXPECT_EQ(glyph->sprite->Name(), "Xbox_A");
    MoveMouse({3, 3});
    EXPECT_TRUE(mouseHint->ActiveSelf());
    EXPECT_FALSE(padHint->ActiveSelf());
    // Simulated touch-only input shows only the touch hint, whatever is in use.
    SimulateTouchOnlyInput::Enabled = true;
    Tap(pad->ButtonSouth());
    EXPECT_TRUE(touchHint->ActiveSelf());
    EXPECT_FALSE(padHint->ActiveSelf());
    // An action without a sprite on the pad leaves the controller hint without its glyph.
    SimulateTouchOnlyInput::Enabled = false;
    display->SetSubmitAction("UI/Point");
    // Changing the action is not an input event, so the test asks for the update itself.
    display->Refresh();
    EXPECT_TRUE(padHint->ActiveSelf());
    EXPECT_FALSE(glyph->GetGameObject()->ActiveSelf());
}

TEST_F(ButtonFamilyTest, SmallMembersDoOneThingEach) {
    QOVATest::LogCapture log;
    // An atlas image takes a sprite by name, or none when the atlas lacks it.
    Engine::Sprites::Register(Engine::Placeholder::MakeSprite("Heart"), "Icons");
    auto* image = MakeRect("Icon", Root(), 0, 0, 20, 20)->GetGameObject()->AddComponent<UIImage>();
    image->ChangeSprite("Heart");
    EXPECT_EQ(image->sprite, nullptr); // no atlas yet
    image->SetAtlas("Icons");
    image->ChangeSprite("Heart");
    ASSERT_NE(image->sprite, nullptr);
    // A name that the atlas lacks clears the image. Keeping the heart would show a wrong icon
    // instead of none.
    image->ChangeSprite("Missing");
    EXPECT_EQ(image->sprite, nullptr);

    // Mouse buttons raise their own events.
    auto* clickRect = MakeRect("Clickable", Root(), 100, 100, 60, 60);
    clickRect->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* clickable = clickRect->GetGameObject()->AddComponent<UIClickable>();
    std::vector<std::string> clicks;
    clickable->OnLeftClick().AddListener([&] { clicks.push_back("left"); });
    clickable->OnRightClick().AddListener([&] { clicks.push_back("right"); });
    clickable->OnMiddleClick().AddListener([&] { clicks.push_back("middle"); });
    Platform::Vector2 at = Centre(clickRect);
    // The pointer is moved over the rectangle first, so that the presses that follow land on it.
    events->PointerMove(at);
    // The order differs from the one in which the listeners were added, so the recorded list shows
    // that each button reached its own event.
    for (auto b :
         {Engine::UI::PointerButton::Right, Engine::UI::PointerButton::Middle, Engine::UI::PointerButton::Left}) {
        events->PointerDown(at, b);
        events->PointerUp(at, b);
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"right", "middle", "left"}));

    // A visual definition of another kind is refused with the error naming both.
    auto* label = MakeLabel(Root(), "Caption", 20);
    auto* visuals = label->GetGameObject()->AddComponent<UIPairwrightButtonVisualController>();
    visuals->SetLabel(label);
    OtherLook other;
    // The name is set because the error text quotes it.
    other.SetName("Sparkly");
    visuals->Apply(&other);
    EXPECT_TRUE(log.Contains("but the supplied data is of the incorrect type Sparkly."));
    UIPairwrightButtonVisualDefinition look;
    look.SetFontMaterial({{0.2f, 0.3f, 0.4f, 1}, 2, {1, 1, 1, 1}});
    // A valid definition follows on the same controller, so being refused once must not stop later
    // ones. The label takes the first colour as its own and the 2 as its outline width.
    visuals->Apply(&look);
    EXPECT_EQ(label->GetColor(), (Platform::Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(label->outlineWidth, 2);

    // A back button plays its sound event on every click, beside its own listener.
    UIButton* back = MakeButton("Back", Root(), 20, 160, 100, 40, std::make_shared<UIButtonStateStyleData>());
    int own = 0;
    // Assigned before the sound component is added, so that component has to add its listener
    // beside this one and not replace it.
    back->AssignOnClick([&] { ++own; });
    back->GetGameObject()->AddComponent<UIButtonBackSoundEffect>();
    back->Button()->Press();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(played, (std::vector<std::string>{"BackSFX"}));
}

TEST_F(ButtonFamilyTest, AnimatedResultEndsHiddenAndReadyAgain) {
    auto* root = MakeRect("Result", Root(), 100, 100, 120, 40);
    auto* wrong = MakeRect("Wrong", root->GetGameObject(), 0, 0, 120, 40);
    auto* correct = MakeRect("Correct", root->GetGameObject(), 0, 0, 120, 40);
    MakeLabel(wrong->GetGameObject(), "Wrong", 20);
    auto* correctLabel = MakeLabel(correct->GetGameObject(), "Correct", 20);
    auto* result = root->GetGameObject()->AddComponent<UIResultLabel>();
    result->SetRectangles(wrong, correct);
    // Remembered before the move, since the first call has to bring the label back to exactly this
    // place.
    Platform::Vector2 start = root->AnchoredPosition();
    int completed = 0;
    // The true argument asks for a reset at the end. The label moves to {10, 10} and fades out,
    // then is hidden and gets its position and its alpha back, ready for another use.
    result->ShowResultMoveToPositionFadeOut(
        ResultLabelType::Correct, {10, 10}, true, [&] { ++completed; }, "Lovely!");
    EXPECT_EQ(played, (std::vector<std::string>{"PositiveResultSFX"}));
    EXPECT_FALSE(wrong->GetGameObject()->ActiveSelf());
    // Long enough for the move and the fade to finish, so the checks below see the end state and
    // not a step on the way.
    app.RunFrames(120);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(correctLabel->Text(), "Lovely!");
    EXPECT_FALSE(root->GetGameObject()->ActiveSelf());
    EXPECT_EQ(root->AnchoredPosition().x, start.x);
    // The alpha is back at 1 although the label has just faded out. Without that, the next result
    // would be shown invisible.
    EXPECT_FLOAT_EQ(correctLabel->GetColor().a, 1);

    // Without the reset it stays where it went, faded out; an empty message keeps the verdict text.
    result->ShowResultMoveToPositionFadeOut(ResultLabelType::Wrong, {10, 10}, false, nullptr);
    app.RunFrames(120);
    EXPECT_EQ(root->AnchoredPosition().x, 10);
    // The search includes inactive children, so it finds the label whatever state the animation
    // left its object in.
    EXPECT_EQ(wrong->GetComponentInChildren<Engine::UI::Label>(true)->Text(), "Wrong");
    EXPECT_FLOAT_EQ(wrong->GetComponentInChildren<Engine::UI::Label>(true)->GetColor().a, 0);
}

// A click-anywhere button stretched over the screen through its holders covers the canvas: no warning.
TEST_F(ButtonFamilyTest, AFullscreenButtonStretchedThroughItsHoldersDoesNotWarn) {
    QOVATest::LogCapture log;
    auto* holder = MakeRect("Holder", Root(), 0, 0, 10, 10);
    holder->Stretch();
    auto* button = MakeRect("Button", holder->GetGameObject(), 0, 0, 10, 10);
    button->Stretch();
    button->GetGameObject()->AddComponent<Engine::UI::Button>();
    // The check is run by calling the scene-loaded handler directly, as no scene is loaded here.
    button->GetGameObject()->AddComponent<UIFullscreenButton>()->OnSceneLoaded();
    EXPECT_FALSE(log.Contains("Fullscreen Continue Button"));
    // A holder with a margin leaves part of the screen uncovered: still the warning.
    holder->SetOffsetMin({40, 0});
    button->GetGameObject()->GetComponent<UIFullscreenButton>()->OnSceneLoaded();
    EXPECT_TRUE(log.Contains("Fullscreen Continue Button is not placed directly under a Canvas"));
}

// The button lies exactly over its target wherever the target and the button's holder sit.
TEST_F(ButtonFamilyTest, AFullscreenButtonCoversAnOffsetTarget) {
    struct Case {
        float holderX, holderY; // the button's holder, away from the canvas origin
        float parentX, parentY; // the target's parent
        float x, y, w, h;       // the target inside its parent
    };
    // The rows move the target's parent, the button's holder or both, so that an offset missed on
    // either side shows up. In the third, the target lies at 150 + 85 across and 60 + 50 down or
    // up, so the button has to sit 85 and 50 away from its holder to match.
    const Case cases[] = {{0, 0, 0, 0, 20, 30, 120, 80},
                          {0, 0, 200, 100, 20, 30, 120, 80},
                          {150, 60, 200, 100, 35, 10, 90, 140},
                          {300, 200, 0, 0, 0, 0, 60, 60}};
    for (const Case& c : cases) {
        auto* holder = MakeRect("Holder", Root(), c.holderX, c.holderY, 10, 10);
        auto* buttonRect = MakeRect("Button", holder->GetGameObject(), 0, 0, 10, 10);
        buttonRect->GetGameObject()->AddComponent<Engine::UI::Button>();
        auto* button = buttonRect->GetGameObject()->AddComponent<UIFullscreenButton>();
        auto* parent = MakeRect("TargetParent", Root(), c.parentX, c.parentY, 400, 300);
        auto* target = MakeRect("Target", parent->GetGameObject(), c.x, c.y, c.w, c.h);
        button->SetTarget(target);
        // With auto-update on, the button is placed again when a frame runs, which is why one
        // frame is enough before the corners are read.
        button->SetAutoUpdate(true);
        app.RunFrame();
        // World corners are compared because the two rectangles have different parents, so their
        // local positions would differ even when they overlap exactly.
        const auto want = target->GetWorldCorners();
        const auto got = buttonRect->GetWorldCorners();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 0.01f) << "corner " << i << " target at " << c.parentX + c.x;
            EXPECT_NEAR(got[i].y, want[i].y, 0.01f) << "corner " << i << " target at " << c.parentY + c.y;
        }
        // Both trees are removed so that the next row starts with an empty root and no older
        // button is still following its target.
        Engine::DestroyImmediate(holder->GetGameObject());
        Engine::DestroyImmediate(parent->GetGameObject());
    }
}

TEST_F(ButtonFamilyTest, SceneLoadedChecksOfTheFullscreenButtonAndTheCanvasCamera) {
    QOVATest::LogCapture log;
    // Directly under a canvas: quiet. Deeper without a target: the warning.
    auto* direct = MakeRect("Fullscreen", Root(), 0, 0, 320, 240)->GetGameObject();
    direct->AddComponent<Engine::UI::Button>();
    direct->AddComponent<UIFullscreenButton>()->OnSceneLoaded();
    EXPECT_FALSE(log.Contains("Fullscreen Continue Button"));
    auto* deep =
        MakeRect("Deep", MakeRect("Holder", Root(), 0, 0, 10, 10)->GetGameObject(), 0, 0, 10, 10)->GetGameObject();
    deep->AddComponent<Engine::UI::Button>();
    auto* lost = deep->AddComponent<UIFullscreenButton>();
    // The same component, one level deeper and with no target, neither sits under a canvas nor
    // covers it, so this is the case that must warn.
    lost->OnSceneLoaded();
    EXPECT_TRUE(log.Contains("Fullscreen Continue Button is not placed directly under a Canvas"));
    // With a target it follows the target's size.
    auto* target = MakeRect("Target", Root(), 20, 30, 120, 80);
    lost->SetTarget(target);
    lost->SetAutoUpdate(true);
    app.RunFrame();
    // The button was made 10 by 10, so a size of 120 by 80 can come just from the target.
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(deep)->Size().x, 120);
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(deep)->Size().y, 80);

    // A canvas in a scene without a harness still shows, without a camera.
    auto* other = Engine::GameObject::Create("SceneCanvas");
    // Kept inactive until both components are present, so that the canvas and its camera helper
    // are enabled together.
    other->SetActive(false);
    auto* sceneCanvas = other->AddComponent<Engine::UI::Canvas>();
    auto* assign = other->AddComponent<AssignCameraToCanvas>();
    other->SetActive(true);
    // Activating the object does not show the canvas yet. It stays disabled until the scene-loaded
    // step has looked for a camera.
    EXPECT_FALSE(sceneCanvas->Enabled());
    assign->OnSceneLoaded();
    // The canvas is enabled even though the search failed. The missing camera is logged and
    // worldCamera stays null, instead of the interface staying hidden.
    EXPECT_TRUE(sceneCanvas->Enabled());
    EXPECT_EQ(sceneCanvas->worldCamera.Get(), nullptr);
    EXPECT_TRUE(log.Contains("Cannot find SceneHarness, so a camera cannot be assigned for canvas SceneCanvas."));
}
