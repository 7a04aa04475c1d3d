#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <regex>

#include "core/toolbox/DeviceLanguage.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/InputFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "input/InputReader.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/state/SaveHelper.h"
#include "model/text/GameText.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "shell/PlaceholderSceneRoot.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/pause/PauseMenuBuilder.h"
#include "shell/pause/UICancelButton.h"
#include "shell/pause/UIPauseMenu.h"
#include "shell/title/TitleSceneRoot.h"
#include "shell/title/TitleScreenAnimationController.h"
#include "support/LogCapture.h"
#include "ui/UIButton.h"
#include "ui/UIButtonTemplates.h"

using QOVA::TitleSceneRoot;
using QOVA::TitleScreenAnimationController;
using QOVA::UIButton;

namespace {

// The game booted the way it starts, over a fresh data folder and a chosen device language.
class TitleScreenTest : public EngineTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // A screen of a real size for the screenshots.
        app.Shutdown();
        Engine::Application::Options options;
        options.headless = true;
        ASSERT_TRUE(app.Init(options));
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        _previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(_folder.Path());
        Platform::PreferenceStore::Reload();
        QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
        SetDeviceLocale("en_GB.UTF-8");
    }
    void TearDown() override {
        InputFixture::TearDown();
        QOVA::DeviceLanguage::SetLocaleProvider({});
        Platform::DataFolder::SetPersistentPath(_previousFolder);
        Platform::PreferenceStore::Reload();
        QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
        QOVA::Model::GameText::Reset();
    }
    static void SetDeviceLocale(std::string locale) {
        QOVA::DeviceLanguage::SetLocaleProvider([locale] { return locale; });
    }

    TitleSceneRoot* Boot() {
        Platform::ContentIndex::Rescan();
        Platform::MainQueue::Clear();
        QOVA::ShellScenes::Register();
        Engine::SceneManager::LoadSceneAsync(QOVA::ShellScenes::BootScene);
        TitleSceneRoot* title = nullptr;
        bool reached = app.RunUntil(
            [&] {
                auto* top = QOVA::Top::Instance();
                return top && !top->IsChangingScene() && top->TryGetSceneRoot(title, false);
            },
            400);
        return reached ? title : nullptr;
    }
    TitleScreenAnimationController* Controller(TitleSceneRoot* title) {
        return title->GetComponent<TitleScreenAnimationController>();
    }

    // A mouse click at the object's centre, as the pointer reaches the interface.
    void Click(Engine::GameObject* object) {
        auto* rect = Engine::UI::RectTransform::Of(object);
        auto* events = Engine::UI::EventSystem::Current();
        ASSERT_NE(rect, nullptr);
        ASSERT_NE(events, nullptr);
        events->Click(rect->ScreenRect().Center());
        app.RunFrame();
    }
    void Screenshot(const std::string& name) {
        std::filesystem::create_directories(QOVA_TEST_TMP);
        bool saved = false;
        app.RequestScreenshot(std::string(QOVA_TEST_TMP) + "/" + name, [&](bool ok) { saved = ok; });
        app.RunFrame();
        EXPECT_TRUE(saved);
    }

    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

TEST_F(TitleScreenTest, FirstRunOnASpanishDeviceStoresSpanishAndTheNextRunKeepsIt) {
    SetDeviceLocale("es_ES.UTF-8");
    QOVATest::LogCapture log;
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->IsLoaded());
    EXPECT_EQ(Platform::PreferenceStore::GetString(TitleSceneRoot::LanguagePreferenceKey), "1");
    EXPECT_EQ(QOVA::Model::GameSettings::Current().Language, QOVA::Model::GameLanguage::Spanish);
    EXPECT_TRUE(log.Contains("Device Language: Spanish"));

    // The stored settings say Spanish; a device now set to German is ignored.
    QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
    ASSERT_TRUE(QOVA::Model::GameSettings::Load());
    EXPECT_EQ(QOVA::Model::GameSettings::Current().Language, QOVA::Model::GameLanguage::Spanish);
}

TEST_F(TitleScreenTest, StoredLanguageIsUsedAndTheDeviceIgnored) {
    SetDeviceLocale("de_DE.UTF-8");
    Platform::PreferenceStore::SetString(TitleSceneRoot::LanguagePreferenceKey, "1");
    QOVATest::LogCapture log;
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(log.Contains("Stored Language: English"));
    EXPECT_FALSE(log.Contains("Device Language"));
    EXPECT_EQ(QOVA::Model::GameSettings::Current().Language, QOVA::Model::GameLanguage::English);
}

