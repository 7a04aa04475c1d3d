/*
 * Checks how ColorData turns spreadsheet tables into cached colours and integer grids. The tests
 * add small tables, call Init, and read the result back through GetColor and
 * GetClothesColorDataArray, with the captured log as the other half of the expected outcome.
 * ColorData is used through static calls, so its cache is shared state: tables must be added
 * before Init, and a second Init reads nothing new. The last test follows the same path over the
 * shipped tables and calls Clear first for that reason.
 */
#include <gtest/gtest.h>

#include "ChangerTestSupport.h"
#include "model/characters/AppearanceSheetsStrings.h"

using namespace ChangerTest;
using Platform::Color;
using QOVA::ColorData;

namespace ColorDataTests {

// The two fallback colours mean different things. Magenta answers for a name with nothing cached
// or a hex text that failed to parse, while Clear answers for a row outside a table that is
// cached.
constexpr Color Magenta{1, 0, 1, 1};
constexpr Color Clear{0, 0, 0, 0};

class ColorDataFixture : public FixtureTest {
protected:
    // Each table covers one path: skin_colour has an opaque colour, one with alpha and one
    // unreadable text, eye_colour lacks the hex column, and hats_clothes_colors holds a grid with
    // negative cells.
    void AddColourTables() {
        Add("skin_colour", {"key,name,hex", "s1,pale,#FF0000", "s2,dark,#00FF0080", "s3,bad,not a colour"});
        Add("eye_colour", {"key,name", "e1,brown"});
        Add("hats_clothes_colors", {"0,0,0,0", "1,2,-1,-1", "2,3,4,5"});
    }
};

TEST_F(ColorDataFixture, ColoursByTableAndRow) {
    AddColourTables();
    ColorData::Init();
    struct Case {
        std::string table;
        std::int32_t row;
        Color expected;
    };
    // Rows count the header as row 0, so the three skin rows are 1 to 3 and row 4 is already past
    // the end. In #00FF0080 the last byte is alpha, 0x80 = 128, hence 128 / 255.
    const Case cases[] = {
        {"skin_colour", 1, {1, 0, 0, 1}}, {"skin_colour", 2, {0, 1, 0, 128 / 255.0f}},
        {"skin_colour", 3, Magenta},                                 // a hex text that does not parse
        {"skin_colour", 0, Clear},                                   // the header row is never cached
        {"skin_colour", -1, Clear},       {"skin_colour", 4, Clear}, // the table's length
        {"skin_colour", 400, Clear},      {"", 1, Magenta},
        {"eye_colour", 1, Magenta},  // no "hex" column: nothing cached under the name
        {"hair_colour", 1, Magenta}, // not in the database
        {"never_cached", 1, Magenta},
    };
    for (auto& c : cases) EXPECT_EQ(ColorData::GetColor(c.table, c.row), c.expected) << c.table << " row " << c.row;
    // Counted after the lookups above, so a count of one also shows that asking for eye_colour
    // does not log this message again.
    EXPECT_EQ(log.Count("Could not add eye_colour to ColorData as the column hex couldn't be found."), 1);
    EXPECT_EQ(log.Count("Could not add hair_colour to ColorData as the table couldn't be found."), 1);
    EXPECT_EQ(log.Count("Could not convert glasses_clothes_colors to clothes color data in ColorData as the table "
                        "couldn't be found."),
              1);
}

TEST_F(ColorDataFixture, InitTwiceChangesNothing) {
    AddColourTables();
    ColorData::Init();
    EXPECT_TRUE(ColorData::IsInitialised());
    // Plain auto copies the grid. A reference would follow the cache, and the comparison after the
    // second Init would then compare the grid with itself.
    auto grid = ColorData::GetClothesColorDataArray("hats_clothes_colors");
    // The replacement differs where it can be seen: row 1 would turn blue and a new row 4 would be
    // white if the second Init read the table again.
    Add("skin_colour", {"key,name,hex", "s1,pale,#0000FF", "s2,dark,#000000", "s3,x,#FFFFFF", "s4,y,#FFFFFF"});
    Add("hats_clothes_colors", {"0,0,0,0", "9,9,9,9"});
    // The first Init logs the tables it could not find, so the log is emptied to leave just what
    // the second one writes.
    log.Clear();
    ColorData::Init();
    EXPECT_EQ(ColorData::GetColor("skin_colour", 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ColorData::GetColor("skin_colour", 4), Clear);
    EXPECT_EQ(ColorData::GetClothesColorDataArray("hats_clothes_colors"), grid);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ColorDataFixture, GridsAndUnknownGrids) {
    AddColourTables();
    Add("earrings_clothes_colors", {"0,0,0,0", "1,x,2"});
    ColorData::Init();
    auto& hats = ColorData::GetClothesColorDataArray("hats_clothes_colors");
    ASSERT_EQ(hats.size(), 3u);
    // Unlike the colour tables, a grid has no header, so its first line is kept as row 0 and three
    // lines give three rows.
    EXPECT_EQ(hats[0], (ColorData::Grid::value_type{0, 0, 0, 0}));
    EXPECT_EQ(hats[2], (ColorData::Grid::value_type{2, 3, 4, 5}));
    // A cell that is not a whole number is logged and kept as "no colour", so the columns stay in place.
    EXPECT_EQ(ColorData::GetClothesColorDataArray("earrings_clothes_colors")[1],
              (ColorData::Grid::value_type{1, -1, 2}));
    EXPECT_EQ(log.Count("Failed to parse x as int"), 1);
    // A grid table the database does not know is an empty grid.
    EXPECT_TRUE(ColorData::GetClothesColorDataArray("glasses_clothes_colors").empty());
    // None of these names a grid: a grid name without its suffix, an empty name, and a table
    // cached as colours.
    for (auto name : {"hats", "", "skin_colour"}) {
        log.Clear();
        auto& grid = ColorData::GetClothesColorDataArray(name);
        // Counts rows holding at least one cell, so an empty grid and a grid of empty rows both
        // pass.
        int rows = 0;
        for (auto& row : grid) rows += static_cast<int>(row.size() > 0);
        EXPECT_EQ(rows, 0) << name;
        EXPECT_EQ(log.Count(std::string("Failed to get ClothesColorDataArray for ") + name), 1) << name;
        EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 1u) << name;
    }
}

TEST_F(ColorDataFixture, ColoursFromAnyColumnUnderAKey) {
    Add("palette", {"key,main,accent", "p1,#FFFFFF,#000000"});
    // The third argument is the name the colours are cached under, and std::nullopt falls back to
    // the table's own name. Two columns of one table can therefore be cached side by side.
    ColorData::AddSpreadsheetTableToColors("palette", "accent", std::string("accents"));
    ColorData::AddSpreadsheetTableToColors("palette", "main", std::nullopt);
    EXPECT_EQ(ColorData::GetColor("accents", 1), (Color{0, 0, 0, 1}));
    EXPECT_EQ(ColorData::GetColor("palette", 1), (Color{1, 1, 1, 1}));
}

using ShippedColours = ShippedPackTest;

TEST_F(ShippedColours, EveryColourRowAndGridCellReads) {
    ColorData::Clear();
    log.Clear();
    ColorData::Init();
    // The streamed message is evaluated when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    for (auto& name : ColorData::ColorTableNames()) {
        auto table = QOVA::Model::GenerationTable::Get(name);
        ASSERT_GT(table.Length(), 1) << name;
        for (std::int32_t row = 1; row < table.Length(); ++row) {
            auto color = ColorData::GetColor(name, row);
            // A shipped row whose real colour is this same magenta would fail here too, because
            // the result looks just like a failed parse.
            EXPECT_NE(color, Magenta) << name << " row " << row;
            EXPECT_EQ(color.a, 1.0f) << name << " row " << row;
        }
        EXPECT_EQ(ColorData::GetColor(name, 0), Clear) << name;
        EXPECT_EQ(ColorData::GetColor(name, table.Length()), Clear) << name;
    }
    for (auto& name : QOVA::Model::ColorData::ClothesColorTableNames()) {
        auto& grid = ColorData::GetClothesColorDataArray(name);
        // The sizes match exactly because a grid keeps its first row.
        EXPECT_EQ(static_cast<std::int32_t>(grid.size()), QOVA::Model::GenerationTable::Get(name).Length()) << name;
        EXPECT_GT(grid.size(), 1u) << name;
    }
}

} // namespace ColorDataTests
