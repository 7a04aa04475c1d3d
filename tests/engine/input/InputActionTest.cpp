/*
 * Drives input actions from virtual devices through to their notifications. A JSON definition
 * becomes an asset, InputSystem queues presses and values, and Flush or a whole frame applies them
 * before the results are compared. Most checks read a shared log of "action.phase" entries, so the
 * order of notifications matters as much as their number. Recording has to start before the events
 * it should see, and an action reports nothing until it or its map is enabled. The hold test runs
 * frames because its outcome depends on time passing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputFixture.h"
#include "engine/input/InputSettings.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/Touchscreen.h"

using namespace Engine;

namespace {

// Parts of a composite carry only the action's name and no link to their composite, so they are
// listed right after it: b7 to b10 belong to the 2DVector b6, and b12 and b13 to the OneModifier
// b11. The leading semicolon in ";Pad" is deliberate input for the empty group check.
// ReadsTheDefinition counts these entries, so adding or removing a binding means updating its
// numbers.
const char* kActions = R"({
  "name": "Test",
  "maps": [{
    "name": "Play", "id": "m1",
    "actions": [
      {"name": "Jump", "type": "Button", "id": "a1", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
      {"name": "Hold", "type": "Value", "id": "a2", "expectedControlType": "", "processors": "", "interactions": "Hold", "initialStateCheck": true},
      {"name": "Aim", "type": "PassThrough", "id": "a3", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
      {"name": "Move", "type": "PassThrough", "id": "a4", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false},
      {"name": "Call", "type": "Button", "id": "a5", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false}
    ],
    "bindings": [
      {"name": "", "id": "b1", "path": "<Gamepad>/{Submit}", "groups": ";Pad", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b2", "path": "<Keyboard>/space", "groups": "Keys", "action": "Jump", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b3", "path": "<Gamepad>/buttonSouth", "groups": "Pad", "action": "Hold", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b4", "path": "<Gamepad>/leftStick", "processors": "StickDeadzone", "groups": "Pad", "action": "Aim", "isComposite": false, "isPartOfComposite": false},
      {"name": "", "id": "b5", "path": "<Mouse>/position", "groups": "Keys", "action": "Aim", "isComposite": false, "isPartOfComposite": false},
      {"name": "Keys", "id": "b6", "path": "2DVector", "groups": "", "action": "Move", "isComposite": true, "isPartOfComposite": false},
      {"name": "up", "id": "b7", "path": "<Keyboard>/w", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
      {"name": "up", "id": "b8", "path": "<Keyboard>/upArrow", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
      {"name": "down", "id": "b9", "path": "<Keyboard>/s", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
      {"name": "right", "id": "b10", "path": "<Keyboard>/d", "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": true},
      {"name": "One Modifier", "id": "b11", "path": "OneModifier", "groups": "", "action": "Call", "isComposite": true, "isPartOfComposite": false},
      {"name": "modifier", "id": "b12", "path": "<Gamepad>/leftShoulder", "groups": "Pad", "action": "Call", "isComposite": false, "isPartOfComposite": true},
      {"name": "binding", "id": "b13", "path": "<Gamepad>/buttonWest", "groups": "Pad", "action": "Call", "isComposite": false, "isPartOfComposite": true}
    ]
  }],
  "controlSchemes": [
    {"name": "Pad", "bindingGroup": "Pad", "devices": [{"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}]},
    {"name": "Keys", "bindingGroup": "Keys", "devices": [{"devicePath": "<Keyboard>", "isOptional": true, "isOR": false}, {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}]}
  ]
})";

// Gives each test a freshly parsed asset, so actions enabled or bindings filtered in one test
// cannot leak into the next.
class InputActionTest : public EngineTest::InputFixture {
protected:
    // The base set-up runs first so that the application and input system are ready before the
    // asset is built. A definition that fails to parse ends the set-up with a fatal failure, and
    // the test body is then not run.
    void SetUp() override {
        InputFixture::SetUp();
        asset = InputActionAsset::FromJson(kActions);
        ASSERT_NE(asset, nullptr);
    }
    // Runs in the reverse order of SetUp: the asset goes while the input system is still attached,
    // and only then is the input reset. The handles in subs stay until the fixture object itself
    // is destroyed.
    void TearDown() override {
        asset.reset();
        InputFixture::TearDown();
    }
    // Writes "<action>.<phase>" for every notification of the action.
    void Record(const std::string& path) {
        InputAction* action = asset->FindAction(path);
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, and its
        // log simply stays without entries for this action.
        ASSERT_NE(action, nullptr) << path;
        // Builds one callback per phase. The inner lambda outlives this call, so it copies the
        // action pointer and the phase pointer instead of referring to locals; the phase stays
        // valid because it is a string literal.
        auto note = [this, action](const char* phase) {
            return [this, action, phase](const InputActionCallbackContext&) {
                log.push_back(action->Name() + "." + phase);
            };
        };
        // All three phases write to the same log, which is how a test sees their relative order,
        // and also that of several recorded actions.
        subs.push_back(action->OnStarted.Subscribe(note("started")));
        subs.push_back(action->OnPerformed.Subscribe(note("performed")));
        subs.push_back(action->OnCanceled.Subscribe(note("canceled")));
    }
    std::unique_ptr<InputActionAsset> asset;
    std::vector<std::string> log;
    // Keeps the handles beyond the call that made them, so that recording lasts for the whole
    // test.
    std::vector<Subscription> subs;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(InputActionTest, ReadsTheDefinition) {
    EXPECT_EQ(asset->Name(), "Test");
    ASSERT_EQ(asset->ActionMaps().size(), 1u);
    EXPECT_EQ(asset->BindingCount(), 13u);
    // One action can be found by map and name, by bare name in any case, or by its id, as "a3"
    // shows on the next line.
    EXPECT_EQ(asset->FindAction("Play/Jump"), asset->FindAction("jump"));
    EXPECT_EQ(asset->FindAction("a3")->Name(), "Aim");
    EXPECT_EQ(asset->FindAction("Play/Nothing"), nullptr);
    EXPECT_EQ(asset->FindAction("Jump")->Bindings().size(), 2u);
    // The composite entry counts as a binding of its own: b6 and its four parts make five.
    EXPECT_EQ(asset->FindAction("Move")->Bindings().size(), 5u);
    // Empty group entries are ignored.
    EXPECT_TRUE(asset->FindAction("Jump")->Bindings()[0]->InGroup("Pad"));
    EXPECT_EQ(asset->FindAction("Jump")->Bindings()[0]->GroupList(), std::vector<std::string>{"Pad"});
    // Text that is not JSON gives a null asset and no exception, which is the result SetUp guards
    // against.
    EXPECT_EQ(InputActionAsset::FromJson("not json"), nullptr);
}

TEST_F(InputActionTest, ButtonGoesStartedPerformedAndCanceled) {
    auto* pad = InputSystem::AddDevice<Gamepad>();
    // Jump's pad binding names the usage {Submit} and not a button, so this test also relies on
    // the south button carrying that usage.
    Record("Jump");
    asset->FindActionMap("Play")->Enable();
    InputSystem::Press(pad->ButtonSouth());
    Flush();
    // A plain button has no waiting time, so one press yields both phases within a single Flush.
    EXPECT_EQ(log, (Log{"Jump.started", "Jump.performed"}));
    EXPECT_TRUE(asset->FindAction("Jump")->IsPressed());
    EXPECT_EQ(asset->FindAction("Jump")->ActiveControl(), &pad->ButtonSouth());
    InputSystem::Release(pad->ButtonSouth());
    Flush();
    EXPECT_EQ(log.back(), "Jump.canceled");
    // Off: nothing.
    log.clear();
    asset->FindActionMap("Play")->Disable();
    // The button was released above, so this press is a real change and the empty log comes from
    // the map being off.
    InputSystem::Press(pad->ButtonSouth());
    Flush();
    EXPECT_TRUE(log.empty());
}

TEST_F(InputActionTest, HoldIsPerformedAfterTheHoldTime) {
    auto* pad = InputSystem::AddDevice<Gamepad>();
    Record("Hold");
    // Enables the one action without its map. Jump is bound to the same button but stays off.
    asset->FindAction("Hold")->Enable();
    InputSystem::Press(pad->ButtonSouth());
    app.RunFrame();
    EXPECT_EQ(log, (Log{"Hold.started"}));
    // Turns the hold time into frames at 60 to the second. The cast drops any fraction, and two
    // extra frames carry the count past the limit: a hold time of 0.5 would give 30 + 2 = 32
    // frames.
    app.RunFrames(static_cast<int>(InputSettings::Current().defaultHoldTime * 60) + 2);
    EXPECT_EQ(log, (Log{"Hold.started", "Hold.performed"}));
    InputSystem::Release(pad->ButtonSouth());
    app.RunFrame();
    EXPECT_EQ(log.back(), "Hold.canceled");
    // A short press is canceled without being performed.
    log.clear();
    // Only one frame passes between press and release, so the hold time must be longer than that
    // for this half to mean anything.
    InputSystem::Press(pad->ButtonSouth());
    app.RunFrame();
    InputSystem::Release(pad->ButtonSouth());
    app.RunFrame();
    EXPECT_EQ(log, (Log{"Hold.started", "Hold.canceled"}));
}

TEST_F(InputActionTest, PassThroughFollowsEveryChangeAndTheDeadzone) {
    auto* pad = InputSystem::AddDevice<Gamepad>();
    auto* mouse = InputSystem::AddDevice<Mouse>();
    InputAction* aim = asset->FindAction("Aim");
    Record("Aim");
    aim->Enable();
    InputSystem::QueueValue(mouse->Position(), Platform::Vector2{10, 20});
    // Both positions are queued before a single Flush, and each still gives its own notification;
    // merging them would lose the first. A pass-through action also sends performed with no
    // started before it.
    InputSystem::QueueValue(mouse->Position(), Platform::Vector2{11, 20});
    Flush();
    EXPECT_EQ(log, (Log{"Aim.performed", "Aim.performed"}));
    EXPECT_EQ(aim->ReadVector2(), (Platform::Vector2{11, 20}));
    // Inside the dead zone the stick reads as rest.
    log.clear();
    InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{0.05f, 0});
    Flush();
    EXPECT_TRUE(log.empty());
    InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{1, 0});
    Flush();
    ASSERT_EQ(log, (Log{"Aim.performed"}));
    // The stick value has passed through the StickDeadzone processor, so it is compared with a
    // tolerance, while the unprocessed mouse position above is compared exactly.
    EXPECT_NEAR(aim->ReadVector2().x, 1.0f, 1e-5);
    EXPECT_EQ(aim->ActiveControl(), &pad->LeftStick());
    // Going back to rest ends the action with canceled, unlike the small movement above, which
    // never left rest and so reported nothing.
    InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{0, 0});
    Flush();
    EXPECT_EQ(log.back(), "Aim.canceled");
}

TEST_F(InputActionTest, InitialStateCheckReportsControlsAlreadyMoved) {
    auto* pad = InputSystem::AddDevice<Gamepad>();
    InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{0, 1});
    InputSystem::Press(pad->ButtonSouth());
    // The stick and button must already be in their new state before the map is enabled; otherwise
    // Aim would be reacting to an ordinary change and the initial check would go untested.
    Flush();
    Record("Aim");
    Record("Jump");
    // This also enables Hold, which checks its initial state and uses the same button, but it is
    // not recorded and so leaves no trace in the log.
    asset->FindActionMap("Play")->Enable();
    Flush();
    // Aim checks its initial state; Jump, without the check, waits for its button to change.
    EXPECT_EQ(log, (Log{"Aim.performed"}));
    // The button is still down, so it has to go up before it can be pressed again. Jump had not
    // started, so the release adds no canceled entry.
    InputSystem::Release(pad->ButtonSouth());
    InputSystem::Press(pad->ButtonSouth());
    Flush();
    EXPECT_EQ(log, (Log{"Aim.performed", "Jump.started", "Jump.performed"}));
}

TEST_F(InputActionTest, CompositesCombineTheirParts) {
    auto* keyboard = InputSystem::AddDevice<Keyboard>();
    auto* pad = InputSystem::AddDevice<Gamepad>();
    InputAction* move = asset->FindAction("Move");
    InputAction* call = asset->FindAction("Call");
    std::vector<Platform::Vector2> moves;
    subs.push_back(
        move->OnPerformed.Subscribe([&](const InputActionCallbackContext& c) { moves.push_back(c.ReadVector2()); }));
    Record("Call");
    asset->FindActionMap("Play")->Enable();

    // Both keys are bound to the same "up" part, and either alone must give (0, 1). Each is
    // released before the next is pressed, so neither can stand in for the other.
    for (const char* key : {"w", "upArrow"}) {
        InputSystem::Press(*keyboard->Key(key));
        Flush();
        ASSERT_FALSE(moves.empty()) << key;
        EXPECT_EQ(moves.back(), (Platform::Vector2{0, 1})) << key;
        InputSystem::Release(*keyboard->Key(key));
        Flush();
    }
    InputSystem::Press(*keyboard->Key("w"));
    InputSystem::Press(*keyboard->Key("s"));
    Flush();
    // Opposite parts cancel out: up adds 1 and down takes it away, leaving (0, 0).
    EXPECT_EQ(move->ReadVector2(), (Platform::Vector2{0, 0}));
    InputSystem::Press(*keyboard->Key("d"));
    Flush();
    // W and S are still held, so the vertical part stays at 0 and D alone gives (1, 0).
    EXPECT_EQ(move->ReadVector2(), (Platform::Vector2{1, 0}));

    // The modifier must be held for the binding to count.
    InputSystem::Press(pad->ButtonWest());
    Flush();
    EXPECT_TRUE(log.empty());
    // West is released first so that its next press comes after the modifier's. The shoulder is
    // queued ahead of it because events are applied in order.
    InputSystem::Release(pad->ButtonWest());
    InputSystem::Press(pad->LeftShoulder());
    InputSystem::Press(pad->ButtonWest());
    Flush();
    EXPECT_EQ(log, (Log{"Call.started", "Call.performed"}));
    // The action reports the button that triggered it, not the modifier held with it.
    EXPECT_EQ(call->ActiveControl(), &pad->ButtonWest());
}

TEST_F(InputActionTest, DisabledOrRemovedDevicesCancelWhatTheyDrive) {
    auto* pad = InputSystem::AddDevice<Gamepad>();
    Record("Jump");
    asset->FindAction("Jump")->Enable();
    InputSystem::Press(pad->ButtonSouth());
    Flush();
    InputSystem::DisableDevice(pad);
    // No Flush comes in between: disabling the device cancels the action within the call itself.
    // Removing it further down does the same.
    EXPECT_EQ(log.back(), "Jump.canceled");
    log.clear();
    InputSystem::Press(pad->ButtonSouth());
    Flush();
    EXPECT_TRUE(log.empty());
    InputSystem::EnableDevice(pad);
    InputSystem::Press(pad->ButtonSouth());
    Flush();
    // The log was cleared after the cancel, so this exact pair shows that the action starts once,
    // and only once, after the device is enabled again.
    EXPECT_EQ(log, (Log{"Jump.started", "Jump.performed"}));
    InputSystem::RemoveDevice(pad);
    EXPECT_EQ(log.back(), "Jump.canceled");
    EXPECT_TRUE(Gamepad::All().empty());
}

TEST_F(InputActionTest, NotificationsForButtonsAndDevices) {
    std::vector<std::string> seen;
    // The callbacks write to seen by reference. It is declared before both handles and is
    // therefore destroyed after them.
    auto a = InputSystem::OnAnyButtonPress().Subscribe([&](InputControl& c) { seen.push_back(c.Name()); });
    auto d = InputSystem::OnDeviceChange().Subscribe([&](InputDevice* dev, InputDeviceChange change) {
        seen.push_back(dev->Layout() + (change == InputDeviceChange::Added ? "+" : "-"));
    });
    // The device is added after the subscription, so its own arrival is the first entry, under the
    // layout name of its family.
    auto* pad = InputSystem::AddDevice<Gamepad>(GamepadFamily::PlayStation);
    InputSystem::Press(pad->ButtonNorth());
    InputSystem::Press(pad->ButtonNorth());                                // already down
    InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{0.1f, 0}); // not a press
    Flush();
    // North is still down when the pad goes, yet the removal adds only the device entry.
    InputSystem::RemoveDevice(pad);
    EXPECT_EQ(seen, (std::vector<std::string>{"DualShockGamepad+", "buttonNorth", "DualShockGamepad-"}));
}

TEST_F(InputActionTest, PrimaryTouchFollowsTheFirstFinger) {
    auto* touch = InputSystem::AddDevice<Touchscreen>();
    InputSystem::QueueTouch(*touch, 0, true, {5, 6});
    // A second finger lands while the first is down and must not take over the primary position.
    InputSystem::QueueTouch(*touch, 1, true, {50, 60});
    Flush();
    EXPECT_TRUE(touch->PrimaryTouchPress().IsPressed());
    EXPECT_EQ(touch->PrimaryTouchPosition().ReadVector2(), (Platform::Vector2{5, 6}));
    EXPECT_EQ(touch->Control("position")->ReadVector2(), (Platform::Vector2{5, 6}));
    InputSystem::QueueTouch(*touch, 0, false, {5, 6});
    Flush();
    // Lifting the first finger ends the primary touch even though the second is still down; it is
    // not handed on.
    EXPECT_FALSE(touch->PrimaryTouchPress().IsPressed());
    EXPECT_TRUE(touch->Touch(1)->Child("press")->IsPressed());
}

TEST_F(InputActionTest, PlayerInputSwitchesSchemesByTheDeviceUsed) {
    auto* pad = InputSystem::AddDevice<Gamepad>();
    auto* keyboard = InputSystem::AddDevice<Keyboard>();
    auto* mouse = InputSystem::AddDevice<Mouse>();
    GameObject* go = GameObject::Create("Player");
    auto* player = go->AddComponent<PlayerInput>();
    // The component is switched off while its actions and the subscription are put in place, so
    // that the first choice of scheme, made on enabling, is also caught in schemes.
    player->SetEnabled(false);
    player->SetActions(InputActionAsset::FromJson(kActions));
    std::vector<std::string> schemes;
    auto s = player->OnControlsChanged.Subscribe([&](PlayerInput& p) { schemes.push_back(p.CurrentControlScheme()); });
    player->SetEnabled(true);
    // The mouse came last.
    EXPECT_EQ(player->CurrentControlScheme(), "Keys");
    // The scheme marks the keyboard as optional, but it is paired because it is there.
    EXPECT_EQ(player->PairedDevices(), (std::vector<InputDevice*>{keyboard, mouse}));
    InputSystem::Press(pad->ButtonSouth());
    Flush();
    EXPECT_EQ(player->CurrentControlScheme(), "Pad");
    // Its own actions keep only the scheme's bindings.
    auto controls = player->FindAction("Jump")->Controls();
    // Jump also has a binding to the space key in the group "Keys", which is left out while "Pad"
    // is current.
    EXPECT_EQ(controls, (std::vector<InputControl*>{&pad->ButtonSouth()}));
    player->SetNeverAutoSwitchControlSchemes(true);
    InputSystem::QueueValue(mouse->Position(), Platform::Vector2{3, 3});
    Flush();
    EXPECT_EQ(player->CurrentControlScheme(), "Pad");
    player->SetNeverAutoSwitchControlSchemes(false);
    // The position differs from the (3, 3) sent before, so it counts as a new use of the mouse now
    // that switching is allowed again.
    InputSystem::QueueValue(mouse->Position(), Platform::Vector2{4, 4});
    Flush();
    EXPECT_EQ(player->CurrentControlScheme(), "Keys");
    // The mouse movement made while switching was off adds no entry, so only three changes are
    // seen.
    EXPECT_EQ(schemes, (std::vector<std::string>{"Keys", "Pad", "Keys"}));
    player->DeactivateInput();
    EXPECT_FALSE(player->InputIsActive());
    EXPECT_FALSE(player->FindAction("Jump")->Enabled());
}
