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
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == flag) return args[i + 1];
    }
    return std::nullopt;
}

} // namespace Platform
