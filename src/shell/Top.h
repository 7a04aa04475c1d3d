#pragma once
#include <string>

#include "engine/SingleInstance.h"
#include "input/InputRoot.h"

namespace Engine {
class PlayerInput;
}

namespace QOVA {

class InputManager;
class InputReader;

// What the root needs of the pause menu; the pause menu registers itself with the root.
class PauseMenuControl {
public:
    virtual ~PauseMenuControl() = default;
    virtual bool IsPauseMenuActiveAndEnabled() const = 0;
    virtual void OpenPauseMenu() = 0;
    virtual void ResumeGame() = 0;
};

// The game's one persistent root object. For now it owns the input reader and the input manager,
// toggles the pause menu and freezes input around a scene change; the rest of the shell grows here.
class Top : public Engine::SingleInstance<Top>, public InputRoot {
public:
    // Builds the persistent root with its player input, input manager and input reader.
    static Top* Create();

    // Set in the editor (Create sets them).
    InputManager* _inputManager = nullptr;
    InputReader* _inputReader = nullptr;

    InputManager* GetInputManager() const override { return _inputManager; }
    InputReader* GetInputReader() const override { return _inputReader; }
    bool IsPauseMenuOpen() const override;

    void SetPauseMenu(PauseMenuControl* pauseMenu) { _pauseMenu = pauseMenu; }
    // Resumes when the pause menu is open; otherwise opens it unless click-through input is suppressed.
    void TogglePauseMenu();
    // "-simulate-touch-only" on the command line switches touch-only simulation on.
    void SetupCommandLineSettings();
    // Loads the scene by name in place of the active one, with input frozen until it has begun.
    void ChangeScene(const std::string& sceneName);

protected:
    void AwakeInstance() override;
    void DestroyInstance() override;

private:
    PauseMenuControl* _pauseMenu = nullptr;
};

} // namespace QOVA
