/*
 * Puts six kinds of selectable on one 320 x 240 screen and checks, from the pixels drawn, what a
 * keyboard or gamepad player sees. SetUp builds the rows and notes where each lies; the tests then
 * change states, call Settle so that colour fades end, draw, and sample single pixels. Two
 * vertical directions meet here: canvas positions count up from the bottom, surface rows count
 * down from the top, hence the repeated 240 minus y. A surface that comes from DrawCanvases is
 * freed by the test that asked for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/screen/ScreenCheck.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace Engine::UI;
using Engine::Screenshot;

namespace EngineTest {

// One of each selectable down the screen, to be seen in every state: the selected one (and the
// focused text field) must stand out for a keyboard or gamepad player.
class FocusVisualsTest : public UiFixture {
protected:
    struct Row {
        std::string name;
        Selectable* selectable;
        int band; // top of its 34-pixel band of the screen, renderer pixels
    };

    // The rows step down by 34 from 176 to 6, so the six bands begin at screen rows 34, 68, 102,
    // 136, 170 and 204 and end at 238. A seventh row or a taller step would run off the screen.
    void SetUp() override {
        UiFixture::SetUp();
        MakeImage("Background", Root(), 0, 0, 320, 240, {0.93f, 0.9f, 0.86f, 1})->raycastTarget = false;
        title = MakeText(Root(), 10, 212, 300, 24, "", 16);
        float y = 176;
        // The comma expression lowers y first, then returns the value from before: 176, then 142,
        // then 108.
        auto next = [&] { return y -= 34, y + 34; };

        float at = next();
        auto* button = MakeImage("Button", Root(), 20, at, 150, 26, {0.85f, 0.35f, 0.45f, 1});
        MakeText(button->GetGameObject(), 0, 0, 150, 26, "Play", 16)->alignment = Engine::TextAlignment::Center;
        Add("Button", button->GetGameObject()->AddComponent<Button>(), at);

        at = next();
        auto* toggleRect = MakeRect("Toggle", Root(), 20, at, 150, 26);
        auto* box = MakeImage("Box", toggleRect->GetGameObject(), 2, 2, 22, 22, {1, 1, 1, 1});
        auto* check = MakeImage("Check", box->GetGameObject(), 5, 5, 12, 12, {0.2f, 0.55f, 0.3f, 1});
        MakeText(toggleRect->GetGameObject(), 32, 0, 118, 26, "Reminders", 16);
        auto* toggle = toggleRect->GetGameObject()->AddComponent<Toggle>();
        toggle->targetGraphic = box;
        toggle->graphic = check;
        toggle->SetIsOnWithoutNotify(true);
        Add("Toggle", toggle, at);

        at = next();
        auto* sliderBack = MakeImage("Slider", Root(), 20, at + 8, 150, 10, {0.7f, 0.7f, 0.75f, 1});
        auto* fill = MakeImage("Fill", sliderBack->GetGameObject(), 0, 0, 0, 0, {0.3f, 0.5f, 0.9f, 1});
        fill->Rectangle()->Stretch();
        auto* handle = MakeImage("Handle", sliderBack->GetGameObject(), 0, 0, 12, 0, {0.25f, 0.25f, 0.3f, 1});
        handle->Rectangle()->SetAnchors({0, 0}, {0, 1});
        handle->Rectangle()->SetPivot({0.5f, 0.5f});
        handle->Rectangle()->SetSizeDelta({12, 12});
        auto* slider = sliderBack->GetGameObject()->AddComponent<Slider>();
        slider->fillRect = fill->Rectangle();
        slider->handleRect = handle->Rectangle();
        slider->SetValueWithoutNotify(0.6f);
        Add("Slider", slider, at);

        at = next();
        auto* barBack = MakeImage("Scrollbar", Root(), 20, at + 5, 150, 16, {0.7f, 0.7f, 0.75f, 1});
        auto* barHandle = MakeImage("Handle", barBack->GetGameObject(), 0, 0, 0, 0, {0.4f, 0.4f, 0.45f, 1});
        barHandle->Rectangle()->Stretch();
        auto* bar = barBack->GetGameObject()->AddComponent<Scrollbar>();
        bar->direction = ScrollbarDirection::LeftToRight;
        bar->handleRect = barHandle->Rectangle();
        bar->SetSize(0.3f);
        bar->SetValueWithoutNotify(0.4f);
        Add("Scrollbar", bar, at);

        at = next();
        auto* ddBack = MakeImage("Dropdown", Root(), 20, at, 150, 26, {1, 1, 1, 1});
        auto* caption = MakeText(ddBack->GetGameObject(), 8, 0, 134, 26, "", 16);
        auto* dropdown = ddBack->GetGameObject()->AddComponent<Dropdown>();
        dropdown->captionText = caption;
        dropdown->AddOptions({"Tuesday", "Wednesday"});
        Add("Dropdown", dropdown, at);

        at = next();
        auto* fieldBack = MakeImage("Field", Root(), 20, at, 150, 28, {1, 1, 1, 1});
        field = fieldBack->GetGameObject()->AddComponent<InputField>();
        fieldText = MakeText(fieldBack->GetGameObject(), 6, 0, 138, 28, "", 18);
        field->textComponent = fieldText;
        field->caretBlinkRate = 0;
        field->SetText("Alex Morgan");
        Add("Text field", field, at);
        app.RunFrames(2);
    }

    Label* MakeText(Engine::GameObject* parent, float x, float y, float w, float h, const std::string& text, int size) {
        auto* label = MakeRect("Label", parent, x, y, w, h)->GetGameObject()->AddComponent<Label>();
        label->SetText(text);
        label->fontSize = size;
        label->SetColor({0.05f, 0.05f, 0.1f, 1});
        label->verticalAlignment = Engine::TextVerticalAlignment::Middle;
        label->raycastTarget = false;
        return label;
    }
    // Names the row to the right of its widget and stores the top of its band, counted from the
    // top of the screen. For y = 176 that is 240 - 176 - 30 = 34: a 26 px widget then covers rows
    // 38 to 63, with room above it for the frame.
    void Add(const std::string& name, Selectable* s, float y) {
        MakeText(Root(), 190, y, 120, 26, name, 14);
        rows.push_back({name, s, 240 - static_cast<int>(y) - 30});
    }
    void Settle() { app.RunFrames(12); } // colour fades take a tenth of a second
    void Deselect() {
        events->SetSelectedGameObject(nullptr);
        Settle();
    }
    // Just above the top edge of a selectable's rectangle, in the middle: where a frame shows.
    static Screenshot::Rgba AboveTop(SDL_Surface* shot, Selectable* s) {
        Platform::Rect r = s->GetComponent<RectTransform>()->ScreenRect();
        return Screenshot::PixelAt(shot, static_cast<int>(r.Center().x), 240 - static_cast<int>(r.yMax()) - 2);
    }
    // An orange-yellow, with a margin for blending. The background (about 237, 230, 219) has
    // enough red but fails on green and blue.
    static bool IsFocusColour(Screenshot::Rgba c) { return c.r > 220 && c.g > 150 && c.g < 210 && c.b < 80; }

    Label* title = nullptr;
    InputField* field = nullptr;
    Label* fieldText = nullptr;
    std::vector<Row> rows;
};

TEST_F(FocusVisualsTest, EverySelectableShowsItsStatesAndTheSelectedOneIsFramed) {
    const int columns = 5;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 320 * columns, 240, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    // Copies a strip of the shot to the same height in its column. The rectangles are locals, as
    // SDL writes the clipped result back into the target one.
    auto paste = [&](SDL_Surface* shot, int column, int top, int height) {
        SDL_Rect from{0, top, 320, height}, to{column * 320, top, 320, height};
        SDL_BlitSurface(shot, &from, sheet, &to);
    };
    auto shoot = [&](const char* state, int column) {
        title->SetText(state);
        Settle();
        SDL_Surface* shot = DrawCanvases();
        paste(shot, column, 0, 240);
        return shot;
    };

    // Kept to the end: it is the base of the fourth column and the proof that no frame showed
    // before a selection.
    SDL_Surface* normal = shoot("Normal", 0);
    // The pointer over each one's centre: a slider pressed there takes the middle value.
    auto pointerOn = [](Row& r) {
        PointerEventData pointer;
        pointer.position = pointer.pressPosition = r.selectable->GetComponent<RectTransform>()->ScreenRect().Center();
        return pointer;
    };
    // The handlers are called directly, so six widgets can be hovered, and below pressed, at once,
    // which one real pointer could not do.
    for (Row& r : rows) {
        auto p = pointerOn(r);
        r.selectable->OnPointerEnter(p);
    }
    SDL_FreeSurface(shoot("Highlighted (pointer over)", 1));
    for (Row& r : rows) {
        auto p = pointerOn(r);
        r.selectable->OnPointerDown(p);
    }
    // Drops any selection the presses made, so this column shows the pressed look alone.
    events->SetSelectedGameObject(nullptr);
    SDL_FreeSurface(shoot("Pressed", 2));
    for (Row& r : rows) {
        auto p = pointerOn(r);
        // Undoes the press and the hover, since the rows must report plain Selected further on.
        r.selectable->OnPointerUp(p);
        r.selectable->OnPointerExit(p);
    }
    // Fills the whole column first; the strips pasted in the loop leave the two lowest pixel rows,
    // 238 and 239, to this copy.
    paste(normal, 3, 0, 240);

    // One selection at a time: each row comes from the screen where it is the selected one.
    title->SetText("Selected / focused");
    for (Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.selectable->Select();
        Settle();
        EXPECT_EQ(r.selectable->CurrentState(), SelectionState::Selected);
        SDL_Surface* shot = DrawCanvases();
        // The first shot also supplies the rows above the first band, where the new title replaces
        // the word Normal from the base copy.
        if (&r == &rows.front()) paste(shot, 3, 0, r.band);
        paste(shot, 3, r.band, 34);
        EXPECT_TRUE(IsFocusColour(AboveTop(shot, r.selectable))) << "framed while selected";
        EXPECT_FALSE(IsFocusColour(AboveTop(normal, r.selectable))) << "and not before";
        for (Row& other : rows) {
            if (&other == &r) continue;
            EXPECT_FALSE(IsFocusColour(AboveTop(shot, other.selectable))) << other.name;
        }
        SDL_FreeSurface(shot);
    }
    // The text field was added last, so it is the one still selected when the loop ends.
    EXPECT_TRUE(field->IsFocused());
    Deselect();
    for (Row& r : rows) r.selectable->SetInteractable(false);
    SDL_FreeSurface(shoot("Disabled", 4));
    SDL_FreeSurface(normal);

    // A sheet put together from several frames: there is no one screen to check.
    EXPECT_TRUE(Screenshot::SavePng(sheet, QOVATest::Screen::ShotPath("ui_widget_states")));
    SDL_FreeSurface(sheet);
}

TEST_F(FocusVisualsTest, FrameFollowsTheSelectedOneAndStaysUnderWhatCoversIt) {
    Selectable* button = rows.front().selectable;
    button->Select();
    Settle();
    SDL_Surface* shot = DrawCanvases();
    EXPECT_TRUE(IsFocusColour(AboveTop(shot, button)));
    SDL_FreeSurface(shot);
    // A popup drawn after it hides the frame with the rest of the button.
    auto* popup = MakeImage("Popup", Root(), 0, 0, 320, 240, {0.2f, 0.2f, 0.3f, 1});
    Settle();
    shot = DrawCanvases();
    EXPECT_FALSE(IsFocusColour(AboveTop(shot, button)));
    SDL_FreeSurface(shot);
    // With the popup gone the button could show its frame again, so its absence below is due to
    // the zero width alone.
    popup->GetGameObject()->SetActive(false);
    canvas->focusFrameWidth = 0;
    Settle();
    shot = DrawCanvases();
    EXPECT_FALSE(IsFocusColour(AboveTop(shot, button))) << "a canvas may go without";
    SDL_FreeSurface(shot);
}

// Finds the caret by drawing the same field twice, with the caret transparent and then visible,
// and looking for the first pixel column that got darker.
TEST_F(FocusVisualsTest, CaretStandsAfterTheLastGlyph) {
    Platform::Rect box = field->GetComponent<RectTransform>()->ScreenRect();
    // For the field at x 20 to 170 and y 6 to 34 this scans columns 21 to 169 and rows 208 to 232,
    // which keeps the frame around the field out of the count.
    int top = 240 - static_cast<int>(box.yMax()) + 2, bottom = 240 - static_cast<int>(box.yMin()) - 2;
    int left = static_cast<int>(box.xMin()) + 1, right = static_cast<int>(box.xMax()) - 1;
    auto dark = [&](SDL_Surface* shot, int x) {
        int count = 0;
        // White paper reads 255 in red and the ink about 13, so 120 parts them; each comparison
        // adds 0 or 1.
        for (int y = top; y <= bottom; ++y) count += Screenshot::PixelAt(shot, x, y).r < 120;
        return count;
    };
    for (const char* text : {"Alex Morgan", "Jo", "W"}) {
        SCOPED_TRACE(text);
        field->SetText(text);
        field->Select();
        // The size counts bytes, which equals the character count only because these texts are
        // plain ASCII.
        field->SetCaretPosition(static_cast<int>(std::string(text).size()));
        Settle();
        ASSERT_TRUE(field->IsFocused());
        // The same focused field with and without its caret.
        Engine::Color caret = field->caretColor;
        field->caretColor.a = 0;
        SDL_Surface* plain = DrawCanvases();
        field->caretColor = caret;
        SDL_Surface* focused = DrawCanvases();
        int lastInk = -1, caretFrom = -1;
        for (int x = left; x <= right; ++x) {
            // lastInk is overwritten up to the rightmost inked column, while caretFrom keeps the
            // first hit. With ink ending at 80 the caret may begin at 81 to 84.
            if (dark(plain, x) > 0) lastInk = x;
            if (caretFrom < 0 && dark(focused, x) > dark(plain, x)) caretFrom = x;
        }
        ASSERT_GE(lastInk, 0) << "the text is drawn";
        ASSERT_GE(caretFrom, 0) << "the caret is drawn";
        EXPECT_GT(caretFrom, lastInk) << "no caret pixel before the last glyph ends";
        EXPECT_LE(caretFrom, lastInk + 4) << "but close after it";
        SDL_FreeSurface(plain);
        SDL_FreeSurface(focused);
    }
}

} // namespace EngineTest
