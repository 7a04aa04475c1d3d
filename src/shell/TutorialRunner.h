#pragma once
#include <functional>
#include <string>

namespace QOVA {

class InputRoot;
class TutorialMessageDisplay;
class VocalTools;

// Shows the hostess's tutorials on her top message, line by line, once per save, each line in the
// variant for the input in use and with her voice.
class TutorialRunner {
public:
    static constexpr const char* TutorialTable = "belvy_tutorials";

    // `input` is read at each line, so the manager may come after the runner.
    explicit TutorialRunner(const InputRoot& input);

    void SetDisplay(TutorialMessageDisplay* display) { _display = display; }
    TutorialMessageDisplay* Display() const { return _display; }
    void SetVocalTools(VocalTools* vocalTools) { _vocalTools = vocalTools; }

    // Shows the tutorial key, then key+"a", key+"b", ... up to the first letter without a text,
    // once per save; `onTutorialFinished` runs after the last line (at once when already seen).
    void ShowTutorial(const std::string& tutorialKey, std::function<void()> onTutorialFinished = {});

private:
    void CheckNextTutorialMessageOrFinish(std::string tutorialKey, char letter,
                                          std::function<void()> onTutorialFinished);
    void ShowTutorialLine(const std::string& finalKey, const std::string& text, std::function<void()> onFinished,
                          bool anotherLineFollows);

    const InputRoot& _input;
    TutorialMessageDisplay* _display = nullptr;
    VocalTools* _vocalTools = nullptr;
};

} // namespace QOVA
