#pragma once
#include <string>
#include <vector>

namespace Engine {
class Application;
}

namespace QOVA::Tools {

// The developer scenes, each registered with a scene set of its own ("Dev/<scene>").
class DevScenes {
public:
    static void Register();
    static const std::vector<std::string>& SceneNames();
    // The content-authoring screens, which write the catalogue and colour tables: a developer build
    // registers them with the others and offers them in the overlay; a player's build has none.
    static const std::vector<std::string>& AuthoringSceneNames();
    static constexpr bool AuthoringScenesOffered() {
#ifdef QOVA_DEV_TOOLS
        return true;
#else
        return false;
#endif
    }
    static void RegisterAuthoringScenes();
    // What the overlay's scene tab lists.
    static std::vector<std::string> OfferedSceneNames();
    static std::string SetName(const std::string& sceneName) { return "Dev/" + sceneName; }

    // A developer build's overlay over the whole run, once the root object exists: the menu with
    // a button for each developer scene, and, when `startSet` names a scene set, a change to it
    // right after the first scene has begun. A player's build installs nothing.
    static void InstallOverlay(Engine::Application& app, const std::string& startSet);
};

} // namespace QOVA::Tools
