/*
 * Replaces one set of scenes with another in a single routine that spans many frames. ChangeScene
 * checks the request and reads the scene names; the routine then freezes input, covers the view,
 * unloads the old set, loads the new one, finds its roots and walks them through their loading and
 * begin calls. A holding scene bridges the gap between the sets. Since objects can be destroyed
 * during any wait, roots are kept as references and looked up again after it.
 */
#include "shell/SceneChanger.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Wait.h"
#include "engine/assets/Assets.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "platform/Log.h"
#include "shell/BootSceneRoot.h"
#include "shell/LoadingScreenControl.h"
#include "shell/PlayableSceneData.h"
#include "shell/SceneLoader.h"
#include "shell/SceneRoot.h"
#include "shell/ShellHud.h"
#include "shell/SubSceneRoot.h"

namespace QOVA {

namespace SceneChangerDetail {
// Stands in as the active scene while the old set goes and the new one comes.
constexpr const char* HoldingScene = "Empty";
// A change to the title needs no loading screen.
constexpr const char* TitleScene = "Title";
} // namespace SceneChangerDetail

SceneChanger::SceneChanger(Engine::Component& host, const InputRoot& input, ShellHud& hud,
                           Engine::Event<SceneRoot*>& onNewSceneBegin)
    : _host(host), _input(input), _hud(hud), _onNewSceneBegin(onNewSceneBegin),
      _sceneLoader(std::make_unique<SceneLoader>(&host)) {}

SceneChanger::~SceneChanger() = default;

SceneRoot* SceneChanger::MainRoot() const { return _sceneRoot.Get(); }

std::vector<SubSceneRoot*> SceneChanger::SubRoots() const {
    std::vector<SubSceneRoot*> roots;
    for (const auto& ref : _subSceneRoots)
        if (SubSceneRoot* root = ref.Get()) roots.push_back(root);
    return roots;
}

void SceneChanger::ChangeFromBootScene() {
    Platform::Log::Message("Trying to load from boot scene");
    BootSceneRoot* boot = Engine::SceneManager::FindObjectOfType<BootSceneRoot>(true);
    // Remembered so that the change started below can unload the boot scene once the new set is
    // in.
    _bootRoot = boot;
    if (!boot) return;
    const auto& first = boot->FirstSceneToLoad();
    Platform::Log::Message("Loading first boot scene " + (first ? first->Name() : std::string("(none)")));
    ChangeScene(first);
}

void SceneChanger::ChangeScene(const std::shared_ptr<const PlayableSceneData>& sceneData) {
    if (!sceneData) {
        Platform::Log::Error("Tried to change scene without a scene set.");
        return;
    }
    // Frozen input keeps the player from asking twice; code can still ask, and is refused.
    if (_isChangingScene) {
        Platform::Log::Warning("Scene change to " + sceneData->Name() + " refused: another scene change is running.");
        return;
    }
    // The routine gets its own list of names, so the scene data need not outlive this call.
    std::vector<std::string> names;
    sceneData->AddScenesToList(names);
    // Marked before the start: if the routine's first stretch runs inside StartRoutine, it already
    // counts as changing.
    _isChangingScene = true;
    // An inactive host starts nothing (logged); it must not stay marked as changing.
    if (!_host.StartRoutine(ChangeSceneRoutine(std::move(names))).IsValid()) _isChangingScene = false;
}

Engine::Routine SceneChanger::UnloadRootScene(Engine::ObjectRef<SceneRoot> root) {
    SceneRoot* r = root.Get();
    if (!r) co_return;
    r->SceneEnd();
    // SceneEnd may destroy the root, so the reference is asked again before `r` is used.
    if (!root.Get() || !r->GetGameObject()->GetScene()) co_return;
    // The loader unloads only scenes it loaded itself; for another it logs an error and leaves the
    // scene in place.
    co_await _sceneLoader->UnloadScene(r->GetGameObject()->GetScene()->Name());
}

void SceneChanger::MakeMainRoot(SceneRoot* root) {
    _sceneRoot = root;
    if (Engine::Scene* scene = root->GetGameObject()->GetScene()) Engine::SceneManager::SetActiveScene(scene);
}

void SceneChanger::FindSceneRoots() {
    // Newest scene first; one root per scene, on the first top-level object that carries one.
    for (int i = Engine::SceneManager::SceneCount() - 1; i >= 0; --i) {
        Engine::Scene* scene = Engine::SceneManager::GetSceneAt(i);
        for (Engine::GameObject* object : scene->RootObjects()) {
            SceneRoot* root = object->GetComponent<SceneRoot>();
            if (!root) continue;
            // A sub-root is a SceneRoot as well, so this test must come before the main root is
            // chosen. With scenes A and then B loaded, each holding a main root, B is met first
            // and wins; A gets the warning.
            if (auto* sub = object->GetComponent<SubSceneRoot>()) {
                _subSceneRoots.emplace_back(sub);
            } else if (!_sceneRoot.Get()) {
                MakeMainRoot(root);
            } else {
                Platform::Log::Warning("Scene " + scene->Name() + " holds a second main scene root (" +
                                       root->TypeName() + "); it is ignored and " + _sceneRoot->TypeName() +
                                       " stays the main root.");
            }
            break;
        }
    }
}

Engine::Routine SceneChanger::ChangeSceneRoutine(std::vector<std::string> sceneNames) {
    using SceneChangerDetail::HoldingScene;
    // The matching unfreeze is the routine's last step, so a way out added in between would leave
    // input frozen and the change marked as running.
    if (InputManager* input = _input.GetInputManager()) input->FreezeInput();
    _hud.HidePhoneAndCoins();

    bool toTitle = false;
    for (const auto& name : sceneNames)
        if (name == SceneChangerDetail::TitleScene) toTitle = true;
    if (!toTitle && _loadingScreen) {
        _loadingScreen->Show(false);
        // The member is read afresh at each check, so a loading screen that is unregistered during
        // the wait ends it. Testing once before waiting avoids a needless wait when the state is
        // already reached.
        auto showing = [this] { return !_loadingScreen || _loadingScreen->State() == LoadingScreenState::Showing; };
        if (!showing()) co_await Engine::Wait::Until(showing);
    }

    _sceneLoader->LoadScene(HoldingScene);
    co_await _sceneLoader->WhileBusy();
    if (Engine::Scene* holding = Engine::SceneManager::GetSceneByName(HoldingScene))
        Engine::SceneManager::SetActiveScene(holding);

    co_await UnloadRootScene(_sceneRoot);
    // The loop runs over a copy, because the member could change while the routine is suspended. A
    // sub-root already destroyed gives an empty reference, which UnloadRootScene skips.
    for (const auto& sub : std::vector<Engine::ObjectRef<SubSceneRoot>>(_subSceneRoots))
        co_await UnloadRootScene(Engine::ObjectRef<SceneRoot>(sub.Get()));
    co_await _sceneLoader->WhileBusy();

    // FindSceneRoots takes a main root only while none is set, so the old references must go
    // first. Assets are released between the sets, before the new scenes start to load.
    _sceneRoot.Reset();
    _subSceneRoots.clear();
    Engine::Assets::ReleaseUnused();

    for (const auto& name : sceneNames) {
        if (name.empty()) continue; // logged when the set was read
        if (Engine::SceneManager::IsLoaded(name)) {
            Platform::Log::Message("Scene " + name + " already in Editor, skipping load.");
            continue;
        }
        _sceneLoader->LoadScene(name);
    }
    // The loads were all started above without waiting, so this one wait covers the whole set.
    co_await _sceneLoader->WhileBusy();

    if (BootSceneRoot* boot = _bootRoot.Get()) {
        // Loaded before the loader existed, so the loader does not know it.
        if (Engine::Scene* bootScene = boot->GetGameObject()->GetScene(); bootScene && !bootScene->IsPersistent())
            co_await Engine::SceneManager::UnloadSceneAsync(bootScene);
        _bootRoot.Reset();
    }

    FindSceneRoots();

    // Roots load one after another, the main root first; a sub-root's SceneLoaded is not called
    // until the roots before it have finished or gone.
    if (_sceneRoot.Get()) co_await SceneRoot::WaitForSceneLoad(_sceneRoot);
    for (const auto& sub : std::vector<Engine::ObjectRef<SubSceneRoot>>(_subSceneRoots)) {
        co_await SceneRoot::WaitForSceneLoad(Engine::ObjectRef<SceneRoot>(sub.Get()));
        // In a set without a main root, the first sub-root that survives its loading is promoted,
        // and it stays in the sub-root list too.
        if (!_sceneRoot.Get() && sub.Get()) MakeMainRoot(sub.Get());
    }

    // Left until the main root has been settled, since MakeMainRoot moves the active scene away
    // from the holding scene.
    _sceneLoader->UnloadScene(HoldingScene);

    if (_loadingScreen && _loadingScreen->State() == LoadingScreenState::Showing) {
        auto shownLongEnough = [this] { return !_loadingScreen || _loadingScreen->HasBeenShownForMinimumTime(); };
        if (!shownLongEnough()) co_await Engine::Wait::Until(shownLongEnough);
        if (_loadingScreen) _loadingScreen->Hide();
    }

    // Called once the loading screen has been told to hide; SceneBegin waits until it is fully
    // hidden.
    if (SceneRoot* root = _sceneRoot.Get()) root->SceneActivatedBeforeBegin();

    auto hidden = [this] { return !_loadingScreen || _loadingScreen->State() == LoadingScreenState::Hidden; };
    if (!hidden()) co_await Engine::Wait::Until(hidden);

    if (SceneRoot* root = _sceneRoot.Get()) {
        root->SceneBegin();
        // SceneBegin may have destroyed its root, and listeners must not be handed a dead one.
        if (_sceneRoot.Get()) _onNewSceneBegin.Invoke(root);
    }
    // Cleared only after SceneBegin and the listeners have run, so a ChangeScene call made
    // directly from either is refused.
    _isChangingScene = false;
    if (InputManager* input = _input.GetInputManager()) input->UnfreezeInput();
}

} // namespace QOVA
