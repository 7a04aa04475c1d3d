/*
 * Loads the pins shop scene for a player with 1000 pearls and checks what the shop shows and
 * changes as pins are opened, bought, worn and paged through. SetUp finds the shop and the row of
 * worn pins; each test then calls Open and works mostly through the real buttons. Results are read
 * from the entries' states, from the player's BelvyPinsProgress and from the fixture's save
 * folder. A save is proved by emptying that folder, acting, and then looking for a file.
 */
#include <filesystem>

#include "agency/AgencySceneFixture.h"
#include "agency/shops/BelvyPinsShop.h"
#include "agency/shops/ShopScenes.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIButton.h"

namespace AgencyTest {
namespace BelvyPinsShopTests {

using PinState = QOVA::UIPinButton::PinState;

// The pins shop's stand-alone scene over the shipped pins.
class BelvyPinsShopTest : public AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        // The base set-up comes first, since the lines below already use the state and app it
        // provides.
        AgencySceneFixture::SetUp();
        QOVA::ShopScenes::Register();
        state->Player.SetPearls(1000);
        auto op = Engine::SceneManager::LoadSceneAsync(QOVA::ShopScenes::PinsShopScene);
        // The load is asynchronous, so the app has to run until the scene reports itself loaded. A
        // fatal failure here makes the test framework skip the test body, so no test runs with
        // null pointers.
        ASSERT_TRUE(app.RunUntil([&] { return Engine::SceneManager::IsLoaded(QOVA::ShopScenes::PinsShopScene); }, 20));
        shop = Engine::SceneManager::FindObjectOfType<QOVA::BelvyPinsShop>(true);
        row = Engine::SceneManager::FindObjectOfType<QOVA::BelvyPinsContainerUI>(true);
        ASSERT_TRUE(shop && row);
    }
    // Kept out of SetUp so that a test can change the player first, as the one with 0 pearls does.
    void Open() {
        shop->Open([this] { ++closed; });
        row->Setup();
    }
    // Entries mix pins with tier dividers, hence the cast. The result is null when the set on show
    // has no such pin, so a caller that chains onto it must name a pin of the current set.
    QOVA::UIPinButton* Pin(const std::string& id) {
        for (auto* entry : shop->Entries())
            if (auto* pin = dynamic_cast<QOVA::UIPinButton*>(entry); pin && pin->PinID() == id) return pin;
        return nullptr;
    }
    // Keeps the order of the entries, so in the first set index 0 is the divider of tier 2.
    std::vector<QOVA::BelvyPinTierDividerUI*> Dividers() {
        std::vector<QOVA::BelvyPinTierDividerUI*> dividers;
        for (auto* entry : shop->Entries())
            if (auto* divider = dynamic_cast<QOVA::BelvyPinTierDividerUI*>(entry)) dividers.push_back(divider);
        return dividers;
    }
    // The assertion leaves only this helper, not the calling test.
    void Press(const std::string& id) {
        auto* pin = Pin(id);
        ASSERT_NE(pin, nullptr) << id;
        pin->GetParts().button->Button()->Press();
    }
    // One button serves every stage of a pin: it reads "Buy", then "Wear", then "Worn", and its
    // press does whatever the stage allows.
    void PrimaryAction() { shop->GetParts().popup->GetParts().buyButton->Button()->Press(); }
    // Any regular file at any depth counts, whichever action wrote it, so call ForgetSaves just
    // before the action being tested.
    bool Saved() const {
        for (auto& entry : std::filesystem::recursive_directory_iterator(_folder.Path()))
            if (entry.is_regular_file()) return true;
        return false;
    }
    void ForgetSaves() {
        for (auto& entry : std::filesystem::recursive_directory_iterator(_folder.Path()))
            if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    }

    QOVA::BelvyPinsShop* shop = nullptr;
    QOVA::BelvyPinsContainerUI* row = nullptr;
    // How often the shop has run the callback given to Open.
    int closed = 0;
};

