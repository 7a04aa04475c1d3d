/*
 * Checks a game in which the player picks the film of the genre the character wishes for, from the
 * wording of the question to the reported result. The fixture builds a film table whose titles
 * begin with their genre, so a title alone shows whether it is right. Tune sets the board size and
 * the number of hints, and Play takes the game from setup through the thought to the open board.
 * Tests then click titles, confirm, cancel or buy a hint, and the OnComplete subscription records
 * each result with its title. Two plain tests need no fixture: one covers the articles and the
 * other the shipped film table.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/ShippedTexts.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/ShippedPeople.h"
#include "minigames/choice/ChooseAMovieMiniGame.h"
#include "minigames/choice/ChooseAMovieMiniGameSubScene.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "platform/EnumInfo.h"
#include "support/ShippedPack.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIFullscreenButton.h"

namespace MiniGameTest {
namespace ChooseAMovieMiniGameTests {

using QOVA::ChooseAMovieMiniGame;
using QOVA::MovieGenre;
using Result = QOVA::ChooseAMovieMiniGameResult;
using Language = QOVA::Model::GameLanguage;

TEST(ChooseAMovieArticle, EnglishTakesAOrAnOtherLanguagesNone) {
    struct Case {
        const char* name;
        Language language;
        const char* expected;
    };
    // The first letter decides in either case, so "Action" and "action" both take "an". Other
    // languages get the name back unchanged, even where it starts with a vowel.
    for (Case c :
         {Case{"Action", Language::English, "an Action"}, Case{"action", Language::English, "an action"},
          Case{"Horror", Language::English, "a Horror"}, Case{"Ulterior", Language::English, "an Ulterior"},
          Case{"Sci-fi", Language::English, "a Sci-fi"}, Case{"Espionnage", Language::English, "an Espionnage"},
          Case{"Action", Language::French, "Action"}, Case{"Horror", Language::German, "Horror"},
          Case{"Avventura", Language::Italian, "Avventura"}, Case{"Acción", Language::Spanish, "Acción"}}) {
        EXPECT_EQ(ChooseAMovieMiniGame::WithArticle(c.name, c.language), c.expected) << c.name;
    }
}

class ChooseAMovieMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    // The portrait mirrors a person drawn from the shipped character tables.
    static void SetUpTestSuite() { ShippedPeople::Load(); }
    static void TearDownTestSuite() { ShippedPeople::Unload(); }
    void SetUp() override {
        MiniGameFixture::SetUp();
        // Only the address of this fixture's database is handed over, so TearDown passes null
        // before the member is destroyed.
        QOVA::Model::GenerationTable::UseDatabase(&db);
        ShippedPeople::CopyCharacterTables(db);
        strings = QOVATest::ShippedStrings();
        strings->AddString(ChooseAMovieMiniGame::QuestionKey, "I'd love to see @filmGenre film tonight...");
        // Both texts use the same placeholder but fill it differently: the question puts an
        // article before the genre, as in "an Action film", while the prompt takes the bare name
        // after its own "the".
        strings->AddString(ChooseAMovieMiniGame::PromptKey, "Choose the @filmGenre film!");
        auto table = std::make_shared<QOVA::SpreadsheetTable>();
        table->name = ChooseAMovieMiniGame::TableName;
        // The first row is the header, so films start at row 1.
        table->arrayData.push_back({"key", "genre"});
        for (int g = 0; g < ChooseAMovieMiniGame::GenreCount; ++g) {
            const std::string genre = Platform::EnumInfo<MovieGenre>::ToString(static_cast<MovieGenre>(g));
            // Genre numbers start at 1 here while the enum starts at 0. The fixed zero in the key
            // fits numbers of one digit.
            strings->AddString("#moviegenre0" + std::to_string(g + 1), genre);
            for (int i = 1; i <= 2; ++i) {
                const std::string key = "#film" + genre + std::to_string(i);
                table->arrayData.push_back({key, genre});
                // A title such as "Horror Film 2" starts with its genre, which lets the board test
                // sort right from wrong by prefix.
                strings->AddString(key, genre + " Film " + std::to_string(i));
            }
        }
        db.RegisterTable(table);
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        game = QOVA::ChooseAMovieMiniGameSubScene::BuildGame(canvas->GetGameObject(), nullptr);
        game->OnSceneLoaded();
        subscription = game->OnComplete.Subscribe([this](Result r, std::string title) {
            results.push_back(r);
            titles.push_back(title);
        });
        Player().AddCoins(100);
    }
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        QOVA::ColorData::Clear();
        QOVA::CustomizationCatalogue::Instance().Forget();
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        MiniGameFixture::TearDown();
    }
    void Tune(int easy, int times = 2) {
        QOVA::ChooseAMovieTuning tuning = game->Tuning();
        // Only the Easy size is changed, because Play sets the game up with that difficulty.
        tuning.easyOptions = easy;
        tuning.timesCanCheat = times;
        game->SetTuning(tuning);
    }
    // Set up, slide in, read the thought and tap through to the open board.
    void Play(bool animate = true) {
        QOVA::CharacterMiniGameParams params;
        params.Difficulty = QOVA::Model::Difficulty::Easy;
        params.Character = QOVA::Model::Character::Create(910);
        GiveALook(*params.Character, false);
        game->Setup(params);
        game->Show(animate);
        // The slide-in needs its full time before the thought can be tapped away; without
        // animation a tenth of a second is enough.
        RunSeconds(animate ? 1.2 : 0.1);
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in a test may start here.
        ASSERT_TRUE(game->GetParts().fullscreenButton->GetGameObject()->ActiveSelf());
        game->GetParts().fullscreenButton->GetGameObject()->GetComponent<Engine::UI::Button>()->onClick.Invoke();
        RunSeconds(0.5);
        ASSERT_TRUE(game->IsBoardOpen());
    }
    // Hidden buttons are passed over, so a title left on one outside the current board is not
    // found. Returns null when no visible button shows the title.
    QOVA::UIButton* ButtonShowing(const std::string& title) {
        for (QOVA::UIButton* button : game->GetParts().movieButtons)
            if (button->GetGameObject()->ActiveSelf() && button->Label()->Text() == title) return button;
        return nullptr;
    }
    void Click(QOVA::UIButton* button) { button->Button()->onClick.Invoke(); }
    bool ConfirmShown() { return game->GetParts().confirmButton->GetGameObject()->ActiveSelf(); }
    std::string GenreName() { return Platform::EnumInfo<MovieGenre>::ToString(game->Genre()); }
    void Shot(const std::string& name) {
        RunSeconds(0.8);
        SaveScreenshot(name);
    }

    QOVA::SpreadsheetDatabase db;
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    ChooseAMovieMiniGame* game = nullptr;
    Engine::Subscription subscription;
    std::vector<Result> results;
    std::vector<std::string> titles;
};

TEST_F(ChooseAMovieMiniGameTest, TheBoardHoldsOneTitleOfTheGenreAndTheRestOfOthers) {
    // One game is played three times with growing boards, so buttons hidden on the small board
    // have to come back on the larger ones.
    for (int size : {2, 3, 5}) {
        Tune(size);
        Play(false);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the title begins with the genre. The check on the wrong titles turns this round.
        EXPECT_EQ(game->CorrectMovie().rfind(GenreName() + " Film", 0), 0u) << game->CorrectMovie();
        ASSERT_EQ(game->WrongMovies().size(), static_cast<std::size_t>(size - 1));
        for (const auto& wrong : game->WrongMovies()) EXPECT_NE(wrong.rfind(GenreName() + " ", 0), 0u) << wrong;
        int shown = 0;
        for (QOVA::UIButton* button : game->GetParts().movieButtons) shown += button->GetGameObject()->ActiveSelf();
        EXPECT_EQ(shown, size);
        EXPECT_NE(ButtonShowing(game->CorrectMovie()), nullptr);
    }
}

TEST_F(ChooseAMovieMiniGameTest, TheQuestionAndPromptNameTheGenre) {
    Tune(3);
    QOVA::CharacterMiniGameParams params;
    // The question can be read straight after Setup, before the game is shown.
    game->Setup(params);
    const std::string name = GenreName();
    const bool vowel = std::string("AEIOU").find(name.front()) != std::string::npos;
    EXPECT_EQ(game->GetQuestion(),
              std::string("I'd love to see ") + (vowel ? "an " : "a ") + name + " film tonight...");
    EXPECT_EQ(game->GetGenreString(game->Genre()), name);
    Play();
    Shot("minigame_movie_board.png");
    // Play runs Setup again and may draw another genre, so the name is asked for anew instead of
    // reusing the one stored above.
    EXPECT_EQ(game->GetParts().belvyMessage->TitleLabel()->Text(), "Choose the " + GenreName() + " film!");
}

TEST_F(ChooseAMovieMiniGameTest, CancelHidesTheConfirmAndBringsBackThePrompt) {
    Tune(3);
    Play();
    QOVA::UIButton* chosen = ButtonShowing(game->WrongMovies().front());
    Click(chosen);
    EXPECT_TRUE(ConfirmShown());
    // The focus moves to the confirm button as soon as a title is chosen, and back to that title
    // on cancel, so the board can be played without a pointer.
    EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(),
              game->GetParts().confirmButton->GetGameObject());
    Shot("minigame_movie_chosen.png");
    // The label is emptied first, so finding the prompt again proves that cancelling wrote it and
    // not that it was there all along.
    game->GetParts().belvyMessage->TitleLabel()->SetText("");
    game->TriggerCancel();
    EXPECT_FALSE(ConfirmShown());
    EXPECT_EQ(game->GetParts().belvyMessage->TitleLabel()->Text(), "Choose the " + GenreName() + " film!");
    EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(), chosen->GetGameObject());
    EXPECT_EQ(game->SelectedMovie(), game->WrongMovies().front()) << "the chosen title is kept";
    game->TriggerCancel();
    EXPECT_FALSE(ConfirmShown()) << "cancelling twice changes nothing";
    EXPECT_TRUE(results.empty());
}

TEST_F(ChooseAMovieMiniGameTest, AHintThatGreysTheChosenTitleCancelsTheChoice) {
    Tune(2);
    Play();
    // With two titles the hint can only grey the one wrong title, which the player chose.
    QOVA::UIButton* wrong = ButtonShowing(game->WrongMovies().front());
    Click(wrong);
    ASSERT_TRUE(ConfirmShown());
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 80);
    EXPECT_FALSE(wrong->Button()->Interactable());
    EXPECT_EQ(wrong->Label()->GetColor(), (Platform::Color{0.7f, 0.7f, 0.7f, 1}));
    // The greyed title was the chosen one, so the confirm button has to go as well; otherwise a
    // title that is ruled out could still be confirmed.
    EXPECT_FALSE(ConfirmShown());
    Shot("minigame_movie_hint.png");
    // The right title is never greyed.
    game->OnCheat();
    EXPECT_TRUE(ButtonShowing(game->CorrectMovie())->Button()->Interactable());
}

TEST_F(ChooseAMovieMiniGameTest, ConfirmingGivesTheResultAndTheTitle) {
    state->Date = std::make_shared<QOVA::Model::Date>();
    state->Date->MidDateDilemma = ChooseAMovieMiniGame::SuccessKey;
    // The wrong answer comes first, so the date's flag is seen to stay false and then turn true on
    // the same date.
    for (bool right : {false, true}) {
        results.clear();
        Tune(3);
        Play();
        const std::string title = right ? game->CorrectMovie() : game->WrongMovies().back();
        Click(ButtonShowing(title));
        Click(game->GetParts().confirmButton);
        // The second click must do nothing: results holds exactly one entry afterwards.
        Click(game->GetParts().confirmButton);
        EXPECT_EQ(results, std::vector<Result>{right ? Result::Success : Result::Fail});
        // Only results is cleared between the rounds, so titles keeps growing and the newest entry
        // is the one to compare.
        EXPECT_EQ(titles.back(), title);
        EXPECT_EQ(state->Date->MidDateMinigameSuccess, right);
        EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
        // Confirming switched the game object off, and the next round needs it on again.
        game->GetGameObject()->SetActive(true);
    }
    // Of the two rounds only the right answer adds a genre to the statistic, which gives 1.
    EXPECT_EQ(Player().Stats.GetIntStatValue(QOVA::Model::StatStrings::uniqueMovieGenresGuessed), 1);
}

TEST(ChooseAMovieContent, EveryGenreHasFilmsAndTheBiggestBoardFills) {
    QOVA::SpreadsheetDatabase pack;
    ASSERT_TRUE(QOVATest::LoadShippedPack(pack));
    auto table = pack.GetTable(ChooseAMovieMiniGame::TableName);
    ASSERT_TRUE(table);
    std::map<std::string, int> perGenre;
    // Starts at 1 to skip the header and counts the films by the genre in their second cell.
    for (int row = 1; row < table->Length(); ++row) ++perGenre[table->Item(row)[1]];
    for (int g = 0; g < ChooseAMovieMiniGame::GenreCount; ++g)
        EXPECT_GE(perGenre[Platform::EnumInfo<MovieGenre>::ToString(static_cast<MovieGenre>(g))], 1) << g;
    // The lookups above also insert genres that have no film, so all nine are in the map by now. A
    // cell with a misspelt genre would add a tenth entry and fail here.
    EXPECT_EQ(perGenre.size(), 9u) << "every genre cell names a genre";
}

} // namespace ChooseAMovieMiniGameTests
} // namespace MiniGameTest
