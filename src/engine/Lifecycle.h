#pragma once
#include <cstddef>
#include <vector>

#include "engine/ObjectRef.h"

namespace Engine {

class Component;
class GameObject;

// Runs the component hooks at the right moments and keeps the per-phase update lists.
// While a construction scope is open (a scene or template being built), Awake and OnEnable of new
// components wait until the outermost scope closes, so they see the whole new hierarchy.
class Lifecycle {
public:
    static void BeginConstruction();
    static void EndConstruction();

    // Object and component events.
    static void ComponentAdded(Component* component);
    static void ActivationChanged(const std::vector<Component*>& turnedOn, const std::vector<Component*>& turnedOff);
    static void ComponentEnabledChanged(Component* component);

    static void RequestDestroy(Object* object);
    static void DestroyNow(Object* object);

    // Frame phases.
    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void ProcessDestroyQueue();

    // A component going away without its hooks (its object deleted outright).
    static void Forget(Component* component);
    static std::size_t LiveCount();
    static void Reset();

private:
    // Awake (once) and, when enabled, OnEnable of a component on an active object.
    static void Wake(const ObjectRef<Component>& ref);
    static void Awake(Component* c);
    static void Enable(Component* c);
    static void Disable(Component* c);
    static void AddLive(Component* c);
    static void RemoveLive(Component* c);
    static void MergeLive();
    static void DestroyComponentNow(Component* c);
    static void DestroyObjectNow(GameObject* go);
};

// Opens a construction scope for its lifetime.
class ConstructionScope {
public:
    ConstructionScope() { Lifecycle::BeginConstruction(); }
    ~ConstructionScope() { Lifecycle::EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

} // namespace Engine
