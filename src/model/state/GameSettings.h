#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/toolbox/GameLanguage.h"
#include "model/progression/Event.h"

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

// What the graphics rules need of the screen; the game shell fills it in, tests give their own.
struct GameDisplay {
    struct Mode {
        int Width = 0;
        int Height = 0;
        // Refresh rate as numerator / denominator; a zero denominator gives no usable rate.
        int RefreshNumerator = 0;
        int RefreshDenominator = 1;
    };
    std::function<Mode()> CurrentResolution;
    std::function<std::vector<Mode>()> Resolutions;
    std::function<void(int width, int height, bool fullScreen)> SetResolution;
    std::function<void(int frameRate)> SetTargetFrameRate;
    bool IsMobile = false;
};

// The player's settings, kept apart from the save slots under the preference "PlayerSettings".
class GameSettings {
public:
    static constexpr int MaxVolume = 10;

    int MusicVolume = 10;
    int SfxVolume = 10;
    int VoiceVolume = 10;
    bool MuteLicensedMusic = false;
    bool HideOnlineUsername = false;
    int ResolutionWidth = 0;
    int ResolutionHeight = 0;
    bool FullScreen = true;
    bool HasSavedResolution = false;
    bool BatterySaverMode = false;
    GameLanguage Language = GameLanguage::English;

    // The new volume as 0..1.
    Event<float> OnMusicVolumeChanged;
    Event<float> OnSfxVolumeChanged;
    Event<float> OnVoiceVolumeChanged;

    // The current record, created with the defaults on first use.
    static GameSettings& Current();
    static void SetCurrent(std::shared_ptr<GameSettings> settings);
    static bool Load();
    // False (logged) when the settings could not be stored.
    static bool Save();

    void SetMusicVolume(int volume);
    void SetSfxVolume(int volume);
    void SetVoiceVolume(int volume);
    void SetResolution(int width, int height);
    void SetFullScreen(bool value) { FullScreen = value; }
    void SetBatterySaverMode(bool value) { BatterySaverMode = value; }
    void SetLanguage(GameLanguage value) { Language = value; }

    // Whether width / height lies between 4:3 and 7:3.
    static bool IsResolutionValid(int width, int height);
    static double GetMaxRefreshRate(const GameDisplay& display);
    // Resolution, mode and frame rate to the display; a choice out of the allowed ratios falls back
    // and is saved.
    void ApplyGraphics(const GameDisplay& display);

    static void Describe(Platform::DataTreeSchema<GameSettings>& s);
    // A stored record may come from a broken or edited file: volumes are brought into 0..MaxVolume, a
    // language the game does not know becomes English and a size that is not positive is dropped.
    void ClampLoaded();

private:
    static void SetVolume(int& member, int volume, const Event<float>& changed);
};

} // namespace QOVA::Model
