/*
 * Checks the achievement list overlay from spreadsheet rows down to the labels and icons of its
 * items. The fixture registers a small achievements table with its texts, loads a slot without
 * save data and builds the list on a new overlay. The first test changes the current player, lets
 * the list fill itself and compares the parts of each item with expected rows, then adds progress
 * and fills the list again. The second needs no list contents and only checks which trophy sprite
 * belongs to which grade.
 */
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/state/GameState.h"
#include "shell/achievements/AchievementList.h"
#include "shell/achievements/AchievementListItem.h"
#include "shell/achievements/AchievementWidgets.h"

using namespace ShellTest;
using QOVA::AchievementListItem;
using QOVA::Model::GameState;

namespace AchievementListTests {

class AchievementListTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        // The blank Locked Description of #open and #achievement9 leaves their names readable
        // while locked; the two secrets have one and are hidden until unlocked. Only #achievement9
        // has a target, and it alone lies outside the base set.
        auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(
            "Key,Name,Description,Locked Description,Sprite,Grade,Target,Coins,Base Set\n"
            "#open,#openName,#openDesc,,achievement_01,Silver,0,50,True\n"
            "#secretA,#secretAName,#secretADesc,#secretALocked,achievement_02,Gold,0,50,True\n"
            "#secretB,#secretBName,#secretBDesc,#secretBLocked,achievement_03,Platinum,0,50,True\n"
            "#achievement9,#catchName,#catchDesc,,achievement_09,Bronze,10,50,False\n"));
        table->name = "achievements";
        QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
        // The last two keys appear in no table row: the list itself uses them, as the title of a
        // locked secret and as the sub-header text.
        SetTexts({{"#openName", "First Match"},
                  {"#openDesc", "Make your first match."},
                  {"#secretAName", "Night Owl"},
                  {"#secretADesc", "Play after midnight."},
                  {"#secretALocked", "Some things happen after dark..."},
                  {"#secretBName", "Heartbreaker"},
                  {"#secretBDesc", "Turn down ten candidates."},
                  {"#secretBLocked", "Not everyone gets a yes."},
                  {"#catchName", "Cherub Catcher"},
                  {"#catchDesc", "Catch 10 cherubs."},
                  {"#hiddenAchievement", "Hidden achievement"},
                  {"#moreAchievements", "More achievements"}});
        top->LoadSaveData(nullptr, "Slot");
        list = QOVA::AchievementWidgets::BuildList(NewOverlay("AchievementList"));
    }
    // Gives the text of the first label whose object has this name. Without a match the "(none)"
    // result makes the caller's comparison fail with a readable value.
    static std::string Text(Engine::GameObject* root, const std::string& name) {
        for (auto* label : root->GetComponentsInChildren<Engine::UI::Label>(true))
            if (label->GetGameObject()->Name() == name) return label->Text();
        return "(none)";
    }
    QOVA::AchievementList* list = nullptr;
};

TEST_F(AchievementListTest, HiddenAchievementsKeepTheirSecretUntilUnlockedAndProgressShowsCurrentOverTarget) {
    auto& player = GameState::Current()->Player;
    player.Achievements.UnlockAchievement("#secretB");
    player.Stats.UpdateStat("cherubsCaught", 3);
    list->Setup();

    const auto& items = list->Items();
    // Must stop the test on a mismatch, because the loop below runs to items.size() and a fifth
    // item would read past expected.
    ASSERT_EQ(items.size(), 4u);
    // An empty progress string stands for a hidden progress container.
    struct Row {
        const char* name;
        const char* description;
        bool unlocked;
        const char* progress;
        const char* icon;
    };
    const Row expected[] = {
        {"First Match", "Make your first match.", false, "", "achievement_01"},
        {"Hidden achievement", "Some things happen after dark...", false, "", "secret"},
        {"Heartbreaker", "Turn down ten candidates.", true, "", "achievement_03"},
        {"Cherub Catcher", "Catch 10 cherubs.", false, "3/10", "achievement_09"},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const auto& parts = items[i]->GetParts();
        EXPECT_EQ(parts.nameLabel->Text(), expected[i].name);
        EXPECT_EQ(parts.descriptionLabel->Text(), expected[i].description);
        EXPECT_EQ(parts.trophyIcon->GetGameObject()->ActiveSelf(), expected[i].unlocked);
        EXPECT_EQ(parts.lockedIcon->ActiveSelf(), !expected[i].unlocked);
        // Tests the first character: "" starts with its terminator and gives false, "3/10" starts
        // with '3' and gives true.
        const bool progress = *expected[i].progress != 0;
        EXPECT_EQ(parts.progressContainer->ActiveSelf(), progress);
        if (progress) {
            EXPECT_EQ(parts.progressLabel->Text(), expected[i].progress);
        }
        ASSERT_NE(parts.icon->sprite, nullptr);
        EXPECT_EQ(parts.icon->sprite->Name(), expected[i].icon);
    }
    // Heartbreaker is the one unlocked row, so its trophy is the one to check against its grade.
    EXPECT_EQ(items[2]->GetParts().trophyIcon->sprite->Name(), "IC_Trophy_Platinum");
    // The later achievements follow their sub-header.
    EXPECT_EQ(Text(list->GetGameObject(), "SubHeader"), "More achievements");

    Shot("achievement_list.png");

    // Once unlocked, the progress goes and the trophy shows.
    player.Stats.UpdateStat("cherubsCaught", 7);
    list->Populate();
    // Still four, so filling the list again replaces the old items and does not append to them.
    ASSERT_EQ(list->Items().size(), 4u);
    EXPECT_TRUE(player.Achievements.IsUnlocked("#achievement9"));
    EXPECT_FALSE(list->Items()[3]->GetParts().progressContainer->ActiveSelf());
    EXPECT_TRUE(list->Items()[3]->GetParts().trophyIcon->GetGameObject()->ActiveSelf());
}

// The empty grade covers the fallback, which is bronze.
TEST_F(AchievementListTest, TrophiesFollowTheGrade) {
    const std::pair<const char*, const char*> cases[] = {{"Silver", "IC_Trophy_Silver"},
                                                         {"Gold", "IC_Trophy_Gold"},
                                                         {"Platinum", "IC_Trophy_Platinum"},
                                                         {"Bronze", "IC_Trophy_Bronze"},
                                                         {"", "IC_Trophy_Bronze"}};
    for (auto [grade, sprite] : cases) EXPECT_EQ(AchievementListItem::TrophySpriteName(grade), sprite) << grade;
}

} // namespace AchievementListTests
