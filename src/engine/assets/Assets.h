#pragma once
#include <functional>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/ObjectTemplate.h"
#include "engine/assets/TextAsset.h"

namespace Engine {

class Scene;

// Assets by address, resolved against the content pack. Every load completes on a later frame
// with (success, asset, error text); a missing address completes with failure and an error log.
class Assets {
public:
    using TextCallback = std::function<void(bool success, const TextAsset& asset, const std::string& error)>;
    using TemplateCallback = std::function<void(bool success, const ObjectTemplate& asset, const std::string& error)>;

    static void LoadText(const std::string& address, TextCallback callback);
    // Object templates are registered in code under their address (TemplateRegistry).
    static void LoadTemplate(const std::string& address, TemplateCallback callback);
    // A scene by name, loaded additively (SceneManager::LoadSceneAsync).
    static AsyncOperation LoadScene(const std::string& address);
    using SceneCallback = std::function<void(bool success, Scene* scene, const std::string& error)>;
    static AsyncOperation LoadScene(const std::string& address, SceneCallback callback);

    // Asks every cache (textures, sounds, fonts) to drop what nothing uses any more, e.g. between
    // scene sets. Caches subscribe to OnReleaseUnused.
    static void ReleaseUnused();
    static Event<>& OnReleaseUnused();
};

} // namespace Engine
