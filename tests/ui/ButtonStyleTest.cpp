/*
 * Checks how style data picks a button's colour, sprite, scale and input prompt, and how the
 * button's controller moves between states and applies the result. Most tests assemble a style
 * from the entry helpers, give it to MakeButton, drive the controller with pointer events, taps or
 * direct calls, and read back its state or the widgets. Where the current input type matters,
 * AddAllDevices and CreateRoot run first, and a mouse move or a pad tap then switches the type.
 * The last tests go through the style library and the button templates instead, with a log capture
 * opened beforehand so that messages from loading are seen.
 */
#include <gtest/gtest.h>

#include "engine/TemplateRegistry.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Sprites.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "input/SimulateTouchOnlyInput.h"
#include "support/LogCapture.h"
#include "ui/UIButtonStyles.h"
#include "ui/UiWidgetFixture.h"

using namespace QOVA;
using B = UIButtonBaseState;
using I = UIButtonInputState;
using P = UIButtonPlatformCondition;

namespace {

// The default condition holds under touch, pointer and gamepad alike, so a test that leaves it out
// gets an entry that no input type filters away. Pass a narrower one, such as PointerOnly, to test
// the filter itself.
UIButtonStateColor ColorEntry(B state, I input, Platform::Color color, P condition = P::TouchAndPointerAndDpad) {
    UIButtonStateColor e;
    e.state = state;
    e.inputState = input;
    e.platformCondition = condition;
    e.color = color;
    return e;
}
// The sprite may be null: that makes an entry whose key exists but which the look-up passes over,
// as the parent chain test needs.
UIButtonStateSprite SpriteEntry(B state, I input, Engine::SpritePtr sprite) {
    UIButtonStateSprite e;
    e.state = state;
    e.inputState = input;
    e.platformCondition = P::TouchAndPointerAndDpad;
    e.sprite = std::move(sprite);
    return e;
}
// The scale is one factor for the whole button: 1.1 for hovered means ten per cent larger than the
// 1 of the normal entry.
UIButtonStateScale ScaleEntry(B state, I input, float scale) {
    UIButtonStateScale e;
    e.state = state;
    e.inputState = input;
    e.platformCondition = P::TouchAndPointerAndDpad;
    e.scale = scale;
    return e;
}
// The two flags are separate rules: always shows the prompt without hover or press, force keeps it
// while the button is not interactable. The action is fixed, so prompt tests that check the glyph
// can expect the one bound to UI/Submit.
UIButtonStateInputPromptData PromptEntry(B state, I input, bool always, bool force) {
    UIButtonStateInputPromptData e;
    e.state = state;
    e.inputState = input;
    e.platformCondition = P::TouchAndPointerAndDpad;
    e.interactAction = "UI/Submit";
    e.alwaysShowPrompt = always;
    e.forceWhenNotInteractable = force;
    return e;
}

// Each colour differs from the others in two channels, so comparing a result with one of them
// tells which entry answered.
const Platform::Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

class ButtonStyleTest : public QOVATest::UiWidgetFixture {};

} // namespace

