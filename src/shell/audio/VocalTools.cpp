/*
 * Plays the voices of characters and of Belvy, with at most one tracked clip per character ID. A
 * character's animation name is turned into a sound group name, while Belvy plays either a
 * voice-over line or a short sting for a face. Both paths meet in PlayVocalSFX, which stops the
 * old clip and records the new one in _currentClips. A voice-over also lowers the gameplay music
 * until Belvy is quiet again. Awake installs the hooks through which characters and the secret
 * mode reach this object.
 */
#include "shell/audio/VocalTools.h"

#include <algorithm>
#include <unordered_map>

#include "characters/CharacterSecretModeHelper.h"
#include "characters/SceneCharacter.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "model/characters/Character.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/AudioVolumeHelper.h"

namespace QOVA {

namespace {

// Matched against the whole name once the "characterAnim_" prefix is gone.
const std::unordered_map<std::string, std::string>& AnimationToVocal() {
    static const std::unordered_map<std::string, std::string> map = {
        {"clenching01", "clenching"}, {"clenching02", "clenching"}, {"nervous_player", "worried"}};
    return map;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

void VocalTools::PlayCharacterVoice(const Model::Character& character, const std::string& animationName) {
    std::string vocal = ConvertToVocalSFXName(animationName);
    switch (character.SpeechGender) {
    case Model::Gender::Male:
        vocal += "_male";
        break;
    case Model::Gender::Female:
        vocal += "_female";
        break;
    default:
        vocal += "_andro";
        break;
    }
    // Only the animations the pack gives a voice to are voiced: walking on or off says nothing (and,
    // as any new animation, ends what the character was saying).
    if (!Engine::AudioManager::HasGroup(vocal)) {
        StopSFXForCharacter(character.ID());
        return;
    }
    Platform::Log::Message("Play vocal clip " + vocal);
    PlayVocalSFX(character.ID(), vocal, character.SpeechPitch, 1.0f);
}

// "characterAnim_happyPlayer_speech" becomes "happyPlayer_speech", then "happy_speech" and finally
// "happy"; PlayCharacterVoice adds the gender, giving "happy_female" for instance.
std::string VocalTools::ConvertToVocalSFXName(const std::string& animation) {
    std::string name = animation;
    VXToolbox::StringToolbox::ReplaceAll(name, "characterAnim_", "");
    // Has to come before "_player" is stripped below, or "nervous_player" would no longer match
    // and would not become "worried".
    if (auto mapped = AnimationToVocal().find(name); mapped != AnimationToVocal().end()) name = mapped->second;
    if (Contains(name, "disappointed"))
        name = "disappointed";
    else if (Contains(name, "questioningPlayer"))
        name = "worried";
    else if (Contains(name, "awkward"))
        name = "awkward";
    else if (Contains(name, "happyPlayer"))
        VXToolbox::StringToolbox::ReplaceAll(name, "happyPlayer", "happy");
    else if (Contains(name, "rollEyes"))
        name = "rolleyes";
    else if (Contains(name, "somethingInEye"))
        name = "somethingineye";
    else if (Contains(name, "shocked"))
        name = "shocked";
    else if (Contains(name, "poked"))
        name = "poked";
    VXToolbox::StringToolbox::ReplaceAll(name, "_speech", "");
    VXToolbox::StringToolbox::ReplaceAll(name, "_speak", "");
    VXToolbox::StringToolbox::ReplaceAll(name, "_player", "");
    return name;
}

void VocalTools::PlayVocalSFX(int characterID, const std::string& vocalName, float pitch, float volume) {
    // The old clip is stopped first, since its handle is lost once the map entry is overwritten.
    StopSFXForCharacter(characterID);
    // The audio manager routes the new clip through its bus's current mixer group as it starts.
    Engine::SoundHandle clip = Engine::AudioManager::Play(vocalName, volume, pitch);
    if (clip) _currentClips[characterID] = clip;
}

void VocalTools::StopSFXForCharacter(int characterID) {
    auto found = _currentClips.find(characterID);
    if (found != _currentClips.end() && found->second.IsPlaying()) found->second.Stop();
}

Engine::SoundHandle VocalTools::CurrentClip(int characterID) const {
    auto found = _currentClips.find(characterID);
    return found == _currentClips.end() ? Engine::SoundHandle() : found->second;
}

bool VocalTools::IsBelvyPlaying() const { return CurrentClip(BelvyCharacterID).IsPlaying(); }

// Only asks and records nothing; StartBelvyVO marks the key as played.
bool VocalTools::CanPlayBelvyVO(const std::string& key) const {
    return Model::GameText::Language() == Model::GameLanguage::English && !key.empty() &&
           Engine::AudioManager::HasGroup(key) &&
           std::find(_playedVOKeys.begin(), _playedVOKeys.end(), key) == _playedVOKeys.end();
}

// The key counts as played from the start, so a line cut short is not repeated until
// AllowBelvyVOToBeReplayed removes it.
void VocalTools::StartBelvyVO(const std::string& key) {
    _playedVOKeys.push_back(key);
    PlayBelvyVO(key);
}

void VocalTools::PlayBelvyVoice(BelvyFaceType face, const std::string& key) {
    if (CanPlayBelvyVO(key))
        StartBelvyVO(key);
    else
        PlayBelvyFace(face);
}

void VocalTools::PlayBelvyVoice(const std::string& expressionName, const std::string& key) {
    if (CanPlayBelvyVO(key))
        StartBelvyVO(key);
    else
        PlayBelvyExpression(expressionName);
}

void VocalTools::PlayBelvyVO(const std::string& key) {
    _belvyClipIsVO = true;
    // Started before the music fade, because DuckMusic holds the music down only while a Belvy
    // clip is playing.
    PlayVocalSFX(BelvyCharacterID, key, 1.0f, 0.5f);
    FadeMusicVolumeDuringVO();
}

BelvyFaceType VocalTools::BelvyExpressionFace(const std::string& name) {
    if (name == "positive" || name == "positive01") return BelvyFaceType::Positive;
    if (name == "superpositive" || name == "superpositive01") return BelvyFaceType::SuperPositive;
    if (name == "negative" || name == "negative01") return BelvyFaceType::Negative;
    if (name == "supernegative" || name == "supernegative01") return BelvyFaceType::SuperNegative;
    if (name == "ridiculous" || name == "ridiculous01") return BelvyFaceType::Ridiculous;
    // Unknown names count as neutral, so they still produce a sting.
    return BelvyFaceType::Neutral;
}

void VocalTools::PlayBelvyExpression(const std::string& expressionName) {
    PlayBelvyFace(BelvyExpressionFace(expressionName));
}

std::string VocalTools::BelvyFaceSting(BelvyFaceType face) {
    switch (face) {
    case BelvyFaceType::Positive:
        return "belvy_pleased";
    case BelvyFaceType::SuperPositive:
        return "belvy_superpositive";
    case BelvyFaceType::Negative:
        return "belvy_negative_grade01";
    case BelvyFaceType::SuperNegative:
        return "belvy_negative_grade02";
    // Neutral and Ridiculous both end here.
    default:
        return "belvy_condescending";
    }
}

void VocalTools::PlayBelvyFace(BelvyFaceType face) {
    _belvyClipIsVO = false;
    PlayVocalSFX(BelvyCharacterID, BelvyFaceSting(face), 1.0f, 1.0f);
}

void VocalTools::AllowBelvyVOToBeReplayed(const std::string& key) {
    _playedVOKeys.erase(std::remove(_playedVOKeys.begin(), _playedVOKeys.end(), key), _playedVOKeys.end());
}

void VocalTools::StopBelvyVO() {
    // A face sting is left to finish. After a line is stopped, DuckMusic notices the silence and
    // brings the music back.
    if (_belvyClipIsVO) StopSFXForCharacter(BelvyCharacterID);
}

void VocalTools::Awake() {
    // These hooks hold a plain pointer to this object, so OnDestroy must clear them.
    SceneCharacter::VoicePlayer() = [this](const Model::Character& character, const std::string& animationName) {
        PlayCharacterVoice(character, animationName);
    };
    CharacterSecretModeHelper::VoiceRouter() = [this](CharacterSecretMode mode) { SetAudioMixerForSecretMode(mode); };
}

void VocalTools::OnDestroy() {
    SceneCharacter::VoicePlayer() = nullptr;
    CharacterSecretModeHelper::VoiceRouter() = nullptr;
}

void VocalTools::SetAudioMixerForSecretMode(CharacterSecretMode mode) {
    std::string mixer;
    if (mode == CharacterSecretMode::Elf)
        mixer = ElfMixerGroup;
    else if (mode == CharacterSecretMode::Alien)
        mixer = AlienMixerGroup;
    // Set on the whole bus, so it is not limited to one character.
    if (Engine::AudioManager::HasBus("VocalsBus")) Engine::AudioManager::SetBusMixerGroup("VocalsBus", mixer);
}

// With the factor at 1, the first line ducks the music to 0.25. If a second line took 0.25 as its
// starting level, it would duck to 0.0625 and afterwards return only to 0.25.
void VocalTools::FadeMusicVolumeDuringVO() {
    // A line over a running duck keeps the level from before the first line.
    if (!_duckRoutine.IsDone())
        StopRoutine(_duckRoutine);
    else
        _preDuckMusicVolume = AudioVolumeHelper::GameplayMusicVolume();
    _duckRoutine = {};
    _duckRoutine = StartRoutine(DuckMusic());
}

// Fades to a quarter of the stored level, checks every 0.1 seconds whether Belvy still plays, then
// fades back to the stored level.
Engine::Routine VocalTools::DuckMusic() {
    AudioVolumeHelper::FadeGameplayMusicToVolume(_preDuckMusicVolume * 0.25f, 0.4f);
    while (IsBelvyPlaying()) co_await Engine::Wait::Seconds(0.1);
    AudioVolumeHelper::FadeGameplayMusicToVolume(_preDuckMusicVolume, 0.4f);
    _duckRoutine = {};
}

} // namespace QOVA
