/*
 * These tests check what happens to the rest of a look when one feature, garment, accessory or
 * colour set is applied to it. The fixture swaps in small tables whose tags and colour sets are
 * listed in full, so each expected value can be worked out from `SetUp`. Each test builds its own
 * `CharacterAppearance`, applies a rule and reads the value maps back. The returned bool matters
 * as much as the look: in these cases false means that something else had to give way or that the
 * item could not be worn.
 */
#include <gtest/gtest.h>

#include "model/characters/CharacterFeatureStrings.h"
#include "platform/Log.h"
#include "player_creation/avatar_editor/AvatarEditorTables.h"
#include "player_creation/avatar_editor/AvatarOptionRules.h"

namespace AvatarOptionRulesTests {

using QOVA::AvatarOptionRules;
using QOVA::Model::BodyAccessoryLayer;
using QOVA::Model::CharacterAppearance;
using QOVA::Model::Gender;
using C = QOVA::Model::CharacterClothingStrings;
using F = QOVA::Model::CharacterFeatureStrings;

// Tells an absent key from one that holds -1, which colour resets do write.
bool Has(const CharacterAppearance::ValueMap& map, const std::string& key) { return map.find(key) != map.end(); }
// Returns -99 for an absent key. It must differ from -1, because -1 is a real stored value for an
// unused colour.
int Value(const CharacterAppearance::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? -99 : it->second;
}

// Hairstyles 1 "short", 34 "short", 41 "bun", 58 "long", 5 "mohawk"; hair accessory 2 needs "bun"
// or "long", 3 needs "mohawk" and refuses "short"; hats and hair accessories have two colour sets
// each; inner clothes 1 "casual", 2 "formal"; outer clothes 1 "coat"; body accessories 1 a skin
// layer refusing "casual", 2 an outer layer needing "coat", 3 an inner layer needing "formal".
class AvatarOptionRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The size sets the highest usable hairstyle row, 59. Rows without tags of their own get
        // "plain", which no accessory below asks for or refuses.
        AvatarEditorTest::TableSwap::Rows hairTags(60, std::vector<std::string>{"plain"});
        hairTags[0] = {"tags"};
        hairTags[1] = {"short", "fringe"};
        hairTags[34] = {"short"};
        hairTags[41] = {"bun"};
        hairTags[58] = {"long"};
        hairTags[5] = {"mohawk"};
        tables.Set("hairstyles_tags", hairTags);
        // Row n of a tag table describes item n, with a header in row 0 and an empty cell for "no
        // tags". An accessory needs one of its tags to be present, so row 2 accepts a bun or long
        // hair.
        tables.Set("hair_accessories_tags", {{"tags"}, {""}, {"bun", "long"}, {"mohawk"}});
        tables.Set("hair_accessories_invalid_tags", {{"tags"}, {""}, {""}, {"short"}});
        // Colour tables have no header: row 0 is data already. The first cell is the item, the
        // other three are its colours, and -1 marks an unused one. Hat 2 owns rows 0 and 1, hat 3
        // owns row 2.
        tables.Set("hats_clothes_colors", {{"2", "6", "-1", "-1"}, {"2", "7", "3", "-1"}, {"3", "1", "-1", "-1"}});
        tables.Set("hair_accessories_clothes_colors", {{"2", "4", "-1", "-1"}, {"3", "5", "-1", "-1"}});
        // Tags are given twice, as a comma-separated cell here and split up in
        // `inner_clothes_tags`. Keep the two in step when adding a garment.
        tables.Set("inner_clothes", {{"key", "Clothing Tags"}, {"tee", "casual"}, {"shirt", "formal, smart"}});
        tables.Set("inner_clothes_tags", {{"tags"}, {"casual"}, {"formal", "smart"}});
        tables.Set("inner_clothes_clothes_colors", {{"1", "1", "-1", "-1"}, {"2", "8", "9", "-1"}});
        tables.Set("outer_clothes_tags", {{"tags"}, {"coat"}, {"vest"}});
        tables.Set("outer_clothes_clothes_colors", {{"1", "3", "-1", "-1"}, {"2", "3", "-1", "-1"}});
        // The "Layer" cell decides which body accessory slot an item goes to. Row 4 has a layer
        // that is none of the three used above it, for the test of items that cannot be placed.
        tables.Set("body_accessories", {{"key", "Layer", "Clothing Tags"},
                                        {"tattoo", "Skin", ""},
                                        {"brooch", "Outer", "coat"},
                                        {"tie", "Inner", "formal"},
                                        {"odd", "Elsewhere", ""}});
        tables.Set("body_accessories_tags", {{"tags"}, {""}, {"coat"}, {"formal"}, {""}});
        tables.Set("body_accessories_invalid_tags", {{"tags"}, {"casual"}, {""}, {""}, {""}});
        tables.Set("body_accessories_clothes_colors",
                   {{"1", "2", "-1", "-1"}, {"2", "5", "-1", "-1"}, {"3", "6", "-1", "-1"}});
    }
    // One per test: its destructor takes these tables out and registers the shipped ones again.
    AvatarEditorTest::TableSwap tables;
};

