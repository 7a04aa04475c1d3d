/*
 * Turns the walk timings JSON into a list and looks clips up in it by name. FromJson refuses the
 * whole text only when it has no walkTimings list; a bad entry costs just that entry. Game keeps
 * one shared, read-only result for the run, which may be null, so callers must test it.
 */
#include "characters/CharacterWalkAnimationData.h"

#include <cstdint>
#include <limits>

#include "platform/ContentJson.h"

#include "core/toolbox/StringToolbox.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"

namespace QOVA {

// The pointer leads into this object's own list, so it must not outlive the object.
const WalkTimings* CharacterWalkAnimationData::GetTimingsForAnimation(const std::string& animationName) const {
    for (auto& timings : _walkTimings)
        if (VXToolbox::StringToolbox::Compare(timings.Animation, animationName)) return &timings;
    return nullptr;
}

namespace {

// Frame numbers are small and never negative; anything else refuses the entry before a cast.
bool ReadPair(const Platform::ContentJson& entry, const char* key, Platform::Vector2Int& out) {
    if (!entry.Has(key)) return true; // no correction for that screen shape
    const auto pair = entry[key];
    auto frame = [](const Platform::ContentJson& value, std::int32_t& into) {
        std::int64_t n = -1;
        // Get may take the full 64-bit range, so the limits that count are 0 and 100000: 100000
        // passes, 100001 and -1 are refused.
        if (!value.Get(n, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()) ||
            n < 0 || n > 100000)
            return false;
        into = static_cast<std::int32_t>(n);
        return true;
    };
    // A pair with a bad second number leaves out.x already written; FromJson drops the whole entry
    // then.
    return pair.IsList() && pair.Size() == 2 && frame(pair.At(0), out.x) && frame(pair.At(1), out.y);
}

} // namespace

std::shared_ptr<CharacterWalkAnimationData>
CharacterWalkAnimationData::FromJson(const std::string& text, std::string* error, const std::string& file) {
    const auto content = Platform::ContentJson::Parse(text, file, {"[Walk] "});
    if (!content.IsLoaded() || !content["walkTimings"].IsList()) {
        if (error)
            *error = "expected an object with a \"walkTimings\" list, found " + content["walkTimings"].Describe();
        return nullptr;
    }
    std::vector<WalkTimings> timings;
    for (const auto& entry : content["walkTimings"].Items()) {
        WalkTimings walk;
        if (!entry.IsRecord() || !entry["animation"].IsText() || !ReadPair(entry, "frames16By9", walk.Frames16By9) ||
            !ReadPair(entry, "frames4By3", walk.Frames4By3)) {
            entry.Warn("A walk timing entry is skipped: " + entry.Describe());
            continue;
        }
        entry.Text("animation", walk.Animation);
        timings.push_back(std::move(walk));
    }
    return std::make_shared<CharacterWalkAnimationData>(std::move(timings));
}

std::shared_ptr<const CharacterWalkAnimationData> CharacterWalkAnimationData::Game() {
    // A static local runs its initialiser once, so a missing or unreadable file is logged once and
    // stays null for the run, without another try.
    static const std::shared_ptr<const CharacterWalkAnimationData> data =
        []() -> std::shared_ptr<CharacterWalkAnimationData> {
        const std::string address = "characters/walk_timings.json";
        auto text = Platform::TextAssets::ReadNow(address);
        if (!text) {
            Platform::Log::Error("[Walk] " + address + " is missing.");
            return nullptr;
        }
        std::string error;
        auto parsed = FromJson(*text, &error, address);
        if (!parsed) Platform::Log::Error("[Walk] " + address + " could not be read: " + error);
        return parsed;
    }();
    return data;
}

} // namespace QOVA
