#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Event.h"
#include "engine/input/InputDevice.h"
#include "platform/Math.h"

union SDL_Event;

namespace Engine {

class Application;
class InputActionAsset;

enum class InputDeviceChange { Added, Removed, Enabled, Disabled };

// The devices and the input update. SDL's keyboard, mouse, touch and game-controller events and
// the values tests inject into virtual devices are queued and applied once a frame, before the
// components update; each change moves the enabled actions on and raises the notifications below.
class InputSystem {
public:
    // Hooks the input update into the application's frame (again after the application changed).
    // With systemDevices, a keyboard and a mouse are added on desktop, a touch screen on the first
    // touch, and a gamepad for each game controller SDL finds.
    static void Attach(Application& app, bool systemDevices = true);
    // Attaches to the running application unless already attached.
    static void EnsureAttached();
    // Removes every device and queued change and forgets the application.
    static void Reset();

    // Applies the queued changes, then advances holds. The frame calls this; tests may too.
    static void Update();

    // Devices.
    template <class T, class... A>
    static T* AddDevice(A&&... args) {
        static_assert(std::is_base_of_v<InputDevice, T>);
        auto device = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = device.get();
        AddDevice(std::unique_ptr<InputDevice>(std::move(device)));
        return raw;
    }
    static void AddDevice(std::unique_ptr<InputDevice> device);
    static void RemoveDevice(InputDevice* device);
    static bool HasDevice(const InputDevice* device);
    static std::vector<InputDevice*> Devices();
    // Newest use (or addition) first.
    static std::vector<InputDevice*> DevicesByLastUse();
    static void EnableDevice(InputDevice* device);
    // Rests its controls (canceling what they drive) and ignores its input until enabled again.
    static void DisableDevice(InputDevice* device);
    template <class T>
    static std::vector<T*> DevicesOfType() {
        std::vector<T*> found;
        for (InputDevice* d : Devices())
            if (auto t = dynamic_cast<T*>(d)) found.push_back(t);
        return found;
    }
    // The device of that type used last (or added last when none was used).
    template <class T>
    static T* CurrentDevice() {
        T* best = nullptr;
        unsigned long long bestUse = 0;
        for (InputDevice* d : Devices())
            if (auto t = dynamic_cast<T*>(d)) {
                unsigned long long use = LastUse(d);
                if (!best || use >= bestUse) {
                    best = t;
                    bestUse = use;
                }
            }
        return best;
    }

    // Injection (virtual devices and SDL alike): applied in order at the next update. Values go to
    // controls that hold them (a stick, a button, a d-pad direction), not to ones computed from others.
    static void QueueValue(InputControl& control, float value);
    static void QueueValue(InputControl& control, Platform::Vector2 value);
    static void Press(InputControl& control) { QueueValue(control, 1.0f); }
    static void Release(InputControl& control) { QueueValue(control, 0.0f); }
    // A finger touching (down), moving or lifting (down false); positions in screen pixels from the bottom-left.
    static void QueueTouch(InputDevice& touchscreen, int finger, bool down, Platform::Vector2 position);
    // Handles one SDL event (the frame does this for every polled event).
    static void HandleSdlEvent(const SDL_Event& event);

    // Raised for a button of any device going down (keys, mouse buttons, touch presses, gamepad
    // buttons and stick directions).
    static Event<InputControl&>& OnAnyButtonPress();
    // Raised for a control of an enabled device moved from rest (a stick past the lower dead zone).
    static Event<InputControl&>& OnControlActuated();
    static Event<InputDevice*, InputDeviceChange>& OnDeviceChange();

    // Changes whenever devices come, go, or are enabled or disabled.
    static unsigned long long DeviceGeneration();
    // Assets whose enabled actions follow the devices (assets register themselves).
    static void RegisterAsset(InputActionAsset* asset);
    static void UnregisterAsset(InputActionAsset* asset);
    // The time actions are stamped with: unscaled seconds since start.
    static double Now();

private:
    static unsigned long long LastUse(const InputDevice* device);
};

} // namespace Engine
