#include "shell/audio/OneShotAudio.h"

#include "engine/audio/AudioManager.h"
#include "platform/Log.h"
#include "ui/UISoundEvents.h"

namespace QOVA {

#define QOVA_DEFINE_ONE_SHOT(entryName, groupName) PlayOneShotSound OneShotAudio::entryName;
QOVA_ONE_SHOT_AUDIO_EVENTS(QOVA_DEFINE_ONE_SHOT)
#undef QOVA_DEFINE_ONE_SHOT

PlayOneShotSound OneShotAudio::NextTransitionOutSFX;

void OneShotAudio::PlayOneShot(const std::string& soundName) { Engine::AudioManager::Play(soundName, 1.0f); }

const std::vector<OneShotAudio::EventEntry>& OneShotAudio::Events() {
#define QOVA_LIST_ONE_SHOT(entryName, groupName) EventEntry{#entryName, groupName, &OneShotAudio::entryName},
    static const std::vector<EventEntry> events = {QOVA_ONE_SHOT_AUDIO_EVENTS(QOVA_LIST_ONE_SHOT)};
#undef QOVA_LIST_ONE_SHOT
    return events;
}

void OneShotAudio::BindEvents() {
    for (const EventEntry& event : Events()) {
        std::string group = event.group;
        *event.entry = PlayOneShotSound([group] { PlayOneShot(group); });
    }
    // Widgets cannot see this table; they play its events by name through this.
    UISoundEvents::SetPlayer([](const std::string& eventName) {
        for (const EventEntry& event : Events())
            if (eventName == event.name) {
                (*event.entry)();
                return;
            }
        Platform::Log::Warning("No one-shot sound event named " + eventName);
    });
}

} // namespace QOVA
