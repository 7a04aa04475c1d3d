#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/toolbox/WeightedGroup.h"
#include "model/characters/AttractedTo.h"
#include "model/characters/Character.h"
#include "model/characters/Gender.h"
#include "model/characters/Stereotype.h"
#include "platform/DateTime.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

class ClientDatingHistory;
class GameState;

// The agency's flow of people: clients waiting in the lobby and on their way, on a clock
// driven by the reputation, and the black book of candidates shared by every client.
class Lobby {
public:
    static constexpr std::int32_t CLIENTS_SINCE_STEREOTYPE_START_VALUE = 100;
    static constexpr std::int32_t MAX_CLIENTS_IN_TOTAL = 3;
    static constexpr std::int32_t MAX_CLIENTS_IN_LOBBY = 3;
    static constexpr std::int32_t MINIMUM_TIMER_ON_ENTRY_SECONDS = 30;
    static constexpr std::int32_t CANDIDATES_PER_BLACK_BOOK_PAGE = 4;

    // In arrival order.
    std::vector<std::shared_ptr<Character>> LobbyList;
    // The black book.
    std::vector<std::shared_ptr<Character>> CandidatesList;
    // Game clock, UTC: when the arrival clock last started.
    Platform::DateTime LastClientCreatedDateTime;
    Platform::TimeSpan NextQueueClientTimespan;

    explicit Lobby(GameState& gameState);
    // For reading a save file; the loading game state links it to itself.
    Lobby();
    Lobby(const Lobby&) = delete;
    Lobby& operator=(const Lobby&) = delete;

    std::int32_t LobbyClientsWaitingInQueue() const { return _lobbyClientsWaitingInQueue; }
    // Clamped to 0..(3 - clients in the lobby), at least 1 while the lobby is empty.
    void SetLobbyClientsWaitingInQueue(std::int32_t value);

    std::int32_t ClientsInTotal() const {
        return static_cast<std::int32_t>(LobbyList.size()) + _lobbyClientsWaitingInQueue;
    }
    Platform::TimeSpan TimeSpanToNextClient() const;
    bool IsBelvyInLobby() const;
    const std::vector<std::int32_t>& ClientsSinceStereotypeInLobby() const { return _clientsSinceStereotypeInLobby; }

    // Lets queued clients in; the number created.
    std::int32_t UpdateLobbyList();
    // Advances the arrival clock; whether the queue or the clock changed.
    bool UpdateClientQueue();
    void EnforceMinimumTimerForSceneEntry();
    // Three fixed clients after the first date.
    void SetupPostOnboardingLobbyList();
    // A job star rating 1..4 for a new character.
    std::int32_t GetOccupationStarRating();
    Platform::TimeSpan GetTimespanToNextClient() const;

    // Black book.
    bool UpdateCandidatesListForClient(const Character& client);
    void MoveOnlineCandidateToBlackBook(const std::shared_ptr<Character>& onlineCandidate, const Character& client);
    bool IsOnlineIDAlreadyInAgency(const std::string& onlineId) const;
    void RemoveAllUnpinnedCandidates();
    void CheckAndForceUpdateCandidateListForBelvy(const Character& belvy, const ClientDatingHistory& history);
    void RemoveCandidatesForClientGenderSexuality(const Character& client);
    void RemoveAllUnpinnedCandidatesForClientGenderSexulity(const Character& client);

    // The attraction of a new candidate of gender g for this client (draws in a fixed order).
    static AttractedTo GetCandidateAttraction(Gender gender, const Character& client);
    static bool IsPinnedCandidate(const Character& c) {
        return c.GameState && c.GameState->CandidateState && c.GameState->CandidateState->IsPinned;
    }
    // Each the other's type of person.
    static bool IsMutuallySuitable(const Character& a, const Character& b) {
        return a.IsSuitableFor(b) && b.IsSuitableFor(a);
    }

    void SetGameState(GameState& gameState) { _gameState = &gameState; }
    // Sets the queue as a save file would, without clamping.
    std::int32_t& QueueForLoading() { return _lobbyClientsWaitingInQueue; }

    static void Describe(Platform::DataTreeSchema<Lobby>& s);

private:
    std::shared_ptr<Character> CreateLobbyClient();
    Stereotype GetClientStereotype();
    Stereotype GetCandidateStereotype(const std::vector<std::shared_ptr<Character>>& existing);
    std::vector<Stereotype> UnlockedInEnumerationOrder() const;
    std::int32_t ReputationBand() const;
    std::vector<std::shared_ptr<Character>> SuitableCandidates(const Character& client) const;

    std::int32_t _lobbyClientsWaitingInQueue = 3;
    std::vector<std::int32_t> _clientsSinceStereotypeInLobby;
    WeightedGroup<Stereotype> _stereotypeGroup{10};
    std::vector<Stereotype> _workingStereotypes;
    std::array<std::int32_t, 4> _starRatingProbabilities{};
    GameState* _gameState = nullptr;
};

} // namespace QOVA::Model
