/*
 * Runs the unlocks shop scene for a player with 10000 coins and checks when items can be bought,
 * how they are marked as new, and what buying and closing change. A test sets level and
 * progression first, opens a category through the selection, then works on that category's shop
 * through its entries and popup. An item's state lives in the player's Progression under its key,
 * and the entries reflect it, so checks read either side. Opening a shop hides the selection, and
 * going back from the list returns to it.
 */
#include <filesystem>

#include "agency/AgencySceneFixture.h"
#include "agency/shops/Shop.h"
#include "agency/shops/ShopScenes.h"
#include "agency/shops/UnlockShops.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "input/UISelectableCandidate.h"
#include "ui/UIButton.h"

namespace AgencyTest {
namespace ShopTests {

using QOVA::UnlockableState;

// The unlocks shop's stand-alone scene over the shipped tables.
class ShopTest : public AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        AgencySceneFixture::SetUp();
        QOVA::ShopScenes::Register();
        state->Player.SetCoins(10000);
        auto op = Engine::SceneManager::LoadSceneAsync(QOVA::ShopScenes::ShopScene);
        ASSERT_TRUE(app.RunUntil([&] { return Engine::SceneManager::IsLoaded(QOVA::ShopScenes::ShopScene); }, 20));
        root = Engine::SceneManager::FindObjectOfType<QOVA::ShopSubSceneRoot>(true);
        ASSERT_NE(root, nullptr);
        // The test makes this call itself, and only then asks the root for its category selection.
        root->SceneLoaded(0);
        selection = root->CategorySelection();
        ASSERT_NE(selection, nullptr);
        // The subscription is kept in a member so that it is held for the whole test.
        closed = root->OnClosed.Subscribe([this] { ++closedCount; });
    }
    const QOVA::ShopCategorySelection::Parts& Categories() const { return selection->GetParts(); }
    // Serves category buttons and the popup's buy button alike; the button's own object must carry
    // the Button component.
    static bool Interactable(QOVA::UIButton* button) {
        return button->GetGameObject()->GetComponent<Engine::UI::Button>()->IsInteractable();
    }
    // Reads the stored state rather than the entry's, which shows whether a change reached the
    // progression.
    UnlockableState StateOf(const std::string& key) { return state->Progression.GetUnlockableState(key); }
    // Gives null when the shop lists no such key; Click checks for that, while callers that chain
    // onto the result rely on the key being listed.
    QOVA::UIShopButton* Entry(QOVA::Shop* shop, const std::string& key) {
        for (auto* entry : shop->Entries())
            if (entry->ItemKey() == key) return entry;
        return nullptr;
    }
    void Click(QOVA::UIShopButton* entry) {
        ASSERT_NE(entry, nullptr);
        entry->Button()->Button()->Press();
    }
    // The click opens the popup and marks the item as seen. The purchase is then called directly
    // on the popup, so it is attempted even if the buy button is disabled, and the caller must
    // check whether it went through.
    void Buy(QOVA::Shop* shop, const std::string& key) {
        Click(Entry(shop, key));
        shop->GetParts().popup->OnBuyClicked();
    }
    // Every saved file goes, so the next save shows.
    void ForgetSaves() {
        for (auto& entry : std::filesystem::recursive_directory_iterator(_folder.Path()))
            if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    }
    // True for any file at any depth, so it proves a save only after ForgetSaves.
    bool Saved() const {
        for (auto& entry : std::filesystem::recursive_directory_iterator(_folder.Path()))
            if (entry.is_regular_file()) return true;
        return false;
    }

    QOVA::ShopSubSceneRoot* root = nullptr;
    QOVA::ShopCategorySelection* selection = nullptr;
    Engine::Subscription closed;
    // Counts the root's OnClosed events.
    int closedCount = 0;
};

TEST_F(ShopTest, TheSalonCategoryStaysShutAndUnmarkedUntilTheSalonIsBought) {
    state->Player.Level = 30;
    // An unseen item is planted so that the marker has a reason to show; only the locked salon
    // keeps it off.
    state->Progression.UnlockablesStates["#salonHairColour1"] = UnlockableState::UnlockableNotSeen;
    selection->Setup();
    EXPECT_FALSE(Interactable(Categories().salonButton));
    EXPECT_FALSE(Categories().salonNew->ActiveSelf());
    // Called directly, past the disabled button: the method itself must refuse, leaving the
    // selection on screen and the salon shop hidden.
    selection->OpenSalonShop();
    EXPECT_TRUE(selection->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Categories().salonShop->GetGameObject()->ActiveSelf());

    state->Progression.SalonUnlocked = true;
    // Setup has to run again for the button and marker to pick up the changed flag.
    selection->Setup();
    EXPECT_TRUE(Interactable(Categories().salonButton));
    EXPECT_TRUE(Categories().salonNew->ActiveSelf());
}