// The look-up rules of each kind, without an input manager (every condition holds).
TEST_F(ButtonStyleTest, FindBestFollowsTheParentChainAndTheKeyOrder) {
    // Two separate sprites, compared by pointer below, show whether the child or the parent
    // answered.
    auto spriteA = Engine::Placeholder::MakeSprite("A"), spriteB = Engine::Placeholder::MakeSprite("B");
    auto parent = std::make_shared<UIButtonStateStyleData>();
    parent->AddColorState(ColorEntry(B::Normal, I::None, Green));
    parent->AddSpriteState(SpriteEntry(B::Normal, I::Hovered, spriteB));
    auto child = std::make_shared<UIButtonStateStyleData>();
    child->SetParentStyle(parent);
    // The child has the same key as the parent's spriteB but with no picture, so a look-up that
    // stopped at the first matching key would return an entry with a null sprite.
    child->AddSpriteState(SpriteEntry(B::Normal, I::Hovered, nullptr));
    child->AddSpriteState(SpriteEntry(B::Normal, I::None, spriteA));
    child->AddScaleState(ScaleEntry(B::Normal, I::None, 1));
    child->AddScaleState(ScaleEntry(B::Normal, I::Hovered, 1.2f));

    // An empty colour list defers to the parent: a pressed highlighted button takes its Normal/None colour.
    const auto* colour = child->FindBestColorState(B::Highlighted, I::Pressed);
    // ASSERT_NE leaves the test on null, so the dereference that follows is not reached; EXPECT_NE
    // would carry on into it.
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->color, Green);
    // An empty sprite is passed over: the parent's sprite of the same key is shown.
    const auto* sprite = child->FindBestSpriteState(B::Normal, I::Hovered);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, spriteB);
    // Scale follows (Normal, Hovered) for a highlighted hovered button; sprites go straight to (Normal, None).
    const auto* scale = child->FindBestScaleState(B::Highlighted, I::Hovered);
    ASSERT_NE(scale, nullptr);
    EXPECT_FLOAT_EQ(scale->scale, 1.2f);
    // The child's Normal/Hovered sprite is null and the parent's is spriteB. Getting spriteA
    // therefore shows that a highlighted hovered button did not try the Normal/Hovered key on the
    // way to Normal/None, while the scale look-up above did and found 1.2.
    const auto* highlightedSprite = child->FindBestSpriteState(B::Highlighted, I::Hovered);
    ASSERT_NE(highlightedSprite, nullptr);
    EXPECT_EQ(highlightedSprite->sprite, spriteA);
    // No style in the chain has prompts: nothing applies.
    EXPECT_EQ(child->FindBestInputPromptState(B::Normal, I::None), nullptr);
    // A default-built state excludes the gamepad, which is why the helpers above set the condition
    // themselves.
    EXPECT_EQ(UIButtonState{}.ToString(), "Normal/None/TouchAndPointer");
}

// The table calls ConditionHolds directly with an input type; the second half lets the look-up
// take the type from the live input manager.
TEST_F(ButtonStyleTest, PlatformConditionsFollowTheInputType) {
    struct Case {
        P condition;
        bool touch, pointer, pad;
    };
    // The loop runs over a braced list, whose backing array lives until the loop ends, so binding
    // c by reference is valid. The three flags are the expected answers for touch, pointer and
    // pad, in that order.
    for (const Case& c : {Case{P::TouchOnly, true, false, false}, Case{P::PointerOnly, false, true, false},
                          Case{P::DpadOnly, false, false, true}, Case{P::TouchAndPointer, true, true, false},
                          Case{P::TouchAndDpad, true, false, true}, Case{P::PointerAndDpad, false, true, true},
                          Case{P::TouchAndPointerAndDpad, true, true, true}}) {
        // Adds the condition's name to a failure in this pass; without it the three checks would
        // not tell which row broke.
        SCOPED_TRACE(Platform::EnumInfo<P>::NameOf(c.condition));
        EXPECT_EQ(UIButtonStateStyleData::ConditionHolds(c.condition, InputType::Touch), c.touch);
        EXPECT_EQ(UIButtonStateStyleData::ConditionHolds(c.condition, InputType::MouseKeyboard), c.pointer);
        EXPECT_EQ(UIButtonStateStyleData::ConditionHolds(c.condition, InputType::Gamepad), c.pad);
    }
    // A pointer-only entry is skipped under a gamepad; the next entry of the key answers.
    AddAllDevices();
    CreateRoot();
    auto style = std::make_shared<UIButtonStateStyleData>();
    // The order of these two matters. Both hold under the mouse, and the entry added first wins,
    // giving Red; under the gamepad the first fails its condition and Blue answers. Swapped, Blue
    // would win both times and the filter would go untested.
    style->AddColorState(ColorEntry(B::Normal, I::None, Red, P::PointerOnly));
    style->AddColorState(ColorEntry(B::Normal, I::None, Blue, P::TouchAndPointerAndDpad));
    MoveMouse({5, 5});
    // Confirms that the mouse move changed the input type, so a wrong colour below points at the
    // look-up and not at the set-up.
    ASSERT_EQ(manager->CurrentInputType(), InputType::MouseKeyboard);
    EXPECT_EQ(style->FindBestColorState(B::Normal, I::None)->color, Red);
    Tap(pad->ButtonSouth());
    ASSERT_EQ(manager->CurrentInputType(), InputType::Gamepad);
    EXPECT_EQ(style->FindBestColorState(B::Normal, I::None)->color, Blue);
}

