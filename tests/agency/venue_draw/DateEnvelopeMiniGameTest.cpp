/*
 * Checks the envelope draw that chooses where a date takes place, first through the rules that can
 * be asked without opening the agency (which restaurants are offered, in which rows and order,
 * under which voice key), then by playing the draw. The played tests share one path: unlock
 * venues, let AtTheDraw walk to the draw and fill the game pointer, reach the Picking phase
 * (through Shuffle where the animation is not itself under test), then click an envelope or pay
 * for the list. Unlocking comes before AtTheDraw because the envelopes are already dealt when it
 * returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "agency/AgencySceneFixture.h"
#include "agency/venue_draw/Envelope.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/SparkleEffect.h"
#include "date/flow/RestaurantAsset.h"
#include "model/dates/ClientDatingHistory.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "support/TableGuard.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"

namespace AgencyTest {
namespace DateEnvelopeMiniGameTests {

using QOVA::DateEnvelopeMiniGame;
using QOVA::RestaurantAsset;
using QOVA::RestaurantAssetList;
using QOVA::Model::DateVenue;

// Keeps the order and any repeats of the list, so callers can compare whole sequences and also
// count duplicates. Entries are dereferenced unchecked and must not be null.
std::vector<DateVenue> Venues(const RestaurantAssetList& list) {
    std::vector<DateVenue> venues;
    for (const auto& r : list) venues.push_back(r->GetNationality());
    return venues;
}

// The game pointer is null until AtTheDraw has run, and Shuffle and EnvelopeAt both read through
// it, so AtTheDraw has to come first.
class DateEnvelopeMiniGameTest : public AgencySceneFixture {
protected:
    void Unlock(const std::string& key) { state->Progression.UnlockItem(state->Player, key); }
    // Reads the keys from the table itself, so a venue added to the shop is unlocked here without
    // a change to this helper.
    void UnlockEveryVenue() {
        auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("restaurant_unlocks");
        ASSERT_NE(table, nullptr);
        // Row 0 holds the column names, so the keys start at row 1, in column 0.
        for (int row = 1; row < table->Length(); ++row) Unlock(table->Item(row)[0]);
    }
    // Works the list out afresh from the current progression and tables on each call. A list taken
    // earlier does not pick up later unlocks.
    RestaurantAssetList Unlocked() {
        return DateEnvelopeMiniGame::UnlockedRestaurants(QOVA::DateScenes::Restaurants(), state->Progression);
    }
    // A client and candidate at the venue draw, with the draw begun.
    void AtTheDraw() {
        // The client, candidate and dating history are put into the state before OpenAgency, so
        // the agency opens on a state that is already complete.
        auto client = MakeCharacter(true), candidate = MakeCharacter(false);
        state->Lobby->LobbyList.push_back(client);
        state->SetClient(client);
        state->SetCandidate(candidate);
        state->ClientDatingHistory = std::make_shared<QOVA::Model::ClientDatingHistory>();
        OpenAgency();
        // Before the first date the hot seat sends only the candidate it prepared.
        const auto prepared = Sub<QOVA::HotseatSubSceneRoot>()->PerfectCandidateForFirstClient();
        // Falls back to the candidate made above when the hot seat has prepared none.
        DateWith(prepared ? prepared : candidate);
        Sub<QOVA::HotseatDateConfirmSubSceneRoot>()->ConfirmClicked();
        ASSERT_TRUE(IsCurrent<QOVA::DateEnvelopeMiniGameSubScene>());
        game = Sub<QOVA::DateEnvelopeMiniGameSubScene>()->MiniGame();
        // The fatal assertions return from the enclosing function and therefore need it to be
        // void, which is why the game is handed over through the field and not as a return value.
        ASSERT_NE(game, nullptr);
    }
    // Goes from the laid-out envelopes to the point where one can be picked. StartShuffle is
    // called once the game waits for it, because the same call has another effect later: during
    // Picking it dismisses a warning.
    void Shuffle() {
        ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::WaitingForStart; }, 300));
        game->StartShuffle();
        ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::Picking; }, 1200));
    }
    // Finds an envelope by its venue and not by its index, so the tests do not depend on where the
    // shuffle put it. References that no longer resolve are passed over, and null means the venue
    // is not among the envelopes.
    QOVA::Envelope* EnvelopeAt(DateVenue venue) {
        for (auto& ref : game->Envelopes())
            if (auto* e = ref.Get(); e && e->DateVenue() == venue) return e;
        return nullptr;
    }
    DateEnvelopeMiniGame* game = nullptr;
};

TEST_F(DateEnvelopeMiniGameTest, TheDrawOffersOnlyWhatTheShopHasGivenBesidesTheStartingVenues) {
    // The shipped shop sells the American and Jamaican restaurants: until bought they are not offered.
    EXPECT_EQ(Venues(Unlocked()), (std::vector<DateVenue>{DateVenue::British}));
    Unlock("#restaurantItalianUnlock");
    Unlock("#restaurantJamaicanUnlock");
    Unlock("#restaurantFrenchUnlock");
    // The unlocks were made in the order Italian, Jamaican, French, yet French is expected first:
    // the result follows the restaurant list and not the order of purchase.
    EXPECT_EQ(Venues(Unlocked()),
              (std::vector<DateVenue>{DateVenue::British, DateVenue::French, DateVenue::Italian, DateVenue::Jamaican}));
    // A starting venue that the shop does not sell is there from the start, once.
    QOVATest::TableGuard tables;
    tables.RegisterCsv("restaurant_unlocks", "key,title,description,level,cost,data\n"
                                             "#restaurantFrenchUnlock,t,d,2,150,French\n"
                                             "#restaurantJamaicanUnlock,t,d,7,400,Jamaican\n");
    // With this table American has no row and so counts as a starting venue. Italian was unlocked
    // above but has no row either, and it drops out: a held key counts only while the shop table
    // lists it, and Italian is not a starting venue.
    EXPECT_EQ(Venues(Unlocked()), (std::vector<DateVenue>{DateVenue::British, DateVenue::American, DateVenue::French,
                                                          DateVenue::Jamaican}));
}

TEST_F(DateEnvelopeMiniGameTest, TheVenueThatMustBeOfferedIsAmongTheEnvelopesForEverySeed) {
    UnlockEveryVenue();
    const RestaurantAssetList unlocked = Unlocked();
    // Fifteen is well above the largest maximum tried below, so each offer can be filled
    // completely.
    ASSERT_EQ(unlocked.size(), 15u);
    // With no visits, and with visited venues that alone fill the offer.
    const std::set<DateVenue> visitedSets[] = {
        {}, {DateVenue::Thai, DateVenue::Greek, DateVenue::German, DateVenue::French, DateVenue::Indian,
             DateVenue::Swedish, DateVenue::Chinese, DateVenue::Spanish, DateVenue::Japanese, DateVenue::Italian}};
    // The second set names ten venues, one more than the largest maximum of 9, and leaves British
    // out. Visited venues come first, so British gets in only by taking the place of one of them.
    // In the first set nothing is visited and British competes with all the others.
    for (const auto& visited : visitedSets)
        for (int maximum = 3; maximum <= 9; ++maximum)
            for (int seed = 1; seed <= 60; ++seed) {
                // Seeding before each offer makes a failure repeatable from the seed printed in
                // its message.
                VXToolbox::RandomToolbox::ResetSeed(seed, 0);
                auto offer = Venues(DateEnvelopeMiniGame::BuildOffer(
                    unlocked, [&](const RestaurantAsset& r) { return visited.count(r.GetNationality()) > 0; }, maximum,
                    DateVenue::British));
                // A required venue must replace another one: adding it on top would give maximum +
                // 1 here.
                ASSERT_EQ(static_cast<int>(offer.size()), maximum);
                EXPECT_EQ(std::count(offer.begin(), offer.end(), DateVenue::British), 1)
                    << "seed " << seed << ", at most " << maximum << ", " << visited.size() << " visited";
                // A set drops repeats, so equal sizes mean that no venue is offered twice.
                EXPECT_EQ(std::set<DateVenue>(offer.begin(), offer.end()).size(), offer.size());
            }
}

TEST_F(DateEnvelopeMiniGameTest, VisitedVenuesAreOfferedFirstUpToTheMaximum) {
    for (const char* key : {"#restaurantFrenchUnlock", "#restaurantItalianUnlock", "#restaurantChineseUnlock",
                            "#restaurantSpanishUnlock", "#restaurantIndianUnlock", "#restaurantJamaicanUnlock",
                            "#restaurantAmericanUnlock"})
        Unlock(key);
    const RestaurantAssetList unlocked = Unlocked();
    // Seven keys plus British, which needs no unlocking.
    ASSERT_EQ(unlocked.size(), 8u);
    const std::set<DateVenue> visited{DateVenue::British, DateVenue::French, DateVenue::Italian, DateVenue::Chinese};
    auto isVisited = [&](const RestaurantAsset& r) { return visited.count(r.GetNationality()) > 0; };
    std::set<DateVenue> seenInThree;
    // This test sets no seed of its own. If the choice is even, a given visited venue is left out
    // of a three with chance 1/4, so missing it in all 30 rounds has chance (1/4)^30.
    for (int round = 0; round < 30; ++round) {
        auto three = Venues(DateEnvelopeMiniGame::BuildOffer(unlocked, isVisited, 3));
        ASSERT_EQ(three.size(), 3u);
        for (auto v : three) {
            EXPECT_TRUE(visited.count(v)) << "only visited venues when they alone fill the offer";
            seenInThree.insert(v);
        }
        auto six = Venues(DateEnvelopeMiniGame::BuildOffer(unlocked, isVisited, 6));
        ASSERT_EQ(six.size(), 6u);
        // All four visited venues go in, and two of the four unvisited ones fill the remaining
        // places.
        EXPECT_EQ(std::count_if(six.begin(), six.end(), [&](DateVenue v) { return visited.count(v) > 0; }), 4);
        EXPECT_EQ(std::set<DateVenue>(six.begin(), six.end()).size(), 6u);
    }
    EXPECT_EQ(seenInThree.size(), 4u) << "the three are a random choice of the four";
}

TEST_F(DateEnvelopeMiniGameTest, EnvelopesAreLaidOutInRowsByCount) {
    // Indexed by the number of envelopes. Up to three share one row, four to eight make two rows
    // with the longer one last (5 gives 2 and 3), and nine is the first count here with three
    // rows.
    const std::vector<std::vector<int>> rows = {{}, {1}, {2}, {3}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {3, 3, 3}};
    for (int n = 0; n <= 9; ++n) EXPECT_EQ(DateEnvelopeMiniGame::RowLengths(n), rows[static_cast<std::size_t>(n)]) << n;
    // The pair is the spacing between columns and rows. Four envelopes make two rows of two, each
    // centred: x is -50 and 50, y is 100 and -100. Index 2 is therefore the first envelope of the
    // lower row.
    const auto four = DateEnvelopeMiniGame::LayoutPositions(4, {100, 200});
    ASSERT_EQ(four.size(), 4u);
    EXPECT_FLOAT_EQ(four[0].x, -50);
    EXPECT_FLOAT_EQ(four[1].x, 50);
    EXPECT_FLOAT_EQ(four[0].y, 100);
    EXPECT_FLOAT_EQ(four[2].y, -100);
    const auto nine = DateEnvelopeMiniGame::LayoutPositions(9, {100, 200});
    // Three rows keep the spacing of 200 but are not centred on zero. They lie at 110, -90 and
    // -290, which is 90 lower than the centred 200, 0 and -200.
    EXPECT_FLOAT_EQ(nine[0].y, 110);
    EXPECT_FLOAT_EQ(nine[8].y, -290);
    EXPECT_FLOAT_EQ(nine[8].x, 100);
    const auto seven = DateEnvelopeMiniGame::LayoutPositions(7, {100, 200});
    // Seven splits into 3 and 4, so index 3 opens the row of four, whose left end is at -(4 - 1) /
    // 2 * 100 = -150.
    EXPECT_FLOAT_EQ(seven[3].x, -150);
}

TEST_F(DateEnvelopeMiniGameTest, ThePaidListIsSortedByDifficultyKeepingTheUnlockedOrderWithinALevel) {
    for (const char* key : {"#restaurantThaiUnlock", "#restaurantJamaicanUnlock", "#restaurantItalianUnlock",
                            "#restaurantAmericanUnlock", "#restaurantFrenchUnlock"})
        Unlock(key);
    const auto sorted = Venues(DateEnvelopeMiniGame::SortedByDifficulty(Unlocked()));
    // The unlocked list has American ahead of French, as the first test shows. Here it comes after
    // French, so the level decides first and the list order only settles ties.
    EXPECT_EQ(sorted, (std::vector<DateVenue>{DateVenue::British, DateVenue::French, DateVenue::American,
                                              DateVenue::Italian, DateVenue::Jamaican, DateVenue::Thai}));
}

TEST_F(DateEnvelopeMiniGameTest, VoiceKeysNumberTheVenuesAsTheRecordingsDo) {
    struct Case {
        DateVenue venue;
        const char* ending;
    };
    const Case cases[] = {{DateVenue::British, "01"}, {DateVenue::Jamaican, "06"}, {DateVenue::Spanish, "07"},
                          {DateVenue::German, "09"},  {DateVenue::Thai, "15"}};
    // The key is the given prefix, then _restaurantName, then the venue's number padded to two
    // digits, so German ends in 09 and not 9.
    for (const auto& c : cases)
        EXPECT_EQ(DateEnvelopeMiniGame::VoiceKey("#belvy_restaurant_chosenb", c.venue),
                  std::string("#belvy_restaurant_chosenb_restaurantName") + c.ending);
}

TEST_F(DateEnvelopeMiniGameTest, OnTheFirstDateOnlyTheBritishEnvelopeMayBePicked) {
    // Venues bought before the first date completed (a level reached, or a prestige).
    for (const char* key : {"#restaurantJamaicanUnlock", "#restaurantAmericanUnlock"}) Unlock(key);
    AtTheDraw();
    ASSERT_TRUE(game->IsFirstDate());
    // British and the two bought venues: the others are shown on a first date even though they
    // cannot be taken.
    EXPECT_EQ(game->Envelopes().size(), 3u);
    Shuffle();
    QOVA::Envelope* jamaican = EnvelopeAt(DateVenue::Jamaican);
    ASSERT_NE(jamaican, nullptr);
    jamaican->OnEnvelopeClicked();
    EXPECT_TRUE(game->IsWarningShown());
    // Staying in Picking with nothing selected shows that the click was refused outright, not
    // stored for later.
    EXPECT_EQ(game->CurrentPhase(), DateEnvelopeMiniGame::Phase::Picking);
    EXPECT_EQ(game->SelectedRestaurant(), nullptr);
    // The paid hint answers with the same warning and costs nothing.
    const int coins = state->Player.Coins();
    game->OnCheat();
    EXPECT_EQ(state->Player.Coins(), coins);
    game->StartShuffle(); // the click that dismisses the warning
    EXPECT_FALSE(game->IsWarningShown());
    // The refused click has not used up the draw: once the warning is gone, British can still be
    // picked.
    EnvelopeAt(DateVenue::British)->OnEnvelopeClicked();
    EXPECT_EQ(game->SelectedRestaurantVenue(), DateVenue::British);
    ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::WaitingForContinue; }, 300));
    // 01 is the number of the British venue, so the line chosen for the reveal names the venue
    // that was picked.
    EXPECT_NE(game->LastVoiceKey().find("_restaurantName01"), std::string::npos);
}

TEST_F(DateEnvelopeMiniGameTest, OnAFirstDateWithEveryVenueBoughtTheHandPointsAtTheBritishEnvelope) {
    UnlockEveryVenue();
    AtTheDraw();
    ASSERT_TRUE(game->IsFirstDate());
    // With all fifteen venues unlocked the number of envelopes is capped by the tuning value, so
    // British could be crowded out if it were not required.
    EXPECT_EQ(static_cast<int>(game->Envelopes().size()), game->GetTuning().maxEnvelopesToShow);
    Shuffle();
    QOVA::Envelope* british = EnvelopeAt(DateVenue::British);
    ASSERT_NE(british, nullptr) << "the one envelope the first date may take is offered";
    auto* hand = Engine::UI::RectTransform::Of(game->GetParts().handPointer);
    auto* container = Engine::UI::RectTransform::Of(game->GetParts().envelopeContainer);
    ASSERT_TRUE(hand && container && hand->GetGameObject()->ActiveInHierarchy());
    // An envelope's position is relative to its container, so the container's own position is
    // added before comparing it with the hand. The hand shares the envelope's x and lies lower, y
    // growing upwards.
    EXPECT_FLOAT_EQ(hand->AnchoredPosition().x, container->AnchoredPosition().x + british->Rect()->AnchoredPosition().x);
    EXPECT_LT(hand->AnchoredPosition().y, container->AnchoredPosition().y + british->Rect()->AnchoredPosition().y);
    british->OnEnvelopeClicked();
    EXPECT_FALSE(game->IsWarningShown());
    EXPECT_EQ(game->SelectedRestaurantVenue(), DateVenue::British);
}

TEST_F(DateEnvelopeMiniGameTest, PayingOpensTheListAndPayingAgainClosesIt) {
    // A completed date ends the first-date rule, under which the paid hint would answer with a
    // warning instead of the list.
    CompleteADate();
    for (const char* key : {"#restaurantThaiUnlock", "#restaurantFrenchUnlock", "#restaurantJamaicanUnlock",
                            "#restaurantAmericanUnlock"})
        Unlock(key);
    // Adding the difference sets the purse to exactly 100 whatever it held before. The amount may
    // be negative.
    state->Player.AddCoins(100 - state->Player.Coins());
    AtTheDraw();
    Shuffle();
    EXPECT_FALSE(game->IsFirstDate());
    game->OnCheat();
    EXPECT_EQ(game->CurrentPhase(), DateEnvelopeMiniGame::Phase::ListOpen);
    // The hint costs 20 each time, for closing as well as for opening: 100 becomes 80 here and 60
    // after the second call.
    EXPECT_EQ(state->Player.Coins(), 80);
    ASSERT_EQ(game->ListItems().size(), 5u);
    EXPECT_EQ(game->ListOrder().front()->GetNationality(), DateVenue::British);
    EXPECT_EQ(game->ListOrder().back()->GetNationality(), DateVenue::Thai);
    game->OnCheat();
    EXPECT_EQ(game->CurrentPhase(), DateEnvelopeMiniGame::Phase::Picking);
    EXPECT_EQ(state->Player.Coins(), 60);
    game->OnCheat();
    // The index counts from 0 in ListOrder, which is sorted by difficulty. With five entries, 4 is
    // the last one, Thai. The list was reopened just before, since the second payment had shut it.
    game->PickFromList(4);
    EXPECT_EQ(game->SelectedRestaurantVenue(), DateVenue::Thai);
    ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::WaitingForContinue; }, 400));
    // EndGame is called once the reveal has finished and the game waits to go on. After it the
    // agency holds the chosen venue.
    game->EndGame();
    EXPECT_EQ(Agency()->SelectedVenue(), DateVenue::Thai);
}

TEST_F(DateEnvelopeMiniGameTest, WithoutEnoughCoinsTheListStaysShut) {
    CompleteADate();
    // Five coins are less than the 20 that the hint costs, so the purse must stay untouched as
    // well as the list shut.
    state->Player.AddCoins(5 - state->Player.Coins());
    AtTheDraw();
    Shuffle();
    game->OnCheat();
    EXPECT_EQ(game->CurrentPhase(), DateEnvelopeMiniGame::Phase::Picking);
    EXPECT_EQ(state->Player.Coins(), 5);
}

// The draw photographed at a size a player can judge.
class EnvelopeAnimationTest : public DateEnvelopeMiniGameTest {
protected:
    int ScreenWidth() const override { return 960; }
};

TEST_F(EnvelopeAnimationTest, EnvelopesCloseAndOpenThroughTheirFlapClipsAndTheRevealedFlagThrowsSparks) {
    Unlock("#restaurantItalianUnlock");
    Unlock("#restaurantJamaicanUnlock");
    AtTheDraw();
    // Stops at WaitingForStart and does not use Shuffle, which would run past the closing
    // animation to be observed here.
    ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::WaitingForStart; }, 300));
    QOVA::Envelope* envelope = EnvelopeAt(DateVenue::British);
    ASSERT_NE(envelope, nullptr);
    const auto& parts = envelope->GetParts();
    Engine::GameObject* flag = parts.flagImage->GetGameObject();
    auto* flagRect = Engine::UI::RectTransform::Of(flag);
    // The flag's height while laid out. The later rise is measured from it.
    const float rest = flagRect->AnchoredPosition().y;
    // A flap turns by scaling its y: 1 is flat and values near 0 are edge-on.
    auto flapTurn = [](Engine::GameObject* flap) { return flap->GetTransform().LocalScale().y; };
    // Leaving out both ends means that only a flap caught in motion passes. One that jumps
    // straight from shut to open never satisfies this.
    auto midway = [&](Engine::GameObject* flap) {
        return flap->ActiveSelf() && flapTurn(flap) > 0.05f && flapTurn(flap) < 0.95f;
    };
    // Laid out shut, each flag shown on its envelope.
    EXPECT_TRUE(flag->ActiveSelf());
    EXPECT_TRUE(parts.closedImage->ActiveSelf());
    EXPECT_FALSE(parts.flapUp->ActiveSelf());
    Shot("envelopes_laid_out.png");
    // Return starts the draw: each flap swings up, the flag rises and drops in, the flap folds down.
    PressEnter();
    ASSERT_TRUE(app.RunUntil([&] { return midway(parts.flapUp); }, 60)) << "the flap opening";
    ASSERT_TRUE(app.RunUntil([&] { return flagRect->AnchoredPosition().y > rest + 30; }, 60));
    // The wait above ends as soon as the flag is more than 30 up, so it must still be short of its
    // full lift. A flag that jumped to the top would fail.
    EXPECT_LT(flagRect->AnchoredPosition().y, rest + QOVA::Envelope::FlagLift);
    Shot("envelopes_closing.png");
    ASSERT_TRUE(app.RunUntil([&] { return midway(parts.closedImage); }, 120)) << "the flap shutting";
    // Opening and shutting use two different objects, and the raised flap has to be hidden by the
    // time the closed one folds down.
    EXPECT_FALSE(parts.flapUp->ActiveSelf());
    ASSERT_TRUE(app.RunUntil([&] { return !envelope->IsAnimating(); }, 120));
    EXPECT_FALSE(flag->ActiveSelf()) << "sealed in";
    // The fold has to end exactly flat, not merely close to it.
    EXPECT_FLOAT_EQ(flapTurn(parts.closedImage), 1);
    ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::Picking; }, 1200));
    Shot("envelopes_shuffled.png");
    // Picked by Return: to the middle, the flap up, the flag out of it and the envelope falling away.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(envelope->Button()->GetGameObject());
    PressEnter();
    ASSERT_EQ(game->CurrentPhase(), DateEnvelopeMiniGame::Phase::Revealing);
    ASSERT_TRUE(app.RunUntil([&] { return midway(parts.flapUp); }, 120)) << "the flap opening";
    ASSERT_TRUE(app.RunUntil([&] { return flagRect->AnchoredPosition().y > 100; }, 60)) << "the flag rising out";
    EXPECT_TRUE(flag->ActiveSelf());
    ASSERT_TRUE(app.RunUntil(
        [&] { return parts.body->GetColor().a < 0.9f && parts.body->GetColor().a > 0.1f; }, 60))
        << "the envelope fading away";
    Shot("envelope_opening.png");
    // Revealed: sparks fly off the flag.
    ASSERT_TRUE(app.RunUntil([&] { return game->GetParts().revealPanel->ActiveInHierarchy(); }, 120));
    QOVA::SparkleEffect* sparks = game->GetParts().flagParticles;
    ASSERT_NE(sparks, nullptr);
    // Gives the sparks time to leave the centre before they are counted.
    app.RunFrames(10);
    int flying = 0;
    // Counts the sparks that are visible and away from the centre. Distances are compared squared,
    // so 400 stands for 20 units: a spark at (15, 15) gives 450 and counts, one at (12, 16) gives
    // exactly 400 and does not.
    for (auto& ref : sparks->sparkles) {
        auto* spark = ref.Get();
        auto* image = spark ? spark->GetComponent<Engine::UI::Image>() : nullptr;
        if (image && image->GetColor().a > 0.2f && spark->AnchoredPosition().x * spark->AnchoredPosition().x +
                                                           spark->AnchoredPosition().y * spark->AnchoredPosition().y >
                                                       400)
            ++flying;
    }
    EXPECT_GT(flying, 10);
    Shot("envelope_revealed.png");
    ASSERT_TRUE(app.RunUntil([&] { return game->CurrentPhase() == DateEnvelopeMiniGame::Phase::WaitingForContinue; }, 300));
    EXPECT_EQ(game->SelectedRestaurantVenue(), DateVenue::British);
}

} // namespace DateEnvelopeMiniGameTests
} // namespace AgencyTest
