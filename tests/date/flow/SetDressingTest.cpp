/*
 * Checks the objects that dress a date scene: the dish on the table, the gift, the food splat, the
 * venue assets and art, and the passing car's colour. Most tests build a bare object, hang plain
 * square parts on it, hand those to the component and then read back active flags, sprites, scale
 * or position. Gift timing is measured by running the app a set number of frames. The venue tests
 * instead go through the game's own restaurant list, food sheets and art, so new content has to
 * satisfy them too.
 */
#include <gtest/gtest.h>

#include <set>

#include "date/flow/CandidateDateFoodSplat.h"
#include "date/flow/DateArt.h"
#include "date/flow/DateSceneFixture.h"
#include "date/flow/DiningSetup.h"
#include "date/flow/GiftSpriteRegistry.h"
#include "date/flow/RandomSpriteColor.h"
#include "date/flow/RestaurantAsset.h"
#include "date/flow/RestaurantGift.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/render/SpriteRenderer.h"
#include "model/dates/DateVenueHelper.h"
#include "minigames/kit/PhysicsGameArt.h"

namespace DateTest {
namespace SetDressingTests {

using QOVA::DiningSetup;
using Type = QOVA::DiningSetup::DiningSetupType;
using QOVA::Model::DateVenue;

class SetDressingTest : public DateSceneFixture {
protected:
    // The same white unit square serves for all parts, since the tests tell them apart by object
    // name and by the sprite or colour set later.
    Engine::SpriteRenderer* Part(Engine::GameObject* parent, const std::string& name) {
        return QOVA::PhysicsGameArt::AddArt(parent, name, QOVA::PhysicsGameArt::Square(), {1, 1},
                                            Platform::Color::White(), 0);
    }
    // The object names given here are the words that Shown reports, so renaming one changes the
    // strings the dish test expects.
    DiningSetup* MakeDining() {
        auto* place = Engine::GameObject::Create("Place");
        auto* dining = place->AddComponent<DiningSetup>();
        DiningSetup::Parts p;
        p.plate = Part(place, "Plate");
        p.bowl = Part(place, "Bowl");
        p.dessertPlate = Part(place, "DessertPlate");
        p.knifeAndFork = Part(place, "KnifeAndFork");
        p.spoon = Part(place, "Spoon");
        p.foodOnPlate = Part(place, "FoodOnPlate");
        p.foodInBowl = Part(place, "FoodInBowl");
        p.dessert = Part(place, "Dessert");
        dining->SetParts(p);
        return dining;
    }
    // Lists the pieces in the fixed order below, whatever order they were switched on in, so a
    // result compares as one string such as "Bowl Spoon FoodInBowl". It reads each piece's own
    // active flag and ignores its parents.
    static std::string Shown(DiningSetup* d) {
        std::string shown;
        for (auto* r : {d->Plate(), d->Bowl(), d->DessertPlate(), d->KnifeAndFork(), d->Spoon(), d->FoodOnPlate(),
                        d->FoodInBowl(), d->Dessert()})
            if (r->GetGameObject()->ActiveSelf()) shown += (shown.empty() ? "" : " ") + r->GetGameObject()->Name();
        return shown;
    }
};

TEST_F(SetDressingTest, EachDishKindShowsItsDishCutleryAndFoodOnly) {
    struct Case {
        int type;
        const char* shown;
    };
    // Type 7 matches none of the three kinds and must leave the table bare. A dessert plate does
    // not count as a plate, so IsPlate holds for type 0 alone.
    const Case cases[] = {{0, "Plate KnifeAndFork FoodOnPlate"},
                          {1, "Bowl Spoon FoodInBowl"},
                          {2, "DessertPlate KnifeAndFork Dessert"},
                          {7, ""}};
    // One setup serves all the cases in turn, so each Setup must also put away what the previous
    // kind left showing.
    DiningSetup* dining = MakeDining();
    auto food = QOVA::DateArt::Food("british_fish_and_chips");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dining->Setup(food, static_cast<Type>(c.type));
        EXPECT_EQ(Shown(dining), c.shown);
        EXPECT_EQ(dining->IsPlate(), c.type == 0);
    }
    dining->Setup(food, Type::Bowl);
    EXPECT_EQ(dining->FoodInBowl()->GetSprite(), food);
    // Clearing takes the food and spoon but leaves the empty dish on the table.
    dining->HideFoodAndCutlery();
    EXPECT_EQ(Shown(dining), "Bowl");
}

TEST_F(SetDressingTest, TheGiftGrowsInOpensAfterItsDelayAndHidesCleanly) {
    auto* object = Engine::GameObject::Create("Gift");
    auto* gift = object->AddComponent<QOVA::RestaurantGift>();
    auto registry = std::make_shared<QOVA::GiftSpriteRegistry>();
    auto rose = QOVA::DateArt::Gift("#gift_rose");
    registry->entries.push_back({"#gift_rose", rose});
    QOVA::RestaurantGift::Parts parts;
    parts.giftBox = Part(object, "Box")->GetGameObject();
    parts.giftItem = Part(object, "Item");
    parts.registry = registry;
    parts.scaleParent = object;
    gift->SetParts(parts);
    int shown = 0, opened = 0;
    auto s1 = gift->OnGiftShown.Subscribe([&] { ++shown; });
    auto s2 = gift->OnGiftOpened.Subscribe([&] { ++opened; });

    // Show sets the item's sprite at once but keeps the item itself inactive until the box is
    // opened.
    gift->Show("#gift_rose");
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 0);
    EXPECT_TRUE(gift->GiftBox()->ActiveSelf());
    EXPECT_FALSE(gift->GiftItem()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gift->GiftItem()->GetSprite(), rose);
    // At 60 frames a second the shown event is due between frame 42 and frame 47, about 0.70 to
    // 0.78 s; the two checks bracket it without depending on the exact frame.
    app.RunFrames(42); // 0.7 s
    EXPECT_EQ(shown, 0);
    app.RunFrames(5);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1);

    gift->OpenGift();
    // The opened event is bracketed the same way, between frame 63 and frame 68 after OpenGift,
    // about 1.05 to 1.13 s.
    app.RunFrames(63); // 1.05 s
    EXPECT_EQ(opened, 0);
    app.RunFrames(5);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(gift->GiftItem()->GetGameObject()->ActiveSelf());

    // Hidden halfway through growing: off at full size with the box hidden, and no late event.
    gift->Show("#gift_rose");
    // 20 frames is a third of a second, well before the shown event is due, so the count staying
    // at 1 proves that Hide cancelled the growth.
    app.RunFrames(20);
    gift->Hide();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(gift->GiftBox()->ActiveSelf());
    app.RunFrames(60);
    EXPECT_EQ(shown, 1);
    // Hide left the scale at 1, so a new Show has to start again from 0.
    gift->Show("#gift_rose");
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 0);

    QOVATest::LogCapture log;
    EXPECT_EQ(registry->GetSprite("#gift_unknown"), nullptr);
    EXPECT_TRUE(log.Contains("GiftSpriteRegistry: Global sprite lookup failed for '#gift_unknown'"));
}

