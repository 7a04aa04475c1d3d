#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Math.h"

namespace QOVA {

// One mini-game's tuning file under "tuning/". Every value has a default in code; a value that is
// missing, of the wrong kind or out of its range is logged with the game's prefix and the default
// (or the clamped value) kept, so a bad file never stops a game.
class MiniGameTuningReader {
public:
    // `prefix` starts every log line, as "[TipTheWaiter] ".
    MiniGameTuningReader(std::string prefix, const std::string& address);
    // The same over text already read (for tests and tools).
    static MiniGameTuningReader FromText(std::string prefix, const std::string& text);

    bool IsLoaded() const { return _loaded; }
    const nlohmann::json& Json() const { return _json; }
    bool Has(const char* name) const { return _loaded && _json.contains(name); }

    void Number(const char* name, float& value, float low, float high) const;
    void Number(const char* name, double& value, double low, double high) const;
    void Number(const char* name, std::int32_t& value, std::int32_t low, std::int32_t high) const;
    void Flag(const char* name, bool& value) const;
    void Text(const char* name, std::string& value) const;
    void Point(const char* name, Platform::Vector2& value) const;
    // An integer pair such as a range [min, max]; the first is never above the second.
    void Range(const char* name, Platform::Vector2Int& value, std::int32_t low, std::int32_t high) const;
    // Entries outside [low, high] are dropped; an empty result keeps the default.
    void List(const char* name, std::vector<std::int32_t>& list, std::int32_t low, std::int32_t high) const;
    void List(const char* name, std::vector<float>& list, float low, float high) const;

    // Logs a warning line with the prefix.
    void Warn(const std::string& text) const;

private:
    MiniGameTuningReader() = default;
    void Parse(const std::string& text, const std::string& address);

    std::string _prefix;
    nlohmann::json _json;
    bool _loaded = false;
};

} // namespace QOVA
