#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/story/StoryContext.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateScenes.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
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
#include "shell/PlaceholderSceneRoot.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/TutorialMessageDisplay.h"
#include "support/LogCapture.h"
#include "support/ShippedGameData.h"
#include "support/ShippedPack.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIButton.h"

namespace EveryMiniGame {

// The hostess's tutorial lines, each dismissed at once as a quick player would.
class QuickTutorials : public QOVA::TutorialMessageDisplay {
public:
    void ShowMessage(QOVA::BelvyFaceType, const std::string&, QOVA::BelvyMessagePosition, std::function<void()> onFinished,
                     bool) override {
        if (onFinished) onFinished();
    }
};

// The game's root over the shipped pack (tables, English texts, stories, the venues' scene sets) and a
// seeded game whose client and candidate go on a date, as the agency hands them over.
class DateGamesFixture : public ::testing::Test {
protected:
    static constexpr std::int32_t kSeed = 4242;

    void SetUp() override {
        Engine::Application::Options options;
        options.headless = true;
        options.width = 480;
        options.height = 270;
        ASSERT_TRUE(app.Init(options));
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        _previousFolder = Platform::DataFolder::PersistentPath();
        ASSERT_TRUE(QOVATest::BootShippedGameData(_folder.Path(), packLoaded));
        Engine::SceneRegistry::Register("Empty", [](Engine::Scene&) {});
        QOVA::ShellScenes::Register();
        QOVA::DateScenes::Register();
        // Where a date that is not a match goes on: the agency, which is not under test here.
        if (!Engine::SceneRegistry::Contains("DatingAgency"))
            Engine::SceneRegistry::Register("DatingAgency", [](Engine::Scene& scene) {
                Engine::GameObject::Create("DatingAgency", scene)->AddComponent<QOVA::PlaceholderSceneRoot>("DatingAgency");
            });
        if (!QOVA::PlayableSceneData::Contains(QOVA::DateScenes::AgencySet))
            QOVA::PlayableSceneData::Register(std::make_shared<QOVA::PlayableSceneData>(
                QOVA::DateScenes::AgencySet, std::vector<QOVA::SceneRef>{QOVA::SceneRef("DatingAgency")}));
        {
            QOVATest::LogCapture quiet; // groups without clips play a placeholder tone and say so
            Engine::AudioManager::LoadGroupsFile();
        }
        top = QOVA::Top::Create();
        ASSERT_NE(top, nullptr);
        top->SetTutorialDisplay(&tutorials);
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

    // A new seeded game: the same seed makes the same couple and the same evening up to the first
    // result that differs.
    void NewGame(std::int32_t seed = kSeed) {
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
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
        // Enough for every paid hint of an evening.
        state->Player.SetCoins(1000);
    }

    // The agency's hand-over: the dilemmas drawn from these rotations, then the venue's scene set.
    void StartDate(const std::string& midKey, const std::string& endKey,
                   QOVA::Model::DateVenue venue = QOVA::Model::DateVenue::British) {
        state->Progression.MidDateDilemmasUnlocked = {midKey};
        state->Progression.EndDateDilemmasUnlocked = {endKey};
        state->StartDate(venue);
        state->Date->IsGoodWeather = true;
        top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::DateScenes::VenueSetName(venue)));
        ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Date(); }, 900));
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
    QOVA::RestaurantSubSceneRoot* Restaurant() const {
        auto* date = Date();
        auto* restaurant = Sub<QOVA::RestaurantSubSceneRoot>();
        return date && restaurant && date->CurrentSubScene() == restaurant ? restaurant : nullptr;
    }
    bool AtTaxiHome() const {
        auto* date = Date();
        return date && date->CurrentSubScene() && date->CurrentSubScene() == Sub<QOVA::TaxiHomeSubSceneRoot>();
    }

    // The Enter key as the window reports it, to the focused control.
    void PressEnter() {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = SDLK_RETURN;
        down.key.keysym.scancode = SDL_SCANCODE_RETURN;
        SDL_PushEvent(&down);
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        SDL_PushEvent(&up);
        app.RunFrame();
        app.RunFrame();
    }
    // A left click at the middle of a control, in window points.
    void Click(Engine::GameObject* target);

    // Plays the evening as a player at the keyboard: Enter on every line and on the focused option of
    // every choice (while `chooseLast` says so, a click on the bubble's last option instead), while `step`
    // gets each frame first and returns true when it played that frame itself. Until `done` or the frame
    // cap. The evening runs at four times its speed, to keep the test short.
    bool PlayEvening(const std::function<bool()>& done, const std::function<bool()>& step,
                     const std::function<bool()>& chooseLast = {}, int maxFrames = 12000);

    static inline bool packLoaded = false;
    Engine::Application app;
    Engine::Keyboard* keyboard = nullptr;
    Engine::Gamepad* pad = nullptr;
    QOVA::Top* top = nullptr;
    QuickTutorials tutorials;
    std::shared_ptr<QOVA::Model::GameState> state;
    std::shared_ptr<QOVA::Model::Character> client, candidate;
    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

} // namespace EveryMiniGame
