/*
 * Turns a fixed table of window modes into one batch file each, named after its entry.
 * WriteBuildLaunchFiles walks the table and writes the command that LaunchLine formats.
 */
#include "tools/dev/BatchFileWriter.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/Log.h"

namespace QOVA::Tools {

const std::vector<BatchFileWriter::LaunchFile>& BatchFileWriter::LaunchFiles() {
    static const std::vector<LaunchFile> files = {
        {"launch-windowed-720p", 0, 1280, 720, ""},
        {"launch-windowed-1080p", 0, 1920, 1080, ""},
        {"launch-fullscreen-1080p", 1, 1920, 1080, ""},
        {"launch-fullscreen-4k", 1, 3840, 2160, ""},
        {"launch-windowed-ultrawide_21_by_9_1680_720", 0, 1680, 720, ""},
        {"launch-fullscreen-ultrawide_21_by_9", 1, 3440, 1440, ""},
        {"launch-windowed_4_by_3_1024_768", 0, 1024, 768, ""},
        {"launch-windowed-steamdeck_16_by_10_1280_800", 0, 1280, 800, ""},
        {"launch-windowed-1080p-simulate-touch", 0, 1920, 1080, "-simulate-touch-only"},
        {"launch-fullscreen-4k-simulate-touch", 1, 3840, 2160, "-simulate-touch-only"},
    };
    return files;
}

// The quotes keep an executable name with spaces in one piece. For Game.exe the first entry gives
// "Game.exe" -screen-fullscreen 0 -screen-width 1280 -screen-height 720 and a trailing space, as
// its extra arguments are empty.
std::string BatchFileWriter::LaunchLine(const std::string& executableFileName, const LaunchFile& file) {
    return fmt::format("\"{0}\" -screen-fullscreen {1} -screen-width {2} -screen-height {3} {4}", executableFileName,
                       file.fullScreen, file.width, file.height, file.extraArguments);
}

bool BatchFileWriter::WriteBuildLaunchFiles(const std::string& directory, const std::string& executableFileName) {
    bool allWritten = true;
    for (const auto& file : LaunchFiles()) {
        const std::string path = directory + "/" + file.name + ".bat";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << LaunchLine(executableFileName, file);
        // Closed before the test because buffered text may only reach the disk here; a full disk
        // would otherwise go unnoticed. A failed open shows up in the same test.
        out.close();
        if (!out) {
            Platform::Log::Error("Could not write the launch file " + path);
            // One failure doesn't stop the rest from being written.
            allWritten = false;
        }
    }
    return allWritten;
}

} // namespace QOVA::Tools
