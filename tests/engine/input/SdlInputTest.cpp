/*
 * Feeds hand-made SDL events straight to the input system and checks what the keyboard, mouse and
 * touchscreen report after a Flush. No real hardware or event queue takes part. The steps share
 * one set of devices, so later checks depend on the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Screen.h"
#include "engine/input/InputFixture.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

using namespace Engine;

namespace {

class SdlInputTest : public EngineTest::InputFixture {
protected:
    // The base class has attached input with false. Attaching again with true, after a reset,
    // provides the keyboard and mouse that the test expects.
    void SetUp() override {
        InputFixture::SetUp();
        InputSystem::Reset();
        InputSystem::Attach(app, true);
    }
};

// The event starts zeroed, so fields not set here hold no stray values.
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

} // namespace

TEST_F(SdlInputTest, KeyboardMouseAndTouchEventsReachTheSystemDevices) {
    Keyboard* keyboard = Keyboard::Current();
    Mouse* mouse = Mouse::Current();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(Touchscreen::Current(), nullptr);

    InputSystem::HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    InputSystem::HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
    Flush();
    EXPECT_TRUE(keyboard->Key("escape")->IsPressed());
    EXPECT_TRUE(keyboard->Key("w")->IsPressed());
    InputSystem::HandleSdlEvent(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    Flush();
    EXPECT_FALSE(keyboard->Key("escape")->IsPressed());

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 40;
    InputSystem::HandleSdlEvent(motion);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_LEFT;
    InputSystem::HandleSdlEvent(button);
    Flush();
    // Screen positions count from the bottom-left.
    EXPECT_EQ(mouse->Position().ReadVector2(), (Platform::Vector2{10.0f, Screen::Height() - 40.0f}));
    EXPECT_TRUE(mouse->Control("press")->IsPressed());

    // Mouse events that SDL makes up from touches are not the mouse's.
    SDL_Event fake = motion;
    // The copied event has a new x of 99, so if it were taken for the mouse's, the check for 10
    // would fail.
    fake.motion.which = SDL_TOUCH_MOUSEID;
    fake.motion.x = 99;
    InputSystem::HandleSdlEvent(fake);
    Flush();
    EXPECT_EQ(mouse->Position().ReadVector2().x, 10.0f);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    // SDL gives finger positions as fractions from the top-left, so 0.25 down becomes 0.75 of the
    // height from the bottom.
    finger.tfinger.y = 0.25f;
    InputSystem::HandleSdlEvent(finger);
    Flush();
    // There was no touchscreen at the start; the first finger event brings it into being.
    Touchscreen* touch = Touchscreen::Current();
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->PrimaryTouchPress().IsPressed());
    EXPECT_EQ(touch->PrimaryTouchPosition().ReadVector2(),
              (Platform::Vector2{Screen::Width() * 0.5f, Screen::Height() * 0.75f}));
    // The finger id stays 77, so the lift belongs to the touch begun above.
    finger.type = SDL_FINGERUP;
    InputSystem::HandleSdlEvent(finger);
    Flush();
    EXPECT_FALSE(touch->PrimaryTouchPress().IsPressed());

    // Events of controllers that were never opened are ignored.
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.which = 1234;
    InputSystem::HandleSdlEvent(pad);
    // Nothing is checked afterwards: the step passes if the unknown controller id is handled
    // without a crash.
    Flush();
}
