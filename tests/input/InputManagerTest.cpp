/*
 * Checks that the input manager follows the device used last, turns action names in text into
 * button pictures for that device, and silences gamepads while input is frozen. Each test adds the
 * virtual devices, then the root, then drives the devices frame by frame and compares the
 * manager's state, its events or the captured log.
 */
#include <gtest/gtest.h>

#include "engine/input/Cursor.h"
#include "input/InputGameFixture.h"
#include "support/LogCapture.h"

using namespace QOVA;

namespace {

class InputManagerTest : public QOVATest::InputGameFixture {
protected:
    void TearDown() override {
        // The handlers capture locals of the test body by reference, and those are gone by now.
        // The subscriptions go first, before the base teardown could raise another event.
        subs.clear();
        InputGameFixture::TearDown();
    }
    std::vector<Engine::Subscription> subs;
};

} // namespace

TEST_F(InputManagerTest, InputTypeFollowsTheLastDeviceUsed) {
    AddAllDevices();
    CreateRoot();
    std::vector<InputType> changes;
    std::vector<Engine::InputDevice*> devices;
    // Subscribing after CreateRoot keeps the starting type out of the list, so the first entry is
    // the change made by the mouse.
    subs.push_back(manager->OnInputTypeChanged.Subscribe([&](InputType t) { changes.push_back(t); }));
    subs.push_back(manager->OnInputDeviceChanged.Subscribe([&](Engine::InputDevice* d) { devices.push_back(d); }));
    // The gamepad was added last.
    EXPECT_EQ(manager->CurrentInputType(), InputType::Gamepad);

    // Movement alone is enough to change the type; no button is needed. Mouse and keyboard show
    // and free the pointer, the gamepad hides and locks it.
    MoveMouse({10, 10});
    EXPECT_EQ(manager->CurrentInputType(), InputType::MouseKeyboard);
    EXPECT_EQ(manager->CurrentDevice(), mouse);
    EXPECT_TRUE(Engine::Cursor::Visible());
    EXPECT_EQ(Engine::Cursor::LockState(), Engine::CursorLockMode::None);

    Tap(pad->ButtonSouth());
    EXPECT_EQ(manager->CurrentInputType(), InputType::Gamepad);
    EXPECT_FALSE(Engine::Cursor::Visible());
    EXPECT_EQ(Engine::Cursor::LockState(), Engine::CursorLockMode::Locked);

    Engine::InputSystem::QueueTouch(*touch, 0, true, {5, 5});
    app.RunFrame();
    EXPECT_EQ(manager->CurrentInputType(), InputType::Touch);
    EXPECT_EQ(manager->CurrentDevice(), touch);

    Tap(*keyboard->Key("escape"));
    EXPECT_EQ(manager->CurrentInputType(), InputType::MouseKeyboard);
    EXPECT_EQ(manager->CurrentDevice(), keyboard); // the button press names its own device
    // One entry for each change of type, in order. Mouse and keyboard share one type, so telling
    // them apart takes CurrentDevice.
    EXPECT_EQ(changes, (std::vector<InputType>{InputType::MouseKeyboard, InputType::Gamepad, InputType::Touch,
                                               InputType::MouseKeyboard}));
    EXPECT_FALSE(devices.empty());
    // Pressing the same kind again raises nothing.
    Tap(*keyboard->Key("space"));
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(InputManagerTest, ReplaceInputTagsByDeviceFamily) {
    struct Case {
        Engine::GamepadFamily family;
        const char* expected;
    };
    // Only the PlayStation family has its own pictures here; Switch Pro and generic pads fall back
    // to the Xbox ones.
    for (const Case& c :
         {Case{Engine::GamepadFamily::Xbox, "Press <sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_A\"> now"},
          Case{Engine::GamepadFamily::PlayStation,
               "Press <sprite=\"ButtonPrompts_PlayStation\" name=\"PS_Cross\"> now"},
          Case{Engine::GamepadFamily::SwitchPro, "Press <sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_A\"> now"},
          Case{Engine::GamepadFamily::Generic, "Press <sprite=\"ButtonPrompts_Xbox\" name=\"Xbox_A\"> now"}}) {
        SCOPED_TRACE(static_cast<int>(c.family));
        // Each round starts over with a reset input system attached to the app again, new devices
        // and a new root, so a pad of the previous family can't answer for this one.
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        AddAllDevices(c.family);
        CreateRoot();
        // The tap makes the pad the current device, on which the prompt pictures depend.
        Tap(pad->ButtonSouth());
        ASSERT_EQ(manager->CurrentInputType(), InputType::Gamepad);
        EXPECT_EQ(manager->ReplaceInputTags("Press @UI/Submit now"), c.expected);
        // A word naming no action stays as written.
        EXPECT_EQ(manager->ReplaceInputTags("@Nothing/Here and @"), "@Nothing/Here and @");
        EXPECT_EQ(manager->ReplaceInputTags(""), "");
        // The old root must go before the next round builds another. From here until the next
        // CreateRoot, the fixture's root, player, manager and reader pointers must not be used.
        Engine::DestroyImmediate(root->GetGameObject());
    }
}

TEST_F(InputManagerTest, TouchShowsNoPrompts) {
    AddAllDevices();
    CreateRoot();
    Engine::InputSystem::QueueTouch(*touch, 0, true, {5, 5});
    app.RunFrame();
    ASSERT_EQ(manager->CurrentInputType(), InputType::Touch);
    // No prompt picture on a touch screen, and never the raw "@" word: the action's name.
    EXPECT_EQ(manager->ReplaceInputTags("@UI/Submit"), "[Submit]");
    // The bracketed name is for actions that exist. Words that match none keep their "@", under
    // touch as well.
    EXPECT_EQ(manager->ReplaceInputTags("@Refresh and @NoMap/NoAction"), "@Refresh and @NoMap/NoAction");
    // Only the text replacement falls back to a name. Asked directly, the manager gives an empty
    // tag and a null sprite, so callers must allow for both.
    EXPECT_EQ(manager->GetBindingSpriteTag("UI/Submit"), "");
    EXPECT_EQ(manager->GetBindingSprite(&reader->GetControls().UI().Submit()), nullptr);
    // Under mouse and keyboard the pause key has its prompt.
    Tap(*keyboard->Key("escape"));
    EXPECT_EQ(manager->GetBindingSpriteTag("Gameplay/Pause"),
              "<sprite=\"ButtonPrompts_MouseKeyboard\" name=\"Key_Escape\">");
    // The interface's cancel has no key of its own: a tip naming it shows the key that cancels
    // under another map (Escape), never "@UI/Cancel".
    EXPECT_EQ(manager->ReplaceInputTags("Press @UI/Cancel to go back."),
              "Press <sprite=\"ButtonPrompts_MouseKeyboard\" name=\"Key_Escape\"> to go back.");
}

TEST_F(InputManagerTest, BindingSpriteWarnsWhenTheDeviceHasNoControl) {
    AddAllDevices();
    CreateRoot();
    Tap(pad->ButtonSouth());
    auto sprite = manager->GetBindingSprite(&reader->GetControls().UI().Submit());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Xbox_A");
    // A null action is accepted and gives a null sprite.
    EXPECT_EQ(manager->GetBindingSprite(static_cast<Engine::InputAction*>(nullptr)), nullptr);
    // The capture begins after the earlier queries, so the message must come from the one for
    // Point, an action the gamepad has no control for.
    QOVATest::LogCapture log;
    EXPECT_EQ(manager->GetBindingSprite(&reader->GetControls().UI().Point()), nullptr);
    EXPECT_TRUE(log.Contains("No control found on device Xbox Controller for action: Point"));
}

// While input is frozen for a scene change the pad is switched off: its prompts are blank, without a
// warning for every label that asks, and come back with the input.
TEST_F(InputManagerTest, APadFrozenForASceneChangeShowsNoPromptAndLogsNothing) {
    AddAllDevices();
    CreateRoot();
    Tap(pad->ButtonSouth());
    manager->FreezeInput();
    QOVATest::LogCapture log;
    for (int ask = 0; ask < 3; ++ask)
        EXPECT_EQ(manager->GetBindingSprite(&reader->GetControls().UI().Submit()), nullptr);
    EXPECT_FALSE(log.Contains("No control found on device"));
    manager->UnfreezeInput();
    // No new press is needed after unfreezing: the pad is still the current device, so its picture
    // is back at once.
    auto sprite = manager->GetBindingSprite(&reader->GetControls().UI().Submit());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Xbox_A");
}

TEST_F(InputManagerTest, FreezingStopsGamepadsButNotTheMouse) {
    AddAllDevices();
    CreateRoot();
    int cheats = 0, taps = 0;
    subs.push_back(reader->OnCheat.Subscribe([&] { ++cheats; }));
    subs.push_back(reader->OnPrimaryTap.Subscribe([&](Platform::Vector2) { ++taps; }));
    // The capture must exist before FreezeInput, which writes its message during the call.
    QOVATest::LogCapture log;
    manager->FreezeInput();
    EXPECT_TRUE(manager->IsInputFrozen());
    EXPECT_TRUE(log.Contains("<color=yellow>Freezing Input</color>"));
    // A gamepad press made while frozen is dropped, not kept for later: cheats stays 0 here and
    // reaches 1 only through the new tap after UnfreezeInput. The mouse click still counts as a
    // tap.
    Tap(pad->ButtonWest());
    Tap(mouse->LeftButton());
    EXPECT_EQ(cheats, 0);
    EXPECT_EQ(taps, 1);
    manager->UnfreezeInput();
    EXPECT_FALSE(manager->IsInputFrozen());
    Tap(pad->ButtonWest());
    EXPECT_EQ(cheats, 1);
}

TEST_F(InputManagerTest, UnknownSchemeKeepsTheType) {
    AddAllDevices();
    CreateRoot();
    MoveMouse({1, 1});
    ASSERT_EQ(manager->CurrentInputType(), InputType::MouseKeyboard);
    int changes = 0;
    subs.push_back(manager->OnInputTypeChanged.Subscribe([&](InputType) { ++changes; }));
    EXPECT_FALSE(player->SwitchCurrentControlScheme("Nonsense"));
    EXPECT_EQ(manager->CurrentInputType(), InputType::MouseKeyboard);
    manager->BroadcastInputTypeRefresh();
    // The refused scheme raised no event, so the single one comes from BroadcastInputTypeRefresh,
    // which raises it although the type is the same.
    EXPECT_EQ(changes, 1);
    QOVATest::LogCapture log;
    manager->LogDevices();
    EXPECT_TRUE(log.Contains("Gamepad 0 is Xbox Controller"));
    // Devices are numbered from 0 in the order they were added: keyboard 0, mouse 1, touchscreen
    // 2, gamepad 3. Gamepads also have a count of their own, so the same pad is Gamepad 0.
    EXPECT_TRUE(log.Contains("Device 3 is Xbox Controller"));
}
