#include "characters/CharacterWalkAnimationData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/toolbox/StringToolbox.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace QOVA {

const WalkTimings* CharacterWalkAnimationData::GetTimingsForAnimation(const std::string& animationName) const {
    for (auto& timings : _walkTimings)
        if (VXToolbox::StringToolbox::Compare(timings.Animation, animationName)) return &timings;
    return nullptr;
}

namespace {

bool ReadPair(const nlohmann::json& entry, const char* key, Platform::Vector2Int& out) {
    if (!entry.contains(key)) return true; // no correction for that screen shape
    auto& pair = entry[key];
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer())
        return false;
    out = {pair[0].get<int>(), pair[1].get<int>()};
    return out.x >= 0 && out.y >= 0;
}

} // namespace

std::shared_ptr<CharacterWalkAnimationData> CharacterWalkAnimationData::FromJson(const std::string& text,
                                                                                 std::string* error) {
    auto content = nlohmann::json::parse(text, nullptr, false);
    if (content.is_discarded() || !content.is_object() || !content.contains("walkTimings") ||
        !content["walkTimings"].is_array()) {
        if (error) *error = "expected an object with a \"walkTimings\" list";
        return nullptr;
    }
    std::vector<WalkTimings> timings;
    for (auto& entry : content["walkTimings"]) {
        WalkTimings walk;
        if (!entry.is_object() || !entry.contains("animation") || !entry["animation"].is_string() ||
            !ReadPair(entry, "frames16By9", walk.Frames16By9) || !ReadPair(entry, "frames4By3", walk.Frames4By3)) {
            Platform::Log::Warning(fmt::format("[Walk] A walk timing entry is skipped: {}", entry.dump()));
            continue;
        }
        walk.Animation = entry["animation"].get<std::string>();
        timings.push_back(std::move(walk));
    }
    return std::make_shared<CharacterWalkAnimationData>(std::move(timings));
}

std::shared_ptr<const CharacterWalkAnimationData> CharacterWalkAnimationData::Game() {
    static const std::shared_ptr<const CharacterWalkAnimationData> data =
        []() -> std::shared_ptr<CharacterWalkAnimationData> {
        const std::string address = "characters/walk_timings.json";
        auto text = Platform::TextAssets::ReadNow(address);
        if (!text) {
            Platform::Log::Error("[Walk] " + address + " is missing.");
            return nullptr;
        }
        std::string error;
        auto parsed = FromJson(*text, &error);
        if (!parsed) Platform::Log::Error("[Walk] " + address + " could not be read: " + error);
        return parsed;
    }();
    return data;
}

} // namespace QOVA
