/*
 * Gives the online tests a running headless game, a choice of service and the means to act as a
 * player. SetUp starts the application, moves the game's data to a temporary folder, loads the
 * content and sets a new game state; TearDown undoes this in an order that keeps pointers valid. A
 * test first calls UseScriptedService or UseTestService and then Open, because the sub-scene is
 * handed the chosen service while it is built. After that it presses, types and clicks, and uses
 * RunUntil to deliver queued answers and draw frames until the screen has caught up.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/online/OnlineMenuModals.h"
#include "menus/online/OnlineScenes.h"
#include "menus/online/OnlineSubSceneRoot.h"
#include "menus/online/UIConfirmationModalWindow.h"
#include "menus/online/UIErrorModalWindow.h"
#include "menus/online/UILoadingModalWindow.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/ColorData.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "online/BackendManager.h"
#include "online/ScriptedBackendClient.h"
#include "online/TestOnlineManager.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "shell/Top.h"
#include "support/LogCapture.h"
#include "support/PlayerInput.h"
#include "support/ShippedPack.h"
#include "support/ShippedTexts.h"
#include "support/screen/ScreenCheck.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStyles.h"

namespace OnlineScreenTest {

using Operation = QOVA::ScriptedBackendClient::Operation;
using Answer = QOVA::ScriptedBackendClient::Answer;

// The online sub-scene built as the game builds it, over the shipped pack and texts, with the
// game's root for input, a new game whose player has an avatar, and a service the test chooses:
// the backend service over a scripted client, or the offline test service with canned friends.
class OnlineScreenFixture : public ::testing::Test {
protected:
    // Virtual so that a derived fixture can choose another window shape; SetUp reads both before
    // the application exists.
    virtual int ScreenWidth() const { return 960; }
    virtual int ScreenHeight() const { return 540; }

    void SetUp() override {
        Engine::Application::Options options;
        options.headless = true;
        options.width = ScreenWidth();
        options.height = ScreenHeight();
        ASSERT_TRUE(app.Init(options));
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
        mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        // The former folder is kept for TearDown. The preferences are reloaded right after the
        // switch, so they come from the temporary folder and not from the one used before.
        _previousFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(_folder.Path());
        Platform::PreferenceStore::Reload();
        QOVA::Model::GameSettings::SetCurrent(std::make_shared<QOVA::Model::GameSettings>());
        // The flag is static, so the pack is loaded once per process and later tests reuse it. A
        // failed load leaves the flag false, and the next test tries again.
        if (!packLoaded) packLoaded = QOVATest::LoadShippedPack(QOVA::SpreadsheetDatabase::Instance());
        ASSERT_TRUE(packLoaded);
        Platform::ContentIndex::Rescan();
        Platform::MainQueue::Clear();
        // Two different types share this name, one in the model and one outside it, and each needs
        // its own Init.
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
        QOVATest::UseShippedTexts();
        QOVA::UIButtonStyles::RegisterSkinSprites();
        {
            QOVATest::LogCapture quiet; // groups without clips play a placeholder tone and say so
            Engine::AudioManager::LoadGroupsFile();
        }
        top = QOVA::Top::Create();
        ASSERT_NE(top, nullptr);
        // A fixed seed set just before the avatar is made gives the same random character in each
        // run, which keeps the screenshots comparable.
        VXToolbox::RandomToolbox::ResetSeed(4242, 0);
        state = std::make_shared<QOVA::Model::GameState>();
        state->Player.FirstName = "Ada";
        state->Player.Avatar = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*state->Player.Avatar, false);
        state->Progression.OnlineUnlocked = true;
        // The state is published last, when the player, the avatar and the unlocked online feature
        // are all in place.
        QOVA::Model::GameState::Set(state);
    }
    void TearDown() override {
        // The application shuts down before the services are released, because the scene holds a
        // plain pointer to the service. The queue is cleared after that, so no answer left in it
        // reaches the next test. The preferences are reloaded last, once the folder is the former
        // one again.
        QOVA::Model::GameState::Set(nullptr);
        Engine::InputSystem::Reset();
        app.Shutdown();
        service.reset();
        testService.reset();
        Platform::MainQueue::Clear();
        QOVA::Model::GameText::SetStrings(nullptr);
        Platform::DataFolder::SetPersistentPath(_previousFolder);
        Platform::PreferenceStore::Reload();
    }

    // The backend service over a scripted client; signed in as "me-1" when asked.
    void UseScriptedService(bool signedIn) {
        // The old scene goes first: it points to the service that is about to be replaced.
        DropScene();
        client = std::make_shared<QOVA::ScriptedBackendClient>();
        service = std::make_unique<QOVA::BackendManager>(client);
        service->Init();
        Platform::MainQueue::DrainAll();
        if (signedIn) {
            client->Queue(Operation::Authenticate,
                          Answer::Success(QOVA::ScriptedBackendClient::AuthenticationReply("me-1", "Me")));
            // The address and the password here do not matter, since the queued answer decides the
            // outcome. The drain after it delivers that answer before the service is asked whether
            // it is available.
            service->LogPlayerInWithEmailAndPassword(state->Online, "me@example.org", "unused", {});
            Platform::MainQueue::DrainAll();
            ASSERT_TRUE(service->IsAvailable());
        }
        online = service.get();
    }
    void UseTestService() {
        DropScene();
        testService = std::make_unique<QOVA::TestOnlineManager>();
        online = testService.get();
    }

    // A scene built before goes with the service it was given.
    void DropScene() {
        // Does nothing to the scene when none was built yet, so the first call of a test is
        // harmless. The close counter is not set back, so it runs on across the scenes of one
        // test.
        if (root) Engine::DestroyImmediate(root->GetGameObject());
        root = nullptr;
        closed.Reset();
    }

    // Builds the sub-scene, as the main menu's set loads it, and opens it.
    void Open() {
        // A service must have been chosen by now, because Build passes on whatever pointer is set,
        // null included.
        Build();
        Begin();
    }
    void Build() {
        Engine::Scene* scene = Engine::SceneManager::CreateScene("OnlineTest");
        QOVA::OnlineScenes::BuildScene(*scene);
        for (Engine::GameObject* go : scene->RootObjects())
            if (auto* found = go->GetComponent<QOVA::OnlineSubSceneRoot>()) root = found;
        ASSERT_NE(root, nullptr);
        // The service is handed over and the close event subscribed before SceneLoaded runs, so
        // both are in place for whatever the loading does.
        root->SetOnlineManager(online);
        closed = root->OnClosed.Subscribe([this] { ++closedCount; });
        root->SceneLoaded(0);
    }
    void Begin() {
        // A keyboard player, unless a test picks up the pad.
        Tap(*keyboard->Key("leftShift"));
        // The object is activated before SceneBegin, and one frame follows so that a test starts
        // from a screen that has been updated.
        root->GetGameObject()->SetActive(true);
        root->SceneBegin();
        app.RunFrame();
    }
    // Needs a built scene, since it asks the root for the menu.
    template <class T>
    T* Menu() const {
        T* menu = nullptr;
        root->TryGetMenu(menu);
        return menu;
    }
    QOVA::OnlineMenuModals* Modals() const {
        return root->GetGameObject()->GetComponentsInChildren<QOVA::OnlineMenuModals>(true).front();
    }
    QOVA::UIConfirmationModalWindow* Confirmation() const { return Modals()->Confirmation(); }
    QOVA::UIErrorModalWindow* Error() const { return Modals()->Error(); }
    QOVA::UILoadingModalWindow* Loading() const { return Modals()->Loading(); }
    // A missing label reads as empty text, so a comparison fails with a message instead of a
    // crash.
    static std::string Text(const Engine::UI::Label* label) { return label ? label->Text() : std::string(); }
    std::string ErrorHeader() const { return Text(Error()->GetParts().header); }
    std::string ErrorText() const { return Text(Error()->GetParts().description); }
    std::string ConfirmationHeader() const { return Text(Confirmation()->GetParts().header); }

    // Delivers the service's answers, frame by frame, until the condition holds.
    bool RunUntil(const std::function<bool()>& condition, int frames = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last. Each round delivers the answers first, so the frame that
        // follows can show them.
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Platform::MainQueue::DrainAll();
            app.RunFrame();
        }
        return condition();
    }
    // Runs the full count with no early end, for changes that have no condition to wait for.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Platform::MainQueue::DrainAll();
            app.RunFrame();
        }
    }

    // Input as a player gives it.
    void Tap(Engine::InputControl& control) {
        // Press and release fall in separate frames, so the game sees a button go down and come up
        // again. One tap therefore takes two frames.
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    }
    void Key(SDL_Keycode key) {
        QOVATest::PressKey(app, key);
    }
    // Sends the text as one SDL event instead of single keys. The event has a fixed buffer of 32
    // bytes, so at most 31 bytes of text fit and the rest is cut off. A field must have the focus
    // already.
    void Type(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
        SDL_PushEvent(&e);
        app.RunFrame();
    }
    // A click of the pointer at the object's centre, as the window reports it.
    void ClickAt(Engine::GameObject* object) {
        // The click is aimed at a point of the screen and not at the object, so the object has to
        // be laid out and uncovered there.
        auto* rect = Engine::UI::RectTransform::Of(object);
        Engine::UI::EventSystem::Current()->Click(rect->ScreenRect().Center());
        app.RunFrame();
    }
    void Click(QOVA::UIButton* button) { ClickAt(button->GetGameObject()); }
    // Gives null both when nothing is selected and when there is no event system.
    Engine::GameObject* Selected() const {
        auto* events = Engine::UI::EventSystem::Current();
        return events ? events->CurrentSelectedGameObject() : nullptr;
    }

    // Draws one more frame first, so the picture holds the latest changes.
    void Shot(const std::string& name) {
        app.RunFrame();
        QOVATest::Screen::Shot(name);
    }

    static inline bool packLoaded = false;
    Engine::Application app;
    Engine::Keyboard* keyboard = nullptr;
    Engine::Mouse* mouse = nullptr;
    Engine::Gamepad* pad = nullptr;
    QOVA::Top* top = nullptr;
    std::shared_ptr<QOVA::Model::GameState> state;
    // Shared with the service, so a test can queue answers and count requests after the service
    // has been built.
    std::shared_ptr<QOVA::ScriptedBackendClient> client;
    std::unique_ptr<QOVA::BackendManager> service;
    std::unique_ptr<QOVA::TestOnlineManager> testService;
    // Not owned: it points into one of the two services above, whichever was chosen last.
    QOVA::OnlineManager* online = nullptr;
    QOVA::OnlineSubSceneRoot* root = nullptr;
    // Holds the subscription to the close event; resetting it ends the counting for that scene.
    Platform::Subscription closed;
    int closedCount = 0;
    // Created with the fixture, so its path is there when SetUp moves the game's data into it.
    QOVATest::TempDir _folder;
    std::string _previousFolder;
};

} // namespace OnlineScreenTest
