/*
 * Builds characters and answers questions about their name, role and attraction. A character
 * starts in Create, which gives it its id; personality, game state and online state are attached
 * later by the Add methods, which never replace a part that already exists. Order matters for a
 * client: the personality must be there before the role is given, or nothing gets revealed.
 * Loading goes through Describe, which creates a character with id 0, fills its members and then
 * runs OnAfterDeserialize.
 */
#include "model/characters/Character.h"

#include "core/toolbox/Logger.h"
#include "model/characters/HoroscopeHelper.h"
#include "model/text/GameText.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

bool Character::_isCreating = false;

std::shared_ptr<Character> Character::Create(std::int32_t id) {
    // The flag is up only around the constructor call, which reads it to tell this path from a
    // direct construction. The constructor has to be public because make_shared calls it.
    _isCreating = true;
    auto character = std::make_shared<Character>();
    _isCreating = false;
    character->_id = id;
    return character;
}

Character::Character() {
    if (!_isCreating)
        Logger::Instance().LogWarning(
            "Public constructor called for Character. Use Character.Create instead so that a character ID can be set.");
}

void Character::SetFirstName(const std::string& name) {
    _firstName = name;
    RebuildDisplayName();
}

void Character::SetLastName(const std::string& name) {
    _lastName = name;
    RebuildDisplayName();
}

// Const so that DisplayName can fill the mutable cache on demand. The blank is added even when a
// name is empty: "Ann" with no last name gives "Ann " with a trailing blank.
void Character::RebuildDisplayName() const { _displayName = _firstName + " " + _lastName; }

const std::string& Character::DisplayName() const {
    // The cache is unset until a name is first set, and again after loading.
    if (!_displayName) RebuildDisplayName();
    return *_displayName;
}

void Character::AddPersonalityData() {
    if (!Personality) Personality = std::make_shared<CharacterPersonality>();
}

void Character::AddGameStateData(bool isClient) {
    // A second call stops here whatever isClient says, so a candidate cannot be turned into a
    // client this way.
    if (GameState) return;
    GameState = std::make_shared<CharacterGameState>(isClient);
    if (!isClient) return;
    // A client is fully known to the player from the start.
    if (!Personality) return;
    // A personality attached after this point stays unrevealed, since calling again returns at the
    // top.
    for (int i = 0; i < CharacterPersonality::NUMBER_OF_TRAITS; ++i) Personality->RevealTrait(i);
    if (Personality->HasJuicySecrets())
        for (auto& secret : Personality->JuicySecrets) secret->NumTopicsRevealed = JuicySecret::NUMBER_OF_TOPICS;
}

void Character::AddOnlineStateData(const std::string& onlineId, const std::string& friendName,
                                   std::optional<std::int32_t> gameId) {
    // An existing online state keeps its online id and friend name; the arguments are then
    // ignored, except for the game id below.
    if (!OnlineState) OnlineState = std::make_shared<CharacterOnlineState>(onlineId, friendName);
    if (gameId) _id = *gameId;
}

std::shared_ptr<CharacterClientState> Character::ClientState() const {
    if (GameState && GameState->ClientState) return GameState->ClientState;
    Logger::Instance().LogError("Trying to retrieve client state for " + DisplayName() + " (" + std::to_string(_id) +
                                " who is not a client.");
    return nullptr;
}

std::shared_ptr<CharacterCandidateState> Character::CandidateState() const {
    if (GameState && GameState->CandidateState) return GameState->CandidateState;
    Logger::Instance().LogError("Trying to retrieve candidate state for " + DisplayName() + " (" + std::to_string(_id) +
                                " who is not a candidate.");
    return nullptr;
}

bool Character::IsClient() const { return GameState && GameState->ClientState; }

bool Character::IsCandidate() const { return GameState && GameState->CandidateState; }

bool Character::IsHeterosexual() const {
    // True for just these two pairs: a non-binary character, or one attracted to more than one
    // gender, gives false.
    return (Gender == Model::Gender::Female && AttractedTo == Model::AttractedTo::Men) ||
           (Gender == Model::Gender::Male && AttractedTo == Model::AttractedTo::Women);
}

bool Character::IsSuitableFor(const Character& other) const {
    const bool male = Gender == Model::Gender::Male;
    const bool female = Gender == Model::Gender::Female;
    const bool nonBinary = Gender == Model::Gender::NonBinary;
    // The other's attraction is tested against this character's gender, so the answer is one-way
    // and a mutual match needs the call in both directions. A woman is suitable for someone with
    // NonBinaryAndWomen but not for someone with Men.
    switch (other.AttractedTo) {
    case Model::AttractedTo::Men:
        return male;
    case Model::AttractedTo::Women:
        return female;
    case Model::AttractedTo::MenWomen:
        return male || female;
    case Model::AttractedTo::NonBinary:
        return nonBinary;
    case Model::AttractedTo::NonBinaryAndMen:
        return male || nonBinary;
    case Model::AttractedTo::NonBinaryAndWomen:
        return female || nonBinary;
    case Model::AttractedTo::All:
        return true;
    }
    return false;
}

Horoscope Character::GetHoroscope() const { return HoroscopeHelper::GetHoroscope(BirthdayMonth, BirthdayDay); }

std::string Character::GetBirthdayFormatted() const {
    // Month 3 and day 14 read the text "#months3" and append " 14".
    return GameText::GetString("#months" + std::to_string(BirthdayMonth)) + " " + std::to_string(BirthdayDay);
}

std::string Character::GetGenderAttractedToStatString() const {
    return "specificMatch" + Platform::EnumInfo<Model::Gender>::NameOf(Gender) +
           Platform::EnumInfo<Model::AttractedTo>::NameOf(AttractedTo);
}

void Character::Describe(Platform::DataTreeSchema<Character>& s) {
    // The quoted names are the save format: a C++ member can be renamed freely, but changing its
    // string cuts it off from existing saves. _displayName is left out because it follows from the
    // two names.
    s.Member("_id", &Character::_id)
        .Member("_firstName", &Character::_firstName)
        .Member("_lastName", &Character::_lastName)
        .Member("Gender", &Character::Gender)
        .Member("NonBinaryType", &Character::NonBinaryType)
        .Member("AttractedTo", &Character::AttractedTo)
        .Member("Stereotype", &Character::Stereotype)
        .Member("BirthdayDay", &Character::BirthdayDay)
        .Member("BirthdayMonth", &Character::BirthdayMonth)
        .Member("SpeechVoice", &Character::SpeechVoice)
        .Member("SpeechPitch", &Character::SpeechPitch)
        .Member("SpeechGender", &Character::SpeechGender)
        .Member("Appearance", &Character::Appearance)
        .Member("Personality", &Character::Personality)
        .Member("GameState", &Character::GameState)
        .Member("OnlineState", &Character::OnlineState)
        .Factory([] { return Create(0); }) // the id is read from "_id"
        .AfterDeserialize([](Character& c) { c.OnAfterDeserialize(); });
}

void Character::OnAfterDeserialize() {
    // Loading writes the name members directly, past the setters, so a cached display name could
    // be out of date.
    _displayName.reset();
    // Only a missing body type is filled in, from the gender; non-binary characters get the
    // masculine body here.
    if (Appearance.BodyType == Model::BodyType::Unknown)
        Appearance.BodyType = Gender == Model::Gender::Female ? Model::BodyType::Feminine : Model::BodyType::Masculine;
}

} // namespace QOVA::Model
