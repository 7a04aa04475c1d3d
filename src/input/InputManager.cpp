/*
 * Tracks the kind of input in use and keeps the cursor, the focused control and the button
 * pictures in texts in step with it. Scheme changes and button presses lead to SetInputType and
 * _currentDevice, and events pass the change on. While FollowsFocus holds, registered candidates
 * compete for the selection; TrySelect grants it one frame later through _pendingSelection, and
 * Update puts in a stopgap when no candidate takes it. Prompt lookups go from the device to its
 * prompt data, then to the action's control on that device, then to the first matching entry.
 */
#include "input/InputManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/Device.h"
#include "engine/Wait.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/Selectable.h"
#include "input/UISelectableCandidate.h"
#include "platform/Log.h"
#include "platform/TextMarkup.h"

namespace QOVA {

namespace {
std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold for text outside ASCII.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

std::string InputManager::PlayerInputCurrentControlScheme() const {
    // The empty name matches no scheme in DetectCurrentInput, so without a player input the
    // current type stays as it is.
    return _playerInput ? _playerInput->CurrentControlScheme() : std::string();
}

void InputManager::OnEnable() {
    if (_playerInput)
        _controlsChanged = _playerInput->OnControlsChanged.Subscribe(
            [this](Engine::PlayerInput&) { DetectCurrentInput(); });
    _eventListener = Engine::InputSystem::OnAnyButtonPress().Subscribe(
        [this](Engine::InputControl& c) { OnButtonPressed(c); });
    // On a Steam Deck with a pad present the first scheme reported is not waited for. ForceInput
    // also holds automatic scheme switching off for a frame, so it cannot undo the choice at once.
    if (IsRunningOnSteamDeck() && IsGamepadPresent())
        ForceInput(InputType::Gamepad);
    else
        DetectCurrentInput();
}

void InputManager::OnDisable() {
    // Both callbacks capture this, so the subscriptions must not outlive the enabled time of the
    // component.
    _controlsChanged.Reset();
    _eventListener.Reset();
}

void InputManager::DetectCurrentInput() {
    std::string scheme = PlayerInputCurrentControlScheme();
    // The names are compared exactly, letter case included; any other scheme name leaves the type
    // unchanged.
    if (scheme == "Gamepad")
        SetInputType(InputType::Gamepad);
    else if (scheme == "MouseKeyboard")
        SetInputType(InputType::MouseKeyboard);
    else if (scheme == "Touchscreen")
        SetInputType(InputType::Touch);
}

// Mouse and keyboard share one input type, so the last device used tells them apart. SetInputType
// stores the mouse for that type, so this turns true only once OnButtonPressed has recorded a
// keyboard.
bool InputManager::IsKeyboardInUse() const {
    // A device unplugged (or the input system reset) is looked up before it is looked at.
    return _currentInputType == InputType::MouseKeyboard && _currentDevice &&
           Engine::InputSystem::HasDevice(_currentDevice) && dynamic_cast<Engine::Keyboard*>(_currentDevice) != nullptr;
}

// Decides whether candidates are selected automatically. With a mouse or a touchscreen the player
// points at things directly, so no focus is pushed on them.
bool InputManager::FollowsFocus() const { return _currentInputType == InputType::Gamepad || IsKeyboardInUse(); }

void InputManager::OnButtonPressed(Engine::InputControl& button) {
    Engine::InputDevice* device = button.Device();
    // A touch is recognised by its device, without waiting for the control scheme to change.
    if (dynamic_cast<Engine::Touchscreen*>(device) && _currentInputType != InputType::Touch)
        SetInputType(InputType::Touch);
    // SetInputType may have stored this very device just above. Then only OnInputTypeChanged has
    // been raised, so a listener that cares about both kinds of change needs both events.
    if (device != _currentDevice) {
        _currentDevice = device;
        OnInputDeviceChanged.Invoke(device);
    }
    // A key or pad press is also the moment to find a focus again if it was lost, for example when
    // the player has just moved from mouse to keyboard.
    if (FollowsFocus()) TrySelectBestUICandidate();
}

void InputManager::SetInputType(InputType newInput) {
    // The rule sits here so that it covers every caller: on a Steam Deck with a pad, a request for
    // Touch or MouseKeyboard becomes Gamepad, and usually ends at the next check as no change.
    if (IsRunningOnSteamDeck() && IsGamepadPresent()) newInput = InputType::Gamepad;
    // A repeated type raises no event. Listeners that need a refresh without a change get it from
    // BroadcastInputTypeRefresh.
    if (newInput == _currentInputType) return;
    _currentInputType = newInput;
    if (newInput == InputType::Gamepad) TrySelectBestUICandidate();
    bool mouse = newInput == InputType::MouseKeyboard;
    Engine::Cursor::SetVisible(mouse);
    Engine::Cursor::SetLockState(mouse ? Engine::CursorLockMode::None : Engine::CursorLockMode::Locked);
    // The device is replaced before the event goes out, so a listener that asks for a prompt gets
    // the picture of the new device and not of the old one.
    switch (newInput) {
    case InputType::MouseKeyboard:
        _currentDevice = Engine::Mouse::Current();
        break;
    case InputType::Touch:
        _currentDevice = Engine::Touchscreen::Current();
        break;
    case InputType::Gamepad:
        _currentDevice = Engine::Gamepad::Current();
        break;
    }
    // Comes last, when type, cursor and device already agree.
    OnInputTypeChanged.Invoke(newInput);
}

void InputManager::ForceInput(InputType newInput) {
    // With automatic switching already off there is nothing to turn off or restore. A second call
    // within the same frame also ends here, and the routine started by the first still turns
    // switching back on.
    if (!_playerInput || _playerInput->NeverAutoSwitchControlSchemes()) {
        SetInputType(newInput);
        return;
    }
    // Must come before the type is set, or the player input could switch the scheme back in the
    // same frame.
    _playerInput->SetNeverAutoSwitchControlSchemes(true);
    SetInputType(newInput);
    // Keeps a single routine pending, so that an older one cannot end the new holding time early.
    if (_reenableRoutine.IsValid()) StopRoutine(_reenableRoutine);
    _reenableRoutine = StartRoutine(ReenableAutoSwitch());
}

Engine::Routine InputManager::ReenableAutoSwitch() {
    co_await Engine::Wait::NextFrame();
    // The player input is checked again because it may have gone during the frame's wait.
    if (_playerInput) _playerInput->SetNeverAutoSwitchControlSchemes(false);
    _reenableRoutine = {};
}

bool InputManager::IsRunningOnSteamDeck() {
    // Both the device name and its model are searched, in lower case and with or without the
    // space, so either one is enough.
    for (const std::string& text : {Lower(Engine::Device::Name()), Lower(Engine::Device::Model())})
        if (text.find("steam deck") != std::string::npos || text.find("steamdeck") != std::string::npos) return true;
    return false;
}

bool InputManager::IsGamepadPresent() { return !Engine::Gamepad::All().empty(); }

void InputManager::FreezeInput() {
    Platform::Log::Message("<color=yellow>Freezing Input</color>");
    // Input reaches the game by three ways, and each is closed here: interface navigation, the
    // pads themselves and the player input's actions. UnfreezeInput has to open the same three.
    // While a pad is disabled, GetBindingSprite returns null for it.
    if (auto* events = Engine::UI::EventSystem::Current()) events->sendNavigationEvents = false;
    for (Engine::Gamepad* pad : Engine::Gamepad::All()) Engine::InputSystem::DisableDevice(pad);
    if (_playerInput) _playerInput->DeactivateInput();
}

void InputManager::UnfreezeInput() {
    Platform::Log::Message("<color=yellow>Unfreezing Input</color>");
    if (auto* events = Engine::UI::EventSystem::Current()) events->sendNavigationEvents = true;
    for (Engine::Gamepad* pad : Engine::Gamepad::All()) Engine::InputSystem::EnableDevice(pad);
    if (_playerInput) _playerInput->ActivateInput();
}

void InputManager::FreezeInputForOnscreenSteamKeyboard() {
    // Only the player input is switched off here; interface navigation and the pads stay as they
    // are, unlike in FreezeInput.
    if (_playerInput) _playerInput->SetEnabled(false);
}

void InputManager::UnfreezeInputForOnscreenSteamKeyboard() {
    if (_playerInput) _playerInput->SetEnabled(true);
    // The type has not changed, so SetInputType would stay silent; the event is raised directly to
    // make listeners refresh.
    OnInputTypeChanged.Invoke(_currentInputType);
}

void InputManager::BroadcastInputTypeRefresh() { OnInputTypeChanged.Invoke(_currentInputType); }

const InputDevicePromptData* InputManager::GetPromptDataForDevice(Engine::InputDevice* device) const {
    // Null means that no prompts can be shown: there is no device, or it is a touchscreen. Callers
    // must allow for it. The other results point at members of this manager and live no longer
    // than it does.
    if (!device) return nullptr;
    if (device->IsLayout("DualShockGamepad")) return &_playstationPromptData;
    if (device->IsLayout("XInputController")) return &_xboxPromptData;
    if (dynamic_cast<Engine::Keyboard*>(device) || dynamic_cast<Engine::Mouse*>(device))
        return &_mouseKeyboardPromptData;
    if (dynamic_cast<Engine::Touchscreen*>(device)) return nullptr;
    // A pad of an unrecognised layout gets the Xbox prompts instead of none.
    return &_xboxPromptData;
}

Engine::InputDevice* InputManager::PromptDevice() const {
    // The last device used comes first, if it is still connected. Otherwise the first connected
    // device paired with the player stands in, which covers the time before any button was
    // pressed.
    if (_currentDevice && Engine::InputSystem::HasDevice(_currentDevice)) return _currentDevice;
    if (_playerInput)
        for (Engine::InputDevice* d : _playerInput->PairedDevices())
            if (Engine::InputSystem::HasDevice(d)) return d;
    return nullptr;
}

Engine::InputControl* InputManager::ControlOnDevice(Engine::InputAction& action, Engine::InputDevice* device) {
    // An action may have several controls on one device, such as two keys; the first in the
    // action's own order is the one shown.
    for (Engine::InputControl* c : action.Controls())
        if (c->Device() == device) return c;
    return nullptr;
}

Engine::SpritePtr InputManager::SpriteFor(const InputDevicePromptData& data,
                                          const Engine::InputControl& control) const {
    // The first match wins, so an exact path must stand before a wildcard that would also cover
    // it.
    for (auto& entry : data.ActionBindingPromptEntries)
        if (Engine::InputControlPath::Matches(entry.actionBindingPath, control)) return entry.promptSprite;
    return nullptr;
}

const InputDevicePromptData* InputManager::PromptDataInUse(Engine::InputDevice*& device) const {
    // The device is handed back through the reference. Whenever the returned data is not null the
    // device is not null either, so callers check only the data.
    device = PromptDevice();
    if (!device) {
        Platform::Log::Warning("No input device detected.");
        return nullptr;
    }
    return GetPromptDataForDevice(device);
}

Engine::SpritePtr InputManager::GetBindingSprite(Engine::InputAction* action) {
    if (!action) return nullptr;
    Engine::InputDevice* device = nullptr;
    const InputDevicePromptData* data = PromptDataInUse(device);
    if (!data) return nullptr;
    // A device switched off while input is frozen (a scene change) binds nothing until it is back:
    // no prompt then, and nothing wrong to report.
    if (!device->Enabled()) return nullptr;
    Engine::InputControl* control = ControlOnDevice(*action, device);
    if (!control) {
        Platform::Log::Warning("No control found on device " + device->DisplayName() +
                               " for action: " + action->Name());
        return nullptr;
    }
    return SpriteFor(*data, *control);
}

Engine::SpritePtr InputManager::GetBindingSprite(Engine::InputControl* control) {
    Engine::InputDevice* device = nullptr;
    // The prompt data belongs to the device in use, not to the device of the given control. A
    // control from another kind of device may therefore match no entry and give null.
    const InputDevicePromptData* data = PromptDataInUse(device);
    if (!data) return nullptr;
    if (!control) {
        Platform::Log::Warning("Control not found on device " + device->DisplayName());
        return nullptr;
    }
    return SpriteFor(*data, *control);
}

std::string InputManager::GetBindingSpriteTag(const std::string& actionPath) {
    // Each failure here gives an empty string without a warning, because ReplaceInputTags then
    // goes on to FallbackPrompt.
    if (actionPath.empty() || !_playerInput || !_playerInput->Actions()) return {};
    Engine::InputAction* action = _playerInput->Actions()->FindAction(actionPath);
    if (!action) return {};
    Engine::InputDevice* device = PromptDevice();
    const InputDevicePromptData* data = GetPromptDataForDevice(device);
    if (!data || data->spriteAsset.empty()) return {};
    Engine::InputControl* control = ControlOnDevice(*action, device);
    if (!control) return {};
    Engine::SpritePtr sprite = SpriteFor(*data, *control);
    if (!sprite) return {};
    // An action on buttonSouth with the Xbox prompts gives a tag with the asset ButtonPrompts_Xbox
    // and the sprite Xbox_A.
    return "<sprite=\"" + data->spriteAsset + "\" name=\"" + sprite->Name() + "\">";
}

std::string InputManager::FallbackPrompt(const std::string& actionPath) {
    // The steps below run from the closest answer to the weakest: the same action name in another
    // map, the Enter key for Submit, the keyboard's key while the mouse is in use, and last the
    // name in brackets. An empty result means that the text is no known action path and should
    // stay as written.
    const std::size_t slash = actionPath.rfind('/');
    // Not an action path ("@Refresh" and other text symbols are someone else's).
    if (slash == std::string::npos || !_playerInput || !_playerInput->Actions() ||
        !_playerInput->Actions()->FindAction(actionPath))
        return {};
    // For UI/Submit this is Submit, the part looked for in each map and shown in brackets at the
    // end.
    const std::string name = actionPath.substr(slash + 1);
    // The device may give the same step under another map (the keyboard's Escape cancels there).
    for (const auto& map : _playerInput->Actions()->ActionMaps())
        if (map->FindAction(name)) {
            std::string tag = GetBindingSpriteTag(map->Name() + "/" + name);
            if (!tag.empty()) return tag;
        }
    // The interface answers Return itself, whatever the maps bind: the keyboard's Submit is Enter.
    if (name == "Submit")
        if (Engine::InputDevice* device = PromptDevice();
            device && (dynamic_cast<Engine::Keyboard*>(device) || dynamic_cast<Engine::Mouse*>(device)))
            if (const InputDevicePromptData* data = GetPromptDataForDevice(device); data && !data->spriteAsset.empty())
                for (const auto& entry : data->ActionBindingPromptEntries)
                    if (entry.actionBindingPath == KeyboardSubmitPath && entry.promptSprite)
                        return "<sprite=\"" + data->spriteAsset + "\" name=\"" + entry.promptSprite->Name() + "\">";
    // Under the mouse, an action that only the keyboard binds shows its key: both are in the player's hands.
    if (Engine::InputDevice* device = PromptDevice(); device && dynamic_cast<Engine::Mouse*>(device))
        if (Engine::Keyboard* keyboard = Engine::Keyboard::Current(); keyboard && Engine::InputSystem::HasDevice(keyboard))
            if (const InputDevicePromptData* data = GetPromptDataForDevice(keyboard); data && !data->spriteAsset.empty())
                if (Engine::InputControl* control =
                        ControlOnDevice(*_playerInput->Actions()->FindAction(actionPath), keyboard))
                    if (Engine::SpritePtr sprite = SpriteFor(*data, *control))
                        return "<sprite=\"" + data->spriteAsset + "\" name=\"" + sprite->Name() + "\">";
    // Never a raw "@" word on screen: the action's own name in brackets.
    return "[" + name + "]";
}

std::string InputManager::GetBindingSpriteTag(Engine::InputAction* action) {
    if (!action) return {};
    auto bindings = action->Bindings();
    if (bindings.empty()) return {};
    // Only the first binding is used; the action text it holds serves as the path for the lookup
    // above.
    return GetBindingSpriteTag(bindings.front()->action);
}

namespace {
// Where the next "<noparse>" starts at or after `from`, in any letter case.
std::size_t FindNoParse(const std::string& text, std::size_t from) {
    // Only the text is put in lower case for the comparison, so the constant itself must be in
    // lower case.
    const std::string_view tag = Platform::TextMarkup::NoParse;
    for (std::size_t at = text.find('<', from); at != std::string::npos; at = text.find('<', at + 1)) {
        // Too few characters are left for the whole tag, and a later bracket would have fewer
        // still, so the search can end.
        if (text.size() - at < tag.size()) return std::string::npos;
        bool same = true;
        // Starts at 1 because find has already matched the opening bracket.
        for (std::size_t i = 1; i < tag.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(text[at + i])) == tag[i];
        if (same) return at;
    }
    return std::string::npos;
}
} // namespace

std::string InputManager::ReplaceInputTags(const std::string& text) {
    if (text.empty()) return text;
    // Compiled once and kept, since building a regex is costly. A word runs over letters, digits
    // and slashes: in "Press @UI/Submit." the group holds UI/Submit and the full stop stays in the
    // text.
    static const std::regex pattern("@([a-zA-Z0-9/]+)");
    std::string result;
    auto begin = std::sregex_iterator(text.begin(), text.end(), pattern);
    // Position up to which the text has been copied into the result.
    std::size_t last = 0;
    // Stretches shown as they stand (a person's text) keep their "@" words.
    std::vector<std::pair<std::size_t, std::size_t>> literal;
    for (std::size_t open = FindNoParse(text, 0); open != std::string::npos;) {
        // A stretch that is never closed counts as literal to the end of the text, and the search
        // stops there.
        std::size_t end = Platform::TextMarkup::FindEndNoParse(text, open);
        literal.emplace_back(open, end == std::string::npos ? text.size() : end);
        open = end == std::string::npos ? std::string::npos : FindNoParse(text, end);
    }
    auto isLiteral = [&](std::size_t at) {
        // The stretches are half open: a word starting exactly at the end of one is replaced
        // again.
        for (auto [from, to] : literal)
            if (at >= from && at < to) return true;
        return false;
    };
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        // last is left where it was, so the skipped word is copied along with the plain text
        // before the next replacement, or with the tail.
        if (isLiteral(static_cast<std::size_t>(match.position(0)))) continue;
        result.append(text, last, match.position(0) - last);
        std::string tag = GetBindingSpriteTag(match[1].str());
        if (tag.empty()) tag = FallbackPrompt(match[1].str());
        // A word that neither lookup knows goes back in unchanged, with its "@".
        result += tag.empty() ? match.str(0) : tag;
        last = match.position(0) + match.length(0);
    }
    // Copies what follows the last replacement, which is the whole text if nothing was replaced.
    result.append(text, last, std::string::npos);
    return result;
}

std::vector<UISelectableCandidate*>& InputManager::SelectableCandidates() {
    // One list serves every manager and is created on first use. It holds plain pointers and owns
    // nothing, so a candidate must be unregistered before it is destroyed. Its order is the order
    // of registration, which TrySelectBestUICandidate reads from the back.
    static std::vector<UISelectableCandidate*> candidates;
    return candidates;
}

void InputManager::RegisterSelectable(UISelectableCandidate* candidate, bool forceSelect) {
    if (!candidate) return;
    auto& list = SelectableCandidates();
    // A candidate registered twice keeps its first place in the list, and the assignment below
    // replaces its subscription, so its changes are not handled twice.
    if (std::find(list.begin(), list.end(), candidate) == list.end()) list.push_back(candidate);
    _candidateConnections[candidate] = candidate->OnSetInteractable.Subscribe(
        [this](UISelectableCandidate* c) { OnCandidateSetInteractable(c); });
    if (!FollowsFocus()) return;
    if (forceSelect)
        ForceSelect(candidate);
    else
        TrySelect(candidate);
}

void InputManager::UnregisterSelectable(UISelectableCandidate* candidate) {
    auto& list = SelectableCandidates();
    // Removed before the new search below, so a candidate on its way out cannot be picked again.
    list.erase(std::remove(list.begin(), list.end(), candidate), list.end());
    _candidateConnections.erase(candidate);
    if (FollowsFocus()) TrySelectBestUICandidate();
}

void InputManager::OnCandidateSetInteractable(UISelectableCandidate* candidate) {
    if (!FollowsFocus()) return;
    // A candidate that becomes usable asks only for itself. One that stops being usable may have
    // held the focus, so all of them are tried.
    if (candidate->IsInteractable())
        TrySelect(candidate);
    else
        TrySelectBestUICandidate();
}

bool InputManager::IsCurrentSelectionValid() {
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // A selected object that is hidden, or that an open modal panel shuts out, cannot be used, so
    // it counts as no focus.
    if (!selected || !selected->ActiveInHierarchy() || !Engine::UI::ModalPanel::Allows(selected)) return false;
    auto* selectable = selected->GetComponent<Engine::UI::Selectable>();
    // Something that takes the keys itself (a mini-game's keyboard stick) holds the focus too.
    if (!selectable) return true;
    if (!selectable->IsInteractable()) return false;
    // A wait shows no control: a frame round the whole screen is no focus a player can use.
    auto* wait = dynamic_cast<Engine::UI::Button*>(selectable);
    return !(wait && wait->endsWaitOnSubmit);
}

Engine::UI::Selectable* InputManager::FirstScreenControl() {
    for (Engine::UI::Selectable* s : Engine::UI::EventSystem::ReadingOrder()) {
        auto* wait = dynamic_cast<Engine::UI::Button*>(s);
        // Controls marked reachedLast and buttons that only end a wait are passed over; if nothing
        // else is on screen the result is null and no stopgap is set.
        if (!s->reachedLast && !(wait && wait->endsWaitOnSubmit)) return s;
    }
    return nullptr;
}

void InputManager::Update() {
    // A pending selection arrives on the next frame, so that time does not count as being without
    // focus.
    if (!FollowsFocus() || _pendingSelection.IsValid()) {
        _framesWithoutFocus = 0;
        return;
    }
    auto* events = Engine::UI::EventSystem::Current();
    if (!events || IsCurrentSelectionValid()) {
        _framesWithoutFocus = 0;
        return;
    }
    // A frame's grace: a screen that is switching its panels puts its own focus first.
    if (++_framesWithoutFocus < 2) return;
    // Candidates are tried on every frame from the second without focus; only the wider search
    // further down is spaced out.
    TrySelectBestUICandidate();
    if (_pendingSelection.IsValid() || IsCurrentSelectionValid()) return;
    // Looked for once every few frames while nothing on screen takes it.
    if (_framesWithoutFocus % 10 != 2) return;
    // The counter lets frames 2, 12, 22 and so on through to this point.
    if (Engine::UI::Selectable* first = FirstScreenControl()) {
        events->SetSelectedGameObject(first->GetGameObject());
        // Remembered so that HoldsStopgap lets a real candidate take the focus over later,
        // although the selection is valid.
        _stopgapSelection = first->GetGameObject();
    }
}

bool InputManager::HoldsStopgap() const {
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // The stopgap counts only while it is still the selected object. Once the player has moved on,
    // the new selection is theirs and is left alone.
    if (!selected || !_stopgapSelection || _stopgapSelection.Get() != selected) return false;
    // A field the player is typing in is theirs now, not a stand-in for a control yet to come.
    auto* field = selected->GetComponent<Engine::UI::InputField>();
    return !(field && field->IsFocused());
}

void InputManager::TrySelectBestUICandidate() {
    auto& list = SelectableCandidates();
    auto* events = Engine::UI::EventSystem::Current();
    if (!events || list.empty()) return;
    // A valid selection is kept, unless it is only the stopgap.
    if (IsCurrentSelectionValid() && !HoldsStopgap()) return;
    // Works on a copy, so the loop stays valid if the shared list changes while a candidate is
    // being tried. It runs from the back, so the candidate registered last, often that of the
    // newest screen, gets the first chance.
    auto snapshot = list;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (TrySelect(*it)) return;
}

// True means that the selection has been requested for the next frame, not that it has already
// happened.
bool InputManager::TrySelect(UISelectableCandidate* candidate, bool force) {
    auto* events = Engine::UI::EventSystem::Current();
    if (!events || !candidate) return false;
    Engine::UI::Selectable* selectable = candidate->GetSelectable();
    if (!selectable) return false;
    // force skips this check alone. Even a forced candidate must be interactable, active, not yet
    // selected and allowed by the modal panel.
    if (!force && IsCurrentSelectionValid() && !HoldsStopgap()) return false;
    if (!selectable->IsInteractable()) return false;
    Engine::GameObject* object = selectable->GetGameObject();
    if (!object->ActiveInHierarchy() || events->CurrentSelectedGameObject() == object) return false;
    if (!Engine::UI::ModalPanel::Allows(object)) return false;
    // A newer request within the frame replaces the older one.
    if (_pendingSelection.IsValid()) StopRoutine(_pendingSelection);
    // The routine gets an ObjectRef and not the plain pointer, because the control may be
    // destroyed before the next frame.
    _pendingSelection = StartRoutine(SelectOnNextFrame(Engine::ObjectRef<Engine::UI::Selectable>(selectable)));
    // A real candidate is on its way, so the stopgap mark is dropped.
    _stopgapSelection = nullptr;
    return true;
}

bool InputManager::ForceSelect(UISelectableCandidate* candidate) { return TrySelect(candidate, true); }

void InputManager::Choose(Engine::GameObject* object) {
    // A screen's own choice outlasts a candidate's turn asked for earlier in the frame.
    if (_pendingSelection.IsValid()) StopRoutine(_pendingSelection);
    // Cleared so that Update does not go on treating the stopped request as a selection still to
    // come.
    _pendingSelection = {};
    _stopgapSelection = nullptr;
    // Takes effect at once, without the frame's wait that candidates have, and without their
    // checks.
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(object);
}

Engine::Routine InputManager::SelectOnNextFrame(Engine::ObjectRef<Engine::UI::Selectable> selectable) {
    co_await Engine::Wait::NextFrame();
    // Cleared before the target is looked at, so that Update can search again even when the
    // control is gone and the routine ends early.
    _pendingSelection = {};
    Engine::UI::Selectable* target = selectable.Get();
    if (!target) co_return;
    target->Select();
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(target->GetGameObject());
}

void InputManager::LogDevices() {
    Platform::Log::Message("Gamepads");
    auto pads = Engine::Gamepad::All();
    // The number in each line is the position in the engine's list, counted from 0.
    for (std::size_t i = 0; i < pads.size(); ++i)
        Platform::Log::Message(fmt::format("Gamepad {0} is {1}", i, pads[i]->DisplayName()));
    Platform::Log::Message("All Devices");
    auto devices = Engine::InputSystem::Devices();
    for (std::size_t i = 0; i < devices.size(); ++i)
        Platform::Log::Message(fmt::format("Device {0} is {1}", i, devices[i]->DisplayName()));
}

} // namespace QOVA
