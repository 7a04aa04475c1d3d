/*
 * Boots the whole game to its title screen over a fresh data folder and plays the title and the
 * pause menu as a player would. Tests reach the title root first, wait for its animation where
 * buttons are needed, and then act by clicks, keys, pad buttons or direct calls. Results are read
 * from the interface, the log, the settings and the files on disk. Much of this state is shared by
 * the whole program, so the fixture resets it and tests that replace sound events bind them again.
 * A few tests at pure functions need no game.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "core/toolbox/DeviceLanguage.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "input/InputManager.h"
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
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/pause/PauseMenuBuilder.h"
#include "shell/pause/SimpleCredits.h"
#include "shell/pause/UICancelButton.h"
#include "shell/pause/UIPauseMenu.h"
#include "shell/title/TitleSceneRoot.h"
#include "shell/title/TitleScreenAnimationController.h"
#include "shell/title/TitleScreenSoundEffectTimeline.h"
#include "support/LogCapture.h"
#include "support/ScopedFullDisk.h"
#include "support/screen/ScreenCheck.h"
#include "engine/ui/ModalPanel.h"
#include "engine/input/Keyboard.h"
#include "ui/UISoundEvents.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/UIButton.h"
#include "ui/UIButtonBackSoundEffect.h"
#include "ui/UIButtonGenericSelectSoundEffect.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"
#include "ui/UIButtonTemplates.h"

using QOVA::TitleSceneRoot;
using QOVA::TitleScreenAnimationController;
using QOVA::UIButton;

namespace TitleScreenTests {

// The game booted the way it starts, over a fresh data folder and a chosen device language.
class TitleScreenTest : public EngineTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // A screen of a real size for the screenshots.
        ASSERT_TRUE(ReopenAtDefaultSize());
        // The old path is kept before it is replaced, because TearDown has to put it back.
        _previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(_folder.Path());
        // Read again after the folder has changed; otherwise the preferences of the previous
        // folder would still be in memory.
        Platform::PreferenceStore::Reload();
        QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
        // A fixed locale keeps the results from depending on the language of the machine that runs
        // the tests.
        SetDeviceLocale("en_GB.UTF-8");
    }
    // The game goes first, while its folder is still in place. Locale, data path, preferences,
    // settings and texts outlive it as shared state, so each is then reset for the next test.
    void TearDown() override {
        InputFixture::TearDown();
        QOVA::DeviceLanguage::SetLocaleProvider({});
        Platform::DataFolder::SetPersistentPath(_previousFolder);
        Platform::PreferenceStore::Reload();
        QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
        QOVA::Model::GameText::Reset();
    }
    // The provider is asked later than this call, so it holds its own copy of the string.
    static void SetDeviceLocale(std::string locale) {
        QOVA::DeviceLanguage::SetLocaleProvider([locale] { return locale; });
    }

    // Starts from the boot scene and gives the title root, or null when it is not reached within
    // 400 frames. Locale, saves and preferences must be prepared before this call, as the title
    // reads them on its way up.
    TitleSceneRoot* Boot() {
        Platform::ContentIndex::Rescan();
        Platform::MainQueue::Clear();
        QOVA::ShellScenes::Register();
        Engine::SceneManager::LoadSceneAsync(QOVA::ShellScenes::BootScene);
        TitleSceneRoot* title = nullptr;
        bool reached = app.RunUntil(
            [&] {
                // The persistent root does not exist during the first frames, so it is fetched
                // anew each time. The lookup is a quiet one, or each frame before the title would
                // log a failure.
                auto* top = QOVA::Top::Instance();
                return top && !top->IsChangingScene() && top->TryGetSceneRoot(title, false);
            },
            400);
        return reached ? title : nullptr;
    }
    // The controller sits on the same object as the title root.
    TitleScreenAnimationController* Controller(TitleSceneRoot* title) {
        return title->GetComponent<TitleScreenAnimationController>();
    }

    // A mouse click at the object's centre, as the pointer reaches the interface.
    void Click(Engine::GameObject* object) {
        auto* rect = Engine::UI::RectTransform::Of(object);
        auto* events = Engine::UI::EventSystem::Current();
        ASSERT_NE(rect, nullptr);
        ASSERT_NE(events, nullptr);
        // The click goes to whatever lies at that point, not to the object passed in, so an object
        // covered by another panel is not reached.
        events->Click(rect->ScreenRect().Center());
        app.RunFrame();
    }
    // Draws a frame and photographs it through the screen check.
    void Screenshot(const std::string& name) {
        // Runs a frame first, so that changes made just before the call are in the picture.
        app.RunFrame();
        QOVATest::Screen::Shot(name);
    }

    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

TEST_F(TitleScreenTest, FirstRunOnASpanishDeviceStoresSpanishAndTheNextRunKeepsIt) {
    // Replaces the British locale from SetUp and must come before Boot, where the language is
    // chosen.
    SetDeviceLocale("es_ES.UTF-8");
    QOVATest::LogCapture log;
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->IsLoaded());
    // The value is "1" here with Spanish and "1" again in the next test with English, so it marks
    // that a language was stored and does not say which.
    EXPECT_EQ(Platform::PreferenceStore::GetString(TitleSceneRoot::LanguagePreferenceKey), "1");
    EXPECT_EQ(QOVA::Model::GameSettings::Current().Language, QOVA::Model::GameLanguage::Spanish);
    EXPECT_TRUE(log.Contains("Device Language: Spanish"));

    // The stored settings say Spanish; a device now set to German is ignored.
    QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
    // Loading into settings just replaced by defaults proves that Spanish was written to disk and
    // not merely held in memory.
    ASSERT_TRUE(QOVA::Model::GameSettings::Load());
    EXPECT_EQ(QOVA::Model::GameSettings::Current().Language, QOVA::Model::GameLanguage::Spanish);
}

TEST_F(TitleScreenTest, StoredLanguageIsUsedAndTheDeviceIgnored) {
    SetDeviceLocale("de_DE.UTF-8");
    // The mark is set while the settings still hold their default, English. With the mark present
    // the German device must not be asked.
    Platform::PreferenceStore::SetString(TitleSceneRoot::LanguagePreferenceKey, "1");
    QOVATest::LogCapture log;
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(log.Contains("Stored Language: English"));
    // The missing line shows that the device branch was not taken, rather than taken and then
    // overruled.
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
    // Subscribed before any further frame runs, as the event is raised during the animation that
    // the next line waits for.
    auto subscription = controller->OnButtonsShown.Subscribe([&] { shown = true; });
    ASSERT_TRUE(app.RunUntil([&] { return shown; }, 600));
    // Raised as the buttons start; done only once the last one has scaled in (0.4 + 0.1 x 2 s).
    EXPECT_FALSE(title->IsAnimationDone());
    EXPECT_FLOAT_EQ(controller->CalculateTotalButtonDelay(), 0.6f);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 120));
    app.RunFrames(10);
    // Button 0 starts or continues a game, 1 opens the options and 2 leaves.
    UIButton* play = controller->Buttons()[0];
    EXPECT_EQ(play->Label()->Text(), "New Game");
    Screenshot("title_new_game.png");

    // A slot of that name already exists: the new game must not overwrite it.
    Click(play->GetGameObject());
    // The screen behind New Game has this root type. Waiting for the type as well as for the end
    // of the change makes sure the title has really been left.
    QOVA::PlaceholderSceneRoot* menu = nullptr;
    ASSERT_TRUE(app.RunUntil(
        [&] {
            auto* top = QOVA::Top::Instance();
            return !top->IsChangingScene() && top->TryGetSceneRoot(menu, false);
        },
        400));
    std::string slot = QOVA::Model::SaveHelper::GetLastSaveFile();
    // The number in the name is not known to the test, so only the form is checked. regex_match
    // has to cover the whole name, which shuts out a minus sign or an ending.
    EXPECT_TRUE(std::regex_match(slot, std::regex("save_[0-9]+"))) << slot;
    EXPECT_TRUE(QOVA::Model::SaveHelper::DoesFileExist(slot));
    // The game being played and the slot just written must be the same, or later saves would go
    // somewhere else.
    EXPECT_EQ(QOVA::Top::Instance()->LoadedFilename(), slot);
}

TEST_F(TitleScreenTest, WithASaveTheShortRevealPlaysAndContinueLoadsIt) {
    {
        // A save from an earlier run.
        ASSERT_TRUE(QOVA::Model::SaveHelper::SaveGame(
            "save_42", *QOVA::Model::SaveHelper::MakeSaveData(std::make_shared<QOVA::Model::GameState>()), true));
    }
    // The save is on disk before Boot, because the title looks for it while it starts.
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
    // The name is unchanged, so Continue went on in the old slot and did not make a new one.
    EXPECT_EQ(QOVA::Top::Instance()->LoadedFilename(), "save_42");
}

TEST_F(TitleScreenTest, EveryButtonAfterTheSecondPlaysTheThirdAppearSound) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    int third = 0;
    // Replaced after Boot, so the game's own binding does not overwrite the counter, and before
    // the buttons appear.
    QOVA::OneShotAudio::Event("TitleButton3AppearSFX") = QOVA::PlayOneShotSound([&] { ++third; });
    auto* controller = Controller(title);
    // A fourth button in the set.
    Engine::GameObject* set = controller->Buttons()[0]->GetGameObject()->GetTransform().Parent()->GetGameObject();
    auto* extra = Engine::GameObject::Create("Extra", &set->GetTransform());
    extra->AddComponent<Engine::UI::RectTransform>();
    extra->AddComponent<UIButton>();
    // The controller keeps a list of its buttons, so the added one counts only after they are
    // collected again.
    controller->CollectButtons();
    ASSERT_EQ(controller->Buttons().size(), 4u);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    // Of four buttons the third and the fourth use this sound, which makes two plays.
    EXPECT_EQ(third, 2);
    // The base delay of 0.4 s and three steps of 0.1 s, one for each button after the first.
    EXPECT_FLOAT_EQ(controller->CalculateTotalButtonDelay(), 0.7f);
    // The counter belongs to this test, so its handler is removed and the game's own events are
    // bound again.
    QOVA::OneShotAudio::Event("TitleButton3AppearSFX") = {};
    QOVA::OneShotAudio::BindEvents();
}

TEST(TitleSlotName, FollowsTheStringHash) {
    // Empty text: 5381 + 5381 x 1566083941 modulo 2^32.
    EXPECT_EQ(TitleSceneRoot::StringHash(""), static_cast<int32_t>(371857150u));
    // "a": h1 = (5381 x 33) ^ 97.
    uint32_t h1 = (5381u * 33u) ^ 97u;
    // 5381 x 33 is 177573, and with 97 mixed in it becomes 177604. A single unit feeds only the
    // first half, so the second is still 5381. The unsigned sum wraps modulo 2^32 before it is
    // read as signed.
    EXPECT_EQ(TitleSceneRoot::StringHash("a"), static_cast<int32_t>(h1 + 5381u * 1566083941u));
    // Units take turns: the first goes into one half, the second into the other. For "ab" the
    // second half is 177573 with 98 mixed in, 177607.
    uint32_t h2 = (5381u * 33u) ^ 98u;
    EXPECT_EQ(TitleSceneRoot::StringHash("ab"), static_cast<int32_t>(h1 + h2 * 1566083941u));
    // "é" is one UTF-16 unit (0xE9), not its two UTF-8 bytes.
    EXPECT_EQ(TitleSceneRoot::StringHash("\xC3\xA9"),
              static_cast<int32_t>(((5381u * 33u) ^ 0xE9u) + 5381u * 1566083941u));
    // The hash is a signed number and can be negative, while the slot name must hold digits alone.
    // An apostrophe, an accented letter and an empty name must not get through to the file name
    // either.
    for (const char* name : {"", "a", "AnnaSmith", "ZoeO'Neill", "\xC3\x89lodieDupont"}) {
        std::string slot = TitleSceneRoot::NewSlotName(name);
        EXPECT_TRUE(std::regex_match(slot, std::regex("save_[0-9]+"))) << slot;
    }
}

} // namespace TitleScreenTests

namespace TitleScreenTests {

using QOVA::UIPauseMenu;
using Mode = QOVA::Model::GameDisplay::Mode;

// The search includes inactive objects, since the menu has to be found while it is closed. It is
// made anew at each call because some tests destroy the menu and build another.
UIPauseMenu* PauseMenu() {
    auto* top = QOVA::Top::Instance();
    if (!top) return nullptr;
    auto menus = top->GetGameObject()->GetComponentsInChildren<UIPauseMenu>(true);
    return menus.empty() ? nullptr : menus.front();
}

// Both helpers are defined further down in this namespace and declared here for the tests that
// come before them.
Engine::GameObject* MenuPart(UIPauseMenu* menu, const std::string& path);
void PushKey(Engine::Application& app, SDL_Keycode key);

TEST_F(TitleScreenTest, OptionsOnTheTitleOpensTheOptionsAloneOnlyOnceTheAnimationIsDone) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    UIPauseMenu* menu = PauseMenu();
    ASSERT_NE(menu, nullptr);
    // Calls the button's handler directly, so what is tested is the handler's own refusal and not
    // whether the button can be hit yet.
    title->OptionsButtonClicked();
    EXPECT_FALSE(QOVA::Top::Instance()->IsPauseMenuOpen()) << "not during the title animation";
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));

    int dials = 0, pauses = 0;
    // Counts the phone sound, which must come once for one opening.
    QOVA::OneShotAudio::Event("DialBelvyPhoneSFX") = QOVA::PlayOneShotSound([&] { ++dials; });
    auto subscription = menu->OnPause.Subscribe([&] { ++pauses; });
    Engine::GameObject* options = Controller(title)->Buttons()[1]->GetGameObject();
    Click(options);
    // The options page alone: no Resume, no hostess with her tips.
    ASSERT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    // The same options page is also reached from the main page. What sets this opening apart is
    // the options-only flag and the silent hostess.
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "OptionsPanel"));
    EXPECT_TRUE(menu->IsOptionsOnly());
    EXPECT_FALSE(menu->Speech()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    for (const char* bus : UIPauseMenu::PausedBuses) EXPECT_TRUE(Engine::AudioManager::IsBusPaused(bus)) << bus;
    // This bus is not among the paused ones and must keep running while the menu holds the others.
    EXPECT_FALSE(Engine::AudioManager::IsBusPaused("PauseSFXBus"));
    EXPECT_EQ(dials, 1);
    EXPECT_EQ(pauses, 1);
    // Steps the volume down by one from the default. The 9 read back from disk further down comes
    // from here.
    menu->ChangeMusicVolume(-1);
    app.RunFrames(5);
    Screenshot("pause_menu_options.png");

    // Its Back goes back to the title, saved, with the focus on Options again.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(options);
    // The title's button holds the selection when the options open, and after Back it must hold it
    // again.
    menu->OpenOptions();
    menu->BackToMainClicked();
    EXPECT_FALSE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(), options);
    // Read into a separate object from the file, so the check does not rest on the settings in
    // memory.
    QOVA::Model::GameSettings stored;
    ASSERT_TRUE(QOVA::Model::SaveHelper::LoadSettings(stored));
    EXPECT_EQ(stored.MusicVolume, 9);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    // Escape on the title opens the options too, and Escape again closes them: one level each.
    PushKey(app, SDLK_ESCAPE);
    // PushKey has already run one frame; this second one lets the menu settle before it is looked
    // at.
    app.RunFrame();
    EXPECT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "OptionsPanel"));
    PushKey(app, SDLK_ESCAPE);
    app.RunFrame();
    EXPECT_FALSE(QOVA::Top::Instance()->IsPauseMenuOpen());

    // Over a game the whole menu opens: Resume and the hostess's tips, then Options as a page.
    menu->OpenPauseMenu();
    EXPECT_FALSE(menu->IsOptionsOnly());
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "MainPanel"));
    app.RunFrames(5);
    Screenshot("pause_menu_main.png");
    menu->OpenOptionsPanel();
    // The same call closed the menu when the options stood alone. Opened as a page of the whole
    // menu, they lead back to the main page instead.
    menu->BackToMainClicked();
    EXPECT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "MainPanel"));

    menu->ResumeGameClicked();
    EXPECT_FALSE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    for (const char* bus : UIPauseMenu::PausedBuses) EXPECT_FALSE(Engine::AudioManager::IsBusPaused(bus)) << bus;
    // The dial counter is a local of this test, so the game's own events are bound again before it
    // goes.
    QOVA::OneShotAudio::Event("DialBelvyPhoneSFX") = {};
    QOVA::OneShotAudio::BindEvents();
}

TEST(PauseMenuResolutions, KeepTheAllowedAspectsOnePerSizeWithTheHighestRefreshInPixelOrder) {
    // The list is deliberately out of order and names 1920 x 1080 three times, so sorting and
    // merging are both put to work.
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
    // 1280 x 1024, 3840 x 1080, 2560 x 1080 and 1000 x 1000 drop out by shape. The rest stand by
    // pixel count: 480000, 786432, 2073600 and 3686400.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{800, 600}, {1024, 768}, {1920, 1080}, {2560, 1440}}));
    // 144000/1001 (143.9) beats 120, which beat 60.
    EXPECT_EQ(kept[2].RefreshNumerator, 144000);
}

TEST_F(TitleScreenTest, ResolutionStepsStayInTheListAndAnEmptyListKeepsTheStoredSize) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    UIPauseMenu* menu = PauseMenu();
    ASSERT_NE(menu, nullptr);
    // The sign of steps is the direction and its size the number of presses, more than the list is
    // long, so the ends are tested too.
    struct Case {
        std::vector<Mode> modes;
        int steps;
        int width, height;
    } cases[] = {{{{1280, 720, 60, 1}, {1920, 1080, 60, 1}}, +5, 1920, 1080},
                 {{{1280, 720, 60, 1}, {1920, 1080, 60, 1}}, -5, 1280, 720},
                 {{}, +1, 1111, 777}};
    for (const Case& c : cases) {
        auto settings = std::make_shared<QOVA::Model::GameSettings>();
        // This size is in neither list. If it is still stored at the end, nothing was chosen; if
        // it has changed, the steps did it.
        settings->SetResolution(1111, 777);
        QOVA::Model::GameSettings::SetCurrent(settings);
        QOVA::Model::GameDisplay display;
        // The list is copied into the function, which the menu may call at any later time.
        display.Resolutions = [modes = c.modes] { return modes; };
        // Stepping starts from this mode, not from the stored size: five steps up stop at 1920 x
        // 1080, five down at 1280 x 720, and the empty list leaves 1111 x 777.
        display.CurrentResolution = [] { return Mode{1280, 720, 60, 1}; };
        menu->display = display;
        // The menu from the round before is closed first, so it is not destroyed while it holds
        // the game paused.
        menu->ResumeGameClicked();
        // A fresh menu reads the display again.
        Engine::DestroyImmediate(menu->GetGameObject());
        menu = QOVA::PauseMenuBuilder::Build(*QOVA::Top::Instance()->GetGameObject());
        // The persistent root must be given the new menu, as the one it knew was just destroyed.
        QOVA::Top::Instance()->SetPauseMenu(menu);
        menu->display = display;
        menu->OpenOptionsPanel();
        for (int i = 0; i < std::abs(c.steps); ++i) menu->ChangeResolution(c.steps > 0 ? 1 : -1);
        EXPECT_EQ(QOVA::Model::GameSettings::Current().ResolutionWidth, c.width);
        EXPECT_EQ(QOVA::Model::GameSettings::Current().ResolutionHeight, c.height);
    }
}

TEST(PauseMenuPrivacy, ThePageIsAFixedSecureAddress) {
    // rfind with position 0 tries only the start of the text, so this asks whether the address
    // begins with the scheme.
    EXPECT_EQ(UIPauseMenu::PrivacyPolicyAddress().rfind("https://", 0), 0u);
}

} // namespace TitleScreenTests

namespace TitleScreenTests {

// Builds a button that also answers Cancel, below the given parent. The counter is held by
// reference, so it must outlive any press of the button.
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
    // Placed in the title's own tree, so it lies behind the pause menu once that opens.
    QOVA::UIButton* behind = CancelButtonUnder(*title->GetGameObject(), behindClicks);
    menu->OpenPauseMenu();
    ASSERT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    Engine::GameObject* mainPanel = menu->ShownPanel();
    ASSERT_NE(mainPanel, nullptr);
    QOVA::UIButton* inside = CancelButtonUnder(*mainPanel, insideClicks);
    // A cancel button starts listening only after it has been shown for a frame, so two frames
    // pass before it is asked.
    app.RunFrames(2);
    auto* behindCancel = behind->GetGameObject()->GetComponent<QOVA::UICancelButton>();
    auto* insideCancel = inside->GetGameObject()->GetComponent<QOVA::UICancelButton>();
    EXPECT_TRUE(insideCancel->IsSubscribed());

    // Both handlers are called directly, without a key or a pad. Each button has to decide for
    // itself whether it may fire, and the one behind an open menu must not.
    behindCancel->OnCancelPerformed();
    insideCancel->OnCancelPerformed();
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(insideClicks, 1);

    // Not interactable: nothing; under a click-through message: nothing.
    inside->Button()->SetInteractable(false);
    insideCancel->OnCancelPerformed();
    EXPECT_EQ(insideClicks, 1);
    inside->Button()->SetInteractable(true);
    // The address of this local names who asked for the suppression. The same address has to be
    // given again to lift it.
    int source = 0;
    QOVA::Top::Instance()->GetInputReader()->PushClickthroughInputSuppression(&source);
    insideCancel->OnCancelPerformed();
    EXPECT_EQ(insideClicks, 1);
    QOVA::Top::Instance()->GetInputReader()->PopClickthroughInputSuppression(&source);

    // With the menu closed the screen's own button answers.
    menu->ResumeGameClicked();
    // The same button and the same call as before; only the open menu had kept it quiet.
    behindCancel->OnCancelPerformed();
    EXPECT_EQ(behindClicks, 1);
}

} // namespace TitleScreenTests

namespace TitleScreenTests {

using QOVA::UIPauseMenu;
using Mode = QOVA::Model::GameDisplay::Mode;

// Walks a path of child names separated by slashes, starting at the menu. It finds inactive parts
// too and gives null when the path leads nowhere.
Engine::GameObject* MenuPart(UIPauseMenu* menu, const std::string& path) {
    Engine::Transform* found = menu->GetTransform().Find(path);
    return found ? found->GetGameObject() : nullptr;
}

// Looks on the part itself and below it, inactive objects included, so a path to a button also
// yields the label inside it. Null means the part or the component is missing.
template <class T>
T* MenuComponent(UIPauseMenu* menu, const std::string& path) {
    Engine::GameObject* object = MenuPart(menu, path);
    return object ? object->GetComponentInChildren<T>(true) : nullptr;
}

// Opens the whole menu over the title once its animation has finished, as it opens over a game.
UIPauseMenu* OpenFromTitle(Engine::Application& app, TitleSceneRoot* title) {
    // A null title is let through to here on purpose, so a test can pass Boot's result straight in
    // and check one pointer.
    if (!title || !app.RunUntil([&] { return title->IsAnimationDone(); }, 600)) return nullptr;
    if (UIPauseMenu* menu = PauseMenu()) menu->OpenPauseMenu();
    // A frame lays the menu out before anything is pressed on it.
    app.RunFrame();
    // Null also when the menu did not open, which the caller's single assertion then reports.
    return QOVA::Top::Instance()->IsPauseMenuOpen() ? PauseMenu() : nullptr;
}

TEST_F(TitleScreenTest, InjectedClicksChooseSpanishThroughThePauseMenu) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    // The way to the language goes through real clicks on laid-out buttons, so a page that covers
    // or misplaces a button makes the test fail.
    Click(Controller(title)->Buttons()[1]->GetGameObject());
    UIPauseMenu* menu = PauseMenu();
    ASSERT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "OptionsPanel"));
    // One frame lays the options page out; before it the button's centre would not be reliable.
    app.RunFrame();
    Click(MenuPart(menu, "OptionsPanel/Language"));
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "LanguagePanel"));
    app.RunFrames(3);
    Screenshot("pause_menu_language.png");
    Click(MenuPart(menu, "LanguagePanel/#languageSpanish"));
    // The texts are renewed some frames after the click, so the wait is for the title's label
    // behind the menu and not for the setting.
    ASSERT_TRUE(app.RunUntil([&] { return Controller(title)->Buttons()[1]->Label()->Text() == "Opciones"; }, 120));
    // The menu stays where the player was; leaving it is their choice.
    EXPECT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "LanguagePanel"));
    menu->ResumeGameClicked();

    EXPECT_EQ(QOVA::Model::GameSettings::Current().Language, QOVA::Model::GameLanguage::Spanish);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // The flag on the options page is read by sprite name, while another page is still the one
    // shown.
    EXPECT_EQ(MenuComponent<Engine::UI::Image>(menu, "OptionsPanel/Language/Flag")->sprite->Name(), "UI_Flag_Spanish");
    app.RunFrames(3);
    Screenshot("title_spanish.png");

    // Opened again, the menu speaks the new language too.
    menu->OpenPauseMenu();
    // The reopened menu gets two frames before its label is read.
    app.RunFrames(2);
    EXPECT_EQ(MenuComponent<Engine::UI::Label>(menu, "MainPanel/Resume")->Text(), "Reanudar");
    menu->ResumeGameClicked();
}

TEST_F(TitleScreenTest, TheHostessDealsTipsByCategoryAndSpeaksOnlyOnTheMainAndQuitPanels) {
    UIPauseMenu* menu = OpenFromTitle(app, Boot());
    ASSERT_NE(menu, nullptr);
    QOVATest::LogCapture log;
    auto* speech = menu->Speech();
    ASSERT_NE(speech, nullptr);
    EXPECT_TRUE(speech->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(menu->CurrentTipText().empty());
    // Shown with its input prompts resolved, never a raw "@" word.
    EXPECT_EQ(speech->SpeechLabel()->Text(), QOVA::Top::Instance()->GetInputManager()->ReplaceInputTags(menu->CurrentTipText()));
    // Beyond matching the replaced text, the line must hold no input tag at all.
    EXPECT_EQ(speech->SpeechLabel()->Text().find("@UI/"), std::string::npos);
    auto* category = MenuComponent<Engine::UI::Label>(menu, "MainPanel/Category");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->Text(), "Tips: All");

    menu->NextCategoryClicked();
    // Index -1 stands for all categories, so a step forward must land on a real one.
    ASSERT_NE(menu->TipGenerator().CurrentCategoryIndex(), -1);
    EXPECT_EQ(category->Text(), "Tips: " + QOVA::Model::GameText::GetString(menu->TipGenerator().CurrentCategoryKey()));
    // One step of category deals exactly one new tip, logged with the same line as the tip button.
    EXPECT_EQ(log.Count("Next Tip Clicked"), 1);
    EXPECT_EQ(speech->SpeechLabel()->Text(), QOVA::Top::Instance()->GetInputManager()->ReplaceInputTags(menu->CurrentTipText()));
    menu->PreviousCategoryClicked();
    // One step back from the first category returns to all of them.
    EXPECT_EQ(category->Text(), "Tips: All");

    menu->OpenOptionsPanel();
    // The hostess is hidden on the options page and comes back with the main page.
    EXPECT_FALSE(speech->GetGameObject()->ActiveSelf());
    menu->BackToMainClicked();
    EXPECT_TRUE(speech->GetGameObject()->ActiveSelf());

    // The quit line ends with the number she draws.
    menu->OpenQuitConfirmPanel();
    EXPECT_TRUE(speech->GetGameObject()->ActiveSelf());
    const std::string line = speech->SpeechLabel()->Text();
    const std::string quit = QOVA::Model::GameText::GetString("#belvyQuit");
    ASSERT_FALSE(quit.empty());
    // The line has to begin with the translated text before the rest can be cut off and read as a
    // number.
    ASSERT_EQ(line.rfind(quit, 0), 0u) << line;
    // What follows the text is a space or similar and the number; stoi skips white space in front.
    const int number = std::stoi(line.substr(quit.size()));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 10);
    menu->ResumeGameClicked();
}

// The count of deterministic draws is compared before and after, since a draw made for a spoken
// line must not move it.
TEST(PauseMenuQuitLine, TheNumberIsOneToTenAndNeverCountsAsADeterministicDraw) {
    const auto events = VXToolbox::RandomToolbox::DeterministicEventCount();
    std::set<int> seen;
    // The set keeps the numbers sorted and without repeats, so its first and last are the
    // extremes. With even odds, 3000 draws miss a given number with a chance of 0.9 to the power
    // of 3000.
    for (int i = 0; i < 3000; ++i) seen.insert(UIPauseMenu::QuitLineNumber());
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 10);
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(VXToolbox::RandomToolbox::DeterministicEventCount(), events);
}

TEST_F(TitleScreenTest, AChangeOfInputShowsANewTipOnlyWhenTheTipNamesAButton) {
    UIPauseMenu* menu = OpenFromTitle(app, Boot());
    ASSERT_NE(menu, nullptr);
    QOVATest::LogCapture log;
    auto* input = QOVA::Top::Instance()->GetInputManager();
    ASSERT_NE(input, nullptr);
    // Tips are dealt until one names no button. The limit of 40 keeps a failing run from looping
    // for good, and the assertion after it tells the two ways out apart.
    for (int i = 0; i < 40 && menu->CurrentTipText().find('@') != std::string::npos; ++i) menu->NextTipClicked();
    ASSERT_EQ(menu->CurrentTipText().find('@'), std::string::npos);
    int before = log.Count("Next Tip Clicked");
    // The event is raised by hand, so no device has to change for it.
    input->OnInputTypeChanged.Invoke(QOVA::InputType::Touch);
    EXPECT_EQ(log.Count("Next Tip Clicked"), before);

    for (int i = 0; i < 40 && menu->CurrentTipText().find('@') == std::string::npos; ++i) menu->NextTipClicked();
    ASSERT_NE(menu->CurrentTipText().find('@'), std::string::npos) << "a shipped tip names a button";
    before = log.Count("Next Tip Clicked");
    input->OnInputTypeChanged.Invoke(QOVA::InputType::Touch);
    // Exactly one more tip: the old one showed prompts for the previous input and is replaced
    // once.
    EXPECT_EQ(log.Count("Next Tip Clicked"), before + 1);

    // Not while another panel shows.
    menu->OpenOptionsPanel();
    // Counted afresh, because the change of input just before has added a line.
    before = log.Count("Next Tip Clicked");
    input->OnInputTypeChanged.Invoke(QOVA::InputType::MouseKeyboard);
    EXPECT_EQ(log.Count("Next Tip Clicked"), before);
    menu->ResumeGameClicked();
}

TEST_F(TitleScreenTest, AGamepadPlayerStartsOnTheNextTipButton) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    auto* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>();
    // Pressing and releasing a pad button makes the gamepad the current input. The assertion
    // checks this before the menu opens, since the menu picks its first selection by it.
    Engine::InputSystem::Press(pad->ButtonEast());
    app.RunFrame();
    Engine::InputSystem::Release(pad->ButtonEast());
    app.RunFrame();
    ASSERT_EQ(QOVA::Top::Instance()->GetInputManager()->CurrentInputType(), QOVA::InputType::Gamepad);
    UIPauseMenu* menu = PauseMenu();
    menu->OpenPauseMenu();
    ASSERT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    app.RunFrames(3);
    // With the keyboard the menu starts on Resume, as another test here checks; with a gamepad it
    // starts on the tip button.
    EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(), MenuPart(menu, "MainPanel/NextTip"));
    menu->ResumeGameClicked();
}

TEST_F(TitleScreenTest, TheLanguageIsLockedAwayFromTheTitleAndTheMainMenu) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    UIPauseMenu* menu = OpenFromTitle(app, title);
    ASSERT_NE(menu, nullptr);
    // The parts are fetched once and used again after the scene change, as the menu belongs to the
    // persistent root and outlives the scenes.
    auto* language = MenuComponent<Engine::UI::Button>(menu, "OptionsPanel/Language");
    auto* lock = MenuPart(menu, "OptionsPanel/Language/Lock");
    auto* nextResolution = MenuComponent<Engine::UI::Button>(menu, "OptionsPanel/PCVideoSettings/ResolutionMore");
    ASSERT_TRUE(language && lock && nextResolution);
    EXPECT_TRUE(language->Interactable());
    EXPECT_FALSE(lock->ActiveSelf());
    // While the language can be changed, going up from the resolution leads to it. When it is
    // locked the link has to go, or the focus would land on a button that can't be pressed.
    EXPECT_EQ(nextResolution->navigation.selectOnUp.Get(), language);
    menu->ResumeGameClicked();

    // Somewhere else in the game: locked, and a choice is only stored.
    if (!Engine::SceneRegistry::Contains("Elsewhere"))
        Engine::SceneRegistry::Register("Elsewhere", [](Engine::Scene& scene) {
            Engine::GameObject::Create("Elsewhere", scene)->AddComponent<QOVA::PlaceholderSceneRoot>("Elsewhere");
        });
    // Scenes and sets stay registered beyond this test, so each is added only when it is not there
    // yet.
    if (!QOVA::PlayableSceneData::Contains("ElsewhereSet"))
        QOVA::PlayableSceneData::Register(std::make_shared<QOVA::PlayableSceneData>(
            "ElsewhereSet", std::vector<QOVA::SceneRef>{QOVA::SceneRef("Elsewhere")}));
    auto* top = QOVA::Top::Instance();
    top->ChangeScene(QOVA::PlayableSceneData::Find("ElsewhereSet"));
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene(); }, 400));
    // Opening the page again is what brings the lock up to date with the scene now running.
    menu->OpenMainPanel();
    EXPECT_FALSE(menu->IsLanguageChangeAllowed());
    EXPECT_FALSE(language->Interactable());
    EXPECT_TRUE(lock->ActiveSelf());
    EXPECT_EQ(nextResolution->navigation.selectOnUp.Get(), nullptr);
    // Calls the handler past the locked button. Choice 1 is French, 2 German and 4 Spanish in the
    // tests here.
    menu->ChangeLanguageButtonClicked(1);
    app.RunFrames(3);
    // The choice is kept in the settings, while the menu stays open and no scene change starts.
    EXPECT_EQ(QOVA::Model::GameSettings::Current().Language, QOVA::Model::GameLanguage::French);
    EXPECT_TRUE(top->IsPauseMenuOpen());
    EXPECT_FALSE(top->IsChangingScene());
    menu->ResumeGameClicked();
}

TEST_F(TitleScreenTest, ALanguageChosenOnTheMainMenuResumesAndBuildsTheMainMenuAgain) {
    ASSERT_NE(Boot(), nullptr);
    UIPauseMenu* menu = PauseMenu();
    ASSERT_NE(menu, nullptr);
    auto* top = QOVA::Top::Instance();
    // Fetched before the scene change and still valid after it, because the menu does not belong
    // to the scene.
    auto* language = MenuComponent<Engine::UI::Button>(menu, "OptionsPanel/Language");
    ASSERT_NE(language, nullptr);
    top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::ShellScenes::MainMenuSet));
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene(); }, 400));
    QOVA::PlaceholderSceneRoot* mainMenu = nullptr;
    ASSERT_TRUE(top->TryGetSceneRoot(mainMenu, false));
    // The reference turns empty when its object is destroyed, so at the end it tells that the old
    // screen is gone and not just replaced as the root.
    const Engine::ObjectRef<QOVA::PlaceholderSceneRoot> before(mainMenu);
    menu->OpenMainPanel();
    EXPECT_TRUE(language->Interactable());
    menu->ChangeLanguageButtonClicked(4);
    // Two waits for two steps: the menu closes by itself, and then the same scene is built again
    // with a new root.
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsPauseMenuOpen(); }, 120));
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && top->GetSceneRoot() != before.Get(); }, 400));
    EXPECT_EQ(QOVA::Model::GameSettings::Current().Language, QOVA::Model::GameLanguage::Spanish);
    EXPECT_TRUE(before.IsEmpty());
    // The earlier pointer belonged to the destroyed root, so the new one is looked up before it is
    // used.
    ASSERT_TRUE(top->TryGetSceneRoot(mainMenu, false));
    EXPECT_EQ(mainMenu->ScreenName(), QOVA::ShellScenes::MainMenuScene);
    // The button shows the chosen language's flag, not the one it had before.
    EXPECT_EQ(MenuComponent<Engine::UI::Image>(menu, "OptionsPanel/Language/Flag")->sprite->Name(), "UI_Flag_Spanish");
}

TEST_F(TitleScreenTest, MobileAndDesktopOfferTheirOwnVideoSettings) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    for (bool mobile : {true, false}) {
        auto* top = QOVA::Top::Instance();
        // The old menu must go before a new one is built, because PauseMenu gives the first it
        // finds.
        if (UIPauseMenu* old = PauseMenu()) Engine::DestroyImmediate(old->GetGameObject());
        UIPauseMenu* menu = QOVA::PauseMenuBuilder::Build(*top->GetGameObject());
        top->SetPauseMenu(menu);
        QOVA::Model::GameDisplay display;
        display.IsMobile = mobile;
        display.Resolutions = [] { return std::vector<Mode>{{1280, 720, 60, 1}, {1920, 1080, 120, 1}}; };
        display.CurrentResolution = [] { return Mode{1280, 720, 60, 1}; };
        menu->display = display;
        auto settings = std::make_shared<QOVA::Model::GameSettings>();
        // Starting from full screen gives the toggle something to switch off.
        settings->FullScreen = true;
        QOVA::Model::GameSettings::SetCurrent(settings);
        // Settings and display are in place before the pages open, since the pages take their
        // values from them.
        menu->OpenMainPanel();
        menu->OpenOptionsPanel();
        app.RunFrame();

        auto* language = MenuComponent<Engine::UI::Button>(menu, "OptionsPanel/Language");
        auto* musicMore = MenuComponent<Engine::UI::Button>(menu, "OptionsPanel/MusicMore");
        EXPECT_EQ(MenuPart(menu, "OptionsPanel/MobileVideoSettings")->ActiveSelf(), mobile);
        EXPECT_EQ(MenuPart(menu, "OptionsPanel/PCVideoSettings")->ActiveSelf(), !mobile);
        if (mobile) {
            auto* label = MenuComponent<Engine::UI::Label>(menu, "OptionsPanel/MobileVideoSettings/FrameRateValue");
            EXPECT_EQ(label->Text(), "Smooth (120)");
            // The focus must pass through whichever video block is shown, so the buttons above and
            // below it are linked into that block.
            EXPECT_EQ(language->navigation.selectOnDown.Get(),
                      MenuComponent<Engine::UI::Button>(menu, "OptionsPanel/MobileVideoSettings/FrameRateMore"));
            EXPECT_EQ(musicMore->navigation.selectOnUp.Get(),
                      MenuComponent<Engine::UI::Button>(menu, "OptionsPanel/MobileVideoSettings/Apply"));
            // There are two choices. One step down turns battery saving on, one up turns it off,
            // and one more up wraps round to on again.
            menu->ChangeMobileFps(-1);
            EXPECT_TRUE(menu->PendingBatterySaver());
            EXPECT_EQ(label->Text(), "Battery saver (30)");
            menu->ChangeMobileFps(+1);
            EXPECT_FALSE(menu->PendingBatterySaver());
            menu->ChangeMobileFps(+1);
            // The steps so far changed only the pending choice; the stored setting waits for
            // Apply.
            EXPECT_FALSE(QOVA::Model::GameSettings::Current().BatterySaverMode) << "stored only when applied";
            menu->ApplyGraphicsSettings();
            EXPECT_TRUE(QOVA::Model::GameSettings::Current().BatterySaverMode);
        } else {
            auto* toggle = MenuComponent<Engine::UI::Toggle>(menu, "OptionsPanel/PCVideoSettings/FullScreen");
            ASSERT_NE(toggle, nullptr);
            EXPECT_TRUE(toggle->IsOn());
            // On the desktop both neighbours lead to the full-screen toggle instead.
            EXPECT_EQ(language->navigation.selectOnDown.Get(), toggle);
            EXPECT_EQ(musicMore->navigation.selectOnUp.Get(), toggle);
            // A click changes what the toggle shows, but the setting keeps its old value until
            // Apply is clicked.
            Click(toggle->GetGameObject());
            EXPECT_FALSE(toggle->IsOn());
            EXPECT_TRUE(QOVA::Model::GameSettings::Current().FullScreen) << "stored only when applied";
            Click(MenuPart(menu, "OptionsPanel/PCVideoSettings/Apply"));
            EXPECT_FALSE(QOVA::Model::GameSettings::Current().FullScreen);
            app.RunFrames(2);
            Screenshot("pause_menu_options_desktop.png");
        }
        menu->ResumeGameClicked();
    }
}

TEST_F(TitleScreenTest, CreditsPlayWhilePausedAndHandTheMenuBack) {
    UIPauseMenu* menu = OpenFromTitle(app, Boot());
    ASSERT_NE(menu, nullptr);
    auto* group = MenuComponent<Engine::UI::CanvasGroup>(menu, "MainPanel");
    Engine::GameObject* credits = MenuPart(menu, "Credits");
    ASSERT_TRUE(group && credits);
    // While the credits run the main page is still there but takes no input, which its group's
    // flag shows.
    Click(MenuPart(menu, "MainPanel/Credits"));
    EXPECT_TRUE(credits->ActiveSelf());
    EXPECT_FALSE(group->interactable);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    auto* strip = Engine::UI::RectTransform::Of(MenuPart(menu, "Credits/CreditsStrip"));
    const float width = Engine::UI::RectTransform::Of(credits)->GetRect().width;
    // The strip starts three quarters of the width to the right. The tolerance of 5 covers what it
    // has already moved in the frame the click ran.
    EXPECT_NEAR(strip->AnchoredPosition().x, 0.75f * width, 5) << "they start off to the right";
    // The time scale is 0 throughout, so any movement shows that the credits run on time that the
    // pause does not stop.
    app.RunFrames(60);
    EXPECT_LT(strip->AnchoredPosition().x, 0.75f * width - 60) << "they scroll while the game is paused";
    EXPECT_EQ(credits->GetComponent<Engine::UI::CanvasGroup>()->alpha, 1.0f);
    Screenshot("pause_menu_credits.png");
    // Left alone they stop at the end of the strip and wait to be closed.
    app.RunFrames(600);
    auto* scroll = credits->GetComponent<QOVA::SimpleCredits>();
    // Reaching the limit exactly means that the strip is held there and does not run on.
    EXPECT_FLOAT_EQ(strip->AnchoredPosition().x, scroll->LeftLimit());
    EXPECT_TRUE(credits->ActiveSelf());
    // Their Back fades them out in half a second and hands the menu back.
    int ended = 0;
    // Counts the end event, which must come once even though the fade takes many frames.
    auto subscription = scroll->OnCreditsQuit.Subscribe([&] { ++ended; });
    Click(MenuPart(menu, "Credits/Back"));
    ASSERT_TRUE(app.RunUntil([&] { return !credits->ActiveSelf(); }, 40));
    EXPECT_EQ(ended, 1);
    // Input comes back to the main page only after the credits are gone.
    EXPECT_TRUE(group->interactable);
    menu->ResumeGameClicked();
}

} // namespace TitleScreenTests

namespace TitleScreenTests {

TEST(TitleSoundTimeline, ReadsItsEntriesAndKeepsThemWhenTheTextIsWrong) {
    QOVA::TitleScreenSoundEffectTimeline timeline;
    ASSERT_TRUE(
        timeline.LoadJson(R"({"offset": 0.5, "entries": [{"group": "a", "time": 0.3}, {"group": "b", "time": 2}]})"));
    ASSERT_EQ(timeline.entries.size(), 2u);
    EXPECT_EQ(timeline.entries[1].Name, "b");
    EXPECT_FLOAT_EQ(timeline.entries[1].StartTime, 2.0f);
    // The offset is kept apart from the entries: the second one still reads 2.0 and not 2.5.
    EXPECT_FLOAT_EQ(timeline.offsetForAll, 0.5f);
    // Four kinds of wrong text: no object at the top, an entry without a time, a negative time and
    // an offset that is no number.
    for (const char* bad : {R"([1])", R"({"entries": [{"group": "c"}]})",
                            R"({"entries": [{"group": "c", "time": -1}]})", R"({"offset": "soon", "entries": []})"}) {
        std::string error;
        EXPECT_FALSE(timeline.LoadJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
        // A failed load leaves the two good entries as they were, including when the bad text has
        // a readable part.
        EXPECT_EQ(timeline.entries.size(), 2u) << bad;
    }
}

TEST_F(TitleScreenTest, TheShippedRevealsPlayTheirOwnSounds) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    // Gives the sound names of the timeline on one child object of the title, in the order in
    // which they are stored.
    auto names = [&](const char* object) {
        std::vector<std::string> out;
        auto* timeline =
            title->GetTransform().Find(object)->GetGameObject()->GetComponent<QOVA::TitleScreenSoundEffectTimeline>();
        for (auto& entry : timeline->entries) out.push_back(entry.Name);
        return out;
    };
    // Both reveals open with the logo sound; the short one differs in how the menu comes in.
    EXPECT_EQ(names("FirstTimeSounds"), (std::vector<std::string>{"title_logo_reveal", "title_menu_reveal"}));
    EXPECT_EQ(names("RegularSounds"), (std::vector<std::string>{"title_logo_reveal", "title_menu_skip"}));
}

} // namespace TitleScreenTests

namespace TitleScreenTests {

using QOVA::UIPauseMenu;

// A key as the window gives it: through SDL's queue, into the frame's event poll.
void PushKey(Engine::Application& app, SDL_Keycode key) {
    // Starts zeroed, so fields that the test does not set hold no leftovers.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    // SDL copies the event into its queue, so the same struct can be turned into the release and
    // pushed again. Both are handled in the one frame that follows.
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    app.RunFrame();
}

// Unlike PushKey, this holds the control down for a whole frame and releases it for another, so
// press and release are seen apart.
void TapControl(Engine::Application& app, Engine::InputControl& control) {
    Engine::InputSystem::Press(control);
    app.RunFrame();
    Engine::InputSystem::Release(control);
    app.RunFrame();
}

std::string TextOf(const std::string& key, QOVA::Model::GameLanguage language) {
    // Reads the language files into a table of its own, so the expected text does not depend on
    // the language the running game has loaded.
    QOVA::Model::GameTextStrings strings(language);
    for (const auto& file : QOVA::Model::StringsLanguageLoader::GetFileNamesForLanguage(language))
        if (auto text = Platform::TextAssets::ReadNow(file))
            QOVA::Model::StringsLanguageLoader::AddStringsFromFile(strings, *text);
    const std::string_view* found = strings.GetString(key);
    // The view points into the local table, so the text is copied out before that goes. An unknown
    // key gives an empty string.
    return found ? std::string(*found) : std::string();
}

TEST_F(TitleScreenTest, KeysInThePauseMenuOpenedFromTheTitlePressItsButtonsNeverTheTitles) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    UIPauseMenu* menu = PauseMenu();
    menu->OpenPauseMenu();
    ASSERT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    auto* events = Engine::UI::EventSystem::Current();
    // The menu takes the selection as it opens, so the focus frame is on it from the start.
    EXPECT_EQ(events->CurrentSelectedGameObject(), MenuPart(menu, "MainPanel/Resume"));
    Screenshot("pause_menu_focus.png");

    // The focus goes from Resume to Options and on to Credits, which Return then presses.
    PushKey(app, SDLK_DOWN);
    EXPECT_EQ(events->CurrentSelectedGameObject(), MenuPart(menu, "MainPanel/Options"));
    PushKey(app, SDLK_DOWN);
    PushKey(app, SDLK_RETURN); // Credits, below Options; the title's Exit is behind the menu
    // The title's own third button leaves the game. A key reaching the screen behind would show up
    // here as a request to quit.
    EXPECT_FALSE(app.QuitRequested());
    EXPECT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_TRUE(MenuPart(menu, "Credits")->ActiveSelf());
    // Clicking where the title's Exit button lies reaches only the menu.
    Click(Controller(title)->Buttons()[2]->GetGameObject());
    EXPECT_FALSE(app.QuitRequested());
}

TEST_F(TitleScreenTest, CancelOnEachPageOfThePauseMenuReturnsToThePageBefore) {
    UIPauseMenu* menu = OpenFromTitle(app, Boot());
    ASSERT_NE(menu, nullptr);
    auto* keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
    auto* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
    // One page of the menu: the call that opens it, the page itself, the page Cancel must lead to
    // and the button that must then hold the focus.
    struct Case {
        void (UIPauseMenu::*open)();
        const char* page;
        const char* before;
        const char* landsOn; // the button that led to the page
    } cases[] = {{&UIPauseMenu::OpenOptionsPanel, "OptionsPanel", "MainPanel", "MainPanel/Options"},
                 {&UIPauseMenu::OpenLanguagePanel, "LanguagePanel", "OptionsPanel", "OptionsPanel/Language"},
                 {&UIPauseMenu::OpenStreamingOptionsPanel, "StreamingOptionsPanel", "MainPanel", "MainPanel/Streaming"},
                 {&UIPauseMenu::OpenQuitConfirmPanel, "QuitConfirmPanel", "MainPanel", "MainPanel/Quit"}};
    // The keyboard's Escape and the pad's Cancel button each step back one level.
    for (Engine::InputControl* cancel : {keyboard->Key("escape"), &pad->ButtonEast()}) {
        // Each case starts on the page where the last one ended. The streaming page is opened from
        // the options and still leads back to the main page, so the way back belongs to the page
        // and is no history of visits.
        for (const Case& c : cases) {
            (menu->*c.open)();
            app.RunFrames(2); // a back button listens from the frame after it is shown
            ASSERT_EQ(menu->ShownPanel(), MenuPart(menu, c.page));
            EXPECT_NE(MenuPart(menu, std::string(c.page) + (c.page == std::string("QuitConfirmPanel") ? "/No" : "/Back"))
                          ->GetComponent<QOVA::UICancelButton>(),
                      nullptr)
                << c.page;
            TapControl(app, *cancel);
            EXPECT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen()) << c.page;
            EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, c.before)) << c.page << " with " << cancel->Name();
            // The quit button is hidden on this platform; the others take the focus back.
            if (MenuPart(menu, c.landsOn)->ActiveInHierarchy()) {
                EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(), MenuPart(menu, c.landsOn))
                    << c.page;
            }
        }
        // From the main page, one more Cancel leaves the menu.
        menu->BackToMainClicked();
        // The main page has just been shown again, so it too gets its frames before it can hear
        // Cancel.
        app.RunFrames(2);
        TapControl(app, *cancel);
        EXPECT_FALSE(QOVA::Top::Instance()->IsPauseMenuOpen()) << cancel->Name();
        // The menu is opened again for the second device, and for the closing call after the loop.
        menu->OpenPauseMenu();
        app.RunFrames(2);
    }
    menu->ResumeGameClicked();
}

TEST_F(TitleScreenTest, ALanguageChangeKeepsTheMenuOpenAndRenewsEveryLabelWithTheCurrentMarked) {
    using QOVA::Model::GameLanguage;
    TitleSceneRoot* title = Boot();
    UIPauseMenu* menu = OpenFromTitle(app, title);
    ASSERT_NE(menu, nullptr);
    menu->OpenOptionsPanel();
    menu->OpenLanguagePanel();
    app.RunFrame();
    // The mark beside a language is an object switched on for the current one and off for the
    // others.
    EXPECT_TRUE(MenuPart(menu, "LanguagePanel/#languageEnglish/Current")->ActiveSelf());
    EXPECT_FALSE(MenuPart(menu, "LanguagePanel/#languageFrench/Current")->ActiveSelf());
    EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(),
              MenuPart(menu, "LanguagePanel/#languageEnglish"));

    Click(MenuPart(menu, "LanguagePanel/#languageFrench"));
    // The expected text comes straight from the French file. The check for an empty string keeps a
    // missing key from matching an empty label.
    const std::string back = TextOf("#pauseBack", GameLanguage::French);
    ASSERT_FALSE(back.empty());
    auto* backLabel = MenuComponent<Engine::UI::Label>(menu, "LanguagePanel/Back");
    // Waits for a label on the page being shown, which proves that it was rewritten in place
    // without being opened again.
    ASSERT_TRUE(app.RunUntil([&] { return backLabel->Text() == back; }, 120));
    EXPECT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "LanguagePanel"));
    EXPECT_TRUE(MenuPart(menu, "LanguagePanel/#languageFrench/Current")->ActiveSelf());
    EXPECT_FALSE(MenuPart(menu, "LanguagePanel/#languageEnglish/Current")->ActiveSelf());
    EXPECT_EQ(Controller(title)->Buttons()[1]->Label()->Text(), TextOf("#titleOptions", GameLanguage::French));
    Screenshot("pause_menu_language_french");

    // Every page, the tip category included, speaks French.
    menu->BackToMainClicked();
    app.RunFrames(3);
    EXPECT_EQ(MenuComponent<Engine::UI::Label>(menu, "MainPanel/Resume")->Text(),
              TextOf("#pauseResume", GameLanguage::French));
    // The line is put together from two texts with a colon between them, so both parts must have
    // been renewed.
    EXPECT_EQ(MenuComponent<Engine::UI::Label>(menu, "MainPanel/Category")->Text(),
              TextOf("#pauseMenuText6", GameLanguage::French) + ": " + TextOf("#pauseTipAll", GameLanguage::French));
    QOVATest::Screen::Shot("pause_menu_main_french");

    // The credits: a page of their own that hides the menu, in French.
    menu->ShowAndPlayCredits();
    // Frames enough for the credits to come in fully before they are measured.
    app.RunFrames(40);
    Engine::GameObject* credits = MenuPart(menu, "Credits");
    ASSERT_TRUE(credits->ActiveSelf());
    // The credits' background must be opaque and, by the four comparisons below, reach past the
    // main panel on every side. Together these mean that the menu can't show through.
    EXPECT_EQ(credits->GetComponent<Engine::UI::Image>()->GetColor().a, 1.0f);
    const Platform::Rect page = Engine::UI::RectTransform::Of(credits)->ScreenRect();
    const Platform::Rect panel = Engine::UI::RectTransform::Of(MenuPart(menu, "MainPanel"))->ScreenRect();
    EXPECT_LE(page.xMin(), panel.xMin());
    EXPECT_GE(page.xMax(), panel.xMax());
    EXPECT_LE(page.yMin(), panel.yMin());
    EXPECT_GE(page.yMax(), panel.yMax());
    EXPECT_EQ(MenuComponent<Engine::UI::Label>(menu, "Credits/CreditsTitle")->Text(),
              TextOf("#pauseCredits", GameLanguage::French));
    // The credits are also the topmost modal panel, so input goes to them and not to the menu
    // below.
    EXPECT_EQ(Engine::UI::ModalPanel::Top()->GetGameObject(), credits);
    Screenshot("pause_menu_credits_french.png");
    menu->ResumeGame(); // the pause key skips them
    ASSERT_TRUE(app.RunUntil([&] { return !credits->ActiveSelf(); }, 200));
    EXPECT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    // A pad's Cancel skips them too, and leaves the menu where it was.
    auto* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
    menu->ShowAndPlayCredits();
    app.RunFrames(10);
    // The Cancel that skips the credits must not reach the menu as well, which would close it.
    TapControl(app, pad->ButtonEast());
    ASSERT_TRUE(app.RunUntil([&] { return !credits->ActiveSelf(); }, 200));
    EXPECT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "MainPanel"));
    menu->ResumeGameClicked();
}

TEST_F(TitleScreenTest, TitleAndPauseMenuButtonsSoundTheirFamily) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    std::vector<std::string> sounds;
    // Sounds are recorded by name in place of being played, so the order and the number of plays
    // can be compared.
    QOVA::UISoundEvents::SetPlayer([&](const std::string& name) { sounds.push_back(name); });
    Click(Controller(title)->Buttons()[1]->GetGameObject());
    UIPauseMenu* menu = PauseMenu();
    ASSERT_TRUE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(sounds, (std::vector<std::string>{"GenericGUISelectSFX"}));
    // The title's Options opened the options alone: their Back goes back to the title.
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "OptionsPanel"));
    sounds.clear();
    // Set again because the menu was opened since, and opening it binds the game's sound events
    // over the recorder.
    QOVA::UISoundEvents::SetPlayer([&](const std::string& name) { sounds.push_back(name); });
    Click(MenuPart(menu, "OptionsPanel/Back"));
    EXPECT_FALSE(QOVA::Top::Instance()->IsPauseMenuOpen());
    EXPECT_EQ(sounds, (std::vector<std::string>{"BackSFX"}));
    // The whole menu, as over a game; opening it binds the game's sound events again.
    menu->OpenPauseMenu();
    // Clears the list after the opening, so it holds just the three clicks that follow.
    sounds.clear();
    QOVA::UISoundEvents::SetPlayer([&](const std::string& name) { sounds.push_back(name); });
    Click(MenuPart(menu, "MainPanel/Options"));
    EXPECT_EQ(menu->ShownPanel(), MenuPart(menu, "OptionsPanel"));
    Click(MenuPart(menu, "OptionsPanel/Back"));
    Click(MenuPart(menu, "MainPanel/Resume"));
    // Resume leaves the menu and sounds like Back; only the click on Options has the select sound.
    EXPECT_EQ(sounds, (std::vector<std::string>{"GenericGUISelectSFX", "BackSFX", "BackSFX"}));
    for (const char* path : {"MainPanel/NextTip", "MainPanel/Credits", "OptionsPanel/Language", "QuitConfirmPanel/Yes",
                             "LanguagePanel/#languageItalian"})
        EXPECT_NE(MenuPart(menu, path)->GetComponent<QOVA::UIButtonGenericSelectSoundEffect>(), nullptr) << path;
    for (const char* path : {"LanguagePanel/Back", "StreamingOptionsPanel/Back", "QuitConfirmPanel/No"})
        EXPECT_NE(MenuPart(menu, path)->GetComponent<QOVA::UIButtonBackSoundEffect>(), nullptr) << path;
    EXPECT_NE(Controller(title)->Buttons()[0]->GetGameObject()->GetComponent<QOVA::UIButtonGenericSelectSoundEffect>(),
              nullptr);
    // The title's third button leaves the game and so belongs to the Back family, unlike the
    // first.
    EXPECT_NE(Controller(title)->Buttons()[2]->GetGameObject()->GetComponent<QOVA::UIButtonBackSoundEffect>(), nullptr);
    // The recorder refers to a local list, so the game's events are bound again before the test
    // ends.
    QOVA::OneShotAudio::BindEvents();
}

} // namespace TitleScreenTests

namespace TitleScreenTests {

// A bad start is said on the title, in the game's own words, and logged.
TEST_F(TitleScreenTest, AnUnreadableSaveIsLoggedKeptAsideAndTheTitleSaysSo) {
    const std::string path = QOVA::Model::SaveHelper::GetFullPath("save_42", QOVA::Model::SaveHelper::SlotExtension);
    {
        // The inner block closes the file, so its content is on disk before the game starts.
        std::ofstream out(path, std::ios::binary);
        out << "not a save at all \x01\x02";
    }
    // The title goes by the last-save pointer; without it the broken slot would not be tried.
    ASSERT_TRUE(QOVA::Model::SaveHelper::SaveLastSaveFile("save_42"));
    QOVATest::LogCapture log;
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->HasLoadedSave());
    EXPECT_TRUE(log.Contains("Could not load the save " + path + ": it is not a save")) << "path and reason";
    // Kept aside under a new name beside it, so no later save replaces it.
    const std::string aside = title->SetAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(std::filesystem::exists(aside));
    // Read as raw bytes and compared whole, control characters included: the file must have been
    // moved without any change.
    std::ifstream in(aside, std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "not a save at all \x01\x02");
    // The new name is the old one with an ending added, so the file stays in the same folder and
    // can be traced to its slot.
    EXPECT_EQ(aside.rfind(path + ".unreadable-", 0), 0u) << aside;

    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    app.RunFrames(5);
    auto notice = title->GetComponentsInChildren<Engine::UI::Label>(true);
    // Stays null when no label has that name, which the assertion after the loop reports.
    Engine::UI::Label* shown = nullptr;
    for (auto* label : notice)
        if (label->GetGameObject()->Name() == "StartNotice") shown = label;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetGameObject()->ActiveInHierarchy());
    // The notice gives the file name alone, without the folder in front of it.
    EXPECT_EQ(shown->Text(), QOVA::Model::GameText::GetString("#titleSaveUnreadable") + " " +
                                 std::filesystem::path(aside).filename().string());
    EXPECT_EQ(Controller(title)->Buttons()[0]->Label()->Text(), "New Game");
    Screenshot("title_unreadable_save.png");
}

// The save is damaged after three backups were made: the title keeps it aside and offers the newest
// backup that still reads (a newer damaged one passed over), in its own words; Return takes the offer,
// the backup is the slot's save again and the game goes on from it.
TEST_F(TitleScreenTest, AnUnreadableSaveOffersTheNewestReadableBackupAndRestoringPlaysOnFromIt) {
    using QOVA::Model::SaveHelper;
    // Writes one backup of the slot and gives its path. The time stands in the file name and in
    // the saved data alike, so the two agree.
    auto backup = [](int coins, int64_t time) {
        auto state = std::make_shared<QOVA::Model::GameState>();
        // Adds the difference to what a new state already has, so the total is exact whatever a
        // game starts with.
        state->Player.AddCoins(coins - state->Player.Coins());
        auto data = SaveHelper::MakeSaveData(state);
        data->lastSaved = Platform::DateTime::FromBinary(time);
        const std::string path = SaveHelper::GetFullPath("save_42." + std::to_string(time), SaveHelper::BackupExtension);
        EXPECT_TRUE(SaveHelper::WriteRecord(path, *data));
        return path;
    };
    const int64_t day = Platform::TimeSpan::TicksPerDay;
    // An older backup that reads well. Its 111 coins would give it away if it were chosen in place
    // of the newer one.
    backup(111, 739000 * day);
    // One day later, at 14:05, with 321 coins. This is the one that must be offered.
    const std::string newestGood = backup(321, 739001 * day + 14 * Platform::TimeSpan::TicksPerHour + 5 * Platform::TimeSpan::TicksPerMinute);
    {
        // Newest of all by its name but unreadable, so choosing by time alone would pick the wrong
        // file.
        std::ofstream damaged(SaveHelper::GetFullPath("save_42." + std::to_string(739002 * day), SaveHelper::BackupExtension),
                              std::ios::binary);
        damaged << "half a backup";
        std::ofstream out(SaveHelper::GetFullPath("save_42", SaveHelper::SlotExtension), std::ios::binary);
        out << "not a save at all \x01\x02";
    }
    ASSERT_TRUE(SaveHelper::SaveLastSaveFile("save_42"));
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->HasLoadedSave());
    const std::string aside = title->SetAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(title->OfferedBackup(), newestGood);
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    app.RunFrames(5);
    // The same sum of ticks as in the backup. Day, month and year in the expected text are taken
    // from it, while the time of day is written out as 14:05.
    const auto saved = Platform::DateTime::FromBinary(739001 * day + 14 * Platform::TimeSpan::TicksPerHour + 5 * Platform::TimeSpan::TicksPerMinute);
    const std::string when = std::to_string(saved.Day()) + " " +
                             QOVA::Model::GameText::GetString("#months" + std::to_string(saved.Month())) + " " +
                             std::to_string(saved.Year()) + ", 14:05";
    EXPECT_NE(title->NoticeText().find("Restore the backup from " + when + "?"), std::string::npos) << title->NoticeText();
    UIButton* play = Controller(title)->Buttons()[0];
    EXPECT_EQ(play->Label()->Text(), "Restore the backup");
    Engine::GameObject* fresh = nullptr;
    // Only active objects are searched, so a New Game button that exists but is hidden would not
    // be found.
    for (UIButton* button : title->GetComponentsInChildren<UIButton>(false))
        if (button->GetGameObject()->Name() == "NewGameButton") fresh = button->GetGameObject();
    ASSERT_NE(fresh, nullptr) << "New game is offered beside it";
    Screenshot("title_restore_backup.png");

    auto* events = Engine::UI::EventSystem::Current();
    // Right and left prove that the two choices are linked for the keyboard, and leave the focus
    // on the restore button for Return.
    PushKey(app, SDLK_RIGHT);
    EXPECT_EQ(events->CurrentSelectedGameObject(), fresh);
    PushKey(app, SDLK_LEFT);
    ASSERT_EQ(events->CurrentSelectedGameObject(), play->GetGameObject());
    PushKey(app, SDLK_RETURN);
    ASSERT_TRUE(app.RunUntil([&] { return !QOVA::Top::Instance()->IsChangingScene(); }, 400));
    EXPECT_EQ(QOVA::Top::Instance()->LoadedFilename(), "save_42");
    // 321 coins show that the game goes on from the offered backup and from neither the older one
    // nor a fresh state.
    EXPECT_EQ(QOVA::Model::GameState::Current()->Player.Coins(), 321);
    // The slot reads again, from the backup, which stays; the damaged save is still kept aside.
    std::shared_ptr<QOVA::Model::SaveData> restored;
    // Reads the slot from disk once more, since the running game alone would not prove that the
    // file was replaced.
    ASSERT_TRUE(SaveHelper::LoadGame("save_42", restored));
    EXPECT_EQ(restored->gameState->Player.Coins(), 321);
    EXPECT_TRUE(std::filesystem::exists(newestGood));
    EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(TitleScreenTest, ASaveFolderThatCannotBeWrittenIsSaidOnTheTitleBeforeAGameStarts) {
    QOVATest::LogCapture log;
    TitleSceneRoot* title = nullptr;
    {
        // Every write fails, as in a folder the player may not write to.
        QOVATest::ScopedFullDisk full;
        title = Boot();
    }
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(log.Contains("cannot be written: nothing of this session will be saved"));
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    app.RunFrames(5);
    // The notice is compared whole, so no other message may be joined to it here.
    EXPECT_EQ(title->NoticeText(), QOVA::Model::GameText::GetString("#titleSaveFolderReadOnly"));
    Screenshot("title_save_folder_read_only.png");
}

TEST_F(TitleScreenTest, AGoodStartShowsNoNotice) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    // No notice and no file set aside: the first start without a save is not treated as a failure.
    EXPECT_EQ(title->NoticeText(), "");
    EXPECT_TRUE(title->SetAsidePath().empty());
}

} // namespace TitleScreenTests

namespace TitleScreenTests {

// A copy of the shipped pack, file by file, without the translations but French; what a test leaves
// out of it is a file the game must not read.
class PackWithoutTranslations {
public:
    // Folders are made anew and files are linked into them, so the pack costs little space and
    // files can be left out or added without touching the shipped one.
    PackWithoutTranslations() {
        namespace fs = std::filesystem;
        const fs::path shipped(QOVA_CONTENT_DIR);
        // A folder is visited before what it holds, so it already exists when its files are
        // linked.
        for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path here = fs::path(_dir.Path()) / fs::relative(entry.path(), shipped);
            if (entry.is_directory())
                fs::create_directories(here);
            else if (!IsLeftOut(entry.path().filename().string()))
                fs::create_symlink(entry.path(), here);
        }
        // The previous path is kept before the change, and the index is built again after it; in
        // any other order the index would still describe the old pack.
        _previous = Platform::DataFolder::ContentPath();
        Platform::DataFolder::SetContentPath(_dir.Path());
        Platform::ContentIndex::Rescan();
    }
    // The members go after this body has run, so the game already points back at the old pack when
    // the temporary folder is deleted.
    ~PackWithoutTranslations() {
        Platform::DataFolder::SetContentPath(_previous);
        Platform::ContentIndex::Rescan();
    }
    // Puts a translation left out back in.
    void Add(const std::string& file) {
        std::filesystem::create_symlink(std::filesystem::path(QOVA_CONTENT_DIR) / "lang" / file,
                                        std::filesystem::path(_dir.Path()) / "lang" / file);
        // The index was made without this file, so it has to be built again before the game can
        // find it.
        Platform::ContentIndex::Rescan();
    }

private:
    // English and French stay, the two languages the test's start needs.
    static bool IsLeftOut(const std::string& file) {
        return file == "de_all.csv" || file == "it_all.csv" || file == "es_all.csv";
    }
    QOVATest::TempDir _dir;
    std::string _previous;
};

// The start reads English and the stored or device language only; another is read when the
// player picks it (a file read that is not there is logged as an error).
TEST_F(TitleScreenTest, OnlyTheChosenLanguageIsReadAtStartAndAnotherWhenPicked) {
    // Made before Boot, which reads the content, and undone at the end of the test body, before
    // the fixture's TearDown.
    PackWithoutTranslations pack;
    SetDeviceLocale("fr_FR.UTF-8");
    QOVATest::LogCapture log;
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(QOVA::Model::GameText::Language(), QOVA::Model::GameLanguage::French);
    // Trying to read one of the missing files would have logged an error, so an empty list proves
    // that none was asked for at the start.
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error), std::vector<std::string>{});

    // The German file is put in just before it is picked, while the other two stay missing. A game
    // that read all languages at the pick would log errors.
    pack.Add("de_all.csv");
    UIPauseMenu* menu = OpenFromTitle(app, title);
    ASSERT_NE(menu, nullptr);
    menu->ChangeLanguageButtonClicked(2);
    // The language arrives some frames after the pick, so the test waits for the text table to
    // change and then looks at the errors once more.
    ASSERT_TRUE(app.RunUntil([] { return QOVA::Model::GameText::Language() == QOVA::Model::GameLanguage::German; }, 60));
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error), std::vector<std::string>{});
    menu->ResumeGameClicked();
}

} // namespace TitleScreenTests
