/*
 * Turns the player's volume settings into audio bus volumes. Music has a second factor, set
 * directly or by a fade, that is multiplied with the setting; sound effects and voices use the
 * setting alone. ApplySettings sets everything at once, and FollowSettings keeps the buses in step
 * with later changes.
 */
#include "shell/audio/AudioVolumeHelper.h"

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "model/state/GameSettings.h"
#include "shell/Top.h"
#include "shell/audio/LicensedMusicMuter.h"

namespace QOVA {

namespace {
constexpr float kSettingScale = static_cast<float>(Model::GameSettings::MaxVolume);
}

void AudioVolumeHelper::SetMusicBusVolume() {
    // With the setting at half its maximum and a gameplay factor of 0.5, the bus gets 0.25 of its
    // authored volume.
    float setting = static_cast<float>(Model::GameSettings::Current().MusicVolume) / kSettingScale;
    UpdateBusVolume("MusicBus", setting * _gameplayMusicVolume);
}

void AudioVolumeHelper::SetGameplayMusicVolume(float factor) {
    _gameplayMusicVolume = factor;
    SetMusicBusVolume();
}

void AudioVolumeHelper::FadeGameplayMusicToVolume(float factor, float seconds) {
    // Two fades would both write the factor, so the old one is stopped first. The new one starts
    // from the factor reached so far, which avoids a jump.
    if (_musicFade && _musicFade->IsActive()) _musicFade->Kill();
    _musicFade.reset();
    // The root owns the fade, so it ends with the root.
    Top* owner = Top::Instance();
    Engine::ObjectRef<Top> ownerRef(owner);
    Engine::TweenPtr fade = Engine::Tweens::Value(nullptr, _gameplayMusicVolume, factor, seconds,
                                                  [](const float& value) { SetGameplayMusicVolume(value); });
    if (owner) fade->SetTarget(owner, [ownerRef] { return static_cast<bool>(ownerRef); });
    // A strong pointer held in the tween's own callback would keep the tween alive. The comparison
    // clears the field only if it still holds this fade.
    std::weak_ptr<Engine::Tween> weak = fade;
    fade->OnComplete([weak] {
        if (_musicFade == weak.lock()) _musicFade.reset();
    });
    _musicFade = fade;
}

bool AudioVolumeHelper::IsMusicFadeRunning() { return _musicFade && _musicFade->IsActive(); }

void AudioVolumeHelper::UpdateBusVolume(const std::string& bus, float setting) {
    // Scales the authored volume, not the current one, so repeated calls do not compound: 0.8
    // authored at 0.5 gives 0.4 each time.
    Engine::AudioManager::SetBusVolume(bus, Engine::AudioManager::BusAuthoredVolume(bus) * setting);
}

void AudioVolumeHelper::SetSfxBusVolumes(float setting) {
    UpdateBusVolume("SFXBus", setting);
    UpdateBusVolume("PauseSFXBus", setting);
}

void AudioVolumeHelper::SetVoiceBusVolumes(float setting) {
    UpdateBusVolume("VocalsBus", setting);
    UpdateBusVolume("BelvyBus", setting);
}

void AudioVolumeHelper::ApplySettings(const Model::GameSettings& settings) {
    // Returns the gameplay factor to full, which also applies the music setting.
    SetGameplayMusicVolume(1.0f);
    SetSfxBusVolumes(static_cast<float>(settings.SfxVolume) / kSettingScale);
    SetVoiceBusVolumes(static_cast<float>(settings.VoiceVolume) / kSettingScale);
    if (settings.MuteLicensedMusic)
        LicensedMusicMuter::Mute();
    else
        LicensedMusicMuter::Unmute();
}

std::vector<Platform::Subscription> AudioVolumeHelper::FollowSettings(Model::GameSettings& settings) {
    std::vector<Platform::Subscription> subscriptions;
    // The music bus recomputes from the current settings and factor, not from the carried value.
    subscriptions.push_back(
        settings.OnMusicVolumeChanged.Subscribe([](float) { SetMusicBusVolumeWithCurrentValues(); }));
    subscriptions.push_back(settings.OnSfxVolumeChanged.Subscribe([](float value) { SetSfxBusVolumes(value); }));
    subscriptions.push_back(settings.OnVoiceVolumeChanged.Subscribe([](float value) { SetVoiceBusVolumes(value); }));
    return subscriptions;
}

} // namespace QOVA
