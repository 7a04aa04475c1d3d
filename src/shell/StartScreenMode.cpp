#include "shell/StartScreenMode.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/CommandLine.h"
#include "platform/Log.h"

namespace QOVA {

bool StartScreenMode::HasCommandLineSwitches() {
    return Platform::CommandLine::Has(FullScreenSwitch) || Platform::CommandLine::Has(WidthSwitch) ||
           Platform::CommandLine::Has(HeightSwitch);
}

std::optional<StartScreenMode::Mode> StartScreenMode::FromCommandLine(const Model::GameSettings& settings) {
    if (!HasCommandLineSwitches()) return std::nullopt;
    Mode mode{settings.ResolutionWidth, settings.ResolutionHeight, settings.FullScreen};
    // A value that is not a number in range is reported and the stored value kept.
    auto read = [](const char* name, int low, int high, int& into) {
        auto value = Platform::CommandLine::ValueOf(name);
        if (!value) return;
        char* end = nullptr;
        errno = 0;
        long number = std::strtol(value->c_str(), &end, 10);
        if (value->empty() || *end != '\0' || errno == ERANGE || number < low || number > high) {
            Platform::Log::Warning(std::string(name) + " needs a whole number from " + std::to_string(low) + " to " +
                                   std::to_string(high) + ", not '" + *value + "'; the stored value is kept.");
            return;
        }
        into = static_cast<int>(number);
    };
    int fullScreen = mode.fullScreen ? 1 : 0;
    read(FullScreenSwitch, 0, 1, fullScreen);
    read(WidthSwitch, 1, MaxScreenSide, mode.width);
    read(HeightSwitch, 1, MaxScreenSide, mode.height);
    mode.fullScreen = fullScreen != 0;
    return mode;
}

void StartScreenMode::Apply(Model::GameSettings& settings, Model::GameDisplay display) {
    if (auto mode = FromCommandLine(settings)) {
        // The switches hold for this run only: the stored choice is applied through them, never replaced.
        auto set = std::move(display.SetResolution);
        if (set && mode->width > 0 && mode->height > 0)
            display.SetResolution = [set, m = *mode](int, int, bool) { set(m.width, m.height, m.fullScreen); };
        else
            display.SetResolution = nullptr;
    }
    // "No particular rate" leaves the engine's own pace at start; battery saving still lowers it.
    if (auto rate = std::move(display.SetTargetFrameRate))
        display.SetTargetFrameRate = [rate](int fps) {
            if (fps > 0) rate(fps);
        };
    settings.ApplyGraphics(display);
}

} // namespace QOVA
