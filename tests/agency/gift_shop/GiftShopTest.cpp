/*
 * Runs the gift shop scene and checks what a player would see and own afterwards. Each shop test
 * goes through one opening helper that sets the unlock flags and coins, loads the scene and waits
 * until the shop is ready. From there the tests press buttons, raise input reader events or send
 * keys, then compare the list rows, the popup and the shared game state, which holds coins, owned
 * gifts and the gift chosen for the date. Leaving is checked last, since it plays out over many
 * frames. A final test opens the whole agency and counts its event systems.
 */
#include <algorithm>

#include "agency/AgencySceneFixture.h"
#include "agency/gift_shop/GiftShop.h"
#include "characters/SceneCharacter.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "input/InputReader.h"
#include "model/progression/StatStrings.h"
#include "ui/UIButton.h"

namespace AgencyTest {
namespace GiftShopTests {

using QOVA::GiftShopListUI;
using QOVA::GiftShopSubSceneRoot;

// The gift shop's sub-scene by itself, over the shipped gifts.
class GiftShopTest : public AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 960; }

    // Brings the shop to the point where a player can act. State the shop must see from the start,
    // such as gifts already owned, has to be set before this call, while coins have to be changed
    // after it because it resets them to 1000. The result is null when the scene has no shop root,
    // and a failed wait does not stop the test, so callers assert the pointer before using it.
    GiftShopSubSceneRoot* Open(bool cheap, bool expensive) {
        state->Progression.CheapGiftsUnlocked = cheap;
        state->Progression.ExpensiveGiftsUnlocked = expensive;
        state->Player.SetCoins(1000);
        auto op = Engine::SceneManager::LoadSceneAsync(QOVA::AgencyScenes::GiftShopScene);
        EXPECT_TRUE(
            app.RunUntil([&] { return Engine::SceneManager::IsLoaded(QOVA::AgencyScenes::GiftShopScene); }, 20));
        auto* shop = Engine::SceneManager::FindObjectOfType<GiftShopSubSceneRoot>(true);
        if (!shop) return nullptr;
        shop->CreateTestData();
        // The order matters: the shop takes its loaded state while its object has not yet been
        // switched on here, and only then begins. IsReady is polled afterwards because beginning
        // takes more than one call to finish.
        shop->SceneLoaded(0);
        shop->GetGameObject()->SetActive(true);
        shop->SceneBegin();
        EXPECT_TRUE(app.RunUntil([&] { return shop->IsReady(); }, 600));
        return shop;
    }
    // Keeps the order of the rows, so the result shows how the list is sorted as well as what it
    // holds.
    static std::vector<std::string> Keys(const GiftShopSubSceneRoot& shop) {
        std::vector<std::string> keys;
        for (auto* row : shop.GetParts().giftListMenu->Rows()) keys.push_back(row->GiftKey());
        return keys;
    }
    // Gives the first row with this key, or null when the gift is not offered, so callers check
    // before use.
    static QOVA::GiftListItemUI* Row(const GiftShopSubSceneRoot& shop, const std::string& key) {
        for (auto* row : shop.GetParts().giftListMenu->Rows())
            if (row->GiftKey() == key) return row;
        return nullptr;
    }
    // The assertion ends only this helper, not the test that called it. A test that depends on the
    // popup being open should check the selected gift itself.
    void OpenGift(const GiftShopSubSceneRoot& shop, const std::string& key) {
        auto* row = Row(shop, key);
        ASSERT_NE(row, nullptr) << key;
        row->GetParts().button->Button()->Press();
    }
    static bool Shown(QOVA::UIButton* button) { return button->GetGameObject()->ActiveSelf(); }
    void RunShot(GiftShopSubSceneRoot*, const std::string& name) {
        for (int i = 0; i < 20; ++i) app.RunFrame(); // let the pulses and slides settle
        Shot(name);
    }
    // Looks up each row's price by key in the shop's gift list. The outer loop runs over the rows,
    // so the prices come out in displayed order, which the sorting checks rely on.
    std::vector<int> Prices(const GiftShopSubSceneRoot& shop) {
        std::vector<int> prices;
        for (const auto& key : Keys(shop))
            for (const auto& gift : shop.CurrentGiftList())
                if (gift.Key == key) prices.push_back(gift.Price);
        return prices;
    }
};

