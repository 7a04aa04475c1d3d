/*
 * Turns the state of bound controls into Started, Performed and Canceled events. Resolve matches
 * the map's bindings to the enabled devices and builds one entry per control or composite;
 * Evaluate then reads the entries, picks the one that drives the action and moves the phase on
 * through Raise. Enable must come first, as Evaluate does nothing on a disabled action. Handlers
 * run inside Raise and may disable the action, so the phase and enabled flag are tested again
 * after an event before another is raised.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

// As a vector the size is the full length; otherwise y is ignored and the sign of x dropped.
float MagnitudeOf(Platform::Vector2 v, bool vector) { return vector ? v.Length() : std::fabs(v.x); }

Platform::Vector2 ApplyStickDeadzone(Platform::Vector2 v) {
    const auto& settings = InputSettings::Current();
    float length = v.Length();
    if (length < settings.defaultDeadzoneMin || length <= 0) return {};
    float range = settings.defaultDeadzoneMax - settings.defaultDeadzoneMin;
    float scaled = range > 0 ? std::min(1.0f, (length - settings.defaultDeadzoneMin) / range) : 1.0f;
    return v * (scaled / length);
}

// A plain, case-sensitive substring search, so a word followed by parameters is found as well.
bool Contains(const std::string& list, const std::string& word) { return list.find(word) != std::string::npos; }

} // namespace

InputDevice* InputActionCallbackContext::Device() const { return control ? control->Device() : nullptr; }

InputAction::InputAction(InputActionMap* map, std::string name, std::string id, InputActionType type)
    : _map(map), _name(std::move(name)), _id(std::move(id)), _type(type) {}

InputAction::~InputAction() = default;

// Parts of a composite belong to the entry before them in the map's list, so they are collected by
// position and their own action name is not looked at. The result keeps map order, which Resolve
// relies on to find the parts right after their composite. The pointers refer into the map's list
// and hold only as long as it is unchanged.
std::vector<const InputBinding*> InputAction::Bindings() const {
    std::vector<const InputBinding*> own;
    const auto& all = _map->Bindings();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].isPartOfComposite) continue;
        if (!InputControlPath::NamesEqual(all[i].action, _name)) continue;
        own.push_back(&all[i]);
        if (all[i].isComposite)
            for (std::size_t j = i + 1; j < all.size() && all[j].isPartOfComposite; ++j) own.push_back(&all[j]);
    }
    return own;
}

float InputAction::PressPoint() const { return InputSettings::Current().defaultButtonPressPoint; }

void InputAction::Resolve() {
    InputActionAsset* asset = _map->Asset();
    // One key stands for both counters, so a change in devices or in the asset leads to a rebuild.
    // Device generation 2 and asset generation 5 give 2000006 + 5 = 2000011. While the key stays
    // the same, the call costs next to nothing.
    unsigned long long key = InputSystem::DeviceGeneration() * 1000003ull + asset->Generation();
    if (key == _resolvedFor) return;
    _resolvedFor = key;
    _hold = Contains(interactions, "Hold");

    std::vector<InputDevice*> devices;
    for (InputDevice* d : InputSystem::Devices()) {
        if (!d->Enabled()) continue;
        // Without a device list on the asset, each enabled device takes part.
        if (asset->Devices() &&
            std::find(asset->Devices()->begin(), asset->Devices()->end(), d) == asset->Devices()->end())
            continue;
        devices.push_back(d);
    }
    const auto& mask = asset->BindingMask();
    auto controlsFor = [&](const std::string& path) {
        std::vector<InputControl*> found;
        for (InputDevice* d : devices) {
            auto part = InputControlPath::FindControls(path, *d);
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    };

    std::vector<Entry> previous = std::move(_entries);
    _entries.clear();
    auto bindings = Bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding* b = bindings[i];
        if (b->isComposite) {
            Entry entry;
            entry.composite = true;
            // For a composite the path holds its kind, such as "2DVector", rather than the path of
            // a control.
            entry.kind = b->path;
            bool any = false;
            for (std::size_t j = i + 1; j < bindings.size() && bindings[j]->isPartOfComposite; ++j) {
                const InputBinding* part = bindings[j];
                if (mask && !part->InGroup(*mask)) continue;
                Part resolved{part->name, controlsFor(part->EffectivePath())};
                any = any || !resolved.controls.empty();
                // Parts without a control are kept, since a composite works with some of its
                // directions missing. It is dropped only if no part found a control.
                entry.parts.push_back(std::move(resolved));
            }
            if (any) _entries.push_back(std::move(entry));
            continue;
        }
        if (b->isPartOfComposite) continue;
        if (mask && !b->InGroup(*mask)) continue;
        // Each matching control gets its own entry, so the same button on two pads competes as two
        // sources.
        for (InputControl* control : controlsFor(b->EffectivePath())) {
            Entry entry;
            entry.control = control;
            entry.deadzone = Contains(b->processors, "StickDeadzone");
            _entries.push_back(std::move(entry));
        }
    }
    // Keep what was seen of controls still bound, so a re-resolve is not taken for a change.
    for (auto& entry : _entries)
        for (auto& old : previous)
            if (!entry.composite && old.control == entry.control) {
                entry.last = old.last;
                entry.stale = old.stale;
            }
    // Entry indices may have shifted, so the driving entry is looked up again by its control. If
    // no entry holds that control any more, _activeLost tells Evaluate to cancel the action.
    InputControl* active = _activeControl;
    _activeEntry = -1;
    _activeLost = active != nullptr;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (!entry.composite && entry.control == active) {
            _activeEntry = static_cast<int>(i);
            _activeLost = false;
        }
        for (auto& part : entry.parts)
            if (std::find(part.controls.begin(), part.controls.end(), active) != part.controls.end()) {
                _activeEntry = static_cast<int>(i);
                _activeLost = false;
            }
    }
}

std::vector<InputControl*> InputAction::Controls() {
    Resolve();
    std::vector<InputControl*> controls;
    for (auto& entry : _entries) {
        if (!entry.composite) {
            controls.push_back(entry.control);
            continue;
        }
        for (auto& part : entry.parts) controls.insert(controls.end(), part.controls.begin(), part.controls.end());
    }
    return controls;
}

// A plain control gives its own value, with a scalar put in x. A composite is computed from its
// parts, and the control reported is one of the parts' controls.
InputAction::Reading InputAction::Read(const Entry& entry) const {
    Reading r;
    if (!entry.composite) {
        r.control = entry.control;
        if (entry.control->Kind() == InputControlKind::Vector2) {
            r.value = entry.control->ReadVector2();
            if (entry.deadzone) r.value = ApplyStickDeadzone(r.value);
        } else {
            r.value = {entry.control->ReadFloat(), 0};
        }
        return r;
    }
    // Gives 1 if any control of the named part is pressed, else 0. The first pressed control met
    // is put in `which` and later ones do not replace it.
    auto pressedIn = [&](const char* name, InputControl** which) {
        float value = 0;
        for (auto& part : entry.parts) {
            if (!InputControlPath::NamesEqual(part.name, name)) continue;
            for (InputControl* c : part.controls)
                if (c->IsPressed()) {
                    value = 1;
                    if (which && !*which) *which = c;
                }
        }
        return value;
    };
    if (InputControlPath::NamesEqual(entry.kind, "2DVector")) {
        InputControl* which = nullptr;
        // Opposite directions cancel out. Up and right together give (1, 1), normalised to about
        // (0.71, 0.71), so diagonals are no stronger than straight moves.
        Platform::Vector2 v{pressedIn("right", &which) - pressedIn("left", &which),
                            pressedIn("up", &which) - pressedIn("down", &which)};
        r.value = v.Normalized();
        r.control = which;
    } else if (InputControlPath::NamesEqual(entry.kind, "OneModifier")) {
        // The strongest "binding" control counts only while the modifier is pressed; without it
        // the value is 0. A control is reported in both cases, starting with the first one found.
        bool modifier = pressedIn("modifier", nullptr) > 0;
        float best = 0;
        for (auto& part : entry.parts) {
            if (!InputControlPath::NamesEqual(part.name, "binding")) continue;
            for (InputControl* c : part.controls) {
                if (!r.control) r.control = c;
                if (c->ReadFloat() > best) {
                    best = c->ReadFloat();
                    r.control = c;
                }
            }
        }
        r.value = {modifier ? best : 0.0f, 0};
    }
    return r;
}

void InputAction::Raise(InputActionPhase phase, InputControl* control, Platform::Vector2 value, double now) {
    // The phase is set before the handlers run, so they see the new one.
    _phase = phase;
    InputActionCallbackContext context{this, phase, control, value, now};
    switch (phase) {
    case InputActionPhase::Started:
        OnStarted.Invoke(context);
        break;
    case InputActionPhase::Performed:
        OnPerformed.Invoke(context);
        break;
    case InputActionPhase::Canceled:
        OnCanceled.Invoke(context);
        // Canceled lasts only for the duration of its handlers. If one of them changed the phase,
        // for example by disabling the action, that phase is kept.
        if (_phase == InputActionPhase::Canceled)
            _phase = _enabled ? InputActionPhase::Waiting : InputActionPhase::Disabled;
        break;
    default:
        break;
    }
}

void InputAction::Enable() {
    if (_enabled) return;
    _enabled = true;
    _phase = InputActionPhase::Waiting;
    _value = {};
    _activeControl = nullptr;
    _activeEntry = -1;
    // This key forces a rebuild, whatever was resolved before.
    _resolvedFor = ~0ull;
    Resolve();
    for (auto& entry : _entries) {
        if (initialStateCheck) {
            // Reported at the next input update as if it had just moved.
            entry.last = {};
            entry.stale = false;
        } else {
            // A control already held when the action is enabled is marked stale and reads as zero
            // until its value changes. A button held down since before therefore causes no press:
            // its release clears the mark, and the next press counts.
            entry.last = Read(entry).value;
            entry.stale = MagnitudeOf(entry.last, true) > 0;
        }
    }
}

void InputAction::CancelIfActive(double now) {
    bool active = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    if (active) Raise(InputActionPhase::Canceled, _activeControl, {}, now);
}

void InputAction::Disable() {
    if (!_enabled) return;
    // Cleared before canceling so that the phase ends as Disabled instead of Waiting, and so that
    // a handler calling Disable again returns at once.
    _enabled = false;
    CancelIfActive(InputSystem::Now());
    _phase = InputActionPhase::Disabled;
    _value = {};
    _activeControl = nullptr;
    _activeEntry = -1;
}

bool InputAction::IsPressed() const {
    // Button actions hold their strength in x, so the length is taken only for the other types.
    return _enabled && MagnitudeOf(_value, _type != InputActionType::Button) >= PressPoint();
}

// One step of the action for the given time: refresh the entries, read them all, then raise the
// events that follow from the phase and the new value.
void InputAction::Evaluate(double now) {
    if (!_enabled) return;
    Resolve();
    if (_activeLost) {
        // The control driving the action went with its device (still alive during this call).
        _activeLost = false;
        _value = {};
        // Must run before _activeControl is cleared, since the event reports that control.
        CancelIfActive(now);
        _activeControl = nullptr;
        _activeEntry = -1;
        if (!_enabled) return;
    }
    std::vector<Reading> readings(_entries.size());
    std::vector<bool> changed(_entries.size(), false);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        Reading r = Read(entry);
        // The change is measured on the raw reading, before a stale one is zeroed; otherwise a
        // stale entry would look changed and lose its mark.
        changed[i] = !(r.value == entry.last);
        entry.last = r.value;
        if (entry.stale && changed[i]) entry.stale = false;
        if (entry.stale) r.value = {};
        if (!r.control) r.control = entry.control;
        readings[i] = r;
    }
    const bool vector = expectedControlType == "Vector2";

    // Pass-through has no driving entry: each changed one is reported in turn, as Performed when
    // it is not zero and as Canceled when it returns to zero. The loop ends as soon as a handler
    // disables the action.
    if (_type == InputActionType::PassThrough) {
        for (std::size_t i = 0; i < _entries.size() && _enabled; ++i) {
            if (!changed[i] || _entries[i].stale) continue;
            _activeEntry = static_cast<int>(i);
            _activeControl = readings[i].control;
            _value = readings[i].value;
            if (MagnitudeOf(_value, true) > 0)
                Raise(InputActionPhase::Performed, _activeControl, _value, now);
            else if (_phase == InputActionPhase::Performed || _phase == InputActionPhase::Started)
                Raise(InputActionPhase::Canceled, _activeControl, _value, now);
        }
        return;
    }

    // The most actuated binding drives the action; the one driving it keeps it on a tie.
    int best = -1;
    float bestMagnitude = 0;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        float m = MagnitudeOf(readings[i].value, true);
        // The strict comparison ignores entries at zero and gives a tie to the earlier one, unless
        // the driving entry shares it. With a key and a stick both at 1, whichever already drives
        // the action goes on doing so.
        if (m > bestMagnitude) {
            best = static_cast<int>(i);
            bestMagnitude = m;
        }
    }
    if (_activeEntry >= 0 && _activeEntry < static_cast<int>(readings.size()) &&
        MagnitudeOf(readings[_activeEntry].value, true) >= bestMagnitude && bestMagnitude > 0)
        best = _activeEntry;
    Platform::Vector2 value = best >= 0 ? readings[best].value : Platform::Vector2{};
    // With nothing actuated the last driving control is kept, so that the Canceled event can name
    // it.
    InputControl* control = best >= 0 ? readings[best].control : _activeControl;
    float magnitude = MagnitudeOf(value, true);
    Platform::Vector2 oldValue = _value;
    if (best >= 0) {
        _activeEntry = best;
        _activeControl = control;
    }
    // Button actions that do not expect a Vector2 keep just the strength: a stick at (0.6, 0.8) is
    // stored as (1, 0), and an axis at -0.7 as (0.7, 0).
    _value = vector || _type == InputActionType::Value ? value : Platform::Vector2{magnitude, 0};

    const bool started = _phase == InputActionPhase::Started;
    const bool performed = _phase == InputActionPhase::Performed;
    // With a hold, pressing raises Started and Performed follows once the press has lasted long
    // enough. Letting go earlier raises Canceled alone.
    if (_hold) {
        bool pressed = magnitude >= PressPoint();
        if (_phase == InputActionPhase::Waiting && pressed) {
            _startTime = now;
            Raise(InputActionPhase::Started, control, _value, now);
        } else if ((started || performed) && !pressed) {
            Raise(InputActionPhase::Canceled, control, _value, now);
        }
        // The small tolerance keeps rounding in the time difference from delaying Performed by an
        // update. Performed comes once per hold, as the phase is no longer Started afterwards.
        if (_enabled && _phase == InputActionPhase::Started &&
            now - _startTime >= InputSettings::Current().defaultHoldTime - 1e-6)
            Raise(InputActionPhase::Performed, control, _value, now);
        return;
    }
    if (_type == InputActionType::Button) {
        bool pressed = magnitude >= PressPoint();
        // Started and Performed come in the same update. Holding on raises nothing more, and a new
        // press counts only after the strength has dropped below the press point, which returns
        // the phase to Waiting.
        if (_phase == InputActionPhase::Waiting && pressed) {
            Raise(InputActionPhase::Started, control, _value, now);
            if (_enabled && _phase == InputActionPhase::Started)
                Raise(InputActionPhase::Performed, control, _value, now);
        } else if ((started || performed) && !pressed) {
            Raise(InputActionPhase::Canceled, control, _value, now);
        }
        return;
    }
    // Value.
    bool actuated = magnitude > 0;
    if (_phase == InputActionPhase::Waiting && actuated) {
        Raise(InputActionPhase::Started, control, _value, now);
        if (_enabled && _phase == InputActionPhase::Started) Raise(InputActionPhase::Performed, control, _value, now);
    } else if ((started || performed) && actuated && !(oldValue == _value)) {
        Raise(InputActionPhase::Performed, control, _value, now);
    } else if ((started || performed) && !actuated) {
        Raise(InputActionPhase::Canceled, control, _value, now);
    }
}

} // namespace Engine
