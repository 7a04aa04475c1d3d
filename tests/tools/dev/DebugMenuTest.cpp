/*
 * Exercises the debug menu in two settings: alone on a bare object in a small headless
 * application, and inside its demo scene with the tabs that scene registers. The tests call the
 * menu's own methods and read back its tabs, buttons, labels and modal; a screenshot is taken only
 * at the end. Items are registered by category, Show builds the buttons of the current tab, and a
 * click runs the stored action by its index in that list. The time scale is global to the engine,
 * so both fixtures put it back to 1.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/DebugMenu.h"
#include "tools/dev/DebugMenuTestScene.h"
#include "tools/dev/DebugMenuView.h"

using VXTools::DebugMenu::DebugMenu;
using VXTools::DebugMenu::DebugMenuModalButtonDefinition;
using VXTools::DebugMenu::TestScene::DebugMenuTestScene;

namespace DebugMenuTests {

class DebugMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Options options;
        options.headless = true;
        options.width = 640;
        options.height = 360;
        ASSERT_TRUE(app.Init(options));
        menu = Engine::GameObject::Create("DebugMenu")->AddComponent<DebugMenu>();
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        app.Shutdown();
    }
    std::vector<std::string> ButtonNames() const {
        std::vector<std::string> names;
        for (const auto& b : menu->Buttons()) names.push_back(b.display);
        return names;
    }
    Engine::Application app;
    DebugMenu* menu = nullptr;
};

TEST_F(DebugMenuTest, NewCategoriesGoFirstAndARepeatedButtonIsKeptOnce) {
    // With no category the index starts at -1. After the registrations it is 0, which means
    // Random, since the newer category went in front of Time.
    EXPECT_EQ(menu->CurrentTabIndex(), -1);
    int runs = 0;
    menu->AddMenuItem("Time", "Faster", [&] { ++runs; });
    // Same category and same text, so the first action has to be the one kept: otherwise the click
    // below would leave runs at 100 or 101 and not at 1.
    menu->AddMenuItem("Time", "Faster", [&] { runs += 100; });
    menu->AddMenuItem("Time", "Slower", [] {});
    menu->AddMenuItem("Random", "Reseed", [] {});
    EXPECT_EQ(menu->TabOrder(), (std::vector<std::string>{"Random", "Time"}));
    EXPECT_EQ(menu->CurrentTabIndex(), 0);
    // Hidden, nothing is built until the menu is shown.
    EXPECT_FALSE(menu->IsShown);
    EXPECT_TRUE(menu->Buttons().empty());
    menu->Show(true);
    EXPECT_EQ(menu->LayoutY(), 0);
    EXPECT_EQ(ButtonNames(), std::vector<std::string>{"Reseed"});
    EXPECT_EQ(menu->UnderlinedTab(), "Random");
    EXPECT_FLOAT_EQ(menu->TabScrollPosition(), 0);
    menu->ScrollTabsRight();
    menu->ScrollTabsRight(); // no tab past the last
    EXPECT_EQ(menu->CurrentTabIndex(), 1);
    EXPECT_EQ(ButtonNames(), (std::vector<std::string>{"Faster", "Slower"}));
    EXPECT_EQ(menu->UnderlinedTab(), "Time");
    // The scroll position goes from 0 at the first tab to 1 at the last, so with two tabs the
    // second is already at 1.
    EXPECT_FLOAT_EQ(menu->TabScrollPosition(), 1);
    QOVATest::LogCapture log;
    menu->ClickButton(0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Contains("Activating function from debug button (Time / Faster)"));
    menu->ScrollTabsLeft();
    menu->ScrollTabsLeft();
    EXPECT_EQ(menu->CurrentTabIndex(), 0);
    // Hiding slides the panel its own height below the screen.
    menu->SetLayoutHeight(200);
    menu->Show(false);
    EXPECT_EQ(menu->LayoutY(), -200);
}

TEST_F(DebugMenuTest, RemovingTheCurrentFirstTabShowsTheNewFirstTab) {
    menu->AddMenuItem("C", "c1", [] {});
    menu->AddMenuItem("B", "b1", [] {});
    menu->AddMenuItem("A", "a1", [] {});
    menu->Show(true);
    ASSERT_EQ(menu->UnderlinedTab(), "A");
    menu->RemoveCategory("A");
    // The index is still 0 but now means B, so the buttons and the underline have to be rebuilt
    // even though the number did not change.
    EXPECT_EQ(menu->CurrentTabIndex(), 0);
    EXPECT_EQ(menu->TabOrder(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(ButtonNames(), std::vector<std::string>{"b1"});
    EXPECT_EQ(menu->UnderlinedTab(), "B");
    // The last tab removed while current: the index moves left onto the one before.
    menu->ScrollTabsRight();
    menu->RemoveCategory("C");
    EXPECT_EQ(menu->CurrentTabIndex(), 0);
    EXPECT_EQ(ButtonNames(), std::vector<std::string>{"b1"});
    // The last category gone, no button remains; a category registered again starts empty.
    menu->RemoveCategory("B");
    EXPECT_TRUE(menu->TabOrder().empty());
    EXPECT_TRUE(menu->Buttons().empty());
    // A menu that has lost its tabs keeps index 0, unlike the -1 of a menu that never had one.
    EXPECT_EQ(menu->CurrentTabIndex(), 0);
    menu->ScrollTabsRight(); // nothing to scroll to
    EXPECT_EQ(menu->CurrentTabIndex(), 0);
    // The menu is still shown, so adding the item builds its button at once, and the old b1 does
    // not come back.
    menu->AddMenuItem("B", "b2", [] {});
    EXPECT_EQ(ButtonNames(), std::vector<std::string>{"b2"});
}

TEST_F(DebugMenuTest, AButtonThatRemovesItsOwnCategoryRunsSafely) {
    // The action erases the category that owns the button while the click on it is still running,
    // so the click must not depend on the stored item or the button list after the call.
    menu->AddMenuItem("Once", "Remove me", [this] { menu->RemoveCategory("Once"); });
    menu->Show(true);
    menu->ClickButton(0);
    EXPECT_TRUE(menu->TabOrder().empty());
    EXPECT_TRUE(menu->Buttons().empty());
}

TEST_F(DebugMenuTest, TheConsoleMirrorsAHundredLinesSkipsWarningsAndColoursErrors) {
    QOVATest::LogCapture quiet;
    for (int i = 1; i <= 100; ++i) Platform::Log::Message("line " + std::to_string(i));
    Platform::Log::Warning("a warning");
    ASSERT_EQ(menu->Logs().size(), 100u);
    EXPECT_EQ(menu->Logs().front(), "line 1");
    Platform::Log::Error("it broke");
    auto logs = menu->Logs();
    ASSERT_EQ(logs.size(), 100u);
    EXPECT_EQ(logs.front(), "line 2");
    EXPECT_EQ(logs.back(), "<color=\"red\">it broke<color=\"white\">");
    for (const auto& line : logs) EXPECT_EQ(line.find("warning"), std::string::npos);
    const std::string console = menu->ConsoleText();
    EXPECT_EQ(console.substr(0, 7), "line 2\n");
    EXPECT_EQ(console.back(), '\n');
    // The mirror stops with the menu.
    Engine::DestroyImmediate(menu->GetGameObject());
    // This message would reach the destroyed menu if its log hook had not been removed with it.
    Platform::Log::Message("after the menu");
}

TEST_F(DebugMenuTest, TheLabelsShowTheSeedAndThatThereIsNoInput) {
    menu->Show(true);
    menu->RefreshLabels();
    // Searching backwards from position 0 can match only at the very beginning, so a result of 0
    // means that the label starts with the prefix.
    EXPECT_EQ(menu->SeedText().rfind("SEED: ", 0), 0u);
    EXPECT_NE(menu->SeedText().find("\nEVENT COUNT:"), std::string::npos);
    EXPECT_EQ(menu->InputText(), "INPUT: N/A");
    menu->Setup(true, false);
    menu->RefreshLabels();
    EXPECT_TRUE(menu->InputText().empty());
}

TEST_F(DebugMenuTest, TheModalUsesGivenItemsOrTheStoredOnesAndNeedsItsRoot) {
    int stored = 0, given = 0;
    menu->AddModalItem("Stored", [&] { ++stored; });
    // Without arguments the dialogue takes the items stored by AddModalItem and shows no title; a
    // list passed in is used instead of them.
    menu->ShowModalDialogue();
    ASSERT_TRUE(menu->ModalShown());
    EXPECT_FALSE(menu->ModalTitleShown());
    ASSERT_EQ(menu->ModalButtons().size(), 1u);
    menu->ClickModalButton(0);
    EXPECT_EQ(stored, 1);
    EXPECT_TRUE(menu->ModalShown()); // a button does not close it
    menu->ShowModalDialogue(std::string("Pick"), std::vector<DebugMenuModalButtonDefinition>{{"Given", [&] { ++given; }}});
    EXPECT_EQ(menu->ModalTitle(), "Pick");
    ASSERT_EQ(menu->ModalButtons().size(), 1u);
    EXPECT_EQ(menu->ModalButtons()[0].Display, "Given");
    menu->ClickModalButton(0);
    menu->ClickModalButton(5); // past the end: nothing
    EXPECT_EQ(given, 1);
    menu->HideModalDialogue();
    EXPECT_FALSE(menu->ModalShown());
    menu->ClearModalItems();
    menu->ShowModalDialogue();
    EXPECT_TRUE(menu->ModalButtons().empty());

    // Hidden first, so that a true ModalShown below could come only from the call made without a
    // root.
    menu->HideModalDialogue();
    menu->Setup(false, true);
    QOVATest::LogCapture log;
    menu->ShowModalDialogue();
    EXPECT_FALSE(menu->ModalShown());
    EXPECT_TRUE(log.Contains("Modal Dialogue Root is not assigned in the inspector!"));
}

class DebugMenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Options options;
        options.headless = true;
        ASSERT_TRUE(app.Init(options));
        DebugMenuTestScene::Register();
        auto load = Engine::SceneManager::LoadSceneAsync(DebugMenuTestScene::SceneName);
        ASSERT_TRUE(app.RunUntil([&] { return load.IsDone(); }, 30));
        ASSERT_TRUE(load.Succeeded());
        app.RunFrames(2);
        auto* root = Engine::GameObject::Find(DebugMenuTestScene::SceneName);
        ASSERT_NE(root, nullptr);
        scene = root->GetComponent<DebugMenuTestScene>();
        menu = root->GetComponentInChildren<DebugMenu>();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        app.Shutdown();
    }
    Engine::Application app;
    DebugMenuTestScene* scene = nullptr;
    DebugMenu* menu = nullptr;
};

TEST_F(DebugMenuSceneTest, TheDemoRegistersItsTabsAndItsButtonsAct) {
    EXPECT_EQ(menu->TabOrder(), (std::vector<std::string>{"Modal", "Animate", "Time"}));
    menu->Show(true);
    // From Modal at index 0 two steps right reach Time. Its fourth button sets the scale to 10 and
    // its first returns it to 1.
    menu->ScrollTabsRight();
    menu->ScrollTabsRight();
    ASSERT_EQ(menu->Buttons().size(), 4u);
    menu->ClickButton(3);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 10);
    menu->ClickButton(0);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);

    menu->ScrollTabsLeft();
    menu->ScrollTabsLeft();
    ASSERT_EQ(menu->Buttons().size(), 1u);
    QOVATest::LogCapture log;
    menu->ClickButton(0);
    ASSERT_TRUE(menu->ModalShown());
    // Two named entries come first and the ten numbered ones follow, so number 9 is the twelfth
    // button, at index 2 + 9 = 11.
    ASSERT_EQ(menu->ModalButtons().size(), 12u);
    EXPECT_EQ(menu->ModalButtons()[0].Display, "Log Current Time");
    EXPECT_EQ(menu->ModalButtons()[1].Display, "Log Random Number");
    EXPECT_EQ(menu->ModalButtons()[11].Display, "Log Number 9");
    menu->ClickModalButton(11);
    menu->ClickModalButton(1);
    EXPECT_TRUE(log.Contains("Logging number 9!"));
    EXPECT_TRUE(log.Contains("Random: "));
    // Opening it again builds the same twelve, not twenty-four.
    menu->ClickButton(0);
    EXPECT_EQ(menu->ModalButtons().size(), 12u);
}

TEST_F(DebugMenuSceneTest, TheOverlayDrawsOverTheDemo) {
    if (!VXTools::DebugMenu::DebugMenuViewAvailable()) GTEST_SKIP() << "a player's build draws no overlay";
    menu->Show(true);
    menu->ScrollTabsRight();
    app.RunFrames(3);
    menu->ScrollTabsLeft();
    menu->ClickButton(0);
    app.RunFrames(2);
    QOVATest::Screen::Shot("tools_debug_menu");
}

} // namespace DebugMenuTests