TEST_F(GiftShopTest, OnlyTheUnlockedKindsOfGiftAreOffered) {
    auto* shop = Open(true, false);
    ASSERT_NE(shop, nullptr);
    const auto keys = Keys(*shop);
    // This count and the 12 in the next test are tied to the shipped gift data: 8 cheap gifts, and
    // 12 - 8 = 4 more with the deluxe range. Adding or removing a gift there means changing them.
    EXPECT_EQ(keys.size(), 8u);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "#giftWatch"), 0);
    EXPECT_TRUE(shop->GetParts().cheapVendingMachine->ActiveSelf());
    EXPECT_FALSE(shop->GetParts().deluxeVendingMachine->ActiveSelf());
    EXPECT_FALSE(shop->GetParts().deluxeLabel->ActiveSelf());
    // Sorted by name, ascending, at first.
    std::vector<std::string> names;
    // Compares the text on the labels, not the keys, since the player sees the sorting by shown
    // name.
    for (auto* row : shop->GetParts().giftListMenu->Rows()) names.push_back(row->GetParts().name->Text());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST_F(GiftShopTest, TheDeluxeRangeAddsTheExpensiveGifts) {
    auto* shop = Open(true, true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Keys(*shop).size(), 12u);
    EXPECT_TRUE(shop->GetParts().deluxeVendingMachine->ActiveSelf());
    EXPECT_TRUE(shop->GetParts().deluxeLabel->ActiveSelf());
}

TEST_F(GiftShopTest, SortButtonsFlipTheDirectionAndThePadCyclesFourOrders) {
    auto* shop = Open(true, true);
    ASSERT_NE(shop, nullptr);
    auto* list = shop->GetParts().giftListMenu;
    auto& parts = list->GetParts();
    // With the mouse the name and price buttons show; with the pad its single sort button.
    list->ChangeButtonsOnInputType(QOVA::InputType::Gamepad);
    EXPECT_TRUE(parts.gamepadSortButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(parts.byName.button->GetGameObject()->ActiveSelf());
    list->ChangeButtonsOnInputType(QOVA::InputType::MouseKeyboard);
    EXPECT_FALSE(parts.gamepadSortButton->GetGameObject()->ActiveSelf());
    // The first press on the inactive price button selects it in ascending order, and a second
    // press on the now active button only flips the direction.
    parts.byPrice.button->Button()->Press();
    EXPECT_EQ(list->CurrentSortType(), GiftShopListUI::SortType::Price);
    EXPECT_TRUE(list->IsSortAscending());
    auto prices = Prices(*shop);
    EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()));
    parts.byPrice.button->Button()->Press();
    EXPECT_FALSE(list->IsSortAscending());
    prices = Prices(*shop);
    // Reading the prices backwards must give an ascending run, which means descending on screen.
    // Equal prices side by side are allowed.
    EXPECT_TRUE(std::is_sorted(prices.rbegin(), prices.rend()));
    // The active button shows only its direction's arrow; the other both.
    EXPECT_FALSE(parts.byPrice.up->ActiveSelf());
    EXPECT_TRUE(parts.byPrice.down->ActiveSelf());
    EXPECT_TRUE(parts.byName.up->ActiveSelf() && parts.byName.down->ActiveSelf());
    // The pad's sort action: from price descending back to name ascending, then name descending.
    auto* reader = top->GetInputReader();
    ASSERT_NE(reader, nullptr);
    // Each event moves one step round a cycle of four: name ascending, name descending, price
    // ascending, price descending. The mouse presses left the list at the last step, so the first
    // event wraps to the start.
    reader->OnChangeSort.Invoke();
    EXPECT_EQ(list->CurrentSortType(), GiftShopListUI::SortType::Name);
    EXPECT_TRUE(list->IsSortAscending());
    reader->OnChangeSort.Invoke();
    EXPECT_EQ(list->CurrentSortType(), GiftShopListUI::SortType::Name);
    EXPECT_FALSE(list->IsSortAscending());
    reader->OnChangeSort.Invoke();
    EXPECT_EQ(list->CurrentSortType(), GiftShopListUI::SortType::Price);
    EXPECT_TRUE(list->IsSortAscending());
    EXPECT_EQ(parts.gamepadIcon->sprite, parts.coinSprite);
}

