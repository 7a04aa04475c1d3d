/*
 * Checks how the lobby fills, sorts and thins out the black book, its list of candidates. The
 * fixture supplies a woman attracted to men as the client and appends men who suit her, so list
 * order is also order of age. Tests then call the lobby or ClientCandidatesListCreator and compare
 * the list, the ids in use and the log. Comparisons between lists are by pointer, so they check
 * that the very same characters remain and in which order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/characters/generation/BelvyCharacterCreator.h"
#include "model/matchmaking/ClientCandidatesListCreator.h"
#include "model/matchmaking/Lobby.h"
#include "model/state/StateTestSupport.h"

using namespace QOVA::Model;
using GenerationTest::ModelLog;

namespace BlackBookTests {

class BlackBook : public StateTest::ShippedStateTest {
protected:
    void SetUp() override {
        ShippedStateTest::SetUp();
        client = Make(Gender::Female, AttractedTo::Men);
    }
    Lobby& lobby() { return *state->Lobby; }
    // Appends a man attracted to women, who suits the fixture's client. The stereotype matters
    // only to tests that compare how much a judge likes each candidate.
    std::shared_ptr<Character> AddSuitable(Stereotype s = Stereotype::Glam) {
        auto c = Candidate(Gender::Male, AttractedTo::Women, s);
        lobby().CandidatesList.push_back(c);
        return c;
    }
    // Counts the candidates who suit the client, not the whole book; the list is a scratch buffer
    // that the call needs.
    int SuitableCount() {
        ClientCandidatesListCreator::List list;
        return static_cast<int>(
            ClientCandidatesListCreator::GetSuitableCandidatesListForClient(*client, *state, list).size());
    }
    std::shared_ptr<Character> client;
};

// Three pages of four need 12 suitable candidates. Nine are there, so three are created; the
// unsuitable woman stays but does not count, which makes 13 in the book.
TEST_F(BlackBook, PagesAreToppedUpToFourSuitableCandidatesEach) {
    state->Progression.NumBlackBookPages = 3;
    for (int i = 0; i < 9; ++i) AddSuitable();
    lobby().CandidatesList.push_back(Candidate(Gender::Female, AttractedTo::Women)); // not for her
    EXPECT_TRUE(lobby().UpdateCandidatesListForClient(*client));
    EXPECT_EQ(
        ModelLog::Count(log.messages, "Creating 3 new characters in the black book for " + client->DisplayName() + "."),
        1);
    EXPECT_EQ(lobby().CandidatesList.size(), 13u);
    EXPECT_EQ(SuitableCount(), 12);
    // New candidates are appended after the ten existing ones, so they are found at indexes 10 to
    // 12.
    for (size_t i = 10; i < 13; ++i) {
        auto& c = lobby().CandidatesList[i];
        EXPECT_TRUE(c->IsCandidate());
        EXPECT_TRUE(Lobby::IsMutuallySuitable(*client, *c));
        EXPECT_TRUE(state->IsIDInUse(c->ID()));
    }
    // With the pages full, a second call reports no change and adds nobody.
    EXPECT_FALSE(lobby().UpdateCandidatesListForClient(*client));
    EXPECT_EQ(lobby().CandidatesList.size(), 13u);
}

TEST_F(BlackBook, NewCandidatesSuitEveryKindOfClient) {
    state->Progression.StereotypesUnlocked = {Stereotype::Edgy, Stereotype::Chic, Stereotype::Geeky};
    state->Progression.NumBlackBookPages = 2;
    for (auto [g, a] : {std::pair{Gender::Male, AttractedTo::Men},
                        {Gender::NonBinary, AttractedTo::NonBinary},
                        {Gender::NonBinary, AttractedTo::All},
                        {Gender::Male, AttractedTo::NonBinaryAndWomen}}) {
        // Each round starts from an empty book, so all eight candidates of the two pages are new
        // and made for this client.
        lobby().CandidatesList.clear();
        auto someone = Make(g, a);
        ASSERT_TRUE(lobby().UpdateCandidatesListForClient(*someone));
        ASSERT_EQ(lobby().CandidatesList.size(), 8u);
        std::set<Stereotype> kinds;
        for (auto& c : lobby().CandidatesList) {
            EXPECT_TRUE(Lobby::IsMutuallySuitable(*someone, *c)) << c->DisplayName();
            kinds.insert(c->Stereotype);
        }
        EXPECT_EQ(kinds.size(), 3u); // every unlocked stereotype is offered before any repeats
    }
}

// Al is pinned and first by name, yet comes last because his date ended in Dumped: a bad date
// outweighs a pin. Yan's good date puts him ahead of the pinned Xia, and the rest follow by name.
TEST_F(BlackBook, SortingPutsBadDatesLastThenGoodDatesPinsAndNames) {
    state->ClientDatingHistory = std::make_shared<ClientDatingHistory>();
    auto named = [&](const char* name) {
        auto c = AddSuitable();
        c->SetFirstName(name);
        return c;
    };
    // Zed is added first and the good date fifth, so the expected order cannot come from the order
    // of insertion.
    auto zed = named("Zed"), amy = named("Amy"), bob = named("Bob"), pinnedBad = named("Al"), good = named("Yan"),
         pinned = named("Xia");
    pinnedBad->CandidateState()->IsPinned = true;
    pinned->CandidateState()->IsPinned = true;
    state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(pinnedBad->ID())
        ->Dates.push_back(DateHistory(DateVenue::British, false));
    state->ClientDatingHistory->Candidates[pinnedBad->ID()]->Dates.back().Outcome = DateOutcome::Dumped;
    auto& goodDates = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(good->ID())->Dates;
    goodDates.emplace_back(DateVenue::French, false);
    goodDates.back().Outcome = DateOutcome::SeeAgain;

    // If the list were not emptied, Zed would turn up twice in the result.
    ClientCandidatesListCreator::List list{zed}; // emptied first
    ClientCandidatesListCreator::GetSortedCandidatesListForClient(*client, *state, list);
    std::vector<std::string> names;
    for (auto& c : list) names.push_back(c->FirstName());
    EXPECT_EQ(names, (std::vector<std::string>{"Yan", "Xia", "Amy", "Bob", "Zed", "Al"}));
}

TEST_F(BlackBook, AFriendsCharacterTakesThePlaceOfTheLeastLikedCandidate) {
    // The stereotype grid of the pack: a chic judge scores geeky -2 and glam 2.
    auto judge = Make(Gender::Female, AttractedTo::Men, Stereotype::Chic);
    auto liked = AddSuitable(Stereotype::Glam);
    // The two disliked geeky men tie at -2. The one added first has to go, which the counts below
    // tell apart.
    auto disliked = AddSuitable(Stereotype::Geeky);
    auto alsoDisliked = AddSuitable(Stereotype::Geeky);
    auto dated = AddSuitable(Stereotype::Geeky);
    // He is as disliked as the other two, but having been on a date protects him from eviction.
    dated->CandidateState()->HasBeenOnDate = true;
    auto online = Make(Gender::Male, AttractedTo::Women, Stereotype::Arty);
    online->AddOnlineStateData("friend-1", "Pat");
    state->ClientDatingHistory = std::make_shared<ClientDatingHistory>();
    state->ClientDatingHistory->OnlineCandidates.push_back(online);

    lobby().MoveOnlineCandidateToBlackBook(online, *judge);
    // This is a reference, so it also shows the changes made by the second move.
    auto& book = lobby().CandidatesList;
    EXPECT_EQ(std::count(book.begin(), book.end(), disliked), 0);
    EXPECT_EQ(std::count(book.begin(), book.end(), alsoDisliked), 1);
    EXPECT_EQ(book.back(), online);
    EXPECT_TRUE(state->ClientDatingHistory->OnlineCandidates.empty());
    // Eviction differs from RemoveAllUnpinnedCandidates, which releases the ids of those it
    // removes.
    EXPECT_TRUE(state->IsIDInUse(disliked->ID())); // evicted, id kept
    EXPECT_EQ(ModelLog::Count(log.messages, "Moved online character " + online->DisplayName() + " to the BlackBook."),
              1);

    // Already there: only its offer goes.
    state->ClientDatingHistory->OnlineCandidates.push_back(online);
    // A copy is needed here, since book itself would change along with the list.
    auto before = book;
    lobby().MoveOnlineCandidateToBlackBook(online, *judge);
    EXPECT_EQ(book, before);
    EXPECT_TRUE(state->ClientDatingHistory->OnlineCandidates.empty());
    EXPECT_EQ(ModelLog::Count(log.messages, "is already in the BlackBook. Skipping move."), 1);
}

// With no one to evict, the friend's character is still added and the book grows from two to
// three. The online id is then found among the candidates, while an id that was not added is not.
TEST_F(BlackBook, NobodyIsEvictedWhenEveryoneIsPinnedOrHasDated) {
    AddSuitable()->CandidateState()->IsPinned = true;
    AddSuitable()->CandidateState()->HasBeenOnDate = true;
    auto online = Make(Gender::Male, AttractedTo::Women);
    online->AddOnlineStateData("friend-2", "Sam");
    lobby().MoveOnlineCandidateToBlackBook(online, *client);
    EXPECT_EQ(lobby().CandidatesList.size(), 3u);
    EXPECT_TRUE(lobby().IsOnlineIDAlreadyInAgency("friend-2"));
    EXPECT_FALSE(lobby().IsOnlineIDAlreadyInAgency("friend-3"));
}

TEST_F(BlackBook, UnpinnedCandidatesLeaveAndFreeTheirIds) {
    auto pinned = AddSuitable();
    pinned->CandidateState()->IsPinned = true;
    auto a = AddSuitable(), b = AddSuitable();
    // Removes both unpinned men and releases their ids, so those ids can be given out again; the
    // pinned one keeps his place and his id.
    lobby().RemoveAllUnpinnedCandidates();
    EXPECT_EQ(lobby().CandidatesList, (std::vector<std::shared_ptr<Character>>{pinned}));
    EXPECT_FALSE(state->IsIDInUse(a->ID()));
    EXPECT_FALSE(state->IsIDInUse(b->ID()));
    EXPECT_TRUE(state->IsIDInUse(pinned->ID()));
    EXPECT_EQ(ModelLog::Count(log.messages, pinned->DisplayName() + " is pinned and won't be removed."), 1);
}

// One candidate without a bad outcome is enough to leave the book as it is. Once all 12 have one,
// six of them are replaced and the suitable count returns to 12.
TEST_F(BlackBook, TheHostessGetsFreshCandidatesOnceSheHasDumpedThemAll) {
    auto belvy = BelvyCharacterCreator::CreateBelvy();
    state->Progression.NumBlackBookPages = 3;
    ASSERT_TRUE(lobby().UpdateCandidatesListForClient(*belvy));
    ClientDatingHistory history;
    ClientCandidatesListCreator::List suitable;
    ClientCandidatesListCreator::GetSuitableCandidatesListForClient(*belvy, *state, suitable);
    ASSERT_EQ(suitable.size(), 12u);
    for (size_t i = 0; i < suitable.size(); ++i) {
        auto& dates = history.GetOrCreateHistoryWithCandidate(suitable[i]->ID())->Dates;
        dates.emplace_back(DateVenue::British, false);
        // Index 5 alone gets a good outcome, and changing it later is what sets off the update.
        dates.back().Outcome = i == 5 ? DateOutcome::SeeAgain : DateOutcome::Rejected;
    }
    auto before = lobby().CandidatesList;
    lobby().CheckAndForceUpdateCandidateListForBelvy(*belvy, history);
    EXPECT_EQ(lobby().CandidatesList, before);

    history.Candidates[suitable[5]->ID()]->Dates.back().Outcome = DateOutcome::CandidateWalkout;
    lobby().CheckAndForceUpdateCandidateListForBelvy(*belvy, history);
    int kept = 0;
    // Counts how many of the old twelve are still in the book. This has to come before suitable is
    // filled again below, which overwrites the old set.
    for (auto& c : suitable) kept += std::count(lobby().CandidatesList.begin(), lobby().CandidatesList.end(), c);
    EXPECT_EQ(kept, 6);
    ClientCandidatesListCreator::GetSuitableCandidatesListForClient(*belvy, *state, suitable);
    EXPECT_EQ(suitable.size(), 12u);
}

// The first call takes out just the oldest of the three suitable men, and the second takes out the
// two that are left. The woman attracted to women does not suit the client, so neither call
// touches her.
TEST_F(BlackBook, TheOldestUnpinnedSuitableCandidatesCanBeThinnedOut) {
    AddSuitable();
    auto second = AddSuitable(), third = AddSuitable();
    auto other = Candidate(Gender::Female, AttractedTo::Women);
    lobby().CandidatesList.push_back(other);
    lobby().RemoveCandidatesForClientGenderSexuality(*client);
    EXPECT_EQ(lobby().CandidatesList, (std::vector<std::shared_ptr<Character>>{second, third, other}));
    lobby().RemoveAllUnpinnedCandidatesForClientGenderSexulity(*client);
    EXPECT_EQ(lobby().CandidatesList, (std::vector<std::shared_ptr<Character>>{other}));
}

} // namespace BlackBookTests
