#pragma once
#include <functional>
#include <string>

namespace QOVA {

class InputReader;
class TutorialMessageDisplay;
class VocalTools;

// What a mini-game asks of the game around it: the tutorials, the hostess's top message and
// voice, and the input reader. In the game the shell's root answers; a test can put its own in place.
class IMiniGameServices {
public:
    virtual ~IMiniGameServices() = default;
    // Shows the tutorial's lines once per save, then runs `onTutorialFinished` (at once when seen).
    virtual void ShowTutorial(const std::string& tutorialKey, std::function<void()> onTutorialFinished = {}) = 0;
    // Each may be none.
    virtual TutorialMessageDisplay* GetTutorialDisplay() const = 0;
    virtual VocalTools* GetVocalTools() const = 0;
    virtual InputReader* GetInputReader() const = 0;
};

namespace MiniGameServices {
// The services in place: those put there, else the shell root's; none while neither exists.
IMiniGameServices* Current();
// Puts `services` (not owned) in place of the root's; nullptr gives the root's back.
void Use(IMiniGameServices* services);
} // namespace MiniGameServices

} // namespace QOVA
