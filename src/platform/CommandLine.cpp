/*
 * Keeps one process-wide argument list and answers questions about it. Both Set overloads replace
 * the whole list, and Check skips index 0 as the program name. Has and ValueOf search the list
 * from its start on each call and match whole arguments only.
 */
#include "platform/CommandLine.h"

#include <algorithm>

namespace Platform {
namespace {
std::vector<std::string>& Storage() {
    static std::vector<std::string> args;
    return args;
}
} // namespace

void CommandLine::Set(int argc, char** argv) {
    std::vector<std::string> args;
    // A null entry becomes an empty string, so indexes still match argv.
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    Set(std::move(args));
}

void CommandLine::Set(std::vector<std::string> args) { Storage() = std::move(args); }

const std::vector<std::string>& CommandLine::Args() { return Storage(); }

bool CommandLine::Has(const std::string& flag) {
    const auto& args = Storage();
    return std::find(args.begin(), args.end(), flag) != args.end();
}

std::optional<std::string> CommandLine::ValueOf(const std::string& flag) {
    const auto& args = Storage();
    // Stops before the last argument, which has no value after it; size() - 1 would wrap on an
    // empty list.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == flag) return args[i + 1];
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::Check(const std::vector<Switch>& known) {
    const auto& args = Storage();
    for (size_t i = 1; i < args.size(); ++i) {
        auto it = std::find_if(known.begin(), known.end(), [&](const Switch& s) { return s.name == args[i]; });
        if (it == known.end()) return "unknown switch '" + args[i] + "'";
        if (it->value.empty()) continue;
        // Steps onto the value so it is not tested as a switch: with "--frames" at 1, "60" at 2 is
        // passed over.
        if (++i >= args.size()) return it->name + " needs " + it->value;
    }
    return std::nullopt;
}

std::string CommandLine::Usage(const std::string& program, const std::vector<Switch>& known) {
    std::string line = "usage: " + program;
    for (const auto& s : known) line += " [" + s.name + (s.value.empty() ? "" : " " + s.value) + "]";
    return line;
}

} // namespace Platform
