/*
 * Puts a headless app, three simulated input devices and the game's input root in place, so that
 * picker tests can drive the screen as a player would. SetUp builds the base scene first, then
 * input, then texts, and ends with a frame; TearDown clears the static text, input and cursor
 * state before the base scene goes. The helpers feed input and run frames in turn, because the app
 * takes in queued input as its frames run. Tests share the text table and may add to it after
 * SetUp.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ShippedTexts.h"
#include "engine/GameObject.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/Touchscreen.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"
#include "input/Controls.h"
#include "input/InputGameFixture.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/SoundLog.h"
#include "model/progression/ConversationType.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"

namespace MiniGameTest {

// Every conversation type in the order the unlocks follow; the pickers' tests unlock a prefix.
inline const std::vector<QOVA::Model::ConversationType> AllConversationTypes = {
    QOVA::Model::ConversationType::Interests,   QOVA::Model::ConversationType::Occupation,
    QOVA::Model::ConversationType::Horoscope,   QOVA::Model::ConversationType::Weather,
    QOVA::Model::ConversationType::Face,        QOVA::Model::ConversationType::Hairstyle,
    QOVA::Model::ConversationType::Clothing,    QOVA::Model::ConversationType::Activity,
    QOVA::Model::ConversationType::Controlling, QOVA::Model::ConversationType::Social,
    QOVA::Model::ConversationType::Tradition,   QOVA::Model::ConversationType::Romance,
    QOVA::Model::ConversationType::JuicySecrets};

// A wide headless screen with a current game, the currency messages, and the input root with
// a mouse, a touch screen and a gamepad, for the pickers and the wheel.
class ConversationPickerFixture : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        // Input and cursor state is static and outlives a fixture, so it is reset here as well as
        // in TearDown; leftovers from an earlier test would otherwise leak into this one.
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        Engine::Cursor::Reset();
        // The fixture keeps plain pointers to the devices and does not delete them. They are meant
        // for use between this point and the Reset in TearDown.
        mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
        touch = Engine::InputSystem::AddDevice<Engine::Touchscreen>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        QOVATest::InputRootParts parts = QOVATest::CreateInputRoot();
        manager = parts.manager;
        reader = parts.reader;
        root = parts.root;
        strings = QOVATest::ShippedStrings();
        // The topics' names as the pack gives them, so screenshots read as a player sees them.
        for (auto [key, text] :
             std::initializer_list<std::pair<const char*, const char*>>{{"#convname01", "Face"},
                                                                        {"#convname02", "Hairstyle"},
                                                                        {"#convname03", "Clothing"},
                                                                        {"#convname04", "Interests"},
                                                                        {"#convname05", "Occupation"},
                                                                        {"#convname06", "Horoscope"},
                                                                        {"#convname14", "Weather"},
                                                                        {"#convname15", "Juicy Secrets"}})
            strings->AddString(key, text);
        // The table stays reachable through the strings member, so a test can add further names
        // later, before it builds the screen that reads them.
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        // One frame runs so that what was created above has been through an update before the test
        // begins.
        app.RunFrame();
    }
    void TearDown() override {
        // GameText is static too, so the table is detached here and does not carry over to the
        // next test.
        QOVA::Model::GameText::SetStrings(nullptr);
        Engine::InputSystem::Reset();
        Engine::Cursor::Reset();
        MiniGameFixture::TearDown();
    }

    // The press and the release fall in separate frames. Sent within one frame, they could cancel
    // out for code that looks at the button's state once per frame.
    void Tap(Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    }
    // A click near the lower-left corner makes the mouse the latest device to give input; UsePad
    // does the same for the gamepad with its east button.
    void UseMouse() { ClickAt({4, 4}); }
    void UsePad() { Tap(pad->ButtonEast()); }
    // A mouse click at a screen point (pixels, origin lower-left).
    void ClickAt(Platform::Vector2 at) {
        // The pointer moves in a frame of its own, so it already rests on the target when the
        // button goes down.
        Engine::InputSystem::QueueValue(mouse->Position(), at);
        app.RunFrame();
        Tap(mouse->LeftButton());
    }
    // The result is in the same screen pixels that ClickAt takes. A rect at x 100 with a width of
    // 40 gives x 120.
    static Platform::Vector2 CentreOf(Engine::UI::RectTransform* rect) {
        Platform::Rect r = rect->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The extra frame lets changes made just before the call reach the picture.
    void Shot(const std::string& name) {
        app.RunFrame();
        SaveScreenshot(name);
    }
    // The limit is turned into frames at 60 a second and cut to a whole number: 0.5 seconds is 30
    // frames, the default 10 seconds is 600.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10) {
        return app.RunUntil(condition, static_cast<int>(seconds * 60));
    }

    Engine::Mouse* mouse = nullptr;
    Engine::Touchscreen* touch = nullptr;
    Engine::Gamepad* pad = nullptr;
    QOVA::InputManager* manager = nullptr;
    QOVA::InputReader* reader = nullptr;
    QOVATest::TestRoot* root = nullptr;
    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
};

} // namespace MiniGameTest
