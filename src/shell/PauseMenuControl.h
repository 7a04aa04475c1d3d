#pragma once

namespace QOVA {

// What the root needs of the pause menu; the pause menu registers itself with the root.
class PauseMenuControl {
public:
    virtual ~PauseMenuControl() = default;
    virtual bool IsPauseMenuActiveAndEnabled() const = 0;
    virtual void OpenPauseMenu() = 0;
    // The options page alone, whose way back closes the menu (the title's Options).
    virtual void OpenOptions() { OpenPauseMenu(); }
    virtual void ResumeGame() = 0;
};

} // namespace QOVA
