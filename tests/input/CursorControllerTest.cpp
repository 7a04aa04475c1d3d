/*
 * Checks how a cursor controller scales its two pictures and its hot spot to the screen height,
 * and which picture the engine's cursor shows as buttons, devices and the window size change.
 * SetUp adds the devices, builds the root and moves the mouse; a test that needs a controller then
 * gets it from MakeCursor, which runs a frame before the scaled values are read. Expected sizes
 * are the 32-pixel source size times screen height over reference height.
 */
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/input/Cursor.h"
#include "input/CursorController.h"
#include "input/InputGameFixture.h"
#include "input/SimulateTouchOnlyInput.h"

using namespace QOVA;

namespace {

class CursorControllerTest : public QOVATest::InputGameFixture {
protected:
    void SetUp() override {
        InputGameFixture::SetUp();
        AddAllDevices();
        CreateRoot();
        // The gamepad is added last and starts as the current input type. The move makes mouse and
        // keyboard current, the type under which the cursor is visible.
        MoveMouse({5, 5});
    }
    void TearDown() override {
        // The flag is static and would carry over into the next test. Clearing it here also covers
        // a test that ended early on a failed assertion.
        SimulateTouchOnlyInput::Enabled = false;
        InputGameFixture::TearDown();
    }
    CursorController* MakeCursor(int referenceHeight) {
        auto* go = Engine::GameObject::Create("Cursor");
        // The object stays inactive while its fields are filled, so activation comes with the
        // pictures, hot spot and reference height already set.
        go->SetActive(false);
        auto* cursor = go->AddComponent<CursorController>();
        cursor->defaultCursor = Engine::Texture::Create(32, 32, "default");
        cursor->pressedCursor = Engine::Texture::Create(32, 32, "pressed");
        cursor->hotSpot = {4, 6};
        cursor->SetReferenceResolutionHeight(referenceHeight);
        go->SetActive(true);
        app.RunFrame();
        return cursor;
    }
};

} // namespace

TEST_F(CursorControllerTest, ScalesWithTheScreenHeight) {
    // The fixture's screen is 240 pixels high.
    auto* cursor = MakeCursor(160);
    ASSERT_NE(cursor->ScaledDefaultCursor(), nullptr);
    // 240 / 160 is a scale of 1.5: 32 becomes 48, and the hot spot (4, 6) becomes (6, 9).
    EXPECT_EQ(cursor->ScaledDefaultCursor()->Width(), 48);
    EXPECT_EQ(cursor->ScaledPressedCursor()->Height(), 48);
    EXPECT_EQ(cursor->ScaledHotSpot(), (Platform::Vector2{6, 9}));
    EXPECT_EQ(Engine::Cursor::Texture(), cursor->ScaledDefaultCursor());
    EXPECT_EQ(Engine::Cursor::Mode(), Engine::CursorMode::ForceSoftware);

    auto* same = MakeCursor(240);
    EXPECT_EQ(same->ScaledDefaultCursor()->Width(), 32);
    EXPECT_EQ(same->ScaledHotSpot(), (Platform::Vector2{4, 6}));
}

TEST_F(CursorControllerTest, ScalingRoundsHalvesToEven) {
    struct Case {
        int size;
        float scale;
        int expected;
    };
    // 5 x 0.5 is 2.5 and goes down to 2, while 7 x 0.5 is 3.5 and goes up to 4. Rounding halves up
    // would give 3 for the first.
    for (const Case& c : {Case{32, 1.5f, 48}, Case{5, 0.5f, 2}, Case{7, 0.5f, 4}}) {
        auto scaled = CursorController::ScaleTexture(Engine::Texture::Create(c.size, c.size), c.scale);
        ASSERT_NE(scaled, nullptr);
        EXPECT_EQ(scaled->Width(), c.expected) << c.size << " x " << c.scale;
    }
    EXPECT_EQ(CursorController::ScaleTexture(nullptr, 2), nullptr);
}

TEST_F(CursorControllerTest, ReferenceHeightOfZeroOrLessScalesByOne) {
    // Neither value can serve as a divisor for a scale: 0 gives no ratio and -5 a negative one.
    for (int reference : {0, -5}) {
        auto* cursor = MakeCursor(reference);
        ASSERT_NE(cursor->ScaledDefaultCursor(), nullptr);
        EXPECT_EQ(cursor->ScaledDefaultCursor()->Width(), 32) << reference;
        EXPECT_EQ(cursor->ScaledHotSpot(), (Platform::Vector2{4, 6})) << reference;
    }
}

TEST_F(CursorControllerTest, PressedPictureAndVisibilityByInputType) {
    auto* cursor = MakeCursor(240);
    Engine::InputSystem::Press(mouse->LeftButton());
    app.RunFrame();
    EXPECT_TRUE(cursor->IsUsingPressedCursor());
    EXPECT_EQ(Engine::Cursor::Texture(), cursor->ScaledPressedCursor());
    // A new window height keeps the pressed picture, at the new scale.
    Engine::Screen::SetResolution(320, 480, false);
    app.RunFrames(2);
    // The sizes are compared only if the window really took the new height. At 480 over a
    // reference of 240 the scale is 2, so 32 becomes 64.
    if (Engine::Screen::Height() == 480) {
        EXPECT_EQ(cursor->ScaledPressedCursor()->Width(), 64);
        EXPECT_EQ(Engine::Cursor::Texture(), cursor->ScaledPressedCursor());
    }
    Engine::InputSystem::Release(mouse->LeftButton());
    app.RunFrame();
    EXPECT_FALSE(cursor->IsUsingPressedCursor());
    EXPECT_EQ(Engine::Cursor::Texture(), cursor->ScaledDefaultCursor());

    Tap(pad->ButtonSouth());
    EXPECT_FALSE(Engine::Cursor::Visible());
    MoveMouse({9, 9});
    EXPECT_TRUE(Engine::Cursor::Visible());
    EXPECT_EQ(Engine::Cursor::Texture(), cursor->ScaledDefaultCursor());
}

TEST_F(CursorControllerTest, SimulatedTouchShowsTheSystemCursor) {
    auto* cursor = MakeCursor(240);
    // With touch simulated, the same press that picks the pressed picture in the test above must
    // leave it unused.
    SimulateTouchOnlyInput::Enabled = true;
    Engine::InputSystem::Press(mouse->LeftButton());
    app.RunFrame();
    EXPECT_TRUE(Engine::Cursor::SystemCursorShown());
    EXPECT_FALSE(cursor->IsUsingPressedCursor());
}
