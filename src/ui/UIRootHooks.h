#pragma once
#include <functional>
#include <string>
#include <utility>

namespace QOVA {

// What the widgets need of the root object beyond input: its tutorials and the hostess's voice.
// The interface library cannot see the shell, so the root installs these; until it does they do
// nothing.
class UIRootHooks {
public:
    using TutorialShower = std::function<void(const std::string& tutorialKey)>;
    using Action = std::function<void()>;

    // The root's tutorial of that key (shown once per save).
    static void ShowTutorial(const std::string& tutorialKey) {
        if (_showTutorial) _showTutorial(tutorialKey);
    }
    // Stops the hostess's voice-over line, leaving a sting to finish.
    static void StopBelvyVO() {
        if (_stopBelvyVO) _stopBelvyVO();
    }

    static void SetTutorialShower(TutorialShower shower) { _showTutorial = std::move(shower); }
    static void SetBelvyVoiceOverStopper(Action stopper) { _stopBelvyVO = std::move(stopper); }

private:
    static inline TutorialShower _showTutorial;
    static inline Action _stopBelvyVO;
};

} // namespace QOVA
