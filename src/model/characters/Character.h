#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/characters/AttractedTo.h"
#include "model/characters/CharacterAppearance.h"
#include "model/characters/CharacterGameState.h"
#include "model/characters/CharacterOnlineState.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/Gender.h"
#include "model/characters/Horoscope.h"
#include "model/characters/NonBinaryType.h"
#include "model/characters/Stereotype.h"
#include "model/characters/VoiceType.h"

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

// Every person of the game: clients, candidates, venue staff, the hostess, friends' avatars
// and the player's own avatar. Plain data with a few queries.
class Character {
public:
    // The hostess's fixed id.
    static constexpr std::int32_t BELVY__GAME_CHARACTER_ID = -3;

    // The only way to make a character with an id (ids come from the game state).
    static std::shared_ptr<Character> Create(std::int32_t id);

    // For throw-away copies only: warns unless called through Create, and keeps id 0.
    Character();

    std::int32_t ID() const { return _id; }

    const std::string& FirstName() const { return _firstName; }
    void SetFirstName(const std::string& name);
    const std::string& LastName() const { return _lastName; }
    void SetLastName(const std::string& name);
    // First name, a blank, last name.
    const std::string& DisplayName() const;

    Model::Gender Gender = Model::Gender::Male;
    Model::NonBinaryType NonBinaryType = Model::NonBinaryType::None;
    Model::AttractedTo AttractedTo = Model::AttractedTo::Men;
    Model::Stereotype Stereotype = Model::Stereotype::Edgy;
    // 1..31 and 1..12; 0 for the hostess, who has no birthday.
    std::int32_t BirthdayDay = 0;
    std::int32_t BirthdayMonth = 0;
    VoiceType SpeechVoice = VoiceType::Normal;
    float SpeechPitch = 1.0f;
    // Whose voice recordings are used; normally the character's own gender.
    Model::Gender SpeechGender = Model::Gender::Male;

    CharacterAppearance Appearance;
    // Null for simple characters (staff, extras) until AddPersonalityData.
    std::shared_ptr<CharacterPersonality> Personality;
    std::shared_ptr<CharacterGameState> GameState;
    std::shared_ptr<CharacterOnlineState> OnlineState;

    void AddPersonalityData();
    // Gives the character its role; a client's traits and complete secrets are revealed at once.
    // A character that already has a role keeps it.
    void AddGameStateData(bool isClient);
    // A given game id replaces the character's id, even when the online state already existed.
    void AddOnlineStateData(const std::string& onlineId, const std::string& friendName,
                            std::optional<std::int32_t> gameId = std::nullopt);

    // Null with an error log when the character does not have that role.
    std::shared_ptr<CharacterClientState> ClientState() const;
    std::shared_ptr<CharacterCandidateState> CandidateState() const;

    bool IsClient() const;
    bool IsCandidate() const;
    bool IsOnlineCharacter() const { return OnlineState != nullptr; }
    bool IsBelvyTressil() const { return _id == BELVY__GAME_CHARACTER_ID; }
    bool IsHeterosexual() const;
    // Whether the other character is attracted to this character's gender.
    bool IsSuitableFor(const Character& other) const;

    Horoscope GetHoroscope() const;
    // The month's text and the day, as "{month} {day}".
    std::string GetBirthdayFormatted() const;
    // "specificMatch" + gender name + attraction name, the statistics key of a match.
    std::string GetGenderAttractedToStatString() const;

    // Save-file hook: older saves have no body type.
    void OnAfterDeserialize();

    // Saved members, by the names the save file uses.
    static void Describe(Platform::DataTreeSchema<Character>& s);

private:
    void RebuildDisplayName() const;

    static bool _isCreating;

    std::int32_t _id = 0;
    std::string _firstName;
    std::string _lastName;
    mutable std::optional<std::string> _displayName;
};

} // namespace QOVA::Model