TEST_F(AvatarOptionRulesTest, MakeupRowsSetTheirKeyWithDefaultsOrTakeItOff) {
    struct Case {
        std::string key;
        int row;
        std::vector<std::pair<std::string, int>> before;
        std::vector<std::pair<std::string, int>> after; // -99: absent
    };
    // Row 1 takes lipstick or lip gloss off by removing the key. Other rows store their number and
    // fill in what is absent: blush 2 on a bare face also gets colour 1 and heaviness 1, while an
    // existing colour 5 and heaviness 3 survive. Lip gloss adds no heaviness.
    const std::vector<Case> cases{
        {F::lipstickColor, 1, {{F::lipstickColor, 4}}, {{F::lipstickColor, -99}}},
        {F::lipgloss, 1, {{F::lipgloss, 3}}, {{F::lipgloss, -99}}},
        {F::lipstickColor, 3, {}, {{F::lipstickColor, 3}, {F::makeupHeaviness, 1}}},
        {F::blush, 2, {}, {{F::blush, 2}, {F::blushColor, 1}, {F::makeupHeaviness, 1}}},
        {F::blush, 2, {{F::blushColor, 5}, {F::makeupHeaviness, 3}}, {{F::blushColor, 5}, {F::makeupHeaviness, 3}}},
        {F::eyeshadow, 4, {}, {{F::eyeshadow, 4}, {F::eyeshadowColor, 1}, {F::makeupHeaviness, 1}}},
        {F::lipgloss, 2, {}, {{F::lipgloss, 2}, {F::makeupHeaviness, -99}}},
    };
    for (const auto& c : cases) {
        CharacterAppearance look;
        for (auto& [k, v] : c.before) look.Features[k] = v;
        // Taking makeup off counts as success too, so true is expected for each case.
        EXPECT_TRUE(AvatarOptionRules::ApplyFeature(look, c.key, c.row)) << c.key << " row " << c.row;
        for (auto& [k, v] : c.after) EXPECT_EQ(Value(look.Features, k), v) << c.key << " row " << c.row << ": " << k;
    }
}

TEST_F(AvatarOptionRulesTest, HatAndHairAccessoryExcludeEachOther) {
    CharacterAppearance look;
    look.Features[F::hairstyle] = 41;
    look.Clothing[C::hairAccessory[0]] = 2;
    look.Clothing[C::hairAccessory[1]] = 4;
    // False, because the hair accessory had to go. Hat 2 takes its colours from the first row that
    // names it, {2, 6, -1, -1}, hence colour 6. The loop covers the accessory's colour keys as
    // well as the item.
    EXPECT_FALSE(AvatarOptionRules::ApplyClothing(look, "hats", C::hat[0], 2, Gender::Female));
    EXPECT_EQ(Value(look.Clothing, C::hat[0]), 2);
    EXPECT_EQ(Value(look.Clothing, C::hat[1]), 6); // its first colour set
    for (const auto& key : C::hairAccessory) EXPECT_FALSE(Has(look.Clothing, key)) << key;

    // Hairstyle 41 is a bun and suits accessory 2, so the false here comes from the removed hat
    // alone.
    EXPECT_FALSE(AvatarOptionRules::ApplyClothing(look, "hair_accessories", C::hairAccessory[0], 2, Gender::Female));
    EXPECT_EQ(Value(look.Clothing, C::hairAccessory[0]), 2);
    for (const auto& key : C::hat) EXPECT_FALSE(Has(look.Clothing, key)) << key;

    // The counterpart: with no hair accessory to remove, putting on a hat returns true.
    CharacterAppearance bare;
    bare.Features[F::hairstyle] = 41;
    EXPECT_TRUE(AvatarOptionRules::ApplyClothing(bare, "hats", C::hat[0], 3, Gender::Female));
}

