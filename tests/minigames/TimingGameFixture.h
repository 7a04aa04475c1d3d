/*
 * Builds a fresh headless application for each test, with input devices, input root, game state
 * and texts, and clears the process-wide settings again afterwards. The shipped tables are loaded
 * once and shared by all suites built on the fixture, because they live in static members. A
 * derived fixture calls this SetUp first and then builds its game on top; time moves just when a
 * test runs frames through RunSeconds, Tap, MoveMouse or Shot.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/ShippedTexts.h"
#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "input/InputGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/frame/InsufficientFundsMessage.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/CharacterPersonalityCreator.h"
#include "model/characters/generation/ColorData.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/progression/PlayerPearlsController.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/ContentIndex.h"
#include "platform/TextAssets.h"
#include "support/ShippedPack.h"
#include "ui/BelvyFace.h"

namespace MiniGameTest {

// A headless screen with the virtual devices, the input root and a current game, for the games
// that follow the pointer and holds. People are dressed from the shipped tables and the texts are
// the shipped English ones, so screenshots read as the game does; tests add the texts they check.
class TimingGameFixture : public ::testing::Test {
protected:
    // Runs once per derived suite, but the null check lets the first load serve them all. The
    // tables stay in memory until the process ends. A failed load is not tried again: packLoaded
    // stays false and each SetUp stops at its first assert.
    static void SetUpTestSuite() {
        if (!pack) {
            pack = new QOVA::SpreadsheetDatabase();
            packLoaded = QOVATest::LoadShippedPack(*pack);
        }
    }
    // Screenshots want the larger screen; the rest run faster on the small one.
    virtual int ScreenWidth() const { return 480; }

    void SetUp() override {
        ASSERT_TRUE(packLoaded) << "the shipped tables did not load";
        // The pack goes in before the caches are dropped, so a generator that reads anew finds
        // these tables.
        QOVA::Model::GenerationTable::UseDatabase(pack);
        ForgetCaches();
        // Two separate classes share the name ColorData, one in Model and one in QOVA, and each
        // needs its own Init.
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
        Engine::Application::Options options;
        options.headless = true;
        options.width = ScreenWidth();
        // Integer 16:9 height, rounded down: 480 gives 270 and 960 gives 540.
        options.height = ScreenWidth() * 9 / 16;
        ASSERT_TRUE(app.Init(options));
        Engine::InputSystem::Reset();
        // Needs the initialised app, and the devices below are added after the Reset so that it
        // does not remove them.
        Engine::InputSystem::Attach(app, false);
        Engine::Cursor::Reset();
        QOVA::BelvyFace::ResetFaceNumbers();
        Platform::ContentIndex::Rescan();
        keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
        mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
        touch = Engine::InputSystem::AddDevice<Engine::Touchscreen>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        CreateRoot();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
        // The game reads from this same object, so texts a test adds through strings after SetUp
        // still reach the labels.
        strings = QOVATest::ShippedStrings();
        QOVA::Model::GameText::SetStrings(strings);
        QOVA::InsufficientFundsMessage::InstallBoth();
        app.RunFrame();
    }
    // Lets go of the static feedback, texts and state while the application still exists, then
    // shuts it down. The time scale is static too, so a test that changed it would otherwise alter
    // the speed of the next.
    void TearDown() override {
        QOVA::PlayerCoinsController::SetFeedback(nullptr);
        QOVA::Model::PlayerPearlsController::SetFeedback(nullptr);
        QOVA::Model::GameText::SetStrings(nullptr);
        QOVA::Model::GameState::Set(nullptr);
        Engine::Time::SetTimeScale(1);
        Engine::InputSystem::Reset();
        Engine::Cursor::Reset();
        app.Shutdown();
        QOVA::BelvyFace::ResetFaceNumbers();
        QOVA::ColorData::Clear();
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        ForgetCaches();
    }
    // The generators keep what they read; another fixture's tables must not leak in.
    static void ForgetCaches() {
        QOVA::Model::CharacterCreator::ClearCachedProbabilities();
        QOVA::Model::CharacterPersonalityCreator::ClearCachedTopics();
    }

    void CreateRoot() {
        QOVATest::InputRootParts parts = QOVATest::CreateInputRoot();
        player = parts.player;
        manager = parts.manager;
        reader = parts.reader;
        root = parts.root;
    }
    // A base camera marked main, as a date's restaurant has.
    Engine::Camera* MainCamera(Platform::Vector3 position) {
        auto* camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        camera->GetTransform().SetPosition(position);
        camera->SetMain(true);
        return camera;
    }

    // Sixty frames a second, rounded to the nearest frame: 0.7 seconds make 42.5, cut to 42.
    // Without the half, a product a hair under a whole number would lose a frame.
    void RunSeconds(double seconds) { app.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Press and release each get a frame of their own, so the game sees the control down before it
    // goes up.
    void Tap(Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    }
    // Screen pixels with y up, as the pointer reports them.
    void MoveMouse(Platform::Vector2 to) {
        Engine::InputSystem::QueueValue(mouse->Position(), to);
        app.RunFrame();
    }
    // The extra frame draws what changed since the last one; it also moves the game on by that
    // frame.
    void Shot(const std::string& name) {
        app.RunFrame();
        SaveScreenshot(name);
    }
    QOVA::Model::Player& Player() { return state->Player; }

    // Inline, so the test sources that include this header share one pack and one flag.
    static inline QOVA::SpreadsheetDatabase* pack = nullptr;
    static inline bool packLoaded = false;

    Engine::Application app;
    Engine::PlayerInput* player = nullptr;
    QOVA::InputManager* manager = nullptr;
    QOVA::InputReader* reader = nullptr;
    QOVATest::TestRoot* root = nullptr;
    Engine::Keyboard* keyboard = nullptr;
    Engine::Mouse* mouse = nullptr;
    Engine::Touchscreen* touch = nullptr;
    Engine::Gamepad* pad = nullptr;
    Engine::UI::EventSystem* events = nullptr;
    std::shared_ptr<QOVA::Model::GameState> state;
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
};

} // namespace MiniGameTest
