/*
 * Tests path patterns against controls of devices built directly, with no input system or
 * application running. One test runs a table of pattern and control pairs, and the other searches
 * a whole device and splits off the device part.
 */
#include <gtest/gtest.h>

#include "engine/input/Gamepad.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

using Engine::Gamepad;
using Engine::GamepadFamily;
using Engine::InputControlPath;

TEST(InputControlPath, MatchesLayoutsUsagesAndWildcards) {
    Gamepad xbox(GamepadFamily::Xbox);
    Gamepad ps(GamepadFamily::PlayStation);
    Engine::Keyboard keyboard;
    Engine::Touchscreen touch;
    struct Case {
        const char* pattern;
        // Points into the devices declared above, which must outlive the table.
        const Engine::InputControl* control;
        bool matches;
    };
    // The failing rows mark the limits: a family's layout does not match another family, a pattern
    // for a stick does not match its child, and "touch*" matches touch3 but not primaryTouch.
    const Case cases[] = {
        {"<Gamepad>/buttonSouth", &xbox.ButtonSouth(), true},
        {"<Gamepad>/{Submit}", &ps.ButtonSouth(), true},
        {"<Gamepad>/{Submit}", &ps.ButtonEast(), false},
        {"*/{Cancel}", &xbox.ButtonEast(), true},
        {"<XInputController>/buttonSouth", &xbox.ButtonSouth(), true},
        {"<XInputController>/buttonSouth", &ps.ButtonSouth(), false},
        {"<DualShockGamepad>/touchpadButton", ps.Control("touchpadButton"), true},
        {"<Gamepad>/leftStick/up", xbox.Control("leftStick/up"), true},
        {"<Gamepad>/leftStick", xbox.Control("leftStick/up"), false},
        {"<Gamepad>/dpad/*", xbox.Control("dpad/left"), true},
        {"<gamepad>/BUTTONSOUTH", &xbox.ButtonSouth(), true},
        {"<Keyboard>/escape", keyboard.Key("escape"), true},
        {"<Gamepad>/buttonSouth", keyboard.Key("escape"), false},
        {"<Touchscreen>/touch*/press", touch.Control("touch3/press"), true},
        {"<Touchscreen>/touch*/press", touch.Control("primaryTouch/press"), false},
        {"<Touchscreen>/Press", touch.Control("press"), true},
        {"<Pointer>/position", touch.Control("position"), true},
    };
    for (const Case& c : cases) {
        // Several controls are looked up by name and may be null, so a wrong name stops here
        // before the pointer is used.
        ASSERT_NE(c.control, nullptr) << c.pattern;
        EXPECT_EQ(InputControlPath::Matches(c.pattern, *c.control), c.matches)
            << c.pattern << " vs " << c.control->Path();
    }
}

TEST(InputControlPath, FindsControlsAndSplitsDevice) {
    Gamepad pad;
    auto found = InputControlPath::FindControls("<Gamepad>/*Shoulder", pad);
    // The wildcard matches a name's beginning, so both shoulders are found, the left one first.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Name(), "leftShoulder");
    EXPECT_TRUE(InputControlPath::FindControls("<Mouse>/leftButton", pad).empty());
    EXPECT_EQ(InputControlPath::AfterDevice("<Gamepad>/leftShoulder"), "leftShoulder");
    // A path with no device part gives an empty string, not the path itself.
    EXPECT_EQ(InputControlPath::AfterDevice("leftShoulder"), "");
}