TEST_F(GiftShopTest, BuyingAGiftCostsCoinsAndOffersToTakeIt) {
    auto* shop = Open(true, false);
    ASSERT_NE(shop, nullptr);
    OpenGift(*shop, "#giftRoses");
    ASSERT_NE(shop->SelectedGift(), nullptr);
    auto& popup = shop->GetParts().giftPopup->GetParts();
    EXPECT_FALSE(shop->IsListActive());
    EXPECT_TRUE(Shown(popup.buyButton));
    EXPECT_FALSE(Shown(popup.takeButton));
    EXPECT_EQ(popup.owned->Text(), "You own: 0");
    popup.buyButton->Button()->Press();
    // Open gave 1000 coins, so 960 left means the roses cost 40.
    EXPECT_EQ(state->Player.Coins(), 960);
    EXPECT_EQ(state->Player.GetGiftCount("#giftRoses"), 1);
    EXPECT_EQ(state->Player.Stats.GetIntStatValue(QOVA::Model::StatStrings::giftsBought), 1);
    // Owning at least one is what swaps the buy button for the take button, without reopening the
    // popup.
    EXPECT_FALSE(Shown(popup.buyButton));
    EXPECT_TRUE(Shown(popup.takeButton));
    EXPECT_EQ(popup.owned->Text(), "You own: 1");
    // Back to the list: the owned count replaces the price.
    popup.backButton->Button()->Press();
    EXPECT_EQ(shop->SelectedGift(), nullptr);
    // The row is looked up again after the popup closes, so the check does not depend on the row
    // object from before the purchase still being there.
    auto* row = Row(*shop, "#giftRoses");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetParts().ownedBox->ActiveSelf());
    EXPECT_FALSE(row->GetParts().price->GetGameObject()->ActiveSelf());
    EXPECT_EQ(row->GetParts().ownedCount->Text(), "1");
}

TEST_F(GiftShopTest, WithoutEnoughCoinsNothingIsBought) {
    auto* shop = Open(true, false);
    ASSERT_NE(shop, nullptr);
    // Set after Open, which would otherwise put the coins back to 1000. Ten is below the price of
    // 40, so the purchase must be refused and the balance left untouched.
    state->Player.SetCoins(10);
    OpenGift(*shop, "#giftRoses");
    shop->GetParts().giftPopup->GetParts().buyButton->Button()->Press();
    EXPECT_EQ(state->Player.Coins(), 10);
    EXPECT_EQ(state->Player.GetGiftCount("#giftRoses"), 0);
    EXPECT_TRUE(Shown(shop->GetParts().giftPopup->GetParts().buyButton));
}

