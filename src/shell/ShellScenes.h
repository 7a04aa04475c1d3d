#pragma once

namespace QOVA {

// The scenes and scene sets every run needs: the boot scene that holds the root object, the
// holding scene "Empty", and placeholders for the screens the game changes to that are not built.
class ShellScenes {
public:
    static constexpr const char* BootScene = "Boot";
    static constexpr const char* EmptyScene = "Empty";
    static constexpr const char* TitleScene = "Title";
    static constexpr const char* MainMenuScene = "MainMenu";
    static constexpr const char* TitleSet = "TitleSet";
    static constexpr const char* MainMenuSet = "MainMenuSet";

    // Screens registered before this call keep their own builders and sets.
    static void Register();
};

} // namespace QOVA
