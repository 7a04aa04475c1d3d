#include "shell/title/TitleScreenSoundEffectTimeline.h"

#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"

namespace QOVA {

namespace {
Engine::Routine PlayAfter(std::string group, float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    Engine::AudioManager::Play(group, 1.0f);
}
} // namespace

void TitleScreenSoundEffectTimeline::Play() {
    for (const TimeSFXNamePair& entry : entries) StartRoutine(PlayAfter(entry.Name, entry.StartTime + offsetForAll));
}

} // namespace QOVA
