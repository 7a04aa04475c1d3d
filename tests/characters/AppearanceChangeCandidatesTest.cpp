#include <gtest/gtest.h>

#include "ChangerTestSupport.h"

using namespace ChangerTest;
using QOVA::CharacterAppearanceChanger;
using QOVA::Model::Gender;
using VXToolbox::RandomToolbox;

namespace AppearanceChangeCandidatesTests {

using Candidates = FixtureTest;

TEST_F(Candidates, ParseTags) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"   \t", {}},
        {"long", {"long"}},
        {" long, updo ,,curly,\r\n", {"long", "updo", "curly"}},
        {"lo\nng,up\rdo", {"long", "updo"}},
    };
    // Line breaks are removed before the text is split, so a break inside a word does not cut the
    // tag in two: "lo\nng" reads as long. Spaces around a tag are trimmed and empty entries
    // dropped, so stray commas add no tags.
    for (auto& [raw, tags] : cases) EXPECT_EQ(CharacterAppearanceChanger::ParseTags(raw), tags) << raw;
}

TEST_F(Candidates, TableMappingAndKeySets) {
    auto& mapping = CharacterAppearanceChanger::TableMapping();
    EXPECT_EQ(mapping.size(), 46u);
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"hat", "hats", false},
        {"earrings", "earrings", true},
        {"clothesOuter", "outer_clothes", true},
        {"clothesInner", "inner_clothes", false},
        {"innerBodyAcc", "body_accessories", true},
        {"hatColor2", "clothes_colour", false},
        {"outerBodyAccOverlayColor", "clothes_colour", false},
        {"hair", "hairstyles", false},
        {"blush", "blush", true},
        {"lipstickColor", "lipstick_colour", true},
        {"lipgloss", "lip_gloss", false},
    };
    // Several keys can share one table, as hatColor2 and outerBodyAccOverlayColor do. The flag
    // tells whether row 1 is withheld from the offer.
    for (auto& [key, table, skip] : cases) {
        auto m = CharacterAppearanceChanger::GetTableNameAndSkipFirstRowValue(key);
        EXPECT_EQ(m.Table, table) << key;
        EXPECT_EQ(m.SkipFirstRow, skip) << key;
    }
    // A key without a mapping gives an empty table name and a single log line, and no exception.
    // The empty key is treated in the same way.
    for (auto key : {"skinColor", "eyeColor", "head", "mouth", ""}) {
        log.Clear();
        auto m = CharacterAppearanceChanger::GetTableNameAndSkipFirstRowValue(key);
        EXPECT_EQ(m.Table, "");
        EXPECT_EQ(log.Count(std::string("No table mapping found for ") + key), 1) << key;
    }
    int clothing = 0;
    // Each bool adds 0 or 1, so this counts the clothing keys: 36 of the 46 mapped ones.
    for (auto& [key, m] : mapping) clothing += CharacterAppearanceChanger::IsClothing(key);
    EXPECT_EQ(clothing, 36);
    EXPECT_TRUE(CharacterAppearanceChanger::IsMakeup("lipgloss"));
    EXPECT_TRUE(CharacterAppearanceChanger::IsMakeup("makeupHeavy"));
    EXPECT_FALSE(CharacterAppearanceChanger::IsMakeup("hair"));
    EXPECT_TRUE(CharacterAppearanceChanger::IsBodyAccessory("skinBodyAcc"));
    EXPECT_FALSE(CharacterAppearanceChanger::IsBodyAccessory("skinBodyAccColor"));
}