TEST_F(ButtonStyleTest, PointerPressDraggedOffStaysPressedUntilRelease) {
    AddAllDevices();
    CreateRoot();
    auto style = std::make_shared<UIButtonStateStyleData>();
    style->AddScaleState(ScaleEntry(B::Normal, I::None, 1));
    style->AddScaleState(ScaleEntry(B::Normal, I::Hovered, 1.1f));
    style->AddScaleState(ScaleEntry(B::Normal, I::Pressed, 0.9f));
    UIButton* button = MakeButton("Play", Root(), 40, 40, 120, 50, style, "Play");
    auto* controller = button->ButtonStateController();
    // MakeButton gets a rectangle from (40, 40) to (160, 90), and (300, 220) lies beyond that
    // corner on both axes.
    Platform::Vector2 over = Centre(button->ScaleParent()), away{300, 220};
    events->PointerMove(over);
    EXPECT_EQ(controller->InputState(), I::Hovered);
    events->PointerDown(over);
    EXPECT_EQ(controller->InputState(), I::Pressed);
    events->PointerMove(away);
    // Leaving the button does not end a press: the pressed state outranks the lost hover until the
    // release. Because the release comes outside, the state then goes to None and not back to
    // Hovered.
    EXPECT_EQ(controller->InputState(), I::Pressed);
    events->PointerUp(away);
    EXPECT_EQ(controller->InputState(), I::None);
    app.RunFrames(30); // the scale tweens run in real time
    // The run went through the 1.1 and 0.9 entries, so ending at 1 shows that the tween back to
    // the Normal/None scale finished.
    EXPECT_FLOAT_EQ(button->ScaleParent()->GetTransform().LocalScale().x, 1);

    // In simulated touch-only mode entering changes nothing visible.
    SimulateTouchOnlyInput::Enabled = true;
    events->PointerMove(over);
    EXPECT_EQ(controller->InputState(), I::None);
    // The flag is static and would outlive this test. The check above is an EXPECT, which does not
    // leave the function, so a failure there still reaches this reset.
    SimulateTouchOnlyInput::Enabled = false;
}

// Follows one button through highlight, disabling and enabling: Disabled replaces Highlighted and
// the highlight is not remembered, so enabling leads to Normal.
TEST_F(ButtonStyleTest, DisabledReturnsToNormalNotHighlighted) {
    auto style = std::make_shared<UIButtonStateStyleData>();
    style->SetHighlightBehaviour(UIButtonHighlightBehaviour::Explicit);
    style->AddColorState(ColorEntry(B::Normal, I::None, Green));
    style->AddColorState(ColorEntry(B::Highlighted, I::None, Blue));
    style->AddColorState(ColorEntry(B::Disabled, I::None, Red));
    UIButton* button = MakeButton("Tab", Root(), 40, 40, 120, 50, style, "Tab");
    auto* controller = button->ButtonStateController();
    auto* image = button->GetComponent<Engine::UI::Image>();
    controller->Highlight();
    EXPECT_EQ(controller->State(), B::Highlighted);
    // The highlight of an explicit style survives deselection.
    controller->OnSelect();
    controller->OnDeselect();
    EXPECT_EQ(controller->State(), B::Highlighted);
    controller->SetInteractable(false);
    EXPECT_EQ(controller->State(), B::Disabled);
    controller->SetInteractable(true);
    EXPECT_EQ(controller->State(), B::Normal);
    // The tint is cross-faded, so frames must run before it equals the Normal colour. Green and
    // not Blue confirms that the picture followed the state.
    app.RunFrames(20);
    EXPECT_EQ(image->CrossFadeTint(), Green);

    // The poll notices a flag set behind the controller's back.
    button->Button()->SetInteractable(false);
    // The flag was set on the inner button component, not through the controller, so the
    // controller can learn of it only while frames run.
    app.RunFrames(10);
    EXPECT_EQ(controller->State(), B::Disabled);

    // An OnClick style highlights on click and falls back to Normal on deselection.
    auto onClick = std::make_shared<UIButtonStateStyleData>();
    // The style has no entries at all, since the state changes checked here depend on the
    // highlight behaviour and not on finding a look.
    onClick->SetHighlightBehaviour(UIButtonHighlightBehaviour::OnClick);
    UIButton* option = MakeButton("Option", Root(), 40, 120, 120, 50, onClick, "Option");
    events->Click(Centre(option->ScaleParent()));
    EXPECT_EQ(option->ButtonStateController()->State(), B::Highlighted);
    option->ButtonStateController()->OnDeselect();
    EXPECT_EQ(option->ButtonStateController()->State(), B::Normal);
}

