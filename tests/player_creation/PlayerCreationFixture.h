/*
 * Provides the setting in which the creation scene can run without the rest of the game: shipped
 * content, a fresh game state, input devices and an event system. SetUp installs these as shared
 * state and TearDown clears the state, texts and colours again. Tests call Open themselves, which
 * loads the scene and starts its root by hand.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/characters/generation/ColorData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/EventSystem.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "player_creation/PlayerCreationScenes.h"
#include "support/ShippedPack.h"
#include "support/screen/ScreenCheck.h"

namespace PlayerCreationTest {

// Every screenshot of these tests goes through here: checked, and written to "screenshots/<name>"
// under the build's test folder.
inline void SaveScreenshot(const std::string& name) { QOVATest::Screen::Shot(name); }

// The shipped tables and English texts, once per test run.
inline void LoadShippedContent() {
    // Set only when loading succeeds, so a failure is tried again by the next test. The texts
    // below are rebuilt on each call because TearDown removes them; a file that cannot be read is
    // skipped.
    static bool loaded = false;
    if (!loaded) loaded = QOVATest::LoadShippedPack(QOVA::SpreadsheetDatabase::Instance());
    auto strings = std::make_shared<QOVA::Model::GameTextStrings>();
    for (auto& file : QOVA::Model::StringsLanguageLoader::GetFileNamesForLanguage(QOVA::Model::GameLanguage::English))
        if (auto text = Platform::TextAssets::ReadNow(file)) QOVA::Model::StringsLanguageLoader::AddStringsFromFile(*strings, *text);
    QOVA::Model::GameText::SetStrings(strings);
}

// The real creation scene, headless, over a fresh game and the shipped content, without the
// persistent root (so nothing is written to disk).
class CreationFixture : public EngineTest::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        LoadShippedContent();
        // Two different classes share this name, and each needs its own Init. The second is
        // cleared first so that it starts empty.
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Clear();
        QOVA::ColorData::Init();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
    }
    void TearDown() override {
        // Clears the global only; the fixture's own pointer keeps the state alive until the
        // fixture is destroyed.
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GameText::SetStrings(nullptr);
        QOVA::ColorData::Clear();
        InputFixture::TearDown();
    }

    // Returns null if the scene is not found, has no root object, or its first one lacks the
    // component.
    QOVA::PlayerCreationSceneRoot* Open() {
        QOVA::PlayerCreationScenes::Register();
        Engine::SceneManager::LoadSceneAsync(QOVA::PlayerCreationScenes::SceneName);
        // The load is asynchronous, so a frame has to pass before the scene is looked up.
        app.RunFrame();
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName(QOVA::PlayerCreationScenes::SceneName);
        if (!scene || scene->RootCount() == 0) return nullptr;
        root = scene->RootObjects()[0]->GetComponent<QOVA::PlayerCreationSceneRoot>();
        if (!root) return nullptr;
        // Nothing else starts the root here, so both calls are made by hand, loading before
        // beginning.
        root->SceneLoaded(0);
        root->SceneBegin();
        app.RunFrame();
        return root;
    }
    void Tap(Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        // A frame between press and release lets the press be seen; otherwise both would fall into
        // the same frame.
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    }

    Engine::Keyboard* keyboard = nullptr;
    Engine::Gamepad* pad = nullptr;
    Engine::UI::EventSystem* events = nullptr;
    std::shared_ptr<QOVA::Model::GameState> state;
    // Null until Open has found the component.
    QOVA::PlayerCreationSceneRoot* root = nullptr;
};

} // namespace PlayerCreationTest
