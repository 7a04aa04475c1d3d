#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Lifecycle.h"
#include "engine/SceneRegistry.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace Engine {
namespace {
struct Pending {
    bool load;
    std::string name;
    Scene* scene; // unloads
    AsyncOperation operation;
    long long frame;
};
struct SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    Scene* buildTarget = nullptr;
    std::vector<Pending> pending;
};
SceneState g;

bool IsKnown(const Scene* scene) {
    return std::any_of(g.scenes.begin(), g.scenes.end(),
                       [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
}

void Unload(Scene* scene) {
    for (GameObject* root : scene->RootObjects()) DestroyImmediate(root);
    auto it = std::find_if(g.scenes.begin(), g.scenes.end(),
                           [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    if (it == g.scenes.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    g.scenes.erase(it);
    std::string name = owned->Name();
    if (g.active == scene) {
        g.active = nullptr;
        for (auto& s : g.scenes)
            if (s->IsLoaded()) {
                g.active = s.get();
                break;
            }
        SceneManager::OnActiveSceneChanged().Invoke(g.active);
    }
    owned.reset();
    SceneManager::OnSceneUnloaded().Invoke(name);
}
} // namespace

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    AsyncOperation op;
    op.SetName(name);
    g.pending.push_back({true, name, nullptr, op, Time::FrameCount()});
    return op;
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = nullptr;
    for (auto& s : g.scenes)
        if (s->Name() == name && !s->_unloading) {
            scene = s.get();
            break;
        }
    if (!scene) {
        AsyncOperation op;
        op.SetName(name);
        Platform::Log::Error("Scene '" + name + "' can't be unloaded: it is not loaded.");
        g.pending.push_back({false, name, nullptr, op, Time::FrameCount()});
        return op;
    }
    return UnloadSceneAsync(scene);
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene* scene) {
    AsyncOperation op;
    if (!IsKnown(scene) || scene->_unloading) { // the persistent scene is never among the loaded ones
        Platform::Log::Error("Only a loaded scene can be unloaded, and only once.");
        g.pending.push_back({false, "", nullptr, op, Time::FrameCount()});
        return op;
    }
    op.SetName(scene->Name());
    scene->_unloading = true;
    g.pending.push_back({false, scene->Name(), scene, op, Time::FrameCount()});
    return op;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    g.scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = g.scenes.back().get();
    scene->_loaded = true;
    if (!g.active) {
        g.active = scene;
        OnActiveSceneChanged().Invoke(scene);
    }
    return scene;
}

int SceneManager::SceneCount() {
    int n = 0;
    for (auto& s : g.scenes)
        if (s->IsLoaded()) ++n;
    return n;
}

Scene* SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (auto& s : g.scenes)
        if (s->IsLoaded() && n++ == index) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : g.scenes)
        if (s->IsLoaded() && s->Name() == name) return s.get();
    return nullptr;
}

bool SceneManager::IsLoaded(const std::string& name) { return GetSceneByName(name) != nullptr; }

Scene* SceneManager::ActiveScene() { return g.active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene->IsPersistent()) {
        Platform::Log::Error("Only a loaded scene can become the active scene.");
        return false;
    }
    if (g.active != scene) {
        g.active = scene;
        OnActiveSceneChanged().Invoke(scene);
    }
    return true;
}

Scene* SceneManager::PersistentScene() {
    if (!g.persistent) {
        g.persistent = std::make_unique<Scene>("Persistent", true);
        g.persistent->_loaded = true;
    }
    return g.persistent.get();
}

void SceneManager::MarkPersistent(GameObject* object) {
    if (!object) return;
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
    for (auto& s : g.scenes)
        if (s->IsLoaded()) all.push_back(s.get());
    if (g.persistent) all.push_back(g.persistent.get());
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
    if (g.buildTarget) return g.buildTarget;
    if (!g.active) CreateScene("Untitled");
    return g.active;
}

void SceneManager::ProcessPending() {
    const long long frame = Time::FrameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : g.pending) (p.frame < frame ? due : later).push_back(std::move(p));
    g.pending = std::move(later);

    for (auto& p : due) {
        if (!p.load) {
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
        g.scenes.push_back(std::make_unique<Scene>(p.name));
        Scene* scene = g.scenes.back().get();
        SceneRegistry::Builder build = *builder; // the builder may register scenes itself
        {
            ConstructionScope scope;
            Scene* previous = g.buildTarget;
            g.buildTarget = scene;
            build(*scene);
            g.buildTarget = previous;
            scene->_loaded = true;
        }
        if (!g.active) {
            g.active = scene;
            OnActiveSceneChanged().Invoke(scene);
        }
        OnSceneLoaded().Invoke(scene);
        p.operation.Complete(true);
    }
}

void SceneManager::UnloadAll() {
    g.pending.clear();
    while (!g.scenes.empty()) {
        Scene* scene = g.scenes.back().get();
        for (GameObject* root : scene->RootObjects()) DestroyImmediate(root);
        g.scenes.pop_back();
    }
    if (g.persistent) {
        for (GameObject* root : g.persistent->RootObjects()) DestroyImmediate(root);
        g.persistent.reset();
    }
    g.active = nullptr;
    g.buildTarget = nullptr;
}

} // namespace Engine
