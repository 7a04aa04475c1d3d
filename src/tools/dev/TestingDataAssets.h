/*
 * Declares developer records that hold fixed choices for parts of the game, such as start-up,
 * minigames, progression and the salon. Each class derives from OrvaDebugTestingData with itself
 * as the argument, which gives it one shared instance, an enabled flag that starts off and an
 * empty Run. Records with private fields are read through getters, while those that override Run
 * have public fields to be set before it is called. The getters return their field without looking
 * at the enabled flag, so a caller that wants the flag respected must ask Enabled() itself.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Time.h"
#include "minigames/topics/WheelOfMisfortuneMiniGameParams.h"
#include "core/toolbox/GameLanguage.h"
#include "model/dates/DateVenue.h"
#include "model/dates/Difficulty.h"
#include "platform/EnumInfo.h"
#include "platform/Math.h"
#include "tools/dev/OrvaDebugTestingData.h"

namespace QOVA {
// A forward declaration is enough, because the records below hold just pointers to this type.
class PlayableSceneData;
}

// The developer records whose fields play reads as fixed values, or that nothing reads at all.
namespace QOVA::Tools {

// Holds a canned server reply and the switch that asks for it. Both fields are public and can be
// changed on the shared instance; DestroyInstance brings the defaults back.
class DailyChallengesTestingData : public OrvaDebugTestingData<DailyChallengesTestingData> {
public:
    bool OverrideServerData = false;
    // Filled with the default reply when the record is made, so there is a complete reply even if
    // just the switch is set.
    std::string MockServerJsonResponse = DefaultMockServerJsonResponse();
    static std::string DefaultMockServerJsonResponse();
};

// Choices for the agency scene. The fields are private and have no setters, so the getters return
// the defaults below until those are edited here.
class DatingAgencyTestingData : public OrvaDebugTestingData<DatingAgencyTestingData> {
public:
    // None is 0 and the default of both forced types, which leaves the client and the candidate
    // unforced.
    QOVA_NESTED_ENUM(OnlineCharacterForcedType, None = 0, OnlineAnon = 1, OnlineFriend = 2)

    const PlayableSceneData* SceneToLoadOnStart() const { return _sceneToLoadOnStart; }
    bool SkipLobbyWalkIn() const { return _skipLobbyWalkin; }
    bool SkipHotseatClientIntro() const { return _skipHotseatClientIntro; }
    OnlineCharacterForcedType ClientOnlineForcedType() const { return _clientOnlineForcedType; }
    bool GiveCandidatesJuicySecrets() const { return _giveCandidatesJuicySecrets; }
    int CandidateJuicySecretUnlockLevel() const { return _candidateJuicySecretUnlockLevel; }
    OnlineCharacterForcedType CandidateOnlineForcedType() const { return _candidateOnlineForcedType; }

private:
    // A plain pointer that owns nothing: null means no scene is chosen, and a scene put here must
    // outlive the record.
    const PlayableSceneData* _sceneToLoadOnStart = nullptr;
    bool _skipLobbyWalkin = false;
    bool _skipHotseatClientIntro = false;
    OnlineCharacterForcedType _clientOnlineForcedType = OnlineCharacterForcedType::None;
    bool _giveCandidatesJuicySecrets = false;
    // Separate from the switch above it: the level has a value even while the secrets are off.
    int _candidateJuicySecretUnlockLevel = 1;
    OnlineCharacterForcedType _candidateOnlineForcedType = OnlineCharacterForcedType::None;
};

// Choices for starting a game: save file, language, random seed and which opening steps to skip.
// As there are no setters, the values come from the initialisers below.
class GameInitTestingData : public OrvaDebugTestingData<GameInitTestingData> {
public:
    const std::string& SaveFilenameToLoad() const { return _saveFilenameToLoad; }
    Model::GameLanguage GameLanguage() const { return _gameLanguage; }
    // The seed needs its own switch, because 0 is a usable seed and could not also mean "not set".
    bool OverrideRandomStartSeed() const { return _overrideRandomStartSeed; }
    int StartingRandomSeed() const { return _startingRandomSeed; }
    bool SkipPlayerCreation() const { return _skipPlayerCreation; }
    bool SkipFirstTypeUnlock() const { return _skipFirstTypeUnlock; }
    bool SuppressOnboardingPointers() const { return _suppressOnboardingPointers; }

private:
    std::string _saveFilenameToLoad;
    // There is no switch beside the language, so this getter gives English even when no language
    // was chosen on purpose.
    Model::GameLanguage _gameLanguage = Model::GameLanguage::English;
    bool _overrideRandomStartSeed = false;
    int _startingRandomSeed = 0;
    std::vector<std::string> _forcedUnlocks;
    [[maybe_unused]] int _startingCoins = 0;
    bool _skipPlayerCreation = false;
    bool _skipFirstTypeUnlock = false;
    [[maybe_unused]] bool _suppressTutorials = false;
    bool _suppressOnboardingPointers = false;
    [[maybe_unused]] bool _setDatesCompleteTo1 = false;
};

class MainMenuTestingData : public OrvaDebugTestingData<MainMenuTestingData> {
public:
    const PlayableSceneData* SceneToLoadOnStart() const { return _sceneToLoadOnStart; }

private:
    // Null by default, meaning no scene is chosen; the record does not own the scene.
    const PlayableSceneData* _sceneToLoadOnStart = nullptr;
};

// Neither value has a switch of its own, so the record's enabled flag is the one sign that they
// are meant to be used. The defaults are the Easy and Level1 values.
class MinigameDifficultyTestingData : public OrvaDebugTestingData<MinigameDifficultyTestingData> {
public:
    Model::Difficulty Difficulty() const { return _difficulty; }
    WheelOfMisfortuneDifficulty WheelDifficulty() const { return _wheelDifficulty; }

private:
    Model::Difficulty _difficulty = Model::Difficulty::Easy;
    WheelOfMisfortuneDifficulty _wheelDifficulty = WheelOfMisfortuneDifficulty::Level1;
};

// Mixes two kinds of field: the food pair is public and applied by Run, while the private ones are
// read through getters and are not touched by Run.
class FlingFoodTestingData : public OrvaDebugTestingData<FlingFoodTestingData> {
public:
    bool SkipIntro() const { return _skipIntro; }
    bool ManualProjectileControlInAir() const { return _manualProjectileControlInAir; }
    Platform::Vector2 ForcedProjectileVelocity() const { return _forcedProjectileVelocity; }
    // With the record enabled and the food overridden, the date's chosen food becomes the key.
    void Run() override;

    // Run copies the key when this is set and does not check it, so set `_foodKey` first.
    bool _overrideFood = false;
    std::string _foodKey;

private:
    bool _skipIntro = false;
    bool _manualProjectileControlInAir = false;
    Platform::Vector2 _forcedProjectileVelocity{0, 0};
};

// The fields are public so that they can be set on the shared instance before Run. Run reads them
// at that moment; a later change has no effect until Run is called again.
class ProgressionTestingData : public OrvaDebugTestingData<ProgressionTestingData> {
public:
    // With the record enabled: the level, prestige, stereotypes, black-book pages, conversation
    // topics and the shops and buttons it asks for.
    void Run() override;

    bool _overridePlayerLevel = false;
    // Read together with `_overridePlayerLevel`. A value at or below the player's present level,
    // such as the default 0, adds no XP.
    int _startingPlayerLevel = 0;
    // `_skipUnlocks` matters just when the level is overridden, since Run reads it inside that
    // branch.
    bool _setToPrestigeLevel1 = false, _skipUnlocks = false, _unlockAllTypesOnStart = false,
         _unlockActivityTrait = false, _unlockControllingTrait = false, _unlockSocialTrait = false,
         _unlockTraditionTrait = false, _unlockRomanceTrait = false, _unlockJuicySecrets = false,
         _overrideNumBlackBookPagesUnlocked = false;
    // Has its own switch because 0 pages is a valid request.
    int _numBlackBookPagesUnlocked = 0;
    bool _unlockCandidatePinning = false, _unlockKickButton = false, _unlockPanicButton = false,
         _unlockMegaphoneButton = false, _unlockCheapGiftShop = false, _unlockExpensiveGiftShop = false,
         _unlockSalon = false, _belvyPinsUnlocked = false;
};

// The speed is handed to the engine's clock once per Run and is not put back by disabling the
// record.
class RuntimeTestingData : public OrvaDebugTestingData<RuntimeTestingData> {
public:
    // With the record enabled and the speed overridden, the game runs at the start speed.
    void Run() override;

    bool _overrideGameSpeed = false;
    // A whole number, so a fraction such as half speed cannot be asked for; 2 is passed on as 2.0.
    int _startGameSpeed = 1;
};

// A single choice for the salon, false unless the initialiser is edited, as there is no setter.
class SalonTestingData : public OrvaDebugTestingData<SalonTestingData> {
public:
    bool SkipStylistIntro() const { return _skipStylistIntro; }

private:
    bool _skipStylistIntro = false;
};

// Kept so scenes that name it still find it; the venue it once held moved to the date scene's record.
class TaxiArriveTestingData : public OrvaDebugTestingData<TaxiArriveTestingData> {
private:
    [[maybe_unused]] bool _ignoreMe = false;
};

} // namespace QOVA::Tools
