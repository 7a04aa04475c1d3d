/*
 * Boots the complete game inside a test and puts back the process-wide state it replaced. SetUp
 * adds the input devices, points the data folder at a temporary directory and installs fresh
 * settings and a fixed locale. A test then calls Boot itself, which registers the scenes, loads
 * the boot scene and runs frames until the title can be used. TearDown returns to the former
 * folder and resets settings and texts for the tests that follow.
 */
#pragma once
#include <memory>
#include <string>

#include "agency/flow/AgencyScenes.h"
#include "core/toolbox/DeviceLanguage.h"
#include "date/flow/DateScenes.h"
#include "engine/SceneManager.h"
#include "engine/input/InputFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "menus/MenuScenes.h"
#include "minigames/frame/MiniGameScenes.h"
#include "model/state/GameSettings.h"
#include "model/text/GameText.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "player_creation/PlayerCreationScenes.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/title/TitleSceneRoot.h"
#include "support/LogCapture.h"

namespace MenusTest {

// Every screen's scenes, in the executable's order (player creation before the shell's sets).
inline void RegisterScreens() {
    QOVA::PlayerCreationScenes::Register();
    QOVA::ShellScenes::Register();
    QOVA::MiniGameScenes::Register();
    QOVA::MenuScenes::Register();
    QOVA::DateScenes::Register();
    QOVA::AgencyScenes::Register();
}

// The whole game over a fresh data folder, every screen registered as the executable does, with a
// keyboard and a mouse; Boot takes it to its title as a player starts it.
class BootedGameFixture : public EngineTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        ASSERT_TRUE(ReopenAtDefaultSize());
        keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
        Engine::InputSystem::AddDevice<Engine::Mouse>();
        // Kept before the path is replaced, because TearDown has to return to it.
        _previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(_folder.Path());
        // Reloading follows the path change, so the preferences are read with the new folder in
        // place.
        Platform::PreferenceStore::Reload();
        QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
        // A fixed locale keeps the device language from depending on the machine that runs the
        // test.
        QOVA::DeviceLanguage::SetLocaleProvider([] { return std::string("en_GB.UTF-8"); });
    }
    void TearDown() override {
        InputFixture::TearDown();
        QOVA::DeviceLanguage::SetLocaleProvider({});
        Platform::DataFolder::SetPersistentPath(_previousFolder);
        Platform::PreferenceStore::Reload();
        QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
        QOVA::Model::GameText::Reset();
    }
    // Gives null if the title is not reached within 400 frames, so callers assert on the result
    // before using it.
    QOVA::TitleSceneRoot* Boot() {
        Platform::ContentIndex::Rescan();
        Platform::MainQueue::Clear();
        RegisterScreens();
        Engine::SceneManager::LoadSceneAsync(QOVA::ShellScenes::BootScene);
        QOVA::TitleSceneRoot* title = nullptr;
        const bool reached = app.RunUntil(
            [&] {
                auto* top = QOVA::Top::Instance();
                return top && !top->IsChangingScene() && top->TryGetSceneRoot(title, false);
            },
            400);
        return reached ? title : nullptr;
    }

    Engine::Keyboard* keyboard = nullptr;
    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

} // namespace MenusTest
