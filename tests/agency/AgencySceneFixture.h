#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "agency/AgencyScreenshot.h"
#include "agency/flow/AgencyScenes.h"
#include "agency/flow/AgencyStandInSubScenes.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/flow/HotseatDateConfirmSubSceneRoot.h"
#include "agency/flow/HotseatSubSceneRoot.h"
#include "agency/flow/LobbySubSceneRoot.h"
#include "agency/venue_draw/DateEnvelopeMiniGame.h"
#include "agency/venue_draw/DateEnvelopeMiniGameSubScene.h"
#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateScenes.h"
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
#include "model/characters/generation/ColorData.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/TextAssets.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/TutorialMessageDisplay.h"
#include "support/LogCapture.h"
#include "support/ShippedGameData.h"
#include "support/ShippedPack.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"
#include "engine/ui/Button.h"
#include "agency/bio/UIBlackBook.h"

namespace AgencyTest {

// Records the hostess's lines and dismisses each at once, as a quick player would.
class CountingTutorialDisplay : public QOVA::TutorialMessageDisplay {
public:
    std::vector<std::string> shown;
    void ShowMessage(QOVA::BelvyFaceType, const std::string& text, QOVA::BelvyMessagePosition,
                     std::function<void()> onFinished, bool) override {
        shown.push_back(text);
        if (onFinished) onFinished();
    }
};

// The game's root over the shipped pack with a new game; the agency's and the venues' sets are the game's own.
class AgencySceneFixture : public ::testing::Test {
protected:
    virtual int ScreenWidth() const { return 320; }

    void SetUp() override {
        Engine::Application::Options options;
        options.headless = true;
        options.width = ScreenWidth();
        options.height = ScreenWidth() * 9 / 16;
        ASSERT_TRUE(app.Init(options));
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        _previousFolder = Platform::DataFolder::PersistentPath();
        ASSERT_TRUE(QOVATest::BootShippedGameData(_folder.Path(), packLoaded));
        QOVA::ShellScenes::Register();
        QOVA::DateScenes::Register();
        QOVA::AgencyScenes::Register();
        {
            QOVATest::LogCapture quiet; // groups without clips play a placeholder tone and say so
            Engine::AudioManager::LoadGroupsFile();
        }
        top = QOVA::Top::Create();
        ASSERT_NE(top, nullptr);
        top->SetTutorialDisplay(&tutorials);
        VXToolbox::RandomToolbox::ResetSeed(5858, 0);
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
    }
    void TearDown() override {
        if (top) top->SetTutorialDisplay(nullptr);
        QOVA::Model::GameState::Set(nullptr);
        Engine::InputSystem::Reset();
        app.Shutdown();
        QOVA::Model::GameText::SetStrings(nullptr);
        Platform::DataFolder::SetPersistentPath(_previousFolder);
        Platform::PreferenceStore::Reload();
    }

    std::shared_ptr<QOVA::Model::Character> MakeCharacter(bool client) {
        auto c = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*c, false);
        c->AddGameStateData(client);
        return c;
    }
    void CompleteADate() { state->Player.Stats.UpdateStat("datesCompleted", 1); }

    void OpenAgency() {
        top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::DateScenes::AgencySet));
        ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Agency(); }, 900));
    }
    QOVA::DatingAgencySceneRoot* Agency() const {
        QOVA::DatingAgencySceneRoot* root = nullptr;
        top->TryGetSceneRoot(root, false);
        return root;
    }
    template <class T>
    T* Sub() const {
        T* root = nullptr;
        top->TryGetSubSceneRoot(root, false);
        return root;
    }
    template <class T>
    bool IsCurrent() const {
        auto* agency = Agency();
        return agency && agency->CurrentSubScene() && agency->CurrentSubScene() == Sub<T>();
    }
    QOVA::LobbySubSceneRoot* Lobby() const { return Sub<QOVA::LobbySubSceneRoot>(); }
    bool WaitForWalkIn(int frames = 900) {
        return app.RunUntil([&] { return Lobby() && Lobby()->PlayedEnterAnimations(); }, frames);
    }
    std::string CurrentSceneName() const {
        auto* root = top->GetSceneRoot();
        return root ? root->GetGameObject()->GetScene()->Name() : std::string();
    }

    void Tap(Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    }
    // The Enter key as the window reports it, to the focused control.
    void PressEnter() { Key(SDLK_RETURN); }
    void Key(SDL_Keycode key) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = key;
        down.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&down);
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        SDL_PushEvent(&up);
        app.RunFrame();
        app.RunFrame();
    }

    void Shot(const std::string& name) { SaveScreenshot(app, name); }

    // Taps through the hot seat's story (skipping an introduction) until the black book is in.
    bool FinishHotseatStory(int frames = 900) {
        auto* seat = Sub<QOVA::HotseatSubSceneRoot>();
        if (!seat) return false;
        return app.RunUntil(
            [&] {
                if (seat->IsPlayingStory()) {
                    auto* skip = seat->GetParts().skipButton;
                    auto* tap = seat->GetParts().dialoguePlayer ? seat->GetParts().dialoguePlayer->continueButton.Get() : nullptr;
                    if (skip && skip->GetGameObject()->ActiveInHierarchy())
                        seat->SkipClientIntroButtonClicked();
                    else if (tap && tap->GetGameObject()->ActiveInHierarchy())
                        tap->Button()->Press();
                    return false;
                }
                auto* book = seat->GetParts().blackBook;
                return book && book->GetGameObject()->ActiveInHierarchy() &&
                       seat->GetParts().backButton->GetGameObject()->ActiveInHierarchy();
            },
            frames);
    }
    // The black book's choice, then the date button, as a player picks and asks for the date.
    void DateWith(const std::shared_ptr<QOVA::Model::Character>& candidate) {
        auto* seat = Sub<QOVA::HotseatSubSceneRoot>();
        ASSERT_NE(seat, nullptr);
        ASSERT_TRUE(FinishHotseatStory());
        seat->OnBlackBookCharacterSelected(candidate);
        seat->DateButtonClicked();
    }

    static inline bool packLoaded = false;
    Engine::Application app;
    Engine::Keyboard* keyboard = nullptr;
    Engine::Gamepad* pad = nullptr;
    QOVA::Top* top = nullptr;
    CountingTutorialDisplay tutorials;
    std::shared_ptr<QOVA::Model::GameState> state;
    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

} // namespace AgencyTest
