#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/state/GameState.h"
#include "platform/DataFolder.h"
#include "support/LogCapture.h"
#include "support/PlayerInput.h"
#include "tools/dev/DevSceneFixture.h"

namespace AuthoringTest {

// A developer scene of the content tools over the shipped tables, driven by the mouse and the keys;
// its files go to a temporary data folder.
class AuthoringScreenFixture : public DevTest::ShippedPackFixture {
protected:
    void SetUp() override {
        ShippedPackFixture::SetUp();
        ASSERT_TRUE(packLoaded);
        previousDataFolder = Platform::DataFolder::PersistentPath();
        Platform::DataFolder::SetPersistentPath(dir.Path());
        UsePack(true);
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        UsePack(false);
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        QOVA::SceneCharacter::VoicePlayer() = nullptr;
        Platform::DataFolder::SetPersistentPath(previousDataFolder);
        ShippedPackFixture::TearDown();
    }
    // With the shipped tables, or with none at all (a pack that did not load): an empty database,
    // as the game's own may hold tables an earlier test loaded.
    void UsePack(bool on) {
        static QOVA::SpreadsheetDatabase none;
        QOVA::Model::GenerationTable::UseDatabase(on ? pack : &none);
        GenerationTest::ForgetCaches();
        QOVA::ColorData::Clear();
        if (on) {
            QOVA::Model::ColorData::Init();
            QOVA::ColorData::Init();
        }
    }
    // A click at the middle of the object, as the pointer gives it.
    void Click(Engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto* rect = Engine::UI::RectTransform::Of(object);
        ASSERT_NE(rect, nullptr) << object->Name();
        Engine::UI::EventSystem::Current()->Click(rect->ScreenRect().Center());
        app.RunFrame();
    }
    void Click(const std::string& name) { Click(Engine::GameObject::Find(name)); }
    void Key(SDL_Keycode key) { QOVATest::PressKey(app, key); }
    // Lets the previews freeze into stills.
    void Settle() { app.RunFrames(20); }

    QOVATest::TempDir dir;
    std::string previousDataFolder;
    std::shared_ptr<QOVA::Model::GameState> state;
};

} // namespace AuthoringTest
