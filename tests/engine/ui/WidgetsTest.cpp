/*
 * Drives the interface widgets as a player would and checks what they show and report: input
 * fields, the on-screen keyboard, scroll views, toggles, sliders, dropdowns and the safe area.
 * Input goes straight to the fixture's event system, which passes it to the widget under the
 * pointer or to the selected one, so a click or Select comes before keys and navigation.
 * ScrollTest adds a ready-made scroll view to UiFixture. The showcase test lays several widgets
 * out together and takes a checked screenshot.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/screen/ScreenCheck.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/OnScreenKeyboardReceiver.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine::UI;

namespace EngineTest {

class WidgetsTest : public UiFixture {
protected:
    // Builds a field from a background that takes the clicks and a text child set in by 6 pixels
    // on either side (200 - 2 * 6 = 188). The label ignores raycasts so that a click on the text
    // reaches the field behind it.
    InputField* MakeField(float x, float y) {
        auto* bg = MakeImage("Field", Root(), x, y, 200, 40, {1, 1, 1, 1});
        auto* field = bg->GetGameObject()->AddComponent<InputField>();
        auto* text = MakeRect("Text", bg->GetGameObject(), 6, 0, 188, 40)->GetGameObject()->AddComponent<Label>();
        text->fontSize = 24;
        text->SetColor({0, 0, 0, 1});
        text->raycastTarget = false;
        field->textComponent = text;
        return field;
    }
    // Delivers the text as one SDL text event, as a keyboard or an input method would. The event
    // holds a small fixed buffer and SDL_strlcpy cuts off what does not fit, so long text has to
    // be sent in several calls.
    void Type(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
        events->HandleSdlEvent(e);
    }
};

TEST_F(WidgetsTest, PasswordFieldShowsDotsAndReportsTheTypedText) {
    InputField* field = MakeField(10, 10);
    field->contentType = InputContentType::Password;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
    // The field covers 10..210 by 10..50, and clicking it gives it the focus that typing needs.
    events->Click({50, 30});
    ASSERT_TRUE(field->IsFocused());
    Type("se");
    Type("cr\xC3\xA9t");
    EXPECT_EQ(field->Text(), "secr\xC3\xA9t");
    // Six bullets for six characters, although the text has seven bytes: the accented letter takes
    // two. The field's own Text stays readable to the program.
    EXPECT_EQ(field->textComponent->Text(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    events->KeyDown(SDLK_BACKSPACE);
    events->KeyDown(SDLK_RETURN);
    EXPECT_FALSE(field->IsFocused());
    // One change is reported for each text event, not for each character, and the backspace adds
    // the third. Return then ends the edit and reports the final text once.
    EXPECT_EQ(changes, (std::vector<std::string>{"se", "secr\xC3\xA9t", "secr\xC3\xA9"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"secr\xC3\xA9"}));
}

TEST_F(WidgetsTest, FieldRefusesCharactersBeyondItsLimitAndOutsideItsContentType) {
    struct Case {
        InputContentType type;
        int limit;
        std::string typed, expected;
    };
    // A limit of 0 means no limit. In the first e-mail row the space, the second @, the second of
    // two dots in a row and the brackets are dropped, and the rest is kept. The integer row keeps
    // a minus only at the front, the decimal row keeps one point, and the alphanumeric row refuses
    // the accented letter.
    const Case cases[] = {
        {InputContentType::Standard, 5, "abcdefgh", "abcde"},
        {InputContentType::EmailAddress, 0, "a b@c@d..e(f)", "ab@cd.ef"},
        {InputContentType::EmailAddress, 6, "me@x.org", "me@x.o"},
        {InputContentType::IntegerNumber, 0, "-1-2.5a", "-125"},
        {InputContentType::DecimalNumber, 0, "3.1.4", "3.14"},
        {InputContentType::Alphanumeric, 0, "R2-D2 \xC3\xA9!", "R2D2"},
        {InputContentType::Standard, 0, "tab\there", "tabhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        InputField* field = MakeField(10, 10);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->Select();
        // Sends one character at a time, as typing does. A lead byte from 0xC0 up is taken as a
        // two-byte character, which holds for the accented letter in the table; a row with longer
        // UTF-8 sequences would need more cases here.
        for (size_t i = 0; i < c.typed.size();) {
            size_t n = (static_cast<unsigned char>(c.typed[i]) >= 0xC0) ? 2 : 1;
            Type(c.typed.substr(i, n));
            i += n;
        }
        EXPECT_EQ(field->Text(), c.expected);
        // The selection is cleared while the field still exists, and the next case then starts
        // with a new field in the same place.
        events->SetSelectedGameObject(nullptr);
        Engine::DestroyImmediate(field->GetGameObject());
    }
}

TEST_F(WidgetsTest, FieldEditingKeysCompositionEscapeAndSilentSet) {
    InputField* field = MakeField(10, 10);
    int changes = 0;
    field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    // Fills the field without telling the listener. This is also the text that escape brings back
    // at the end.
    field->SetTextWithoutNotify("hello");
    EXPECT_EQ(changes, 0);
    field->Select();
    // The caret starts at the end, 5. Left moves it to 4, and left with shift extends the
    // selection to 3, which picks the second "l" of "hello"; typing then replaces it.
    events->KeyDown(SDLK_LEFT);
    events->KeyDown(SDLK_LEFT, KMOD_SHIFT);
    EXPECT_EQ(field->SelectedText(), "l");
    Type("L");
    EXPECT_EQ(field->Text(), "helLo");
    events->KeyDown(SDLK_HOME);
    events->KeyDown(SDLK_DELETE);
    EXPECT_EQ(field->Text(), "elLo");
    // Text still being composed is shown at the caret, here at the front after Home, but does not
    // belong to the field's value until it is committed.
    events->TextComposition("ni", 2);
    EXPECT_EQ(field->DisplayText(), "nielLo");
    EXPECT_EQ(field->Text(), "elLo");
    Type("\xE4\xBD\xA0"); // the input method commits
    // The literal is split because "e" is a hexadecimal digit and would otherwise be read as part
    // of the escape before it.
    EXPECT_EQ(field->Text(), "\xE4\xBD\xA0"
                             "elLo");
    // Up must not carry the focus away from a field that is being edited.
    events->KeyDown(SDLK_UP);
    EXPECT_TRUE(field->IsFocused());
    events->KeyDown(SDLK_ESCAPE);
    EXPECT_EQ(field->Text(), "hello") << "escape restores the text the edit began with";
    EXPECT_FALSE(field->IsFocused());
    field->textComponent->SetText("<b>x</b>");
    EXPECT_FALSE(field->textComponent->richText) << "typed text is never markup";
}

TEST_F(WidgetsTest, OnScreenKeyboardTypesIntoItsFieldAndStartsOnQ) {
    // Placed at 190 so that it stays clear of the keyboard, whose rectangle ends at 180.
    InputField* field = MakeField(10, 190);
    auto* kbObject = MakeRect("Keyboard", Root(), 0, 0, 320, 180)->GetGameObject();
    auto* keyboard = kbObject->AddComponent<OnScreenKeyboard>();
    keyboard->keySize = 24;
    keyboard->spacing = 2;
    keyboard->fontSize = 12;
    auto* receiver = field->GetGameObject()->AddComponent<OnScreenKeyboardReceiver>();
    receiver->field = field;
    std::string submitted;
    int focused = 0;
    receiver->onSubmit.AddListener([&](const std::string& t) { submitted = t; });
    receiver->onFocus.AddListener([&] { ++focused; });
    // Open takes the receiver as its target, tells it that it has the focus and selects the Q key,
    // so the field must be set on the receiver first.
    keyboard->Open(receiver);
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(events->CurrentSelectedGameObject(), keyboard->Key("Q")->GetGameObject());
    // Keys work in two ways, by submitting the selected key and by name through PressKey. The
    // first letter is a capital and the second is not; Back removes the 1 again, and Shift makes
    // the A a capital, which leaves "Qw A".
    events->Submit();                       // Q, in capitals
    events->Navigate(MoveDirection::Right); // W
    events->Submit();                       // w
    keyboard->PressKey("Space");
    keyboard->PressKey("1");
    keyboard->PressKey("Back");
    keyboard->PressKey("Shift");
    keyboard->PressKey("A");
    EXPECT_EQ(field->Text(), "Qw A");
    // Submit hands the finished text to the receiver's listeners and closes the keyboard.
    keyboard->PressKey("Submit");
    EXPECT_EQ(submitted, "Qw A");
    EXPECT_FALSE(keyboard->IsOpen());
}

// A view of 200x100 pixels on content 400 high, which leaves 300 to scroll. The content hangs from
// the top edge, so its anchored y says how far it has moved up: 0 at the top and 300 at the
// bottom, where the normalised position is 1 and 0.
class ScrollTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* viewImage = MakeImage("View", Root(), 10, 10, 200, 100, {0.3f, 0.3f, 0.3f, 1});
        view = viewImage->GetGameObject()->AddComponent<ScrollRect>();
        viewImage->GetGameObject()->AddComponent<RectMask>();
        content = MakeRect("Content", viewImage->GetGameObject(), 0, 0, 200, 400);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0, 1});
        // With the anchors stretched across the width, the x of the size delta is added to the
        // parent's width. The 200 given to MakeRect would now make the content 400 wide, so it is
        // set to 0.
        content->SetSizeDelta({0, 400});
        content->SetAnchoredPosition({0, 0});
        view->content = content;
        view->horizontal = false;
        app.RunFrame();
    }
    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, WheelAndDragMoveTheContentWithinTheView) {
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-4f) << "starts at the top";
    view->scrollSensitivity = 50;
    events->Scroll({100, 50}, {0, -1}); // wheel down
    EXPECT_NEAR(content->AnchoredPosition().y, 50, 1e-3f);
    // Ten notches up would move the content by 500, far past the top, so it stops at 0.
    events->Scroll({100, 50}, {0, 10});
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f) << "kept inside the view";
    view->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3f);
    events->PointerDown({100, 50});
    events->PointerMove({100, 60});
    events->PointerMove({100, 80});
    events->PointerUp({100, 80});
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3f) << "dragging up at the bottom goes nowhere";
    events->PointerDown({100, 80});
    events->PointerMove({100, 70});
    events->PointerMove({100, 40});
    events->PointerUp({100, 40});
    // The pointer goes down 40 pixels but the content moves 30: the first move, from 80 to 70,
    // only starts the drag, and the next, from 70 to 40, takes the content from 300 to 270.
    EXPECT_NEAR(content->AnchoredPosition().y, 270, 1e-3f) << "dragging down shows what is above";
    view->SetVerticalNormalizedPosition(0.5f);
    view->dragEnabled = false;
    events->PointerDown({100, 50});
    events->PointerMove({100, 90});
    events->PointerUp({100, 90});
    // Halfway down the 300 pixels, where the position was set before the drag that must not count.
    EXPECT_NEAR(content->AnchoredPosition().y, 150, 1e-3f) << "drag off";
}

// A view whose wheel handler normalises the notch size before the standard handling.
struct OneNotchScroll : ScrollRect {
    void OnScroll(PointerEventData& data) override {
        // A wheel that reports -120 for a notch is cut to -1 and becomes -10 at a sensitivity of
        // 10. The standard handling multiplies by the sensitivity again, so the content moves 100
        // pixels.
        data.scrollDelta = {std::clamp(data.scrollDelta.x, -1.0f, 1.0f) * scrollSensitivity,
                            std::clamp(data.scrollDelta.y, -1.0f, 1.0f) * scrollSensitivity};
        seen = data.scrollDelta;
        ScrollRect::OnScroll(data);
    }
    Engine::Vector2 seen;
};

TEST_F(ScrollTest, WheelHandlerCanBeOverriddenAndScrollbarFollows) {
    auto* bar = MakeRect("Bar", Root(), 215, 10, 10, 100)->GetGameObject();
    auto* scrollbar = bar->AddComponent<Scrollbar>();
    auto* handle = MakeRect("Handle", bar, 0, 0, 0, 0);
    // The handle is stretched between its anchors and has no size of its own, which lets the
    // scrollbar place it.
    handle->SetAnchors({0, 0}, {1, 1});
    scrollbar->handleRect = handle;
    scrollbar->stepSize = 0.25f;
    auto* custom = view->GetGameObject()->AddComponent<OneNotchScroll>();
    // The new view takes over the same object and content, and two views would both answer the
    // wheel. The fixture's view pointer must not be used after this line.
    Engine::DestroyImmediate(view);
    custom->content = content;
    custom->horizontal = false;
    custom->verticalScrollbar = scrollbar;
    custom->scrollSensitivity = 10;
    app.RunFrame();
    events->Scroll({100, 50}, {0, -120});
    EXPECT_EQ(custom->seen, Engine::Vector2(0, -10));
    EXPECT_NEAR(content->AnchoredPosition().y, 100, 1e-3f);
    // The scrollbar is brought into line with the view during a frame.
    app.RunFrame();
    // The handle shows how much is in view, 100 of 400 pixels, and its value follows the
    // normalised position, 1 - 100 / 300.
    EXPECT_NEAR(scrollbar->Size(), 0.25f, 1e-4f);
    EXPECT_NEAR(scrollbar->Value(), 1 - 100.0f / 300, 1e-4f);
    scrollbar->Step(-1);
    // In this direction no frame is needed: one step of 0.25 down takes the view from about 0.667
    // to 0.417 at once.
    EXPECT_NEAR(custom->VerticalNormalizedPosition(), 1 - 100.0f / 300 - 0.25f, 1e-4f) << "a stepper moves the view";
}

TEST_F(WidgetsTest, TogglesSlidersAndDropdowns) {
    auto* a = MakeImage("A", Root(), 10, 10, 30, 30, {1, 1, 1, 1})->GetGameObject()->AddComponent<Toggle>();
    auto* b = MakeImage("B", Root(), 50, 10, 30, 30, {1, 1, 1, 1})->GetGameObject()->AddComponent<Toggle>();
    auto* group = Root()->AddComponent<ToggleGroup>();
    a->SetGroup(group);
    b->SetGroup(group);
    std::vector<bool> aChanges;
    a->onValueChanged.AddListener([&](bool on) { aChanges.push_back(on); });
    // Sets the starting state without a report, so that the only change recorded for this toggle
    // is the group turning it off when the other is clicked.
    a->SetIsOnWithoutNotify(true);
    events->Click({60, 20});
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(aChanges, std::vector<bool>{false});
    events->Click({60, 20});
    EXPECT_TRUE(b->IsOn()) << "the last one on stays on";

    auto* slider =
        MakeImage("Slider", Root(), 100, 100, 100, 20, {1, 1, 1, 1})->GetGameObject()->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The slider spans 100 to 200 pixels for values up to 10, so x = 175 means 7.5. The click also
    // selects it, and the navigation that follows steps it down by one.
    events->Click({175, 110});
    EXPECT_EQ(slider->Value(), 8); // 7.5 rounds up
    events->Navigate(MoveDirection::Left);
    EXPECT_EQ(slider->Value(), 7);

    auto* dd =
        MakeImage("Dropdown", Root(), 100, 200, 120, 30, {1, 1, 1, 1})->GetGameObject()->AddComponent<Dropdown>();
    dd->itemHeight = 30;
    dd->AddOptions({"Red", "Green", "Blue"});
    int picked = -1;
    dd->onValueChanged.AddListener([&](int v) { picked = v; });
    events->Click({150, 210});
    ASSERT_TRUE(dd->IsExpanded());
    // The list opens on the current choice, Red at 0, so one step down and a submit pick Green at
    // 1.
    events->Navigate(MoveDirection::Down);
    events->Submit();
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(dd->IsExpanded());
    events->Click({150, 210});
    events->Click({300, 10}); // outside the list
    EXPECT_FALSE(dd->IsExpanded());
    // Closing the list by a click elsewhere keeps the earlier choice.
    EXPECT_EQ(dd->Value(), 1);
}

TEST_F(WidgetsTest, SafeAreaIsTheWholeWindowUnlessSet) {
    EXPECT_EQ(SafeArea::Get(), Platform::Rect(0, 0, 320, 240));
    SafeArea::SetOverride(Platform::Rect{0, 20, 320, 200});
    EXPECT_EQ(SafeArea::Get().y, 20);
    // The override is shared by the whole program, so it is taken back for the tests that follow.
    // The checks above are non-fatal, which means that this line is reached even if they fail.
    SafeArea::SetOverride(std::nullopt);
}

// Renders a small screen of widgets to screenshots/ui_showcase.png in the build folder for a person to look at.
TEST_F(WidgetsTest, ShowcaseScreenshot) {
    MakeImage("Background", Root(), 0, 0, 320, 240, {0.93f, 0.9f, 0.86f, 1})->raycastTarget = false;
    auto* column = MakeRect("Buttons", Root(), 10, 120, 110, 110)->GetGameObject();
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 8;
    // The buttons keep their preferred height of 30; with two gaps of 8 they need 106 of the
    // column's 110 pixels.
    layout->childForceExpandHeight = false;
    Button* first = nullptr;
    for (const char* name : {"Play", "Options", "Quit"}) {
        auto* img = MakeImage(name, column, 0, 0, 110, 30, {0.85f, 0.35f, 0.45f, 1});
        img->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
        auto* button = img->GetGameObject()->AddComponent<Button>();
        if (!first) first = button;
        auto* label = MakeRect("Label", img->GetGameObject(), 0, 0, 0, 0)->GetGameObject()->AddComponent<Label>();
        label->Rectangle()->Stretch();
        label->SetText(name);
        label->fontSize = 16;
        label->alignment = Engine::TextAlignment::Center;
        // The label covers the whole button and must not catch the clicks meant for it.
        label->raycastTarget = false;
    }
    auto* viewImage = MakeImage("Scroll", Root(), 140, 120, 170, 110, {1, 1, 1, 1});
    auto* scroll = viewImage->GetGameObject()->AddComponent<ScrollRect>();
    viewImage->GetGameObject()->AddComponent<RectMask>();
    auto* content = MakeRect("Content", viewImage->GetGameObject(), 0, 0, 0, 0);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    auto* list = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    list->spacing = 4;
    list->padding = {6, 6, 6, 6};
    list->childForceExpandHeight = false;
    // The content starts with no height, and the fitter gives it what its rows need: 8 * 22 + 7 *
    // 4 + 2 * 6 = 216 pixels, about twice the height of the view.
    content->GetGameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 8; ++i) {
        auto* row = MakeImage("Row", content->GetGameObject(), 0, 0, 0, 0,
                              i % 2 ? Platform::Color{0.8f, 0.9f, 1, 1} : Platform::Color{0.7f, 0.8f, 0.95f, 1});
        row->GetGameObject()->AddComponent<LayoutElement>()->preferredHeight = 22;
        auto* label = MakeRect("T", row->GetGameObject(), 0, 0, 0, 0)->GetGameObject()->AddComponent<Label>();
        label->Rectangle()->Stretch();
        label->Rectangle()->SetOffsetMin({6, 0});
        label->SetText("Client " + std::to_string(i + 1));
        label->fontSize = 14;
        label->SetColor({0.1f, 0.1f, 0.2f, 1});
    }
    scroll->content = content;
    scroll->horizontal = false;
    InputField* field = MakeField(10, 60);
    field->placeholder = nullptr;
    field->caretBlinkRate = 0;
    field->Select();
    Type("Alex Morgan");
    first->GetComponent<Image>()->SetColor({0.85f, 0.35f, 0.45f, 1});
    // The layout has to give the content its height before a scroll position can mean anything, so
    // frames run first and the position is set afterwards.
    app.RunFrames(2);
    scroll->SetVerticalNormalizedPosition(0.6f);
    app.RunFrame();
    // Shot also runs the screen check, so this test fails if, for example, a label no longer fits
    // its box.
    QOVATest::Screen::Shot("ui_showcase");
}

} // namespace EngineTest
