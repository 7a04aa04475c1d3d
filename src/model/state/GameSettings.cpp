/*
 * Holds the current settings in one shared slot, repairs loaded values and applies them to the
 * display. Load and Save work on whatever object Current returns, creating a default one if the
 * slot is empty. Volume setters clamp and notify listeners, while ApplyGraphics settles on a
 * usable resolution and a frame rate, calling only those display callbacks that are set.
 */
#include "model/state/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "model/state/SaveHelper.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

namespace {

// The function-local static is built on first use, so the slot is ready however early other code
// asks for it.
std::shared_ptr<GameSettings>& CurrentSettingsSlot() {
    static std::shared_ptr<GameSettings> current;
    return current;
}

// The division is done in doubles, so 60000/1001 gives about 59.94 and a zero denominator gives a
// non-finite value, which GetMaxRefreshRate filters out.
double RefreshRate(const GameDisplay::Mode& mode) {
    return static_cast<double>(mode.RefreshNumerator) / static_cast<double>(mode.RefreshDenominator);
}

} // namespace

void GameSettings::Describe(Platform::DataTreeSchema<GameSettings>& s) {
    s.Member("MusicVolume", &GameSettings::MusicVolume)
        .Member("SfxVolume", &GameSettings::SfxVolume)
        .Member("VoiceVolume", &GameSettings::VoiceVolume)
        .Member("MuteLicensedMusic", &GameSettings::MuteLicensedMusic)
        .Member("HideOnlineUsername", &GameSettings::HideOnlineUsername)
        .Member("ResolutionWidth", &GameSettings::ResolutionWidth)
        .Member("ResolutionHeight", &GameSettings::ResolutionHeight)
        .Member("FullScreen", &GameSettings::FullScreen)
        .Member("HasSavedResolution", &GameSettings::HasSavedResolution)
        .Member("BatterySaverMode", &GameSettings::BatterySaverMode)
        .Member("Language", &GameSettings::Language);
}

GameSettings& GameSettings::Current() {
    auto& current = CurrentSettingsSlot();
    if (!current) current = std::make_shared<GameSettings>();
    return *current;
}

// The slot gives up its share of the previous object, so a reference obtained earlier from Current
// may not outlive this call. Passing null makes the next Current call create defaults.
void GameSettings::SetCurrent(std::shared_ptr<GameSettings> settings) { CurrentSettingsSlot() = std::move(settings); }

bool GameSettings::Load() { return SaveHelper::LoadSettings(Current()); }

bool GameSettings::Save() { return SaveHelper::SaveSettings(Current()); }

void GameSettings::ClampLoaded() {
    // Each name is paired with a pointer to its member, so the clamped value is written back and
    // the warning can say which one was wrong.
    for (auto [name, volume] : {std::pair<const char*, int*>{"MusicVolume", &MusicVolume},
                                {"SfxVolume", &SfxVolume},
                                {"VoiceVolume", &VoiceVolume}}) {
        int clamped = std::clamp(*volume, 0, MaxVolume);
        if (clamped != *volume)
            Platform::Log::Warning("Settings: " + std::string(name) + " " + std::to_string(*volume) +
                                   " is out of range; using " + std::to_string(clamped));
        *volume = clamped;
    }
    if (!Platform::EnumInfo<GameLanguage>::IsDefined(Language)) {
        Platform::Log::Warning("Settings: unknown language " + Platform::EnumInfo<GameLanguage>::ToString(Language) +
                               "; using English");
        Language = GameLanguage::English;
    }
    // One bad dimension discards both. Clearing HasSavedResolution makes ApplyGraphics start from
    // the screen's own size.
    if (ResolutionWidth <= 0 || ResolutionHeight <= 0) {
        if (HasSavedResolution)
            Platform::Log::Warning("Settings: resolution " + std::to_string(ResolutionWidth) + "x" +
                                   std::to_string(ResolutionHeight) + " ignored");
        ResolutionWidth = 0;
        ResolutionHeight = 0;
        HasSavedResolution = false;
    }
}

void GameSettings::SetVolume(int& member, int volume, const Event<float>& changed) {
    member = volume < 0 ? 0 : (volume > MaxVolume ? MaxVolume : volume);
    // Listeners get a fraction from 0 to 1, and are called even when the volume did not change.
    // The casts come first because integer division would give 0 for anything below the maximum.
    changed(static_cast<float>(member) / static_cast<float>(MaxVolume));
}

void GameSettings::SetMusicVolume(int volume) { SetVolume(MusicVolume, volume, OnMusicVolumeChanged); }

void GameSettings::SetSfxVolume(int volume) { SetVolume(SfxVolume, volume, OnSfxVolumeChanged); }

void GameSettings::SetVoiceVolume(int volume) { SetVolume(VoiceVolume, volume, OnVoiceVolumeChanged); }

void GameSettings::SetResolution(int width, int height) {
    ResolutionWidth = width;
    ResolutionHeight = height;
    HasSavedResolution = true;
}

// Accepts width-to-height ratios from 4:3 to 7:3 inclusive: 1920x1080 (about 1.78) passes, while
// 1280x1024 (1.25) and 3440x1440 (about 2.39) do not. The check for positive sizes also keeps zero
// out of the division.
bool GameSettings::IsResolutionValid(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    float ratio = static_cast<float>(width) / static_cast<float>(height);
    return ratio >= 4.0f / 3.0f && ratio <= 7.0f / 3.0f;
}

double GameSettings::GetMaxRefreshRate(const GameDisplay& display) {
    double best = 60.0;
    if (display.CurrentResolution) {
        double current = RefreshRate(display.CurrentResolution());
        // The current rate replaces the default of 60 even when lower; the listed modes can then
        // only raise it.
        if (std::isfinite(current)) best = current;
    }
    if (display.Resolutions)
        for (const auto& mode : display.Resolutions()) {
            double rate = RefreshRate(mode);
            if (std::isfinite(rate) && rate > best) best = rate;
        }
    return best;
}

void GameSettings::ApplyGraphics(const GameDisplay& display) {
    GameDisplay::Mode screen = display.CurrentResolution ? display.CurrentResolution() : GameDisplay::Mode{};
    // With nothing saved, the screen's size is taken as the candidate and must still pass the
    // ratio check below.
    if (!HasSavedResolution) SetResolution(screen.Width, screen.Height);
    // An unusable size is replaced by the screen's, or by 1280x720 if that fails too, and the
    // replacement is saved. A size that passes is applied without saving.
    if (!IsResolutionValid(ResolutionWidth, ResolutionHeight)) {
        if (IsResolutionValid(screen.Width, screen.Height))
            SetResolution(screen.Width, screen.Height);
        else
            SetResolution(1280, 720);
        if (display.SetResolution) display.SetResolution(ResolutionWidth, ResolutionHeight, FullScreen);
        SaveHelper::SaveSettings(*this);
    } else if (display.SetResolution) {
        display.SetResolution(ResolutionWidth, ResolutionHeight, FullScreen);
    }
    // Battery saver takes precedence over the mobile rate; with neither, -1 is passed on.
    int frameRate = -1;
    if (BatterySaverMode)
        frameRate = 30;
    else if (display.IsMobile)
        frameRate = static_cast<int>(std::nearbyint(GetMaxRefreshRate(display)));
    if (display.SetTargetFrameRate) display.SetTargetFrameRate(frameRate);
}

} // namespace QOVA::Model
