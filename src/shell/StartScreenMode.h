#pragma once
#include <optional>

#include "model/state/GameSettings.h"

namespace QOVA {

// The window mode at start: the stored one, or this run's screen switches in its place.
class StartScreenMode {
public:
    // Each switch takes a value and replaces the stored choice for one run.
    static constexpr const char* FullScreenSwitch = "-screen-fullscreen";
    static constexpr const char* WidthSwitch = "-screen-width";
    static constexpr const char* HeightSwitch = "-screen-height";
    static constexpr int MaxScreenSide = 16384;
    struct Mode {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
    };

    static bool HasCommandLineSwitches();
    // With any screen switch: the stored mode with the switches' values over it; nothing without one.
    static std::optional<Mode> FromCommandLine(const Model::GameSettings& settings);
    // The stored resolution and full-screen choice (kept in the allowed ratios), or this run's
    // switches in their place.
    static void Apply(Model::GameSettings& settings, Model::GameDisplay display);
};

} // namespace QOVA