TEST_F(Candidates, OuterClothesNeverOfferRowOneAndForcingNeverTheWornRow) {
    Add("outer_clothes", {"key,name", "o1,none", "o2,blazer", "o3,parka", "o4,cape"});
    auto wearer = Person(Gender::Female, {{"clothesInner", 1}, {"clothesOuter", 3}});
    // Without force the worn row 3 stays on offer. Row 1 is missing because clothesOuter skips the
    // first row, even for somebody who wears no outer clothes, as the bare case below shows.
    EXPECT_EQ(Offered(Search(*wearer, "clothesOuter", false)), (Rows{2, 3, 4}));
    auto forced = Search(*wearer, "clothesOuter", true);
    EXPECT_EQ(Offered(forced), (Rows{2, 4}));
    // Forcing a change needs the current row, which is kept in CurrentIndex and taken out of the
    // offer.
    EXPECT_EQ(forced.CurrentIndex, 3);
    auto bare = Person(Gender::Female);
    EXPECT_EQ(Offered(Search(*bare, "clothesOuter", false)), (Rows{2, 3, 4}));
    // With nothing worn, a forced change has no current row to move away from, so the search gives
    // up with an empty offer and logs it.
    EXPECT_TRUE(Search(*bare, "clothesOuter", true).PossibleRows.empty());
    EXPECT_EQ(log.Count("Failed to get clothing option for clothesOuter. This should have been handled in the "
                        "validate function and will result in errors"),
              1);
}

TEST_F(Candidates, GenderScores) {
    Add("hats", {"key,gender_score", "h1,-10", "h2,2", "h3,-2", "h4,1", "h5,-1", "h6,0", "h7,5", "h8,x"});
    const std::pair<Gender, Rows> cases[] = {
        {Gender::Male, {3, 4, 5, 6}},
        {Gender::Female, {2, 4, 5, 6, 7}},
        {Gender::NonBinary, {2, 3, 4, 5, 6, 7}},
    };
    for (auto& [gender, rows] : cases) {
        // Scores traced: -10 suits nobody. Male takes -2 to 1, so 2 and 5 drop out. Female takes
        // -1 and above, so -2 drops out. NonBinary takes everything but -10.
        EXPECT_EQ(Offered(Search(*Person(gender), "hat")), rows) << int(gender);
        // The rule can be judged for another gender than the character's own.
        EXPECT_EQ(
            Offered(CharacterAppearanceChanger::GetAppearanceChangeValues(*Person(Gender::Male), "hat", false, gender)),
            rows)
            << int(gender);
    }
    // A score that is not a whole number is logged and its row never offered.
    EXPECT_GE(log.Count("Failed to parse x as int"), 1);
}

TEST_F(Candidates, GroupsCountOnceAndNeverTwice) {
    Add("hats",
        {"key,gender_score,Group", "h1,-10,", "h2,-10,", "h3,0,A", "h4,0,", "h5,0,A", "h6,0,", "h7,-10,A", "h8,0,A"});
    Rows drawnOfA;
    for (int seed = 1; seed <= 30; ++seed) {
        RandomToolbox::ResetSeed(seed, 0);
        auto values = Search(*Person(Gender::Female), "hat");
        EXPECT_TRUE(values.UseGroups);
        EXPECT_EQ(values.GroupColumnIndex, 2);
        // Group A is offered once, through its first fitting row, 3. Rows 1, 2 and 7 are ruled out
        // by their score of -10.
        EXPECT_EQ(Offered(values), (Rows{3, 4, 6}));
        ASSERT_EQ(values.GroupsDict.count("A"), 1u);
        // Row 7 also belongs to A but is missing here: rows are filtered before they are grouped.
        EXPECT_EQ(values.GroupsDict.at("A"), (std::vector<std::int32_t>{3, 5, 8}));
        Rows drawn;
        int ofA = 0;
        // Three draws use up the whole offer: one for group A, whichever member comes out, and one
        // each for rows 4 and 6.
        for (int draw = 0; draw < 3; ++draw) {
            auto row = values.GetOptionRowOrRandomGroupOption();
            ASSERT_NE(row, -1);
            drawn.insert(row);
            if (row == 3 || row == 5 || row == 8) {
                ++ofA;
                drawnOfA.insert(row);
            }
        }
        EXPECT_EQ(ofA, 1);
        EXPECT_TRUE(drawn.count(4) && drawn.count(6));
        EXPECT_EQ(values.GetOptionRowOrRandomGroupOption(), -1);
        // Drawing a member removes its whole group, so the other two can no longer turn up.
        EXPECT_TRUE(values.GroupsDict.empty());
    }
    // Gathered over all 30 seeds: each member comes up at some point, so the choice within a group
    // is random and not fixed on the first row.
    EXPECT_EQ(drawnOfA, (Rows{3, 5, 8}));
    EXPECT_GE(log.Count("Using and removing group A with 3 option(s)."), 30);
    // The character's own group is never offered again.
    auto wearer = Person(Gender::Female, {{"clothesInner", 1}, {"hat", 5}});
    // The worn hat is row 5, so its group mates 3 and 8 are ruled out along with it.
    EXPECT_EQ(Reachable(Search(*wearer, "hat", true)), (Rows{4, 6}));
}

