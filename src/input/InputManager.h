#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/input/PlayerInput.h"
#include "input/InputDevicePromptData.h"
#include "input/InputType.h"

namespace Engine::UI {
class Selectable;
}

namespace QOVA {

class UISelectableCandidate;

// Decides which kind of input the player is using (mouse and keyboard, gamepad or touch) from
// the player-input component's scheme and from button presses, announces changes, shows or hides
// the mouse cursor by it, finds button-prompt sprites for the device in use and freezes input
// while a scene changes.
class InputManager : public Engine::Component {
public:
    // The player-input component whose scheme decides the input type; the root object sets it.
    Engine::PlayerInput* PlayerInput() const { return _playerInput; }
    void SetPlayerInput(Engine::PlayerInput* playerInput) { _playerInput = playerInput; }

    InputType CurrentInputType() const { return _currentInputType; }
    Engine::InputDevice* CurrentDevice() const { return _currentDevice; }
    // Whether the player moves a focus to press things: with a pad, or with the keyboard as the
    // device last used. Screens then put the focus on their main control.
    bool FollowsFocus() const;
    // The keyboard is the device last used (its keys show in prompts, not the mouse's click).
    bool IsKeyboardInUse() const;
    // A screen puts the focus on its own main control: it stays there over a candidate's turn asked
    // for earlier in the frame.
    void Choose(Engine::GameObject* object);
    bool IsInputFrozen() const { return _playerInput && !_playerInput->InputIsActive(); }
    std::string PlayerInputCurrentControlScheme() const;

    Engine::Event<InputType> OnInputTypeChanged;
    Engine::Event<Engine::InputDevice*> OnInputDeviceChanged;

    void FreezeInput();
    void UnfreezeInput();
    void FreezeInputForOnscreenSteamKeyboard();
    void UnfreezeInputForOnscreenSteamKeyboard();
    void BroadcastInputTypeRefresh();

    // The prompt sprite of an action (null for none) or of a control, for the device in use.
    Engine::SpritePtr GetBindingSprite(Engine::InputAction* action);
    Engine::SpritePtr GetBindingSprite(Engine::InputControl* control);
    // `<sprite="asset" name="sprite">` for the action at "Map/Action" (or its name), or "".
    std::string GetBindingSpriteTag(const std::string& actionPath);
    std::string GetBindingSpriteTag(Engine::InputAction* action);
    // What an action without a control on the device in use shows instead of its "@" word.
    std::string FallbackPrompt(const std::string& actionPath);
    // The key that submits on the keyboard, answered by the interface itself.
    static constexpr const char* KeyboardSubmitPath = "<Keyboard>/enter";
    // Every "@Map/Action" replaced by its sprite tag (the same action of another map on the device,
    // else its name in brackets); words naming no action stay as written.
    std::string ReplaceInputTags(const std::string& text);

    // Gamepad focus: registered candidates, oldest first, shared by the whole process.
    static std::vector<UISelectableCandidate*>& SelectableCandidates();
    void RegisterSelectable(UISelectableCandidate* candidate, bool forceSelect);
    void UnregisterSelectable(UISelectableCandidate* candidate);
    // Selects the candidate on the next frame even when another element is selected.
    bool ForceSelect(UISelectableCandidate* candidate);

    void LogDevices();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // While the player follows the focus, a focus lost (its control gone, greyed, behind a panel, or
    // on a wait that shows no control) comes back to the newest candidate, else to the screen's first
    // control in reading order.
    void Update() override;

private:
    // Prompt sprites per device family.
    InputDevicePromptData _xboxPromptData = InputDevicePromptData::Xbox();
    InputDevicePromptData _playstationPromptData = InputDevicePromptData::PlayStation();
    InputDevicePromptData _switchProPromptData = InputDevicePromptData::SwitchPro(); // Switch pads get the Xbox prompts
    InputDevicePromptData _mouseKeyboardPromptData = InputDevicePromptData::MouseKeyboard();
    Engine::PlayerInput* _playerInput = nullptr;
    void SetInputType(InputType newInput);
    void DetectCurrentInput();
    void ForceInput(InputType newInput);
    void OnButtonPressed(Engine::InputControl& button);
    static bool IsRunningOnSteamDeck();
    static bool IsGamepadPresent();
    const InputDevicePromptData* GetPromptDataForDevice(Engine::InputDevice* device) const;
    Engine::InputDevice* PromptDevice() const;
    // The prompt device (warning when there is none) and its prompt data.
    const InputDevicePromptData* PromptDataInUse(Engine::InputDevice*& device) const;
    Engine::InputControl* ControlOnDevice(Engine::InputAction& action, Engine::InputDevice* device);
    Engine::SpritePtr SpriteFor(const InputDevicePromptData& data, const Engine::InputControl& control) const;
    Engine::Routine ReenableAutoSwitch();
    void TrySelectBestUICandidate();
    // The screen's first control in reading order that is not reached last and not a wait.
    static Engine::UI::Selectable* FirstScreenControl();
    bool TrySelect(UISelectableCandidate* candidate, bool force = false);
    static bool IsCurrentSelectionValid();
    void OnCandidateSetInteractable(UISelectableCandidate* candidate);
    Engine::Routine SelectOnNextFrame(Engine::ObjectRef<Engine::UI::Selectable> selectable);

    InputType _currentInputType = InputType::MouseKeyboard;
    Engine::InputDevice* _currentDevice = nullptr;
    Engine::RoutineHandle _reenableRoutine;
    Engine::RoutineHandle _pendingSelection;
    int _framesWithoutFocus = 0;
    // The focus put on the first control only for want of a candidate: a candidate coming later takes it.
    Engine::ObjectRef<Engine::GameObject> _stopgapSelection;
    // The focus is still on the control picked while nothing else took it.
    bool HoldsStopgap() const;
    std::map<UISelectableCandidate*, Engine::Subscription> _candidateConnections;
    Engine::Subscription _controlsChanged;
    Engine::Subscription _eventListener;
};

} // namespace QOVA
