#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded scene: its name and its root objects, in order. Owned by the SceneManager.
class Scene {
public:
    explicit Scene(std::string name, bool persistent = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // Unique for the run; a scene loaded again gets a new one.
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    bool IsPersistent() const { return _persistent; }
    std::vector<GameObject*> RootObjects() const;
    std::size_t RootCount() const { return _roots.size(); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Lifecycle;

    void AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> TakeRoot(GameObject* root);

    std::string _name;
    int _handle;
    bool _persistent;
    bool _loaded = false;
    bool _unloading = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Engine
