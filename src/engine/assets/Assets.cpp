/*
 * Passes each load on to the service that holds the data (TextAssets, TemplateRegistry or
 * SceneManager) and turns its outcome into the caller's callback. Callbacks are moved into the
 * pending job, and an empty one is allowed.
 */
#include "engine/assets/Assets.h"

#include "engine/SceneManager.h"
#include "engine/TemplateRegistry.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/TextAssets.h"

namespace Engine {

void Assets::LoadText(const std::string& address, TextCallback callback) {
    Platform::TextAssets::LoadText(address, [address, callback = std::move(callback)](
                                                bool success, const std::string& text, const std::string& error) {
        if (callback) callback(success, TextAsset{address, success ? text : std::string()}, error);
    });
}

void Assets::LoadTemplate(const std::string& address, TemplateCallback callback) {
    // The lookup itself takes no time, so it is posted to keep the callback from running inside
    // this call. The registry is searched when the job runs, not when it is posted.
    Platform::MainQueue::Post([address, callback = std::move(callback)] {
        const ObjectTemplate* found = TemplateRegistry::Find(address);
        if (!found) {
            std::string error = "No object template at address '" + address + "'.";
            Platform::Log::Error(error);
            if (callback) callback(false, ObjectTemplate{}, error);
            return;
        }
        // Copied first, so the callback does not depend on the registry's own entry.
        ObjectTemplate copy = *found;
        if (callback) callback(true, copy, std::string());
    });
}

void Assets::ReleaseUnused() { OnReleaseUnused().Invoke(); }

Event<>& Assets::OnReleaseUnused() {
    // Created on the first call, so a cache can subscribe even while other statics are being set
    // up.
    static Event<> e;
    return e;
}

AsyncOperation Assets::LoadScene(const std::string& address) { return SceneManager::LoadSceneAsync(address); }

AsyncOperation Assets::LoadScene(const std::string& address, SceneCallback callback) {
    AsyncOperation op = SceneManager::LoadSceneAsync(address);
    op.OnCompleted([callback = std::move(callback)](const AsyncOperation& done) {
        if (!callback) return;
        // The newest scene of that name is the one this load made.
        Scene* scene = nullptr;
        // With scenes A, B, A loaded, the search for A starts at index 2 and stops there. After a
        // failed load the scene stays nullptr.
        if (done.Succeeded())
            for (int i = SceneManager::SceneCount() - 1; i >= 0 && !scene; --i)
                if (SceneManager::GetSceneAt(i)->Name() == done.Name()) scene = SceneManager::GetSceneAt(i);
        callback(done.Succeeded(), scene, done.Error());
    });
    return op;
}

} // namespace Engine
