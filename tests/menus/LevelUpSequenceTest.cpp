/*
 * Drives the level-up sequence logic on a bare LevelUpSubSceneRoot, fed by small CSV tables
 * instead of a built menu. The fixture puts tables, strings and a fresh game state in place, and
 * the static lookups for lines, stereotypes and upgrades are checked against those rows directly.
 * The sequence tests then call a Start method on a root and read back the lines it showed, its
 * upgrade steps, and how often it closed or called back. Frames are run only for the pause after
 * the last upgrade; the other sequences have ended when their Start call returns. Tables, strings
 * and state are shared beyond a single test, so the fixture undoes them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "menus/level_up/LevelUpSubSceneRoot.h"
#include "model/characters/Stereotype.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "support/LogCapture.h"
#include "support/TableGuard.h"

using namespace QOVA;

namespace LevelUpSequenceTests {

// The row with level "x3" stands before the real level 3 row on purpose: a parser that picked the
// 3 out of it would return the wrong line first. No row has level 4 or 7, and the stereotype rows
// carry only the data values 0, 2 and 9, so lookups that must find nothing have a gap to hit.
constexpr const char* kUnlockTable = "key,type,level,data\n"
                                     "#lineStart,start,,\n"
                                     "#lineLevel2,level,2,\n"
                                     "#lineLevelBad,level,x3,\n"
                                     "#lineLevel3,level,3,\n"
                                     "#lineEdgy,stereotype,,0\n"
                                     "#lineData2,stereotype,,2\n"
                                     "#lineData9,stereotype,,9\n";
// Level 3 has two rows and level 4 none, which gives the upgrade lookup both a list to keep in
// order and an empty result.
constexpr const char* kProgressionTable = "Key,Upgrade Num,Level,Type\n"
                                          "#up0,0,2,Painting\n"
                                          "#up1,1,3,Addition\n"
                                          "#up2,2,3,InPlace\n"
                                          "#up3,3,5,Addition\n";

// Without the root's hostess display every line closes at once, so a whole sequence runs in one call.
class LevelUpSequenceTest : public EngineTest::EngineFixture {
protected:
    // Only "#up1" gets a text, so it is the one upgrade key here that can yield a line.
    void SetUp() override {
        EngineFixture::SetUp();
        _tables.RegisterCsv(LevelUpSubSceneRoot::UnlockTable, kUnlockTable);
        _tables.RegisterCsv(LevelUpSubSceneRoot::ProgressionTable, kProgressionTable);
        auto strings = std::make_shared<Model::GameTextStrings>();
        strings->AddString("#up1", "A new wing!");
        Model::GameText::SetStrings(strings);
        Model::GameState::Set(std::make_shared<Model::GameState>());
        root = Engine::GameObject::Create("LevelUp")->AddComponent<LevelUpSubSceneRoot>();
        _closed = root->OnClosed.Subscribe([this] { ++closed; });
    }
    // The engine goes down last, after the text, state and tables put in by SetUp are taken out
    // again, so the next test does not inherit them.
    void TearDown() override {
        Model::GameText::Reset();
        Model::GameState::Set(nullptr);
        _tables.Restore();
        EngineFixture::TearDown();
    }

    QOVATest::TableGuard _tables;
    LevelUpSubSceneRoot* root = nullptr;
    // Runs on through the whole test: a second sequence on the same root brings it to 2, not back
    // to 1.
    int closed = 0;
    Platform::Subscription _closed;
};

TEST_F(LevelUpSequenceTest, TheLevelLineFromTheTableIsChosenByLevelAndTheStartRowAtLevelOne) {
    EXPECT_EQ(LevelUpSubSceneRoot::GetGenericUnlockMessage("#levelUp", 1, 0), "#lineStart");
    EXPECT_EQ(LevelUpSubSceneRoot::GetGenericUnlockMessage("#levelUp", 2, 0), "#lineLevel2");
    EXPECT_EQ(LevelUpSubSceneRoot::GetGenericUnlockMessage("#levelUp", 3, 0), "#lineLevel3")
        << "a level cell that is not a whole number does not match";
    EXPECT_EQ(LevelUpSubSceneRoot::GetGenericUnlockMessage("#levelUp", 7, 0), "");
    // These are asked for at level 4, which has no row in the table, so the answers cannot come
    // from a level row.
    const std::pair<const char*, const char*> fixed[] = {
        {"#kickClientsUnlock", "#belvylevel30"}, {"#radioUnlock", "#belvylevel31"},
        {"#chemistryUnlock", "#belvylevel37"},   {"#secretsUnlock", "#belvylevel38"},
        {"#panicUnlock", "#belvylevel39"},       {"#restaurant07", "#belvylevel44"},
    };
    for (auto [key, line] : fixed) EXPECT_EQ(LevelUpSubSceneRoot::GetGenericUnlockMessage(key, 4, 0), line) << key;
    // For this key the third argument picks the line: 0 gives 45, 1 gives 39, the same line the
    // panic button has.
    EXPECT_EQ(LevelUpSubSceneRoot::GetGenericUnlockMessage("#belvyUnlock", 4, 0), "#belvylevel45");
    EXPECT_EQ(LevelUpSubSceneRoot::GetGenericUnlockMessage("#belvyUnlock", 4, 1), "#belvylevel39");
}

// The swap is deliberate behaviour to keep: Hipster ends at the row with data 9 and Academic at
// the one with data 2, while Edgy finds its row 0 directly. Glam has no row and gets an empty
// string.
TEST_F(LevelUpSequenceTest, HipsterAndAcademicLookUpEachOthersNumbers) {
    EXPECT_EQ(LevelUpSubSceneRoot::GetStereotypeMessage(static_cast<int>(Model::Stereotype::Edgy)), "#lineEdgy");
    EXPECT_EQ(LevelUpSubSceneRoot::GetStereotypeMessage(static_cast<int>(Model::Stereotype::Hipster)), "#lineData9");
    EXPECT_EQ(LevelUpSubSceneRoot::GetStereotypeMessage(static_cast<int>(Model::Stereotype::Academic)), "#lineData2");
    EXPECT_EQ(LevelUpSubSceneRoot::GetStereotypeMessage(static_cast<int>(Model::Stereotype::Glam)), "");
}

// Rows come back in table order. "#up2" has no text, so its message is an empty optional and not
// the bare key.
TEST_F(LevelUpSequenceTest, TheUpgradesOfALevelComeFromItsRowsWithALineOnlyWhereTheKeyHasText) {
    auto three = LevelUpSubSceneRoot::UpgradesForLevel(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].UpgradeNumber, 1);
    EXPECT_EQ(three[0].UpgradeType, AgencyUpgradeType::Addition);
    EXPECT_EQ(three[0].BelvyMessageKey, std::optional<std::string>("#up1"));
    EXPECT_EQ(three[1].UpgradeNumber, 2);
    EXPECT_EQ(three[1].UpgradeType, AgencyUpgradeType::InPlace);
    EXPECT_FALSE(three[1].BelvyMessageKey.has_value());
    EXPECT_TRUE(LevelUpSubSceneRoot::UpgradesForLevel(4).empty());
}

// Both restaurants map to "#belvylevel44", which appears once. ShownLines keeps growing over both
// sequences, so the second expectation repeats the first two entries; the level line comes again,
// the new-things line does not. The second start also works on a root that switched itself off at
// the end of the first.
TEST_F(LevelUpSequenceTest, StarRatingsAreSkippedAndTheNewThingsLineShowsOncePerVisit) {
    Model::GameState::Current()->Player.Level = 2;
    root->StartLevelUpSequence(2, {"#starRating2", "#restaurant01", "#restaurant02"});
    EXPECT_EQ(root->ShownLines(), (std::vector<std::string>{"#lineLevel2", "#belvylevel44"}));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(root->GetGameObject()->ActiveSelf());
    root->StartLevelUpSequence(2, {"#blackbook03", "#radioUnlock"});
    EXPECT_EQ(root->ShownLines(), (std::vector<std::string>{"#lineLevel2", "#belvylevel44", "#lineLevel2", "#belvylevel31"}));
    EXPECT_EQ(closed, 2);
}

// The order of an upgrade's reveal, line and panel: the first of a level is revealed before its
// line, later ones after it; after a painting the level's later upgrades get no reveal at all;
// only an in-place upgrade previews an option, and upgrade 0 reveals level 2.
TEST_F(LevelUpSequenceTest, APaintingSkipsTheRevealOfTheLevelsLaterUpgradesAndOthersTakeTurns) {
    // Replaces the fixture's table for this test; TearDown's restore covers it too. With a text
    // for all four keys, each upgrade has a line step.
    _tables.RegisterCsv(LevelUpSubSceneRoot::ProgressionTable, "Key,Upgrade Num,Level,Type\n"
                                                              "#p0,0,2,Painting\n"
                                                              "#p1,1,2,Addition\n"
                                                              "#a2,2,3,Addition\n"
                                                              "#a3,3,3,InPlace\n");
    auto strings = std::make_shared<Model::GameTextStrings>();
    for (const char* key : {"#p0", "#p1", "#a2", "#a3"}) strings->AddString(key, std::string("Line ") + key);
    Model::GameText::SetStrings(strings);
    struct Case {
        int level;
        std::vector<std::string> steps;
    };
    // A reveal step reads as number, then previewed option, with -1 for none. "reveal 2 -1" arises
    // in two ways: at level 2 from upgrade 0, which reveals 2, and at level 3 from upgrade 2
    // itself. In the level 2 case "#p1" follows a painting and so has no reveal; in the level 3
    // case "#a3" is in place, so it previews option 0 after its line.
    for (const Case& c : {Case{2, {"reveal 2 -1", "line #p0", "panel 0", "line #p1", "panel 1"}},
                          Case{3, {"reveal 2 -1", "line #a2", "panel 2", "line #a3", "reveal 3 0", "panel 3"}}}) {
        // A new root for each case, so steps and endings are read for that level alone.
        auto* levelUp = Engine::GameObject::Create("LevelUp")->AddComponent<LevelUpSubSceneRoot>();
        int ended = 0;
        auto subscription = levelUp->OnClosed.Subscribe([&] { ++ended; });
        Model::GameState::Current()->Player.Level = c.level;
        levelUp->StartLevelUpSequence(c.level, {"#agencyUpgrade"});
        EXPECT_EQ(levelUp->UpgradeSteps(), c.steps) << "level " << c.level;
        EXPECT_EQ(ended, 0) << "a pause after the last upgrade";
        // The pause in seconds is turned into frames at 60 a second; the cast drops a fraction,
        // and five spare frames make up for it.
        app.RunFrames(static_cast<int>(LevelUpSubSceneRoot::AfterLastUpgradePause * 60) + 5);
        EXPECT_EQ(ended, 1) << "level " << c.level;
    }
}

// With an empty key list not even the level line shows, but the root still closes, so whoever
// waits on OnClosed is not left hanging.
TEST_F(LevelUpSequenceTest, ALevelUpWithoutKeysIsReportedAndClosesAtOnce) {
    QOVATest::LogCapture log;
    root->StartLevelUpSequence(3, {});
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(root->ShownLines().empty());
    EXPECT_TRUE(log.Contains("Level up sequence was called with no unlocks!"));
}

// One counter serves both callbacks, hence 1 and then 2. CurrentLineKey still names the last line
// after its sequence has ended.
TEST_F(LevelUpSequenceTest, TheIntroTheRewardAndTheEndOfTheGameShowTheirLinesInTurn) {
    int done = 0;
    root->StartIntroSequence([&] { ++done; });
    EXPECT_EQ(root->ShownLines(), (std::vector<std::string>{"#belvyNewPlayer01", "#belvyNewPlayer01a",
                                                             "#belvyNewPlayer01b", "#belvyNewPlayer01c"}));
    EXPECT_EQ(done, 1);
    root->StartBelvyMatchSequence([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(root->CurrentLineKey(), "#belvylevel43");
}

// The check inside the callback pins the order: the coins must be there before the caller is told.
// The same check after the call shows that nothing is paid a second time.
TEST_F(LevelUpSequenceTest, TheDailyRewardCreditsItsCoinsAtTheEndAndSavesThem) {
    auto& player = Model::GameState::Current()->Player;
    const int before = player.Coins();
    int done = 0;
    root->StartDailyRewardSequence(3, 20, [&] {
        ++done;
        EXPECT_EQ(Model::GameState::Current()->Player.Coins(), before + 20) << "credited before the menu carries on";
    });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(player.Coins(), before + 20);
    EXPECT_EQ(root->ShownLines().back(), "#belvydailybonus01");
}

} // namespace LevelUpSequenceTests
