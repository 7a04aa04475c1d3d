#pragma once
#include <vector>

#include "platform/Event.h"

namespace Engine {
class Component;
}

namespace QOVA {

class OnlineManager;
class OrvaDataSystemsManager;
class SaveKeeper;
class SceneChanger;
class ShellHud;

// Brings the game up for the root, once: settings and sound, the services, the data systems;
// once the data are ready, a new game and the boot scene's first scene set.
class RootStartUp {
public:
    // What start-up sets going; `root` is the object whose children get the scene-loaded callbacks.
    struct Parts {
        Engine::Component& root;
        ShellHud& hud;
        SaveKeeper& saves;
        SceneChanger& scenes;
        OnlineManager* online = nullptr;
        OrvaDataSystemsManager* dataSystems = nullptr;
    };

    static constexpr const char* UnnamedPlayer = "UnnamedPlayer";

    explicit RootStartUp(Parts parts);
    ~RootStartUp();
    RootStartUp(const RootStartUp&) = delete;
    RootStartUp& operator=(const RootStartUp&) = delete;

    void Run();

    // "-simulate-touch-only" on the command line switches touch-only simulation on.
    static void ApplyCommandLineSettings();
    // "@PlayerFirstName" and "@playerfirstname": the current player's first name.
    static void SetupPlayerGameTextSymbolProcessors();

private:
    void SetupSettingsAndSound();
    void OnOrvaDataInitialised();
    void CallSceneLoadedCallbacks();

    Parts _parts;
    std::vector<Platform::Subscription> _settingsSubscriptions;
};

} // namespace QOVA
