/*
 * Runs the intake of clients and the upkeep of the shared candidate list. UpdateClientQueue turns
 * elapsed time into a number of waiting clients, and UpdateLobbyList turns that number into
 * characters, restarting the clock when someone enters. A new client is shaped by those already in
 * the lobby, through counters per stereotype and checks on gender and attraction. The candidate
 * list is topped up until enough people suit a given client, and thinned by pin, score or age.
 * Both sides share _workingStereotypes and _stereotypeGroup as scratch space, which holds only
 * what the last call left.
 */
#include "model/matchmaking/Lobby.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/matchmaking/TableCells.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameState.h"

namespace QOVA::Model {
namespace {

using VXToolbox::ArrayToolbox;
using VXToolbox::RandomToolbox;
using VXToolbox::Deterministic;
// Sizes the counters and bounds the walk over the enumeration. A stereotype's numeric value is its
// index into the counters, so the two must stay in step.
constexpr int NumberOfStereotypes = 10;


std::string Name(Stereotype s) { return Platform::EnumInfo<Stereotype>::ToString(s); }
std::string Name(Gender g) { return Platform::EnumInfo<Gender>::ToString(g); }
std::string Name(AttractedTo a) { return Platform::EnumInfo<AttractedTo>::ToString(a); }

// A character without game or candidate state counts as never having dated, which leaves it open
// to eviction in MoveOnlineCandidateToBlackBook.
bool HasBeenOnDate(const Character& c) {
    return c.GameState && c.GameState->CandidateState && c.GameState->CandidateState->HasBeenOnDate;
}

} // namespace

Lobby::Lobby(GameState& gameState)
    : LastClientCreatedDateTime(ProgressionClock::UtcNow()),
      _clientsSinceStereotypeInLobby(NumberOfStereotypes, CLIENTS_SINCE_STEREOTYPE_START_VALUE),
      _gameState(&gameState) {}

// Leaves _gameState null, so SetGameState has to run before anything that reads reputation,
// progression or stats.
Lobby::Lobby() : _clientsSinceStereotypeInLobby(NumberOfStereotypes, CLIENTS_SINCE_STEREOTYPE_START_VALUE) {}

// The strings are the keys of the saved data. The scratch members are left out because they are
// refilled before each use, and the game state pointer is linked again after loading.
void Lobby::Describe(Platform::DataTreeSchema<Lobby>& s) {
    s.Member("LobbyList", &Lobby::LobbyList)
        .Member("CandidatesList", &Lobby::CandidatesList)
        .Member("_lobbyClientsWaitingInQueue", &Lobby::_lobbyClientsWaitingInQueue)
        .Member("LastClientCreatedDateTime", &Lobby::LastClientCreatedDateTime)
        .Member("NextQueueClientTimespan", &Lobby::NextQueueClientTimespan)
        .Member("_clientsSinceStereotypeInLobby", &Lobby::_clientsSinceStereotypeInLobby);
}

// The lower bound is applied last and so wins. With 2 clients in the lobby a value of 5 becomes 1;
// with an empty lobby a value of 0 becomes 1. The bounds come from the current LobbyList, so
// change the list before calling this.
void Lobby::SetLobbyClientsWaitingInQueue(std::int32_t value) {
    std::int32_t clients = static_cast<std::int32_t>(LobbyList.size());
    std::int32_t lower = clients == 0 ? 1 : 0;
    std::int32_t upper = std::max(0, MAX_CLIENTS_IN_TOTAL - clients);
    _lobbyClientsWaitingInQueue = std::max(lower, std::min(value, upper));
    Logger::Instance().Log(fmt::format("LobbyClientsWaitingInQueue set to {0}.", _lobbyClientsWaitingInQueue));
}

// Goes negative once the client is overdue; EnforceMinimumTimerForSceneEntry relies on that
// counting as less than its minimum.
Platform::TimeSpan Lobby::TimeSpanToNextClient() const {
    return (LastClientCreatedDateTime + NextQueueClientTimespan) - ProgressionClock::UtcNow();
}

bool Lobby::IsBelvyInLobby() const {
    return std::any_of(LobbyList.begin(), LobbyList.end(), [](auto& c) { return c && c->IsBelvyTressil(); });
}

// The reputation level as a number. It serves as a row in time_to_next_client and as a column in
// star_rating_probabilities, so both tables depend on the numbering of that enumeration.
std::int32_t Lobby::ReputationBand() const {
    return static_cast<std::int32_t>(Player::GetReputationFromPoints(_gameState->Player.ReputationPoints()));
}

Platform::TimeSpan Lobby::GetTimespanToNextClient() const {
    auto table = GenerationTable::Get("time_to_next_client");
    return Platform::TimeSpan::FromMinutes(TableCells::Int(table, ReputationBand(), 1));
}

bool Lobby::UpdateClientQueue() {
    // While Belvy is in the lobby nobody else may come: the queue is emptied here, and
    // UpdateLobbyList returns early on the same test.
    if (IsBelvyInLobby()) {
        SetLobbyClientsWaitingInQueue(0);
        return false;
    }
    if (ClientsInTotal() >= MAX_CLIENTS_IN_TOTAL) return false;
    auto now = ProgressionClock::UtcNow();
    // The setter never leaves 0 for an empty lobby, but the last client can leave after it ran.
    // One client is then queued at once instead of after a full interval.
    if (LobbyList.empty() && _lobbyClientsWaitingInQueue == 0) {
        SetLobbyClientsWaitingInQueue(1);
        LastClientCreatedDateTime = now;
        NextQueueClientTimespan = GetTimespanToNextClient();
        return true;
    }
    auto elapsed = now - LastClientCreatedDateTime;
    // The test for a zero or negative interval also protects the division below.
    if (NextQueueClientTimespan <= Platform::TimeSpan::Zero() || elapsed < NextQueueClientTimespan) return false;
    // Counts whole intervals, so a long absence brings several clients: 25 minutes at an interval
    // of 10 gives 2. The setter then cuts the sum down to the free places.
    auto n = static_cast<std::int32_t>(std::floor(elapsed.TotalMinutes() / NextQueueClientTimespan.TotalMinutes()));
    if (n < 1) return false;
    auto before = _lobbyClientsWaitingInQueue;
    SetLobbyClientsWaitingInQueue(_lobbyClientsWaitingInQueue + n);
    if (_lobbyClientsWaitingInQueue <= before) return false;
    // Growth of the queue does not restart the clock; only clients entering the lobby do.
    NextQueueClientTimespan = GetTimespanToNextClient();
    return true;
}

std::int32_t Lobby::UpdateLobbyList() {
    if (IsBelvyInLobby()) return 0;
    // Until the first date is completed only one client is let in, whatever the queue holds.
    std::int32_t limit = _gameState->Player.Stats.GetIntStatValue("datesCompleted") == 0 ? 1 : MAX_CLIENTS_IN_LOBBY;
    auto clients = static_cast<std::int32_t>(LobbyList.size());
    // A new game starts with 3 waiting and an empty lobby: the limit of 1 lets one in and 2 stay
    // queued. The inner max keeps the upper bound from falling below 0, which std::clamp requires,
    // since QueueForLoading can store an unclamped value.
    std::int32_t n = std::clamp(limit - clients, 0, std::max(0, _lobbyClientsWaitingInQueue));
    Logger::Instance().Log(fmt::format("Creating {0} new characters in the lobby.", n) +
                           fmt::format("Reasons: {0} clients waiting, {1} characters in the lobby.",
                                       _lobbyClientsWaitingInQueue, clients));
    if (n > 0) {
        LastClientCreatedDateTime = ProgressionClock::UtcNow();
        NextQueueClientTimespan = GetTimespanToNextClient();
        // Clients are added one at a time because CreateLobbyClient looks at the lobby, including
        // those who have just entered, to vary the next one.
        for (std::int32_t i = 0; i < n; ++i) LobbyList.push_back(CreateLobbyClient());
    }
    // Runs after the additions so that the clamp sees the new lobby size, and also when n is 0,
    // which brings a loaded queue value back into range.
    SetLobbyClientsWaitingInQueue(_lobbyClientsWaitingInQueue - n);
    return n;
}

// Acts only when exactly one place is free. With 12 seconds left the wait becomes 30; an overdue
// client is pushed back in the same way.
void Lobby::EnforceMinimumTimerForSceneEntry() {
    auto remaining = TimeSpanToNextClient();
    const auto minimum = Platform::TimeSpan::FromSeconds(MINIMUM_TIMER_ON_ENTRY_SECONDS);
    if (LobbyList.size() != 2 || remaining >= minimum) return;
    // Someone already queued could enter at the next UpdateLobbyList without regard to the timer,
    // so the queue has to be emptied too.
    if (_lobbyClientsWaitingInQueue > 0) SetLobbyClientsWaitingInQueue(0);
    LastClientCreatedDateTime = ProgressionClock::UtcNow();
    NextQueueClientTimespan = minimum;
    Logger::Instance().Log(
        fmt::format("Lobby timer enforced minimum of {0}s on scene entry. ", MINIMUM_TIMER_ON_ENTRY_SECONDS) +
        fmt::format("Previous remaining: {0:.1f}s", remaining.TotalSeconds()));
}

// Draws against a cumulative table: rows 1 to 4 hold the percentages for 1 to 4 stars, and the
// reputation band picks the column, with column 0 for a band outside 1 to 5. With 10, 20, 30 and
// 40, a draw of 25 is past 10 but below 30 and gives 2 stars. The last return takes whatever the
// first three rows leave, so the rows need to add up to 100.
std::int32_t Lobby::GetOccupationStarRating() {
    auto table = GenerationTable::Get("star_rating_probabilities");
    auto band = ReputationBand();
    auto column = band >= 1 && band <= 5 ? band : 0;
    auto& p = _starRatingProbabilities;
    for (std::int32_t i = 0; i < 4; ++i) p[static_cast<std::size_t>(i)] = TableCells::Int(table, i + 1, column);
    auto max = _gameState->Progression.MaxJobStarRating;
    // Chances above the unlocked maximum are passed down one step at a time, so the steps must run
    // from the top. With a maximum of 2, the values 10, 20, 30, 40 become 10, 20, 70, 0 and then
    // 10, 90, 0, 0.
    if (max <= 3) {
        p[2] += p[3];
        p[3] = 0;
    }
    if (max <= 2) {
        p[1] += p[2];
        p[2] = 0;
    }
    if (max <= 1) {
        p[0] += p[1];
        p[1] = 0;
    }
    auto r = RandomToolbox::Range(0, 100, Deterministic);
    if (r < p[0]) return 1;
    if (r < p[0] + p[1]) return 2;
    if (r < p[0] + p[1] + p[2]) return 3;
    return 4;
}

// Makes the result independent of the order in which stereotypes were unlocked, and lists each one
// once. Callers that take the first entry rely on this.
std::vector<Stereotype> Lobby::UnlockedInEnumerationOrder() const {
    std::vector<Stereotype> unlocked;
    for (int i = 0; i < NumberOfStereotypes; ++i) {
        auto s = static_cast<Stereotype>(i);
        auto& list = _gameState->Progression.StereotypesUnlocked;
        if (std::find(list.begin(), list.end(), s) != list.end()) unlocked.push_back(s);
    }
    return unlocked;
}

// Favours stereotypes that have been absent longest. It also leaves the unlocked ones in
// _workingStereotypes, which CreateLobbyClient reads right afterwards to advance the counters.
Stereotype Lobby::GetClientStereotype() {
    _workingStereotypes = UnlockedInEnumerationOrder();
    if (_workingStereotypes.empty()) return Stereotype::Glam;
    auto& counters = _clientsSinceStereotypeInLobby;
    // A loaded save may hold a list of another length; new entries get the start value, as if that
    // stereotype had never come.
    counters.resize(NumberOfStereotypes, CLIENTS_SINCE_STEREOTYPE_START_VALUE);
    // Whoever is in the lobby now has been absent for no clients at all. Their weight of 0 keeps
    // the stereotype out of the draw below.
    for (auto& client : LobbyList)
        if (client && ValidStereotype(client->Stereotype)) counters[static_cast<std::size_t>(client->Stereotype)] = 0;
    bool allZero = true;
    for (auto s : _workingStereotypes) {
        auto& counter = counters[static_cast<std::size_t>(s)];
        // A stereotype that has not come since it was unlocked comes now.
        if (counter == CLIENTS_SINCE_STEREOTYPE_START_VALUE) {
            counter = 0;
            return s;
        }
        if (counter != 0) allZero = false;
    }
    // With no weight anywhere, a weighted draw has nothing to go by, so the unlocked ones get
    // equal chances.
    if (allZero) return ArrayToolbox::GetRandom(_workingStereotypes, Deterministic);
    _stereotypeGroup.Clear();
    for (auto s : _workingStereotypes) {
        auto counter = counters[static_cast<std::size_t>(s)];
        // The counter itself is the weight: a stereotype absent for 6 clients is three times as
        // likely as one absent for 2.
        if (counter > 0) _stereotypeGroup.AddElement(s, static_cast<float>(counter), true);
    }
    _stereotypeGroup.RecalculateWeighting();
    return _stereotypeGroup.GetRandomElement(Deterministic);
}

std::shared_ptr<Character> Lobby::CreateLobbyClient() {
    auto client = Character::Create(_gameState->GenerateID());
    CharacterCreationParameters parameters;
    parameters.setupJuicySecrets = true;
    parameters.stereotype = GetClientStereotype();
    // Only unlocked stereotypes are advanced. A locked one keeps its start value, which is what
    // GetClientStereotype looks for once it is unlocked.
    for (auto s : _workingStereotypes) ++_clientsSinceStereotypeInLobby[static_cast<std::size_t>(s)];
    if (ValidStereotype(parameters.stereotype))
        _clientsSinceStereotypeInLobby[static_cast<std::size_t>(parameters.stereotype)] = 0;

    Gender gender = RandomToolbox::RandomBool(Deterministic) ? Gender::Male : Gender::Female;
    // Overrides the coin toss in 15 of 100 cases, which leaves 42.5 percent each for men and
    // women.
    if (RandomToolbox::ProbabilityCheck(15, 100, Deterministic)) gender = Gender::NonBinary;
    auto allHave = [&](auto predicate) { return std::all_of(LobbyList.begin(), LobbyList.end(), predicate); };
    // Keeps a third client from having the same gender as the two before.
    if (LobbyList.size() >= 2 && allHave([&](auto& c) { return c->Gender == gender; })) {
        if (gender == Gender::NonBinary)
            gender = RandomToolbox::RandomBool(Deterministic) ? Gender::Male : Gender::Female;
        else
            gender = gender == Gender::Male ? Gender::Female : Gender::Male;
    }
    AttractedTo attraction = CharacterCreator::GetRandomAttractionForGender(gender, false);
    // If nobody in the lobby is heterosexual, the newcomer is made so. This replaces the gender as
    // well and can undo the balancing above: after two gay men, a straight man may still follow.
    if (!LobbyList.empty() && allHave([](auto& c) { return !c->IsHeterosexual(); })) {
        bool man = RandomToolbox::RandomBool(Deterministic);
        gender = man ? Gender::Male : Gender::Female;
        attraction = man ? AttractedTo::Women : AttractedTo::Men;
    } else if (LobbyList.size() >= 2 && allHave([](auto& c) { return c->IsHeterosexual(); })) {
        // Here the gender stays and only the attraction is drawn again, since everyone present is
        // heterosexual.
        attraction = CharacterCreator::GetRandomAttractionForGender(gender, true);
    }
    parameters.gender = gender;
    parameters.attractedTo = attraction;
    parameters.occupationAffluence = GetOccupationStarRating();
    CharacterCreator::SetupSpecificCharacter(*client, parameters, false);
    Logger::Instance().Log(fmt::format("Created lobby character {0} - {1}, {2}, {3}.", client->DisplayName(),
                                       Name(client->Stereotype), Name(client->Gender), Name(client->AttractedTo)));
    return client;
}

// Replaces the lobby with a non-binary client, a gay or lesbian one and a heterosexual one, all of
// the first unlocked stereotype. The three fill every place, so UpdateClientQueue adds nobody
// until one leaves.
void Lobby::SetupPostOnboardingLobbyList() {
    LobbyList.clear();
    auto unlocked = UnlockedInEnumerationOrder();
    Stereotype stereotype = unlocked.empty() ? Stereotype::Glam : unlocked.front();
    auto add = [&](Gender gender, AttractedTo attraction, NonBinaryType nonBinaryType) {
        CharacterCreationParameters parameters;
        parameters.gender = gender;
        parameters.attractedTo = attraction;
        parameters.nonBinaryType = nonBinaryType;
        parameters.stereotype = stereotype;
        parameters.setupJuicySecrets = true;
        parameters.occupationAffluence = GetOccupationStarRating();
        auto client = Character::Create(_gameState->GenerateID());
        CharacterCreator::SetupSpecificCharacter(*client, parameters, false);
        LobbyList.push_back(client);
    };
    add(Gender::NonBinary, CharacterCreator::GetRandomAttractionForGender(Gender::NonBinary, false),
        NonBinaryType::Unisex);
    // One toss decides both clients, who are drawn to the same gender: either a gay man and a
    // straight woman, or a lesbian woman and a straight man.
    bool man = RandomToolbox::RandomBool(Deterministic);
    add(man ? Gender::Male : Gender::Female, man ? AttractedTo::Men : AttractedTo::Women, NonBinaryType::None);
    add(man ? Gender::Female : Gender::Male, man ? AttractedTo::Men : AttractedTo::Women, NonBinaryType::None);
    LastClientCreatedDateTime = ProgressionClock::UtcNow();
    NextQueueClientTimespan = GetTimespanToNextClient();
}

// --- Black book ---

std::vector<std::shared_ptr<Character>> Lobby::SuitableCandidates(const Character& client) const {
    // Returns its own list of shared pointers, so callers can remove characters from
    // CandidatesList while walking through the result.
    std::vector<std::shared_ptr<Character>> suitable;
    for (auto& candidate : CandidatesList)
        if (candidate && IsMutuallySuitable(client, *candidate)) suitable.push_back(candidate);
    return suitable;
}

// Covers every unlocked stereotype once before repeating any, judged only by the candidates passed
// in. After that the rarer ones are favoured.
Stereotype Lobby::GetCandidateStereotype(const std::vector<std::shared_ptr<Character>>& existing) {
    auto unlocked = UnlockedInEnumerationOrder();
    if (unlocked.empty()) return Stereotype::Glam;
    auto countOf = [&](Stereotype s) {
        return static_cast<std::int32_t>(
            std::count_if(existing.begin(), existing.end(), [s](auto& c) { return c->Stereotype == s; }));
    };
    _workingStereotypes.clear();
    for (auto s : unlocked)
        if (countOf(s) == 0) _workingStereotypes.push_back(s);
    if (!_workingStereotypes.empty()) return ArrayToolbox::GetRandom(_workingStereotypes, Deterministic);
    _stereotypeGroup.Clear();
    bool anyWeight = false;
    for (auto s : unlocked) {
        // Counts of 1 and 4 give weights of 4 and 1. From 5 on the weight is 0, and if that holds
        // for all of them, they are set to equal weights below.
        auto weight = std::max(5 - countOf(s), 0);
        anyWeight = anyWeight || weight > 0;
        _stereotypeGroup.AddElement(s, static_cast<float>(weight), true);
    }
    if (!anyWeight) _stereotypeGroup.SetAllWeights(1);
    _stereotypeGroup.RecalculateWeighting();
    return _stereotypeGroup.GetRandomElement(Deterministic);
}

// Picks an attraction that takes in the client's own gender, as IsMutuallySuitable needs it to.
// The rare wide attractions are tried first, then the narrow ones that fit the client. The order
// of the tests decides how many random draws are made.
AttractedTo Lobby::GetCandidateAttraction(Gender gender, const Character& client) {
    const auto& odds = CharacterCreator::SexualityProbabilties();
    auto oneIn = [](std::int32_t n) { return RandomToolbox::ProbabilityCheck(1, n, Deterministic); };
    if (oneIn(odds.AttractedToAll)) return AttractedTo::All;
    // MenWomen would leave out a non-binary client, so it is offered only when neither side is
    // non-binary.
    if (gender != Gender::NonBinary && client.Gender != Gender::NonBinary && oneIn(odds.MenWomenBisexual))
        return AttractedTo::MenWomen;
    if (client.IsHeterosexual()) return client.Gender == Gender::Male ? AttractedTo::Men : AttractedTo::Women;
    if (client.Gender == Gender::Male || client.Gender == Gender::Female) {
        bool male = client.Gender == Gender::Male;
        AttractedTo withNonBinary = male ? AttractedTo::NonBinaryAndMen : AttractedTo::NonBinaryAndWomen;
        if (gender == Gender::NonBinary) return withNonBinary;
        return oneIn(odds.MenWomenAttractedToGayNonBinary) ? withNonBinary
                                                           : (male ? AttractedTo::Men : AttractedTo::Women);
    }
    if (oneIn(odds.NonBinaryAttractedToNonBinaryAndMenOrWomen))
        return RandomToolbox::RandomBool(Deterministic) ? AttractedTo::NonBinaryAndMen : AttractedTo::NonBinaryAndWomen;
    return AttractedTo::NonBinary;
}

bool Lobby::UpdateCandidatesListForClient(const Character& client) {
    auto existing = SuitableCandidates(client);
    // The target counts only candidates suitable for this client: 2 pages with 5 suitable people
    // call for 8 - 5 = 3 new ones. A surplus creates nobody and removes nobody.
    auto count = std::max(_gameState->Progression.NumBlackBookPages * CANDIDATES_PER_BLACK_BOOK_PAGE -
                              static_cast<std::int32_t>(existing.size()),
                          0);
    Logger::Instance().Log(
        fmt::format("Creating {0} new characters in the black book for {1}.", count, client.DisplayName()));
    if (count == 0) return false;
    CharacterCreationParameters parameters;
    for (std::int32_t i = 0; i < count; ++i) {
        auto candidate = Character::Create(_gameState->GenerateID());
        parameters.stereotype = GetCandidateStereotype(existing);
        parameters.gender = CharacterCreator::GetRandomGenderForAttraction(client.AttractedTo);
        parameters.attractedTo = GetCandidateAttraction(parameters.gender, client);
        parameters.occupationAffluence = GetOccupationStarRating();
        CharacterCreator::SetupSpecificCharacter(*candidate, parameters, false);
        candidate->AddGameStateData(false);
        // Adding the newcomer here lets GetCandidateStereotype count it in the next round;
        // otherwise one call could keep choosing the same missing stereotype.
        existing.push_back(candidate);
        CandidatesList.push_back(candidate);
    }
    return true;
}

// Makes room by dropping at most one candidate. If everyone suitable is pinned or has been on a
// date, nobody goes and the black book grows by one.
void Lobby::MoveOnlineCandidateToBlackBook(const std::shared_ptr<Character>& onlineCandidate, const Character& client) {
    if (!onlineCandidate) return;
    if (auto& history = _gameState->ClientDatingHistory) {
        auto& online = history->OnlineCandidates;
        online.erase(std::remove(online.begin(), online.end(), onlineCandidate), online.end());
    }
    const std::string& name = onlineCandidate->DisplayName();
    if (std::find(CandidatesList.begin(), CandidatesList.end(), onlineCandidate) != CandidatesList.end()) {
        Logger::Instance().Log("Online character " + name + " is already in the BlackBook. Skipping move.");
        return;
    }
    std::shared_ptr<Character> evicted;
    std::int32_t lowest = 0;
    for (auto& candidate : CandidatesList) {
        if (!candidate || IsPinnedCandidate(*candidate) || HasBeenOnDate(*candidate) ||
            !IsMutuallySuitable(client, *candidate))
            continue;
        auto score = CharacterScoring::ScoreStereotype(client, *candidate);
        // The strict comparison keeps the earliest of equal scores: with 1, -1, -1 the second
        // candidate goes. The value of lowest means nothing until evicted is set.
        if (!evicted || score < lowest) {
            evicted = candidate;
            lowest = score;
        }
    }
    if (evicted) {
        Logger::Instance().Log(fmt::format(
            "Removing {0} (stereotype score: {1}) to make room for online character {2} with gender {3} and "
            "attracted to {4}",
            evicted->DisplayName(), lowest, name, Name(onlineCandidate->Gender), Name(onlineCandidate->AttractedTo)));
        _gameState->RemoveCharacter(evicted, false);
    }
    CandidatesList.push_back(onlineCandidate);
    Logger::Instance().Log("Moved online character " + name + " to the BlackBook.");
}

// Characters without online state never match. Only the lobby and the black book are searched, not
// the OnlineCandidates of the dating history.
bool Lobby::IsOnlineIDAlreadyInAgency(const std::string& onlineId) const {
    auto matches = [&](const std::shared_ptr<Character>& c) {
        return c && c->OnlineState && VXToolbox::StringToolbox::Compare(c->OnlineState->ID(), onlineId);
    };
    return std::any_of(LobbyList.begin(), LobbyList.end(), matches) ||
           std::any_of(CandidatesList.begin(), CandidatesList.end(), matches);
}

void Lobby::RemoveAllUnpinnedCandidates() {
    // Copied first: removal changes the list.
    auto candidates = CandidatesList;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        auto& candidate = *it;
        if (!candidate) continue;
        if (IsPinnedCandidate(*candidate)) {
            Logger::Instance().Log(candidate->DisplayName() + " is pinned and won't be removed.");
            continue;
        }
        _gameState->RemoveCharacter(candidate, true);
    }
}

