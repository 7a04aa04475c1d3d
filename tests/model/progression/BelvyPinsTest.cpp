/*
 * Runs the pin shop against two small tables: which sets and tiers are open, what a purchase costs
 * or why it is refused, and which pins are awarded, equipped or flagged as new. BelvyPinsDatabase
 * reads the rows, while the BelvyPinsProgress inside the player keeps what is owned, seen and
 * equipped. Purchases also move the player's pearls and the belvyPinsCollected stat, so tests
 * check those next to the result code. Tests either buy through TryPurchasePin, with all its
 * checks, or record ownership directly through Own.
 */
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "model/progression/BelvyPinsProgress.h"
#include "model/progression/Player.h"
#include "support/LogCapture.h"

using namespace QOVA::Model;

namespace BelvyPinsTests {

class BelvyPinsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Big" opens at 10 pins owned anywhere; "Steps" opens its tiers by counts, tier 4 needs all of 1 to 3.
        QOVATest::UseTable("belvy_pins_sets", "Key,Set ID,Set Name,Tier 1,Tier 2,Tier 3,Tier 4,Available?\n"
                                              "#setSteps,Steps,Steps,0,2,1,-1,yes\n"
                                              "#setBig,Big,Big,10,1,1,1,Yes\n"
                                              "#setPrestige,Prestige,Prestige,0,1,1,1,Yes\n"
                                              "#setOff,Off,Off,0,1,1,1,No\n"
                                              "#setBad,Bad,Bad,zero,1,1,1,Yes\n");
        // The rows mix the case of the rarities and leave the one of #p1 empty, which reads as
        // Common. #x1 and the Filler pins name sets without a row, and #bad has a tier that is no
        // number.
        std::string pins = "Key,Badge Name,Sprite Name,Set,Tier,Unlock Level,Cost\n"
                           "#s1,#nS1,s1,Steps,1,0,Free\n"
                           "#s2,#nS2,s2,Steps,1,0,common\n"
                           "#s3,#nS3,s3,Steps,2,0,Uncommon\n"
                           "#s4,#nS4,s4,Steps,3,0,RARE\n"
                           "#s5,#nS5,s5,Steps,4,0,Epic\n"
                           "#b1,#nB1,b1,Big,1,0,Legendary\n"
                           "#p1,#nP1,p1,Prestige,1,1,\n"
                           "#p2,#nP2,p2,Prestige,2,45,Free\n"
                           "#p3,#nP3,p3,Prestige,3,46,Free\n"
                           "#p0,#nP0,p0,Prestige,1,0,Free\n"
                           "#o1,#nO1,o1,Off,1,0,Mythic\n"
                           "#x1,#nX1,x1,Nowhere,1,0,Common\n"
                           "#bad,#nBad,bad,Steps,one,0,Common\n";
        for (int i = 1; i <= 12; ++i) pins += "#f" + std::to_string(i) + ",#f,f,Filler,1,0,Free\n";
        QOVATest::UseTable("belvy_pins", pins);
    }
    // Records pins as owned without price, set or tier checks, which is why even Filler pins can
    // be owned. Passing the player keeps the collected stat in step.
    void Own(std::initializer_list<const char*> ids) {
        for (auto id : ids) pins.SavePurchase(id, &player);
    }
    QOVATest::LogCapture engineLog;
    QOVATest::ModelLogLines log;
    Player player;
    // Refers into player, so it must stay declared after it.
    BelvyPinsProgress& pins = player.BelvyPinsProgress;
};

TEST_F(BelvyPinsTest, PricesByRarity) {
    struct {
        const char* pin;
        BelvyPinRarity rarity;
        int price;
    } cases[] = {{"#s1", BelvyPinRarity::Free, 0},       {"#s2", BelvyPinRarity::Common, 50},
                 {"#s3", BelvyPinRarity::Uncommon, 100}, {"#s4", BelvyPinRarity::Rare, 300},
                 {"#s5", BelvyPinRarity::Epic, 750},     {"#b1", BelvyPinRarity::Legendary, 1000},
                 {"#o1", BelvyPinRarity::Mythic, 2000},  {"#p1", BelvyPinRarity::Common, 50}};
    for (auto& c : cases) {
        auto pin = BelvyPinsDatabase::GetPin(c.pin);
        ASSERT_TRUE(pin) << c.pin;
        EXPECT_EQ(pin->Rarity, c.rarity) << c.pin;
        EXPECT_EQ(pin->PearlCost(), c.price) << c.pin;
    }
    // A value that is none of the rarities above gets a fallback price of 5.
    EXPECT_EQ(BelvyPinData::GetPearlCost(static_cast<BelvyPinRarity>(9)), 5);
}