TEST_F(ButtonStyleTest, PromptShowsOnlyUnderAGamepadAndHidesUnderSuppression) {
    AddAllDevices();
    CreateRoot();
    auto style = std::make_shared<UIButtonStateStyleData>();
    style->AddInputPromptState(PromptEntry(B::Normal, I::None, true, false));
    UIButton* button = MakeButton("Confirm", Root(), 40, 40, 160, 50, style, "Confirm");
    auto* controller = button->ButtonStateController();
    // Reads the icon object's own active flag afresh at each call, so the same lambda serves after
    // every change of device, style or state.
    auto shown = [&] { return button->PromptIcon()->GetGameObject()->ActiveSelf(); };
    Tap(pad->ButtonSouth());
    ASSERT_EQ(manager->CurrentInputType(), InputType::Gamepad);
    EXPECT_TRUE(shown());
    // Guards the Name call below against a null sprite. The icon comes from resolving UI/Submit
    // for the pad that was tapped.
    ASSERT_NE(button->PromptIcon()->sprite, nullptr);
    EXPECT_EQ(button->PromptIcon()->sprite->Name(), "Xbox_A");
    MoveMouse({5, 5});
    EXPECT_FALSE(shown());
    Tap(pad->ButtonSouth());
    EXPECT_TRUE(shown());

    // The global suppression hides it unless the button ignores it.
    reader->PushClickthroughInputSuppression(this);
    EXPECT_FALSE(shown());
    controller->SetIgnorePromptSuppression(true);
    controller->ForceRecalculateInputState();
    EXPECT_TRUE(shown());
    // The exemption ends before the suppression is popped, so the prompt seen next is due to the
    // pop and not to the exemption. Push and pop take the same owner, this.
    controller->SetIgnorePromptSuppression(false);
    reader->PopClickthroughInputSuppression(this);
    EXPECT_TRUE(shown());

    // Not interactable: only a forcing entry keeps it.
    controller->SetInteractable(false);
    EXPECT_FALSE(shown());
    auto forcing = std::make_shared<UIButtonStateStyleData>();
    forcing->AddInputPromptState(PromptEntry(B::Normal, I::None, true, true));
    // Both prompt entries are keyed Normal/None, so a disabled button reaches them by falling
    // back. What separates the two styles is the force flag alone.
    controller->ChangeStyle(forcing);
    EXPECT_TRUE(shown());

    // Without alwaysShowPrompt it shows only while hovered or pressed.
    auto onHover = std::make_shared<UIButtonStateStyleData>();
    onHover->AddInputPromptState(PromptEntry(B::Normal, I::None, false, false));
    // Interactable comes back before the style changes; otherwise the hidden prompt below could be
    // explained by the disabled state instead of the missing always flag.
    controller->SetInteractable(true);
    controller->ChangeStyle(onHover);
    EXPECT_FALSE(shown());
    // Being selected counts like hovering for the prompt, which is how a gamepad user without a
    // pointer gets to see it.
    controller->OnSelect();
    EXPECT_TRUE(shown());
}

