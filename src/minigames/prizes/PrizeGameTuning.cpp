/*
 * Parses a JSON file once, in the constructor, then copies values by name over the caller's
 * defaults; with no JSON object held the readers return at once, so one error stands for the whole
 * file.
 */
#include "minigames/prizes/PrizeGameTuning.h"

#include "core/toolbox/ColorToolbox.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace QOVA {

PrizeGameTuning::PrizeGameTuning(const std::string& address, std::string prefix) : _prefix(std::move(prefix)) {
    auto text = Platform::TextAssets::ReadNow(address);
    if (!text) {
        Platform::Log::Error(_prefix + "cannot read \"" + address + "\"; using the defaults.");
        return;
    }
    // Exceptions are off: malformed text gives a discarded value, which fails the object test
    // below just as an array would.
    _json = nlohmann::json::parse(*text, nullptr, false);
    if (!_json.is_object()) {
        Platform::Log::Error(_prefix + "\"" + address + "\" is not a JSON object; using the defaults.");
        _json = nullptr;
    }
}

void PrizeGameTuning::Warn(const std::string& text) const { Platform::Log::Warning(_prefix + text); }

void PrizeGameTuning::ReadFlag(const char* name, bool& value) const {
    if (!Loaded()) return;
    if (_json.contains(name) && _json[name].is_boolean())
        value = _json[name].get<bool>();
    else
        Warn(std::string("tuning has no flag \"") + name + "\"; using the default.");
}

void PrizeGameTuning::ReadColour(const char* name, Platform::Color& value) const {
    if (!Loaded()) return;
    // Parsed into a local first, so a failed conversion cannot leave value half changed.
    Platform::Color read;
    if (_json.contains(name) && _json[name].is_string() &&
        VXToolbox::ColorToolbox::TryHexToColor(_json[name].get<std::string>(), read))
        value = read;
    else
        Warn(std::string("tuning has no colour \"") + name + "\"; using the default.");
}

} // namespace QOVA
