/*
 * Exercises the tutorial runner, the save keeper and the scene changer directly, handing each what
 * it needs instead of going through the root. A stub takes the place of the input root, and an
 * empty component hosts the routine of a scene change. The current game and the texts are still
 * global, so the fixture sets a new game before each test and clears both afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "shell/SaveKeeper.h"
#include "shell/SceneChanger.h"
#include "shell/ShellHud.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/TutorialRunner.h"
#include "shell/achievements/AchievementManager.h"

using namespace ShellTest;
using QOVA::Model::GameState;
using QOVA::Model::GameText;

namespace {

// The parts of the root each stand on their own: a bare input root without input classes, a
// plain component to run their routines.
struct BareInputRoot : QOVA::InputRoot {
    QOVA::InputManager* GetInputManager() const override { return nullptr; }
    QOVA::InputReader* GetInputReader() const override { return nullptr; }
    bool IsPauseMenuOpen() const override { return false; }
};

struct RoutineHost : Engine::Component {};

class RootPartsTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Seen tutorial lines belong to the current game, so each test needs a new one to start
        // with nothing seen.
        GameState::Set(std::make_shared<GameState>());
    }
    void TearDown() override {
        GameText::Reset();
        GameState::Set(nullptr);
        ShellFixture::TearDown();
    }
    // Replaces the whole set of texts, which also decides where a chain ends: with no #tutc given,
    // #tutb is the last line.
    static void UseStrings(std::initializer_list<std::pair<std::string, std::string>> texts) {
        auto strings = std::make_shared<QOVA::Model::GameTextStrings>();
        for (const auto& [key, text] : texts) strings->AddString(key, text);
        GameText::SetStrings(strings);
    }
    BareInputRoot input;
};

struct RecordingDisplay : QOVA::TutorialMessageDisplay {
    std::vector<std::string> texts;
    // Calling back from inside the call means that a whole chain is over when ShowTutorial
    // returns, so a test can check it without running frames.
    void ShowMessage(QOVA::BelvyFaceType, const std::string& text, QOVA::BelvyMessagePosition,
                     std::function<void()> onFinished, bool) override {
        texts.push_back(text);
        // Dismissed at once, as a player tapping through.
        if (onFinished) onFinished();
    }
};

// No display is ever set. Each of the three lines logs that it was skipped and counts as
// dismissed, while the caller's callback runs once for the chain and not once per line.
TEST_F(RootPartsTest, TutorialsWithoutADisplayStillEndAndCallBackOnce) {
    UseStrings({{"#tut", "One"}, {"#tuta", "Two"}, {"#tutb", "Three"}});
    QOVA::TutorialRunner tutorials(input);
    QOVATest::LogCapture log;
    int finished = 0;
    tutorials.ShowTutorial("#tut", [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count("has no message display; skipped."), 3);
    EXPECT_TRUE(log.Contains("Tutorial #tutb has no message display"));
    // Seen is seen, even when nobody showed it.
    log.Clear();
    tutorials.ShowTutorial("#tut", [&] { ++finished; });
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(log.Count("has no message display"), 0);
}

// There are 27 texts, the key itself and one for each letter, but 26 lines are shown: "start" and
// then a to y, 1 + 25. The letter z closes the chain and its text does not appear.
TEST_F(RootPartsTest, ATutorialWithALineForEveryLetterEndsAtZ) {
    auto strings = std::make_shared<QOVA::Model::GameTextStrings>();
    strings->AddString("#long", "start");
    for (char letter = 'a'; letter <= 'z'; ++letter) strings->AddString(std::string("#long") + letter, std::string(1, letter));
    GameText::SetStrings(strings);
    QOVA::TutorialRunner tutorials(input);
    RecordingDisplay display;
    tutorials.SetDisplay(&display);
    int finished = 0;
    tutorials.ShowTutorial("#long", [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(display.texts.size(), 26u);
    EXPECT_EQ(display.texts.front(), "start");
    EXPECT_EQ(display.texts.back(), "y");
}

TEST_F(RootPartsTest, TheCurrentGameKeepsItsSlotAndMakesFreshManagers) {
    QOVA::SaveKeeper saves;
    saves.StartNewGame();
    auto* first = saves.GetAchievementManager();
    ASSERT_NE(first, nullptr);
    // Without an online service there is nothing to ask for challenges or letters.
    EXPECT_EQ(saves.GetDailyChallengesManager(), nullptr);
    EXPECT_EQ(saves.GetOnlineLettersManager(), nullptr);
    EXPECT_EQ(saves.LoadedFilename(), "");

    QOVA::Model::SaveData save;
    save.gameState = std::make_shared<GameState>();
    // Loading sets both the game and the slot name, whereas StartNewGame changes only the game.
    saves.LoadSaveData(&save, "Slot3");
    EXPECT_EQ(GameState::Current(), save.gameState);
    EXPECT_EQ(saves.LoadedFilename(), "Slot3");
    // A new game leaves the slot it will be saved to as it was.
    saves.StartNewGame();
    EXPECT_NE(GameState::Current(), save.gameState);
    EXPECT_EQ(saves.LoadedFilename(), "Slot3");
    EXPECT_NE(saves.GetAchievementManager(), nullptr);
}

TEST_F(RootPartsTest, AChangeRunsOnAnyHostAndHidesThePhoneUntilTheNewRootHasBegun) {
    RegisterScene<MainRoot>("PartsMenu");
    auto* hostObject = Engine::GameObject::Create("PartsHost");
    // Loading the new scene must not take the host away, as the routine of the change runs on it.
    // The phone is marked for the same reason: it is checked after the change.
    Engine::SceneManager::MarkPersistent(hostObject);
    auto* host = hostObject->AddComponent<RoutineHost>();
    QOVA::ShellHud hud(input);
    auto* phone = Engine::GameObject::Create("PartsPhone");
    Engine::SceneManager::MarkPersistent(phone);
    hud.SetPhoneButton(phone);
    hud.ShowPhoneAndCoins();
    Engine::Event<QOVA::SceneRoot*> began;
    QOVA::SceneRoot* announced = nullptr;
    auto subscription = began.Subscribe([&](QOVA::SceneRoot* root) { announced = root; });
    // Declared after the objects handed to it, so it is destroyed before them.
    QOVA::SceneChanger scenes(*host, input, hud, began);

    scenes.ChangeScene(Set("PartsSet", {QOVA::SceneRef("PartsMenu")}));
    EXPECT_TRUE(scenes.IsChangingScene());
    // The phone is hidden within the call itself, before any frame has run.
    EXPECT_FALSE(phone->ActiveSelf());
    // Asked again while the first runs: refused, and the first still ends.
    QOVATest::LogCapture log;
    scenes.ChangeScene(Set("PartsAgain", {QOVA::SceneRef("PartsMenu")}));
    EXPECT_TRUE(log.Contains("Scene change to PartsAgain refused"));
    ASSERT_TRUE(app.RunUntil([&] { return !scenes.IsChangingScene(); }, 120));
    ASSERT_NE(scenes.MainRoot(), nullptr);
    EXPECT_EQ(announced, scenes.MainRoot());
    // A count of one shows that the refused change was dropped and not queued to run after the
    // first.
    EXPECT_EQ(Matching("PartsMenu.SceneBegin").size(), 1u);
    // The screen that begins decides whether the phone shows again.
    EXPECT_FALSE(phone->ActiveSelf());
}

} // namespace
