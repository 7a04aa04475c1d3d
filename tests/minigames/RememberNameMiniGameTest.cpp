/*
 * Checks the game in which the player picks a date's name out of five: which wrong names are
 * offered, what a pick reports and what the paid hints take away. The fixture registers small name
 * tables whose initials are known, so the number of look-alike names can be worked out by hand.
 * Play starts a round, a pick or a click on an option ends it, and the outcome shows in three
 * places: the results list, the date's success flag and the text put in for @DefaultString.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/ShippedTexts.h"
#include "support/screen/ScreenCheck.h"
#include "engine/render/RenderTexture.h"
#include "input/UISelectableCandidate.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/memory/RememberNameGameSubScene.h"
#include "minigames/memory/RememberNameMiniGame.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/TableTestSupport.h"
#include "platform/ContentIndex.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"

namespace MiniGameTest {
namespace RememberNameMiniGameTests {

using QOVA::RememberNameMiniGame;
using QOVA::Model::Difficulty;
using QOVA::Model::Gender;

class RememberNameMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    // The strings, the content index and both name tables are in place before the game is built
    // and started. The date comes after that but before a round is played, because a pick writes
    // its outcome there.
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        strings->AddString("#remembername05a", "What was their name again?");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        // Five names of B for the boys; the girls have two of M and plenty of others.
        QOVATest::RegisterCsvTable("male_first_names", "name\nBen\nBilly\nBoris\nBrian\nBarry\nTom\nSam\nOwen\nLuke\n"
                                                       "Ian\nDev\n");
        QOVATest::RegisterCsvTable("female_first_names", "name\nMia\nMolly\nMaya\nAnna\nZoe\nKate\nRuth\nEve\nIvy\n");
        game = QOVA::RememberNameGameSubScene::BuildGame(canvas->GetGameObject());
        QOVA::RememberNameTuning tuning = game->Tuning();
        // Four hints are enough to remove all four wrong names, so the tests reach the point where
        // none is left before they run out of hints.
        tuning.timesCanCheat = 4;
        game->SetTuning(tuning);
        game->OnComplete = [this](bool right) { results.push_back(right); };
        game->OnSceneLoaded();
        state->Date = std::make_shared<QOVA::Model::Date>();
        // The date's dilemma is set to this game's own key; the tests then expect a right pick to
        // turn on MidDateMinigameSuccess.
        state->Date->MidDateDilemma = RememberNameMiniGame::SuccessKey;
        Player().AddCoins(200);
    }
    // The symbol processor and the strings are held by GameText itself, not by this fixture, so
    // they would outlive the test if they were not removed here.
    void TearDown() override {
        QOVA::Model::GameText::RemoveSymbolProcessor(RememberNameMiniGame::PickedNameSymbol);
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    // Setup chooses the names and Show opens the bubble. A wait of 0 is enough for tests that read
    // the names alone; the usual 0.6 s lets the bubble come up before a click or a picture.
    void Play(const std::string& name, Gender gender, Difficulty difficulty = Difficulty::Easy, double wait = 0.6) {
        QOVA::RememberNameMiniGameParams params;
        params.Difficulty = difficulty;
        params.CorrectName = name;
        params.Gender = gender;
        game->GetGameObject()->SetActive(true);
        game->Setup(params);
        game->Show(false);
        RunSeconds(wait);
    }
    // Skips the right name by its index rather than by its text. A name removed by a hint would
    // still be in the list, as an empty string.
    std::vector<std::string> Wrong() const {
        std::vector<std::string> wrong;
        for (int i = 0; i < RememberNameMiniGame::NameCount; ++i)
            if (i != game->CorrectButtonIndex()) wrong.push_back(game->Names()[static_cast<std::size_t>(i)]);
        return wrong;
    }
    QOVA::UIButton* OptionButton(int i) { return game->ChoiceBubble()->GetChoiceButtonForIndex(i)->InnerButton(); }
    void Shot(const std::string& name) {
        app.RunFrame();
        QOVATest::Screen::Shot(name);
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    RememberNameMiniGame* game = nullptr;
    std::vector<bool> results;
};

TEST_F(RememberNameMiniGameTest, InitialsOfTheWrongNamesFollowTheDifficulty) {
    // Besides Ben the boys' table has Billy, Boris, Brian and Barry, so all four wrong names can
    // begin with B. Besides Mia the girls' table has just Molly and Maya, so two match and the
    // other two must come from the rest. Easy allows no match, and Unknown expects the same as
    // Medium and Hard.
    struct Case {
        const char* name;
        Gender gender;
        Difficulty difficulty;
        int sameInitial; // wrong names sharing the right one's initial
    };
    for (Case c :
         {Case{"Ben", Gender::Male, Difficulty::Easy, 0}, Case{"Ben", Gender::Male, Difficulty::Medium, 4},
          Case{"Ben", Gender::Male, Difficulty::Hard, 4}, Case{"Ben", Gender::Male, Difficulty::Unknown, 4},
          Case{"Mia", Gender::Female, Difficulty::Medium, 2}, Case{"Mia", Gender::NonBinary, Difficulty::Hard, 2},
          Case{"Mia", Gender::NonBinary, Difficulty::Easy, 0}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.difficulty)));
        // Several rounds are played for each case, so the rule has to hold for more than one
        // choice of names. The same game object is set up again each time.
        for (int round = 0; round < 5; ++round) {
            Play(c.name, c.gender, c.difficulty, 0);
            ASSERT_GE(game->CorrectButtonIndex(), 0);
            EXPECT_EQ(game->Names()[static_cast<std::size_t>(game->CorrectButtonIndex())], c.name);
            std::set<std::string> distinct(game->Names().begin(), game->Names().end());
            EXPECT_EQ(distinct.size(), 5u) << "no name offered twice, none left empty";
            int same = 0;
            for (const auto& wrong : Wrong()) {
                EXPECT_NE(wrong, c.name);
                // A match adds 1. Comparing single bytes is enough because the names in these
                // tables are plain ASCII.
                same += wrong[0] == c.name[0];
            }
            EXPECT_EQ(same, c.sameInitial);
        }
    }
    // The non-binary candidate was offered names of the girls' table.
    for (const auto& name : game->Names())
        EXPECT_TRUE(std::string("MiaMollyMayaAnnaZoeKateRuthEveIvy").find(name) != std::string::npos);
}

TEST_F(RememberNameMiniGameTest, AShortTableStillFillsTheBubbleWithoutDrawingForEver) {
    QOVATest::RegisterCsvTable("male_first_names", "name\nBen\nBilly\nBoris\nTom\n");
    QOVATest::LogCapture log;
    Play("Ben", Gender::Male, Difficulty::Easy);
    std::set<std::string> offered(game->Names().begin(), game->Names().end());
    // Four names cannot fill five places, so the fifth stays empty and its button is hidden. Easy
    // would avoid Billy and Boris next to Ben, but with Tom as the sole other name they are
    // offered all the same.
    EXPECT_EQ(offered, (std::set<std::string>{"", "Ben", "Billy", "Boris", "Tom"}));
    EXPECT_TRUE(log.Contains("not enough names to offer five"));
    EXPECT_FALSE(game->ChoiceBubble()->Buttons()[4]->GetGameObject()->ActiveSelf());
    QOVATest::RegisterCsvTable("male_first_names", "name\nBen\nBilly\nBoris\nBrian\nBarry\nTom\nSam\nOwen\nLuke\n");
}

TEST_F(RememberNameMiniGameTest, TheRightPickWinsReportsAndSetsTheDefaultString) {
    Play("Kate", Gender::Female, Difficulty::Medium);
    EXPECT_EQ(game->ChoiceBubble()->HeaderLabel()->Text(), "What was their name again?");
    Shot("minigame_remember_name.png");
    // Clicks the option's real button, so the wiring from the bubble to the game is tested along
    // with the pick.
    OptionButton(game->CorrectButtonIndex())->Button()->onClick.Invoke();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(state->Date->MidDateMinigameSuccess);
    EXPECT_EQ(QOVA::Model::GameText::ReplaceSymbols("You said @DefaultString!"), "You said Kate!");
}

TEST_F(RememberNameMiniGameTest, AWrongPickFailsAndTheStoryQuotesTheWrongName) {
    Play("Kate", Gender::Female);
    // The next option, wrapping round: with the right name at 4 this gives 0, so it is a valid
    // index and never the right one.
    const int wrong = (game->CorrectButtonIndex() + 1) % RememberNameMiniGame::NameCount;
    const std::string name = game->Names()[static_cast<std::size_t>(wrong)];
    game->Pick(wrong);
    // The second pick comes after the round is decided and must change nothing: one result, still
    // a failure, and the quoted name stays the wrong one.
    game->Pick(game->CorrectButtonIndex());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(state->Date->MidDateMinigameSuccess);
    EXPECT_EQ(QOVA::Model::GameText::ReplaceSymbols("@DefaultString"), name);
}

TEST_F(RememberNameMiniGameTest, HintsRemoveOnlyWrongNamesAndStopWhenNoneIsLeft) {
    // Started by hand instead of through Play, whose wait would run past the moment when the hint
    // button is still hidden.
    game->GetGameObject()->SetActive(true);
    QOVA::RememberNameMiniGameParams params;
    params.CorrectName = "Tom";
    params.Gender = Gender::Male;
    game->Setup(params);
    game->Show(false);
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf()) << "the hint comes a moment after the bubble";
    RunSeconds(0.3);
    EXPECT_TRUE(game->CheatButton()->GetGameObject()->ActiveSelf());
    const int right = game->CorrectButtonIndex();
    // Each hint takes away exactly one more name: after the second, two names are empty, two wrong
    // ones remain and Tom is untouched. An emptied option must also stop taking clicks.
    for (int hint = 1; hint <= 4; ++hint) {
        game->OnCheat();
        int removed = 0;
        for (int i = 0; i < RememberNameMiniGame::NameCount; ++i) {
            const bool gone = game->Names()[static_cast<std::size_t>(i)].empty();
            removed += gone;
            EXPECT_EQ(OptionButton(i)->Button()->Interactable(), !gone) << i;
        }
        EXPECT_EQ(removed, hint);
        EXPECT_EQ(game->Names()[static_cast<std::size_t>(right)], "Tom");
    }
    EXPECT_EQ(OptionButton(right)->GetGameObject()->GetComponent<QOVA::UISelectableCandidate>() != nullptr, true)
        << "the gamepad focus ends on the one name left";
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    // Four hints at 20 coins each leave 120 of the 200 the fixture gave. The extra OnCheat below
    // must not bring that down to 100.
    EXPECT_EQ(Player().Coins(), 200 - 4 * 20);
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 120) << "nothing is sold once every wrong name is gone";
    game->Pick(right);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// A letter may take more than one byte in UTF-8: the É of the second name is the pair C3 89, and
// cutting after the first byte would leave broken text. The escape ends before the l because that
// is not a hexadecimal digit.
TEST(RememberNameNames, FirstCharacterKeepsAWholeLetter) {
    EXPECT_EQ(RememberNameMiniGame::FirstCharacter("Zoë"), "Z");
    EXPECT_EQ(RememberNameMiniGame::FirstCharacter("\xC3\x89lodie"), "\xC3\x89");
    EXPECT_EQ(RememberNameMiniGame::FirstCharacter(""), "");
}

} // namespace RememberNameMiniGameTests
} // namespace MiniGameTest