TEST_F(ButtonStyleTest, AShownPromptNeverStandsOverTheCaption) {
    AddAllDevices();
    CreateRoot();
    auto style = std::make_shared<UIButtonStateStyleData>();
    style->AddInputPromptState(PromptEntry(B::Normal, I::None, true, false));
    struct Case {
        float w, h;
        const char* caption;
    };
    // Narrow buttons of the button family, a wide one and one barely wider than tall.
    const Case cases[] = {{136, 58, "Hovered"}, {140, 58, "Continue"}, {200, 58, "Use a hint 25"},
                          {400, 80, "Resume"},  {130, 58, "Letters"},  {90, 70, "Go"}};
    // Grows by 10 before and after the second move of each pass: 5 and 15 for the first button, 25
    // and 35 for the next. No move repeats the previous position, so each one is a real movement
    // that can bring the mouse back as input type.
    float mouseAt = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        UIButton* button = MakeButton(c.caption, Root(), 40, 40, c.w, c.h, style, c.caption);
        Engine::UI::Label* label = button->Label();
        Engine::UI::RectTransform* rect = label->Rectangle();
        MoveMouse({mouseAt, mouseAt});
        ASSERT_FALSE(button->PromptIcon()->GetGameObject()->ActiveSelf());
        // The right offset is negative when the label ends inside its parent, so negating it gives
        // an inset that can be compared with the left one.
        const float plainLeft = rect->OffsetMin().x, plainRight = -rect->OffsetMax().x;
        EXPECT_FLOAT_EQ(plainLeft, plainRight) << "centred while no prompt shows";

        Tap(pad->ButtonSouth());
        ASSERT_TRUE(button->PromptIcon()->GetGameObject()->ActiveSelf());
        app.RunFrame();
        const Platform::Rect icon = Engine::UI::RectTransform::Of(button->PromptIcon()->GetGameObject())->ScreenRect();
        const Platform::Rect box = rect->ScreenRect();
        // Screen units per label unit, needed because PreferredWidth is in the label's units. A
        // box 90 wide on screen with a size of 180 gives 0.5, so a preferred width of 100 becomes
        // 50.
        const float toScreen = box.width / rect->Size().x;
        const float textWidth = label->PreferredWidth() * toScreen;
        EXPECT_LE(textWidth, box.width + 1) << "the caption fits beside the icon";
        // Finds where centred text begins: a box at 60, 100 wide, with text 80 wide gives 60 + 20
        // / 2 = 70. The minimum keeps text that exceeds the box within the tolerance of 1 from
        // giving a start left of the box.
        const float textLeft = box.x + (box.width - std::min(textWidth, box.width)) / 2;
        EXPECT_GE(textLeft, icon.x + icon.width) << "the caption starts past the icon";
        EXPECT_LE(box.xMax(), Engine::UI::RectTransform::Of(button->GetGameObject())->ScreenRect().xMax() + 0.5f)
            << "and ends inside the button";

        mouseAt += 10;
        MoveMouse({mouseAt, mouseAt});
        ASSERT_FALSE(button->PromptIcon()->GetGameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(rect->OffsetMin().x, plainLeft) << "the caption takes its room back";
        EXPECT_FLOAT_EQ(-rect->OffsetMax().x, plainRight);
        mouseAt += 10;
        // The next button is built at the same place, so this one is switched off to keep the two
        // from overlapping.
        button->GetGameObject()->SetActive(false);
    }
}

TEST_F(ButtonStyleTest, ReapplyingTheSameScaleStillStopsARunningTween) {
    auto style = std::make_shared<UIButtonStateStyleData>();
    style->AddScaleState(ScaleEntry(B::Normal, I::None, 1));
    UIButton* button = MakeButton("Pulse", Root(), 40, 40, 120, 50, style);
    Engine::GameObject* go = button->ScaleParent()->GetGameObject();
    // No frame runs after this start, so the tween cannot finish by itself; if it is gone at the
    // end, the recalculation stopped it.
    Engine::ObjectTweens::Scale(go, {2, 2, 2}, 5)->SetLoops(-1);
    ASSERT_TRUE(Engine::Tweens::IsTweening(go));
    // The style's scale is 1, which the button already had. Skipping the work because the target
    // is unchanged would leave the foreign tween running.
    button->ButtonStateController()->ForceRecalculateInputState();
    EXPECT_FALSE(Engine::Tweens::IsTweening(go));
}

