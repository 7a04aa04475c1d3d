/*
 * Starts scene loads and unloads and keeps one handle for each load, from its start until it fails
 * or its scene is unloaded. That list answers both whether the loader is busy and whether a scene
 * is its own to unload. Callbacks and routines can finish after the host has gone, so they check
 * the host before they touch the loader.
 */
#include "shell/SceneLoader.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/SceneManager.h"
#include "platform/Log.h"

namespace QOVA {

SceneLoader::SceneLoader(Engine::Component* host)
    : _host(host), _whileBusy(Engine::Wait::While([this] { return IsBusy(); })) {}

// Only unfinished loads count: an empty list is not busy, and a running unload does not make it
// so.
bool SceneLoader::IsBusy() const {
    return std::any_of(_handles.begin(), _handles.end(), [](const SceneHandle& h) { return !h.handle.IsDone(); });
}

Engine::RoutineHandle SceneLoader::Run(Engine::Routine routine) {
    Engine::Component* host = _host.Get();
    // The result is an empty handle. A load has already been started by then, as LoadScene calls
    // this last.
    if (!host) {
        Platform::Log::Error("The scene loader has no host for its routines.");
        return {};
    }
    return host->StartRoutine(std::move(routine));
}

Engine::RoutineHandle SceneLoader::LoadScene(const std::string& sceneName) {
    Engine::AsyncOperation operation = Engine::SceneManager::LoadSceneAsync(sceneName);
    _handles.push_back({sceneName, operation});
    // A scene that never loaded holds nothing to unload later.
    Engine::ObjectRef<Engine::Component> host = _host;
    operation.OnCompleted([this, host, sceneName](const Engine::AsyncOperation& op) {
        // `this` may be gone by now; the captured host reference tells, so it is checked before
        // `_handles` is used.
        if (op.Succeeded() || !host.Get()) return;
        Platform::Log::Error("Failed to load scene " + sceneName + ": " + op.Error());
        auto it = std::find_if(_handles.begin(), _handles.end(), [&](const SceneHandle& h) {
            // The name alone could match another load of the same scene; a running or successful
            // one must keep its handle.
            return h.sceneName == sceneName && h.handle.IsDone() && !h.handle.Succeeded();
        });
        if (it != _handles.end()) _handles.erase(it);
    });
    return Run(WaitForLoad(operation));
}

Engine::Routine SceneLoader::WaitForLoad(Engine::AsyncOperation operation) { co_await operation; }

Engine::RoutineHandle SceneLoader::UnloadScene(const std::string& sceneName) {
    return Run(Unload(this, _host, sceneName));
}

// The name is taken by value because the routine outlives the call that started it.
Engine::Routine SceneLoader::Unload(SceneLoader* loader, Engine::ObjectRef<Engine::Component> host,
                                    std::string sceneName) {
    auto& handles = loader->_handles;
    bool known = std::any_of(handles.rbegin(), handles.rend(),
                             [&](const SceneHandle& h) { return h.sceneName == sceneName; });
    if (!known) {
        Platform::Log::Error("Tried to unload a Scene but couldn't find it " + sceneName);
        co_return;
    }
    co_await Engine::SceneManager::UnloadSceneAsync(sceneName);
    if (!host.Get()) co_return; // the loader went with its host
    bool removed = false;
    for (auto it = handles.end(); it != handles.begin();) {
        // Stepping back first keeps the walk valid after an erase: with A, B, C and B removed, the
        // iterator stands on C and the next step reaches A.
        --it;
        if (it->sceneName == sceneName) {
            it = handles.erase(it);
            removed = true;
        }
    }
    // The entry can vanish during the wait, as when two unloads of one name overlap and the other
    // finishes first.
    if (!removed)
        Platform::Log::Warning("Failed to remove Scene Handle " + sceneName +
                               " when unloading it, scene handle not found in loaded scenes array");
}

} // namespace QOVA
