#pragma once
#include "agency/AgencySceneFixture.h"
#include "characters/CharacterSecretModeHelper.h"
#include "engine/input/Mouse.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "menus/MenuScenes.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/MenuScreenshot.h"
#include "shell/ShellScenes.h"
#include "ui/UIButton.h"

namespace MenuTest {

// The main menu of a created player over the shipped pack, with the hostess's lines dismissed at once.
class MainMenuStreetFixture : public AgencyTest::AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 640; }
    void SetUp() override {
        AgencySceneFixture::SetUp();
        if (HasFatalFailure()) return;
        QOVA::MenuScenes::Register();
        mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
        state->Player.Avatar = MakeCharacter(false);
        state->Player.HasCreatedCharacter = true;
        state->Player.Level = level;
        // This visit's check finds nothing new, so the menu shows at once.
        for (int i = 0; i < 30; ++i) {
            const auto keys = state->Progression.CheckProgression(state->Player);
            if (keys.empty()) break;
            // The building has every section its level brings.
            auto& agency = state->Progression.AgencyProgression;
            for (const auto& key : keys)
                if (key == QOVA::Model::Progression::AgencyUpgradeKey)
                    agency.SetUpgrade(static_cast<int>(agency.Upgrades.size()), 0, 0.96f, 0.87f, 0.74f, 1);
        }
        state->Player.CheckDailyReward();
    }
    void TearDown() override {
        QOVA::CharacterSecretModeHelper::SecretMode = QOVA::CharacterSecretMode::None;
        AgencySceneFixture::TearDown();
    }
    void OpenMenu() {
        top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::ShellScenes::MainMenuSet));
        ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Menu() && Menu()->GetParts().mainUI->ActiveSelf(); },
                                 900));
        app.RunFrames(5);
        // A mouse and keyboard player unless a test picks up the pad.
        MoveMouse({5, 5});
    }
    QOVA::MainMenuSceneRoot* Menu() const {
        QOVA::MainMenuSceneRoot* menu = nullptr;
        top->TryGetSceneRoot(menu, false);
        return menu;
    }
    Engine::UI::EventSystem* Events() const { return Engine::UI::EventSystem::Current(); }
    Engine::GameObject* Selected() const { return Events()->CurrentSelectedGameObject(); }
    // The focus put on the button, and Enter pressed on it, as a keyboard player does.
    void Choose(QOVA::UIButton* button) {
        ASSERT_NE(button, nullptr);
        Events()->SetSelectedGameObject(button->GetGameObject());
        Key(SDLK_RETURN);
    }
    // A mouse click where the scene object stands on screen.
    void ClickWorld(Engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        const Platform::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(object->GetTransform().Position());
        Events()->Click({at.x, at.y});
        app.RunFrame();
    }
    // A key of the virtual keyboard, as the input actions read it (the main menu's Cancel is Escape).
    void TapKey(const char* name) {
        Engine::InputControl* control = keyboard->Key(name);
        ASSERT_NE(control, nullptr) << name;
        Tap(*control);
    }
    void MoveMouse(Platform::Vector2 to) {
        Engine::InputSystem::QueueValue(mouse->Position(), to);
        app.RunFrame();
    }
    void Seconds(float seconds) { app.RunFrames(static_cast<int>(seconds * 60) + 1); }

    int level = 5;
    Engine::Mouse* mouse = nullptr;
};

} // namespace MenuTest