TEST_F(ShopTest, NewItemsAreMarkedUntilTheirPopupOpensAndTheCategoryUntilNoneIsLeft) {
    state->Player.Level = 3; // French (2) and American (3) are reached
    selection->Setup();
    // Reaching the level does not raise the marker by itself; it is still off before the
    // restaurant shop has been opened.
    EXPECT_FALSE(Categories().restaurantNew->ActiveSelf());
    selection->OpenRestaurantShop();
    auto* shop = Categories().restaurantShop;
    ASSERT_TRUE(shop->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(selection->GetGameObject()->ActiveSelf());
    EXPECT_EQ(tutorials.shown.empty(), false);
    auto* french = Entry(shop, "#restaurantFrenchUnlock");
    auto* american = Entry(shop, "#restaurantAmericanUnlock");
    auto* italian = Entry(shop, "#restaurantItalianUnlock");
    // Stops here if an entry is missing, since the pointers are used below.
    ASSERT_TRUE(french && american && italian);
    // Lowest level first, and the first entry takes the pad's first focus.
    EXPECT_EQ(shop->Entries().front()->ItemKey(), "#restaurantFrenchUnlock");
    EXPECT_NE(shop->Entries().front()->GetGameObject()->GetComponent<QOVA::UISelectableCandidate>(), nullptr);
    EXPECT_EQ(french->GetUnlockableState(), UnlockableState::UnlockableNotSeen);
    EXPECT_TRUE(french->GetParts().newMarker->ActiveSelf());
    // Italian needs level 4 and the player is at 3, so it stays locked and displays the level it
    // requires.
    EXPECT_EQ(italian->GetUnlockableState(), UnlockableState::Locked);
    EXPECT_TRUE(italian->GetParts().lock->ActiveSelf());
    EXPECT_TRUE(italian->GetParts().levelLabel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(italian->Level(), "4");

    Click(french);
    // Seen is stored as soon as the popup opens, without a purchase, and the entry's marker goes
    // at the same moment.
    EXPECT_EQ(StateOf("#restaurantFrenchUnlock"), UnlockableState::UnlockableSeen);
    EXPECT_FALSE(french->GetParts().newMarker->ActiveSelf());
    // The popup takes the place of the list, and the header carries the item's name meanwhile.
    EXPECT_FALSE(shop->GetParts().listPanel->ActiveSelf());
    EXPECT_TRUE(shop->GetParts().itemNameHeader->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shop->GetParts().itemNameHeader->Text(), french->Name());
    auto& popup = shop->GetParts().popup->GetParts();
    EXPECT_EQ(popup.buyButton->Label()->Text(), "Buy");
    EXPECT_TRUE(popup.priceContainer->ActiveSelf());
    EXPECT_TRUE(popup.difficultyLabel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popup.difficultyLabel->Text(), "Easy");
    // Back closes the pop-up first, then leaves the shop; American is still unseen.
    shop->GetParts().backButton->Button()->Press();
    EXPECT_FALSE(shop->GetParts().popup->IsShowing());
    EXPECT_TRUE(shop->GetParts().listPanel->ActiveSelf());
    shop->GetParts().backButton->Button()->Press();
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());
    // French has been seen but American has not, and one unseen item is enough to mark the
    // category.
    EXPECT_TRUE(Categories().restaurantNew->ActiveSelf());
    selection->OpenRestaurantShop();
    Click(Entry(shop, "#restaurantAmericanUnlock"));
    // The same two steps as pressing back twice: first the popup, then the shop.
    shop->CloseItemPopup();
    shop->GoBack();
    // Both reachable items have been seen and neither was bought, so looking is enough to clear
    // the category.
    EXPECT_FALSE(Categories().restaurantNew->ActiveSelf());
}

TEST_F(ShopTest, LevelsCountTwentyPerCompletedGame) {
    state->Player.Level = 1;
    // Level 1 plus 20 for one completed game counts as 21, which reaches every restaurant on the
    // list, Italian's 4 included.
    state->Player.GameCompletedCount = 1;
    selection->OpenRestaurantShop();
    auto entries = Categories().restaurantShop->Entries();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(entries.empty());
    for (auto* entry : entries) {
        EXPECT_EQ(entry->GetUnlockableState(), UnlockableState::UnlockableNotSeen) << entry->ItemKey();
        // The level is displayed only while it is still out of reach.
        EXPECT_FALSE(entry->GetParts().levelLabel->GetGameObject()->ActiveSelf()) << entry->ItemKey();
    }
}

TEST_F(ShopTest, BlackBookPagesAreBoughtInOrder) {
    state->Player.Level = 15;
    selection->OpenBlackBookShop();
    auto* shop = Categories().blackBookShop;
    EXPECT_EQ(Entry(shop, "#blackbookPage2Unlock")->GetUnlockableState(), UnlockableState::UnlockableNotSeen);
    // The level is not what holds this page back: it opens below at the same level once page 2 is
    // bought.
    EXPECT_EQ(Entry(shop, "#blackbookPage3Unlock")->GetUnlockableState(), UnlockableState::Locked);
    // Made unlockable by a level-up check elsewhere, the third page is still forced back.
    state->Progression.UnlockablesStates["#blackbookPage4Unlock"] = UnlockableState::UnlockableNotSeen;
    // Populate works the states out again and writes them to the progression, so the planted state
    // is overwritten and not merely hidden.
    shop->Populate();
    EXPECT_EQ(StateOf("#blackbookPage4Unlock"), UnlockableState::Locked);
    const int pages = state->Progression.NumBlackBookPages;
    Buy(shop, "#blackbookPage2Unlock");
    EXPECT_EQ(StateOf("#blackbookPage2Unlock"), UnlockableState::Unlocked);
    EXPECT_EQ(state->Progression.NumBlackBookPages, pages + 1);
    // The purchase refreshes the entries by itself, with no call to Populate, and opens just the
    // next page in the chain.
    EXPECT_EQ(Entry(shop, "#blackbookPage3Unlock")->GetUnlockableState(), UnlockableState::UnlockableNotSeen);
    EXPECT_EQ(Entry(shop, "#blackbookPage4Unlock")->GetUnlockableState(), UnlockableState::Locked);
    auto& popup = shop->GetParts().popup->GetParts();
    EXPECT_EQ(popup.buyButton->Label()->Text(), "Owned");
    // The popup stays on the bought item, with its button disabled.
    EXPECT_FALSE(Interactable(popup.buyButton));
}

TEST_F(ShopTest, TheExpensiveGiftShopFollowsTheCheapOneAndTheSecondSalonUpgradeTheFirst) {
    state->Player.Level = 30;
    // Without this OpenSalonShop would leave the salon shop closed.
    state->Progression.SalonUnlocked = true;
    selection->OpenAgencyServicesShop();
    auto* services = Categories().agencyServicesShop;
    // Held back by the cheap gift shop, not by level: buying that one is all it takes to open this
    // one.
    EXPECT_EQ(Entry(services, "#expensiveGiftShopUnlock")->GetUnlockableState(), UnlockableState::Locked);
    Buy(services, "#cheapGiftShopUnlock");
    EXPECT_TRUE(state->Progression.CheapGiftsUnlocked);
    EXPECT_EQ(Entry(services, "#expensiveGiftShopUnlock")->GetUnlockableState(), UnlockableState::UnlockableNotSeen);
    services->CloseItemPopup();
    services->GoBack();

    selection->OpenSalonShop();
    auto* salon = Categories().salonShop;
    ASSERT_TRUE(salon->GetGameObject()->ActiveSelf());
    // A state that breaks the order is planted, and Populate must put it back to Locked while the
    // first upgrade is not owned.
    state->Progression.UnlockablesStates["#salonHairColour2"] = UnlockableState::UnlockableSeen;
    salon->Populate();
    EXPECT_EQ(Entry(salon, "#salonHairColour2")->GetUnlockableState(), UnlockableState::Locked);
    EXPECT_EQ(Entry(salon, "#salonHairColour1")->GetUnlockableState(), UnlockableState::UnlockableNotSeen);
    // Entries are handed out as UIShopButton, so the cast checks that the salon builds its own
    // kind.
    auto* upgrade = dynamic_cast<QOVA::UISalonShopButton*>(Entry(salon, "#salonHairColour1"));
    ASSERT_NE(upgrade, nullptr);
    Buy(salon, "#salonHairColour1");
    EXPECT_EQ(Entry(salon, "#salonHairColour2")->GetUnlockableState(), UnlockableState::UnlockableNotSeen);
    // Colours and styles are separate chains: buying the first colour does not open the second
    // style.
    EXPECT_EQ(Entry(salon, "#salonHairStyle2")->GetUnlockableState(), UnlockableState::Locked);
}

TEST_F(ShopTest, OnlyAVenueBringsTheNextDilemmasAndEveryPurchaseAndTheCloseSave) {
    state->Player.Level = 30;
    // Adds up both dilemma lists from the live progression each time it is called, so the counts
    // can be compared across purchases.
    auto dilemmas = [&] {
        return state->Progression.MidDateDilemmasUnlocked.size() + state->Progression.EndDateDilemmasUnlocked.size();
    };
    const auto before = dilemmas();
    selection->OpenBlackBookShop();
    // Emptied after the shop has opened, so a file found below comes from the purchase.
    ForgetSaves();
    Buy(Categories().blackBookShop, "#blackbookPage2Unlock");
    EXPECT_TRUE(Saved());
    EXPECT_EQ(dilemmas(), before);
    Categories().blackBookShop->GoBack();

    selection->OpenRestaurantShop();
    ForgetSaves();
    // Read after the page was paid for, so the difference below is the price of French alone.
    const int coins = state->Player.Coins();
    auto* french = Entry(Categories().restaurantShop, "#restaurantFrenchUnlock");
    const int price = french->Price();
    Buy(Categories().restaurantShop, "#restaurantFrenchUnlock");
    EXPECT_EQ(StateOf("#restaurantFrenchUnlock"), UnlockableState::Unlocked);
    EXPECT_EQ(state->Player.Coins(), coins - price);
    // The count from the start still serves, because buying the page left it unchanged.
    EXPECT_GT(dilemmas(), before);
    EXPECT_TRUE(Saved());
    // Owned now: a second press on the dead button buys nothing.
    Categories().restaurantShop->GetParts().popup->OnBuyClicked();
    EXPECT_EQ(state->Player.Coins(), coins - price);

    // Clears the purchase's save, so the file found next comes from closing.
    ForgetSaves();
    root->OnShopClosedClicked();
    EXPECT_TRUE(Saved());
    EXPECT_EQ(closedCount, 1);
    EXPECT_FALSE(root->GetGameObject()->ActiveSelf());
}

TEST_F(ShopTest, WithoutEnoughCoinsNothingIsBoughtAndThePopupStays) {
    state->Player.Level = 30;
    // Too little for French, so the purchase attempted below must fail.
    state->Player.SetCoins(10);
    selection->OpenRestaurantShop();
    auto* shop = Categories().restaurantShop;
    Buy(shop, "#restaurantFrenchUnlock");
    // Only the click took effect: the item is seen but not unlocked, and the coins are untouched.
    EXPECT_EQ(StateOf("#restaurantFrenchUnlock"), UnlockableState::UnlockableSeen);
    EXPECT_EQ(state->Player.Coins(), 10);
    EXPECT_TRUE(shop->GetParts().popup->IsShowing());
    EXPECT_EQ(shop->GetParts().popup->GetParts().buyButton->Label()->Text(), "Buy");
}

TEST_F(ShopTest, APlayerWalksTheShopWithTheKeysAndThePad) {
    state->Player.Level = 5;
    // Set before Setup so that the salon button can be pressed at the end of the walk.
    state->Progression.SalonUnlocked = true;
    selection->Setup();
    app.RunFrame();
    Shot("shop_categories.png");
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    // Focus is placed by hand; the key press then acts on whatever is selected.
    events->SetSelectedGameObject(Categories().restaurantButton->GetGameObject());
    Key(SDLK_RETURN);
    auto* shop = Categories().restaurantShop;
    ASSERT_TRUE(shop->GetGameObject()->ActiveSelf());
    events->SetSelectedGameObject(shop->Entries().front()->GetGameObject());
    Shot("shop_restaurants.png");
    // The pad's button presses the selected entry just as the key pressed the category.
    Tap(pad->ButtonSouth());
    ASSERT_TRUE(shop->GetParts().popup->IsShowing());
    Shot("shop_restaurant_popup.png");
    shop->CloseItemPopup();
    shop->GoBack();
    // The selection is back on screen once the restaurant shop has been left, so its salon button
    // can take the focus.
    events->SetSelectedGameObject(Categories().salonButton->GetGameObject());
    Key(SDLK_RETURN);
    ASSERT_TRUE(Categories().salonShop->GetGameObject()->ActiveSelf());
    Shot("shop_salon.png");
}

} // namespace ShopTests
} // namespace AgencyTest
