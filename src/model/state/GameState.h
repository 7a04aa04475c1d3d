#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_set.h>

#include "model/characters/Character.h"
#include "model/characters/generation/CharacterIdSource.h"
#include "model/characters/generation/PersistentCharacters.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/Date.h"
#include "model/dates/PreDateInfo.h"
#include "model/letters/LetterInformationBase.h"
#include "model/matchmaking/Lobby.h"
#include "model/progression/AgencyProgression.h"
#include "model/progression/Event.h"
#include "model/progression/Online.h"
#include "model/progression/Player.h"
#include "model/progression/Progression.h"
#include "model/progression/Tutorial.h"
#include "model/state/GameStateSerializedProperties.h"
#include "platform/DateTime.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// The root of one saved game: progression, the player, the lobby with its black book, the
// characters, the current client's history, the running date and the letters, with the set of
// character ids in use. One state is current at a time.
class GameState : public CharacterIdSource {
public:
    Platform::DateTime CreationDate;
    Model::Progression Progression;
    std::vector<PreviousTownInfo> PreviousTowns;
    Model::Player Player;
    Model::Tutorial Tutorial;
    Model::Online Online;
    std::string TownName;
    std::shared_ptr<Model::Lobby> Lobby;
    // People who exist for one date (the waiter, the background diners).
    std::vector<std::shared_ptr<Character>> TemporaryCharacters;
    std::shared_ptr<Model::PersistentCharacters> PersistentCharacters;
    // None while no client is being served.
    std::shared_ptr<Model::ClientDatingHistory> ClientDatingHistory;
    // Choices made before the next date; the date takes it over.
    std::shared_ptr<Model::PreDateInfo> PreDateInfo;
    // None between dates.
    std::shared_ptr<Model::Date> Date;
    std::vector<std::shared_ptr<LetterInformationBase>> Letters;

    // A new game.
    GameState();
    ~GameState() override;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Makes the state current, then raises OnGameStateChanged with it.
    static void Set(std::shared_ptr<GameState> state);
    static const std::shared_ptr<GameState>& Current();
    static Event<const std::shared_ptr<GameState>&> OnGameStateChanged;

    std::int32_t GenerateID() override;
    bool IsIDInUse(std::int32_t id) const { return _idList.count(id) > 0; }
    const tsl::ordered_set<std::int32_t>& IDs() const { return _idList; }

    const std::shared_ptr<Character>& Client() const { return _client; }
    void SetClient(std::shared_ptr<Character> client);
    const std::shared_ptr<Character>& Candidate() const { return _candidate; }
    void SetCandidate(std::shared_ptr<Character> candidate);

    const std::vector<std::shared_ptr<Character>>& LobbyList() const { return Lobby->LobbyList; }
    const std::vector<std::shared_ptr<Character>>& CandidatesList() const { return Lobby->CandidatesList; }
    std::shared_ptr<ClientDatingHistoryWithCandidate> CurrentClientCandidateHistory();

    std::shared_ptr<Character> GetCharacterByID(std::int32_t id) const;
    void RemoveCharacter(const std::shared_ptr<Character>& character, bool reuseId);
    void RemoveAllOnlineFriendCandidates();

    void StartDate(DateVenue venue);
    void EndDate();
    void Prestige(const std::string& newTownName);
    void OnBelvyUnlockedAsClient();
    // After a save was read into this state.
    void PostDeserialize();

    // Whether properties read from a save still wait to be applied (only while loading).
    bool HasPendingSerializedProperties() const { return _serializedProperties.has_value(); }

    static void Describe(Platform::DataTreeSchema<GameState>& s);

private:
    // Filled only while saving and loading.
    std::optional<GameStateSerializedProperties> _serializedProperties;
    void ConnectRecords();
    void StartFriendCooldown(const Character& character, const std::string& ending);

    tsl::ordered_set<std::int32_t> _idList;
    std::shared_ptr<Character> _client;
    std::shared_ptr<Character> _candidate;
};

} // namespace QOVA::Model