TEST_F(Candidates, TwoCandidatesGiveTwoDrawsThenNone) {
    Add("hats", {"key", "h1", "h2"});
    auto values = Search(*Person(Gender::Male), "hat");
    // Collected in a set, since the order of the two draws is not fixed. The set would hold a
    // single row if one were drawn twice.
    Rows drawn{values.GetOptionRowOrRandomGroupOption(), values.GetOptionRowOrRandomGroupOption()};
    EXPECT_EQ(drawn, (Rows{1, 2}));
    EXPECT_EQ(values.GetOptionRowOrRandomGroupOption(), -1);
}

TEST_F(Candidates, AKeptSearchOutlivesAReloadedTable) {
    Add("hats", {"key,Group", "h1,A", "h2,A"});
    auto values = Search(*Person(Gender::Male), "hat");
    Add("hats", {"key", "x1"});
    // The new hats table has one row and no h2, so this cell can only come from the table the
    // search was made with. Its grouping survives too: both rows are in A, which allows one draw.
    EXPECT_EQ(values.Table.Cell(2, 0), "h2");
    auto row = values.GetOptionRowOrRandomGroupOption();
    EXPECT_TRUE(row == 1 || row == 2);
    EXPECT_EQ(values.GetOptionRowOrRandomGroupOption(), -1);
}

TEST_F(Candidates, LayersOfBodyAccessories) {
    Add("body_accessories", {"key,Layer", "b1,Skin", "b2,Skin", "b3,Inner", "b4,Outer", "b5,"});
    const std::pair<std::string, Rows> cases[] = {
        {"skinBodyAcc", {2, 5}}, {"innerBodyAcc", {3, 5}}, {"outerBodyAcc", {4, 5}}, {"hat", {}}};
    // A row with a blank layer, b5, fits all three layers. b1 has the Skin layer but is not
    // offered, since the first row of this table is skipped. There is no hats table here, and a
    // missing table gives an empty offer.
    for (auto& [key, rows] : cases) EXPECT_EQ(Offered(Search(*Person(Gender::Male), key)), rows) << key;
}

TEST_F(Candidates, BodyAccessoriesFollowTheWornClothesTags) {
    // Built by hand and not through Add, so that a cell can be changed before the table is
    // registered.
    auto accessories = GenerationTest::MakeTable("body_accessories", {"key,Clothing Tags,Invalid Clothing Tags", "b1,,",
                                                                      "b2,collar,", "b3,,turtleneck", "b4,jacket,",
                                                                      "b5,collar,", "b6,crew,\"zip, hood\""});
    // A line break inside the cell, as a spreadsheet export can leave it.
    accessories->arrayData[5][1] = "col\nlar";
    db.Add(accessories);
    // Unquoted tags fall into separate cells, while the quoted pair stays in one cell. Both forms
    // have to be read as two tags.
    Add("inner_clothes_tags", {"tags", "collar,buttoned", "turtleneck", "\"crew, zip\"", "crew"});
    Add("outer_clothes_tags", {"tags", "", "jacket"});
    const std::pair<RowMap, Rows> cases[] = {
        {{{"clothesInner", 1}}, {2, 3, 5}},
        {{{"clothesInner", 2}, {"clothesOuter", 2}}, {4}},
        {{{"clothesInner", 2}}, {}},
        {{{"clothesInner", 3}}, {3}}, // a list in one cell reads like one tag per cell
        {{{"clothesInner", 4}}, {3, 6}},
        {{{"clothesInner", 1}, {"clothesOuter", 2}}, {2, 3, 4, 5}},
    };
    // An accessory needs its clothing tag among the tags of the inner and outer clothes together,
    // and none of its invalid tags there. Inner row 3 is crew and zip: b6 asks for crew but
    // forbids zip, so only b3, which asks for nothing, remains. Inner row 2 with outer row 2 gives
    // turtleneck and jacket, which rules out b3 and admits b4.
    for (auto& [clothing, rows] : cases)
        EXPECT_EQ(Offered(Search(*Person(Gender::Male, clothing), "skinBodyAcc")), rows)
            << "inner " << clothing.at("clothesInner");
}

