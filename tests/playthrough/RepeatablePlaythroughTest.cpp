#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/toolbox/DeviceLanguage.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "model/state/GameSettings.h"
#include "model/text/GameText.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/title/TitleSceneRoot.h"
#include "shell/title/TitleScreenAnimationController.h"
#include "support/KnownSeed.h"
#include "support/LogCapture.h"
#include "support/Sanitizers.h"
#include "tools/GameScenes.h"
#include "ui/UIButton.h"
#include "PlaythroughPlayer.h"
#include "ui/BelvyFace.h"

using namespace QOVA;
using QOVATest::Hands;
using QOVATest::PlaythroughPlayer;

namespace RepeatablePlaythroughTests {

namespace fs = std::filesystem;

// Set for a child run of this program: the folder its pictures go to.
constexpr const char* kShotsVariable = "QOVA_REPEAT_SHOTS";

std::string Folder(const std::string& name) { return std::string(QOVA_TEST_TMP) + "/repeatable_playthrough/" + name; }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pictures of two folders that differ: by name, or byte for byte.
std::vector<std::string> Differences(const std::string& a, const std::string& b, std::size_t& pictures) {
    auto names = [](const std::string& folder) {
        std::vector<std::string> found;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().extension() == ".png") found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto first = names(a), second = names(b);
    pictures = first.size();
    std::vector<std::string> differences;
    if (first != second) differences.push_back("the runs photographed different screens");
    for (const auto& name : first)
        if (std::find(second.begin(), second.end(), name) != second.end() &&
            ReadFile(fs::path(a) / name) != ReadFile(fs::path(b) / name))
            differences.push_back(name);
    return differences;
}

// The game's opening played with the mouse over a fresh data folder, as the executable runs it:
// the title, the hostess's welcome and the first screens of the player's creation, with the people
// on them blinking, idling and sparkling. Its pictures go to `folder`.
void PlayTheOpening(const std::string& folder) {
    QOVATest::TempDir data;
    Engine::Application app;
    Engine::Application::Options options;
    options.headless = true;
    ASSERT_TRUE(app.Init(options));
    Engine::InputSystem::Reset();
    Engine::InputSystem::Attach(app, true);
    auto* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
    const std::string previousFolder = Platform::DataFolder::PersistentPath();
    Platform::DataFolder::SetPersistentPath(data.Path());
    Platform::PreferenceStore::Reload();
    Model::GameSettings::SetCurrent(std::make_shared<Model::GameSettings>());
    DeviceLanguage::SetLocaleProvider([] { return std::string("en_GB.UTF-8"); });
    struct Restore {
        Engine::Application& app;
        std::string folder;
        ~Restore() {
            Engine::InputSystem::Reset();
            app.Shutdown();
            Platform::MainQueue::Clear();
            BelvyFace::ResetFaceNumbers();
            DeviceLanguage::SetLocaleProvider({});
            Platform::DataFolder::SetPersistentPath(folder);
            Platform::PreferenceStore::Reload();
            Model::GameSettings::SetCurrent(std::make_shared<Model::GameSettings>());
            Model::GameText::Reset();
        }
    } restore{app, previousFolder};
    // The whole-game playthrough in another process names its shots as this one does.
    PlaythroughPlayer player(app, Hands::Mouse, pad, folder, "repeat_" + fs::path(folder).filename().string() + "_");
    QOVATest::LogCapture log;

    Platform::ContentIndex::Rescan();
    Platform::MainQueue::Clear();
    GameScenes::RegisterAll();
    Engine::SceneManager::LoadSceneAsync(ShellScenes::BootScene);
    TitleSceneRoot* title = nullptr;
    ASSERT_TRUE(player.Wait(
        [&] {
            auto* top = Top::Instance();
            return top && !top->IsChangingScene() && top->TryGetSceneRoot(title, false);
        },
        600));
    ASSERT_TRUE(player.Wait([&] { return title->IsAnimationDone(); }, 600));
    player.Photograph("title");
    ASSERT_TRUE(player.Press(title->GetComponent<TitleScreenAnimationController>()->Buttons()[0]->GetGameObject()));
    // The hostess's welcome, tapped through, to the player's creation.
    auto creation = [] {
        Top* top = Top::Instance();
        PlayerCreationSceneRoot* root = nullptr;
        return top && top->TryGetSubSceneRoot(root, false) && root->CurrentScreen() ? root : nullptr;
    };
    for (int step = 0; step < 40 && !creation(); ++step) {
        player.Frames(20);
        player.PhotographOnceSettled();
        for (const char* name : {"FullscreenButton", "TapAnywhere", "TapToContinue", "LevelUpNext", "LevelUpContinue", "DismissBelvy"})
            if (Engine::GameObject* tap = PlaythroughPlayer::Pressable(name)) {
                player.Photograph(PlaythroughPlayer::ScreenName() + "_" + std::to_string(step));
                ASSERT_TRUE(player.Press(tap));
                break;
            }
    }
    ASSERT_NE(creation(), nullptr) << PlaythroughPlayer::Describe();
    // Its first screen, then random names drawn for the player twice, each once it has settled.
    player.Frames(60);
    player.Photograph("creation");
    for (int draw = 1; draw <= 2; ++draw) {
        ASSERT_TRUE(player.Press("RandomNames"));
        player.Frames(60);
        player.Photograph("creation_random_names_" + std::to_string(draw));
    }
    // None of the noise that hid real warnings: prompts looked up while input is frozen for the scene
    // change, clips the characters do not have, tuning values out of their range.
    for (const char* noise : {"No control found on device", "has not been added", "clamped"})
        EXPECT_FALSE(log.Contains(noise)) << noise;
}

// A seeded game replays to the pixel: the same start twice in one process...
TEST(RepeatablePlaythrough, TwoRunsInOneProcessTakeTheSamePictures) {
    for (const char* run : {"first", "second"}) {
        QOVATest::StartFromKnownSeed();
        PlayTheOpening(Folder(run));
        if (HasFatalFailure()) return;
    }
    std::size_t pictures = 0;
    const auto differences = Differences(Folder("first"), Folder("second"), pictures);
    EXPECT_GE(pictures, 5u);
    for (const auto& name : differences) ADD_FAILURE() << "differs between the runs: " << name;
}

// Runs this program again with `arguments`, the pictures going to `folder` through `variable`.
void RunChild(const char* variable, const std::string& folder, const std::string& arguments) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::create_directories(Folder(""), ec);
    const std::string command = std::string(variable) + "='" + folder + "' '" + self.string() + "' " + arguments +
                                " > '" + folder + ".log' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "the run failed; see " << folder << ".log";
}

