/*
 * Holds the life of one saved game and the process-wide slot for the game being played. Set fills
 * that slot, points the shared lookups at it and tells listeners. A date runs from StartDate,
 * which adds an entry to the client's history with the candidate, to EndDate, which reads that
 * entry's outcome and decides who leaves through RemoveCharacter. GenerateID and RemoveCharacter
 * share the set of used ids. After a load PostDeserialize has to run, because the client is saved
 * only as an id and the links between the records are made in code.
 */
#include "model/state/GameState.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/TownNameGenerator.h"
#include "model/characters/generation/BelvyCharacterCreator.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/dates/DateVenueHelper.h"
#include "model/progression/CurrentPlayer.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameStateProcessor.h"
#include "model/text/GameTextSubjectProvider.h"

namespace QOVA::Model {
namespace {

// A function-local static is built on first use, so code that runs during static initialisation
// can ask for the slot too.
std::shared_ptr<GameState>& CurrentStateSlot() {
    static std::shared_ptr<GameState> current;
    return current;
}

Logger& Log() { return Logger::Instance(); }

// OnlineState is read only after IsOnlineCharacter has said yes; keep this order.
bool IsFriendsOnlineCharacter(const Character& c) { return c.IsOnlineCharacter() && c.OnlineState->IsFriend(); }

// Someone without a personality counts as the lowest affluence, so callers need no null check.
std::int32_t AffluenceOf(const Character& c) {
    return c.Personality ? c.Personality->Affluence() : CharacterPersonality::MIN_AFFLUENCE;
}

// Removes the first entry that is this very object.
bool RemoveFirst(std::vector<std::shared_ptr<Character>>& list, const std::shared_ptr<Character>& character) {
    auto it = std::find(list.begin(), list.end(), character);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Screens and the text service reach the running game's people through these.
void ConnectCurrentStateLookups() {
    // The lookups read the slot at each call and keep no state pointer, so they stay valid when
    // another game is set or the slot is emptied.
    CurrentPlayer::SetProvider([]() -> Player* {
        auto& state = CurrentStateSlot();
        return state ? &state->Player : nullptr;
    });
    GameTextSubjectProvider::GameStateLookups lookups;
    lookups.PlayerAvatar = [] { return CurrentStateSlot() ? CurrentStateSlot()->Player.Avatar : nullptr; };
    lookups.Client = [] { return CurrentStateSlot() ? CurrentStateSlot()->Client() : nullptr; };
    lookups.Candidate = [] { return CurrentStateSlot() ? CurrentStateSlot()->Candidate() : nullptr; };
    // Builds one lookup per staff role from a pointer to member: outside a date each gives null,
    // during one it gives that role's character.
    auto dateCharacter = [](std::shared_ptr<Character> DateCharacters::*member) {
        return [member]() -> std::shared_ptr<Character> {
            auto& state = CurrentStateSlot();
            if (!state || !state->Date) return nullptr;
            return state->Date->Characters.*member;
        };
    };
    lookups.VenueManager = dateCharacter(&DateCharacters::Manager);
    lookups.VenueChef = dateCharacter(&DateCharacters::Chef);
    lookups.VenueWaiter = dateCharacter(&DateCharacters::Waiter);
    GameTextSubjectProvider::SetGameStateLookups(std::move(lookups));
}

} // namespace

Event<const std::shared_ptr<GameState>&> GameState::OnGameStateChanged;

// The lobby receives a reference to this state while it is still being built, so it can rely only
// on members set up before this point.
GameState::GameState() : PersistentCharacters(std::make_shared<Model::PersistentCharacters>()) {
    Lobby = std::make_shared<Model::Lobby>(*this);
    ConnectRecords();
    TownName = TownNameGenerator::GenerateTownName();
    CreationDate = ProgressionClock::UtcNow();
}

GameState::~GameState() = default;

void GameState::ConnectRecords() {
    Player.Achievements.Init(Player.Stats);
    Player.DailyChallenges.Init(Player.Stats);
    // The callback keeps a plain this. That holds because a GameState cannot be copied or moved,
    // so its Progression member never outlives or leaves it.
    Progression.OnBelvyUnlocked = [this] { OnBelvyUnlockedAsClient(); };
}

// The slot changes before the event, so a listener that calls Current() already sees the new
// state. The slot's hold on the old state ends before listeners run. Null is allowed and leaves no
// current game.
void GameState::Set(std::shared_ptr<GameState> state) {
    ConnectCurrentStateLookups();
    CurrentStateSlot() = std::move(state);
    OnGameStateChanged(CurrentStateSlot());
}

const std::shared_ptr<GameState>& GameState::Current() { return CurrentStateSlot(); }

// Draws until the number is unused and records it before returning, so two calls cannot hand out
// the same id. An id becomes free again only when RemoveCharacter is called with reuseId.
std::int32_t GameState::GenerateID() {
    std::int32_t id = 0;
    do {
        id = VXToolbox::RandomToolbox::Range(1, std::numeric_limits<std::int32_t>::max(), true);
    } while (_idList.count(id) > 0);
    _idList.insert(id);
    return id;
}

// Null clears the client. The flag passed to AddGameStateData is true here and false in
// SetCandidate.
void GameState::SetClient(std::shared_ptr<Character> client) {
    _client = std::move(client);
    if (_client) _client->AddGameStateData(true);
}

void GameState::SetCandidate(std::shared_ptr<Character> candidate) {
    _candidate = std::move(candidate);
    if (_candidate) _candidate->AddGameStateData(false);
}

// Needs client, candidate and history together. The fallback record is not stored anywhere, so
// callers never get null but whatever they write to it is lost.
std::shared_ptr<ClientDatingHistoryWithCandidate> GameState::CurrentClientCandidateHistory() {
    if (!_client || !_candidate || !ClientDatingHistory) {
        Log().LogError(
            "Called CurrentClientCandidateHistory without Client or Candidate. A temporary one has been created");
        return std::make_shared<ClientDatingHistoryWithCandidate>();
    }
    return ClientDatingHistory->GetOrCreateHistoryWithCandidate(_candidate->ID());
}

// Returns the first match in a fixed order: client, candidate, venue staff, salesperson, temporary
// people, lobby, candidates. Null means that nobody has the id. PostDeserialize relies on this to
// find the client while _client is still empty.
std::shared_ptr<Character> GameState::GetCharacterByID(std::int32_t id) const {
    auto is = [id](const std::shared_ptr<Character>& c) { return c && c->ID() == id; };
    if (is(_client)) return _client;
    if (is(_candidate)) return _candidate;
    if (PersistentCharacters) {
        for (auto& [venue, staff] : PersistentCharacters->VenueStaff) {
            if (!staff) continue;
            if (is(staff->Manager)) return staff->Manager;
            if (is(staff->Chef)) return staff->Chef;
        }
        if (is(PersistentCharacters->RoseOrKnickersSalesperson)) return PersistentCharacters->RoseOrKnickersSalesperson;
    }
    // as_const gives the three list pointers one type: this method is const, which makes
    // TemporaryCharacters const, but not the lists reached through the Lobby pointer.
    for (const auto* list :
         {&TemporaryCharacters, &std::as_const(Lobby->LobbyList), &std::as_const(Lobby->CandidatesList)})
        for (auto& c : *list)
            if (is(c)) return c;
    return nullptr;
}

// Does nothing for anyone but an online friend, so RemoveCharacter can call it in each of its
// branches.
void GameState::StartFriendCooldown(const Character& character, const std::string& ending) {
    if (!IsFriendsOnlineCharacter(character)) return;
    Online.SetFriendCooldown(character.OnlineState->ID());
    Log().Log("Started PhoneAFriend cooldown for friend '" + character.OnlineState->FriendName() + "' (" +
              character.OnlineState->ID() + ")" + ending);
}

// Takes the character out of the three lists and out of the client or candidate role. The argument
// may be a reference to _client or to a list entry, which the steps below clear or erase, so from
// here on only the local copy is used.
void GameState::RemoveCharacter(const std::shared_ptr<Character>& character, bool reuseId) {
    if (!character) return;
    // Held here: the lists below may hold the last other reference.
    std::shared_ptr<Character> keep = character;
    const std::string& name = keep->DisplayName();
    const std::pair<std::vector<std::shared_ptr<Character>>*, const char*> lists[] = {
        {&Lobby->LobbyList, " from lobby."},
        {&Lobby->CandidatesList, " from candidates list."},
        {&TemporaryCharacters, " from temporary characters."},
    };
    for (auto& [list, where] : lists) {
        if (!RemoveFirst(*list, keep)) continue;
        // The id is released only along with a list entry. With reuseId false it stays taken, so
        // old history records keyed by it cannot come to mean a new person.
        if (reuseId) _idList.erase(keep->ID());
        Log().Log("Removed " + name + where);
    }
    if (keep == _client) {
        StartFriendCooldown(*keep, " (was client).");
        // Friend candidates leave with the client. This calls back into RemoveCharacter for each
        // of them, and if one is the current candidate, _candidate is cleared there.
        RemoveAllOnlineFriendCandidates();
        _client = nullptr;
        Log().Log(name + " is the client. Removing them from the game state.");
    } else if (keep == _candidate) {
        StartFriendCooldown(*keep, " (was candidate).");
        _candidate = nullptr;
        Log().Log(name + " is the candidate. Removing them from the game state.");
    } else {
        StartFriendCooldown(*keep, " (was neither client or candidate).");
        Log().Log(name + " was neither the client nor the candidate.");
    }
}

void GameState::RemoveAllOnlineFriendCandidates() {
    // Collected first, because RemoveCharacter erases from CandidatesList and would invalidate a
    // loop running over it.
    std::vector<std::shared_ptr<Character>> friends;
    for (auto& c : Lobby->CandidatesList)
        if (c && IsFriendsOnlineCharacter(*c)) friends.push_back(c);
    for (auto& c : friends) {
        Log().Log("Removing online friend candidate '" + c->OnlineState->FriendName() + "' (" + c->OnlineState->ID() +
                  ") because the client has left.");
        RemoveCharacter(c, false);
    }
}

// Creates the date and, when there is a candidate, its history entry. Without a candidate the date
// still starts, but history, achievement, secrets and voice are left alone.
void GameState::StartDate(DateVenue venue) {
    auto staff = PersistentCharacters->GetOrCreateVenueStaff(venue, *this);
    Date = std::make_shared<Model::Date>(*this, venue, staff);
    if (!ClientDatingHistory) ClientDatingHistory = std::make_shared<Model::ClientDatingHistory>();
    Log().Log("Starting date at venue " + Platform::EnumInfo<DateVenue>::ToString(venue) + ".");
    Player.DailyChallenges.ReportEvent(ChallengeEventType::ArrivedAtDate, Date->PreDateInfo->MinutesUntilDate);
    if (!_candidate) return;

    auto history = ClientDatingHistory->GetOrCreateHistoryWithCandidate(_candidate->ID());
    history->CandidateGender = _candidate->Gender;
    // Added before the gender check below, so tonight's date counts towards the achievement.
    history->Dates.emplace_back(venue, Date->PreDateInfo->WasLate());

    // Marks each gender this client has dated. Dates with genders 0 and 1 give {true, true, false}
    // and unlock nothing; a later one with gender 2 completes the set. The history is dropped with
    // the client, so the count starts over for the next one.
    bool genders[3] = {false, false, false};
    for (auto& [id, withCandidate] : ClientDatingHistory->Candidates) {
        if (!withCandidate || withCandidate->Dates.empty()) continue;
        auto g = static_cast<int>(withCandidate->CandidateGender);
        if (g >= 0 && g < 3) genders[g] = true;
    }
    if (genders[0] && genders[1] && genders[2]) Player.Achievements.UnlockAchievement("#achievement8");

    // Made once: a candidate who already has secrets keeps them on later dates.
    if (_candidate->Personality && !_candidate->Personality->HasJuicySecrets())
        CharacterPersonalityCreator::SetupJuicySecrets(*_candidate->Personality);

    auto candidateState = _candidate->GameState ? _candidate->GameState->CandidateState : nullptr;
    if (candidateState && !candidateState->HasBeenOnDate) {
        // Rolls again until the candidate sounds different from the client. HasBeenOnDate limits
        // this to the first date, so a voice the player has heard does not change later.
        while (_client && _candidate->SpeechVoice == _client->SpeechVoice)
            _candidate->SpeechVoice = static_cast<VoiceType>(VXToolbox::RandomToolbox::Next(5, true));
        candidateState->HasBeenOnDate = true;
    }
}

// Settles the date's outcome, then clears it. A match removes both client and candidate, a third
// strike removes the client, and anything else keeps both for another date.
void GameState::EndDate() {
    if (!Date) {
        Log().LogWarning("EndDate called without a date.");
        return;
    }
    Date->Characters.RemoveFromGameState(*this);
    // Local copies, because RemoveCharacter clears _client and _candidate while the code below
    // still needs both people.
    auto client = _client;
    auto candidate = _candidate;
    if (ClientDatingHistory && candidate) {
        auto history = ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
        if (candidate->Personality && Date->CheckForCandidatePersonalityChanges(*candidate->Personality))
            if (auto state = candidate->GameState ? candidate->GameState->CandidateState : nullptr)
                state->IsPinned = true;
        bool dropped = false;
        auto* current = history->CurrentDate();
        if (current && DateHistory::IsMatch(current->Outcome)) {
            auto& stats = Player.Stats;
            if ((client && AffluenceOf(*client) == 4) || AffluenceOf(*candidate) == 4)
                stats.UpdateStat("vipMatchesMade");
            if ((client && IsFriendsOnlineCharacter(*client)) || IsFriendsOnlineCharacter(*candidate))
                stats.UpdateStat("friendsWithSuccessfulDates");
            Player.DailyChallenges.ReportEvent(ChallengeEventType::MatchMadeWithStrikes,
                                               Date->MaxStrikes - Date->Strikes);
            RemoveCharacter(client, false);
            RemoveCharacter(candidate, false);
            ClientDatingHistory = nullptr;
            dropped = true;
            stats.UpdateStat("matchesMade");
            if (client) stats.UpdateStat(client->GetGenderAttractedToStatString());
        } else if (client && ClientDatingHistory->NumStrikes() > 2 && !client->IsBelvyTressil()) {
            Log().Log("Client " + client->DisplayName() + " has reached 3 strikes. Removing from GameState.");
            RemoveCharacter(client, false);
            ClientDatingHistory = nullptr;
            dropped = true;
        }
        if (dropped) {
            // Since strikes cannot drop Belvy, arriving here with Belvy as client means a match
            // was made. The flag keeps OnBelvyUnlockedAsClient from bringing Belvy back.
            if (client && client->IsBelvyTressil())
                Progression.DefeatedBelvy = true;
            else if (Progression.CanPinCandidates)
                Lobby->RemoveAllUnpinnedCandidates();
        } else if (client && client->IsBelvyTressil()) {
            // Reached only when nobody was dropped, so ClientDatingHistory is still set and can be
            // dereferenced.
            Lobby->CheckAndForceUpdateCandidateListForBelvy(*client, *ClientDatingHistory);
        }
    }
    // True only after the very first date, because datesCompleted is raised further down. Raising
    // it earlier would skip this lobby setup.
    if (Player.Stats.GetIntStatValue("datesCompleted") == 0) Lobby->SetupPostOnboardingLobbyList();
    Player.DailyChallenges.ReportEvent(ChallengeEventType::DateCompletedAtDifficulty,
                                       static_cast<int>(DateVenueHelper::GetDifficultyForVenue(Date->Venue)));
    // Cleared only after the venue's difficulty has been reported from it.
    Date = nullptr;
    Player.Stats.UpdateStat("datesCompleted");
    Log().Log(fmt::format("Ending date. Dates completed: {0}", Player.Stats.GetIntStatValue("datesCompleted")));
}

void GameState::Prestige(const std::string& newTownName) {
    // The old name and agency progress are recorded first, as the next lines overwrite both.
    // _idList is kept, so new characters do not reuse ids from earlier towns.
    PreviousTowns.emplace_back(TownName, Progression.AgencyProgression);
    TownName = newTownName;
    Player.Prestige();
    Progression.ResetForPrestige();
    Lobby = std::make_shared<Model::Lobby>(*this);
    PersistentCharacters = std::make_shared<Model::PersistentCharacters>();
}

void GameState::OnBelvyUnlockedAsClient() {
    if (Lobby->IsBelvyInLobby() || Progression.DefeatedBelvy) return;
    // Belvy becomes the sole lobby entry. The people cleared here do not go through
    // RemoveCharacter, so their ids stay taken.
    Lobby->LobbyList.clear();
    Lobby->LobbyList.push_back(BelvyCharacterCreator::CreateBelvy());
}

// The lobby and persistent characters must exist before the client is looked up, because
// GetCharacterByID searches them. An id that matches nobody leaves the game without a client.
void GameState::PostDeserialize() {
    if (!Lobby) Lobby = std::make_shared<Model::Lobby>(*this);
    Lobby->SetGameState(*this);
    if (!PersistentCharacters) PersistentCharacters = std::make_shared<Model::PersistentCharacters>();
    if (_serializedProperties) {
        SetClient(GetCharacterByID(_serializedProperties->ClientID));
        _serializedProperties.reset();
    }
    ConnectRecords();
}

// The strings are the keys in save files, so renaming one loses that value from existing saves.
// PreDateInfo, _client and _candidate are not listed; the client returns through
// _serializedProperties. GameStateProcessor uses the keys "Player" and "_serializedProperties"
// directly.
void GameState::Describe(Platform::DataTreeSchema<GameState>& s) {
    using G = GameState;
    s.Member("CreationDate", &G::CreationDate)
        .Member("Progression", &G::Progression)
        .Member("PreviousTowns", &G::PreviousTowns)
        .Member("Player", &G::Player)
        .Member("Tutorial", &G::Tutorial)
        .Member("Online", &G::Online)
        .Member("TownName", &G::TownName)
        .Member("Lobby", &G::Lobby)
        .Member("TemporaryCharacters", &G::TemporaryCharacters)
        .Member("PersistentCharacters", &G::PersistentCharacters)
        .Member("ClientDatingHistory", &G::ClientDatingHistory)
        .Member("Date", &G::Date)
        .Member("Letters", &G::Letters)
        .Member("_idList", &G::_idList)
        .Member("_serializedProperties", &G::_serializedProperties)
        .Processor<GameStateProcessor>();
}

} // namespace QOVA::Model
