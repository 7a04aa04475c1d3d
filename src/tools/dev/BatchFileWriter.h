#pragma once
#include <string>
#include <vector>

namespace QOVA::Tools {

// Writes, beside a desktop build, the batch files that start it in fixed window modes.
class BatchFileWriter {
public:
    struct LaunchFile {
        const char* name;
        int fullScreen;
        int width;
        int height;
        const char* extraArguments;
    };
    static const std::vector<LaunchFile>& LaunchFiles();
    // The one line of a launch file.
    static std::string LaunchLine(const std::string& executableFileName, const LaunchFile& file);
    // Writes every launch file, replacing old ones; false (logged) when one could not be written.
    static bool WriteBuildLaunchFiles(const std::string& directory, const std::string& executableFileName);
};

} // namespace QOVA::Tools
