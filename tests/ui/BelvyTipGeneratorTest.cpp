/*
 * Feeds small tables to the tip generator and checks which tips it deals, in what order and with
 * which face. A test sets the player's level or input device, registers its table and then draws.
 * The order within a pass is shuffled, so most checks compare sets, with enough draws to cover at
 * least one whole pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "WidgetInputFixture.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "ui/BelvyTipGenerator.h"

namespace QOVATest {

using QOVA::BelvyFaceType;
using QOVA::BelvyTipGenerator;

// Installs a fresh game state and an empty string table for each test and clears both static
// pointers afterwards. Tests change the level through the state, and Table fills in the strings.
class BelvyTipGeneratorTest : public WidgetInputFixture {
protected:
    void SetUp() override {
        WidgetInputFixture::SetUp();
        game = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(game);
        strings = std::make_shared<QOVA::Model::GameTextStrings>();
        QOVA::Model::GameText::SetStrings(strings);
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GameText::SetStrings(nullptr);
        WidgetInputFixture::TearDown();
    }
    // Rows of key, min level, category, condition, face; each key's text is the key without "#".
    void Table(const std::vector<std::vector<std::string>>& rows) {
        auto table = std::make_shared<QOVA::SpreadsheetTable>();
        table->name = BelvyTipGenerator::TableName;
        // The first row is the header. Data rows must list their cells in this same order, and
        // every cell is text, the minimum level included.
        table->arrayData.push_back({"key", "Min Level", "description", "Condition", "belvyface"});
        for (auto& row : rows) {
            table->arrayData.push_back(row);
            // For example, "#early" gets the text "early", so the tests can compare short words.
            // The key cell must not be empty, because substr(1) throws on an empty string.
            strings->AddString(row[0], row[0].substr(1));
        }
        // The table has to be registered before Setup, which is what makes the generator take it
        // up.
        QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
        tips.Setup();
    }
    // Keeps the text of each draw and drops the face. The draws advance the generator, so a second
    // call goes on from where the first one stopped.
    std::vector<std::string> Deal(int count) {
        std::vector<std::string> dealt;
        for (int i = 0; i < count; ++i) dealt.push_back(tips.NextTip().first);
        return dealt;
    }

    std::shared_ptr<QOVA::Model::GameState> game;
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    BelvyTipGenerator tips;
};

TEST_F(BelvyTipGeneratorTest, TipsRespectTheirMinimumLevelAndATotalLevelAfterAPrestige) {
    game->Player.Level = 4;
    Table({{"#early", "", "", "", ""}, {"#late", "5", "", "", ""}, {"#odd", "many", "", "", ""}});
    auto dealt = Deal(9);
    EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()), (std::set<std::string>{"early", "odd"}))
        << "an unreadable level counts as 0";
    // The level itself falls to 1, but one completed game lifts the total to at least the 5 that
    // "late" asks for. There is no new Setup, so the generator has to notice the change by itself.
    game->Player.Level = 1;
    game->Player.GameCompletedCount = 1;
    dealt = Deal(9);
    EXPECT_TRUE(std::set<std::string>(dealt.begin(), dealt.end()).count("late")) << "rebuilt for the new total level";
}

TEST_F(BelvyTipGeneratorTest, AListIsDealtWithoutRepeatsThenReshuffled) {
    Table({{"#a", "0", "", "", ""}, {"#b", "0", "", "", ""}, {"#c", "0", "", "", ""}});
    // Every group of three draws is exactly one pass over the list. A repeat inside a group would
    // mean that the reshuffle came too early.
    for (int round = 0; round < 5; ++round) {
        auto dealt = Deal(3);
        EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 3u) << "round " << round;
    }
}

TEST_F(BelvyTipGeneratorTest, TipsWrittenForAnotherInputTypeAreSkipped) {
    // The condition is compared with its case: "Gamepad" is not recognised as an input type, so
    // that tip is dealt on all three devices.
    Table({{"#pad", "0", "", "gamepad", ""},
           {"#mouse", "0", "", "mouse", ""},
           {"#touch", "0", "", "touch", ""},
           {"#capital", "0", "", "Gamepad", ""}});
    struct Case {
        std::function<void()> use;
        const char* shown;
    };
    for (const Case& c : {Case{[this] { UseMouse(); }, "mouse"}, Case{[this] { UsePad(); }, "pad"},
                          Case{[this] { UseTouch(); }, "touch"}}) {
        SCOPED_TRACE(c.shown);
        c.use();
        auto dealt = Deal(8);
        EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()), (std::set<std::string>{c.shown, "capital"}));
    }
}

// A pass that runs past the end of the list goes on over the reshuffled list, so a tip that fits is
// always found, wherever the shuffle put it.
TEST_F(BelvyTipGeneratorTest, ADrawAcrossAReshuffleStillFindsTheTipThatFits) {
    UsePad();
    Table({{"#mouse", "0", "", "mouse", ""}, {"#plain", "0", "", "", ""}});
    // When "plain" comes first in a pass, what remains of that pass is just the mouse tip, and the
    // next draw has to cross the reshuffle. Forty draws make that order all but certain to occur.
    auto dealt = Deal(40);
    EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()), std::set<std::string>{"plain"});
}

TEST_F(BelvyTipGeneratorTest, WhenNoTipFitsTheDrawEndsAfterOnePassWithNothing) {
    UseMouse();
    Table({{"#pad", "0", "", "gamepad", "positive01"}, {"#touch", "0", "", "touch", ""}});
    auto tip = tips.NextTip();
    EXPECT_EQ(tip.first, "");
    // The gamepad row carries a positive face, so Neutral shows that nothing is taken over from a
    // tip that was passed by.
    EXPECT_EQ(tip.second, BelvyFaceType::Neutral);
}

TEST_F(BelvyTipGeneratorTest, CategoriesCycleThroughAllTipsAndKeepTheirFirstAppearanceOrder) {
    Table({{"#d1", "0", "#cat_dates", "", ""},
           {"#m1", "0", "#cat_money", "", ""},
           {"#d2", "0", "#cat_dates", "", ""},
           {"#free", "0", "", "", ""}});
    EXPECT_EQ(tips.CategoryKeys(), (std::vector<std::string>{"#cat_dates", "#cat_money"}));
    EXPECT_EQ(tips.CurrentCategoryIndex(), -1);
    EXPECT_EQ(tips.CurrentCategoryKey(), "");
    // Index -1 stands for all tips and belongs to the cycle. Going back from it wraps to the last
    // category, and going forward from the last one returns to -1 before the first category comes
    // round again.
    tips.PreviousCategory();
    EXPECT_EQ(tips.CurrentCategoryKey(), "#cat_money");
    // The category holds a single tip, so each draw is a whole pass and the same text comes every
    // time.
    EXPECT_EQ(Deal(3), (std::vector<std::string>{"m1", "m1", "m1"}));
    tips.NextCategory();
    EXPECT_EQ(tips.CurrentCategoryIndex(), -1) << "past the last category comes all tips";
    tips.NextCategory();
    EXPECT_EQ(tips.CurrentCategoryKey(), "#cat_dates");
    auto dealt = Deal(2);
    EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()), (std::set<std::string>{"d1", "d2"}));
    tips.UseAllTipsCategory();
    dealt = Deal(4);
    EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 4u) << "uncategorised tips are among all tips";
}

TEST_F(BelvyTipGeneratorTest, TheFaceComesFromTheRowAndAnEmptyCellIsNeutral) {
    Table({{"#happy", "0", "#c", "", "superpositive01"}});
    EXPECT_EQ(tips.NextTip(), std::make_pair(std::string("happy"), BelvyFaceType::SuperPositive));
    // A second table under the same name, followed by Setup, replaces the first, so "happy" can no
    // longer be dealt.
    Table({{"#plain", "0", "", "", ""}});
    EXPECT_EQ(tips.NextTip(), std::make_pair(std::string("plain"), BelvyFaceType::Neutral));
}

TEST_F(BelvyTipGeneratorTest, AMissingTableDealsNothing) {
    // This generator has had no Setup, so both the category step and the draw run on empty lists.
    BelvyTipGenerator none;
    none.NextCategory();
    EXPECT_EQ(none.NextTip().first, "");
}

} // namespace QOVATest
