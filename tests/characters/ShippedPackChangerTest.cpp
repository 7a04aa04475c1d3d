/*
 * Runs the appearance changer against the shipped tables and checks that what it proposes obeys
 * the rules written in those tables. One test walks through random people, keys and both force
 * modes, comparing each reachable row with its own cells. Others pin single cases: the shirt
 * group, hairstyles barred by gender score, and hair tags that clash with an accessory. The last
 * one checks the tables themselves, since the other tests rely on their columns and whole numbers.
 * Row 0 of a table holds the headers, so data loops start at 1.
 */
#include <gtest/gtest.h>

#include "ChangerTestSupport.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/CharacterCreator.h"

using namespace ChangerTest;
using QOVA::CharacterAppearanceChanger;
using QOVA::Model::Gender;
using QOVA::Model::GenerationTable;
using VXToolbox::RandomToolbox;

namespace ShippedPackChangerTests {

using ShippedChanger = ShippedPackTest;

// The result of the parse is dropped, so a cell that isn't a number goes unreported here.
// TheTablesCarryWhatTheChangerReads is the test that fails for such a cell.
std::int32_t IntCell(const GenerationTable& table, std::int32_t row, const std::string& column) {
    std::int32_t value = 0;
    VXToolbox::StringToolbox::TryParseInt(table.Cell(row, table.ColumnIndex(column)), value);
    return value;
}

// Random people of every gender, searched for every key the changer knows, with and without forcing.
TEST_F(ShippedChanger, EveryProposalKeepsTheTablesRules) {
    // The fixed seed makes a failure repeatable. The log is cleared so that the checks at the end
    // see just the messages from this test.
    RandomToolbox::ResetSeed(3, 0);
    log.Clear();
    int searches = 0, proposals = 0;
    for (int n = 0; n < 60; ++n) {
        auto c = QOVA::Model::Character::Create(n + 1);
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*c, true);
        // A copy, compared at the end of the round to show that neither the searches nor
        // ChangeAppearance touched the character.
        auto before = c->Appearance;
        for (auto& [key, mapping] : CharacterAppearanceChanger::TableMapping()) {
            auto table = GenerationTable::Get(mapping.Table);
            // The length counts the header row, so more than 1 means at least one data row.
            ASSERT_GT(table.Length(), 1) << mapping.Table;
            for (bool force : {false, true}) {
                std::int32_t worn = -1;
                bool wears = CharacterAppearanceChanger::IsClothing(key) ? c->Appearance.TryGetClothing(key, worn)
                                                                         : c->Appearance.TryGetFeature(key, worn);
                // Forcing means moving away from the worn row. Where nothing is worn under this
                // key there is no such row, so only the unforced search is run.
                if (force && !wears) continue;
                auto values = Search(*c, key, force);
                ++searches;
                std::map<std::string, int> groupsOffered;
                // Counts the possible rows of each group. Rows with an empty group cell stand for
                // themselves and aren't counted; a named group may put forward one row and no
                // more, or it would be drawn more often than a single garment.
                for (auto row : values.PossibleRows)
                    if (values.UseGroups && !values.Table.Cell(row, values.GroupColumnIndex).empty())
                        ++groupsOffered[values.Table.Cell(row, values.GroupColumnIndex)];
                for (auto& [group, count] : groupsOffered) EXPECT_EQ(count, 1) << key << " group " << group;
                for (auto row : Reachable(values)) {
                    ++proposals;
                    // Row 1 is the first data row. Tables marked SkipFirstRow start at 2, so there
                    // row 1 must not be proposed.
                    ASSERT_GE(row, mapping.SkipFirstRow ? 2 : 1) << key;
                    ASSERT_LT(row, table.Length()) << key;
                    // Forcing never offers the worn row, except for clothing colours, which have none.
                    bool clothingColour = CharacterAppearanceChanger::IsClothing(key) &&
                                          key.find("Color") != std::string::npos;
                    if (force && !clothingColour) {
                        EXPECT_NE(row, worn) << key;
                    }
                    // Not every table has this column, and a missing one gives a negative index.
                    // Where it exists, -10 bars a row for everybody, men get scores up to 1 and
                    // women scores from -1. A row with score 2 therefore fails for a man and
                    // passes for a woman.
                    if (table.ColumnIndex("gender_score") >= 0) {
                        auto score = IntCell(table, row, "gender_score");
                        EXPECT_NE(score, -10) << key << " row " << row;
                        if (c->Gender == Gender::Male) {
                            EXPECT_LT(score, 2) << key << " row " << row;
                        }
                        if (c->Gender == Gender::Female) {
                            EXPECT_GT(score, -2) << key << " row " << row;
                        }
                    }
                    // An empty layer suits each body accessory key. A filled one must match its
                    // key: "Inner" is accepted for innerBodyAcc but not for skinBodyAcc or
                    // outerBodyAcc.
                    if (CharacterAppearanceChanger::IsBodyAccessory(key)) {
                        auto layer = table.Cell(row, table.ColumnIndex("Layer"));
                        EXPECT_TRUE(layer.empty() || (key == "skinBodyAcc" && layer == "Skin") ||
                                    (key == "innerBodyAcc" && layer == "Inner") ||
                                    (key == "outerBodyAcc" && layer == "Outer"))
                            << key << " row " << row << " " << layer;
                    }
                    if (key == "hair") {
                        // Only the cell "0" rules a hairstyle out; the column to read depends on
                        // the character's own look.
                        auto column = c->Appearance.IsBlackEthnicity() ? "ethnic_black" : "ethnic_white";
                        EXPECT_NE(table.Cell(row, table.ColumnIndex(column)), "0") << row;
                    }
                }
            }
        }
        // Changing everything at once keeps every row inside its table and leaves the character alone.
        std::vector<std::string> keys;
        for (auto& [key, mapping] : CharacterAppearanceChanger::TableMapping()) keys.push_back(key);
        auto changed = CharacterAppearanceChanger::ChangeAppearance(*c, c->Appearance, keys, false, false, false);
        for (auto* map : {&changed.Clothing, &changed.Features})
            for (auto& [key, row] : *map) {
                auto mapping = CharacterAppearanceChanger::TableMapping().find(key);
                // The changed look can hold keys that the changer has no table for. There is no
                // row range to check for those.
                if (mapping == CharacterAppearanceChanger::TableMapping().end()) continue;
                EXPECT_TRUE(GenerationTable::Get(mapping->second.Table).HasRow(row)) << key << " " << row;
            }
        EXPECT_EQ(c->Appearance.Clothing, before.Clothing);
        EXPECT_EQ(c->Appearance.Features, before.Features);
    }
    // Floors on the work done, so that the test can't pass because the loops skipped nearly
    // everything. For 60 people, 2000 searches are about 33 each.
    EXPECT_GT(searches, 2000);
    EXPECT_GT(proposals, 10000);
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Error).empty()) << log.Texts(Platform::LogLevel::Error).front();
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty()) << log.Texts(Platform::LogLevel::Warning).front();
}