TEST_F(BelvyPinsShopTest, TheFirstSetShowsEachTierByWhatOpensIt) {
    Open();
    EXPECT_EQ(shop->GetParts().setName->Text(), "Starter Pins");
    EXPECT_EQ(Pin("#pin01")->State(), PinState::AvailableNew);
    EXPECT_TRUE(Pin("#pin01")->GetParts().newMarker->ActiveSelf());
    // The next tier to open shows its pins as Locked with a masked name; a later tier is
    // LockedHidden and loses its picture too.
    EXPECT_EQ(Pin("#pin04")->State(), PinState::Locked);
    EXPECT_EQ(Pin("#pin04")->GetParts().name->Text(), "???");
    EXPECT_EQ(Pin("#pin06")->State(), PinState::LockedHidden);
    EXPECT_EQ(Pin("#pin06")->GetParts().icon->sprite, Pin("#pin06")->GetParts().questionMark);
    // Tiers 2, 3 and 4 each have a divider; only the first locked one tells what it needs.
    auto dividers = Dividers();
    // Fatal, because the lines below index all three dividers.
    ASSERT_EQ(dividers.size(), 3u);
    EXPECT_EQ(dividers[0]->GetParts().title->Text(), "Tier 2");
    // Two purchases are needed, the number that opens the tier in the buying test.
    EXPECT_EQ(dividers[0]->GetParts().requirementsText->Text(), "2");
    EXPECT_TRUE(dividers[0]->GetParts().progressContainer->ActiveSelf());
    EXPECT_EQ(dividers[1]->GetParts().requirementsText->Text(), "");
    EXPECT_FALSE(dividers[1]->GetParts().progressContainer->ActiveSelf());
    EXPECT_FALSE(dividers[2]->GetParts().progressContainer->ActiveSelf());
    EXPECT_TRUE(shop->GetParts().counter->ActiveSelf());
    EXPECT_EQ(shop->GetParts().counterLabel->Text(), "0/8");
    // This is the first set, so there is nothing before it; the next one can be visited although
    // it is still locked.
    EXPECT_FALSE(shop->GetParts().previousSet->Button()->IsInteractable());
    EXPECT_TRUE(shop->GetParts().nextSet->Button()->IsInteractable());
}

TEST_F(BelvyPinsShopTest, BuyingOpensTheNextTierAndWearingUpdatesTheRow) {
    Open();
    // A locked pin opens nothing.
    Press("#pin04");
    EXPECT_FALSE(shop->GetParts().popup->IsShowing());
    Press("#pin02");
    ASSERT_TRUE(shop->GetParts().popup->IsShowing());
    // Opening the popup is enough to record the pin as seen, before anything is bought.
    EXPECT_TRUE(state->Player.BelvyPinsProgress.HasBeenSeenAsAvailable("#pin02"));
    EXPECT_EQ(shop->GetParts().popup->GetParts().buyButton->Label()->Text(), "Buy");
    // Emptied after the popup has opened, so the file found below comes from the purchase.
    ForgetSaves();
    PrimaryAction();
    EXPECT_TRUE(state->Player.BelvyPinsProgress.HasPurchasedPin("#pin02"));
    EXPECT_TRUE(Saved());
    EXPECT_EQ(shop->GetParts().popup->GetParts().buyButton->Label()->Text(), "Wear");
    shop->ClosePopup();
    EXPECT_EQ(Pin("#pin02")->State(), PinState::Owned);
    // One purchase leaves the other pins of the tier as they were.
    EXPECT_EQ(Pin("#pin03")->State(), PinState::AvailableNew);
    Press("#pin03");
    PrimaryAction();
    shop->ClosePopup();
    // Two pins of tier 1 open tier 2 at once.
    EXPECT_EQ(Pin("#pin04")->State(), PinState::AvailableNew);
    // With tier 2 open, this pin's tier is the next in line, so it moves from LockedHidden to
    // Locked.
    EXPECT_EQ(Pin("#pin06")->State(), PinState::Locked);

    // The pin is owned by now, so the primary action wears it instead of buying it.
    Press("#pin03");
    ForgetSaves();
    PrimaryAction();
    EXPECT_EQ(state->Player.BelvyPinsProgress.MainPin(), "#pin03");
    EXPECT_TRUE(Saved());
    EXPECT_EQ(shop->GetParts().popup->GetParts().buyButton->Label()->Text(), "Worn");
    EXPECT_FALSE(shop->GetParts().popup->GetParts().buyButton->Button()->IsInteractable());
    ASSERT_FALSE(row->icons.empty());
    EXPECT_TRUE(row->icons[0]->GetGameObject()->ActiveSelf());
    // The test does not call row->Setup() again, so the row has to follow the change of pin by
    // itself.
    EXPECT_EQ(row->icons[0]->sprite, Pin("#pin03")->GetParts().icon->sprite);
    shop->ClosePopup();
    EXPECT_EQ(Pin("#pin03")->State(), PinState::Equipped);
}