TEST_F(AvatarOptionRulesTest, UnfitHairAccessoryMovesToTheFirstFittingFallbackHairstyle) {
    struct Case {
        int hairstyle, accessory;
        bool valid;
        int hairstyleAfter;
    };
    // Accessory 2 fits 41 and 58; the fallbacks are tried as 58, 34, 41, 1.
    // Accessory 3 fits only 5, which is no fallback, so the hairstyle stays.
    for (const Case& c : std::vector<Case>{
             {41, 2, true, 41}, {1, 2, false, 58}, {34, 2, false, 58}, {5, 3, true, 5}, {1, 3, false, 1}}) {
        // For {1, 2} the short hair lacks "bun" and "long"; the first fallback, 58, is "long" and
        // is taken. For {1, 3} no fallback is a "mohawk", so hairstyle 1 stays and the result is
        // still false.
        CharacterAppearance look;
        look.Features[F::hairstyle] = c.hairstyle;
        EXPECT_EQ(AvatarOptionRules::ApplyHairAccessory(look, C::hairAccessory[0], c.accessory, Gender::Male), c.valid)
            << c.hairstyle << "/" << c.accessory;
        EXPECT_EQ(Value(look.Features, F::hairstyle), c.hairstyleAfter) << c.hairstyle << "/" << c.accessory;
        // The accessory is worn in each case, even where no hairstyle fits it: the player's latest
        // choice stands.
        EXPECT_EQ(Value(look.Clothing, C::hairAccessory[0]), c.accessory);
    }
}

TEST_F(AvatarOptionRulesTest, HairstyleThatDoesNotSuitTheAccessoryTakesTheAccessoryOff) {
    CharacterAppearance look;
    look.Features[F::hairstyle] = 41;
    look.Clothing[C::hairAccessory[0]] = 2;
    look.Clothing[C::hairAccessory[1]] = 4;
    // Accessory 2 accepts both the old bun and the new long hair, so nothing has to change.
    EXPECT_TRUE(AvatarOptionRules::ApplyFeature(look, F::hairstyle, 58));
    EXPECT_TRUE(Has(look.Clothing, C::hairAccessory[0]));
    // Here the hairstyle is the latest choice, so it stays and the accessory goes with its
    // colours. Applying the accessory, as in the test above, moves the hairstyle instead.
    EXPECT_FALSE(AvatarOptionRules::ApplyFeature(look, F::hairstyle, 34));
    EXPECT_EQ(Value(look.Features, F::hairstyle), 34);
    for (const auto& key : C::hairAccessory) EXPECT_FALSE(Has(look.Clothing, key)) << key;
}

TEST_F(AvatarOptionRulesTest, ColourSetsAreKeptWhenTheyBelongToTheNewItemAndResetOtherwise) {
    // `keys[0]` is the item and `keys[1]` to `keys[3]` are its colours, which explains the `k + 1`
    // below.
    const AvatarOptionRules::Keys keys = AvatarOptionRules::SlotKeys(C::hat);
    struct Case {
        std::vector<int> colours; // -1: not set
        std::vector<int> after;
    };
    for (const Case& c : std::vector<Case>{{{7, 3, -1}, {7, 3, -1}},   // the second set: kept
                                           {{6, -1, -1}, {6, -1, -1}}, // the first set: kept
                                           {{9, -1, -1}, {6, -1, -1}}, // no set of hat 2: reset
                                           {{7, -1, -1}, {6, -1, -1}}, // colour 2 missing: reset
                                           {{-1, -1, -1}, {6, -1, -1}}}) {
        CharacterAppearance look;
        for (int k = 0; k < 3; ++k)
            if (c.colours[k] != -1) look.Clothing[keys[k + 1]] = c.colours[k];
        // The hat is handed over as the number 2 and is not worn in `look`; only colour keys are
        // set and compared. Colours {7, 3} match hat 2's second row in full and stay. A lone 7
        // matches neither row, so the first row's 6 replaces it.
        AvatarOptionRules::AssignDefaultColors(look, keys, "hats_clothes_colors", 2);
        for (int k = 0; k < 3; ++k) {
            int expected = c.after[k];
            // A reset writes the set's -1 as a value; a kept colour that was unset stays unset.
            int actual = Value(look.Clothing, keys[k + 1]);
            // Treats "absent" and "stored as -1" alike, since either means an unused colour.
            if (actual == -99) actual = -1;
            EXPECT_EQ(actual, expected) << "case " << c.colours[0] << "," << c.colours[1] << " key " << k;
        }
    }
    CharacterAppearance untouched;
    untouched.Clothing[keys[1]] = 9;
    // Hat 8 has no colour row, so there is nothing to reset to and the old colour 9 must stay.
    AvatarOptionRules::AssignDefaultColors(untouched, keys, "hats_clothes_colors", 8); // no colour sets
    EXPECT_EQ(Value(untouched.Clothing, keys[1]), 9);
}

