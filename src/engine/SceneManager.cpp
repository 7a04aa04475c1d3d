/*
 * Requests are queued with the number of the frame they were made on, and ProcessPending carries
 * out those from earlier frames. A load adds a Scene to the list, makes it the build target while
 * its registered builder runs, marks it loaded, then raises the events and completes the
 * operation. An unload destroys the root objects, drops the Scene and hands the active role on if
 * needed. One file-level state holds the scenes, the queue and the active pointer, while the
 * persistent scene sits outside the list so that lookups and unloads pass it by.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Lifecycle.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace Engine {
namespace {
// The scene is null for loads and for refused unloads; ProcessPending completes the latter as
// failures, so the caller hears of them on a later frame like any other result.
struct Pending {
    bool load;
    std::string name;
    Scene* scene; // unloads
    AsyncOperation operation;
    long long frame;
};
struct SceneState {
    // Also holds a scene whose builder is still running, which is why the queries test IsLoaded.
    // The unique_ptr keeps each Scene at a fixed address when the vector grows.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    // Set only while a builder runs; CreationScene prefers it to the active scene.
    Scene* buildTarget = nullptr;
    std::vector<Pending> pending;
};
SceneState sceneState;

// Compares addresses without dereferencing, so it can be asked about null or about a scene that is
// already gone.
bool IsKnown(const Scene* scene) {
    return std::any_of(sceneState.scenes.begin(), sceneState.scenes.end(),
                       [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
}

void Unload(Scene* scene) {
    // RootObjects returns a separate vector, so the loop does not walk the scene's own root list
    // while destruction changes it.
    for (GameObject* root : scene->RootObjects()) DestroyImmediate(root);
    auto it = std::find_if(sceneState.scenes.begin(), sceneState.scenes.end(),
                           [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    if (it == sceneState.scenes.end()) return;
    // The scene leaves the list before the listeners run, so they can no longer find it, yet it
    // stays alive until the reset below.
    std::unique_ptr<Scene> owned = std::move(*it);
    sceneState.scenes.erase(it);
    // Copied because OnSceneUnloaded is raised after the Scene, and the name inside it, is
    // destroyed.
    std::string name = owned->Name();
    if (sceneState.active == scene) {
        sceneState.active = nullptr;
        // The earliest loaded scene that remains takes over: with A, B, C loaded and A active, B
        // follows. When none is left, listeners get null.
        for (auto& s : sceneState.scenes)
            if (s->IsLoaded()) {
                sceneState.active = s.get();
                break;
            }
        SceneManager::OnActiveSceneChanged().Invoke(sceneState.active);
    }
    owned.reset();
    SceneManager::OnSceneUnloaded().Invoke(name);
}
} // namespace

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    AsyncOperation op;
    op.SetName(name);
    // The name is not checked here; ProcessPending looks it up, so a builder registered before
    // then is still found.
    sceneState.pending.push_back({true, name, nullptr, op, Time::FrameCount()});
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = nullptr;
    for (auto& s : sceneState.scenes)
        if (s->Name() == name && !s->_unloading) {
            scene = s.get();
            break;
        }
    if (!scene) {
        AsyncOperation op;
        op.SetName(name);
        Platform::Log::Error("Scene '" + name + "' can't be unloaded: it is not loaded.");
        sceneState.pending.push_back({false, name, nullptr, op, Time::FrameCount()});
        return op;
    }
    return UnloadSceneAsync(scene);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene* scene) {
    AsyncOperation op;
    // IsKnown must come first: it guards the dereference of scene against null and stale pointers.
    if (!IsKnown(scene) || scene->_unloading) { // the persistent scene is never among the loaded ones
        Platform::Log::Error("Only a loaded scene can be unloaded, and only once.");
        sceneState.pending.push_back({false, "", nullptr, op, Time::FrameCount()});
        return op;
    }
    op.SetName(scene->Name());
    // Set at the request, not at the unload, so a second request is refused while the first is
    // still queued.
    scene->_unloading = true;
    sceneState.pending.push_back({false, scene->Name(), scene, op, Time::FrameCount()});
    return op;
}

// Runs no builder and does not raise OnSceneLoaded. The scene becomes active only if there is no
// active one.
Scene* SceneManager::CreateScene(const std::string& name) {
    sceneState.scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = sceneState.scenes.back().get();
    scene->_loaded = true;
    if (!sceneState.active) {
        sceneState.active = scene;
        OnActiveSceneChanged().Invoke(scene);
    }
    return scene;
}

int SceneManager::SceneCount() {
    int n = 0;
    for (auto& s : sceneState.scenes)
        if (s->IsLoaded()) ++n;
    return n;
}

Scene* SceneManager::GetSceneAt(int index) {
    int n = 0;
    // The index counts loaded scenes only: with A loaded, B being built and C loaded, index 1
    // gives C. A negative or too large index gives null.
    for (auto& s : sceneState.scenes)
        if (s->IsLoaded() && n++ == index) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : sceneState.scenes)
        if (s->IsLoaded() && s->Name() == name) return s.get();
    return nullptr;
}

bool SceneManager::IsLoaded(const std::string& name) { return GetSceneByName(name) != nullptr; }

Scene* SceneManager::ActiveScene() { return sceneState.active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene->IsPersistent()) {
        Platform::Log::Error("Only a loaded scene can become the active scene.");
        return false;
    }
    // Choosing the scene that is already active succeeds without raising the event.
    if (sceneState.active != scene) {
        sceneState.active = scene;
        OnActiveSceneChanged().Invoke(scene);
    }
    return true;
}

Scene* SceneManager::PersistentScene() {
    if (!sceneState.persistent) {
        sceneState.persistent = std::make_unique<Scene>("Persistent", true);
        sceneState.persistent->_loaded = true;
    }
    return sceneState.persistent.get();
}

void SceneManager::MarkPersistent(GameObject* object) {
    if (!object) return;
    // Scenes own root objects only, so the whole tree around the object has to move with its root.
    GameObject* root = object;
    while (root->_parent) root = root->_parent;
    Scene* from = root->GetScene();
    Scene* to = PersistentScene();
    if (from == to || !from) return;
    std::unique_ptr<GameObject> owned = from->TakeRoot(root);
    if (owned) to->AddRoot(std::move(owned));
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> all;
    for (auto& s : sceneState.scenes)
        if (s->IsLoaded()) all.push_back(s.get());
    // Reads the field rather than calling PersistentScene, so that listing the scenes does not
    // create it.
    if (sceneState.persistent) all.push_back(sceneState.persistent.get());
    return all;
}

Event<Scene*>& SceneManager::OnSceneLoaded() {
    static Event<Scene*> e;
    return e;
}
Event<const std::string&>& SceneManager::OnSceneUnloaded() {
    static Event<const std::string&> e;
    return e;
}
Event<Scene*>& SceneManager::OnActiveSceneChanged() {
    static Event<Scene*> e;
    return e;
}

Scene* SceneManager::CreationScene() {
    if (sceneState.buildTarget) return sceneState.buildTarget;
    // CreateScene makes the new scene active because there was none, so the return below has a
    // scene to give.
    if (!sceneState.active) CreateScene("Untitled");
    return sceneState.active;
}

void SceneManager::ProcessPending() {
    const long long frame = Time::FrameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    // The queue is split before any work starts, so requests made by builders or listeners land in
    // the new queue instead of the one being walked. A request made on frame 7 is not due while
    // frame 7 lasts, but is on frame 8.
    for (auto& p : sceneState.pending) (p.frame < frame ? due : later).push_back(std::move(p));
    sceneState.pending = std::move(later);

    for (auto& p : due) {
        if (!p.load) {
            // The scene may have gone between the request and this frame, so its address is
            // checked again before use.
            if (!p.scene || !IsKnown(p.scene)) {
                p.operation.Complete(false, "Scene '" + p.name + "' is not loaded.");
                continue;
            }
            Unload(p.scene);
            p.operation.Complete(true);
            continue;
        }
        const SceneRegistry::Builder* builder = SceneRegistry::Find(p.name);
        if (!builder) {
            std::string error = "Scene '" + p.name + "' couldn't be loaded because no scene of that name exists.";
            Platform::Log::Error(error);
            p.operation.Complete(false, error);
            continue;
        }
        // Listed before it is built, but not yet marked loaded, so lookups by name or index skip
        // it while the builder runs.
        sceneState.scenes.push_back(std::make_unique<Scene>(p.name));
        Scene* scene = sceneState.scenes.back().get();
        SceneRegistry::Builder build = *builder; // the builder may register scenes itself
        {
            ConstructionScope scope;
            // The earlier target is put back rather than null, so an enclosing build would keep
            // its own.
            Scene* previous = sceneState.buildTarget;
            sceneState.buildTarget = scene;
            build(*scene);
            sceneState.buildTarget = previous;
            scene->_loaded = true;
        }
        // Loading beside an active scene leaves that one active; only the first scene takes the
        // role by itself.
        if (!sceneState.active) {
            sceneState.active = scene;
            OnActiveSceneChanged().Invoke(scene);
        }
        OnSceneLoaded().Invoke(scene);
        p.operation.Complete(true);
    }
}

void SceneManager::UnloadAll() {
    sceneState.pending.clear();
    while (!sceneState.scenes.empty()) {
        // Scenes go from last to first and the persistent one after them, so persistent objects
        // outlive the rest. This function raises none of the scene events itself.
        Scene* scene = sceneState.scenes.back().get();
        for (GameObject* root : scene->RootObjects()) DestroyImmediate(root);
        sceneState.scenes.pop_back();
    }
    if (sceneState.persistent) {
        for (GameObject* root : sceneState.persistent->RootObjects()) DestroyImmediate(root);
        sceneState.persistent.reset();
    }
    sceneState.active = nullptr;
    sceneState.buildTarget = nullptr;
}

} // namespace Engine
