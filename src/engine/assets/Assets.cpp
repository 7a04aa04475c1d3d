#include "engine/assets/Assets.h"

#include "engine/SceneManager.h"
#include "engine/TemplateRegistry.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/TextAssets.h"

namespace Engine {

void Assets::LoadText(const std::string& address, TextCallback callback) {
    Platform::TextAssets::LoadText(address, [address, callback = std::move(callback)](bool success, const std::string& text,
                                                                                      const std::string& error) {
        if (callback) callback(success, TextAsset{address, success ? text : std::string()}, error);
    });
}

void Assets::LoadTemplate(const std::string& address, TemplateCallback callback) {
    Platform::MainQueue::Post([address, callback = std::move(callback)] {
        const ObjectTemplate* found = TemplateRegistry::Find(address);
        if (!found) {
            std::string error = "No object template at address '" + address + "'.";
            Platform::Log::Error(error);
            if (callback) callback(false, ObjectTemplate{}, error);
            return;
        }
        ObjectTemplate copy = *found;
        if (callback) callback(true, copy, std::string());
    });
}

void Assets::ReleaseUnused() { OnReleaseUnused().Invoke(); }

Event<>& Assets::OnReleaseUnused() {
    static Event<> e;
    return e;
}

AsyncOperation Assets::LoadScene(const std::string& address) { return SceneManager::LoadSceneAsync(address); }

} // namespace Engine