TEST_F(ShippedChanger, ThePlainShirtsAreOneGroupAndTheWaitersAreNeverOffered) {
    const std::set<std::int32_t> shirts{1, 2, 3, 4, 14, 19};
    auto c = Person(Gender::Male, {{"clothesInner", 10}});
    auto values = Search(*c, "clothesInner");
    ASSERT_TRUE(values.UseGroups);
    ASSERT_EQ(values.GroupsDict.count("shirt"), 1u);
    // Rows 2, 3 and 4 belong to the set above but not to the group this man may draw from.
    EXPECT_EQ(values.GroupsDict.at("shirt"), (std::vector<std::int32_t>{1, 14, 19}));
    int offered = 0;
    // The man wears row 10, which is no plain shirt. Of the six shirt rows exactly one may be
    // among the possible rows, whichever the group puts forward.
    for (auto row : values.PossibleRows) offered += static_cast<int>(shirts.count(row));
    EXPECT_EQ(offered, 1);
    // Wearing one of them, forcing offers none of the others.
    auto wearer = Person(Gender::Male, {{"clothesInner", 14}});
    for (auto row : Reachable(Search(*wearer, "clothesInner", true))) EXPECT_FALSE(shirts.count(row)) << row;
}

TEST_F(ShippedChanger, BlacklistedAndFeminineHairstylesForMen) {
    auto hairstyles = GenerationTable::Get("hairstyles");
    auto man = Person(Gender::Male, {{"clothesInner", 1}}, {{"skinColor", 1}});
    auto woman = Person(Gender::Female, {{"clothesInner", 1}}, {{"skinColor", 1}});
    auto forMen = Offered(Search(*man, "hair"));
    auto forWomen = Offered(Search(*woman, "hair"));
    int feminine = 0, blacklisted = 0;
    for (std::int32_t row = 1; row < hairstyles.Length(); ++row) {
        auto score = IntCell(hairstyles, row, "gender_score");
        if (score == -10) {
            ++blacklisted;
            EXPECT_FALSE(forMen.count(row) || forWomen.count(row)) << row;
        }
        // Both people have skin colour 1, so the row must also be open in the ethnic_white column.
        // Otherwise the woman could lack it for a reason that has nothing to do with gender.
        if (score == 2 && hairstyles.Cell(row, hairstyles.ColumnIndex("ethnic_white")) == "1") {
            ++feminine;
            EXPECT_FALSE(forMen.count(row)) << row;
            EXPECT_TRUE(forWomen.count(row)) << row;
        }
    }
    // Without such rows in the table the checks in the loop would never run and the test would
    // pass empty.
    EXPECT_GT(blacklisted, 0);
    EXPECT_GT(feminine, 0);
}

