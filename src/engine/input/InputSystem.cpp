/*
 * Turns SDL events and injected values into control changes, action updates and notifications.
 * HandleSdlEvent and the Queue methods append to one queue in the shared State; Update drains it
 * in order, and Apply stores each change, compares the controls before and after, raises the
 * events and evaluates the actions. Devices are added and removed at once rather than through the
 * queue. Handlers can run in the middle of an update and change devices, assets or the queue, so
 * device and asset pointers are checked against the registered lists again after callbacks.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <map>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSettings.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "platform/Log.h"

namespace Engine {

namespace {

// One queued input. For a touch, control stays null and value is the position; otherwise finger
// and down are unused, and a control that isn't a Vector2 takes only value.x.
struct Change {
    InputDevice* device = nullptr;
    InputControl* control = nullptr;
    Platform::Vector2 value;
    bool touch = false;
    int finger = 0;
    bool down = false;
};

// Everything the static methods share. The devices vector is the sole owner; the keyboard, mouse,
// touchscreen and gamepad pointers refer into it.
struct State {
    Application* app = nullptr;
    Subscription sdlEvents;
    Subscription beforeUpdate;
    bool systemDevices = false;
    bool controllersStarted = false;
    std::vector<std::unique_ptr<InputDevice>> devices;
    // Stamps from useCounter, not times: a larger number means a more recent use or addition.
    std::map<const InputDevice*, unsigned long long> lastUse;
    unsigned long long useCounter = 0;
    unsigned long long generation = 1;
    int nextDeviceId = 1;
    std::deque<Change> queue;
    std::vector<InputActionAsset*> assets;
    // By SDL instance id: the opened controller, which must be closed here, and the pad it feeds,
    // which belongs to devices.
    std::map<SDL_JoystickID, std::pair<SDL_GameController*, Gamepad*>> controllers;
    // SDL's finger ids mapped to touch slots from 0 to MaxTouches - 1, for fingers now on the
    // screen.
    std::map<SDL_FingerID, int> fingers;
    Keyboard* keyboard = nullptr;
    Mouse* mouse = nullptr;
    Touchscreen* touchscreen = nullptr;
    Event<InputControl&> anyButtonPress;
    Event<InputControl&> actuated;
    Event<InputDevice*, InputDeviceChange> deviceChange;
};

// Built on first use, so static objects elsewhere may call in during start-up.
State& S() {
    static State state;
    return state;
}

bool IsRegistered(InputActionAsset* asset) {
    auto& a = S().assets;
    return std::find(a.begin(), a.end(), asset) != a.end();
}

void EvaluateActions() {
    double now = InputSystem::Now();
    // A copy, because an action's callbacks may register or unregister assets while the loop runs.
    // An asset registered meanwhile waits for the next pass.
    auto assets = S().assets;
    for (InputActionAsset* asset : assets) {
        if (!IsRegistered(asset)) continue;
        for (InputAction* action : asset->AllActions()) {
            // Asked again before each action: the previous one may have unregistered this asset,
            // whose pointer must then not be followed.
            if (!IsRegistered(asset)) break;
            if (action->Enabled()) action->Evaluate(now);
        }
    }
}

bool IsGamepadStick(const InputControl& control) {
    return dynamic_cast<Gamepad*>(control.Device()) && control.Kind() == InputControlKind::Vector2;
}

void Apply(const Change& change) {
    InputDevice* device = change.device;
    // Comes before any use of change.control, since controls are destroyed with their device.
    // Input queued for a disabled device is dropped here.
    if (!InputSystem::HasDevice(device) || !device->Enabled()) return;
    auto controls = device->AllControls();
    // All controls are recorded, not just the changed one, because storing one value moves those
    // computed from it: a stick pushed to (0, 1) also presses its "up" button.
    std::vector<bool> pressedBefore(controls.size());
    std::vector<float> magnitudeBefore(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        pressedBefore[i] = controls[i]->IsButton() && controls[i]->IsPressed();
        magnitudeBefore[i] = controls[i]->Magnitude();
    }
    if (change.touch) {
        // QueueTouch has already checked the device's type and the finger's range, which this cast
        // relies on.
        static_cast<Touchscreen*>(device)->ApplyTouch(change.finger, change.down, change.value);
    } else if (change.control->Kind() == InputControlKind::Vector2) {
        change.control->Store(change.value);
    } else {
        change.control->Store(change.value.x);
    }

    long long frame = Time::FrameCount();
    std::vector<InputControl*> pressed;
    // The first control that counts as used. AllControls lists parents before children, so a moved
    // stick is reported itself rather than its direction button.
    InputControl* moved = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        InputControl* c = controls[i];
        if (c->IsButton()) {
            bool now = c->IsPressed();
            // Noted for presses and releases alike, and for all buttons before any handler runs,
            // so handlers see a consistent state.
            if (now != pressedBefore[i]) c->NotePressChange(now, frame);
            if (now && !pressedBefore[i]) pressed.push_back(c);
            if (now && !pressedBefore[i] && !moved) moved = c;
        } else if (!moved && !c->Parent()) {
            float magnitude = c->Magnitude();
            // Keeps a drifting stick from counting as use: with the default bound of 0.125, going
            // from 0.05 to 0.1 is ignored, while going from 0.05 to 0.2 makes the gamepad the
            // current device. Other controls need only a changed magnitude above zero.
            float threshold = IsGamepadStick(*c) ? InputSettings::Current().defaultDeadzoneMin : 0.0f;
            if (magnitude != magnitudeBefore[i] && magnitude > threshold) moved = c;
        }
    }
    if (moved) {
        // Stamped before the event, so a handler asking for CurrentDevice already gets this
        // device.
        S().lastUse[device] = ++S().useCounter;
        S().actuated.Invoke(*moved);
    }
    for (InputControl* c : pressed) {
        // An earlier handler may have removed the device and with it the controls in this list.
        // Returning skips no evaluation, as RemoveDevice has done its own.
        if (!InputSystem::HasDevice(device)) return;
        S().anyButtonPress.Invoke(*c);
    }
    // Evaluated after each change rather than once a frame, so a press and a release queued in the
    // same frame are both seen.
    EvaluateActions();
}

// Does nothing once SDL's subsystem has started. After a failure the flag stays false, so the next
// Attach tries again.
void StartControllers() {
    if (S().controllersStarted) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Platform::Log::Warning(std::string("Game controllers are unavailable: ") + SDL_GetError());
        return;
    }
    S().controllersStarted = true;
}

GamepadFamily FamilyOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return GamepadFamily::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return GamepadFamily::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        return GamepadFamily::SwitchPro;
    default:
        return GamepadFamily::Generic;
    }
}

// Gives the path that Gamepad controls are looked up by, so "dpad/up" names a child of "dpad".
// Null for a button without a control, whose events are then dropped.
const char* ButtonName(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return "buttonSouth";
    case SDL_CONTROLLER_BUTTON_B:
        return "buttonEast";
    case SDL_CONTROLLER_BUTTON_X:
        return "buttonWest";
    case SDL_CONTROLLER_BUTTON_Y:
        return "buttonNorth";
    case SDL_CONTROLLER_BUTTON_BACK:
        return "select";
    case SDL_CONTROLLER_BUTTON_START:
        return "start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return "leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return "rightStickPress";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "rightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "dpad/up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "dpad/down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "dpad/left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "dpad/right";
    case SDL_CONTROLLER_BUTTON_TOUCHPAD:
        return "touchpadButton";
    default:
        return nullptr;
    }
}

// Sint16 reaches one step further below zero than above, hence two divisors: -32768 gives exactly
// -1 and 32767 exactly 1.
float AxisValue(Sint16 raw) { return raw < 0 ? raw / 32768.0f : raw / 32767.0f; }

Gamepad* PadFor(SDL_JoystickID id) {
    auto it = S().controllers.find(id);
    return it == S().controllers.end() ? nullptr : it->second.second;
}

// SDL reports one axis per event, but a stick is stored as a whole vector, so both axes are read
// from the controller's present state. Storing just the reported axis would zero the other.
void QueueStick(Gamepad& pad, const char* stick, SDL_GameController* controller, SDL_GameControllerAxis ax,
                SDL_GameControllerAxis ay) {
    // SDL's y grows downwards; a stick pushed up reads positive.
    Platform::Vector2 v{AxisValue(SDL_GameControllerGetAxis(controller, ax)),
                        -AxisValue(SDL_GameControllerGetAxis(controller, ay))};
    InputSystem::QueueValue(*pad.Control(stick), v);
}

Touchscreen* SystemTouchscreen() {
    auto& s = S();
    // Created on the first finger event, and again if the earlier one has been removed.
    if (!s.touchscreen || !InputSystem::HasDevice(s.touchscreen)) s.touchscreen = InputSystem::AddDevice<Touchscreen>();
    return s.touchscreen;
}

} // namespace

// May be called again: the new subscriptions take the place of the stored ones, and a keyboard or
// mouse still registered is kept instead of doubled.
void InputSystem::Attach(Application& app, bool systemDevices) {
    auto& s = S();
    s.app = &app;
    s.systemDevices = systemDevices;
    s.sdlEvents = app.OnSdlEvent.Subscribe([](const SDL_Event& e) { HandleSdlEvent(e); });
    s.beforeUpdate = app.OnBeforeUpdate.Subscribe([] { Update(); });
    Cursor::Attach(app);
    // Without system devices HandleSdlEvent ignores its events too, so input comes only from the
    // Queue methods.
    if (!systemDevices) return;
    if (!Device::IsMobile()) {
        if (!s.keyboard || !HasDevice(s.keyboard)) s.keyboard = AddDevice<Keyboard>();
        if (!s.mouse || !HasDevice(s.mouse)) s.mouse = AddDevice<Mouse>();
    }
    StartControllers();
}

void InputSystem::EnsureAttached() {
    auto& s = S();
    Application* app = Application::Instance();
    if (!app) return;
    // The same address alone is not enough; the subscription must still be live as well. An
    // earlier Attach without system devices also counts as attached and stays as it is.
    if (s.app == app && s.beforeUpdate.IsActive()) return;
    Attach(*app, true);
}

// Devices go through RemoveDevice one by one, so actions come to rest and listeners hear of each
// removal. Registered assets, event subscribers and the id, use and generation counters are kept,
// so ids are not handed out twice.
void InputSystem::Reset() {
    auto& s = S();
    s.sdlEvents.Reset();
    s.beforeUpdate.Reset();
    s.app = nullptr;
    s.queue.clear();
    while (!s.devices.empty()) RemoveDevice(s.devices.back().get());
    for (auto& [id, entry] : s.controllers)
        if (entry.first) SDL_GameControllerClose(entry.first);
    s.controllers.clear();
    s.fingers.clear();
    s.keyboard = nullptr;
    s.mouse = nullptr;
    s.touchscreen = nullptr;
    s.lastUse.clear();
}

void InputSystem::Update() {
    auto& s = S();
    // Scrolling is a per-frame amount.
    for (Mouse* mouse : DevicesOfType<Mouse>())
        if (mouse->Scroll().Magnitude() > 0) Apply(Change{mouse, &mouse->Scroll(), {}});
    // Each change is copied and popped before it is applied, because handlers may add to the queue
    // or, by removing a device, erase from it. What they add is still applied in this update.
    while (!s.queue.empty()) {
        Change change = s.queue.front();
        s.queue.pop_front();
        Apply(change);
    }
    // Holds and first reports of controls already moved.
    EvaluateActions();
}

// Takes ownership of a device that must not be null. Being added counts as a use, so a new device
// becomes the current one of its type until another is used.
void InputSystem::AddDevice(std::unique_ptr<InputDevice> device) {
    auto& s = S();
    InputDevice* raw = device.get();
    raw->_deviceId = s.nextDeviceId++;
    s.devices.push_back(std::move(device));
    s.lastUse[raw] = ++s.useCounter;
    ++s.generation;
    s.deviceChange.Invoke(raw, InputDeviceChange::Added);
}

void InputSystem::RemoveDevice(InputDevice* device) {
    auto& s = S();
    auto it = std::find_if(s.devices.begin(), s.devices.end(), [&](auto& d) { return d.get() == device; });
    if (it == s.devices.end()) return;
    // Keeps the device alive until the end of this method. Actions and listeners can still read it
    // through their pointers, though HasDevice already says false.
    std::unique_ptr<InputDevice> owned = std::move(*it);
    s.devices.erase(it);
    s.lastUse.erase(device);
    // Queued changes hold raw pointers to this device and its controls, so they must go with it.
    s.queue.erase(std::remove_if(s.queue.begin(), s.queue.end(), [&](const Change& c) { return c.device == device; }),
                  s.queue.end());
    // Raised before the actions are evaluated, so that anything comparing generations during the
    // evaluation notices the removal.
    ++s.generation;
    // What it drove comes back to rest before it goes.
    EvaluateActions();
    s.deviceChange.Invoke(device, InputDeviceChange::Removed);
}

// Compares addresses without following the pointer, so null or the pointer of a removed device may
// be passed.
bool InputSystem::HasDevice(const InputDevice* device) {
    for (auto& d : S().devices)
        if (d.get() == device) return true;
    return false;
}

std::vector<InputDevice*> InputSystem::Devices() {
    std::vector<InputDevice*> all;
    for (auto& d : S().devices) all.push_back(d.get());
    return all;
}

std::vector<InputDevice*> InputSystem::DevicesByLastUse() {
    auto all = Devices();
    std::stable_sort(all.begin(), all.end(), [](InputDevice* a, InputDevice* b) { return LastUse(a) > LastUse(b); });
    return all;
}

// Controls start from rest: a key held down since before the device was disabled stays up until it
// is pressed anew, as input in between was dropped.
void InputSystem::EnableDevice(InputDevice* device) {
    if (!HasDevice(device) || device->_enabled) return;
    device->_enabled = true;
    ++S().generation;
    S().deviceChange.Invoke(device, InputDeviceChange::Enabled);
}

void InputSystem::DisableDevice(InputDevice* device) {
    if (!HasDevice(device) || !device->_enabled) return;
    // Zeroed first, so that the evaluation below sees the controls at rest and can end what they
    // were driving.
    device->ResetState();
    device->_enabled = false;
    ++S().generation;
    EvaluateActions();
    S().deviceChange.Invoke(device, InputDeviceChange::Disabled);
}

void InputSystem::QueueValue(InputControl& control, float value) {
    S().queue.push_back(Change{control.Device(), &control, {value, 0}});
}

void InputSystem::QueueValue(InputControl& control, Platform::Vector2 value) {
    S().queue.push_back(Change{control.Device(), &control, value});
}

// Silently ignores a device that is not a touch screen and a finger outside 0 to MaxTouches - 1.
void InputSystem::QueueTouch(InputDevice& touchscreen, int finger, bool down, Platform::Vector2 position) {
    if (!dynamic_cast<Touchscreen*>(&touchscreen) || finger < 0 || finger >= Touchscreen::MaxTouches) return;
    Change change{&touchscreen, nullptr, position};
    change.touch = true;
    change.finger = finger;
    change.down = down;
    S().queue.push_back(change);
}

void InputSystem::HandleSdlEvent(const SDL_Event& e) {
    auto& s = S();
    if (!s.systemDevices) return;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat is skipped, so a held key queues one press and one release.
        if (e.key.repeat || !s.keyboard || !HasDevice(s.keyboard)) break;
        std::string name = Keyboard::KeyNameForScancode(e.key.keysym.scancode);
        if (InputControl* key = name.empty() ? nullptr : s.keyboard->Key(name))
            QueueValue(*key, e.type == SDL_KEYDOWN ? 1.0f : 0.0f);
        break;
    }
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. They are left out here and below, or one
        // finger would drive both the mouse and the touch screen.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !s.mouse || !HasDevice(s.mouse)) break;
        // SDL measures y from the top, positions here from the bottom: on a screen 1080 high, y
        // 100 becomes 980.
        QueueValue(s.mouse->Position(), Platform::Vector2{static_cast<float>(e.motion.x),
                                                          static_cast<float>(Screen::Height() - e.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || !s.mouse || !HasDevice(s.mouse)) break;
        InputControl* button = e.button.button == SDL_BUTTON_LEFT     ? &s.mouse->LeftButton()
                               : e.button.button == SDL_BUTTON_RIGHT  ? &s.mouse->RightButton()
                               : e.button.button == SDL_BUTTON_MIDDLE ? &s.mouse->MiddleButton()
                                                                      : nullptr;
        if (button) QueueValue(*button, e.type == SDL_MOUSEBUTTONDOWN ? 1.0f : 0.0f);
        break;
    }
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID || !s.mouse || !HasDevice(s.mouse)) break;
        QueueValue(s.mouse->Scroll(), Platform::Vector2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        Touchscreen* screen = SystemTouchscreen();
        int finger;
        auto it = s.fingers.find(e.tfinger.fingerId);
        if (it != s.fingers.end()) {
            finger = it->second;
        } else {
            // A finger without a slot moved or lifted, such as one that came down when all slots
            // were taken; only a new touch gets a slot.
            if (e.type != SDL_FINGERDOWN) break;
            // Finds the lowest free slot. With two fingers in slots 0 and 1, lifting the first
            // frees 0; the next finger gets 0 while the second keeps 1.
            finger = 0;
            while (finger < Touchscreen::MaxTouches) {
                bool used = false;
                for (auto& [id, f] : s.fingers) used = used || f == finger;
                if (!used) break;
                ++finger;
            }
            if (finger >= Touchscreen::MaxTouches) break;
            s.fingers[e.tfinger.fingerId] = finger;
        }
        // SDL gives touch positions as fractions from the top-left: (0.25, 0.25) on a 1920 by 1080
        // screen becomes (480, 810).
        Platform::Vector2 position{e.tfinger.x * Screen::Width(), (1.0f - e.tfinger.y) * Screen::Height()};
        bool down = e.type != SDL_FINGERUP;
        // The slot is free for the next finger at once. The queue keeps order, so this lift is
        // applied before a new touch in the same slot.
        if (!down) s.fingers.erase(e.tfinger.fingerId);
        QueueTouch(*screen, finger, down, position);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        // In this event "which" is a device index; in the removal event it is the instance id. The
        // controllers map is therefore keyed by the id read from the opened controller.
        SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
        if (!controller) break;
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (s.controllers.count(id)) {
            // SDL counts opens of the same controller, so the extra one is given back and the
            // first stays valid.
            SDL_GameControllerClose(controller);
            break;
        }
        const char* name = SDL_GameControllerName(controller);
        Gamepad* pad = AddDevice<Gamepad>(FamilyOf(controller), name ? name : "");
        pad->_sdlInstanceId = id;
        pad->_virtual = false;
        s.controllers[id] = {controller, pad};
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = s.controllers.find(e.cdevice.which);
        if (it == s.controllers.end()) break;
        auto [controller, pad] = it->second;
        // The entry goes first, so PadFor no longer finds the pad while removal handlers run. The
        // copies made above outlive the erase.
        s.controllers.erase(it);
        RemoveDevice(pad);
        SDL_GameControllerClose(controller);
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Gamepad* pad = PadFor(e.cbutton.which);
        const char* name = ButtonName(e.cbutton.button);
        if (!pad || !name) break;
        if (InputControl* button = pad->Control(name))
            QueueValue(*button, e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        Gamepad* pad = PadFor(e.caxis.which);
        if (!pad) break;
        // PadFor has just found this id, so the lookup cannot insert an empty entry.
        SDL_GameController* controller = s.controllers[e.caxis.which].first;
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            QueueStick(*pad, "leftStick", controller, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
        case SDL_CONTROLLER_AXIS_RIGHTY:
            QueueStick(*pad, "rightStick", controller, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Triggers run from 0 at rest to 1 fully pulled; a negative reading is held at 0.
            QueueValue(*pad->Control("leftTrigger"), std::max(0.0f, AxisValue(e.caxis.value)));
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            QueueValue(*pad->Control("rightTrigger"), std::max(0.0f, AxisValue(e.caxis.value)));
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

Event<InputControl&>& InputSystem::OnAnyButtonPress() { return S().anyButtonPress; }
Event<InputControl&>& InputSystem::OnControlActuated() { return S().actuated; }
Event<InputDevice*, InputDeviceChange>& InputSystem::OnDeviceChange() { return S().deviceChange; }
unsigned long long InputSystem::DeviceGeneration() { return S().generation; }

// Registering twice has no effect, so an asset's actions are evaluated once per pass. The pointer
// is not owned: an asset must unregister before it is destroyed.
void InputSystem::RegisterAsset(InputActionAsset* asset) {
    if (!IsRegistered(asset)) S().assets.push_back(asset);
}

void InputSystem::UnregisterAsset(InputActionAsset* asset) {
    auto& a = S().assets;
    a.erase(std::remove(a.begin(), a.end(), asset), a.end());
}

double InputSystem::Now() { return Time::UnscaledTime(); }

unsigned long long InputSystem::LastUse(const InputDevice* device) {
    auto it = S().lastUse.find(device);
    // Stamps start at 1, so an unknown device ranks as older than any registered one.
    return it == S().lastUse.end() ? 0 : it->second;
}

} // namespace Engine
