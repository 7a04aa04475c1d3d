/*
 * Tests the chooser panel alone, without a building, over small tables whose rows each bring out
 * one reading rule. SetUp registers the tables before building the panel and then records the
 * panel's option, colour and confirm events as text. The tests set a level, click buttons or call
 * the panel directly, and check those events, the visible rows and the current look and colour.
 * Setting a level starts a new choice, so it comes first wherever looks or colours matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "menus/exterior/AgencyBuildingBuilder.h"
#include "menus/exterior/AgencyExteriorUI.h"
#include "support/LogCapture.h"
#include "support/TableGuard.h"
#include "ui/UIButton.h"
#include "ui/WidgetFixture.h"

using namespace QOVA;
using Platform::Color;

namespace AgencyExteriorUITests {

// The shipped chooser panel over small tables of its own: upgrade 0 repaints, 1 has looks with two,
// eight and no colours, 2 and 3 share a key so 3 takes 2's type.
class AgencyExteriorUITest : public QOVATest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        tables.RegisterCsv("agency_exterior_progression",
                           "Key,Upgrade Num,Level,Type\n"
                           "#up01,0,2,Painting\n"
                           "#up02,1,3,Addition\n"
                           "#up03,2,5,InPlace\n"
                           "#up03,3,7,Painting\n");
        // Row a has a gap at its third colour, so reading stops at two although a fourth is filled
        // in. Row b fills seven cells, of which six are used. Row c has none, and row d belongs to
        // upgrade 11, which must not be taken for upgrade 1.
        tables.RegisterCsv("agency_exterior",
                           "Key,Upgrade Index,Color 1,Color 2,Color 3,Color 4,Color 5,Color 6,Color 7\n"
                           "a,1,FF0000,00FF00,,0000FF\n"
                           "b,1,000001,000002,000003,000004,000005,000006,000007\n"
                           "c,1\n"
                           "d,11,123456\n");
        // Eight colours for painting upgrades, two more than one row of buttons holds. The text of
        // p8 is no hex number and reads as white.
        tables.RegisterCsv("agency_exterior_colour",
                           "Key,Colour\n"
                           "p1,111111\np2,222222\np3,333333\np4,444444\np5,555555\np6,666666\np7,777777\np8,NOTHEX\n");
        ui = AgencyBuildingBuilder::Chooser(canvas->GetGameObject());
        subscriptions.push_back(ui->OnOptionSelected.Subscribe([this](int o) { events.push_back("option " + std::to_string(o)); }));
        subscriptions.push_back(ui->OnColorSelected.Subscribe([this](Color c) {
            // Adding 0.5 before the cast rounds to the nearest whole number, since a value such as
            // 4 / 255 times 255 may come out just under 4. Only red and blue are noted, so pure
            // red gives "colour 255,0".
            events.push_back("colour " + std::to_string(static_cast<int>(c.r * 255 + 0.5f)) + "," +
                             std::to_string(static_cast<int>(c.b * 255 + 0.5f)));
        }));
        subscriptions.push_back(ui->OnConfirm.Subscribe([this] { events.push_back("confirm"); }));
        app.RunFrame();
    }
    bool Shown(const Engine::ObjectRef<Engine::UI::RectTransform>& rect) {
        return rect.Get() && rect.Get()->GetGameObject()->ActiveSelf();
    }
    // Reads each button's own switch, not that of the row holding it, so the count says nothing
    // about whether the row itself is shown.
    int ShownButtons(const std::vector<Engine::ObjectRef<UIButton>>& row) {
        int n = 0;
        for (auto& b : row) n += b.Get()->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    void Click(UIButton* button) { button->Button()->onClick.Invoke(); }

    QOVATest::TableGuard tables;
    AgencyExteriorUI* ui = nullptr;
    std::vector<std::string> events;
    std::vector<Platform::Subscription> subscriptions;
};

TEST_F(AgencyExteriorUITest, ANewChoiceStartsWithLookZeroThenItsFirstColour) {
    ui->SetCurrentLevel(1);
    // The look is announced before the colour, because the look decides which colours there are.
    EXPECT_EQ(events, (std::vector<std::string>{"option 0", "colour 255,0"}));
    EXPECT_EQ(ui->CurrentOption(), 0);
    EXPECT_EQ(ui->Colors().size(), 2u) << "the colours stop at the first empty cell";
    EXPECT_TRUE(Shown(ui->_optionsContainer));
    EXPECT_TRUE(Shown(ui->_colorsContainer1));
    EXPECT_FALSE(Shown(ui->_colorsContainer2));
    EXPECT_EQ(ShownButtons(ui->_colorsButtons1), 2);
    EXPECT_EQ(ui->_colorsSwatches1[1].Get()->GetColor(), (Color{0, 1, 0, 1})) << "each button shows its colour";
    // Rows a, b and c make three looks; row d would have made a fourth.
    EXPECT_EQ(ShownButtons(ui->_optionsButtons), 3);
    ui->SetCurrentLevel(2);
    // The looks table has no row for upgrade 2, yet one button must remain.
    EXPECT_EQ(ShownButtons(ui->_optionsButtons), 1) << "an upgrade without rows offers its one look";
}

TEST_F(AgencyExteriorUITest, EachLookRemembersItsColourAndAnIndexTooLargeFallsBackToTheFirst) {
    ui->SetCurrentLevel(1);
    Click(ui->_optionsButtons[1].Get());
    Click(ui->_colorsButtons1[3].Get());
    // Button 3 is the fourth colour of row b, 000004, hence a blue of 4 / 255.
    EXPECT_EQ(ui->CurrentColor(), (Color{0, 0, 4 / 255.0f, 1}));
    Click(ui->_optionsButtons[0].Get());
    EXPECT_EQ(ui->CurrentColor(), (Color{1, 0, 0, 1}));
    Click(ui->_optionsButtons[1].Get());
    EXPECT_EQ(ui->CurrentColor(), (Color{0, 0, 4 / 255.0f, 1})) << "look 1 gets colour 3 back";

    // Colour 5 of look 1 means nothing for look 0, which has two.
    Click(ui->_colorsButtons1[5].Get());
    ui->SetCurrentOption(0);
    ui->SetCurrentOption(1);
    // Index 5 of row b is 000006, so blue is 6 / 255. The visit to look 0 in between has not
    // overwritten what look 1 remembers.
    EXPECT_EQ(ui->CurrentColor(), (Color{0, 0, 6 / 255.0f, 1}));
    // Setting the level that is already current still begins a new choice, so look 1 returns to
    // its first colour, 000001.
    ui->SetCurrentLevel(1);
    Click(ui->_optionsButtons[1].Get());
    EXPECT_EQ(ui->CurrentColor(), (Color{0, 0, 1 / 255.0f, 1})) << "a new choice forgets the colours";
}

TEST_F(AgencyExteriorUITest, MoreColoursThanTheFirstRowHoldsFillTheSecondRow) {
    ui->SetCurrentLevel(1);
    ui->SetCurrentOption(1);
    ASSERT_EQ(ui->Colors().size(), 6u) << "at most six colours per look";
    // Six colours just fill the first row, so the second is not needed yet.
    EXPECT_FALSE(Shown(ui->_colorsContainer2));

    ui->SetCurrentLevel(0); // the eight paint colours
    // The paint list is not cut at six as a look's list is: its eight colours split into six and
    // two.
    ASSERT_EQ(ui->Colors().size(), 8u);
    EXPECT_TRUE(Shown(ui->_colorsContainer1));
    EXPECT_TRUE(Shown(ui->_colorsContainer2));
    EXPECT_EQ(ShownButtons(ui->_colorsButtons1), 6);
    EXPECT_EQ(ShownButtons(ui->_colorsButtons2), 2);
    // The second row continues the count of the first, so its button 1 is colour 6 + 1 = 7, or p8,
    // and its button 0 is colour 6, or p7.
    Click(ui->_colorsButtons2[1].Get());
    EXPECT_EQ(ui->CurrentColor(), (Color::White())) << "colour 7, whose text does not read";
    Click(ui->_colorsButtons2[0].Get());
    EXPECT_EQ(ui->CurrentColor(), (Color{0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1}));
}

TEST_F(AgencyExteriorUITest, APaintUpgradeHidesTheLooksAndFocusesTheFirstColour) {
    ui->SetCurrentLevel(0);
    EXPECT_FALSE(Shown(ui->_optionsContainer));
    // The candidate on the first colour button draws the focus when there are no looks to pick. It
    // must be off again when looks are shown, or it would compete with them for the focus.
    auto* candidate = ui->_colorsButtons1[0].Get()->GetGameObject()->GetComponent<UISelectableCandidate>();
    ASSERT_NE(candidate, nullptr);
    EXPECT_TRUE(candidate->Enabled());
    ui->SetCurrentLevel(1);
    EXPECT_TRUE(Shown(ui->_optionsContainer));
    EXPECT_FALSE(candidate->Enabled());
}

TEST_F(AgencyExteriorUITest, RowsSharingAKeyTakeTheTypeOfTheFirst) {
    ui->SetupTables();
    EXPECT_EQ(ui->UpgradeTypeOf(2), AgencyUpgradeType::InPlace);
    // The row of upgrade 3 says Painting, but its key first appears on the row of upgrade 2, and
    // the type found there counts for both.
    EXPECT_EQ(ui->UpgradeTypeOf(3), AgencyUpgradeType::InPlace);
    QOVATest::LogCapture log;
    // An upgrade missing from the table answers Unknown and leaves a line in the log. The capture
    // starts just before, so the message can only come from this call.
    EXPECT_EQ(ui->UpgradeTypeOf(9), AgencyUpgradeType::Unknown);
    EXPECT_TRUE(log.Contains("no row for upgrade 9"));
}

TEST_F(AgencyExteriorUITest, ALookWithoutColoursHidesBothRowsAndKeepsTheColour) {
    ui->SetCurrentLevel(1);
    // Drops the events of the opening choice, so that only those caused by look 2 are compared.
    events.clear();
    ui->SetCurrentOption(2);
    EXPECT_EQ(events, (std::vector<std::string>{"option 2"}));
    EXPECT_FALSE(Shown(ui->_colorsContainer1));
    EXPECT_FALSE(Shown(ui->_colorsContainer2));
    // Look 2 offers nothing to replace the colour with, so the red that look 0 set stays current,
    // and no colour event is sent.
    EXPECT_EQ(ui->CurrentColor(), (Color{1, 0, 0, 1}));
}

TEST_F(AgencyExteriorUITest, TheLockInConfirmsUpToTheLastUpgradeOnly) {
    ui->SetCurrentLevel(3);
    // The highest upgrade number in the table is 3, and that level can still be confirmed; only a
    // level above it cannot.
    EXPECT_EQ(ui->MaxUpgradeLevel(), 3);
    events.clear();
    Click(ui->_lockInButton.Get());
    EXPECT_EQ(events, (std::vector<std::string>{"confirm"}));
    ui->SetCurrentLevel(4);
    events.clear();
    // Calls the method directly, so the limit is shown to hold there and not just on the button.
    ui->LockedInCurrentLevel();
    EXPECT_TRUE(events.empty());
}

TEST_F(AgencyExteriorUITest, QuickLookChangesLeaveTheLockInAtItsRestingSize) {
    ui->SetCurrentLevel(1);
    app.RunFrame();
    // The second look change follows one frame after this one, with no time to settle. If a change
    // took the scale of that moment as the resting size, the button would end up slightly too
    // large or too small.
    ui->SetCurrentOption(1);
    app.RunFrame();
    ui->SetCurrentOption(0);
    RunSeconds(1);
    Engine::UI::RectTransform* pulse = ui->_lockInButton.Get()->AnimateParent();
    ASSERT_NE(pulse, nullptr);
    EXPECT_NEAR(pulse->GetGameObject()->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

} // namespace AgencyExteriorUITests
