/*
 * Owns the root objects of a scene and passes their ownership in and out; handles are numbered
 * from 1.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Engine {
namespace {
int g_nextHandle = 0;
}

Scene::Scene(std::string name, bool persistent)
    : _name(std::move(name)), _handle(++g_nextHandle), _persistent(persistent) {}

Scene::~Scene() {
    // Children first would be the natural order, but nothing observes it: no hooks run here.
    while (!_roots.empty()) _roots.pop_back();
}

// Returns a separate list, so callers can loop over it while roots are added or removed; the scene
// still owns the objects.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (auto& r : _roots) roots.push_back(r.get());
    return roots;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root) {
    root->SetSceneRecursive(this);
    root->_parent = nullptr;
    _roots.push_back(std::move(root));
}

// Gives ownership to the caller, who deletes the object by dropping the result. Returns null if it
// is not a root here.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* root) {
    auto it = std::find_if(_roots.begin(), _roots.end(),
                           [root](const std::unique_ptr<GameObject>& p) { return p.get() == root; });
    if (it == _roots.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

} // namespace Engine
