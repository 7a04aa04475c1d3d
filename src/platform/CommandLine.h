#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// The program's command-line arguments, kept for the whole run.
class CommandLine {
public:
    static void Set(int argc, char** argv);
    static void Set(std::vector<std::string> args);
    static const std::vector<std::string>& Args();

    static bool Has(const std::string& flag);
    // The argument after the flag ("--data-dir DIR"), if any.
    static std::optional<std::string> ValueOf(const std::string& flag);
};

} // namespace Platform
