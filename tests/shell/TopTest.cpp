/*
 * Drives the shell's root object through its public calls and a simulated gamepad. The fixture
 * creates the root, hands it a fake pause menu that records calls, and turns button presses into
 * whole frames. The tests then check single ownership, pause toggling, the input freeze around a
 * scene change, command-line switches and the online service's state with no backend.
 */
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFixture.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/SimulateTouchOnlyInput.h"
#include "platform/CommandLine.h"
#include "shell/Top.h"

using namespace QOVA;

namespace {

// Keeps its own open flag, so the root sees a menu that really changes state, and counts calls so
// a test can tell a second opening from a menu that merely stayed open.
struct FakePauseMenu : PauseMenuControl {
    bool open = false;
    int opens = 0, resumes = 0;
    bool IsPauseMenuActiveAndEnabled() const override { return open; }
    void OpenPauseMenu() override {
        ++opens;
        open = true;
    }
    void ResumeGame() override {
        ++resumes;
        open = false;
    }
};

class TopTest : public EngineTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>();
        top = Top::Create();
        ASSERT_NE(top, nullptr);
        top->SetPauseMenu(&menu);
    }
    void TearDown() override {
        // The menu is a member of the fixture and dies with it, so the root must let go of the
        // pointer first.
        top->SetPauseMenu(nullptr);
        InputFixture::TearDown();
    }
    // The press and the release each get their own frame. Without the second one, the next tap
    // could not register as a new press.
    void Tap(Engine::InputControl& c) {
        Engine::InputSystem::Press(c);
        app.RunFrame();
        Engine::InputSystem::Release(c);
        app.RunFrame();
    }
    Engine::Gamepad* pad = nullptr;
    Top* top = nullptr;
    FakePauseMenu menu;
};

} // namespace

TEST_F(TopTest, OwnsTheInputClassesAndStaysAlone) {
    EXPECT_EQ(Top::Instance(), top);
    EXPECT_EQ(InputRoot::Current(), top);
    ASSERT_NE(top->GetInputManager(), nullptr);
    ASSERT_NE(top->GetInputReader(), nullptr);
    EXPECT_EQ(InputReader::Instance(), top->GetInputReader());
    // A second creation hands back the existing root instead of building a rival.
    EXPECT_EQ(Top::Create(), top);
    EXPECT_EQ(top->GetInputManager()->CurrentInputType(), InputType::Gamepad);
}

TEST_F(TopTest, PauseTogglesTheMenuUnlessClickthroughIsSuppressed) {
    // Outside the title the menu opens only while the phone button shows.
    auto* phone = Engine::GameObject::Create("PhoneButton");
    top->SetPhoneButton(phone);
    phone->SetActive(false);
    Tap(pad->StartButton());
    EXPECT_FALSE(top->IsPauseMenuOpen());
    phone->SetActive(true);
    Tap(pad->StartButton());
    EXPECT_TRUE(top->IsPauseMenuOpen());
    Tap(pad->StartButton());
    EXPECT_FALSE(top->IsPauseMenuOpen());
    EXPECT_EQ(menu.opens, 1);
    EXPECT_EQ(menu.resumes, 1);
    // Only the address of this local matters: it identifies who asked for the suppression, so push
    // and pop must pass the same one.
    int source = 0;
    top->GetInputReader()->PushClickthroughInputSuppression(&source);
    Tap(pad->StartButton());
    EXPECT_EQ(menu.opens, 1);
    top->GetInputReader()->PopClickthroughInputSuppression(&source);
}

TEST_F(TopTest, SceneChangeFreezesInputUntilTheNewSceneHasBegun) {
    Engine::SceneRegistry::Register("Empty", [](Engine::Scene&) {});
    Engine::SceneRegistry::Register("TopTestScene", [](Engine::Scene&) {});
    top->ChangeScene(
        std::make_shared<PlayableSceneData>("TopTestSet", std::vector<SceneRef>{SceneRef("TopTestScene")}));
    // The freeze must already hold when the call returns, before a single frame has run; the pad
    // is disabled along with it.
    EXPECT_TRUE(top->GetInputManager()->IsInputFrozen());
    EXPECT_FALSE(pad->Enabled());
    EXPECT_TRUE(app.RunUntil([&] { return !top->GetInputManager()->IsInputFrozen(); }, 30));
    EXPECT_TRUE(pad->Enabled());
    EXPECT_TRUE(Engine::SceneManager::IsLoaded("TopTestScene"));
}

TEST_F(TopTest, CommandLineCanSimulateTouchOnly) {
    Platform::CommandLine::Set(std::vector<std::string>{"qova"});
    top->SetupCommandLineSettings();
    EXPECT_FALSE(SimulateTouchOnlyInput::Enabled);
    Platform::CommandLine::Set(std::vector<std::string>{"qova", "-simulate-touch-only"});
    top->SetupCommandLineSettings();
    EXPECT_TRUE(SimulateTouchOnlyInput::Enabled);
    // The flag and the command line are static state that outlives this test, so both are put back
    // for the tests that follow.
    SimulateTouchOnlyInput::Enabled = false;
    Platform::CommandLine::Set(std::vector<std::string>{"qova"});
}

TEST_F(TopTest, OwnsAnOnlineServiceThatIsOfflineWithoutABackend) {
    OnlineManager* online = top->GetOnlineManager();
    ASSERT_NE(online, nullptr);
    EXPECT_FALSE(online->IsOnline());
    EXPECT_FALSE(online->IsAvailable());
}
