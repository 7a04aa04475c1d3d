#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "minigames/MiniGameFixture.h"
#include "minigames/frame/InsufficientFundsMessage.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/puzzle/TipTheWaiterMiniGame.h"
#include "minigames/puzzle/TipTheWaiterMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "shell/Top.h"

namespace MiniGameTest {
namespace MiniGameServicesTests {

// The game around the mini-games as a test sees it: the tutorials asked for, the one waiting to
// be finished, and the hostess's message.
class RecordingServices : public QOVA::IMiniGameServices {
public:
    // Keys in the order they were asked for, so the last entry belongs to the latest request.
    std::vector<std::string> tutorials;
    std::function<void()> pending;
    // Mutable because the const getter below hands out a non-const pointer to it.
    mutable FakeMessageDisplay message;

    void ShowTutorial(const std::string& tutorialKey, std::function<void()> onTutorialFinished) override {
        tutorials.push_back(tutorialKey);
        pending = std::move(onTutorialFinished);
    }
    QOVA::TutorialMessageDisplay* GetTutorialDisplay() const override { return &message; }
    QOVA::VocalTools* GetVocalTools() const override { return nullptr; }
    QOVA::InputReader* GetInputReader() const override { return nullptr; }
    // Empties the slot before calling, so a callback that asks for another tutorial can fill it
    // again without losing the new one. A second call with nothing waiting does nothing.
    void Finish() {
        auto finished = std::move(pending);
        pending = nullptr;
        if (finished) finished();
    }
};

class MiniGameServicesTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        ASSERT_EQ(QOVA::Top::Instance(), nullptr) << "these cases run without the shell's root";
    }
    void TearDown() override {
        // The registered pointer leads to a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed.
        QOVA::MiniGameServices::Use(nullptr);
        MiniGameFixture::TearDown();
    }
    RecordingServices services;
};

TEST_F(MiniGameServicesTest, WithoutRootOrServicesAGameGoesOnAtOnce) {
    EXPECT_EQ(QOVA::MiniGameServices::Current(), nullptr);
    bool played = false;
    // With nobody to show the tutorial, the callback runs inside this call; the flag is checked
    // straight afterwards without running a frame.
    QOVA::MemoryGameKit::ShowTutorialThen("#tutorial60", [&] { played = true; });
    EXPECT_TRUE(played);
}

TEST_F(MiniGameServicesTest, AGameWaitsForTheTutorialOfTheServicesInPlace) {
    QOVA::MiniGameServices::Use(&services);
    EXPECT_EQ(QOVA::MiniGameServices::Current(), &services);
    bool played = false;
    QOVA::MemoryGameKit::ShowTutorialThen("#tutorial60", [&] { played = true; });
    EXPECT_EQ(services.tutorials, std::vector<std::string>{"#tutorial60"});
    EXPECT_FALSE(played) << "play starts once the tutorial is done";
    services.Finish();
    EXPECT_TRUE(played);

    // A whole game asks the same services when it shows.
    state->Date = std::make_shared<QOVA::Model::Date>();
    state->Date->ChosenFoodKey = "#food_american_01";
    QOVA::TipTheWaiterMiniGame* game = QOVA::TipTheWaiterMiniGameSubScene::BuildGame(canvas->GetGameObject());
    QOVA::MiniGameParams params;
    params.Difficulty = QOVA::Model::Difficulty::Easy;
    game->Setup(params);
    game->Show(false);
    EXPECT_EQ(services.tutorials.back(), QOVA::TipTheWaiterMiniGame::TutorialKey);

    QOVA::MiniGameServices::Use(nullptr);
    EXPECT_EQ(QOVA::MiniGameServices::Current(), nullptr) << "putting none back gives the root's again";
}

TEST_F(MiniGameServicesTest, TheCoinMessageWithoutItsOwnDisplayShowsOnTheServicesMessage) {
    QOVA::MiniGameServices::Use(&services);
    QOVA::InsufficientFundsMessage& coins = QOVA::InsufficientFundsMessage::Coins();
    // The coin message is reached through a shared accessor, so the display the fixture gave it
    // must be taken off before the fallback can be seen.
    coins.SetDisplay(nullptr);
    coins.ShowInsufficientFundsMessage();
    EXPECT_EQ(services.message.shown, 1);
    EXPECT_EQ(display.shown, 0) << "the fixture's display was taken off";
    EXPECT_TRUE(coins.IsInsufficientFundsMessageShowing());
    // Closing the display is enough to end the showing state; the coin message itself is not told
    // anything here.
    services.message.Close();
    EXPECT_FALSE(coins.IsInsufficientFundsMessageShowing());
}

} // namespace MiniGameServicesTests
} // namespace MiniGameTest
