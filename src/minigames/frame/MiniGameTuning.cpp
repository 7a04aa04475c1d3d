#include "minigames/frame/MiniGameTuning.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace QOVA {

MiniGameTuningReader::MiniGameTuningReader(std::string prefix, const std::string& address)
    : _prefix(std::move(prefix)) {
    auto text = Platform::TextAssets::ReadNow(address);
    if (!text) {
        Platform::Log::Error(_prefix + "cannot read \"" + address + "\"; using the defaults.");
        return;
    }
    Parse(*text, address);
}

MiniGameTuningReader MiniGameTuningReader::FromText(std::string prefix, const std::string& text) {
    MiniGameTuningReader reader;
    reader._prefix = std::move(prefix);
    reader.Parse(text, "tuning text");
    return reader;
}

void MiniGameTuningReader::Parse(const std::string& text, const std::string& address) {
    _json = nlohmann::json::parse(text, nullptr, false);
    if (!_json.is_object()) {
        Platform::Log::Error(_prefix + "\"" + address + "\" is not a JSON object; using the defaults.");
        _json = nlohmann::json::object();
        return;
    }
    _loaded = true;
}

void MiniGameTuningReader::Warn(const std::string& text) const { Platform::Log::Warning(_prefix + text); }

namespace {

template <class T>
void ReadNumber(const MiniGameTuningReader& reader, const char* name, T& value, T low, T high, bool integer) {
    if (!reader.IsLoaded()) return;
    const nlohmann::json& json = reader.Json();
    if (json.contains(name) && (integer ? json[name].is_number_integer() : json[name].is_number()))
        value = json[name].get<T>();
    else
        reader.Warn(std::string("tuning has no ") + (integer ? "whole number" : "number") + " \"" + name +
                    "\"; using the default.");
    if (value < low || value > high) {
        reader.Warn(std::string("tuning \"") + name + "\" is out of range; clamped.");
        value = std::clamp(value, low, high);
    }
}

template <class T>
void ReadList(const MiniGameTuningReader& reader, const char* name, std::vector<T>& list, T low, T high, bool integer) {
    if (!reader.IsLoaded()) return;
    const nlohmann::json& json = reader.Json();
    if (!json.contains(name) || !json[name].is_array()) {
        reader.Warn(std::string("tuning has no list \"") + name + "\"; using the default.");
        return;
    }
    std::vector<T> read;
    for (const auto& entry : json[name])
        if ((integer ? entry.is_number_integer() : entry.is_number()) && entry.template get<T>() >= low &&
            entry.template get<T>() <= high)
            read.push_back(entry.template get<T>());
    // An empty list would leave nothing to draw from; keep the default then.
    if (read.empty())
        reader.Warn(std::string("tuning \"") + name + "\" has no usable entry; using the default.");
    else
        list = std::move(read);
}

} // namespace

void MiniGameTuningReader::Number(const char* name, float& value, float low, float high) const {
    ReadNumber(*this, name, value, low, high, false);
}
void MiniGameTuningReader::Number(const char* name, double& value, double low, double high) const {
    ReadNumber(*this, name, value, low, high, false);
}
void MiniGameTuningReader::Number(const char* name, std::int32_t& value, std::int32_t low, std::int32_t high) const {
    ReadNumber(*this, name, value, low, high, true);
}

void MiniGameTuningReader::Flag(const char* name, bool& value) const {
    if (!_loaded) return;
    if (_json.contains(name) && _json[name].is_boolean())
        value = _json[name].get<bool>();
    else
        Warn(std::string("tuning has no flag \"") + name + "\"; using the default.");
}

void MiniGameTuningReader::Text(const char* name, std::string& value) const {
    if (!_loaded) return;
    if (_json.contains(name) && _json[name].is_string())
        value = _json[name].get<std::string>();
    else
        Warn(std::string("tuning has no text \"") + name + "\"; using the default.");
}

void MiniGameTuningReader::Point(const char* name, Platform::Vector2& value) const {
    if (!_loaded) return;
    const auto* entry = _json.contains(name) ? &_json[name] : nullptr;
    if (entry && entry->is_array() && entry->size() == 2 && (*entry)[0].is_number() && (*entry)[1].is_number())
        value = {(*entry)[0].get<float>(), (*entry)[1].get<float>()};
    else
        Warn(std::string("tuning has no point \"") + name + "\"; using the default.");
}

void MiniGameTuningReader::Range(const char* name, Platform::Vector2Int& value, std::int32_t low,
                                 std::int32_t high) const {
    if (!_loaded) return;
    const auto* entry = _json.contains(name) ? &_json[name] : nullptr;
    if (!entry || !entry->is_array() || entry->size() != 2 || !(*entry)[0].is_number_integer() ||
        !(*entry)[1].is_number_integer()) {
        Warn(std::string("tuning has no range \"") + name + "\"; using the default.");
        return;
    }
    Platform::Vector2Int read{(*entry)[0].get<std::int32_t>(), (*entry)[1].get<std::int32_t>()};
    if (read.x < low || read.y > high || read.x > read.y) {
        Warn(std::string("tuning \"") + name + "\" is out of range; clamped.");
        read.x = std::clamp(read.x, low, high);
        read.y = std::clamp(read.y, read.x, high);
    }
    value = read;
}

void MiniGameTuningReader::List(const char* name, std::vector<std::int32_t>& list, std::int32_t low,
                                std::int32_t high) const {
    ReadList(*this, name, list, low, high, true);
}
void MiniGameTuningReader::List(const char* name, std::vector<float>& list, float low, float high) const {
    ReadList(*this, name, list, low, high, false);
}

} // namespace QOVA