void ExpectTheSamePictures(const std::string& a, const std::string& b, std::size_t atLeast) {
    std::size_t pictures = 0;
    const auto differences = Differences(a, b, pictures);
    EXPECT_GE(pictures, atLeast);
    for (const auto& name : differences) ADD_FAILURE() << "differs between " << a << " and " << b << ": " << name;
}

// ... and in two processes, each started afresh.
TEST(RepeatablePlaythrough, TwoProcessesTakeTheSamePictures) {
    for (const char* run : {"process_a", "process_b"}) {
        RunChild(kShotsVariable, Folder(run), "--gtest_filter=RepeatablePlaythrough.OneRunIntoTheNamedFolder");
        if (HasFatalFailure()) return;
    }
    ExpectTheSamePictures(Folder("process_a"), Folder("process_b"), 5);
}

// The whole game played with the mouse, twice in one process and once in each of two more. Too long
// for the sanitized tree, which replays the opening above.
#if !QOVATEST_UNDER_ASAN
constexpr const char* kWholeGameShots = "QOVA_PLAYTHROUGH_SHOTS";
constexpr const char* kWholeMouseGame = "--gtest_filter=Hands/WholeGamePlaythroughTest.*/Mouse";

TEST(RepeatableWholeGame, TwoRunsInOneProcessTakeTheSamePictures) {
    RunChild(kWholeGameShots, Folder("whole_in_one"), std::string(kWholeMouseGame) + " --gtest_repeat=2");
    if (HasFatalFailure()) return;
    ExpectTheSamePictures(Folder("whole_in_one") + "/1", Folder("whole_in_one") + "/2", 30);
}

TEST(RepeatableWholeGame, TwoProcessesTakeTheSamePictures) {
    for (const char* run : {"whole_a", "whole_b"}) {
        RunChild(kWholeGameShots, Folder(run), kWholeMouseGame);
        if (HasFatalFailure()) return;
    }
    ExpectTheSamePictures(Folder("whole_a") + "/1", Folder("whole_b") + "/1", 30);
}
#endif

// One run for the test above, only when it asks for one.
TEST(RepeatablePlaythrough, OneRunIntoTheNamedFolder) {
    const char* folder = std::getenv(kShotsVariable);
    if (!folder) GTEST_SKIP() << "a child run of the repeat test";
    PlayTheOpening(folder);
}

} // namespace RepeatablePlaythroughTests
