/*
 * Checks how clients reach the lobby: a queue counter grows with time, and UpdateLobbyList turns
 * queued clients into characters in LobbyList. The lobby and its queue together hold at most
 * three, and before the first completed date only one client gets in. Tests set the state by hand,
 * pushing characters with Wait and moving LastClientCreatedDateTime into the past instead of
 * sleeping. Random choices are checked over several seeds, or by conditions that hold for each
 * possible draw.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "model/characters/generation/BelvyCharacterCreator.h"
#include "model/matchmaking/Lobby.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/StateTestSupport.h"

using namespace QOVA::Model;
using GenerationTest::ModelLog;
using Platform::TimeSpan;
using VXToolbox::RandomToolbox;

namespace LobbyTests {

class LobbyTest : public StateTest::ShippedStateTest {
protected:
    Lobby& lobby() { return *state->Lobby; }
    // Raises the completed-dates counter, which lifts the limit of one client.
    void AfterFirstDate() { state->Player.Stats.UpdateStat("datesCompleted"); }
    // Appends straight to the list, so neither the queue counter nor the timer changes as it would
    // when a client arrives.
    void Wait(std::shared_ptr<Character> client) { lobby().LobbyList.push_back(std::move(client)); }
};

// UpdateLobbyList returns the number of characters it created, and each one leaves the queue: 3
// waiting become 2 after the first call. Further calls give 0 until a date is completed; then the
// remaining two come in together and fill the lobby.
TEST_F(LobbyTest, ANewLobbyLetsOneClientInBeforeTheFirstDate) {
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 3);
    EXPECT_TRUE(lobby().LobbyList.empty());
    EXPECT_EQ(lobby().ClientsSinceStereotypeInLobby(), std::vector<std::int32_t>(10, 100));

    EXPECT_EQ(lobby().UpdateLobbyList(), 1);
    EXPECT_EQ(lobby().LobbyList.size(), 1u);
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 2);
    EXPECT_EQ(ModelLog::Count(log.messages,
                              "Creating 1 new characters in the lobby.Reasons: 3 clients waiting, 0 characters "
                              "in the lobby."),
              1);
    EXPECT_EQ(
        ModelLog::Count(log.messages, "Created lobby character " + lobby().LobbyList[0]->DisplayName() + " - Glam"), 1);
    EXPECT_TRUE(state->IsIDInUse(lobby().LobbyList[0]->ID()));

    EXPECT_EQ(lobby().UpdateLobbyList(), 0); // still the first date to come
    AfterFirstDate();
    EXPECT_EQ(lobby().UpdateLobbyList(), 2);
    EXPECT_EQ(lobby().LobbyList.size(), 3u);
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 0);
}

// The upper limit is three minus the clients already in the lobby, so 7 becomes 3 in an empty
// lobby and 3 becomes 1 beside two clients. The lower limit is 0, or 1 while the lobby is empty.
TEST_F(LobbyTest, TheQueueSetterClamps) {
    lobby().SetLobbyClientsWaitingInQueue(0);
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 1); // an empty lobby always expects someone
    lobby().SetLobbyClientsWaitingInQueue(7);
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 3);
    Wait(Make(Gender::Male, AttractedTo::Women));
    Wait(Make(Gender::Male, AttractedTo::Women));
    lobby().SetLobbyClientsWaitingInQueue(3);
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 1);
    lobby().SetLobbyClientsWaitingInQueue(-2);
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 0);
    EXPECT_EQ(ModelLog::Count(log.messages, "LobbyClientsWaitingInQueue set to 0."), 1);
}

TEST_F(LobbyTest, SceneEntryEnforcesAMinimumTimer) {
    Wait(Make(Gender::Male, AttractedTo::Women));
    Wait(Make(Gender::Female, AttractedTo::Men));
    lobby().SetLobbyClientsWaitingInQueue(1);
    lobby().NextQueueClientTimespan = TimeSpan::FromMinutes(5);
    // Puts the last arrival 4 minutes 50 seconds back, which leaves 10 seconds of the 5 minutes
    // and so falls under the 30-second minimum.
    lobby().LastClientCreatedDateTime = ProgressionClock::UtcNow() - TimeSpan::FromMinutes(5) +
                                        TimeSpan::FromSeconds(10);
    lobby().EnforceMinimumTimerForSceneEntry();
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 0);
    EXPECT_EQ(lobby().NextQueueClientTimespan, TimeSpan::FromSeconds(30));
    // The timer restarts from the present moment; the 5 seconds only allow for the test's own
    // running time.
    EXPECT_LT((ProgressionClock::UtcNow() - lobby().LastClientCreatedDateTime).TotalSeconds(), 5.0);
    EXPECT_EQ(
        ModelLog::Count(log.messages, "Lobby timer enforced minimum of 30s on scene entry. Previous remaining: 10.0s"),
        1);

    // Plenty of time left, or a number of clients other than two: nothing changes.
    log.messages.clear();
    // The last arrival is now a moment ago, so nearly all 5 minutes remain. After the pop only 1
    // second is set, but with a single client in the lobby the minimum does not apply.
    lobby().NextQueueClientTimespan = TimeSpan::FromMinutes(5);
    lobby().EnforceMinimumTimerForSceneEntry();
    lobby().LobbyList.pop_back();
    lobby().NextQueueClientTimespan = TimeSpan::FromSeconds(1);
    lobby().EnforceMinimumTimerForSceneEntry();
    EXPECT_EQ(ModelLog::Count(log.messages, "Lobby timer enforced"), 0);
}

TEST_F(LobbyTest, TheQueueGrowsOnTheClockWithoutRestartingIt) {
    state->Player.SetReputationPoints(0);
    auto interval = lobby().GetTimespanToNextClient();
    ASSERT_GT(interval, TimeSpan::Zero());

    Wait(Make(Gender::Male, AttractedTo::Women));
    lobby().SetLobbyClientsWaitingInQueue(0);
    lobby().NextQueueClientTimespan = TimeSpan::FromMinutes(5);
    // Twelve minutes contain two whole 5-minute spans, so the queue grows by 2, which is also all
    // the room one waiting client leaves. The start time must stay as it was, while the next span
    // changes to the regular interval.
    auto started = ProgressionClock::UtcNow() - TimeSpan::FromMinutes(12);
    lobby().LastClientCreatedDateTime = started;
    EXPECT_TRUE(lobby().UpdateClientQueue());
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 2);
    EXPECT_EQ(lobby().LastClientCreatedDateTime, started);
    EXPECT_EQ(lobby().NextQueueClientTimespan, interval);
    EXPECT_FALSE(lobby().UpdateClientQueue()); // lobby plus queue is full

    // With two waiting the same growth is clamped to one.
    Wait(Make(Gender::Female, AttractedTo::Men));
    lobby().SetLobbyClientsWaitingInQueue(0);
    // The growth above replaced the span with the regular interval, so it has to be set to 5
    // minutes again. The old start time still stands, and the two spans due are cut to the one
    // free place.
    lobby().NextQueueClientTimespan = TimeSpan::FromMinutes(5);
    EXPECT_TRUE(lobby().UpdateClientQueue());
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 1);

    // Too early: nothing.
    lobby().LobbyList.pop_back();
    lobby().SetLobbyClientsWaitingInQueue(0);
    lobby().NextQueueClientTimespan = TimeSpan::FromMinutes(5);
    // Only 4 of the 5 minutes have passed, so the queue stays at 0 although the lobby has room.
    lobby().LastClientCreatedDateTime = ProgressionClock::UtcNow() - TimeSpan::FromMinutes(4);
    EXPECT_FALSE(lobby().UpdateClientQueue());
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 0);
}

TEST_F(LobbyTest, AnEmptyLobbyWithNobodyOnTheWayStartsTheClock) {
    lobby().LobbyList.clear();
    // Writes the counter directly, because the setter would raise 0 to 1 in an empty lobby and
    // hide the state under test.
    lobby().QueueForLoading() = 0;
    lobby().LastClientCreatedDateTime = Platform::DateTime(2020, 1, 1);
    EXPECT_TRUE(lobby().UpdateClientQueue());
    // Years have passed since the last arrival, yet only one client is queued and the clock is set
    // to the present. The time before the clock started does not build up into a full queue.
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 1);
    EXPECT_GT(lobby().LastClientCreatedDateTime, Platform::DateTime(2025, 1, 1));
}

TEST_F(LobbyTest, TheHostessInTheLobbyStopsArrivals) {
    // Without a completed date, one character in the lobby would already block arrivals, and the
    // test could not tell which rule was at work.
    AfterFirstDate();
    Wait(BelvyCharacterCreator::CreateBelvy());
    EXPECT_TRUE(lobby().IsBelvyInLobby());
    lobby().QueueForLoading() = 2;
    EXPECT_FALSE(lobby().UpdateClientQueue());
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), 0);
    // The call above has emptied the queue, so it is filled again to show that UpdateLobbyList
    // creates nobody by itself either.
    lobby().QueueForLoading() = 2;
    EXPECT_EQ(lobby().UpdateLobbyList(), 0);
    EXPECT_EQ(lobby().LobbyList.size(), 1u);
}

// The stereotype that has been away longest comes next. All counters start at 100, so the first
// pick is a tie, settled by enumeration order. An arrival sets its counter to 0, which lets Sporty
// follow Edgy and then puts the newly unlocked Geeky, still at 100, ahead of both.
TEST_F(LobbyTest, EveryUnlockedStereotypeComesInTurn) {
    AfterFirstDate();
    state->Progression.StereotypesUnlocked = {Stereotype::Sporty, Stereotype::Edgy};
    lobby().QueueForLoading() = 1;
    lobby().UpdateLobbyList();
    EXPECT_EQ(lobby().LobbyList.back()->Stereotype, Stereotype::Edgy); // enumeration order, not unlock order
    lobby().QueueForLoading() = 1;
    lobby().UpdateLobbyList();
    EXPECT_EQ(lobby().LobbyList.back()->Stereotype, Stereotype::Sporty);
    state->Progression.StereotypesUnlocked.push_back(Stereotype::Geeky);
    lobby().LobbyList.clear();
    lobby().QueueForLoading() = 1;
    lobby().UpdateLobbyList();
    EXPECT_EQ(lobby().LobbyList.back()->Stereotype, Stereotype::Geeky);
    auto& counters = lobby().ClientsSinceStereotypeInLobby();
    EXPECT_EQ(counters[static_cast<int>(Stereotype::Geeky)], 0);
    EXPECT_EQ(counters[static_cast<int>(Stereotype::Glam)], 100); // never unlocked, never counted
}

TEST_F(LobbyTest, StarRatingsAboveTheMaximumFoldDown) {
    auto original = pack->GetTable("star_rating_probabilities");
    // All five columns are equal, so the result does not depend on which one is read. The rows sum
    // to 100.
    pack->RegisterTable(GenerationTest::MakeTable(
        "star_rating_probabilities",
        {"key,b1,b2,b3,b4,b5", "r1,40,40,40,40,40", "r2,30,30,30,30,30", "r3,20,20,20,20,20", "r4,10,10,10,10,10"}));
    state->Progression.MaxJobStarRating = 2;
    for (int seed = 1; seed <= 40; ++seed) {
        // The seed is set twice so that the roll seen here is the same one GetOccupationStarRating
        // draws next. With a maximum of 2, rolls below 40 give 1, and the shares of ratings 3 and
        // 4 are added to 2: a roll of 95 gives 2, not 4.
        RandomToolbox::ResetSeed(seed, 0);
        int r = RandomToolbox::Range(0, 100, true);
        RandomToolbox::ResetSeed(seed, 0);
        EXPECT_EQ(lobby().GetOccupationStarRating(), r < 40 ? 1 : 2) << r;
    }
    state->Progression.MaxJobStarRating = 4;
    std::set<int> seen;
    // The draws continue from seed 40, so they repeat from run to run. Rating 4 has a share of 10
    // percent, which makes 200 draws ample to see it.
    for (int i = 0; i < 200; ++i) seen.insert(lobby().GetOccupationStarRating());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    // Puts the previous table back for later users of the pack. The checks above are EXPECT, which
    // do not leave the test on failure, so this line is still reached.
    pack->RegisterTable(original);
}

// Three lobbies are lopsided in different ways: two men, then no heterosexual client, then only
// heterosexual ones. The newcomer has to offset that under each of the 12 seeds. The first check
// excludes men rather than asking for a woman, as a non-binary client also fits.
TEST_F(LobbyTest, NewClientsBalanceGendersAndAttractions) {
    AfterFirstDate();
    for (int seed = 1; seed <= 12; ++seed) {
        RandomToolbox::ResetSeed(seed, 0);
        lobby().LobbyList = {Make(Gender::Male, AttractedTo::Women), Make(Gender::Male, AttractedTo::MenWomen)};
        lobby().QueueForLoading() = 1;
        ASSERT_EQ(lobby().UpdateLobbyList(), 1);
        EXPECT_NE(lobby().LobbyList.back()->Gender, Gender::Male) << seed;

        lobby().LobbyList = {Make(Gender::Female, AttractedTo::Women)};
        lobby().QueueForLoading() = 1;
        ASSERT_EQ(lobby().UpdateLobbyList(), 1);
        EXPECT_TRUE(lobby().LobbyList.back()->IsHeterosexual()) << seed;

        lobby().LobbyList = {Make(Gender::Female, AttractedTo::Men), Make(Gender::Male, AttractedTo::Women)};
        lobby().QueueForLoading() = 1;
        ASSERT_EQ(lobby().UpdateLobbyList(), 1);
        EXPECT_FALSE(lobby().LobbyList.back()->IsHeterosexual()) << seed;
    }
}

// The setup replaces the list, so the man added here is gone afterwards, and it leaves the queue
// counter alone. Second place goes to a man who likes men or a woman who likes women, and the
// third client has the opposite gender; the test reads which it was instead of fixing a seed.
TEST_F(LobbyTest, AfterOnboardingThreeFixedClientsWait) {
    state->Progression.StereotypesUnlocked = {Stereotype::Arty};
    Wait(Make(Gender::Male, AttractedTo::Women));
    auto queue = lobby().LobbyClientsWaitingInQueue();
    lobby().SetupPostOnboardingLobbyList();
    auto& list = lobby().LobbyList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Gender, Gender::NonBinary);
    EXPECT_EQ(list[0]->NonBinaryType, NonBinaryType::Unisex);
    bool man = list[1]->Gender == Gender::Male;
    EXPECT_EQ(list[1]->AttractedTo, man ? AttractedTo::Men : AttractedTo::Women);
    EXPECT_EQ(list[2]->Gender, man ? Gender::Female : Gender::Male);
    EXPECT_TRUE(list[2]->IsHeterosexual());
    // Arty is the only unlocked stereotype, so all three clients must have it.
    for (auto& c : list) EXPECT_EQ(c->Stereotype, Stereotype::Arty);
    EXPECT_EQ(lobby().LobbyClientsWaitingInQueue(), queue);
}

} // namespace LobbyTests