TEST_F(ShippedChanger, HairstylesByTagSuitTheHairAccessory) {
    // The bow (row 5) must not sit on braids.
    QOVA::Model::CharacterAppearance look;
    look.Clothing["hairAcc"] = 5;
    look.Features["hair"] = 3;
    auto hairstyles = GenerationTable::Get("hairstyles");
    for (int seed = 1; seed <= 20; ++seed) {
        RandomToolbox::ResetSeed(seed, 0);
        // ChangeHairstyle writes the new row into look, so each seed has to start again from row
        // 3. The pick is random, which is why twenty seeds are tried.
        look.Features["hair"] = 3;
        CharacterAppearanceChanger::ChangeHairstyle(look, "long");
        auto tags = CharacterAppearanceChanger::ParseTags(
            hairstyles.Cell(look.Features.at("hair"), hairstyles.ColumnIndex("Hair Tags")));
        EXPECT_NE(std::find(tags.begin(), tags.end(), "long"), tags.end());
        EXPECT_EQ(std::find(tags.begin(), tags.end(), "braids"), tags.end());
    }
}

// The columns the changer reads are present, and its integer columns hold whole numbers on every data row.
TEST_F(ShippedChanger, TheTablesCarryWhatTheChangerReads) {
    auto hairstyles = GenerationTable::Get("hairstyles");
    EXPECT_GE(hairstyles.ColumnIndex("Hair Tags"), 0);
    for (std::int32_t row = 1; row < hairstyles.Length(); ++row)
        EXPECT_FALSE(
            CharacterAppearanceChanger::ParseTags(hairstyles.Cell(row, hairstyles.ColumnIndex("Hair Tags"))).empty())
            << row;
    auto accessories = GenerationTable::Get("body_accessories");
    auto tags = accessories.ColumnIndex("Clothing Tags");
    ASSERT_GE(tags, 0);
    // The column of clashing tags must sit directly to the right of "Clothing Tags".
    EXPECT_EQ(accessories.Cell(0, tags + 1), "Invalid Clothing Tags");
    EXPECT_EQ(accessories.Cell(13, tags), "collar"); // the tie
    std::set<std::string> checked;
    for (auto& [key, mapping] : CharacterAppearanceChanger::TableMapping()) {
        // Several keys can share a table. The set lets each table be read once, and its size is
        // the count of distinct tables checked at the end.
        if (!checked.insert(mapping.Table).second) continue;
        auto table = GenerationTable::Get(mapping.Table);
        std::vector<std::string> columns{"gender_score"};
        columns.insert(columns.end(), QOVA::Model::AppearanceSheetsStrings::typeHeaders.begin(),
                       QOVA::Model::AppearanceSheetsStrings::typeHeaders.end());
        for (auto& column : columns) {
            auto index = table.ColumnIndex(column);
            // A table needn't have each of these columns, but one that is present must hold a
            // whole number in each data row.
            if (index < 0) continue;
            for (std::int32_t row = 1; row < table.Length(); ++row) {
                std::int32_t value = 0;
                EXPECT_TRUE(VXToolbox::StringToolbox::TryParseInt(table.Cell(row, index), value))
                    << mapping.Table << " " << column << " row " << row;
            }
        }
    }
    EXPECT_GE(checked.size(), 15u);
}

} // namespace ShippedPackChangerTests
