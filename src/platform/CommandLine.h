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

    struct Switch {
        std::string name;
        std::string value; // what the value names ("DIR"); empty for a switch without one
    };
    // Why the arguments after the program name do not fit the switches (an unknown argument, or
    // a switch missing its value); nothing when they fit.
    static std::optional<std::string> Check(const std::vector<Switch>& known);
    // "usage: qova [--headless] [--frames N] ..."
    static std::string Usage(const std::string& program, const std::vector<Switch>& known);
};

} // namespace Platform
