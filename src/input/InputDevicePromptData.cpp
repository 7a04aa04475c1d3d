/*
 * Builds the table of control paths and button pictures for each device family. Each family
 * function lists its caps and passes them to Make, which draws a picture the first time it is
 * needed, registers it under the family's sprite asset and adds an entry for its path. The drawn
 * pictures live in a map shared by all calls, so building a family again reuses them. InputManager
 * goes through the entries in list order and takes the first whose path matches, so the order of
 * the rows matters.
 */
#include "input/InputDevicePromptData.h"

#include <map>
#include <utility>

#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"

namespace QOVA {

namespace {
using Engine::CapShape;
using Platform::Color;

// How one prompt sprite is drawn: the caption a player reads on the cap, its shape and colours.
struct Cap {
    // Several rows may carry different paths and the same sprite name; they then show one shared
    // picture.
    const char* path;
    const char* sprite;
    const char* caption;
    CapShape shape;
    Color fill;
    // Rows that leave this out get white text, which suits the dark and coloured caps.
    Color text = Color::White();
};

const Color Dark{0.22f, 0.23f, 0.27f, 1};
const Color Key{0.93f, 0.93f, 0.95f, 1};
// The key caps are nearly white, so their rows must pass this colour; the default white caption
// would hardly show on them.
const Color KeyText{0.12f, 0.12f, 0.16f, 1};

// Every cap is registered under the family's sprite asset, so the inline sprite tags that
// prompt texts carry find the same picture as the buttons' prompt icons.
InputDevicePromptData Make(std::vector<std::string> names, std::string asset, const std::vector<Cap>& caps) {
    InputDevicePromptData data;
    data.deviceNames = std::move(names);
    data.spriteAsset = std::move(asset);
    for (const Cap& cap : caps) {
        // Drawn once per process; registered again each time in case the sprite table was cleared.
        static std::map<std::string, Engine::SpritePtr> drawn;
        // The key joins asset and sprite name, such as ButtonPrompts_Xbox/Xbox_A, so two families
        // can use the same sprite name without sharing a picture. The reference points into the
        // map, so the assignment below fills the stored slot.
        Engine::SpritePtr& sprite = drawn[data.spriteAsset + "/" + cap.sprite];
        // The first row to use a name decides the look. Caption, shape and colours of later rows
        // with that name are not read, so rows sharing a name must agree on them.
        if (!sprite) sprite = Engine::ShapeSprites::Cap(cap.sprite, cap.caption, cap.shape, cap.fill, cap.text);
        Engine::Sprites::Register(sprite, data.spriteAsset);
        // Entries keep the order of the rows, which is the order of the later search.
        data.ActionBindingPromptEntries.push_back({cap.path, sprite});
    }
    return data;
}
} // namespace

InputDevicePromptData InputDevicePromptData::Xbox() {
    const Color a{0.36f, 0.69f, 0.25f, 1}, b{0.85f, 0.24f, 0.2f, 1}, x{0.2f, 0.45f, 0.85f, 1},
        y{0.93f, 0.73f, 0.15f, 1};
    // The dpad has one row for the control itself and one with a wildcard for the controls below
    // it. Both name Xbox_Dpad, so whichever of them matches, the player sees the same picture. The
    // left stick is done the same way.
    return Make({"Xbox Controller", "XInput Controller"}, "ButtonPrompts_Xbox",
                {{"<Gamepad>/buttonSouth", "Xbox_A", "A", CapShape::Circle, a},
                 {"<Gamepad>/buttonEast", "Xbox_B", "B", CapShape::Circle, b},
                 {"<Gamepad>/buttonWest", "Xbox_X", "X", CapShape::Circle, x},
                 {"<Gamepad>/buttonNorth", "Xbox_Y", "Y", CapShape::Circle, y},
                 {"<Gamepad>/leftShoulder", "Xbox_LB", "LB", CapShape::Pill, Dark},
                 {"<Gamepad>/rightShoulder", "Xbox_RB", "RB", CapShape::Pill, Dark},
                 {"<Gamepad>/leftTrigger", "Xbox_LT", "LT", CapShape::RoundedKey, Dark},
                 {"<Gamepad>/rightTrigger", "Xbox_RT", "RT", CapShape::RoundedKey, Dark},
                 {"<Gamepad>/start", "Xbox_Menu", "\u2261", CapShape::Circle, Dark},
                 {"<Gamepad>/select", "Xbox_View", "\u29C9", CapShape::Circle, Dark},
                 {"<Gamepad>/dpad", "Xbox_Dpad", "+", CapShape::RoundedKey, Dark},
                 {"<Gamepad>/dpad/*", "Xbox_Dpad", "+", CapShape::RoundedKey, Dark},
                 {"<Gamepad>/leftStick", "Xbox_LeftStick", "LS", CapShape::Circle, Dark},
                 {"<Gamepad>/leftStick/*", "Xbox_LeftStick", "LS", CapShape::Circle, Dark},
                 {"<Gamepad>/rightStick", "Xbox_RightStick", "RS", CapShape::Circle, Dark}});
}

InputDevicePromptData InputDevicePromptData::PlayStation() {
    const Color cross{0.45f, 0.6f, 0.95f, 1}, circle{0.95f, 0.4f, 0.45f, 1}, square{0.9f, 0.5f, 0.85f, 1},
        triangle{0.3f, 0.8f, 0.7f, 1};
    // The face buttons use symbols as captions, written as escapes so the source does not depend
    // on its own encoding. The touchpad row names the DualShockGamepad layout instead of the
    // general Gamepad, as the button belongs to that kind of pad.
    return Make({"DualShock 4", "DualSense"}, "ButtonPrompts_PlayStation",
                {{"<Gamepad>/buttonSouth", "PS_Cross", "\u2715", CapShape::Circle, cross},
                 {"<Gamepad>/buttonEast", "PS_Circle", "\u25CB", CapShape::Circle, circle},
                 {"<Gamepad>/buttonWest", "PS_Square", "\u25A1", CapShape::Circle, square},
                 {"<Gamepad>/buttonNorth", "PS_Triangle", "\u25B3", CapShape::Circle, triangle},
                 {"<Gamepad>/leftShoulder", "PS_L1", "L1", CapShape::Pill, Dark},
                 {"<Gamepad>/rightShoulder", "PS_R1", "R1", CapShape::Pill, Dark},
                 {"<Gamepad>/leftTrigger", "PS_L2", "L2", CapShape::RoundedKey, Dark},
                 {"<Gamepad>/rightTrigger", "PS_R2", "R2", CapShape::RoundedKey, Dark},
                 {"<Gamepad>/start", "PS_Options", "OPT", CapShape::Pill, Dark},
                 {"<Gamepad>/select", "PS_Share", "SHR", CapShape::Pill, Dark},
                 {"<DualShockGamepad>/touchpadButton", "PS_TouchPad", "PAD", CapShape::WideKey, Dark},
                 {"<Gamepad>/dpad", "PS_Dpad", "+", CapShape::RoundedKey, Dark},
                 {"<Gamepad>/dpad/*", "PS_Dpad", "+", CapShape::RoundedKey, Dark},
                 {"<Gamepad>/leftStick", "PS_LeftStick", "L3", CapShape::Circle, Dark},
                 {"<Gamepad>/leftStick/*", "PS_LeftStick", "L3", CapShape::Circle, Dark},
                 {"<Gamepad>/rightStick", "PS_RightStick", "R3", CapShape::Circle, Dark}});
}

InputDevicePromptData InputDevicePromptData::SwitchPro() {
    // Paths name a button's position, not its letter. An action bound to buttonSouth therefore
    // shows A with the Xbox table and B with this one, and the X and Y captions trade places in
    // the same way.
    return Make({"Switch Pro Controller"}, "ButtonPrompts_Switch",
                {{"<Gamepad>/buttonSouth", "Switch_B", "B", CapShape::Circle, Dark},
                 {"<Gamepad>/buttonEast", "Switch_A", "A", CapShape::Circle, Dark},
                 {"<Gamepad>/buttonWest", "Switch_Y", "Y", CapShape::Circle, Dark},
                 {"<Gamepad>/buttonNorth", "Switch_X", "X", CapShape::Circle, Dark},
                 {"<Gamepad>/leftShoulder", "Switch_L", "L", CapShape::Pill, Dark},
                 {"<Gamepad>/rightShoulder", "Switch_R", "R", CapShape::Pill, Dark},
                 {"<Gamepad>/start", "Switch_Plus", "+", CapShape::Circle, Dark},
                 {"<Gamepad>/select", "Switch_Minus", "\u2212", CapShape::Circle, Dark}});
}

InputDevicePromptData InputDevicePromptData::MouseKeyboard() {
    // The left mouse button is reachable as leftButton and as press, so both rows lead to
    // Mouse_Left. InputManager's FallbackPrompt finds its Submit key by comparing the path text
    // exactly, not by pattern, so changing how a keyboard path is spelled here can lose that
    // prompt.
    return Make({"Keyboard", "Mouse"}, "ButtonPrompts_MouseKeyboard",
                {{"<Keyboard>/escape", "Key_Escape", "Esc", CapShape::RoundedKey, Key, KeyText},
                 {"<Keyboard>/enter", "Key_Enter", "Enter", CapShape::WideKey, Key, KeyText},
                 {"<Keyboard>/space", "Key_Space", "Space", CapShape::WideKey, Key, KeyText},
                 {"<Keyboard>/tab", "Key_Tab", "Tab", CapShape::RoundedKey, Key, KeyText},
                 {"<Keyboard>/h", "Key_H", "H", CapShape::RoundedKey, Key, KeyText},
                 {"<Mouse>/leftButton", "Mouse_Left", "LMB", CapShape::RoundedKey, Key, KeyText},
                 {"<Mouse>/press", "Mouse_Left", "LMB", CapShape::RoundedKey, Key, KeyText},
                 {"<Mouse>/rightButton", "Mouse_Right", "RMB", CapShape::RoundedKey, Key, KeyText},
                 {"<Mouse>/middleButton", "Mouse_Middle", "MMB", CapShape::RoundedKey, Key, KeyText},
                 {"<Mouse>/scroll", "Mouse_Scroll", "Wheel", CapShape::WideKey, Key, KeyText}});
}

} // namespace QOVA
