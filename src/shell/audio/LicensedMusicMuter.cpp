/*
 * Mutes and unmutes a fixed list of music groups, and starts a music group with its mute state
 * already matched to the player's settings.
 */
#include "shell/audio/LicensedMusicMuter.h"

#include "engine/audio/AudioManager.h"
#include "model/state/GameSettings.h"

namespace QOVA {

// Built once on the first call; Mute and Unmute walk this same list, so a name added here is
// covered by both.
const std::vector<std::string>& LicensedMusicMuter::LicensedMusicGroups() {
    static const std::vector<std::string> groups = {
        "music_office_musak",        "music_restaurant_australian", "music_restaurant_british",
        "music_restaurant_chinese",  "music_restaurant_french",     "music_restaurant_german",
        "music_restaurant_greek",    "music_restaurant_indian",     "music_restaurant_italian",
        "music_restaurant_jamaican", "music_restaurant_japanese",   "music_restaurant_south_african",
        "music_restaurant_spanish",  "music_restaurant_swedish",    "music_restaurant_thai",
        "music_restaurant_usa"};
    return groups;
}

void LicensedMusicMuter::Mute() {
    for (const std::string& group : LicensedMusicGroups())
        if (Engine::AudioManager::HasGroup(group)) Engine::AudioManager::MuteGroup(group);
}

void LicensedMusicMuter::Unmute() {
    for (const std::string& group : LicensedMusicGroups())
        if (Engine::AudioManager::HasGroup(group)) Engine::AudioManager::UnmuteGroup(group);
}

Engine::SoundHandle LicensedMusicMuter::PlayLicensedMusic(const std::string& groupName) {
    Engine::SoundHandle handle = Engine::AudioManager::PlayMusic(groupName, 0.0f, 1.0f);
    // Both cases are set outright, because the group may still carry the state of an earlier Mute
    // or Unmute. The handle is returned either way.
    if (Model::GameSettings::Current().MuteLicensedMusic)
        Engine::AudioManager::MuteGroup(groupName);
    else
        Engine::AudioManager::UnmuteGroup(groupName);
    return handle;
}

} // namespace QOVA
