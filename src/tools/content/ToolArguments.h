#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace QOVA::Tools {

// A tool's command line: words in order, then "--name VALUE" and "--flag" switches anywhere.
struct ToolArguments {
    std::vector<std::string> words;
    std::map<std::string, std::string> values;
    std::set<std::string> flags;
    // Why the line does not fit the known switches; empty when it does.
    std::string error;

    // valueSwitches take a value, flagSwitches none.
    static ToolArguments Parse(const std::vector<std::string>& args, const std::set<std::string>& valueSwitches,
                               const std::set<std::string>& flagSwitches);

    std::string Value(const std::string& name, const std::string& fallback) const;
    // The switch as a whole number; the fallback when absent; none (with error set) when it is not one.
    std::optional<int> IntValue(const std::string& name, int fallback, int min, int max);
    bool Has(const std::string& flag) const { return flags.count(flag) > 0; }
};

} // namespace QOVA::Tools
