#pragma once
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "platform/Event.h"

namespace QOVA::Model {
class GameSettings;
}

namespace QOVA {

// The sound buses' volumes: each is its authored volume times the player's setting, and the
// music bus also times the gameplay music factor that screens and the voice-over lower and fade.
class AudioVolumeHelper {
public:
    // The gameplay music factor, 1 when the program starts.
    static float GameplayMusicVolume() { return _gameplayMusicVolume; }

    // "MusicBus" <- authored volume x (music setting / 10) x gameplay music factor.
    static void SetMusicBusVolume();
    static void SetMusicBusVolumeWithCurrentValues() { SetMusicBusVolume(); }
    static void SetGameplayMusicVolume(float factor);
    // Tweens the factor from where it is to `factor` in game time, replacing a fade that runs.
    static void FadeGameplayMusicToVolume(float factor, float seconds);
    static bool IsMusicFadeRunning();

    // The bus's volume becomes its authored volume x `setting` (0..1).
    static void UpdateBusVolume(const std::string& bus, float setting);
    // "SFXBus" and "PauseSFXBus", and "VocalsBus" and "BelvyBus".
    static void SetSfxBusVolumes(float setting);
    static void SetVoiceBusVolumes(float setting);

    // At start-up: factor 1, every bus from the settings, licensed music muted or not.
    static void ApplySettings(const Model::GameSettings& settings);
    // Keeps the buses following the settings' volume events for as long as the subscriptions live.
    [[nodiscard]] static std::vector<Platform::Subscription> FollowSettings(Model::GameSettings& settings);

private:
    static inline float _gameplayMusicVolume = 1.0f;
    static inline Engine::TweenPtr _musicFade;
};

} // namespace QOVA