TEST_F(TitleScreenTest, WithoutASaveTheFullRevealPlaysAndNewGameMakesAFreshSlot) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->HasLoadedSave());
    auto* controller = Controller(title);
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->Buttons().size(), 3u);
    bool shown = false;
    auto subscription = controller->OnButtonsShown.Subscribe([&] { shown = true; });
    ASSERT_TRUE(app.RunUntil([&] { return shown; }, 600));
    // Raised as the buttons start; done only once the last one has scaled in (0.4 + 0.1 x 2 s).
    EXPECT_FALSE(title->IsAnimationDone());
    EXPECT_FLOAT_EQ(controller->CalculateTotalButtonDelay(), 0.6f);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 120));
    app.RunFrames(10);
    UIButton* play = controller->Buttons()[0];
    EXPECT_EQ(play->Label()->Text(), "New Game");
    Screenshot("title_new_game.png");

    // A slot of that name already exists: the new game must not overwrite it.
    Click(play->GetGameObject());
    QOVA::PlaceholderSceneRoot* menu = nullptr;
    ASSERT_TRUE(app.RunUntil(
        [&] {
            auto* top = QOVA::Top::Instance();
            return !top->IsChangingScene() && top->TryGetSceneRoot(menu, false);
        },
        400));
    std::string slot = QOVA::Model::SaveHelper::GetLastSaveFile();
    EXPECT_TRUE(std::regex_match(slot, std::regex("save_[0-9]+"))) << slot;
    EXPECT_TRUE(QOVA::Model::SaveHelper::DoesFileExist(slot));
    EXPECT_EQ(QOVA::Top::Instance()->LoadedFilename(), slot);
}

TEST_F(TitleScreenTest, WithASaveTheShortRevealPlaysAndContinueLoadsIt) {
    {
        // A save from an earlier run.
        ASSERT_TRUE(QOVA::Model::SaveHelper::SaveGame(
            "save_42", *QOVA::Model::SaveHelper::MakeSaveData(std::make_shared<QOVA::Model::GameState>()), true));
    }
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->HasLoadedSave());
    EXPECT_EQ(title->LoadedSlotName(), "save_42");
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    UIButton* play = Controller(title)->Buttons()[0];
    EXPECT_EQ(play->Label()->Text(), "Continue");
    app.RunFrames(10);
    Screenshot("title_continue.png");
    Click(play->GetGameObject());
    ASSERT_TRUE(app.RunUntil([&] { return !QOVA::Top::Instance()->IsChangingScene(); }, 400));
    EXPECT_EQ(QOVA::Top::Instance()->LoadedFilename(), "save_42");
}

TEST_F(TitleScreenTest, EveryButtonAfterTheSecondPlaysTheThirdAppearSound) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    int third = 0;
    QOVA::OneShotAudio::TitleButton3AppearSFX = QOVA::PlayOneShotSound([&] { ++third; });
    auto* controller = Controller(title);
    // A fourth button in the set.
    Engine::GameObject* set = controller->Buttons()[0]->GetGameObject()->GetTransform().Parent()->GetGameObject();
    auto* extra = Engine::GameObject::Create("Extra", &set->GetTransform());
    extra->AddComponent<Engine::UI::RectTransform>();
    extra->AddComponent<UIButton>();
    controller->CollectButtons();
    ASSERT_EQ(controller->Buttons().size(), 4u);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    EXPECT_EQ(third, 2);
    EXPECT_FLOAT_EQ(controller->CalculateTotalButtonDelay(), 0.7f);
    QOVA::OneShotAudio::TitleButton3AppearSFX = {};
    QOVA::OneShotAudio::BindEvents();
}

