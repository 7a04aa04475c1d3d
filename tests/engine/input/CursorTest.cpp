/*
 * Checks that a picture drawn in software takes the place of the system cursor, that its hot spot
 * and the lock state read back as set, and that frames run with it hidden and shown.
 */
#include <gtest/gtest.h>

#include "engine/input/Cursor.h"
#include "engine/input/InputFixture.h"

using namespace Engine;

using CursorTest = EngineTest::InputFixture;

TEST_F(CursorTest, PictureVisibilityAndLock) {
    EXPECT_TRUE(Cursor::Visible());
    EXPECT_TRUE(Cursor::SystemCursorShown());
    auto picture = Texture::Create(8, 8, "arrow");
    Cursor::SetCursor(picture, {2, 3}, CursorMode::ForceSoftware);
    EXPECT_FALSE(Cursor::SystemCursorShown());
    EXPECT_EQ(Cursor::HotSpot(), (Platform::Vector2{2, 3}));
    Cursor::SetVisible(false);
    Cursor::SetLockState(CursorLockMode::Locked);
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
    app.RunFrame(); // draws nothing while hidden
    Cursor::SetVisible(true);
    app.RunFrame();
    // Visibility is already back on, so the null picture is what this check turns on.
    Cursor::SetCursor(nullptr, {}, CursorMode::Auto);
    EXPECT_TRUE(Cursor::SystemCursorShown());
}