TEST_F(SetDressingTest, ACandidateSplatNeverLandsBelowTheCandidate) {
    auto* object = Engine::GameObject::Create("Splat");
    auto* splat = object->AddComponent<QOVA::CandidateDateFoodSplat>();
    auto* sprite = Part(object, "Art");
    splat->SetSpriteRenderer(sprite);
    splat->minPosY = 1.5f;
    splat->OnSceneLoaded();
    EXPECT_FALSE(object->ActiveSelf());
    auto food = QOVA::DateArt::Food("british_pie");
    // A height of 0.2 is under the floor of 1.5 and is raised to it, while x and z pass through.
    // The second splat, at 2.5, is already above the floor and stays where it was put.
    splat->Setup(food, {1, 0, 0, 1}, {0.4f, 0.2f, 3});
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(sprite->GetSprite(), food);
    EXPECT_EQ(object->GetTransform().LocalPosition(), (Platform::Vector3{0.4f, 1.5f, 3}));
    splat->Setup(food, {1, 0, 0, 1}, {-1, 2.5f, 0});
    EXPECT_EQ(object->GetTransform().LocalPosition(), (Platform::Vector3{-1, 2.5f, 0}));
}

TEST_F(SetDressingTest, AVenueAssetIsFoundByItsRowAndWithoutARowIsNeverChosen) {
    auto make = [](const std::string& key, const std::string& name) {
        auto asset = std::make_shared<QOVA::RestaurantAsset>();
        asset->key = key;
        asset->name = name;
        return std::shared_ptr<const QOVA::RestaurantAsset>(asset);
    };
    // The key decides the venue, and name only tells the two Thai assets apart. Find returns the
    // first match, or the second of these two when its last argument is true.
    QOVA::RestaurantAssetList list = {make("#restaurantNowhere", "Nowhere"), make("#restaurantThai", "ThaiA"),
                                      make("#restaurantThai", "ThaiB")};
    EXPECT_EQ(list[0]->GetNationality(), DateVenue::Unknown);
    EXPECT_EQ(list[1]->GetNationality(), DateVenue::Thai);
    EXPECT_EQ(QOVA::RestaurantAsset::Find(list, DateVenue::Thai)->name, "ThaiA");
    EXPECT_EQ(QOVA::RestaurantAsset::Find(list, DateVenue::Thai, true)->name, "ThaiB");
    // The first asset's own nationality is Unknown, yet asking for Unknown must still give null,
    // so an asset with a bad key cannot be picked by accident.
    EXPECT_EQ(QOVA::RestaurantAsset::Find(list, DateVenue::Unknown), nullptr);
    // The game's own list has one asset per venue, each with its set.
    for (int v = 1; v <= 15; ++v) {
        auto venue = static_cast<DateVenue>(v);
        const auto* asset = QOVA::RestaurantAsset::Find(QOVA::DateScenes::Restaurants(), venue);
        ASSERT_NE(asset, nullptr) << v;
        EXPECT_EQ(asset->venueScene->Name(), QOVA::DateScenes::VenueSetName(venue));
    }
}