TEST_F(ButtonStyleTest, ShippedStylesLoadWithTheirParents) {
    QOVATest::LogCapture log;
    // Comes after the capture opens, so that messages from loading the styles again land in it and
    // the zero counts at the end mean something.
    UIButtonStyles::Reset();
    for (const char* name : {"Base", "Primary", "Secondary", "Back", "Option", "Tab", "Cheat", "Icon", "Continue"}) {
        SCOPED_TRACE(name);
        UIButtonStyle style = UIButtonStyles::Get(name);
        ASSERT_NE(style, nullptr);
        const auto* sprite = style->FindBestSpriteState(B::Normal, I::None);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->sprite->IsPlaceholder());
        // The Disabled colour may come from the style itself or from a parent; either way each
        // listed style must give an answer.
        EXPECT_NE(style->FindBestColorState(B::Disabled, I::None), nullptr);
    }
    EXPECT_EQ(UIButtonStyles::Get("Back")->ParentStyle()->Name(), "Secondary");
    EXPECT_EQ(log.Texts(Platform::LogLevel::Warning).size(), 0u);
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 0u);
}

TEST_F(ButtonStyleTest, ABadStylesTextIsLoggedAndALoopingParentIsCut) {
    QOVATest::LogCapture log;
    auto library = UIButtonStyles::Parse(R"({"styles": {
        "A": {"parent": "B", "colorStates": [{"state": "Normal", "inputState": "None", "color": "#FF0000FF"},
                                             {"state": "Sideways", "inputState": "None", "color": "#00FF00FF"}]},
        "B": {"parent": "A"},
        "C": {"parent": "Missing"}}})");
    // A bad entry, a loop or an unknown parent costs only that part: all three styles are kept,
    // and A keeps the one colour whose state is known.
    ASSERT_EQ(library.styles.size(), 3u);
    EXPECT_EQ(library.styles["A"]->ColorStates().size(), 1u);
    EXPECT_TRUE(log.Contains("unknown state \"Sideways\""));
    EXPECT_TRUE(log.Contains("leads back to it"));
    EXPECT_TRUE(log.Contains("unknown parent style \"Missing\""));
    // Whatever was cut, the chain ends.
    EXPECT_EQ(library.styles["A"]->ParentStyle(), library.styles["B"]);
    // Of the loop A to B to A, the link from B is the one dropped. A can still reach B, while a
    // look-up from B ends with null and does not find A's red.
    EXPECT_EQ(library.styles["B"]->ParentStyle(), nullptr);
    EXPECT_EQ(library.styles["B"]->FindBestColorState(B::Normal, I::None), nullptr);
    EXPECT_TRUE(UIButtonStyles::Parse("not json").styles.empty());
}

TEST_F(ButtonStyleTest, EveryShippedStyleHasAButtonTemplate) {
    QOVATest::LogCapture log;
    // Find is asked for names of the form UI/Button/ plus the style, such as UI/Button/Primary, so
    // registration has to come first.
    UIButtonTemplates::Register();
    for (const char* style : UIButtonTemplates::StyleNames) {
        SCOPED_TRACE(style);
        const Engine::ObjectTemplate* found = Engine::TemplateRegistry::Find(std::string("UI/Button/") + style);
        ASSERT_NE(found, nullptr);
        Engine::GameObject* go = MakeRect(style, Root(), 10, 10, 200, 60)->GetGameObject();
        // The template does not create an object: it adds its components to the one passed in,
        // which already has its rectangle.
        found->build(*go);
        auto* button = go->GetComponent<UIButton>();
        ASSERT_NE(button, nullptr);
        // Compares with what the library returns for the name, so a button built with some other
        // style fails even if it looks alike.
        EXPECT_EQ(button->ButtonStateController()->Style(), UIButtonStyles::Get(style));
        EXPECT_NE(button->GetComponent<Engine::UI::Image>()->sprite, nullptr);
    }
    EXPECT_FALSE(log.Contains("has no style"));
}