TEST_F(Candidates, OutfitsAvoidTheWornAccessoriesForbiddenTags) {
    Add("inner_clothes", {"key", "i1", "i2", "i3", "i4"});
    Add("inner_clothes_tags", {"tags", "collar", "turtleneck", "crew", "\"vneck, turtleneck\""});
    Add("body_accessories_invalid_tags", {"tags", "", "turtleneck"});
    auto plain = Person(Gender::Female, {{"clothesInner", 1}});
    EXPECT_EQ(Offered(Search(*plain, "clothesInner")), (Rows{1, 2, 3, 4}));
    auto withNecklace = Person(Gender::Female, {{"clothesInner", 1}, {"innerBodyAcc", 2}});
    // The same rule seen from the other side: the worn accessory forbids turtleneck, so outfits 2
    // and 4 go. In row 4 the tag is the second in a list, and one match is enough.
    EXPECT_EQ(Offered(Search(*withNecklace, "clothesInner")), (Rows{1, 3}));
    // One line for each of the two outfits left out.
    EXPECT_EQ(log.Count("<color=red>Skipping because it contains turtleneck</color>"), 2);
}

TEST_F(Candidates, HairAccessoriesAndHairstylesSuitEachOther) {
    Add("hairstyles", {"key,Hair Tags", "h1,\"long, updo\"", "h2,long", "h3,short"});
    Add("hair_accessories", {"key", "a1", "a2", "a3", "a4"});
    Add("hair_accessories_invalid_tags", {"tags", "", "updo", "", ""});
    Add("hair_accessories_tags", {"tags", "long,short,updo", "long", "short", ""});
    const std::pair<int, Rows> accessoriesByHair[] = {{1, {4}}, {2, {2, 4}}, {3, {3, 4}}, {0, {2, 3, 4}}};
    // Hair 1 is long and updo: a2 asks for long but forbids updo, and a3 asks for short, so only
    // a4, which has no tags, is left. a1 would match by its tags, but the first accessory row is
    // skipped.
    for (auto& [hair, rows] : accessoriesByHair) {
        RowMap features;
        // 0 leaves the key out altogether, so the character has no stored hair and the hair tags
        // rule nothing out.
        if (hair) features["hair"] = hair;
        EXPECT_EQ(Offered(Search(*Person(Gender::Female, {{"clothesInner", 1}}, features), "hairAcc")), rows)
            << "hair " << hair;
    }
    const std::pair<int, Rows> hairByAccessory[] = {{2, {2}}, {3, {3}}, {4, {1, 2, 3}}, {0, {1, 2, 3}}};
    // The same tables read in the other direction. Accessory 2 needs long and forbids updo, which
    // leaves hairstyle 2 alone. Accessory 4 has no tags and allows all three.
    for (auto& [accessory, rows] : hairByAccessory) {
        RowMap clothing{{"clothesInner", 1}};
        if (accessory) clothing["hairAcc"] = accessory;
        EXPECT_EQ(Offered(Search(*Person(Gender::Female, clothing), "hair")), rows) << "accessory " << accessory;
    }
}

