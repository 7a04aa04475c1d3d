/*
 * Checks how two appearances, each a map of feature and clothing keys to numbers, are compared and
 * how the change between them is rated from 0 to 5, then covers sheet names and the clear
 * operations. The comparison tests mostly start from Base and edit a few keys in a copy, so each
 * expected entry goes back to one edit. Within a clothing slot, key 0 holds the item and the later
 * keys its colours.
 */
#include <gtest/gtest.h>

#include "../text/ModelLogCapture.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/CharacterAppearanceHelper.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/Stereotype.h"

using namespace QOVA::Model;

namespace CharacterAppearanceHelperTests {

using F = CharacterFeatureStrings;
using C = CharacterClothingStrings;

// Returns a fresh appearance on each call, so edits to one copy never reach another. The hat has
// an item and one colour but no third key, which leaves room for tests to add one.
CharacterAppearance Base() {
    CharacterAppearance a;
    a.Features[F::hairstyle] = 3;
    a.Features[F::hairColor] = 2;
    a.Features[F::blush] = 1;
    a.Features[F::lipstickColor] = 4;
    a.Clothing[C::innerClothes[0]] = 5;
    a.Clothing[C::innerClothes[1]] = 7;
    a.Clothing[C::hat[0]] = 2;
    a.Clothing[C::hat[1]] = 9;
    return a;
}

TEST(CharacterAppearanceHelperTest, EqualAppearancesHaveNoDifference) {
    auto diff = CharacterAppearanceHelper::GetAppearanceDiff(Base(), Base(), true, true);
    EXPECT_TRUE(diff.Features.empty());
    EXPECT_TRUE(diff.Clothing.empty());
    // Base sets no body scale, and the difference comes back with 0.5 even when nothing has
    // changed.
    EXPECT_FLOAT_EQ(diff.BodyScale, 0.5f);
    EXPECT_EQ(CharacterAppearanceHelper::CalculateMakeoverRating(Base(), Base()), 0);
}

TEST(CharacterAppearanceHelperTest, DifferenceHoldsChangedAddedAndRemoved) {
    auto a = Base();
    auto b = Base();
    // One removal, one colour change and one new item in the clothing, then one change, one
    // removal and one addition in the features.
    b.Clothing.erase(C::hat[0]);
    b.Clothing[C::innerClothes[1]] = 8;
    b.Clothing[C::glasses[0]] = 1;
    b.Features[F::hairstyle] = 6;
    b.Features.erase(F::blush);
    b.Features[F::facialHair] = 2;

    auto withAll = CharacterAppearanceHelper::GetAppearanceDiff(a, b, true, true);
    // A removed key is reported as -1, while changed and added keys carry the value from b. The
    // sizes of 3 below show that untouched keys, such as the hat colour that stays 9, are left
    // out.
    EXPECT_EQ(withAll.Clothing.at(C::hat[0]), -1);
    EXPECT_EQ(withAll.Clothing.at(C::innerClothes[1]), 8);
    EXPECT_EQ(withAll.Clothing.at(C::glasses[0]), 1);
    EXPECT_EQ(withAll.Features.at(F::hairstyle), 6);
    EXPECT_EQ(withAll.Features.at(F::blush), -1);
    EXPECT_EQ(withAll.Features.at(F::facialHair), 2);
    EXPECT_EQ(withAll.Clothing.size(), 3u);
    EXPECT_EQ(withAll.Features.size(), 3u);

    // With both flags off, removals and colour changes drop out, and new items and changed
    // features remain.
    auto plain = CharacterAppearanceHelper::GetAppearanceDiff(a, b, false, false);
    EXPECT_EQ(plain.Clothing.count(C::hat[0]), 0u);
    EXPECT_EQ(plain.Clothing.count(C::innerClothes[1]), 0u); // colours ignored without the flag
    EXPECT_EQ(plain.Clothing.at(C::glasses[0]), 1);
    EXPECT_EQ(plain.Features.count(F::blush), 0u);
    EXPECT_EQ(plain.Features.at(F::hairstyle), 6);
}

TEST(CharacterAppearanceHelperTest, MakeoverRatingExamples) {
    // Must exist before the ratings are calculated, because the last check looks for a line
    // written during the first block, where the hat goes from 2 to 3.
    QOVATest::ModelLogCapture log;
    {
        // A new hat and new hat colours count once.
        auto b = Base();
        b.Clothing[C::hat[0]] = 3;
        b.Clothing[C::hat[1]] = 1;
        b.Clothing[C::hat[2]] = 1;
        // Three keys differ, but they share one slot, so they make one change and a rating of 1.
        EXPECT_EQ(CharacterAppearanceHelper::CalculateMakeoverRating(Base(), b), 1);
    }
    {
        // Blush, lipstick colour and lip gloss count once together; hairstyle and hair colour twice.
        auto b = Base();
        b.Features[F::blush] = 2;
        b.Features[F::lipstickColor] = 1;
        b.Features[F::lipgloss] = 1;
        EXPECT_EQ(CharacterAppearanceHelper::CalculateMakeoverRating(Base(), b), 1);
        b.Features[F::hairstyle] = 9;
        b.Features[F::hairColor] = 9;
        // The makeup group is still one change; hairstyle 3 to 9 and hair colour 2 to 9 add one
        // each, which makes 3.
        EXPECT_EQ(CharacterAppearanceHelper::CalculateMakeoverRating(Base(), b), 3);
    }
    {
        CharacterAppearance empty;
        CharacterAppearance b;
        int n = 0;
        // Items pile up in b, one more each round, and each key counts as a change of its own. The
        // rating follows the count up to 3, stays at 4 for four and five items, and is 5 from six
        // on.
        for (auto& key : C::allClothing) {
            b.Clothing[key] = 1;
            ++n;
            int expected = n <= 3 ? n : (n <= 5 ? 4 : 5);
            EXPECT_EQ(CharacterAppearanceHelper::CalculateMakeoverRating(empty, b), expected) << n << " items";
        }
    }
    EXPECT_TRUE(log.Contains("Clothing diff value: hat = 3"));
}

TEST(CharacterAppearanceHelperTest, RatingFromChangesCount) {
    const int expected[] = {0, 1, 2, 3, 4, 4, 5, 5, 5};
    for (int n = 0; n < 9; ++n) EXPECT_EQ(CharacterAppearanceHelper::GetRatingFromChangesCount(n), expected[n]) << n;
    // A negative count is held at 0.
    EXPECT_EQ(CharacterAppearanceHelper::GetRatingFromChangesCount(-3), 0);
}

TEST(CharacterAppearanceHelperTest, MakeupFeatures) {
    for (auto* key : {&F::blush, &F::blushColor, &F::eyeshadow, &F::eyeshadowColor, &F::lipstickColor, &F::lipgloss,
                      &F::makeupHeaviness})
        EXPECT_TRUE(CharacterAppearanceHelper::IsMakeupFeature(*key)) << *key;
    // Hairstyle counts towards a makeover but is not makeup, so it must stay out of the group that
    // is counted once.
    for (auto* key : {&F::hairstyle, &F::skinColor, &F::facialHair})
        EXPECT_FALSE(CharacterAppearanceHelper::IsMakeupFeature(*key)) << *key;
}

TEST(AppearanceSheetsStringsTest, ColourTablesOfItemTables) {
    EXPECT_EQ(AppearanceSheetsStrings::GetColorDataSheetNameForClothes("hats"), "hats_clothes_colors");
    EXPECT_EQ(AppearanceSheetsStrings::GetColorDataSheetNameForClothes("body_accessories"),
              "body_accessories_clothes_colors");
    // A table without colours gives an empty name, as does an empty input.
    EXPECT_EQ(AppearanceSheetsStrings::GetColorDataSheetNameForClothes("waiter_clothes"), "");
    EXPECT_EQ(AppearanceSheetsStrings::GetColorDataSheetNameForClothes(""), "");
    EXPECT_EQ(AppearanceSheetsStrings::typeHeaders[9], "academic");
    // The header is picked by the enum's numeric value, so the order of Stereotype and of the
    // header list must stay in step.
    EXPECT_EQ(AppearanceSheetsStrings::maleGenderTypeHeaders[static_cast<int>(Stereotype::Glam)], "m_glam");
}

TEST(CharacterAppearanceTest, ClearOperations) {
    CharacterAppearance a;
    for (auto& key : C::allClothing) a.Clothing[key] = 1;
    // Gives these slots a colour key too, so the clear calls have to remove colours along with the
    // items.
    for (auto* slot : {&C::hat, &C::glasses, &C::earrings, &C::hairAccessory, &C::outerClothes})
        a.Clothing[(*slot)[1]] = 2;
    a.Features[F::blush] = 1;
    a.Features[F::hairstyle] = 1;
    a.Features[F::makeupHeaviness] = 1;
    EXPECT_TRUE(a.HasMakeup());
    EXPECT_TRUE(a.HasBodyAccessory());

    a.ClearHeadwear();
    for (auto* slot : {&C::hat, &C::glasses, &C::earrings, &C::hairAccessory})
        for (auto& key : *slot) EXPECT_EQ(a.Clothing.count(key), 0u) << key;
    // Clothing outside the four headwear slots must survive.
    EXPECT_EQ(a.Clothing.count(C::innerClothes[0]), 1u);

    a.ClearOuterClothing();
    EXPECT_EQ(a.Clothing.count(C::outerClothes[0]), 0u);
    EXPECT_EQ(a.Clothing.count(C::outerClothes[1]), 0u);

    a.ClearBodyAccessories();
    EXPECT_FALSE(a.HasBodyAccessory());

    // Takes the hairstyle but leaves the makeup, which has its own clear call; the feature map is
    // empty after both have run.
    a.ClearFeatures();
    EXPECT_EQ(a.Features.count(F::hairstyle), 0u);
    EXPECT_TRUE(a.HasMakeup());
    a.ClearMakeup();
    EXPECT_FALSE(a.HasMakeup());
    EXPECT_TRUE(a.Features.empty());

    std::int32_t index = 0;
    EXPECT_TRUE(a.TryGetClothing(C::innerClothes, index));
    EXPECT_EQ(index, 1);
    // The hat was cleared above, so the lookup reports failure, while the inner clothes were never
    // touched and still give 1.
    EXPECT_FALSE(a.TryGetClothing(C::hat, index));
    // The inner clothes are still worn at this point, so there is something left to clear.
    a.ClearAll();
    EXPECT_TRUE(a.Clothing.empty());
}

} // namespace CharacterAppearanceHelperTests
