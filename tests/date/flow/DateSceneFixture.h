#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/story/OrvaDataResourceManager.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/dilemmas/DilemmaStandIns.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DateScenes.h"
#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "date/flow/DateFailedSubSceneRoot.h"
#include "date/flow/DateSuccessSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/flow/DebugState.h"
#include "date/flow/DateScreenshot.h"
#include "date/flow/TaxiArriveSubSceneRoot.h"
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
#include "ui/UIChoiceBubble.h"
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

namespace DateTest {

// Counts the tutorial lines shown and dismisses each at once, as a quick player would.
class CountingTutorialDisplay : public QOVA::TutorialMessageDisplay {
public:
    std::vector<std::string> shown;
    void ShowMessage(QOVA::BelvyFaceType, const std::string& text, QOVA::BelvyMessagePosition,
                     std::function<void()> onFinished, bool) override {
        shown.push_back(text);
        if (onFinished) onFinished();
    }
};

// The game's root over the shipped pack (tables, English texts, stories) with a seeded game whose
// client and candidate are about to go on a date; the venue sets are the game's own.
class DateSceneFixture : public ::testing::Test {
protected:
    virtual int ScreenWidth() const { return 480; }
    virtual int ScreenHeight() const { return ScreenWidth() * 9 / 16; }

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
        Engine::SceneRegistry::Register("Empty", [](Engine::Scene&) {});
        QOVA::ShellScenes::Register();
        QOVA::DateScenes::Register();
        // Where a date that is not a match goes on.
        if (!Engine::SceneRegistry::Contains("DatingAgency"))
            Engine::SceneRegistry::Register("DatingAgency", [](Engine::Scene& scene) {
                Engine::GameObject::Create("DatingAgency", scene)->AddComponent<QOVA::PlaceholderSceneRoot>("DatingAgency");
            });
        if (!QOVA::PlayableSceneData::Contains(QOVA::DateScenes::AgencySet))
            QOVA::PlayableSceneData::Register(std::make_shared<QOVA::PlayableSceneData>(
                QOVA::DateScenes::AgencySet, std::vector<QOVA::SceneRef>{QOVA::SceneRef("DatingAgency")}));
        LoadSoundGroups();
        top = QOVA::Top::Create();
        ASSERT_NE(top, nullptr);
        top->SetTutorialDisplay(&tutorials);
        VXToolbox::RandomToolbox::ResetSeed(4242, 0);
        NewGame();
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

    void NewGame() {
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

    // The agency's hand-over: a date at the venue, then its scene set.
    void StartDate(QOVA::Model::DateVenue venue, bool goodWeather = true) {
        state->StartDate(venue);
        state->Date->IsGoodWeather = goodWeather;
        top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::DateScenes::VenueSetName(venue)));
        ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene(); }, 600));
        ASSERT_NE(Date(), nullptr);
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
    template <class T>
    bool WaitForScreen(int maxFrames = 900) {
        return app.RunUntil(
            [&] {
                auto* date = Date();
                return date && date->CurrentSubScene() && date->CurrentSubScene() == Sub<T>();
            },
            maxFrames);
    }

    void Tap(Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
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
    void UsePad() { Tap(pad->ButtonEast()); }

    // Plays the restaurant's stories as a player would: Enter on every line and on the focused
    // option of every choice, until `done`. The evening's breaks and walks run at four times the
    // speed, to keep the tests short.
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 3000) {
        const float scale = Engine::Time::TimeScale();
        Engine::Time::SetTimeScale(4);
        bool reached = false;
        for (int frame = 0; frame < maxFrames && !(reached = done()); ++frame) {
            auto* events = Engine::UI::EventSystem::Current();
            auto* focused = events ? events->CurrentSelectedGameObject() : nullptr;
            auto* restaurant = Sub<QOVA::RestaurantSubSceneRoot>();
            auto* bubble = restaurant ? restaurant->ChoiceBubble() : nullptr;
            // The bubble takes its choice once it has grown in.
            bool growing = bubble && bubble->GetGameObject()->ActiveInHierarchy() &&
                           bubble->GetTransform().LocalScale().x < 0.99f;
            // A dilemma's mini-game is played with a good result for the player.
            if (DilemmaStandIns::FinishWaiting(restaurant))
                app.RunFrame();
            else if (focused && focused->ActiveInHierarchy() && !growing)
                PressEnter();
            else
                app.RunFrame();
        }
        Engine::Time::SetTimeScale(scale);
        return reached;
    }
    bool PlayRestaurant() {
        return PlayUntil([&] {
            auto* date = Date();
            return date && date->CurrentSubScene() == Sub<QOVA::TaxiHomeSubSceneRoot>();
        });
    }

    // Plays the ride home's lines with Enter, as a player would, until its choice bubble has grown in
    // (true) or the date has left the ride; a choice on screen is left to the test.
    bool RideToChoice(int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            auto* taxi = Sub<QOVA::TaxiHomeSubSceneRoot>();
            auto* date = Date();
            if (!taxi || !date || date->CurrentSubScene() != taxi) return false;
            auto* bubble = taxi->ChoiceBubble();
            if (bubble && bubble->GetGameObject()->ActiveInHierarchy()) {
                if (bubble->GetTransform().LocalScale().x >= 0.99f) return true;
                app.RunFrame();
                continue;
            }
            auto* events = Engine::UI::EventSystem::Current();
            auto* focused = events ? events->CurrentSelectedGameObject() : nullptr;
            if (focused && focused->ActiveInHierarchy())
                PressEnter();
            else
                app.RunFrame();
        }
        return false;
    }
    // Plays the ride's lines until the date has moved on from it.
    bool RideToTheEnd(int maxFrames = 1200) {
        RideToChoice(maxFrames);
        auto* date = Date();
        return date && date->CurrentSubScene() != Sub<QOVA::TaxiHomeSubSceneRoot>();
    }

    static void SetOutcome(QOVA::Model::DateOutcome outcome) {
        const auto& s = QOVA::Model::GameState::Current();
        s->ClientDatingHistory->GetOrCreateHistoryWithCandidate(s->Candidate()->ID())->CurrentDate()->Outcome = outcome;
    }

    void Shot(const std::string& name) { SaveScreenshot(app, name); }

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

} // namespace DateTest