TEST_F(SetDressingTest, EveryVenueHasItsCrockeryAndEveryDishItsOwnPicture) {
    for (int v = 1; v <= 15; ++v) {
        auto venue = static_cast<DateVenue>(v);
        SCOPED_TRACE(v);
        for (const char* piece : {"plate", "bowl", "dessertPlate", "knifeAndFork", "spoon"})
            EXPECT_NE(QOVA::DateArt::Crockery(venue, piece), nullptr) << piece;
        auto table = QOVA::SpreadsheetDatabase::Instance().GetTable(QOVA::Model::DateVenueHelper::DateVenueToFoodSheet(venue));
        ASSERT_NE(table, nullptr);
        int column = table->GetColumnIndexByName("Asset Name");
        // A negative index means the column is absent; cast to size_t below it would become a huge
        // offset, so the test must stop here.
        ASSERT_GE(column, 0);
        // Sprites are compared by address. Two dishes sharing one picture would leave the set
        // smaller than the number of rows after the header, which the loop skips by starting at 1.
        std::set<const Engine::Sprite*> pictures;
        for (int row = 1; row < table->Length(); ++row) {
            auto sprite = QOVA::DateArt::Food(table->Item(row)[static_cast<std::size_t>(column)]);
            ASSERT_NE(sprite, nullptr);
            pictures.insert(sprite.get());
        }
        EXPECT_EQ(pictures.size(), static_cast<std::size_t>(table->Length() - 1));
    }
}

TEST_F(SetDressingTest, APassingCarTakesOneOfItsColours) {
    auto* object = Engine::GameObject::Create("Car");
    auto* sprite = Part(object, "Body");
    auto* colour = object->AddComponent<QOVA::RandomSpriteColor>();
    colour->SetSpriteRenderer(sprite);
    colour->ApplyRandomColor();
    // With no colours to choose from, the sprite keeps the colour it had.
    EXPECT_EQ(sprite->color, Platform::Color::White());
    colour->colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    // Red has a red channel of 1 and blue of 0, so this one channel shows which was drawn. If both
    // are equally likely, 40 draws miss one of them about once in 550 billion runs.
    std::set<float> reds;
    for (int i = 0; i < 40; ++i) {
        colour->ApplyRandomColor();
        reds.insert(sprite->color.r);
    }
    EXPECT_EQ(reds, (std::set<float>{0.0f, 1.0f}));
}

} // namespace SetDressingTests
} // namespace DateTest
