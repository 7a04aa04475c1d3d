#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Engine {

// The loaded scenes, in load order, and the active one. Scenes load additively and asynchronously
// by name (built by the function registered in SceneRegistry) and complete on a later frame.
// Persistent objects live in a scene of their own that no unload reaches.
class SceneManager {
public:
    // Starts loading next to the loaded scenes; a name nobody registered completes with failure.
    static AsyncOperation LoadSceneAsync(const std::string& name);
    // Unloads the first loaded scene of that name on a later frame.
    static AsyncOperation UnloadSceneAsync(const std::string& name);
    static AsyncOperation UnloadSceneAsync(Scene* scene);
    // An empty scene, at once.
    static Scene* CreateScene(const std::string& name);

    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(const std::string& name);
    static bool IsLoaded(const std::string& name);
    static Scene* ActiveScene();
    static bool SetActiveScene(Scene* scene);

    // Moves the object's root into the persistent scene, kept across every load and unload.
    static void MarkPersistent(GameObject* object);
    static Scene* PersistentScene();
    // The loaded scenes, then the persistent one.
    static std::vector<Scene*> AllScenes();

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* scene : AllScenes())
            for (GameObject* root : scene->RootObjects())
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Scene* scene : AllScenes())
            for (GameObject* root : scene->RootObjects()) {
                auto part = root->GetComponentsInChildren<T>(includeInactive);
                found.insert(found.end(), part.begin(), part.end());
            }
        return found;
    }

    static Event<Scene*>& OnSceneLoaded();
    static Event<const std::string&>& OnSceneUnloaded();
    static Event<Scene*>& OnActiveSceneChanged();

    // Where a new root object goes: the scene being built, else the active scene (made when none).
    static Scene* CreationScene();
    // Frame loop: completes the loads and unloads asked for on earlier frames.
    static void ProcessPending();
    // Destroys every scene, the persistent one included (engine shutdown).
    static void UnloadAll();
};

} // namespace Engine
