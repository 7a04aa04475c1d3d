#pragma once
#include <string>
#include <vector>

namespace Engine {

class InputControl;
class InputDevice;

// Control paths: "<Layout>/control/child" names a control of any device of that layout or one derived
// from it; "*" stands for any device, a "*" inside a name for any run of letters ("touch*"), and
// "{Usage}" for a control carrying that usage ("{Submit}"). Names compare ignoring case.
class InputControlPath {
public:
    static bool Matches(const std::string& pattern, const InputControl& control);
    // Whether the device part of the pattern accepts the device.
    static bool MatchesDevice(const std::string& pattern, const InputDevice& device);
    // The device's controls the pattern names, in the device's order.
    static std::vector<InputControl*> FindControls(const std::string& pattern, const InputDevice& device);
    // "<Gamepad>/leftShoulder" -> "leftShoulder": the text after the first "/", or "" without one.
    static std::string AfterDevice(const std::string& path);
    // Control, layout, map and action names compare ignoring ASCII case.
    static bool NamesEqual(const std::string& a, const std::string& b);
};

} // namespace Engine
