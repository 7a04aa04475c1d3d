/*
 * These tests check the option lists an avatar editor page offers: which table rows appear, how
 * each row is shown on a character, which option counts as the current one, and how a list is
 * filtered and paged. The fixture loads the shipped content and holds one `look` and one
 * `OptionListContext`. `Options` points the context at a category and at that look, then has
 * `AvatarOptionList` build the list. Because the context keeps pointers, a test can change `look`
 * and ask again, but a category must outlive the context's last use of it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "model/characters/CharacterFeatureStrings.h"
#include "player_creation/PlayerCreationFixture.h"
#include "player_creation/avatar_editor/AvatarEditorTables.h"
#include "player_creation/avatar_editor/AvatarOptionList.h"

namespace AvatarOptionListTests {

using QOVA::AvatarCategory;
using QOVA::AvatarOptionList;
using QOVA::CharacterChangeOption;
using QOVA::OptionListContext;
using QOVA::OptionType;
using QOVA::Model::CharacterAppearance;
using C = QOVA::Model::CharacterClothingStrings;
using F = QOVA::Model::CharacterFeatureStrings;

class AvatarOptionListTest : public ::testing::Test {
protected:
    // Later checks lean on these values: the mannequin must show skin 2, the untouched look must
    // still have hairstyle 1, and Feminine must be found as body type option 1.
    void SetUp() override {
        PlayerCreationTest::LoadShippedContent();
        look.Features[F::skinColor] = 2;
        look.Features[F::hairstyle] = 1;
        look.Clothing[C::innerClothes[0]] = 1;
        look.BodyType = QOVA::Model::BodyType::Feminine;
    }
    // The strings are global, so they are taken away here and do not outlast the test.
    void TearDown() override { QOVA::Model::GameText::SetStrings(nullptr); }

    // Stores the address of `category`, so pass a named object if the context is used again after
    // the call, as it is by `GetSelectedButtonIndex`. Committed, temporary and in-between looks
    // are one and the same object here, so no test in this suite tells them apart. Colour mode
    // needs both a follow-up page and a clothing colour category.
    std::vector<CharacterChangeOption> Options(const AvatarCategory& category, bool followUp = false) {
        context.category = &category;
        context.isFollowUp = followUp;
        context.colourMode = followUp && category.IsClothingColor;
        context.committed = &look;
        context.temporary = &look;
        context.inbetween = &look;
        return AvatarOptionList::GenerateOptionsFromSheet(context);
    }
    // Reduces options to the table rows they came from, keeping list order, so a whole list can be
    // compared at once.
    static std::vector<int> Indices(const std::vector<CharacterChangeOption>& options) {
        std::vector<int> out;
        for (auto& o : options) out.push_back(o.Index);
        return out;
    }
    // The first key names the slot that takes the row itself. For clothes the further keys of the
    // slot hold its colours, which is why whole key arrays are passed for them.
    static AvatarCategory Category(OptionType type, const std::string& table, std::vector<std::string> keys) {
        AvatarCategory c;
        c.Type = type;
        c.SpreadsheetName = table;
        c.PrimaryKeys = std::move(keys);
        return c;
    }

    CharacterAppearance look;
    OptionListContext context;
};

TEST_F(AvatarOptionListTest, EachKindOfCategoryStartsAtItsOwnRowAndSkipsBlacklistedRows) {
    struct Case {
        AvatarCategory category;
        int firstIndex;
        std::vector<int> neverOffered; // gender score -10 in the shipped tables, or the unused first row
    };
    const std::vector<Case> cases{
        {Category(OptionType::Clothing, "inner_clothes", {C::innerClothes.begin(), C::innerClothes.end()}),
         1,
         {2, 3, 4, 49}},
        {Category(OptionType::Clothing, "outer_clothes", {C::outerClothes.begin(), C::outerClothes.end()}),
         2,
         {1, 5, 44, 45, 46}},
        {Category(OptionType::Clothing, "hats", {C::hat.begin(), C::hat.end()}), 2, {1, 28}},
        {Category(OptionType::Makeup, "blush_colour", {F::blushColor}), 1, {}},
        {Category(OptionType::Makeup, "lipstick_colour", {F::lipstickColor}), 1, {}},
        {Category(OptionType::Makeup, "blush", {F::blush}), 2, {1}},
        {Category(OptionType::Feature, "hairstyles", {F::hairstyle}), 1, {79, 80}},
    };
    // The sort check gives the `front` check its meaning: in a rising list the first index is also
    // the lowest row offered. The empty check has to be an ASSERT, since `front` on an empty
    // vector is undefined.
    for (const auto& c : cases) {
        auto indices = Indices(Options(c.category));
        ASSERT_FALSE(indices.empty()) << c.category.SpreadsheetName;
        EXPECT_EQ(indices.front(), c.firstIndex) << c.category.SpreadsheetName;
        EXPECT_TRUE(std::is_sorted(indices.begin(), indices.end())) << c.category.SpreadsheetName;
        for (int row : c.neverOffered)
            EXPECT_EQ(std::count(indices.begin(), indices.end(), row), 0) << c.category.SpreadsheetName << " " << row;
    }
}

TEST_F(AvatarOptionListTest, SkinColoursStopAtTheSixth) {
    auto skin = Category(OptionType::Feature, "skin_colour", {F::skinColor});
    AvatarEditorTest::TableSwap tables;
    // Row 0 is the header, so the loop's `r` is also the row index. All nine rows carry the same
    // scores, which leaves their position as the only reason for rows 7 to 9 to be missing.
    AvatarEditorTest::TableSwap::Rows rows{{"key", "name", "hex", "Male", "Female", "ethnic_black"}};
    for (int r = 1; r <= 9; ++r) rows.push_back({"skin" + std::to_string(r), "tone", "#C08060", "1", "1", "0"});
    tables.Set("skin_colour", rows);
    EXPECT_EQ(Indices(Options(skin)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(AvatarOptionListTest, OptionsShowTheRowOnACopyAndClothesOnAMannequin) {
    // The hat is put on only to show the difference between an option's two characters:
    // `DataCharacter` is the look that would be taken over, `Character` the one drawn.
    look.Clothing[C::hat[0]] = 3;
    auto hair = Category(OptionType::Feature, "hairstyles", {F::hairstyle});
    auto options = Options(hair);
    // Guards the `options[2]` accesses below.
    ASSERT_GE(options.size(), 3u);
    EXPECT_EQ(options[2].DataCharacter->Appearance.Features.at(F::hairstyle), options[2].Index);
    // The data keeps the hat; the preview drops headwear so the hairstyle can be seen.
    EXPECT_EQ(options[2].DataCharacter->Appearance.Clothing.count(C::hat[0]), 1u);
    EXPECT_EQ(options[2].Character->Appearance.Clothing.count(C::hat[0]), 0u);
    EXPECT_EQ(options[2].MannequinAppearance, nullptr);
    EXPECT_EQ(look.Features.at(F::hairstyle), 1); // the base look is untouched
    // The preview is a throwaway character and must carry ID 0.
    EXPECT_EQ(options[2].Character->ID(), 0);

    auto outer = Category(OptionType::Clothing, "outer_clothes", {C::outerClothes.begin(), C::outerClothes.end()});
    auto clothes = Options(outer);
    ASSERT_FALSE(clothes.empty());
    ASSERT_NE(clothes[0].MannequinAppearance, nullptr);
    // The base look also has hairstyle 1 and inner clothes 1. Neither may reach the mannequin,
    // which wears just the offered item on the look's skin colour.
    const CharacterAppearance& mannequin = *clothes[0].MannequinAppearance;
    EXPECT_EQ(mannequin.Features.size(), 1u); // the skin colour only
    EXPECT_EQ(mannequin.Features.at(F::skinColor), 2);
    EXPECT_EQ(mannequin.Clothing.at(C::outerClothes[0]), clothes[0].Index);
    EXPECT_EQ(mannequin.Clothing.count(C::innerClothes[0]), 0u);
}

TEST_F(AvatarOptionListTest, ColourFollowUpListsOnlyTheWornItemsSets) {
    auto colours = Category(OptionType::Clothing, "inner_clothes_clothes_colors",
                            {C::innerClothes.begin(), C::innerClothes.end()});
    colours.IsClothingColor = true;
    // Colour rows name their item in the first cell, so with item 5 worn only rows starting with
    // "5" may be listed.
    look.Clothing[C::innerClothes[0]] = 5;
    auto options = Options(colours, true);
    auto table = QOVA::SpreadsheetDatabase::Instance().GetTable("inner_clothes_clothes_colors");
    int expected = 0;
    // The comparison adds 1 for a matching row and 0 otherwise, giving the expected count straight
    // from the shipped table without a fixed number here.
    for (int r = 0; r < table->Length(); ++r) expected += table->Item(r)[0] == "5";
    ASSERT_GT(expected, 0);
    EXPECT_EQ(static_cast<int>(options.size()), expected);
    for (auto& o : options) {
        // An option's `Index` is its row in the colour table, not the position of the set among
        // the item's own sets.
        EXPECT_EQ(table->Item(o.Index)[0], "5");
        EXPECT_TRUE(o.Valid);
    }
    // The current colours pick their own set out of the list.
    int chosen = static_cast<int>(options.size()) - 1;
    // The context still points at `look`, so assigning to it is enough for the next call to see
    // the new colours. The last set is used because a wrong fallback to option 0 would then show
    // whenever the item has several sets.
    look = options[static_cast<std::size_t>(chosen)].DataCharacter->Appearance;
    EXPECT_EQ(AvatarOptionList::GetSelectedButtonIndex(options, context, OptionType::Clothing, true), chosen);

    // With nothing worn in the slot there is no item to match, so the list is empty, not the full
    // table.
    look.Clothing.erase(C::innerClothes[0]);
    EXPECT_TRUE(Options(colours, true).empty());
}

TEST_F(AvatarOptionListTest, CurrentChoiceIsFoundByRowWithTheLipstickFreeRowAsDefault) {
    auto lipstick = Category(OptionType::Makeup, "lipstick_colour", {F::lipstickColor});
    auto blush = Category(OptionType::Makeup, "blush", {F::blush});
    // The look has neither lipstick nor blush at this point. Lipstick then resolves to option 0,
    // its row 1, while blush resolves to -1, meaning that no button is selected.
    context.lipstickCategory = &lipstick;
    auto lipOptions = Options(lipstick);
    EXPECT_EQ(AvatarOptionList::GetSelectedButtonIndex(lipOptions, context, OptionType::Makeup, false), 0);
    auto blushOptions = Options(blush);
    EXPECT_EQ(AvatarOptionList::GetSelectedButtonIndex(blushOptions, context, OptionType::Makeup, false), -1);
    // The blush list starts at row 2, so rows 2, 3, 4 sit at positions 0, 1, 2 and blush 4 is
    // found at position 2.
    look.Features[F::blush] = 4;
    blushOptions = Options(blush);
    EXPECT_EQ(blushOptions[2].Index, 4);
    EXPECT_EQ(AvatarOptionList::GetSelectedButtonIndex(blushOptions, context, OptionType::Makeup, false), 2);

    // Body types come from the look and not from a table, so `Options` is not used and the
    // context's category must be set by hand. It would otherwise still point at `blush`.
    auto body = Category(OptionType::BodyType, "", {});
    context.category = &body;
    auto bodies = AvatarOptionList::GenerateBodyTypeOptions(look);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].DataCharacter->Appearance.BodyType, QOVA::Model::BodyType::Masculine);
    EXPECT_EQ(bodies[1].Character->Appearance.Clothing.at(C::innerClothes[0]), 1);
    EXPECT_EQ(AvatarOptionList::GetSelectedButtonIndex(bodies, context, OptionType::BodyType, false), 1);
}

TEST_F(AvatarOptionListTest, HiddenInvalidOptionsLeaveGapsAndPagesCountTheShownOnes) {
    std::vector<CharacterChangeOption> options(7);
    // Options 1, 4 and 5 are hidden. `Filter` returns original indices, so 6 remains 6 although it
    // is now the fourth shown, and `PositionOf` turns it back into position 3. A hidden option has
    // no position and gives -1.
    for (int i : {1, 4, 5}) options[static_cast<std::size_t>(i)].Valid = false;
    auto shown = AvatarOptionList::Filter(options, false);
    EXPECT_EQ(shown, (std::vector<int>{0, 2, 3, 6}));
    EXPECT_EQ(AvatarOptionList::Filter(options, true).size(), 7u);
    EXPECT_EQ(AvatarOptionList::PositionOf(shown, 6), 3);
    EXPECT_EQ(AvatarOptionList::PositionOf(shown, 4), -1);
    // Page counts round up: 6 options at 6 a page fill one page, a seventh opens a second, and no
    // options means no pages at all.
    EXPECT_EQ(AvatarOptionList::TotalPages(0, 6), 0);
    EXPECT_EQ(AvatarOptionList::TotalPages(6, 6), 1);
    EXPECT_EQ(AvatarOptionList::TotalPages(7, 6), 2);
}

} // namespace AvatarOptionListTests