TEST_F(AvatarOptionRulesTest, AccessoryCompatibilityIsJudgedByItsInvalidTagsFirst) {
    using T = AvatarOptionRules::Tags;
    // One refused tag among the clothes is enough to rule an accessory out, and one wanted tag is
    // enough to let it in: {"vest", "coat"} satisfies "coat". With neither kind of tag anything
    // goes.
    struct Case {
        T tags, invalid, clothing;
        bool incompatible;
    };
    for (const Case& c : std::vector<Case>{{{"coat"}, {"casual"}, {"coat"}, false},
                                           {{"coat"}, {"casual"}, {"casual"}, true},
                                           {{"coat"}, {}, {"vest"}, true},
                                           {{"coat"}, {}, {"vest", "coat"}, false},
                                           {{}, {}, {"anything"}, false}})
        EXPECT_EQ(AvatarOptionRules::IsAccessoryIncompatible(c.tags, c.invalid, c.clothing), c.incompatible);
}

TEST_F(AvatarOptionRulesTest, BodyAccessoriesAndClothesGiveWayByTheirTags) {
    // A skin accessory refusing the worn tee swaps it for clothes without its tags and takes the coat off.
    CharacterAppearance look;
    // Tee 1 is "casual", which accessory 1 refuses. Shirt 2 is not, so it replaces the tee and
    // gets the first of its colours, 8. The accessory itself gets colour 2 from its own row {1, 2,
    // -1, -1}.
    look.Clothing[C::innerClothes[0]] = 1;
    look.Clothing[C::outerClothes[0]] = 1;
    EXPECT_FALSE(AvatarOptionRules::ApplyClothing(look, "body_accessories", C::skinBodyAccessory[0], 1, Gender::Male));
    EXPECT_EQ(Value(look.Clothing, C::innerClothes[0]), 2);
    EXPECT_EQ(Value(look.Clothing, C::innerClothes[1]), 8);
    EXPECT_FALSE(Has(look.Clothing, C::outerClothes[0]));
    EXPECT_EQ(Value(look.Clothing, C::skinBodyAccessory[0]), 1);
    EXPECT_EQ(Value(look.Clothing, C::skinBodyAccessory[1]), 2);

    // An inner accessory needing "formal" on a tee puts the shirt on instead.
    CharacterAppearance tee;
    tee.Clothing[C::innerClothes[0]] = 1;
    // False although the accessory ends up worn: the result reports that the tee was exchanged,
    // which is why the same call on the shirt afterwards returns true.
    EXPECT_FALSE(AvatarOptionRules::ApplyBodyAccessory(tee, "body_accessories", 3));
    EXPECT_EQ(Value(tee.Clothing, C::innerClothes[0]), 2);
    EXPECT_EQ(Value(tee.Clothing, C::innerBodyAccessory[0]), 3);
    // ...and on the shirt it simply fits.
    EXPECT_TRUE(AvatarOptionRules::ApplyBodyAccessory(tee, "body_accessories", 3));

    // Changing the coat for a vest drops the brooch that needs a coat, keeping its colours.
    CharacterAppearance coat;
    coat.Clothing[C::innerClothes[0]] = 2;
    coat.Clothing[C::outerClothes[0]] = 1;
    EXPECT_TRUE(AvatarOptionRules::ApplyBodyAccessory(coat, "body_accessories", 2));
    // Only the brooch's item key is removed. This differs from hats and hair accessories, which
    // lose their colour keys as well, so code that tests for a worn accessory must look at the
    // item key.
    EXPECT_FALSE(AvatarOptionRules::ApplyClothing(coat, "outer_clothes", C::outerClothes[0], 2, Gender::Male));
    EXPECT_FALSE(Has(coat.Clothing, C::outerBodyAccessory[0]));
    EXPECT_TRUE(Has(coat.Clothing, C::outerBodyAccessory[1]));
}