TEST_F(BelvyPinsTest, RowsWithBadNumbersAreLeftOut) {
    EXPECT_FALSE(BelvyPinsDatabase::GetPin("#bad"));
    EXPECT_EQ(log.CountWarnings("Row '#bad' of belvy_pins has 'one' under 'Tier'"), 1);
    // One unreadable threshold, 'zero' for tier 1, drops the whole set.
    EXPECT_FALSE(BelvyPinsDatabase::GetSet("Bad"));
    // Five pins are #s1 to #s5; #bad names the same set but was dropped with its row.
    EXPECT_EQ(BelvyPinsDatabase::GetPinsForSet("STEPS").size(), 5u) << "set ids of pins match without case";
    EXPECT_EQ(BelvyPinsDatabase::GetPinsForSetAndTier("Steps", 1).size(), 2u);
    EXPECT_FALSE(BelvyPinsDatabase::GetSet("steps")) << "a set is found by its exact id";
}

TEST_F(BelvyPinsTest, ASetOpensAtItsGlobalThreshold) {
    player.AddPearls(5000);
    // The temporary string lives until the end of the full statement, so the pointer stays valid
    // throughout Own.
    for (int i = 1; i <= 9; ++i) Own({("#f" + std::to_string(i)).c_str()});
    // Nine pins are owned and Big needs ten, so 5000 pearls do not help and none are taken. The
    // tenth Filler pin opens the set, although no pin of Big itself is owned.
    EXPECT_EQ(pins.TryPurchasePin("#b1", player), PurchasePinResult::SetLocked);
    EXPECT_EQ(player.Pearls(), 5000);
    Own({"#f10"});
    auto big = *BelvyPinsDatabase::GetSet("Big");
    EXPECT_TRUE(pins.IsPinAvailableToPurchase(*BelvyPinsDatabase::GetPin("#b1"), big));
    EXPECT_EQ(pins.TryPurchasePin("#b1", player), PurchasePinResult::Success);
    EXPECT_EQ(player.Pearls(), 4000);
    EXPECT_TRUE(pins.HasPurchasedPin("#b1"));
    // Ten Filler pins plus #b1 make 11; the stat counts pins of every set.
    EXPECT_EQ(player.Stats.GetIntStatValue("belvyPinsCollected"), 11);
    EXPECT_TRUE(engineLog.Contains(
        "[BelvyPins] Purchased '#nB1' (#b1) for 1000 pearl(s). Player now has 4000 pearl(s) and 11 total pin(s)."));
}

TEST_F(BelvyPinsTest, TiersOpenByTheCountsOfTheTierBelow) {
    auto steps = *BelvyPinsDatabase::GetSet("Steps");
    // All five pins of Steps cost 0 + 50 + 100 + 300 + 750 = 1200, so a refusal here can only come
    // from a locked tier.
    player.AddPearls(5000);
    EXPECT_EQ(pins.TryPurchasePin("#s3", player), PurchasePinResult::TierLocked);
    EXPECT_EQ(pins.TryPurchasePin("#s1", player), PurchasePinResult::Success);
    // Tier 2 asks for two pins of tier 1, and only #s1 is owned. Tier 3 then asks for a single pin
    // of tier 2, which #s3 provides.
    EXPECT_FALSE(pins.IsTierUnlocked("Steps", 2, steps));
    EXPECT_EQ(pins.TryPurchasePin("#s2", player), PurchasePinResult::Success);
    EXPECT_TRUE(pins.IsTierUnlocked("Steps", 2, steps));
    EXPECT_FALSE(pins.IsTierUnlocked("Steps", 3, steps));
    EXPECT_EQ(pins.TryPurchasePin("#s3", player), PurchasePinResult::Success);
    EXPECT_TRUE(pins.IsTierUnlocked("Steps", 3, steps));

    // Tier 4 with -1 needs every pin of tiers 1 to 3 of this set, whatever the other sets hold.
    Own({"#f1", "#f2", "#f3", "#f4", "#f5", "#f6", "#f7", "#f8", "#f9", "#f10", "#f11", "#f12"});
    // Fifteen pins are owned by now, but #s4 of tier 3 is missing from the set itself.
    EXPECT_FALSE(pins.IsTierUnlocked("Steps", 4, steps));
    EXPECT_EQ(pins.TryPurchasePin("#s5", player), PurchasePinResult::TierLocked);
    EXPECT_EQ(pins.TryPurchasePin("#s4", player), PurchasePinResult::Success);
    EXPECT_TRUE(pins.IsTierUnlocked("Steps", 4, steps));
    EXPECT_EQ(pins.TryPurchasePin("#s5", player), PurchasePinResult::Success);
}