TEST_F(GiftShopTest, TakingAGiftKeepsTheRestAndTheTaxiLeaves) {
    // Two are added before the shop opens, so the popup starts with the take button and one must
    // remain after taking: 2 - 1 = 1.
    state->Player.AddGift("#giftTeddy");
    state->Player.AddGift("#giftTeddy");
    auto* shop = Open(true, false);
    ASSERT_NE(shop, nullptr);
    OpenGift(*shop, "#giftTeddy");
    auto& popup = shop->GetParts().giftPopup->GetParts();
    EXPECT_FALSE(Shown(popup.buyButton));
    EXPECT_TRUE(Shown(popup.takeButton));
    popup.takeButton->Button()->Press();
    EXPECT_EQ(state->Player.GetGiftCount("#giftTeddy"), 1);
    ASSERT_NE(state->PreDateInfo, nullptr);
    EXPECT_EQ(state->PreDateInfo->SelectedGiftID, std::optional<std::string>("#giftTeddy"));
    EXPECT_FALSE(shop->GetParts().mainCanvasGroup->interactable);
    // Once leaving, nothing else goes through.
    popup.takeButton->Button()->Press();
    EXPECT_EQ(state->Player.GetGiftCount("#giftTeddy"), 1);
    // The taxi has to appear before the shop reports that it has left, so the two waits follow
    // that order.
    ASSERT_TRUE(app.RunUntil([&] { return shop->GetParts().taxi->ActiveSelf(); }, 300));
    RunShot(shop, "gift_shop_taxi.png");
    ASSERT_TRUE(app.RunUntil([&] { return shop->HasLeft(); }, 900));
    EXPECT_FALSE(shop->GetParts().client->GetGameObject()->ActiveSelf());
}

TEST_F(GiftShopTest, SkippingSendsNoGiftAndTheSkipActionWaitsForTheList) {
    auto* shop = Open(true, false);
    ASSERT_NE(shop, nullptr);
    // A gift is chosen beforehand so that clearing it can be noticed. It differs from the one
    // opened next, so an unchanged value cannot be confused with the open gift.
    state->PreDateInfo->SelectedGiftID = "#giftRoses";
    auto* reader = top->GetInputReader();
    OpenGift(*shop, "#giftBook");
    reader->OnSkipGift.Invoke();
    EXPECT_TRUE(shop->GetParts().giftPopup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(state->PreDateInfo->SelectedGiftID, std::optional<std::string>("#giftRoses"));
    shop->CloseGiftPopup();
    // The same event now works because the popup is closed: it empties the choice and starts the
    // departure.
    reader->OnSkipGift.Invoke();
    EXPECT_FALSE(state->PreDateInfo->SelectedGiftID.has_value());
    ASSERT_TRUE(app.RunUntil([&] { return shop->HasLeft(); }, 900));
}

TEST_F(GiftShopTest, APlayerPicksAGiftWithTheKeys) {
    auto* shop = Open(true, true);
    ASSERT_NE(shop, nullptr);
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    auto rows = shop->GetParts().giftListMenu->Rows();
    ASSERT_GE(rows.size(), 2u);
    // Focus is placed by hand so that the arrow key starts from a known row. One step right must
    // reach the second row, and Return then opens the gift that has focus.
    events->SetSelectedGameObject(rows.front()->GetGameObject());
    Key(SDLK_RIGHT);
    EXPECT_EQ(events->CurrentSelectedGameObject(), rows[1]->GetGameObject());
    RunShot(shop, "gift_shop_list.png");
    Key(SDLK_RETURN);
    ASSERT_NE(shop->SelectedGift(), nullptr);
    EXPECT_EQ(shop->SelectedGift()->Key, rows[1]->GiftKey());
    RunShot(shop, "gift_shop_popup.png");
}

} // namespace GiftShopTests
} // namespace AgencyTest

namespace AgencyTest {
namespace GiftShopTests {

using GiftShopInAgencyTest = AgencySceneFixture;

// Inside the agency the gift shop and the agency share one event system, so focus has one owner.
TEST_F(GiftShopInAgencyTest, TheAgencysGiftShopUsesTheAgencysEventSystem) {
    OpenAgency();
    EXPECT_NE(Sub<QOVA::GiftShopSubSceneRoot>(), nullptr);
    // Exactly one is required: none would leave the agency without focus handling, and a second
    // would split the focus between two owners.
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<Engine::UI::EventSystem>(true).size(), 1u);
}

} // namespace GiftShopTests
} // namespace AgencyTest
