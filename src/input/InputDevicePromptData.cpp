#include "input/InputDevicePromptData.h"

#include <utility>

#include "engine/render/Placeholder.h"

namespace QOVA {

namespace {
InputDevicePromptData Make(std::vector<std::string> names, std::string asset,
                           std::vector<std::pair<const char*, const char*>> entries) {
    InputDevicePromptData data;
    data.deviceNames = std::move(names);
    data.spriteAsset = std::move(asset);
    for (auto& [path, sprite] : entries)
        data.ActionBindingPromptEntries.push_back({path, Engine::Placeholder::MakeSprite(sprite)});
    return data;
}
} // namespace

InputDevicePromptData InputDevicePromptData::Xbox() {
    return Make({"Xbox Controller", "XInput Controller"}, "ButtonPrompts_Xbox",
                {{"<Gamepad>/buttonSouth", "Xbox_A"},       {"<Gamepad>/buttonEast", "Xbox_B"},
                 {"<Gamepad>/buttonWest", "Xbox_X"},        {"<Gamepad>/buttonNorth", "Xbox_Y"},
                 {"<Gamepad>/leftShoulder", "Xbox_LB"},     {"<Gamepad>/rightShoulder", "Xbox_RB"},
                 {"<Gamepad>/leftTrigger", "Xbox_LT"},      {"<Gamepad>/rightTrigger", "Xbox_RT"},
                 {"<Gamepad>/start", "Xbox_Menu"},          {"<Gamepad>/select", "Xbox_View"},
                 {"<Gamepad>/dpad", "Xbox_Dpad"},           {"<Gamepad>/dpad/*", "Xbox_Dpad"},
                 {"<Gamepad>/leftStick", "Xbox_LeftStick"}, {"<Gamepad>/leftStick/*", "Xbox_LeftStick"},
                 {"<Gamepad>/rightStick", "Xbox_RightStick"}});
}

InputDevicePromptData InputDevicePromptData::PlayStation() {
    return Make({"DualShock 4", "DualSense"}, "ButtonPrompts_PlayStation",
                {{"<Gamepad>/buttonSouth", "PS_Cross"},        {"<Gamepad>/buttonEast", "PS_Circle"},
                 {"<Gamepad>/buttonWest", "PS_Square"},        {"<Gamepad>/buttonNorth", "PS_Triangle"},
                 {"<Gamepad>/leftShoulder", "PS_L1"},          {"<Gamepad>/rightShoulder", "PS_R1"},
                 {"<Gamepad>/leftTrigger", "PS_L2"},           {"<Gamepad>/rightTrigger", "PS_R2"},
                 {"<Gamepad>/start", "PS_Options"},            {"<Gamepad>/select", "PS_Share"},
                 {"<DualShockGamepad>/touchpadButton", "PS_TouchPad"},
                 {"<Gamepad>/dpad", "PS_Dpad"},                {"<Gamepad>/dpad/*", "PS_Dpad"},
                 {"<Gamepad>/leftStick", "PS_LeftStick"},      {"<Gamepad>/leftStick/*", "PS_LeftStick"},
                 {"<Gamepad>/rightStick", "PS_RightStick"}});
}

InputDevicePromptData InputDevicePromptData::SwitchPro() {
    return Make({"Switch Pro Controller"}, "ButtonPrompts_Switch",
                {{"<Gamepad>/buttonSouth", "Switch_B"}, {"<Gamepad>/buttonEast", "Switch_A"},
                 {"<Gamepad>/buttonWest", "Switch_Y"},  {"<Gamepad>/buttonNorth", "Switch_X"},
                 {"<Gamepad>/leftShoulder", "Switch_L"}, {"<Gamepad>/rightShoulder", "Switch_R"},
                 {"<Gamepad>/start", "Switch_Plus"},    {"<Gamepad>/select", "Switch_Minus"}});
}

InputDevicePromptData InputDevicePromptData::MouseKeyboard() {
    return Make({"Keyboard", "Mouse"}, "ButtonPrompts_MouseKeyboard",
                {{"<Keyboard>/escape", "Key_Escape"},   {"<Keyboard>/enter", "Key_Enter"},
                 {"<Keyboard>/space", "Key_Space"},     {"<Keyboard>/tab", "Key_Tab"},
                 {"<Mouse>/leftButton", "Mouse_Left"},  {"<Mouse>/press", "Mouse_Left"},
                 {"<Mouse>/rightButton", "Mouse_Right"}, {"<Mouse>/middleButton", "Mouse_Middle"},
                 {"<Mouse>/scroll", "Mouse_Scroll"}});
}

} // namespace QOVA
