#pragma once
#include <vector>

#include "engine/GameObject.h"

namespace Engine::UI {

// Finds and calls event handlers on objects.
class ExecuteEvents {
public:
    // The enabled handlers of that kind on the object (active objects only).
    template <class H>
    static std::vector<H*> Handlers(GameObject* object) {
        std::vector<H*> found;
        if (!object || !object->ActiveInHierarchy()) return found;
        for (const auto& c : object->Components())
            if (c->Enabled())
                if (auto* h = ComponentCast<H>(c.get())) found.push_back(h);
        return found;
    }
    // The object or nearest ancestor with such a handler.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* go = object; go;) {
            if (!Handlers<H>(go).empty()) return go;
            Transform* parent = go->GetTransform().Parent();
            go = parent ? parent->GetGameObject() : nullptr;
        }
        return nullptr;
    }
    // Calls f on each handler of the object; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* object, F f) {
        ObjectRef<GameObject> alive(object);
        auto handlers = Handlers<H>(object);
        std::vector<ObjectRef<Component>> refs;
        for (H* h : handlers) refs.emplace_back(dynamic_cast<Component*>(h));
        for (size_t i = 0; i < handlers.size(); ++i)
            if (refs[i]) f(*handlers[i]);
        return !handlers.empty();
    }
    // Execute on the nearest handler up the tree; the object that handled it, or none.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F f) {
        GameObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, f);
        return target;
    }
};

} // namespace Engine::UI
