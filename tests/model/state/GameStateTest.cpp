/*
 * Plays the agency's road without any screen: a client is paired with a candidate, sent on a date,
 * and then matched, sent away or kept for another date. Further tests cover lookup by id,
 * prestige, saving and loading, and the unlocked state for developers. The steps have a fixed
 * order: client, dating history, candidate, StartDate, an outcome written into the current date,
 * EndDate. The state, the log and the character makers come from the base fixture, while the
 * current GameState and the random position are global, so a test that replays draws resets the
 * seed first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/BelvyCharacterCreator.h"
#include "model/matchmaking/ClientCandidatesListCreator.h"
#include "model/progression/CurrentPlayer.h"
#include "model/state/GameStateHelper.h"
#include "model/state/GameStateProcessor.h"
#include "model/state/StateTestSupport.h"
#include "model/text/GameTextSubjectProvider.h"
#include "platform/serialization/DataTreeSerializer.h"

using namespace QOVA::Model;
using GenerationTest::Fingerprint;
using GenerationTest::ModelLog;
using VXToolbox::RandomToolbox;

namespace GameStateTests {

class GameStateFlow : public StateTest::ShippedStateTest {
protected:
    bool Holds(const std::vector<std::shared_ptr<Character>>& list, const std::shared_ptr<Character>& c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    }
    int Stat(const GameState& game, const std::string& id) { return game.Player.Stats.GetIntStatValue(id); }

    // The agency's main road without any screen: a client from the lobby, the first candidate of
    // the black book, a date with a strike that ends in a match. Returns what the date left behind.
    std::string ScriptedDate(std::shared_ptr<GameState>& game, std::shared_ptr<Character>& client,
                             std::shared_ptr<Character>& candidate) {
        // The seed is reset before the state is made, so that the draws of its construction also
        // start from the same position. The checks in this helper are EXPECT_ because gtest's
        // ASSERT_ macros need a function that returns void.
        RandomToolbox::ResetSeed(777, 0);
        game = std::make_shared<GameState>();
        GameState::Set(game);
        auto& lobby = *game->Lobby;
        EXPECT_EQ(lobby.UpdateLobbyList(), 1);
        client = lobby.LobbyList.front();
        game->SetClient(client);
        game->ClientDatingHistory = std::make_shared<ClientDatingHistory>();
        EXPECT_TRUE(lobby.UpdateCandidatesListForClient(*client));
        ClientCandidatesListCreator::List list;
        ClientCandidatesListCreator::GetSortedCandidatesListForClient(*client, *game, list);
        EXPECT_EQ(list.size(), 4u);
        candidate = list.front();
        game->SetCandidate(candidate);

        game->StartDate(DateVenue::British);
        // This reference is good only until EndDate, which clears game->Date. What the result
        // string needs from the date is therefore written out before that call.
        auto& date = *game->Date;
        date.AddStrike(DateStrikeReason::CandidateOpinion);
        date.UpdateCharacterScore(Date::ScoringCharacter::Candidate, 4);
        std::ostringstream out;
        out << Fingerprint(*client) << Fingerprint(*candidate) << date.IsGoodWeather << "|" << date.MaxStrikes << "|"
            << date.Strikes << "|" << static_cast<int>(candidate->SpeechVoice) << "\n";
        for (auto& c : game->TemporaryCharacters) out << c->ID() << ":" << Fingerprint(*c);
        // No conversation runs here, so the outcome is written by hand. EndDate reads it, and
        // Success is what turns the pair into a match.
        game->CurrentClientCandidateHistory()->CurrentDate()->Outcome = DateOutcome::Success;
        game->EndDate();
        // The lists are written out after EndDate because it refills the lobby, and a replay has
        // to bring the same new clients.
        for (auto& c : lobby.LobbyList) out << c->ID() << ":" << Fingerprint(*c);
        for (auto& c : lobby.CandidatesList) out << c->ID() << ":" << Fingerprint(*c);
        for (auto id : game->IDs()) out << id << ",";
        return out.str();
    }
};

TEST_F(GameStateFlow, AScriptedDateEndsInAMatchThatLeavesTheAgency) {
    std::shared_ptr<GameState> game;
    std::shared_ptr<Character> client, candidate;
    ScriptedDate(game, client, candidate);

    EXPECT_EQ(game->Client(), nullptr);
    EXPECT_EQ(game->Candidate(), nullptr);
    EXPECT_EQ(game->ClientDatingHistory, nullptr);
    EXPECT_EQ(game->Date, nullptr);
    EXPECT_FALSE(Holds(game->LobbyList(), client));
    EXPECT_FALSE(Holds(game->CandidatesList(), candidate));
    EXPECT_EQ(game->GetCharacterByID(client->ID()), nullptr);
    EXPECT_EQ(game->GetCharacterByID(candidate->ID()), nullptr);
    // Their ids stay taken.
    EXPECT_TRUE(game->IsIDInUse(client->ID()));
    EXPECT_TRUE(game->IsIDInUse(candidate->ID()));
    EXPECT_TRUE(game->TemporaryCharacters.empty());

    EXPECT_EQ(Stat(*game, "matchesMade"), 1);
    EXPECT_EQ(Stat(*game, "datesCompleted"), 1);
    EXPECT_EQ(Stat(*game, client->GetGenderAttractedToStatString()), 1);
    // The test's own pointers keep both characters alive after the state has let go of them, so
    // they can still be examined.
    EXPECT_TRUE(candidate->CandidateState()->HasBeenOnDate);
    EXPECT_NE(candidate->SpeechVoice, client->SpeechVoice);
    EXPECT_TRUE(candidate->Personality->HasJuicySecrets());
    // The first completed date opens the lobby with its three fixed clients.
    ASSERT_EQ(game->LobbyList().size(), 3u);
    EXPECT_EQ(game->LobbyList()[0]->Gender, Gender::NonBinary);

    EXPECT_EQ(ModelLog::Count(log.messages, "Starting date at venue British."), 1);
    EXPECT_EQ(ModelLog::Count(log.messages, "Ending date. Dates completed: 1"), 1);
    EXPECT_EQ(
        ModelLog::Count(log.messages, client->DisplayName() + " is the client. Removing them from the game state."), 1);
    EXPECT_EQ(ModelLog::Count(log.messages,
                              candidate->DisplayName() + " is the candidate. Removing them from the game state."),
              1);
}

TEST_F(GameStateFlow, TheSameSeedReplaysTheSameDate) {
    std::shared_ptr<GameState> game1, game2;
    std::shared_ptr<Character> client1, candidate1, client2, candidate2;
    // Each run makes its own state and resets the seed, so equal strings mean that ids, traits and
    // new clients follow from the seeded draws and not from anything the first run left behind.
    auto first = ScriptedDate(game1, client1, candidate1);
    auto second = ScriptedDate(game2, client2, candidate2);
    EXPECT_EQ(first, second);
    EXPECT_EQ(client1->ID(), client2->ID());
    EXPECT_EQ(candidate1->ID(), candidate2->ID());
}

TEST_F(GameStateFlow, IdsAreUniqueAndReleasedOnlyOnRequest) {
    std::set<std::int32_t> ids;
    for (int i = 0; i < 200; ++i) {
        auto id = state->GenerateID();
        EXPECT_GE(id, 1);
        EXPECT_TRUE(ids.insert(id).second);
    }
    auto kept = Candidate(Gender::Male, AttractedTo::Women);
    auto freed = Candidate(Gender::Male, AttractedTo::Women);
    state->Lobby->CandidatesList = {kept, freed};
    // The second argument decides about the id: kept is removed with false and its id stays taken,
    // freed is removed with true and its id can be drawn again.
    state->RemoveCharacter(kept, false);
    state->RemoveCharacter(freed, true);
    EXPECT_TRUE(state->IsIDInUse(kept->ID()));
    EXPECT_FALSE(state->IsIDInUse(freed->ID()));
    EXPECT_EQ(ModelLog::Count(log.messages, "Removed " + kept->DisplayName() + " from candidates list."), 1);
    EXPECT_EQ(ModelLog::Count(log.messages, kept->DisplayName() + " was neither the client nor the candidate."), 1);
    // A null character has to be accepted; getting past this call is the whole check.
    state->RemoveCharacter(nullptr, true);

    // The same draw position gives a released id again, and never a kept one.
    RandomToolbox::ResetSeed(99, 0);
    auto drawn = state->GenerateID();
    auto temporary = Character::Create(drawn);
    state->TemporaryCharacters.push_back(temporary);
    // Releasing the id lets the next draw from the same position return it. That GenerateID call
    // takes the id again, which is why the same character is put back and then removed with false:
    // the id now stays taken, and the third draw from that position has to move on to another.
    state->RemoveCharacter(temporary, true);
    RandomToolbox::ResetSeed(99, 0);
    EXPECT_EQ(state->GenerateID(), drawn);
    state->TemporaryCharacters.push_back(temporary);
    state->RemoveCharacter(temporary, false);
    RandomToolbox::ResetSeed(99, 0);
    EXPECT_NE(state->GenerateID(), drawn);
}

TEST_F(GameStateFlow, CharactersAreFoundInTheirFixedOrder) {
    auto staff = state->PersistentCharacters->GetOrCreateVenueStaff(DateVenue::Greek, *state);
    auto seller = state->PersistentCharacters->GetOrCreateRoseOrKnickersSalesperson(*state);
    auto temporary = Make(Gender::Male, AttractedTo::Women);
    state->TemporaryCharacters.push_back(temporary);
    auto waiting = Make(Gender::Female, AttractedTo::Men);
    state->Lobby->LobbyList.push_back(waiting);
    auto candidate = Candidate(Gender::Male, AttractedTo::Women);
    state->Lobby->CandidatesList.push_back(candidate);
    // These six cover the venue staff, the salesperson, the temporary list, the lobby and the
    // candidates, so a holder left out of the lookup shows up as a null.
    for (auto& c : {staff->Manager, staff->Chef, seller, temporary, waiting, candidate})
        EXPECT_EQ(state->GetCharacterByID(c->ID()), c);
    EXPECT_EQ(state->GetCharacterByID(123), nullptr);
    // The stylist is made by PersistentCharacters too, yet GetCharacterByID does not find them,
    // and it does not answer for Belvy's fixed id either.
    auto stylist = state->PersistentCharacters->GetOrCreateSalonStylist(*state);
    EXPECT_EQ(state->GetCharacterByID(stylist->ID()), nullptr);
    EXPECT_EQ(state->GetCharacterByID(Character::BELVY__GAME_CHARACTER_ID), nullptr);

    // A client who also waits in the lobby is found as the client.
    state->SetClient(waiting);
    EXPECT_TRUE(waiting->IsClient());
    EXPECT_EQ(state->GetCharacterByID(waiting->ID()), waiting);
}

TEST_F(GameStateFlow, TheThirdStrikeSendsTheClientAwayWithTheUnpinnedCandidates) {
    // One completed date is counted up front. Without it the end of the date below would be the
    // first and open the lobby with its three fixed clients, so the check for an empty lobby would
    // fail. It also makes the final count 1 + 1 = 2.
    state->Player.Stats.UpdateStat("datesCompleted");
    state->Progression.CanPinCandidates = true;
    auto client = Make(Gender::Female, AttractedTo::Men);
    state->Lobby->LobbyList = {client};
    state->SetClient(client);
    state->ClientDatingHistory = std::make_shared<ClientDatingHistory>();
    std::vector<std::shared_ptr<Character>> candidates;
    for (int i = 0; i < 4; ++i) candidates.push_back(Candidate(Gender::Male, AttractedTo::Women));
    candidates[3]->CandidateState()->IsPinned = true;
    state->Lobby->CandidatesList = candidates;
    // Strikes against the client add up over their dates: two earlier rejections with candidates 0
    // and 1, plus the Dumped date with candidate 2, make three. Candidate 3 is pinned and is the
    // only one left afterwards.
    for (int i = 0; i < 2; ++i) {
        auto& dates = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidates[i]->ID())->Dates;
        dates.emplace_back(DateVenue::British, false);
        dates.back().Outcome = DateOutcome::Rejected;
    }
    state->SetCandidate(candidates[2]);
    state->StartDate(DateVenue::French);
    state->CurrentClientCandidateHistory()->CurrentDate()->Outcome = DateOutcome::Dumped;
    state->EndDate();
    EXPECT_EQ(ModelLog::Count(log.messages,
                              "Client " + client->DisplayName() + " has reached 3 strikes. Removing from GameState."),
              1);
    EXPECT_EQ(state->Client(), nullptr);
    EXPECT_TRUE(state->LobbyList().empty());
    EXPECT_EQ(state->ClientDatingHistory, nullptr);
    EXPECT_EQ(state->CandidatesList(), (std::vector<std::shared_ptr<Character>>{candidates[3]}));
    EXPECT_EQ(state->Player.Stats.GetIntStatValue("matchesMade"), 0);
    EXPECT_EQ(state->Player.Stats.GetIntStatValue("datesCompleted"), 2);
}

TEST_F(GameStateFlow, AVipMatchCountsOnceAndATouchedCandidateIsPinned) {
    state->Player.Stats.UpdateStat("datesCompleted");
    auto client = Make(Gender::Female, AttractedTo::Men);
    auto candidate = Candidate(Gender::Male, AttractedTo::Women);
    // With both at affluence 4 the date allows a single strike, and the match raises
    // vipMatchesMade and matchesMade by one each.
    auto vip = OccupationWithAffluence(4);
    client->Personality->SetOccupation(vip);
    candidate->Personality->SetOccupation(vip);
    state->Lobby->LobbyList = {client};
    state->Lobby->CandidatesList = {candidate};
    state->SetClient(client);
    state->SetCandidate(candidate);
    state->StartDate(DateVenue::Italian);
    EXPECT_EQ(state->Date->MaxStrikes, 1);
    candidate->Personality->RevealTrait(0);
    // The flag is also set directly, so trait 0 counts as revealed whatever RevealTrait decides.
    // The test does not set IsPinned itself; that has to come out of the date.
    candidate->Personality->TraitsRevealed[0] = true;
    state->CurrentClientCandidateHistory()->CurrentDate()->Outcome = DateOutcome::GreatSuccess;
    state->EndDate();
    EXPECT_TRUE(candidate->CandidateState()->IsPinned);
    EXPECT_EQ(state->Player.Stats.GetIntStatValue("vipMatchesMade"), 1);
    EXPECT_EQ(state->Player.Stats.GetIntStatValue("matchesMade"), 1);
}

TEST_F(GameStateFlow, ALeavingFriendStartsTheirCooldownAndTakesTheFriendCandidatesAlong) {
    auto client = Make(Gender::Female, AttractedTo::Men);
    client->AddOnlineStateData("online-7", "Robin");
    state->Lobby->LobbyList = {client};
    state->SetClient(client);
    auto friendCandidate = Candidate(Gender::Male, AttractedTo::Women);
    friendCandidate->AddOnlineStateData("online-8", "Kit");
    auto plain = Candidate(Gender::Male, AttractedTo::Women);
    state->Lobby->CandidatesList = {friendCandidate, plain};
    // The test removes only the client. Because the client carries online data, the candidate with
    // online data has to leave as well and both ids go on cooldown; plain has no such data and
    // stays.
    state->RemoveCharacter(client, false);
    EXPECT_TRUE(state->Online.IsOnFriendCooldown("online-7"));
    EXPECT_TRUE(state->Online.IsOnFriendCooldown("online-8"));
    EXPECT_EQ(state->CandidatesList(), (std::vector<std::shared_ptr<Character>>{plain}));
    EXPECT_EQ(
        ModelLog::Count(log.messages, "Started PhoneAFriend cooldown for friend 'Robin' (online-7) (was client)."), 1);
    EXPECT_EQ(
        ModelLog::Count(log.messages, "Removing online friend candidate 'Kit' (online-8) because the client has left."),
        1);
    EXPECT_EQ(ModelLog::Count(log.messages, "(online-8) (was neither client or candidate)."), 1);
}

TEST_F(GameStateFlow, WithoutAPairTheHistoryIsAThrowAway) {
    // Without a pair the call logs an error and still returns an object, so the caller gets no
    // null. The state does not keep it: ClientDatingHistory stays null, and anything written to
    // the returned history is lost with it.
    auto history = state->CurrentClientCandidateHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(ModelLog::Count(log.errors, "Called CurrentClientCandidateHistory without Client or Candidate."), 1);
    EXPECT_EQ(state->ClientDatingHistory, nullptr);
}

TEST_F(GameStateFlow, TheHostessReplacesTheWaitingClientsOnce) {
    state->Lobby->LobbyList = {Make(Gender::Male, AttractedTo::Women), Make(Gender::Male, AttractedTo::Men)};
    state->Progression.OnBelvyUnlocked();
    ASSERT_EQ(state->LobbyList().size(), 1u);
    EXPECT_TRUE(state->LobbyList()[0]->IsBelvyTressil());
    auto belvy = state->LobbyList()[0];
    // A second call must not make another Belvy; the pointer comparison shows that the same
    // character is still waiting.
    state->OnBelvyUnlockedAsClient();
    EXPECT_EQ(state->LobbyList()[0], belvy);
    // The lobby is emptied first so that anyone added would show. Once DefeatedBelvy is set, the
    // call adds nobody.
    state->Lobby->LobbyList.clear();
    state->Progression.DefeatedBelvy = true;
    state->OnBelvyUnlockedAsClient();
    EXPECT_TRUE(state->LobbyList().empty());
}

TEST_F(GameStateFlow, PrestigeKeepsLettersAndIdsButOpensANewAgency) {
    state->Letters.push_back(std::make_shared<LetterInformationBase>());
    state->Lobby->LobbyList.push_back(Make(Gender::Male, AttractedTo::Women));
    auto oldTown = state->TownName;
    auto oldStaff = state->PersistentCharacters->GetOrCreateVenueStaff(DateVenue::British, *state);
    // Counted after the last character was made and compared before new staff are asked for, so
    // the comparison sees only what Prestige does. Because the ids stay taken, a character of the
    // new town cannot draw one that was used in the old.
    auto ids = state->IDs().size();
    state->Prestige("Newtown");
    EXPECT_EQ(state->TownName, "Newtown");
    ASSERT_EQ(state->PreviousTowns.size(), 1u);
    EXPECT_EQ(state->PreviousTowns[0].TownName, oldTown);
    EXPECT_EQ(state->Letters.size(), 1u);
    EXPECT_EQ(state->IDs().size(), ids);
    EXPECT_TRUE(state->LobbyList().empty());
    EXPECT_EQ(state->Player.GameCompletedCount, 1);
    EXPECT_NE(state->PersistentCharacters->GetOrCreateVenueStaff(DateVenue::British, *state), oldStaff);
    EXPECT_EQ(state->Lobby->UpdateLobbyList(), 1); // the new lobby belongs to this state
}

TEST_F(GameStateFlow, SettingAStateRaisesTheEventAndServesThePeopleOfTheGame) {
    std::shared_ptr<GameState> seen;
    auto subscription = GameState::OnGameStateChanged.Subscribe([&](const std::shared_ptr<GameState>& s) { seen = s; });
    GameState::Set(state);
    EXPECT_EQ(seen, state);
    EXPECT_EQ(GameState::Current(), state);
    EXPECT_EQ(CurrentPlayer::Get(), &state->Player);
    auto client = Make(Gender::NonBinary, AttractedTo::All);
    // The client is set after the state became current, so the text lookups have to read the state
    // at the moment they are asked. No date is running, hence no chef.
    state->SetClient(client);
    EXPECT_EQ(GameTextSubjectProvider::Lookups().Client(), client);
    EXPECT_EQ(GameTextSubjectProvider::Lookups().VenueChef(), nullptr);
    // At this point seen holds the state, so finding null afterwards means that the event is
    // raised for a null state as well. CurrentPlayer points at the Player inside the state and has
    // to be cleared along with it.
    GameState::Set(nullptr);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(CurrentPlayer::Get(), nullptr);
}

TEST_F(GameStateFlow, ASaveBetweenDatesRestoresTheClient) {
    state->Player.Stats.UpdateStat("datesCompleted"); // past the onboarding, which renews the lobby
    auto client = Make(Gender::Female, AttractedTo::Men);
    auto candidate = Candidate(Gender::Male, AttractedTo::Women);
    state->Lobby->LobbyList = {client};
    state->Lobby->CandidatesList = {candidate};
    state->SetClient(client);
    state->ClientDatingHistory = std::make_shared<ClientDatingHistory>();

    // Before the client's first date no client is written.
    auto before = Platform::DataTreeSerializer::ToTree(*state);
    ASSERT_FALSE(before.is_null());
    EXPECT_TRUE(before["_serializedProperties"].is_null());

    state->SetCandidate(candidate);
    state->StartDate(DateVenue::Spanish);
    // SeeAgain lets the client stay with the agency. A match would remove them and leave no
    // ClientID to write.
    state->CurrentClientCandidateHistory()->CurrentDate()->Outcome = DateOutcome::SeeAgain;
    state->EndDate();
    state->SetCandidate(nullptr);
    auto tree = Platform::DataTreeSerializer::ToTree(*state);
    ASSERT_FALSE(tree.is_null());
    EXPECT_EQ(tree["_serializedProperties"]["ClientID"], client->ID());

    auto loaded = std::make_shared<GameState>();
    auto result = Platform::DataTreeSerializer::Deserialize(tree, *loaded);
    ASSERT_TRUE(result.Succeeded()) << result.FormattedMessages();
    ASSERT_NE(loaded->Client(), nullptr);
    EXPECT_EQ(loaded->Client()->ID(), client->ID());
    // The tree holds the client only as an id. Loading has to turn it back into a pointer to the
    // character in the lobby list, since a second copy would drift apart from that one. Once this
    // is done, no serialized properties are pending.
    EXPECT_EQ(loaded->Client(), loaded->LobbyList()[0]);
    EXPECT_FALSE(loaded->HasPendingSerializedProperties());
    EXPECT_EQ(loaded->ClientDatingHistory->NumDates(), 1);
    EXPECT_EQ(loaded->TownName, state->TownName);
    EXPECT_EQ(loaded->IDs(), state->IDs());
    EXPECT_EQ(loaded->Lobby->LobbyClientsWaitingInQueue(), state->Lobby->LobbyClientsWaitingInQueue());
    EXPECT_EQ(loaded->Player.Stats.GetIntStatValue("datesCompleted"), 2);

    auto empty = std::make_shared<GameState>();
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(before, *empty).Succeeded());
    EXPECT_EQ(empty->Client(), nullptr);
}

TEST_F(GameStateFlow, OldSalonVisitsMoveIntoTheStatistics) {
    using Platform::DataTree;
    GameStateProcessor processor;
    DataTree tree = DataTree::parse(R"({"Player": {"NumSalonVisits": 4, "Stats": {"statGroupDict": {
        "master": {"statDict": {"salonVisits": {"$type": "System.Int32", "$content": 2}}}}}}})");
    // The old counter of 4 is added to the 2 in master, giving 6. The currentPrestige group does
    // not exist yet and is created with 4 and the same type tag. The old key is removed, so a
    // later pass has nothing left to add.
    processor.OnBeforeDeserialize(tree);
    auto& groups = tree["Player"]["Stats"]["statGroupDict"];
    EXPECT_FALSE(tree["Player"].contains("NumSalonVisits"));
    EXPECT_EQ(groups["master"]["statDict"]["salonVisits"]["$content"], 6);
    EXPECT_EQ(groups["currentPrestige"]["statDict"]["salonVisits"]["$content"], 4);
    EXPECT_EQ(groups["currentPrestige"]["statDict"]["salonVisits"]["$type"], "System.Int32");

    // With a count of zero the old key goes all the same, but no groups are created for it.
    DataTree none = DataTree::parse(R"({"Player": {"NumSalonVisits": 0, "Stats": {"statGroupDict": {}}}})");
    processor.OnBeforeDeserialize(none);
    EXPECT_EQ(none, DataTree::parse(R"({"Player": {"Stats": {"statGroupDict": {}}}})"));

    // Through a whole load.
    auto saved = Platform::DataTreeSerializer::ToTree(*state);
    saved["Player"]["NumSalonVisits"] = 3;
    auto loaded = std::make_shared<GameState>();
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(saved, *loaded).Succeeded());
    EXPECT_EQ(loaded->Player.Stats.GetIntStatValue("salonVisits"), 3);
    EXPECT_EQ(loaded->Player.Stats.GetIntStatValue("salonVisits", "currentPrestige"), 3);
}

TEST_F(GameStateFlow, AnOnlineIdUnlocksTheOnlineFeaturesOnLoading) {
    // The test sets neither unlock flag; an online id in the save has to be enough for the load to
    // turn both on.
    state->Online.ID = "me-1";
    auto tree = Platform::DataTreeSerializer::ToTree(*state);
    auto loaded = std::make_shared<GameState>();
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(tree, *loaded).Succeeded());
    EXPECT_TRUE(loaded->Progression.OnlineUnlocked);
    EXPECT_TRUE(loaded->Progression.BelvyPinsUnlocked);
}

// A save written while a list was shorter is read over today's longer default list.
TEST_F(GameStateFlow, ASaveWithShorterUnlockListsLoadsEachKeyOnce) {
    // Read item by item over the default lists, a shorter saved list keeps the default's tail.
    const auto ends = state->Progression.EndDateDilemmasUnlocked;
    const auto talks = state->Progression.ConversationsUnlocked;
    // Items up to index 2 are picked below, and the two saved talks must be fewer than the default
    // ones, or there would be no tail to keep.
    ASSERT_GE(ends.size(), 2u);
    ASSERT_GE(talks.size(), 4u);
    auto tree = Platform::DataTreeSerializer::ToTree(*state);
    Platform::DataTree savedEnds = Platform::DataTree::array();
    // With the defaults A, B, C the saved list is just B. Read item by item over the defaults it
    // gives B, B, C, and the load has to drop the second B. A was overwritten and does not come
    // back.
    savedEnds.push_back(ends[1]);
    tree["Progression"]["EndDateDilemmasUnlocked"] = savedEnds;
    // Copied before the entry is replaced below, and taken from the tree so that the items keep
    // the form in which the serializer writes them.
    auto allTalks = tree["Progression"]["ConversationsUnlocked"];
    Platform::DataTree savedTalks = Platform::DataTree::array();
    savedTalks.push_back(allTalks[2]);
    savedTalks.push_back(allTalks[0]);
    tree["Progression"]["ConversationsUnlocked"] = savedTalks;

    // What a load reads over: today's defaults, with the saved items in front and each key once.
    auto keptOnce = [](auto saved, const auto& defaults) {
        // The start index is the number of saved items, fixed before the list grows, because the
        // defaults in front of it were overwritten. Talks 2, 0 over the defaults 0, 1, 2, 3 begin
        // at index 2, skip 2 and append 3, giving 2, 0, 3.
        for (std::size_t i = saved.size(); i < defaults.size(); ++i)
            if (std::find(saved.begin(), saved.end(), defaults[i]) == saved.end()) saved.push_back(defaults[i]);
        return saved;
    };
    auto loaded = std::make_shared<GameState>();
    // The defaults are copied now because the load writes over them.
    const auto defaultEnds = loaded->Progression.EndDateDilemmasUnlocked;
    const auto defaultTalks = loaded->Progression.ConversationsUnlocked;
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(tree, *loaded).Succeeded());
    EXPECT_EQ(loaded->Progression.EndDateDilemmasUnlocked, keptOnce(std::vector<std::string>{ends[1]}, defaultEnds));
    const auto& loadedTalks = loaded->Progression.ConversationsUnlocked;
    EXPECT_EQ(loadedTalks, keptOnce(std::vector<ConversationType>{talks[2], talks[0]}, defaultTalks));
    EXPECT_EQ(std::set<ConversationType>(loadedTalks.begin(), loadedTalks.end()).size(), loadedTalks.size());

    // A save that holds every key once keeps them all, in its order.
    auto again = std::make_shared<GameState>();
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(Platform::DataTreeSerializer::ToTree(*state), *again)
                    .Succeeded());
    EXPECT_EQ(again->Progression.ConversationsUnlocked, keptOnce(talks, defaultTalks));
    EXPECT_EQ(again->Progression.EndDateDilemmasUnlocked, keptOnce(ends, defaultEnds));
}

TEST_F(GameStateFlow, AFullyUnlockedStateForDeveloperScenes) {
    // Levels and unlocks read the game's own database.
    std::vector<std::shared_ptr<QOVA::SpreadsheetTable>> tables;
    pack->GetAllTablesInFolder("Progression", tables);
    for (auto& table : tables) QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
    auto game = GameStateHelper::CreateFullyUnlockedGameState();
    EXPECT_TRUE(game->Player.HasCreatedCharacter);
    // The avatar has the fixed id -100, apart from the drawn ids, which start at 1, and it is not
    // entered among the ids in use.
    EXPECT_EQ(game->Player.Avatar->ID(), -100);
    EXPECT_EQ(game->Player.FirstName, game->Player.Avatar->FirstName());
    EXPECT_GE(game->Player.Level, 19);
    EXPECT_EQ(game->Progression.StereotypesUnlocked.size(), 10u);
    EXPECT_EQ(game->Player.Stats.GetIntStatValue("datesCompleted"), 50);
    EXPECT_FALSE(game->IsIDInUse(-100));
    EXPECT_FALSE(game->Progression.MidDateDilemmasUnlocked.empty());
    auto& talk = game->Progression.ConversationsUnlocked;
    EXPECT_NE(std::find(talk.begin(), talk.end(), ConversationType::Romance), talk.end());
}

TEST_F(GameStateFlow, WithoutLevelTablesTheUnlockedStateStillComesBack) {
    // This table has a header and no rows, so there is no threshold for a level above 1. That
    // costs one warning and nothing more: the state passed in is returned, and the 10 stereotypes
    // show that the other unlocks still take place.
    QOVA::SpreadsheetDatabase::Instance().RegisterTable(GenerationTest::MakeTable("level_thresholds", {"key,a,b,c"}));
    auto game = GameStateHelper::CreateFullyUnlockedGameState(state);
    EXPECT_EQ(game, state);
    EXPECT_EQ(ModelLog::Count(log.warnings, "Could not raise the player past level 1."), 1);
    EXPECT_EQ(game->Progression.StereotypesUnlocked.size(), 10u);
}

} // namespace GameStateTests
