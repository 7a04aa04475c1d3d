#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"

namespace Engine {
class Component;
}

namespace QOVA {

class BootSceneRoot;
class InputRoot;
class LoadingScreenControl;
class PlayableSceneData;
class SceneLoader;
class SceneRoot;
class ShellHud;
class SubSceneRoot;

// Replaces the main scene set behind the loading screen and keeps the roots of the scenes it
// loaded: one main root and the sub-roots beside it. Its routines run on the host component.
class SceneChanger {
public:
    // `onNewSceneBegin` is raised with the new main root at the end of every change that found one.
    SceneChanger(Engine::Component& host, const InputRoot& input, ShellHud& hud,
                 Engine::Event<SceneRoot*>& onNewSceneBegin);
    ~SceneChanger();
    SceneChanger(const SceneChanger&) = delete;
    SceneChanger& operator=(const SceneChanger&) = delete;

    // The loading screen registers itself; without one a change goes straight on.
    void SetLoadingScreen(LoadingScreenControl* loadingScreen) { _loadingScreen = loadingScreen; }
    LoadingScreenControl* LoadingScreen() const { return _loadingScreen; }

    SceneLoader* Loader() const { return _sceneLoader.get(); }
    SceneRoot* MainRoot() const;
    std::vector<SubSceneRoot*> SubRoots() const;
    bool IsChangingScene() const { return _isChangingScene; }

    // Input stays frozen and the phone and coins hidden until the new main root has begun.
    // Refused (logged) while another change runs.
    void ChangeScene(const std::shared_ptr<const PlayableSceneData>& sceneData);
    // Changes to the boot scene's first set, when a boot scene is loaded; its scene goes with that change.
    void ChangeFromBootScene();

private:
    Engine::Routine ChangeSceneRoutine(std::vector<std::string> sceneNames);
    Engine::Routine UnloadRootScene(Engine::ObjectRef<SceneRoot> root);
    void FindSceneRoots();
    void MakeMainRoot(SceneRoot* root);

    Engine::Component& _host;
    const InputRoot& _input;
    ShellHud& _hud;
    Engine::Event<SceneRoot*>& _onNewSceneBegin;
    LoadingScreenControl* _loadingScreen = nullptr;
    std::unique_ptr<SceneLoader> _sceneLoader;
    Engine::ObjectRef<SceneRoot> _sceneRoot;
    std::vector<Engine::ObjectRef<SubSceneRoot>> _subSceneRoots;
    Engine::ObjectRef<BootSceneRoot> _bootRoot;
    bool _isChangingScene = false;
};

} // namespace QOVA