TEST_F(Candidates, HairstylesSuitTheSkin) {
    Add("hairstyles", {"key,ethnic_white,ethnic_black", "h1,1,1", "h2,1,0", "h3,0,1"});
    Add("skin_colour", {"key,ethnic_black", "s1,0", "s2,1"});
    const std::pair<int, Rows> cases[] = {{1, {1, 2}}, {2, {1, 3}}, {0, {1, 2}}};
    // Skin 2 is marked in ethnic_black and gets the styles marked in that column, h1 and h3. Skin
    // 1 is not marked there, and it gets the ethnic_white styles h1 and h2, as does a character
    // without a stored skin.
    for (auto& [skin, rows] : cases) {
        RowMap features;
        if (skin) features["skinColor"] = skin;
        EXPECT_EQ(Offered(Search(*Person(Gender::Male, {{"clothesInner", 1}}, features), "hair")), rows)
            << "skin " << skin;
    }
    EXPECT_GE(log.Count("SKIPPING: h3 because it is not suitable for this ethnicity"), 1);
    EXPECT_GE(log.Count("SKIPPING: h2 because it is not suitable for this ethnicity"), 1);
}

TEST_F(Candidates, Preconditions) {
    Add("lipstick_colour", {"key", "l1", "l2", "l3"});
    Add("blush_colour", {"key", "b1", "b2"});
    Add("eyeshadow_colour", {"key", "e1", "e2"});
    Add("hats", {"key", "h1", "h2"});
    Add("clothes_colour", {"key", "c1", "c2", "c3"});
    // An empty logged text is a demand too: that search must write nothing at all.
    struct Case {
        std::string key;
        bool force;
        RowMap clothing;
        RowMap features;
        Rows rows;
        std::string logged;
    };
    const RowMap inner{{"clothesInner", 1}};
    const Case cases[] = {
        {"lipstickColor",
         true,
         inner,
         {},
         {},
         "Failed to get feature option for lipstickColor. This should have been handled in the validate function "
         "and will result in errors"},
        {"lipstickColor", false, inner, {}, {2, 3}, ""},
        {"lipstickColor", true, inner, {{"lipstickColor", 2}}, {3}, ""},
        {"lipstickColor", false, inner, {{"lipstickColor", 2}}, {3}, ""}, // make-up always knows its current row
        {"blushColor",
         true,
         inner,
         {{"blushColor", 1}},
         {},
         "Can't change the blush color if the character doesn't have a blush."},
        {"blushColor", true, inner, {{"blush", 2}, {"blushColor", 1}}, {2}, ""},
        {"eyeshadowColor",
         true,
         inner,
         {{"eyeshadowColor", 1}},
         {},
         "Can't change the eyeshadow color if the character doesn't have an eyeshadow."},
        {"hat", true, inner, {}, {}, "Failed to get clothing option for hat."},
        {"hatColor", true, inner, {}, {1, 2, 3}, ""}, // a colour key needs nothing worn
        {"hat", false, {}, {}, {}, ""},               // nothing at all without inner clothes
        {"hatColor", false, {{"hat", 1}}, {}, {}, ""},
        {"skinColor", false, inner, {}, {}, "No table mapping found for skinColor"},
    };
    for (auto& c : cases) {
        log.Clear();
        auto values = Search(*Person(Gender::Female, c.clothing, c.features), c.key, c.force);
        EXPECT_EQ(Offered(values), c.rows) << c.key << " force " << c.force;
        // Holds for the empty results as well, even for a key that has no table.
        EXPECT_EQ(values.AttributeToChange, c.key);
        // The streamed text is evaluated only when the check fails, which means the log has a
        // line, so front() is not called on an empty log.
        if (c.logged.empty())
            EXPECT_TRUE(log.Lines().empty()) << c.key << ": " << log.Lines().front().text;
        else
            EXPECT_EQ(log.Count(c.logged), 1) << c.key;
    }
}

