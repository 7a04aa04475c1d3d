#pragma once
#include <map>
#include <string>
#include <vector>

#include "characters/CharacterSecretMode.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "ui/BelvyFaceType.h"

namespace QOVA::Model {
class Character;
}

namespace QOVA {

// The root's voice player: the short vocal clips characters make when they animate, and the
// hostess's voice, a recorded line for a text key or a sting for her face. One clip at a time per
// character; a recorded line plays once per run, in English only, and ducks the music meanwhile.
class VocalTools : public Engine::Component {
public:
    // The hostess's id among the characters' clips.
    static constexpr int BelvyCharacterID = -2;

    // Mixer groups the look modes route character voices through.
    std::string AlienMixerGroup = "VocalsAlien";
    std::string ElfMixerGroup = "VocalsElf";

    void PlayCharacterVoice(const Model::Character& character, const std::string& animationName);
    static std::string ConvertToVocalSFXName(const std::string& animation);
    void PlayVocalSFX(int characterID, const std::string& vocalName, float pitch, float volume);
    void StopSFXForCharacter(int characterID);
    // The clip last started for the character (empty when none).
    Engine::SoundHandle CurrentClip(int characterID) const;

    bool IsBelvyPlaying() const;
    // The recorded line of `key` when it may play, else the sting of the face (or expression).
    void PlayBelvyVoice(BelvyFaceType face, const std::string& key);
    void PlayBelvyVoice(const std::string& expressionName, const std::string& key);
    // The recorded line with none of the checks.
    void PlayBelvyVO(const std::string& key);
    void PlayBelvyExpression(const std::string& expressionName);
    void PlayBelvyFace(BelvyFaceType face);
    static std::string BelvyFaceSting(BelvyFaceType face);
    static BelvyFaceType BelvyExpressionFace(const std::string& expressionName);
    void AllowBelvyVOToBeReplayed(const std::string& key);
    // Stops a recorded line; a sting is left to finish.
    void StopBelvyVO();

    void SetAudioMixerForSecretMode(CharacterSecretMode mode);
    // Music down to a quarter over 0.4 s, back over 0.4 s once the hostess is quiet.
    void FadeMusicVolumeDuringVO();
    bool IsDuckingMusic() const { return !_duckRoutine.IsDone(); }

protected:
    // The characters' voices and look-mode routing reach the shell through these hooks.
    void Awake() override;
    void OnDestroy() override;

private:
    bool CanPlayBelvyVO(const std::string& key) const;
    void StartBelvyVO(const std::string& key);
    Engine::Routine DuckMusic();

    std::map<int, Engine::SoundHandle> _currentClips;
    std::vector<std::string> _playedVOKeys;
    bool _belvyClipIsVO = false;
    float _preDuckMusicVolume = 1.0f;
    Engine::RoutineHandle _duckRoutine;
};

} // namespace QOVA