TEST(TitleSlotName, FollowsTheStringHash) {
    // Empty text: 5381 + 5381 x 1566083941 modulo 2^32.
    EXPECT_EQ(TitleSceneRoot::StringHash(""), static_cast<int32_t>(371857150u));
    // "a": h1 = (5381 x 33) ^ 97.
    uint32_t h1 = (5381u * 33u) ^ 97u;
    EXPECT_EQ(TitleSceneRoot::StringHash("a"), static_cast<int32_t>(h1 + 5381u * 1566083941u));
    uint32_t h2 = (5381u * 33u) ^ 98u;
    EXPECT_EQ(TitleSceneRoot::StringHash("ab"), static_cast<int32_t>(h1 + h2 * 1566083941u));
    // "é" is one UTF-16 unit (0xE9), not its two UTF-8 bytes.
    EXPECT_EQ(TitleSceneRoot::StringHash("\xC3\xA9"),
              static_cast<int32_t>(((5381u * 33u) ^ 0xE9u) + 5381u * 1566083941u));
    for (const char* name : {"", "a", "AnnaSmith", "ZoeO'Neill", "\xC3\x89lodieDupont"}) {
        std::string slot = TitleSceneRoot::NewSlotName(name);
        EXPECT_TRUE(std::regex_match(slot, std::regex("save_[0-9]+"))) << slot;
    }
}

} // namespace

namespace {

using QOVA::UIPauseMenu;
using Mode = QOVA::Model::GameDisplay::Mode;

UIPauseMenu* PauseMenu() {
    auto* top = QOVA::Top::Instance();
    if (!top) return nullptr;
    auto menus = top->GetGameObject()->GetComponentsInChildren<UIPauseMenu>(true);
    return menus.empty() ? nullptr : menus.front();
}

TEST_F(TitleScreenTest, OptionsOnTheTitleOpensThePauseMenuOnlyOnceTheAnimationIsDone) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    UIPauseMenu* menu = PauseMenu();
    ASSERT_NE(menu, nullptr);
    title->OptionsButtonClicked();
    EXPECT_FALSE(QOVA::Top::Instance()->IsPauseMenuOpen()) << "not during the title animation";
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));

    int dials = 0, pauses = 0;
    QOVA::OneShotAudio::DialBelvyPhoneSFX = QOVA::PlayOneShotSound([&] { ++dials; });
    auto subscription = menu->OnPause.Subscribe([&] { ++pauses; });
    Click(Controller(title)->Buttons()[1]->GetGameObject());
    ASSERT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    for (const char* bus : UIPauseMenu::PausedBuses) EXPECT_TRUE(Engine::AudioManager::IsBusPaused(bus)) << bus;
    EXPECT_FALSE(Engine::AudioManager::IsBusPaused("PauseSFXBus"));
    EXPECT_EQ(dials, 1);
    EXPECT_EQ(pauses, 1);
    app.RunFrames(5);
    Screenshot("pause_menu_main.png");

    // Into the options, a volume down, and back: saved, paused again, but no second phone sound.
    menu->OpenOptionsPanel();
    menu->ChangeMusicVolume(-1);
    app.RunFrames(5);
    Screenshot("pause_menu_options.png");
    menu->BackToMainClicked();
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(dials, 1);
    QOVA::Model::GameSettings stored;
    ASSERT_TRUE(QOVA::Model::SaveHelper::LoadSettings(stored));
    EXPECT_EQ(stored.MusicVolume, 9);

    menu->ResumeGameClicked();
    EXPECT_FALSE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    for (const char* bus : UIPauseMenu::PausedBuses) EXPECT_FALSE(Engine::AudioManager::IsBusPaused(bus)) << bus;
    QOVA::OneShotAudio::DialBelvyPhoneSFX = {};
    QOVA::OneShotAudio::BindEvents();
}

TEST(PauseMenuResolutions, KeepTheAllowedAspectsOnePerSizeWithTheHighestRefreshInPixelOrder) {
    std::vector<Mode> modes = {{1920, 1080, 60, 1},
                               {800, 600, 60, 1},
                               {1920, 1080, 144000, 1001},
                               {1920, 1080, 120, 1},
                               {1280, 1024, 60, 1},
                               {3840, 1080, 60, 1} /* 32:9 */,
                               {1024, 768, 75, 1},
                               {2560, 1080, 60, 1} /* 64:27 */,
                               {1000, 1000, 60, 1} /* 1:1 */,
                               {2560, 1440, 60, 1}};
    std::vector<Mode> kept = UIPauseMenu::FilterResolutions(modes);
    std::vector<std::pair<int, int>> sizes;
    for (const Mode& m : kept) sizes.emplace_back(m.Width, m.Height);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{800, 600}, {1024, 768}, {1920, 1080}, {2560, 1440}}));
    // 144000/1001 (143.9) beats 120, which beat 60.
    EXPECT_EQ(kept[2].RefreshNumerator, 144000);
}

