/*
 * Plays a list of sound groups, each after its own delay. LoadJson fills the list and the shared
 * offset, and Play starts one routine per entry, so the entries need no sorting and don't wait for
 * each other.
 */
#include "shell/title/TitleScreenSoundEffectTimeline.h"

#include <nlohmann/json.hpp>

#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"

namespace QOVA {

namespace {
// The group name is taken by value because the routine outlives the call that starts it, and the
// entry it came from may be replaced while it waits.
Engine::Routine PlayAfter(std::string group, float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    Engine::AudioManager::Play(group, 1.0f);
}
} // namespace

void TitleScreenSoundEffectTimeline::Play() {
    // With an offset of 0.5, an entry at 1.25 sounds 1.75 seconds after Play.
    for (const TimeSFXNamePair& entry : entries) StartRoutine(PlayAfter(entry.Name, entry.StartTime + offsetForAll));
}

bool TitleScreenSoundEffectTimeline::LoadJson(const std::string& text, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("entries") || !json["entries"].is_array())
        return fail("expected an object with an \"entries\" list");
    float offset = 0;
    if (json.contains("offset")) {
        if (!json["offset"].is_number()) return fail("\"offset\" is not a number");
        offset = json["offset"].get<float>();
    }
    // Entries collect in a local list and are committed after the last one passes, so a bad entry
    // can't leave half a timeline.
    std::vector<TimeSFXNamePair> read;
    for (const auto& entry : json["entries"]) {
        if (!entry.is_object() || !entry.contains("group") || !entry["group"].is_string() || !entry.contains("time") ||
            !entry["time"].is_number() || entry["time"].get<float>() < 0)
            return fail("an entry needs a \"group\" name and a \"time\" of 0 or more");
        read.push_back({entry["group"].get<std::string>(), entry["time"].get<float>()});
    }
    offsetForAll = offset;
    entries = std::move(read);
    return true;
}

} // namespace QOVA
