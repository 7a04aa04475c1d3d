/*
 * Checks the character code that takes its answers from spreadsheet tables: affluence by
 * occupation, ethnicity by skin colour, and town names joined from three columns. Each test
 * registers small CSV tables under the names the model looks up, and registering a name again
 * replaces the former table. The town tests seed the shared random generator before drawing, so
 * their draws repeat from run to run.
 */
#include <set>

#include <gtest/gtest.h>

#include "../text/TableTestSupport.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/CharacterAppearance.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/CharacterPersonality.h"
#include "model/characters/TownNameGenerator.h"
#include "support/TableGuard.h"

using namespace QOVA::Model;

namespace CharacterTablesTests {

TEST(CharacterTablesTest, AffluenceFromTheOccupationsTable) {
    CharacterPersonality p;
    p.SetOccupation("#job4");
    // Before the table exists nothing is cached.
    QOVATest::TableGuard tables;
    tables.Remove("occupations");
    EXPECT_EQ(p.Affluence(), 1);
    QOVATest::RegisterCsvTable("occupations", "key,Success\n#job0,0\n#job4,4\n#jobEmpty,\n#jobBad,lots\n#job3,3\n");
    EXPECT_EQ(p.Affluence(), 4);
    // A zero, an empty cell, a word and an unknown key all end at 1, so 1 is both the lowest
    // result and the fallback.
    for (auto [key, expected] :
         {std::pair{"#job0", 1}, {"#jobEmpty", 1}, {"#jobBad", 1}, {"#missing", 1}, {"#job3", 3}}) {
        p.SetOccupation(key);
        EXPECT_EQ(p.Affluence(), expected) << key;
    }
    // Cached until the occupation changes.
    QOVATest::RegisterCsvTable("occupations", "key,Success\n#job3,2\n");
    EXPECT_EQ(p.Affluence(), 3);
    // The occupation is already "#job3" here, so setting even the same key drops the cached 3.
    p.SetOccupation("#job3");
    EXPECT_EQ(p.Affluence(), 2);
}

TEST(CharacterTablesTest, BlackEthnicityFromTheSkinColour) {
    // The feature value is a row number with the header as row 0, so 1 is pale and 2 is dark.
    QOVATest::RegisterCsvTable("skin_colour", "key,name,ethnic_black\nskin1,pale,0\nskin2,dark,1\nskin3,short\n");
    CharacterAppearance a;
    EXPECT_FALSE(a.IsBlackEthnicity());
    a.Features[CharacterFeatureStrings::skinColor] = 1;
    EXPECT_FALSE(a.IsBlackEthnicity());
    a.Features[CharacterFeatureStrings::skinColor] = 2;
    EXPECT_TRUE(a.IsBlackEthnicity());
    a.Features[CharacterFeatureStrings::skinColor] = 9;
    EXPECT_FALSE(a.IsBlackEthnicity());
}

// One "l" goes where "Holl" meets "ley", while "Ash" and "ley" join unchanged. The empty first and
// last cells of the second row must not be drawn.
TEST(CharacterTablesTest, TownNameSeamAndShortColumns) {
    QOVATest::RegisterCsvTable("town_names", "first,middle,last\nLittle,Holl,ley\n,Ash,\n");
    VXToolbox::RandomToolbox::ResetSeed(7, 0);
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) names.insert(TownNameGenerator::GenerateTownName());
    EXPECT_EQ(names, (std::set<std::string>{"Little Holley", "Little Ashley"}));
}

TEST(CharacterTablesTest, EveryEntryCanBeDrawn) {
    // Empty middle cells are skipped without ending the column, but the blank line ends the table,
    // so the D row is not drawn.
    QOVATest::RegisterCsvTable("town_names", "first,middle,last\nA,b,x\nB,c,y\nC,,z\nE,,w\n\nD,d,q\n");
    VXToolbox::RandomToolbox::ResetSeed(11, 0);
    std::set<std::string> firsts, middles, lasts;
    for (int i = 0; i < 400; ++i) {
        std::string name = TownNameGenerator::GenerateTownName();
        // A name such as "A bx" has its first part at 0, a space at 1, the middle part at 2 and
        // the last part from 3.
        firsts.insert(name.substr(0, 1));
        middles.insert(name.substr(2, 1));
        lasts.insert(name.substr(3));
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"A", "B", "C", "E"}));
    EXPECT_EQ(middles, (std::set<std::string>{"b", "c"}));
    EXPECT_EQ(lasts, (std::set<std::string>{"x", "y", "z", "w"}));
}

} // namespace CharacterTablesTests