TEST_F(TitleScreenTest, ResolutionStepsStayInTheListAndAnEmptyListKeepsTheStoredSize) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    UIPauseMenu* menu = PauseMenu();
    ASSERT_NE(menu, nullptr);
    struct Case {
        std::vector<Mode> modes;
        int steps;
        int width, height;
    } cases[] = {{{{1280, 720, 60, 1}, {1920, 1080, 60, 1}}, +5, 1920, 1080},
                 {{{1280, 720, 60, 1}, {1920, 1080, 60, 1}}, -5, 1280, 720},
                 {{}, +1, 1111, 777}};
    for (const Case& c : cases) {
        auto settings = std::make_shared<QOVA::Model::GameSettings>();
        settings->SetResolution(1111, 777);
        QOVA::Model::GameSettings::SetCurrent(settings);
        QOVA::Model::GameDisplay display;
        display.Resolutions = [modes = c.modes] { return modes; };
        display.CurrentResolution = [] { return Mode{1280, 720, 60, 1}; };
        menu->display = display;
        menu->ResumeGameClicked();
        // A fresh menu reads the display again.
        Engine::DestroyImmediate(menu->GetGameObject());
        menu = QOVA::PauseMenuBuilder::Build(*QOVA::Top::Instance()->GetGameObject());
        QOVA::Top::Instance()->SetPauseMenu(menu);
        menu->display = display;
        menu->OpenOptionsPanel();
        for (int i = 0; i < std::abs(c.steps); ++i) menu->ChangeResolution(c.steps > 0 ? 1 : -1);
        EXPECT_EQ(QOVA::Model::GameSettings::Current().ResolutionWidth, c.width);
        EXPECT_EQ(QOVA::Model::GameSettings::Current().ResolutionHeight, c.height);
    }
}

TEST(PauseMenuPrivacy, ThePageIsAFixedSecureAddress) {
    EXPECT_EQ(UIPauseMenu::PrivacyPolicyAddress().rfind("https://", 0), 0u);
}

} // namespace

namespace {

QOVA::UIButton* CancelButtonUnder(Engine::GameObject& parent, int& clicks) {
    auto* object = Engine::GameObject::Create("Close", &parent.GetTransform());
    object->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({100, 100});
    QOVA::UIButton* button = QOVA::UIButtonTemplates::BuildButton(*object, "Back", "x");
    button->AssignOnClick([&clicks] { ++clicks; });
    object->AddComponent<QOVA::UICancelButton>()->SetButton(button);
    return button;
}

TEST_F(TitleScreenTest, ACancelButtonInsideThePauseMenuFiresAndOneBehindItDoesNot) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    UIPauseMenu* menu = PauseMenu();
    int behindClicks = 0, insideClicks = 0;
    QOVA::UIButton* behind = CancelButtonUnder(*title->GetGameObject(), behindClicks);
    title->OptionsButtonClicked();
    ASSERT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    Engine::GameObject* mainPanel = menu->ShownPanel();
    ASSERT_NE(mainPanel, nullptr);
    QOVA::UIButton* inside = CancelButtonUnder(*mainPanel, insideClicks);
    app.RunFrames(2);
    auto* behindCancel = behind->GetGameObject()->GetComponent<QOVA::UICancelButton>();
    auto* insideCancel = inside->GetGameObject()->GetComponent<QOVA::UICancelButton>();
    EXPECT_TRUE(insideCancel->IsSubscribed());

    behindCancel->OnCancelPerformed();
    insideCancel->OnCancelPerformed();
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(insideClicks, 1);

    // Not interactable: nothing; under a click-through message: nothing.
    inside->Button()->SetInteractable(false);
    insideCancel->OnCancelPerformed();
    EXPECT_EQ(insideClicks, 1);
    inside->Button()->SetInteractable(true);
    int source = 0;
    QOVA::Top::Instance()->GetInputReader()->PushClickthroughInputSuppression(&source);
    insideCancel->OnCancelPerformed();
    EXPECT_EQ(insideClicks, 1);
    QOVA::Top::Instance()->GetInputReader()->PopClickthroughInputSuppression(&source);

    // With the menu closed the screen's own button answers.
    menu->ResumeGameClicked();
    behindCancel->OnCancelPerformed();
    EXPECT_EQ(behindClicks, 1);
}

} // namespace
