#pragma once
#include "engine/ObjectRef.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

class InputRoot;
class PauseMenuControl;
class SceneRoot;
class UIFader;

// The overlays the root keeps a hold of (the phone button, the coin and pearl counters, the fader)
// and the pause menu the phone button opens. Each may be missing.
class ShellHud {
public:
    // `input` is read at each call, so the reader may come after the HUD.
    explicit ShellHud(const InputRoot& input);

    void SetPauseMenu(PauseMenuControl* pauseMenu) { _pauseMenu = pauseMenu; }
    bool IsPauseMenuOpen() const;
    // Resumes when the pause menu is open; otherwise opens it unless click-through input is suppressed.
    void TogglePauseMenu(SceneRoot* mainRoot);
    // Unless click-through input is suppressed: over the title only once its animation is done
    // (and there the options alone), elsewhere only while the phone button shows.
    void OpenPauseMenu(SceneRoot* mainRoot);

    void SetPhoneButton(Engine::GameObject* phoneButton);
    void SetCoinsDisplay(Engine::GameObject* coinsDisplay);
    void SetPearlsDisplay(Engine::GameObject* pearlsDisplay);
    void SetFader(UIFader* fader);
    Engine::GameObject* PhoneButton() const { return _phoneButton.Get(); }
    Engine::GameObject* CoinsDisplay() const { return _coinsDisplay.Get(); }
    Engine::GameObject* PearlsDisplay() const { return _pearlsDisplay.Get(); }
    UIFader* Fader() const { return _fader.Get(); }

    // The phone button and the coin counter together; the pearl counter is left alone.
    void ShowPhoneAndCoins();
    void HidePhoneAndCoins();
    // Once the data are up, the counters read the current player's money.
    void SetUpCounters();

private:
    const InputRoot& _input;
    PauseMenuControl* _pauseMenu = nullptr;
    Engine::ObjectRef<Engine::GameObject> _phoneButton;
    Engine::ObjectRef<Engine::GameObject> _coinsDisplay;
    Engine::ObjectRef<Engine::GameObject> _pearlsDisplay;
    Engine::ObjectRef<UIFader> _fader;
};

} // namespace QOVA
