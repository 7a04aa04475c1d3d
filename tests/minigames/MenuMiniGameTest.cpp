/*
 * Plays the menu game headless on small made-up food sheets and checks its wishes, grading, hints,
 * first-date help and save data. A test usually registers dishes with Sheet, may set the row
 * counts with Tune, and then calls Play, which runs Setup, Show and some simulated time. Rows are
 * found by asking the game to grade them, so tests do not depend on the drawn order. Picks come
 * back through OnComplete into two lists that grow together. The sheet must be registered before
 * Setup, since the menu is drawn from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/ShippedTexts.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/ShippedPeople.h"
#include "minigames/choice/MenuMiniGame.h"
#include "minigames/choice/MenuMiniGameSubScene.h"
#include "model/characters/Character.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "platform/EnumInfo.h"
#include "platform/serialization/DataTreeSerializer.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/FlagSprites.h"
#include "ui/UISpeechBubble.h"

namespace MiniGameTest {
namespace MenuMiniGameTests {

using QOVA::MenuMiniGame;
using QOVA::MenuOption;
using QOVA::Model::Food;
using Result = QOVA::Model::MenuMiniGameResult;

// Dish fills its cells in exactly this order, so a column added or moved here has to be added or
// moved there too.
const std::vector<std::string> Header{"key",   "Food Type",  "English Translation", "Asset Name",
                                      "hot",   "red meat",   "white meat",          "fish",
                                      "fussy", "vegetarian", "main/dessert",        "bowl/plate"};
// key, hot, red, white, fish, fussy, vegetarian, crockery
std::vector<std::string> Dish(const std::string& key, int hot, int red, int white, int fish, int fussy, int veg,
                              const char* crockery = "plate") {
    // Twelve cells for the twelve headers. Dish("#soup", 1, 0, 0, 0, 0, 1, "bowl") gives a hot
    // vegetarian dish with key and translation "#soup", asset "sprite#soup" and "bowl" in the last
    // column.
    return {key,
            "Type",
            key,
            "sprite" + key,
            std::to_string(hot),
            std::to_string(red),
            std::to_string(white),
            std::to_string(fish),
            std::to_string(fussy),
            std::to_string(veg),
            "main",
            crockery};
}

// GoogleTest makes a new fixture object for each test, so the database, strings, characters and
// recorded picks start afresh, while the people loaded for the suite are shared. The global tables
// are pointed at these members in SetUp and have to be released in TearDown.
class MenuMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    // The portrait mirrors a person drawn from the shipped character tables.
    static void SetUpTestSuite() { ShippedPeople::Load(); }
    static void TearDownTestSuite() { ShippedPeople::Unload(); }
    void SetUp() override {
        MiniGameFixture::SetUp();
        QOVA::Model::GenerationTable::UseDatabase(&db);
        // The people are loaded once for the suite and copied into this test's own database, so
        // the food sheets a test registers there do not reach the next test.
        ShippedPeople::CopyCharacterTables(db);
        // This replaces the texts the base SetUp installed. The table is also kept in a member
        // because Sheet goes on adding dish names to it after it has been installed.
        strings = QOVATest::ShippedStrings();
        strings->AddString(MenuMiniGame::FirstDateHelpKey, "Not quite, try again!");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        game = QOVA::MenuMiniGameSubScene::BuildGame(canvas->GetGameObject(), nullptr);
        // No scene is loaded here, so the call that would follow loading is made by hand, before
        // any Setup.
        game->OnSceneLoaded();
        // Both lists get one entry per finished game, so equal indexes belong to the same pick.
        game->OnComplete = [this](Result r, const Food& f) {
            results.push_back(r);
            chosen.push_back(f.Key);
        };
        // Not the first date unless a test says so.
        Player().Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 3);
        Player().AddCoins(100);
        waiter = QOVA::Model::Character::Create(900);
        GiveALook(*waiter, true);
        candidate = QOVA::Model::Character::Create(901);
        // FussyVegetarian writes through this pointer without a check, so it has to be set before
        // a test calls it.
        candidate->Personality = std::make_shared<QOVA::Model::CharacterPersonality>();
    }
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        QOVA::ColorData::Clear();
        QOVA::CustomizationCatalogue::Instance().Forget();
        // The table holds the address of db, a member of this fixture, so it must let go before
        // the fixture is destroyed.
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        MiniGameFixture::TearDown();
    }
    // Registers one food table with the header as its first row, so Foods() index 0 is the first
    // dish passed in. Each key needs at least one character, because the first is cut off for the
    // readable texts: "#salad" gets the name "Dish salad", and "#salada" gets "About salad".
    void Sheet(std::vector<std::vector<std::string>> dishes, const std::string& name = "british_food") {
        auto table = std::make_shared<QOVA::SpreadsheetTable>();
        table->name = name;
        table->arrayData.push_back(Header);
        for (auto& dish : dishes) {
            table->arrayData.push_back(dish);
            // Names a player could read, not keys.
            strings->AddString(dish[0], "Dish " + dish[0].substr(1));
            strings->AddString(dish[0] + "a", "About " + dish[0].substr(1));
        }
        db.RegisterTable(table);
    }
    // Starts from the game's current tuning and changes only the three row counts. It affects the
    // next Setup, so call it before Play.
    void Tune(int correct, int medium, int wrong) {
        QOVA::MenuTuning tuning = game->Tuning();
        tuning.correctOptions = correct;
        tuning.mediumOptions = medium;
        tuning.wrongOptions = wrong;
        game->SetTuning(tuning);
    }
    // Setup draws the wishes and rows, and Show then displays them, so the order matters. Calling
    // it again replaces the menu, and row pointers taken earlier should not be used afterwards.
    void Play(bool animate = false) {
        QOVA::MenuMiniGameParams params;
        params.Difficulty = QOVA::Model::Difficulty::Easy;
        params.Character1 = waiter;
        params.Character2 = candidate;
        params.DateVenue = QOVA::Model::DateVenue::British;
        game->Setup(params);
        game->Show(animate);
        // The slide is at rest after 1.1 seconds, as the slide-in test checks, so 1.2 leaves a
        // margin. Without animation a short run is enough.
        RunSeconds(animate ? 1.2 : 0.1);
    }
    // Returns the first row in menu order with that grade, or null when there is none, so a test
    // should assert the result before using it.
    MenuOption* RowOf(Result kind) {
        for (MenuOption* row : game->Options())
            if (game->Grade(row->Food()) == kind) return row;
        return nullptr;
    }
    // Only grades that occur get an entry. Reading a missing one with [] adds it with the value 0,
    // which is what the tests compare against.
    std::map<Result, int> Kinds() {
        std::map<Result, int> kinds;
        for (MenuOption* row : game->Options()) ++kinds[game->Grade(row->Food())];
        return kinds;
    }
    // Fires the click event directly, with no pointer or hit test, and does not move the
    // selection. A test that needs a selected element calls Select as well.
    void Click(QOVA::UIButton* button) { button->Button()->onClick.Invoke(); }
    void Select(Engine::GameObject* object) { Engine::UI::EventSystem::Current()->SetSelectedGameObject(object); }
    void Shot(const std::string& name) {
        // Lets running animations settle before the picture is taken. Game time moves on too, so
        // whatever follows a Shot happens 1.5 seconds later.
        RunSeconds(1.5);
        SaveScreenshot(name);
    }

    QOVA::SpreadsheetDatabase db;
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    MenuMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> waiter, candidate;
    std::vector<Result> results;
    std::vector<std::string> chosen;
};

// A fussy vegetarian: only one dish fits everything, so the wishes are known.
void FussyVegetarian(QOVA::Model::Character& candidate) {
    candidate.Personality->IsVegetarian = true;
    candidate.Personality->IsFussyEater = true;
}

TEST_F(MenuMiniGameTest, WishesComeFromADishThatFitsTheCandidate) {
    Sheet({Dish("#steak", 1, 1, 0, 0, 0, 0), Dish("#salad", 0, 0, 0, 0, 0, 1), Dish("#risotto", 1, 0, 0, 0, 1, 1),
           Dish("#soup", 1, 0, 0, 0, 0, 1, "bowl")});
    FussyVegetarian(*candidate);
    // The model dish is drawn at random, so the same claims are checked over ten draws. They hold
    // for the cold salad as well as for the hot soup.
    for (int round = 0; round < 10; ++round) {
        Play();
        EXPECT_TRUE(game->WantsVegetarian());
        EXPECT_TRUE(game->WantsFussy());
        EXPECT_FALSE(game->WantsRedMeat() || game->WantsWhiteMeat() || game->WantsFish());
        EXPECT_TRUE(game->IsCandidateVegetarian());
        // The model dish is the cold salad or the hot soup, never the fussy risotto.
        EXPECT_EQ(game->Grade(game->Foods()[2]), Result::Fail) << "a fussy eater against a fussy dish";
        EXPECT_EQ(game->Grade(game->Foods()[0]), Result::Fail) << "a vegetarian wish against meat";
    }
}

TEST_F(MenuMiniGameTest, AVegetarianWishWithoutAVegetarianCandidateIsAboutOneInSeven) {
    Sheet({Dish("#steak", 1, 1, 0, 0, 0, 0), Dish("#salad", 0, 0, 0, 0, 0, 1)});
    // A fixed seed makes the 200 draws repeatable, so the count below does not vary from run to
    // run.
    VXToolbox::RandomToolbox::ResetSeed(1234, 0);
    int vegetarian = 0;
    QOVA::MenuMiniGameParams params;
    params.Character1 = waiter;
    params.Character2 = candidate;
    for (int round = 0; round < 200; ++round) {
        game->Setup(params);
        vegetarian += game->WantsVegetarian();
        EXPECT_FALSE(game->IsCandidateVegetarian());
    }
    // One in seven of 200 rounds is about 29. The bounds accept 13 to 49, wide enough for a
    // changed draw order but not for a wish that is always or never vegetarian.
    EXPECT_GT(vegetarian, 12);
    EXPECT_LT(vegetarian, 50);
}

TEST_F(MenuMiniGameTest, MissingSuccessfulDishesBecomeExtraFailingRows) {
    // The only vegetarian dish is the one that fits; four meat dishes fail, none is medium.
    Sheet({Dish("#salad", 0, 0, 0, 0, 0, 1), Dish("#a", 1, 1, 0, 0, 0, 0), Dish("#b", 1, 0, 1, 0, 0, 0),
           Dish("#c", 1, 0, 0, 1, 0, 0), Dish("#d", 1, 1, 0, 0, 0, 0), Dish("#e", 0, 1, 0, 0, 0, 0)});
    FussyVegetarian(*candidate);
    // Asks for 2 + 1 + 2 = 5 rows. One success and no medium dish exist, so the two empty places
    // go to failing dishes and the menu keeps its five rows.
    Tune(2, 1, 2);
    Play();
    auto kinds = Kinds();
    EXPECT_EQ(kinds[Result::Success], 1);
    EXPECT_EQ(kinds[Result::Medium], 0);
    EXPECT_EQ(kinds[Result::Fail], 4) << "two wanted, plus one for the missing success and one for the medium";
    EXPECT_EQ(game->Options().size(), 5u);
    // The client's dishes: the salad is on the menu, the meat dish is the first in menu order.
    EXPECT_EQ(game->ClientVegetarianOption().Key, "#salad");
    EXPECT_FALSE(game->ClientNonVegetarianOption().IsVegetarian);
    EXPECT_NE(game->ClientNonVegetarianOption().Key, "");
}

TEST_F(MenuMiniGameTest, APickEndsTheGameWithItsGradeAndTheDish) {
    Sheet({Dish("#salad", 0, 0, 0, 0, 0, 1), Dish("#soup", 1, 0, 0, 0, 0, 1, "bowl"), Dish("#a", 1, 1, 0, 0, 0, 0),
           Dish("#b", 1, 0, 1, 0, 0, 0), Dish("#c", 1, 0, 0, 1, 0, 0)});
    FussyVegetarian(*candidate);
    state->Date = std::make_shared<QOVA::Model::Date>();
    // The date's dilemma has to name this game's key before the pick for the result to be stored
    // on the date.
    state->Date->MidDateDilemma = MenuMiniGame::SuccessKey;
    for (Result kind : {Result::Fail, Result::Success}) {
        results.clear();
        // Cleared for each round, so the failing round shows that the flag stays false and the
        // successful one that it is set.
        state->Date->MidDateMinigameSuccess = false;
        Play();
        MenuOption* row = RowOf(kind);
        ASSERT_NE(row, nullptr);
        Click(row->FoodButton());
        // The second click comes after the game has ended and must add nothing: results is
        // compared with a list of exactly one entry.
        Click(row->FoodButton());
        EXPECT_EQ(results, std::vector<Result>{kind});
        EXPECT_EQ(chosen.back(), row->Food().Key);
        EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
        EXPECT_EQ(state->Date->MidDateMinigameSuccess, kind == Result::Success);
    }
}

TEST_F(MenuMiniGameTest, FoodButtonsWaitForTheMenuToSlideIn) {
    Sheet({Dish("#salad", 0, 0, 0, 0, 0, 1), Dish("#a", 1, 1, 0, 0, 0, 0), Dish("#b", 1, 0, 1, 0, 0, 0)});
    QOVA::MenuMiniGameParams params;
    params.Character1 = waiter;
    params.Character2 = candidate;
    game->Setup(params);
    // Setup and Show are called directly because Play would run time before returning, and the
    // menu must be seen at the start of its slide.
    game->Show(true);
    const float rest = 380;
    EXPECT_NEAR(game->GetParts().menu->AnchoredPosition().x, 1600, 1);
    // At this point the menu stands at x = 1600, far from its resting place at 380, and the pick
    // must be dropped rather than kept for later.
    Click(game->Options().front()->FoodButton());
    EXPECT_TRUE(results.empty()) << "the menu is not open yet";
    RunSeconds(1.1);
    EXPECT_NEAR(game->GetParts().menu->AnchoredPosition().x, rest, 0.5f);
    EXPECT_TRUE(game->IsOpen());
    EXPECT_TRUE(game->Options().front()->FoodButton()->Button()->Interactable());
}

TEST_F(MenuMiniGameTest, OnTheFirstDateAMediumPickKeepsTheMenuOpenWithTheHostessLine) {
    // Salad and soup are both vegetarian but differ in heat and crockery, so one can be the right
    // dish while the other is the near miss. The meat and fish dishes fail for this candidate.
    Sheet({Dish("#salad", 0, 0, 0, 0, 0, 1), Dish("#soup", 1, 0, 0, 0, 0, 1, "bowl"), Dish("#a", 1, 1, 0, 0, 0, 0),
           Dish("#b", 1, 0, 1, 0, 0, 0), Dish("#c", 0, 0, 0, 1, 0, 0)});
    FussyVegetarian(*candidate);
    // UpdateStat adds to the stat, so -3 cancels the 3 from SetUp and leaves no completed date,
    // which puts the game in tutorial mode.
    Player().Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, -3);
    Play(true);
    ASSERT_TRUE(game->InTutorialMode());
    auto* pointer = game->GetParts().tutorialPointer;
    MenuOption* right = RowOf(Result::Success);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(pointer->GetGameObject()->ActiveSelf());
    // The pointer hangs below the right dish's row, so it follows that row wherever the menu
    // places it.
    EXPECT_TRUE(pointer->GetTransform().IsChildOf(&right->GetGameObject()->GetTransform()));
    Shot("minigame_menu_first_date.png");

    MenuOption* medium = RowOf(Result::Medium);
    ASSERT_NE(medium, nullptr);
    Click(medium->FoodButton());
    RunSeconds(0.5);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(game->IsOpen());
    EXPECT_FALSE(pointer->GetGameObject()->ActiveSelf());
    auto* speech = game->GetParts().belvySpeechClickthrough;
    EXPECT_TRUE(speech->GetGameObject()->ActiveInHierarchy());
    Shot("minigame_menu_first_date_wrong.png");

    Click(RowOf(Result::Fail)->FoodButton());
    EXPECT_TRUE(results.empty()) << "a failing pick keeps it open too";
    Click(right->FoodButton());
    // After two wrong picks the list holds just this one result, so the earlier picks were not
    // reported late either.
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
}

TEST_F(MenuMiniGameTest, ABoughtDishStaysBoughtInTheSaveAndItsHelpIsThenFree) {
    Sheet({Dish("#salad", 0, 0, 0, 0, 0, 1), Dish("#a", 1, 1, 0, 0, 0, 0), Dish("#b", 1, 0, 1, 0, 0, 0),
           Dish("#c", 1, 0, 0, 1, 0, 0), Dish("#d", 0, 1, 0, 0, 0, 0)});
    Play();
    MenuOption* row = game->Options().front();
    // Copied, because the row belongs to the current menu and the dish is looked up again after a
    // second Play.
    const std::string key = row->Food().Key;
    // The counter is declared before the subscription that refers to it, so it is destroyed after
    // the subscription.
    int explained = 0;
    auto counting = row->OnCheat.Subscribe([&] { ++explained; });
    Select(row->HelpButton()->GetGameObject());
    Click(row->HelpButton());
    // One purchase at the default price: 100 - 20 = 80.
    EXPECT_EQ(Player().Coins(), 80);
    EXPECT_EQ(explained, 1) << "the bought help runs its effect once";
    EXPECT_TRUE(row->HasCheated());
    EXPECT_TRUE(state->Progression.IsMealUnlocked(key));
    EXPECT_EQ(game->GetParts().speechBubble->GetGameObject()->ActiveSelf(), true);
    Shot("minigame_menu_help.png");
    Click(row->HelpButton());
    EXPECT_EQ(Player().Coins(), 80) << "asking again is free";
    EXPECT_EQ(explained, 2);

    // Through the save, a later menu offering the dish starts with it bought.
    auto tree = Platform::DataTreeSerializer::ToTree(*QOVA::Model::SaveHelper::MakeSaveData(state));
    QOVA::Model::SaveData read;
    ASSERT_TRUE(Platform::DataTreeSerializer::Deserialize(tree, read));
    ASSERT_TRUE(read.gameState);
    auto loaded = read.gameState;
    EXPECT_TRUE(loaded->Progression.IsMealUnlocked(key));
    // From here the loaded game is the current one, but state and Player() still mean the old one.
    // Coins are therefore read from loaded->Player.
    QOVA::Model::GameState::Set(loaded);
    const int coins = loaded->Player.Coins();
    Play();
    MenuOption* again = nullptr;
    // The menu is drawn anew, so the dish is searched for by key and may stand in another row.
    for (MenuOption* option : game->Options())
        if (option->Food().Key == key) again = option;
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->HasCheated());
    Select(again->FoodButton()->GetGameObject());
    game->OnCheat();
    EXPECT_EQ(loaded->Player.Coins(), coins) << "the hint action on a bought dish costs nothing";
    // Makes the current game and Player() agree again. If an assertion above leaves the test
    // early, TearDown still clears the current game.
    QOVA::Model::GameState::Set(state);
}

TEST_F(MenuMiniGameTest, AHintWithNoRowSelectedIsRefusedAndSpendsNothing) {
    Sheet({Dish("#salad", 0, 0, 0, 0, 0, 1), Dish("#a", 1, 1, 0, 0, 0, 0), Dish("#b", 1, 0, 1, 0, 0, 0)});
    Play();
    QOVATest::LogCapture log;
    Select(nullptr);
    game->OnCheat();
    EXPECT_TRUE(log.Contains("Global cheat pressed, but no UI element is selected."));
    // Something is selected this time, but it lies outside every row, which is a separate refusal
    // with its own message.
    Select(game->CheatButton()->GetGameObject());
    game->OnCheat();
    EXPECT_TRUE(log.Contains("Global cheat pressed, but selected object CheatButton is not part of a MenuOption."));
    EXPECT_EQ(Player().Coins(), 100);
    EXPECT_EQ(game->CheatCount(), 0);

    // With a dish focused the hint buys that dish's help.
    MenuOption* row = game->Options().back();
    int explained = 0;
    auto counting = row->OnCheat.Subscribe([&] { ++explained; });
    // The hint action works from the selected element. The food button is enough, since the row is
    // found from any element inside it that the tests select.
    Select(row->FoodButton()->GetGameObject());
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 80);
    EXPECT_EQ(explained, 1);
    EXPECT_TRUE(row->HasCheated());
}

TEST_F(MenuMiniGameTest, AReplayedSetupDrawsAFreshMenu) {
    Sheet({Dish("#salad", 0, 0, 0, 0, 0, 1), Dish("#a", 1, 1, 0, 0, 0, 0), Dish("#b", 1, 0, 1, 0, 0, 0),
           Dish("#c", 1, 0, 0, 1, 0, 0)});
    FussyVegetarian(*candidate);
    Player().Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, -3);
    Play(true);
    Play(true);
    app.RunFrame();
    // As many children as rows means no row of the first menu was left behind in the container.
    EXPECT_EQ(game->GetParts().optionsContainer->GetGameObject()->GetTransform().ChildCount(), game->Options().size());
    // The first date's pointer moved onto the new menu's right dish.
    auto* pointer = game->GetParts().tutorialPointer;
    ASSERT_NE(RowOf(Result::Success), nullptr);
    EXPECT_TRUE(pointer->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(pointer->GetTransform().IsChildOf(&RowOf(Result::Success)->GetGameObject()->GetTransform()));
}

TEST(MenuFoodToAvoid, EveryVenueHasItsFoodToAvoid) {
    using V = QOVA::Model::DateVenue;
    EXPECT_EQ(MenuMiniGame::FoodToAvoid(V::British), "Wheat");
    EXPECT_EQ(MenuMiniGame::FoodToAvoid(V::Italian), "Mushrooms");
    EXPECT_EQ(MenuMiniGame::FoodToAvoid(V::Thai), "Spicy");
    EXPECT_EQ(MenuMiniGame::FoodToAvoid(V::Unknown), "");
    // Covers the venue values 1 to 15 by number, so a venue without an entry shows up as an empty
    // string with its number in the message.
    for (int v = 1; v <= 15; ++v) EXPECT_NE(MenuMiniGame::FoodToAvoid(static_cast<V>(v)), "") << v;
}

TEST(MenuTuningFile, TheShippedTuningLoadsWithoutComplaintAndEveryVenueHasAFlag) {
    Platform::ContentIndex::Rescan();
    // The capture has to exist before Load, or a complaint made while loading would be missed.
    QOVATest::LogCapture log;
    QOVA::MenuTuning::Load();
    EXPECT_FALSE(log.Contains("tuning"));
    for (int v = 1; v <= 15; ++v) {
        // The flag is looked up by the venue's enum name, so renaming a venue also requires its
        // flag entry to be renamed.
        const auto name = Platform::EnumInfo<QOVA::Model::DateVenue>::ToString(static_cast<QOVA::Model::DateVenue>(v));
        EXPECT_TRUE(QOVA::FlagSprites::Has(name)) << name;
    }
}

} // namespace MenuMiniGameTests
} // namespace MiniGameTest
