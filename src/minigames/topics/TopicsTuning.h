#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace QOVA::TopicsTuning {

// The tuning file as a JSON object; none (logged) when it is missing or not an object.
inline std::optional<nlohmann::json> Read(const std::string& address, const std::string& prefix) {
    auto text = Platform::TextAssets::ReadNow(address);
    if (!text) {
        Platform::Log::Error(prefix + "cannot read \"" + address + "\"; using the defaults.");
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Platform::Log::Error(prefix + "\"" + address + "\" is not a JSON object; using the defaults.");
        return std::nullopt;
    }
    return json;
}

// A number kept within its range; a missing one keeps the default, both logged.
template <class T>
void Number(const nlohmann::json& json, const char* name, T& value, T low, T high, const std::string& prefix) {
    if (json.contains(name) && json[name].is_number())
        value = json[name].get<T>();
    else
        Platform::Log::Warning(prefix + "tuning has no number \"" + name + "\"; using the default.");
    if (value < low || value > high) {
        Platform::Log::Warning(prefix + "tuning \"" + name + "\" is out of range; clamped.");
        value = std::clamp(value, low, high);
    }
}

// A list of whole numbers within a range; entries outside it are dropped, an empty result keeps the default.
inline void IntList(const nlohmann::json& json, const char* name, std::vector<int>& list, int low, int high,
                    const std::string& prefix) {
    if (!json.contains(name) || !json[name].is_array()) {
        Platform::Log::Warning(prefix + "tuning has no list \"" + name + "\"; using the default.");
        return;
    }
    std::vector<int> read;
    for (const auto& entry : json[name])
        if (entry.is_number_integer() && entry.get<int>() >= low && entry.get<int>() <= high)
            read.push_back(entry.get<int>());
        else
            Platform::Log::Warning(prefix + "tuning \"" + name + "\" has an entry out of range; dropped.");
    if (read.empty())
        Platform::Log::Warning(prefix + "tuning \"" + name + "\" has no usable entry; using the default.");
    else
        list = std::move(read);
}

} // namespace QOVA::TopicsTuning