// Walks through the refusals with only 10 pearls, so the order of the checks shows: whatever is
// reported before InsufficientPearls was decided without looking at the balance.
TEST_F(BelvyPinsTest, RefusedPurchasesSpendNothing) {
    player.AddPearls(10);
    // #p2 is free, yet pins of the Prestige set cannot be bought at any price.
    EXPECT_EQ(pins.TryPurchasePin("#p2", player), PurchasePinResult::NotPurchasable);
    EXPECT_EQ(pins.TryPurchasePin("#nothing", player), PurchasePinResult::PinNotFound);
    EXPECT_TRUE(engineLog.Contains("[BelvyPins] TryPurchasePin: pin not found in spreadsheet: '#nothing'"));
    // A pin whose set has no row gives the same result as an unknown pin; only the log tells the
    // two apart.
    EXPECT_EQ(pins.TryPurchasePin("#x1", player), PurchasePinResult::PinNotFound);
    EXPECT_TRUE(engineLog.Contains("[BelvyPins] TryPurchasePin: set 'Nowhere' not found for pin '#x1'"));
    EXPECT_EQ(pins.TryPurchasePin("#o1", player), PurchasePinResult::SetNotAvailable);
    Own({"#s2"});
    EXPECT_EQ(pins.TryPurchasePin("#s2", player), PurchasePinResult::AlreadyOwned) << "before any pearl check";
    // Tier 2 needs two pins of tier 1 and just #s2 is owned. The price of 100 is also out of
    // reach, but the tier is reported first.
    EXPECT_EQ(pins.TryPurchasePin("#s3", player), PurchasePinResult::TierLocked);
    Own({"#s1"});
    EXPECT_EQ(pins.TryPurchasePin("#s3", player), PurchasePinResult::InsufficientPearls);
    EXPECT_EQ(player.Pearls(), 10);
    EXPECT_FALSE(pins.HasPurchasedPin("#s3"));
}

TEST_F(BelvyPinsTest, PrestigePinsAreAwardedAtTheirTotalLevel) {
    // The total level counts 20 for each completed game: 2 * 20 + 5 = 45. That meets the 45 of #p2
    // exactly and misses the 46 of #p3 by one.
    player.Level = 5;
    player.GameCompletedCount = 2;
    pins.CheckAndAwardPrestigePins(player);
    EXPECT_TRUE(pins.HasPurchasedPin("#p1"));
    EXPECT_TRUE(pins.HasPurchasedPin("#p2"));
    EXPECT_FALSE(pins.HasPurchasedPin("#p3"));
    EXPECT_FALSE(pins.HasPurchasedPin("#p0")) << "unlock level 0 is never awarded";
    EXPECT_TRUE(engineLog.Contains("[BelvyPins] Prestige pin awarded: '#nP2' (#p2) at total level 45."));
    EXPECT_EQ(player.Stats.GetIntStatValue("belvyPinsCollected"), 2);
    auto prestige = *BelvyPinsDatabase::GetSet("Prestige");
    EXPECT_TRUE(pins.IsSetUnlocked(prestige));
    // Prestige tiers follow the usual counts: #p2 is the one tier 2 pin that tier 3 asks for,
    // while tier 4 still waits for #p3.
    EXPECT_TRUE(pins.IsTierUnlocked("Prestige", 3, prestige));
    EXPECT_FALSE(pins.IsTierUnlocked("Prestige", 4, prestige));

    player.Level = 6;
    pins.CheckAndAwardPrestigePins(player);
    EXPECT_TRUE(pins.HasPurchasedPin("#p3"));
    // The second call passes over pins already owned, so #p2 is not announced again.
    EXPECT_EQ(engineLog.Count("Prestige pin awarded: '#nP2'"), 1);
}

TEST_F(BelvyPinsTest, EquippingTheMainPin) {
    EXPECT_EQ(pins.MainPin(), "");
    pins.EquippedPinIDs = {"#s1", "#s2", "", "", ""};
    int changes = 0;
    auto sub = pins.OnEquippedPinsChanged.Subscribe([&] { ++changes; });
    // The main pin is the first of five slots. Equipping #s2 there replaces #s1 and empties the
    // slot #s2 came from, so no pin is worn twice, and listeners hear of one change.
    pins.EquipMainPin("#s2");
    EXPECT_EQ(pins.EquippedPinIDs, (std::vector<std::string>{"#s2", "", "", "", ""}));
    EXPECT_FALSE(pins.IsPinEquipped("#s1"));
    EXPECT_EQ(changes, 1);
    BelvyPinsProgress fresh;
    // Equipping on a new progress object also leaves the list at its full five slots.
    fresh.EquipMainPin("#s1");
    EXPECT_EQ(fresh.EquippedPinIDs.size(), 5u);
    EXPECT_EQ(fresh.MainPin(), "#s1");
}

TEST_F(BelvyPinsTest, ThePinCountStatIsNeverLowered) {
    player.Stats.UpdateStat("belvyPinsCollected", 5);
    // One owned pin is fewer than the 5 already in the stat, so the stat stays. Saving the same
    // pin again returns false and changes nothing.
    EXPECT_TRUE(pins.SavePurchase("#s1", &player));
    EXPECT_FALSE(pins.SavePurchase("#s1", &player));
    EXPECT_EQ(player.Stats.GetIntStatValue("belvyPinsCollected"), 5);
}

TEST_F(BelvyPinsTest, NewAvailablePins) {
    // #s1 and #s2 of the open tier 1 of Steps, and the Filler pins whose set has no row.
    EXPECT_TRUE(pins.HasNewAvailablePins());
    pins.MarkAsSeen("#s1");
    pins.MarkAsSeen("#s2");
    // The remaining pins do not count as new: #b1 sits in a locked set, #o1 in an unavailable one,
    // and Prestige pins are not for sale.
    EXPECT_FALSE(pins.HasNewAvailablePins());
    Own({"#s1", "#s2"});
    EXPECT_TRUE(pins.HasNewAvailablePins()) << "tier 2 opened";
}

} // namespace BelvyPinsTests
