/*
 * Sorts a command line into plain words, switches with values and bare flags, and reads the values
 * back with fallbacks. Failures are not thrown but left as text in error, which callers check
 * after Parse and after an empty IntValue.
 */
#include "tools/content/ToolArguments.h"

#include "core/toolbox/StringToolbox.h"

namespace QOVA::Tools {

ToolArguments ToolArguments::Parse(const std::vector<std::string>& args, const std::set<std::string>& valueSwitches,
                                   const std::set<std::string>& flagSwitches) {
    ToolArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            parsed.words.push_back(arg);
        } else if (valueSwitches.count(arg)) {
            if (i + 1 >= args.size()) {
                parsed.error = arg + " needs a value";
                return parsed;
            }
            // Takes the next argument whatever it looks like, even one starting with "--", and
            // skips it in the loop. When a switch is repeated, the last value stays.
            parsed.values[arg] = args[++i];
        } else if (flagSwitches.count(arg)) {
            parsed.flags.insert(arg);
        } else {
            parsed.error = "unknown switch '" + arg + "'";
            return parsed;
        }
    }
    return parsed;
}

std::string ToolArguments::Value(const std::string& name, const std::string& fallback) const {
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

std::optional<int> ToolArguments::IntValue(const std::string& name, int fallback, int min, int max) {
    auto it = values.find(name);
    // The fallback is returned without a range check; both bounds are allowed values.
    if (it == values.end()) return fallback;
    std::int32_t value = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(it->second, value) || value < min || value > max) {
        error = name + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ": " +
                it->second;
        return std::nullopt;
    }
    return value;
}

} // namespace QOVA::Tools
