#pragma once

namespace QOVA {

class InputManager;
class InputReader;

// What the input classes need of the game's persistent root object. The root registers itself;
// the input library cannot see the shell, so it reaches the root through this.
class InputRoot {
public:
    virtual ~InputRoot() = default;
    // The registered root, or null.
    static InputRoot* Current() { return _current; }
    // The registered root's input manager, or null.
    static InputManager* CurrentInputManager() { return _current ? _current->GetInputManager() : nullptr; }

    virtual InputManager* GetInputManager() const = 0;
    virtual InputReader* GetInputReader() const = 0;
    virtual bool IsPauseMenuOpen() const = 0;

protected:
    static void SetCurrent(InputRoot* root) { _current = root; }

private:
    static inline InputRoot* _current = nullptr;
};

} // namespace QOVA