TEST_F(AvatarOptionRulesTest, BodyAccessoryWithoutLayerOrInnerClothesIsInvalidAndNotWorn) {
    int errors = 0;
    // The sink holds a reference to the local `errors`, so it must be removed before this test
    // returns. It counts only errors with this text, so other log output does not disturb the
    // count.
    int sink = Platform::Log::AddSink([&errors](Platform::LogLevel level, const std::string& text) {
        if (level == Platform::LogLevel::Error && text.find("Returning early. Should never happen!") != text.npos)
            ++errors;
    });
    CharacterAppearance bare;
    // An accessory is already worn although there are no inner clothes. The failed call must
    // therefore also clear the slot, not just refuse the new item.
    bare.Clothing[C::skinBodyAccessory[0]] = 1;
    EXPECT_FALSE(AvatarOptionRules::ApplyBodyAccessory(bare, "body_accessories", 1));
    EXPECT_FALSE(bare.HasBodyAccessory());
    EXPECT_EQ(errors, 1);

    CharacterAppearance dressed;
    // Inner clothes are present this time, which leaves the unknown layer of row 4 as the reason
    // for the refusal.
    dressed.Clothing[C::innerClothes[0]] = 2;
    EXPECT_FALSE(AvatarOptionRules::ApplyBodyAccessory(dressed, "body_accessories", 4));
    EXPECT_FALSE(dressed.HasBodyAccessory());
    // The checks above are EXPECTs so that this line is reached even after a failure. An ASSERT
    // would return first and leave a sink pointing at a dead variable.
    Platform::Log::RemoveSink(sink);
}

TEST_F(AvatarOptionRulesTest, ColourSetRowsApplyOnlyToTheWornItem) {
    auto colours = QOVA::SpreadsheetDatabase::Instance().GetTable("hats_clothes_colors");
    const AvatarOptionRules::Keys keys = AvatarOptionRules::SlotKeys(C::hat);
    CharacterAppearance look;
    look.Clothing[C::hat[0]] = 2;
    // The number is a row of the colour table, counted from 0. Row 1, {2, 7, 3, -1}, belongs to
    // the worn hat 2 and is applied. Row 2 belongs to hat 3 and is refused, as is row 0 when no
    // hat is worn.
    EXPECT_TRUE(AvatarOptionRules::ProcessClothingColor(look, *colours, 1, "hats_clothes_colors", keys,
                                                        BodyAccessoryLayer::None));
    EXPECT_EQ(Value(look.Clothing, C::hat[1]), 7);
    EXPECT_EQ(Value(look.Clothing, C::hat[2]), 3);
    EXPECT_FALSE(AvatarOptionRules::ProcessClothingColor(look, *colours, 2, "hats_clothes_colors", keys,
                                                         BodyAccessoryLayer::None));
    CharacterAppearance none;
    EXPECT_FALSE(AvatarOptionRules::ProcessClothingColor(none, *colours, 0, "hats_clothes_colors", keys,
                                                         BodyAccessoryLayer::None));

    // A body accessory's colour set is put on the slot of the layer handed on.
    auto accessoryColours = QOVA::SpreadsheetDatabase::Instance().GetTable("body_accessories_clothes_colors");
    CharacterAppearance brooch;
    brooch.Clothing[C::outerBodyAccessory[0]] = 2;
    // The keys handed over are those of the inner slot on purpose: the layer has to win over them,
    // so colour 5 must land in the outer slot.
    EXPECT_TRUE(AvatarOptionRules::ProcessClothingColor(brooch, *accessoryColours, 1, "body_accessories_clothes_colors",
                                                        AvatarOptionRules::SlotKeys(C::innerBodyAccessory),
                                                        BodyAccessoryLayer::Outer));
    EXPECT_EQ(Value(brooch.Clothing, C::outerBodyAccessory[1]), 5);
}

} // namespace AvatarOptionRulesTests