TEST_F(BelvyPinsShopTest, APinSeenOnceIsNoLongerNew) {
    Open();
    // Opened and closed without buying: being seen is what ends the new mark, and it does so for
    // this pin alone.
    Press("#pin03");
    shop->ClosePopup();
    EXPECT_EQ(Pin("#pin03")->State(), PinState::Available);
    EXPECT_FALSE(Pin("#pin03")->GetParts().newMarker->ActiveSelf());
    EXPECT_TRUE(Pin("#pin03")->GetParts().priceContainer->ActiveSelf());
    EXPECT_EQ(Pin("#pin02")->State(), PinState::AvailableNew);
}

TEST_F(BelvyPinsShopTest, WithoutEnoughPearlsNothingIsBought) {
    state->Player.SetPearls(0);
    Open();
    Press("#pin02");
    PrimaryAction();
    EXPECT_FALSE(state->Player.BelvyPinsProgress.HasPurchasedPin("#pin02"));
    // A refused purchase leaves the popup open and still offering "Buy".
    EXPECT_TRUE(shop->GetParts().popup->IsShowing());
    EXPECT_EQ(shop->GetParts().popup->GetParts().buyButton->Label()->Text(), "Buy");
}

TEST_F(BelvyPinsShopTest, LockedSetsCanBeBrowsedAndPrestigePinsAreNeverForSale) {
    Open();
    shop->GoToNextSet();
    EXPECT_EQ(shop->SetIndex(), 1);
    EXPECT_TRUE(shop->GetParts().setLocked->ActiveSelf());
    EXPECT_FALSE(shop->GetParts().counter->ActiveSelf());
    // In a locked set even the first pin is Locked, where the starter set's first pin was
    // available.
    EXPECT_EQ(Pin("#pin09")->State(), PinState::Locked);
    EXPECT_EQ(Pin("#pin12")->State(), PinState::LockedHidden);
    Press("#pin09");
    EXPECT_FALSE(shop->GetParts().popup->IsShowing());
    // Written straight into the progress, without the shop. Owning a pin does not open the pins of
    // the set at index 2.
    state->Player.BelvyPinsProgress.PurchasedPinIDs.insert("#pin01");
    shop->GoToNextSet();
    for (const char* id : {"#pin17", "#pin18"}) EXPECT_EQ(Pin(id)->State(), PinState::Locked) << id;
    // Every pin owned, the worn one included: the all-owned badge and no counter.
    shop->GoToPreviousSet();
    shop->GoToPreviousSet();
    // Fills in #pin01 to #pin08, the eight pins that the counter "0/8" refers to.
    for (int i = 1; i <= 8; ++i) state->Player.BelvyPinsProgress.PurchasedPinIDs.insert(fmt::format("#pin{:02}", i));
    state->Player.BelvyPinsProgress.EquipMainPin("#pin08");
    // The progress was edited behind the shop's back, so turning to another set and back makes the
    // shop show the new ownership.
    shop->GoToNextSet();
    shop->GoToPreviousSet();
    EXPECT_TRUE(shop->GetParts().allOwned->ActiveSelf());
    EXPECT_FALSE(shop->GetParts().counter->ActiveSelf());
}

TEST_F(BelvyPinsShopTest, LeavingSavesAndTellsTheMenu) {
    Open();
    // Comes after Open, so only leaving can account for the save.
    ForgetSaves();
    shop->GetParts().backButton->Button()->Press();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());
}

TEST_F(BelvyPinsShopTest, APlayerOpensAPinWithThePad) {
    Open();
    app.RunFrame();
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    // Focus is set by hand, so the test depends on the pad's button and not on how focus travels.
    events->SetSelectedGameObject(Pin("#pin02")->GetGameObject());
    Shot("pins_shop_starter.png");
    Tap(pad->ButtonSouth());
    ASSERT_TRUE(shop->GetParts().popup->IsShowing());
    Shot("pins_shop_popup.png");
}

} // namespace BelvyPinsShopTests
} // namespace AgencyTest