TEST_F(Candidates, StoredRowsOutsideTheirTablesAreLoggedAndSkipped) {
    Add("hats", {"key,Group", "h1,A", "h2,", "h3,A"});
    Add("inner_clothes_tags", {"tags", "collar"});
    Add("hairstyles", {"key,Hair Tags", "h1,long"});
    Add("hair_accessories", {"key", "a1", "a2"});
    auto c = Person(Gender::Female, {{"clothesInner", 40}, {"hat", 9}}, {{"hair", 12}});
    // Row 9 does not exist, so it excludes nothing: no row counts as worn and no group as the
    // character's own, and the forced search still reaches all three hats.
    EXPECT_EQ(Reachable(Search(*c, "hat", true)), (Rows{1, 2, 3}));
    EXPECT_EQ(log.Count("Row 9 of hats is outside the table and is skipped"), 1);
    // Only the hat search has run so far, so the stored hair row is looked at for hats as well.
    EXPECT_EQ(log.Count("Row 12 of hairstyles is outside the table and is skipped"), 1);
    // The unreadable hair row puts no demand on accessories. Row 1 is missing only because the
    // table's first row is skipped.
    EXPECT_EQ(Offered(Search(*c, "hairAcc")), (Rows{2}));
    Add("body_accessories", {"key,Clothing Tags", "b1,", "b2,", "b3,collar"});
    log.Clear();
    // An outfit row outside its table supplies no tags, so b3, which needs collar, is out and b2,
    // which needs none, stays.
    EXPECT_EQ(Offered(Search(*c, "skinBodyAcc")), (Rows{2}));
    EXPECT_EQ(log.Count("Row 40 of inner_clothes_tags is outside the table and is skipped"), 1);
}

TEST_F(Candidates, ChangesByTheCharactersStyle) {
    Add("hats", {"key,edgy,sporty", "h1,0,3", "h2,0,1", "h3,5,0", "h4,0,-1", "h5,0,x", "h6,0,2"});
    auto c = Person(Gender::Male);
    c->Stereotype = QOVA::Model::Stereotype::Sporty;
    auto values = Search(*c, "hat");
    // The column named after the character's stereotype sorts the rows. Under sporty, 3 and 2 are
    // best, 1 is medium and 0 is worst. Rows 4 and 5, with -1 and x, land in no list and are
    // logged.
    auto split = values.GetChangesWithProbabilities(*c);
    EXPECT_EQ(split.Best, (std::vector<std::int32_t>{1, 6}));
    EXPECT_EQ(split.Medium, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(split.Worst, (std::vector<std::int32_t>{3}));
    // The split leaves the search itself as it was: rows 4 and 5 are still possible changes.
    EXPECT_EQ(values.PossibleRows, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(log.Count("Invalid probability -1 for row 4"), 1);
    EXPECT_EQ(log.Count("Failed to parse x as int"), 1);
    c->Stereotype = QOVA::Model::Stereotype::Edgy;
    // The style is read from the character at each call, so the same search result can be split
    // again after it changes.
    EXPECT_EQ(values.GetChangesWithProbabilities(*c).Best, (std::vector<std::int32_t>{3}));
}

TEST_F(Candidates, TheSameSeedGivesTheSameProposals) {
    // The seeded searches below are compared as ordered lists, so it is the order of the proposals
    // that the seed has to fix. Twenty rows make an equal order by chance very unlikely.
    std::vector<std::string> lines{"key"};
    for (int i = 1; i <= 20; ++i) lines.push_back("h" + std::to_string(i));
    Add("hats", lines);
    auto c = Person(Gender::Male);
    RandomToolbox::ResetSeed(5, 0);
    auto first = Search(*c, "hat").PossibleRows;
    RandomToolbox::ResetSeed(5, 0);
    EXPECT_EQ(Search(*c, "hat").PossibleRows, first);
    RandomToolbox::ResetSeed(6, 0);
    EXPECT_NE(Search(*c, "hat").PossibleRows, first);
    // Ordinary draws in between leave the deterministic ones alone.
    RandomToolbox::ResetSeed(5, 0);
    // Called after the seed is set again, so this draw would shift the proposals if both kinds of
    // draw came from one sequence.
    RandomToolbox::Value(false);
    EXPECT_EQ(Search(*c, "hat").PossibleRows, first);
}

} // namespace AppearanceChangeCandidatesTests
