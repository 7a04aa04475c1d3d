#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateScenes.h"
#include "date/flow/DebugState.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "shell/PlaceholderSceneRoot.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/TutorialMessageDisplay.h"
#include "support/LogCapture.h"
#include "support/PlayerInput.h"
#include "support/ShippedGameData.h"

namespace QOVATest {

// Records the hostess's tutorial lines and dismisses each at once, as a quick player would.
class CountingTutorialDisplay : public QOVA::TutorialMessageDisplay {
public:
    std::vector<std::string> shown;
    void ShowMessage(QOVA::BelvyFaceType, const std::string& text, QOVA::BelvyMessagePosition,
                     std::function<void()> onFinished, bool) override {
        shown.push_back(text);
        if (onFinished) onFinished();
    }
};

// The game's root over the shipped pack (tables, English texts, stories, the shell's and the date's
// scene sets), headless, with a keyboard and a pad. Each screen's fixture adds its scene sets and its
// game: the agency's, the date's, the date's mini-games'.
class GameSceneFixture : public ::testing::Test {
protected:
    virtual int ScreenWidth() const { return 480; }
    virtual int ScreenHeight() const { return ScreenWidth() * 9 / 16; }
    // The scene sets beyond the shell's and the date's.
    virtual void RegisterScenes() {}
    // The game the tests start with, once the root is there.
    virtual void StartGame() {}

    void SetUp() override {
        Engine::Application::Options options;
        options.headless = true;
        options.width = ScreenWidth();
        options.height = ScreenHeight();
        ASSERT_TRUE(app.Init(options));
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        _previousFolder = Platform::DataFolder::PersistentPath();
        ASSERT_TRUE(QOVATest::BootShippedGameData(_folder.Path(), packLoaded));
        QOVA::ShellScenes::Register();
        QOVA::DateScenes::Register();
        RegisterScenes();
        LoadSoundGroups();
        top = QOVA::Top::Create();
        ASSERT_NE(top, nullptr);
        top->SetTutorialDisplay(&tutorials);
        StartGame();
    }
    void TearDown() override {
        if (top) top->SetTutorialDisplay(nullptr);
        QOVA::DebugState::Clear();
        QOVA::DebugState::NewRandomSeedOnDateStart = false;
        QOVA::Model::GameState::Set(nullptr);
        Engine::InputSystem::Reset();
        app.Shutdown();
        QOVA::Model::GameText::SetStrings(nullptr);
        Platform::DataFolder::SetPersistentPath(_previousFolder);
        Platform::PreferenceStore::Reload();
    }

    static void LoadSoundGroups() {
        QOVATest::LogCapture quiet; // groups without clips play a placeholder tone and say so
        Engine::AudioManager::LoadGroupsFile();
    }
    // Where a date that is not a match goes on, for tests of the date without the agency.
    static void RegisterAgencyStandIn() {
        Engine::SceneRegistry::Register("Empty", [](Engine::Scene&) {});
        if (!Engine::SceneRegistry::Contains("DatingAgency"))
            Engine::SceneRegistry::Register("DatingAgency", [](Engine::Scene& scene) {
                Engine::GameObject::Create("DatingAgency", scene)
                    ->AddComponent<QOVA::PlaceholderSceneRoot>("DatingAgency");
            });
        if (!QOVA::PlayableSceneData::Contains(QOVA::DateScenes::AgencySet))
            QOVA::PlayableSceneData::Register(std::make_shared<QOVA::PlayableSceneData>(
                QOVA::DateScenes::AgencySet, std::vector<QOVA::SceneRef>{QOVA::SceneRef("DatingAgency")}));
    }

    // A new game whose client and candidate are about to go on a date (from the current seed).
    void NewCouple() {
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
        client = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*client, false);
        client->AddGameStateData(true);
        candidate = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*candidate, false);
        candidate->AddGameStateData(false);
        state->Lobby->LobbyList.push_back(client);
        state->Lobby->CandidatesList.push_back(candidate);
        state->SetClient(client);
        state->SetCandidate(candidate);
    }

    QOVA::DateSceneRoot* Date() const {
        QOVA::DateSceneRoot* root = nullptr;
        top->TryGetSceneRoot(root, false);
        return root;
    }
    template <class T>
    T* Sub() const {
        T* root = nullptr;
        top->TryGetSubSceneRoot(root, false);
        return root;
    }

    void Tap(Engine::InputControl& control) { QOVATest::TapControl(app, control); }
    // The key as the window reports it, to the focused control.
    void Key(SDL_Keycode key) { QOVATest::PressKey(app, key); }
    void PressEnter() { Key(SDLK_RETURN); }

    static inline bool packLoaded = false;
    Engine::Application app;
    Engine::Keyboard* keyboard = nullptr;
    Engine::Gamepad* pad = nullptr;
    QOVA::Top* top = nullptr;
    CountingTutorialDisplay tutorials;
    std::shared_ptr<QOVA::Model::GameState> state;
    std::shared_ptr<QOVA::Model::Character> client, candidate;
    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

} // namespace QOVATest
