/*
 * Builds and changes the object tree. A new object goes under its parent or into a scene, and its
 * components join through AttachComponent, which reports them to Lifecycle. Activation changes
 * first settle the cached flags of the subtree and then go to Lifecycle as two lists. Searches
 * share VisitHierarchy, whose visitor can end the walk early.
 */
#include "engine/GameObject.h"

#include "engine/Lifecycle.h"
#include "engine/ObjectTemplate.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TemplateRegistry.h"
#include "platform/Log.h"

namespace Engine {

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(this) {}

GameObject::~GameObject() {
    // Children before components, so a child's hooks never see a half-gone parent.
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    if (parent) {
        GameObject* p = parent->GetGameObject();
        // The scene and active state are copied from the parent, so an object made under an
        // inactive parent starts inactive although its own flag is true.
        go->_parent = p;
        go->_scene = p->_scene;
        go->_activeInHierarchy = p->_activeInHierarchy;
        p->_children.push_back(std::move(owned));
    } else {
        SceneManager::CreationScene()->AddRoot(std::move(owned));
    }
    return go;
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    scene.AddRoot(std::move(owned));
    return go;
}

GameObject* GameObject::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
    // Declared before Create so that it spans both the creation and the build, and ends only on
    // return.
    ConstructionScope scope;
    GameObject* go = Create(objectTemplate.name, parent);
    if (objectTemplate.build) objectTemplate.build(*go);
    return go;
}

GameObject* GameObject::Instantiate(const std::string& address, Transform* parent) {
    const ObjectTemplate* found = TemplateRegistry::Find(address);
    if (!found) {
        Platform::Log::Error("No object template at address '" + address + "'.");
        return nullptr;
    }
    ObjectTemplate copy = *found; // building may register templates
    return Instantiate(copy, parent);
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : SceneManager::AllScenes())
        for (GameObject* root : scene->RootObjects()) {
            GameObject* found = nullptr;
            root->VisitHierarchy(false, [&](const GameObject& go) {
                // An object being destroyed is not a match, but the walk goes on into its
                // children.
                if (go._name == name && !go._destroying) found = const_cast<GameObject*>(&go);
                return found == nullptr;
            });
            if (found) return found;
        }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    std::vector<Component*> on, off;
    UpdateActiveInHierarchy(on, off);
    // Lifecycle is told only after the whole subtree has its new flags, so code it runs does not
    // see a half-switched tree.
    Lifecycle::ActivationChanged(on, off);
}

void GameObject::UpdateActiveInHierarchy(std::vector<Component*>& turnedOn, std::vector<Component*>& turnedOff) {
    bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // An unchanged object ends the descent. If a parent is switched on while its child's own flag
    // is off, the child stays inactive, and so does all below it.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    for (auto& c : _components) (now ? turnedOn : turnedOff).push_back(c.get());
    // Children come after this object's flag is stored, because each reads its parent's flag to
    // work out its own.
    for (auto& child : _children) child->UpdateActiveInHierarchy(turnedOn, turnedOff);
}

void GameObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (auto& child : _children) child->SetLayerRecursively(layer);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    if (auto* observer = dynamic_cast<ITransformObserver*>(c)) _transform.SetObserver(observer);
    _components.push_back(std::move(component));
    // Comes last, so that by then the component knows its object and GetComponent can find it.
    Lifecycle::ComponentAdded(c);
}

bool GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // A skipped subtree returns true, since false would stop the whole walk, siblings included.
    if (!includeInactive && !_activeInHierarchy) return true;
    if (!visit(*this)) return false;
    // Goes by index and reads the size each time, so children appended by the visitor do not break
    // the loop.
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (!_children[i]->VisitHierarchy(includeInactive, visit)) return false;
    return true;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

} // namespace Engine
