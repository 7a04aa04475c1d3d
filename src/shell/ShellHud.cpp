/*
 * Gates the pause menu and switches the shared overlays on and off. A toggle either resumes the
 * open menu or goes on to OpenPauseMenu, which uses the main root's type to choose the options
 * alone, the full menu or nothing. The overlays are looked up through their references at each
 * use, so one that is missing is passed over.
 */
#include "shell/ShellHud.h"

#include <typeinfo>

#include "engine/GameObject.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "shell/PauseMenuControl.h"
#include "shell/title/TitleSceneRoot.h"
#include "ui/UICoinsDisplay.h"
#include "ui/UIFader.h"
#include "ui/UIPearlsDisplay.h"

namespace QOVA {

namespace ShellHudDetail {

void SetHudObjectActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

bool ClickthroughSuppressed(const InputRoot& input) {
    // Without a reader nothing counts as suppressed, so the menu can still open.
    const InputReader* reader = input.GetInputReader();
    return reader && reader->IsClickthroughInputSuppressionActive();
}

} // namespace ShellHudDetail

ShellHud::ShellHud(const InputRoot& input) : _input(input) {}

void ShellHud::SetPhoneButton(Engine::GameObject* phoneButton) { _phoneButton = phoneButton; }
void ShellHud::SetCoinsDisplay(Engine::GameObject* coinsDisplay) { _coinsDisplay = coinsDisplay; }
void ShellHud::SetPearlsDisplay(Engine::GameObject* pearlsDisplay) { _pearlsDisplay = pearlsDisplay; }
void ShellHud::SetFader(UIFader* fader) { _fader = fader; }

bool ShellHud::IsPauseMenuOpen() const { return _pauseMenu && _pauseMenu->IsPauseMenuActiveAndEnabled(); }

void ShellHud::TogglePauseMenu(SceneRoot* mainRoot) {
    if (!_pauseMenu) return;
    // Tested before the suppression, so an open menu can be resumed even while click-through input
    // is suppressed.
    if (IsPauseMenuOpen()) {
        _pauseMenu->ResumeGame();
        return;
    }
    if (ShellHudDetail::ClickthroughSuppressed(_input)) return;
    OpenPauseMenu(mainRoot);
}

void ShellHud::OpenPauseMenu(SceneRoot* mainRoot) {
    if (!_pauseMenu) return;
    // Repeated here because this method can also be called without going through the toggle.
    if (ShellHudDetail::ClickthroughSuppressed(_input)) return;
    // Exactly the title: a root derived from it is not the title.
    if (mainRoot && typeid(*mainRoot) == typeid(TitleSceneRoot)) {
        // The title has no game to pause: its menu is the options alone.
        if (static_cast<TitleSceneRoot*>(mainRoot)->IsAnimationDone()) _pauseMenu->OpenOptions();
        // The title ends here even while its animation still runs, so it never reaches the full
        // pause menu below. A null root is no title and goes on to the phone button's test.
        return;
    } else if (!_phoneButton.Get() || !_phoneButton.Get()->ActiveInHierarchy()) {
        // A phone button that is itself active but sits under an inactive parent also keeps the
        // menu shut.
        return;
    }
    _pauseMenu->OpenPauseMenu();
}

void ShellHud::ShowPhoneAndCoins() {
    ShellHudDetail::SetHudObjectActive(_phoneButton, true);
    ShellHudDetail::SetHudObjectActive(_coinsDisplay, true);
}

void ShellHud::HidePhoneAndCoins() {
    ShellHudDetail::SetHudObjectActive(_phoneButton, false);
    ShellHudDetail::SetHudObjectActive(_coinsDisplay, false);
}

void ShellHud::SetUpCounters() {
    if (Engine::GameObject* coins = _coinsDisplay.Get())
        if (auto* display = coins->GetComponent<UICoinsDisplay>()) display->Setup();
    if (Engine::GameObject* pearls = _pearlsDisplay.Get())
        if (auto* display = pearls->GetComponent<UIPearlsDisplay>()) display->SetupPearls();
}

} // namespace QOVA
