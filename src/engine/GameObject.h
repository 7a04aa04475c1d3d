#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Engine {

class Scene;
struct ObjectTemplate;

// A named object in a scene: an own active flag, a layer, a Transform and components.
// Its children are owned through the hierarchy; root objects are owned by their scene.
class GameObject : public Object {
public:
    // Created under `parent`, else in the scene being built, else in the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    static GameObject* Create(std::string name, Scene& scene);
    // Builds a template's objects under `parent` (in the active scene without one). Awake and
    // OnEnable of the whole new hierarchy run once it is complete.
    static GameObject* Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);
    // A template registered by address; nullptr with an error log when none is.
    static GameObject* Instantiate(const std::string& address, Transform* parent = nullptr);
    // The first active object of that name in any loaded scene.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Setting the same value again does nothing.
    void SetActive(bool active);

    // A free label that game code compares ("SpiderMiniGame/Table"); "Untagged" by default.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* component = owned.get();
        AttachComponent(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : _components)
            if (auto t = ComponentCast<T>(c.get())) found.push_back(t);
        return found;
    }
    // Hierarchy order (this object first, then each child's subtree in sibling order).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& go) {
            for (auto& c : go._components)
                if (auto t = ComponentCast<T>(c.get())) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->_parent)
            if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        std::vector<T*> found;
        for (const GameObject* go = this; go; go = go->_parent) {
            auto part = go->GetComponents<T>();
            found.insert(found.end(), part.begin(), part.end());
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;
    friend class Component;

    explicit GameObject(std::string name);
    static GameObject* CreateDetached(std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    // Calls visit(go) for this object and its subtree, pre-order; inactive subtrees skipped unless asked.
    // visit returns false to stop.
    bool VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    void SetSceneRecursive(Scene* scene);
    void UpdateActiveInHierarchy(std::vector<Component*>& turnedOn, std::vector<Component*>& turnedOff);

    std::string _name;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    int _layer = 0;
    std::string _tag = "Untagged";
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

} // namespace Engine
