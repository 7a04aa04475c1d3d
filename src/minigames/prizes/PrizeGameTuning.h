#pragma once
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace QOVA {

// Reads one mini-game's designer values from its JSON file in the tuning folder. A missing file,
// name or a value out of its range is logged under the game's prefix and the default (or the
// nearest allowed value) kept, so a broken file never stops the game.
class PrizeGameTuning {
public:
    PrizeGameTuning(const std::string& address, std::string prefix);

    bool Loaded() const { return _json.is_object(); }

    template <class T>
    void Read(const char* name, T& value, T low, T high) const {
        if (!Loaded()) return;
        if (_json.contains(name) && _json[name].is_number())
            value = _json[name].get<T>();
        else
            Warn(std::string("tuning has no number \"") + name + "\"; using the default.");
        if (value < low || value > high) {
            Warn(std::string("tuning \"") + name + "\" is out of range; clamped.");
            value = std::clamp(value, low, high);
        }
    }
    void ReadFlag(const char* name, bool& value) const;
    // "#RRGGBB" or "#RRGGBBAA".
    void ReadColour(const char* name, Platform::Color& value) const;
    const nlohmann::json& Json() const { return _json; }

private:
    void Warn(const std::string& text) const;

    nlohmann::json _json;
    std::string _prefix;
};

} // namespace QOVA
