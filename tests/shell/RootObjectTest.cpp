/*
 * Drives the root object in two ways. One fixture takes it through its full start-up over an
 * emptied data folder and reads the order of the steps back from the log. The other skips
 * start-up, gives the root a small tutorial table with texts, and acts as the tutorial display
 * itself: the root hands it a line and a callback, and the chain moves on when the test calls that
 * callback. The current game and the texts are global state, so they are set before a line is
 * shown and cleared again at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellFixture.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/Screen.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "online/DailyChallengesManager.h"
#include "platform/DataFolder.h"
#include "shell/OrvaDataSystemsManager.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/achievements/AchievementManager.h"
#include "shell/social/SocialManager.h"

using namespace ShellTest;
using QOVA::BelvyFaceType;
using QOVA::BelvyMessagePosition;
using QOVA::Top;
using QOVA::Model::GameState;
using QOVA::Model::GameText;

namespace RootObjectTests {

// Only lines that begin with "Start-up: " count; rfind from position 0 tests for just that. The
// prefix is ten characters long, so "Start-up: model log" gives "model log".
std::vector<std::string> StartUpSteps(const QOVATest::LogCapture& log) {
    std::vector<std::string> steps;
    for (const auto& line : log.Lines())
        if (line.text.rfind("Start-up: ", 0) == 0) steps.push_back(line.text.substr(10));
    return steps;
}

// Finds the first line that holds the fragment. The -1 for a missing line is below every real
// index, so it would pass a "less than" check; a caller needs a "greater than" check on the same
// line as well.
int LineIndex(const QOVATest::LogCapture& log, const std::string& fragment) {
    for (std::size_t i = 0; i < log.Lines().size(); ++i)
        if (log.Lines()[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// The game as the boot scene starts it: the root with its start-up over the shipped pack.
class RootStartUpTest : public EngineTest::InputFixture {};

TEST_F(RootStartUpTest, StartUpRunsInOrderAndDataReadyMakesAGameWithItsManagers) {
    // A first run: no stored settings.
    const std::string dataDir = std::string(QOVA_TEST_TMP) + "/root_start_up";
    // Settings left in this folder by an earlier run would end the first-run case, so it is
    // emptied before the data path points to it.
    std::filesystem::remove_all(dataDir);
    Platform::DataFolder::SetPersistentPath(dataDir);
    QOVATest::LogCapture log;
    // Any count but zero would do: the random seed step has to bring it back to 0, and the check
    // below could not show that if it began there.
    VXToolbox::RandomToolbox::SetDeterministicEventCount(7);
    // The steps are all in the log when Create returns, before a frame has run. The data systems
    // go on loading after that, which is why the test waits for them further down.
    Top* top = Top::Create(true);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(StartUpSteps(log),
              (std::vector<std::string>{"settings and sound buses", "model log", "random seed", "social platform",
                                        "online service", "data systems", "scene callbacks"}));
    // Each step did its work where it stands in the order.
    EXPECT_GT(LineIndex(log, "MODEL: Model log joined"), LineIndex(log, "Start-up: model log"));
    EXPECT_EQ(VXToolbox::RandomToolbox::DeterministicEventCount(), 0);
    // The sign-in is held between two steps: logged after the social platform begins and before
    // the online service does. If the line were missing, its index of -1 would fail here.
    EXPECT_GT(LineIndex(log, "User authenticated = dummy user"), LineIndex(log, "Start-up: social platform"));
    EXPECT_LT(LineIndex(log, "User authenticated = dummy user"), LineIndex(log, "Start-up: online service"));
    EXPECT_FALSE(QOVA::SocialManager::Authenticating());
    // A first run stores the display it started on.
    EXPECT_TRUE(QOVA::Model::GameSettings::Current().HasSavedResolution);
    EXPECT_EQ(QOVA::Model::GameSettings::Current().ResolutionWidth, Engine::Screen::Width());

    ASSERT_TRUE(app.RunUntil([] { return QOVA::OrvaDataSystemsManager::Instance()->AllSystemsInitialised(); }, 300));
    ASSERT_NE(GameState::Current(), nullptr);
    ASSERT_NE(top->GetAchievementManager(), nullptr);
    EXPECT_NE(top->GetDailyChallengesManager(), nullptr);
    EXPECT_NE(top->GetOnlineLettersManager(), nullptr);
    EXPECT_TRUE(log.Contains("Achievement Manager Initialised"));
    EXPECT_TRUE(log.Contains("Trying to load from boot scene"));

    // The symbol matches in either spelling of its case. The name comes from the current game, so
    // once that is null the replacement falls back to UnnamedPlayer.
    EXPECT_EQ(GameText::ReplaceSymbols("Hi @PlayerFirstName and @playerfirstname"), "Hi Player1 and Player1");
    GameState::Set(nullptr);
    EXPECT_EQ(GameText::ReplaceSymbols("Hi @PlayerFirstName"), "Hi UnnamedPlayer");
}

// The copy sits on an object of its own, so it can go without taking the first root's object
// along. The frame gives its removal time to take effect before the root is looked up.
TEST_F(RootStartUpTest, ASecondRootDestroysItselfAndTheFirstStays) {
    Top* top = Top::Create();
    Engine::GameObject* copy = Engine::GameObject::Create("TopCopy");
    copy->AddComponent<Top>();
    app.RunFrame();
    EXPECT_EQ(Top::Instance(), top);
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Top>(true), top);
}

// A root without start-up, the tutorial table and texts of the test, and a top message that records.
class RootGameTest : public ShellFixture, public QOVA::TutorialMessageDisplay {
protected:
    struct Shown {
        BelvyFaceType face;
        std::string text;
        BelvyMessagePosition position;
        bool keepButton;
    };

    // The base goes first because the next line already needs its root. The rows and texts below
    // differ on purpose: #tuta has a text but no row, #tutb leaves its position blank, and #var
    // asks for input variants.
    void SetUp() override {
        ShellFixture::SetUp();
        top->SetTutorialDisplay(this);
        auto table = std::make_shared<QOVA::SpreadsheetTable>(
            QOVA::SpreadsheetTable::FromCSV("key,belvyface,position,hasInputVariant\n"
                                            "#tut,positive01,bottom,\n"
                                            "#tutb,negative01,,\n"
                                            "#var,positive01,bottom,true\n"
                                            "#var_alt02,negative01,,\n"
                                            "#var_alt01,positive01,Bottom,\n"));
        // The table gets its name before it is registered, since FromCSV was given only the rows.
        table->name = Top::TutorialTable;
        QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
        auto strings = std::make_shared<QOVA::Model::GameTextStrings>();
        for (auto [key, text] :
             std::initializer_list<std::pair<const char*, const char*>>{{"#tut", "One @PlayerFirstName"},
                                                                        {"#tuta", "Two"},
                                                                        {"#tutb", "Three"},
                                                                        {"#var", "Click"},
                                                                        {"#var_alt01", "Tap"},
                                                                        {"#var_alt02", "Press"},
                                                                        {"#single", "Only"}})
            strings->AddString(key, text);
        GameText::SetStrings(strings);
        // No start-up has run for this root, so the symbol processors are installed by hand;
        // without them "@PlayerFirstName" would stay in the text.
        Top::SetupPlayerGameTextSymbolProcessors();
        // A null save starts a new game. Seen lines are kept per save, so each test begins with
        // none seen.
        top->LoadSaveData(nullptr, "Slot1");
    }
    void TearDown() override {
        // The root was given a pointer to this fixture, so it is taken back before anything else
        // is torn down.
        top->SetTutorialDisplay(nullptr);
        GameText::Reset();
        ShellFixture::TearDown();
    }
    void ShowMessage(BelvyFaceType face, const std::string& text, BelvyMessagePosition position,
                     std::function<void()> onFinished, bool keepFullScreenButtonActive) override {
        // The line is recorded and the callback kept without being run, so a chain stands still
        // here until Dismiss.
        shown.push_back({face, text, position, keepFullScreenButtonActive});
        dismiss = std::move(onFinished);
    }
    // The player taps the line away.
    void Dismiss() {
        // The callback is moved out and the member cleared before the call, because the call may
        // show the next line and ShowMessage then stores a new callback. Clearing afterwards would
        // throw that one away.
        auto next = std::move(dismiss);
        dismiss = nullptr;
        ASSERT_TRUE(next);
        next();
    }

    std::vector<Shown> shown;
    std::function<void()> dismiss;
};

// A chain runs from the key itself to the key with a, b and so on, and stops where no text
// follows: #tut, #tuta, #tutb, as there is no #tutc. Three lines take three dismissals, and the
// final callback comes only with the third.
TEST_F(RootGameTest, ATutorialChainShowsEachLineOncePerSave) {
    int finished = 0;
    top->ShowTutorial("#tut", [&] { ++finished; });
    Dismiss();
    Dismiss();
    EXPECT_EQ(finished, 0);
    Dismiss();
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "One Player1");
    EXPECT_EQ(shown[1].text, "Two");
    EXPECT_EQ(shown[2].text, "Three");
    // The button stays for every line but the last.
    EXPECT_TRUE(shown[0].keepButton);
    EXPECT_TRUE(shown[1].keepButton);
    EXPECT_FALSE(shown[2].keepButton);
    // Face and position come from each line's own row; a line without a row is Neutral at the top.
    EXPECT_EQ(shown[0].face, BelvyFaceType::Positive);
    EXPECT_EQ(shown[0].position, BelvyMessagePosition::Bottom);
    EXPECT_EQ(shown[1].face, BelvyFaceType::Neutral);
    EXPECT_EQ(shown[1].position, BelvyMessagePosition::Top);
    EXPECT_EQ(shown[2].face, BelvyFaceType::Negative);

    // With the whole chain seen, the callback runs inside ShowTutorial: finished goes from 1 to 2
    // and no line is added.
    top->ShowTutorial("#tut", [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(shown.size(), 3u);

    // A new game has seen nothing.
    top->LoadSaveData(nullptr, "Slot2");
    // Nothing is dismissed here, so only the first line is added: 3 + 1 = 4.
    top->ShowTutorial("#tut");
    EXPECT_EQ(shown.size(), 4u);
}

// Whether the button stays depends on a next line. There is no #singlea, so the only line is also
// the last. The second tutorial is shown although the first was not dismissed.
TEST_F(RootGameTest, ASingleLineTutorialDoesNotKeepTheButtonAndUnknownKeysShowTheKey) {
    top->ShowTutorial("#single");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].keepButton);
    top->ShowTutorial("#nothing");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "#nothing");
    EXPECT_EQ(shown[1].face, BelvyFaceType::Neutral);
    EXPECT_EQ(shown[1].position, BelvyMessagePosition::Top);
}

// The flag in the #var row makes the runner pick a key by input: #var_alt02 for a gamepad,
// #var_alt01 for touch and the plain #var for mouse and keyboard. Text and face both come from the
// key picked.
TEST_F(RootGameTest, InputVariantsFollowTheInputInUse) {
    struct Case {
        const char* name;
        std::function<void()> use;
        const char* text;
        BelvyFaceType face;
        QOVA::InputType input;
    };
    auto* mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
    auto* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>();
    auto* touch = Engine::InputSystem::AddDevice<Engine::Touchscreen>();
    // Press and release get a frame each, so the control is seen going down before it comes up.
    auto press = [&](Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    };
    const Case cases[] = {
        {"gamepad", [&] { press(pad->ButtonSouth()); }, "Press", BelvyFaceType::Negative, QOVA::InputType::Gamepad},
        // "Bottom" is not "bottom": the variant's own row puts it at the top.
        {"touch",
         [&] {
             Engine::InputSystem::QueueTouch(*touch, 0, true, {5, 5});
             app.RunFrame();
             Engine::InputSystem::QueueTouch(*touch, 0, false, {5, 5});
             app.RunFrame();
         },
         "Tap", BelvyFaceType::Positive, QOVA::InputType::Touch},
        {"mouse and keyboard",
         [&] {
             Engine::InputSystem::QueueValue(mouse->Position(), Platform::Vector2{10, 10});
             app.RunFrame();
         },
         "Click", BelvyFaceType::Positive, QOVA::InputType::MouseKeyboard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.use();
        // Stops the case if the input did not switch, as the checks below would then look at
        // another device's variant.
        ASSERT_EQ(top->GetInputManager()->CurrentInputType(), c.input);
        // Starts a new game for the case, so that lines seen in the one before cannot hold this
        // one back.
        top->LoadSaveData(nullptr, "Slot");
        shown.clear();
        top->ShowTutorial("#var");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].face, c.face);
    }
}

TEST_F(RootGameTest, LoadingASaveMakesItsGameCurrentWithNewManagers) {
    // Kept only to compare addresses; it must not be used after the load, which replaces the
    // managers.
    auto* before = top->GetAchievementManager();
    QOVA::Model::SaveData save;
    save.gameState = std::make_shared<GameState>();
    save.gameState->Player.FirstName = "Rosa";
    top->LoadSaveData(&save, "Slot7");
    // Compares pointers: the game inside the save becomes the current one itself, not a copy of
    // it.
    EXPECT_EQ(GameState::Current(), save.gameState);
    EXPECT_EQ(top->LoadedFilename(), "Slot7");
    EXPECT_NE(top->GetAchievementManager(), nullptr);
    EXPECT_NE(top->GetAchievementManager(), before);
    EXPECT_EQ(GameText::ReplaceSymbols("@PlayerFirstName"), "Rosa");

    // A record without a game starts a new one instead of leaving none current.
    QOVA::Model::SaveData empty;
    top->LoadSaveData(&empty, "Broken");
    ASSERT_NE(GameState::Current(), nullptr);
    EXPECT_NE(GameState::Current(), save.gameState);
}

} // namespace RootObjectTests