// Refreshes the list only when every suitable candidate has had a bad date. A single one without
// history, or without a bad date, ends the call. With no suitable candidates at all it goes on and
// simply fills the list.
void Lobby::CheckAndForceUpdateCandidateListForBelvy(const Character& belvy, const ClientDatingHistory& history) {
    auto suitable = SuitableCandidates(belvy);
    for (auto& candidate : suitable) {
        auto withCandidate = history.GetHistoryWithCandidate(candidate->ID());
        if (!withCandidate || !withCandidate->HadBadDate()) return;
    }
    ArrayToolbox::Shuffle(suitable, Deterministic);
    // Up to half a page's worth goes per page: with 2 pages and 8 suitable candidates, 4 random
    // ones leave and UpdateCandidatesListForClient creates 4. Pins are not considered here.
    auto count = std::min(static_cast<std::size_t>(std::max(0, 2 * _gameState->Progression.NumBlackBookPages)),
                          suitable.size());
    for (std::size_t i = 0; i < count; ++i) _gameState->RemoveCharacter(suitable[i], false);
    UpdateCandidatesListForClient(belvy);
}

// Drops the unpinned suitable candidates who entered earliest, two from 3 pages on and otherwise
// one. Equal entry times keep black-book order, and fewer go when not enough are unpinned.
void Lobby::RemoveCandidatesForClientGenderSexuality(const Character& client) {
    std::vector<std::shared_ptr<Character>> unpinned;
    for (auto& candidate : SuitableCandidates(client))
        if (!IsPinnedCandidate(*candidate)) unpinned.push_back(candidate);
    auto enteredAt = [](const std::shared_ptr<Character>& c) {
        return c->GameState ? c->GameState->EnterDateTime() : Platform::DateTime{};
    };
    std::stable_sort(unpinned.begin(), unpinned.end(), [&](auto& a, auto& b) { return enteredAt(a) < enteredAt(b); });
    std::size_t toRemove = std::min<std::size_t>(_gameState->Progression.NumBlackBookPages >= 3 ? 2 : 1,
                                                 unpinned.size());
    for (std::size_t i = 0; i < toRemove; ++i) _gameState->RemoveCharacter(unpinned[i], true);
    Logger::Instance().Log(fmt::format("Removed {0} candidates for {1}.", toRemove, client.DisplayName()));
}

void Lobby::RemoveAllUnpinnedCandidatesForClientGenderSexulity(const Character& client) {
    for (auto& candidate : SuitableCandidates(client))
        if (!IsPinnedCandidate(*candidate)) _gameState->RemoveCharacter(candidate, true);
}

} // namespace QOVA::Model
