#pragma once
#include "engine/ObjectTemplate.h"

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

namespace VXToolbox {

// Operations on scene objects shared by every screen.
class SceneToolbox {
public:
    // Changes the object's own flag only when it exists and differs.
    static void SetActive(Engine::GameObject* object, bool active);
    // Under `parent` (the scene's top level without one). An interface rectangle keeps or drops
    // its world position by the flag; any other object keeps it.
    static void SetParent(Engine::GameObject* object, Engine::GameObject* parent, bool keepWorldPosition);
    // Depth first in child order when recursive.
    static void SetLayer(Engine::GameObject* object, int layer, bool recursive);
    // A clone of the template placed at the parent's origin with its layer; the clone.
    static Engine::GameObject* AddChild(Engine::GameObject* parent, Engine::GameObject* templateObject);
    static Engine::GameObject* AddChild(Engine::GameObject* parent, const Engine::ObjectTemplate& objectTemplate);
    // Detached (keeping its world position), then destroyed at the end of the frame.
    static void Destroy(Engine::GameObject* object);
    // Destroy while the game runs; at once otherwise (authoring tools).
    static void EditorDestroy(Engine::GameObject* object);

    // Builds a template so that the result can be cloned later.
    static Engine::GameObject* Create(const Engine::ObjectTemplate& objectTemplate,
                                      Engine::GameObject* parent = nullptr);
    // A fresh build of the template the object came from, under `parent`; none (logged) when the
    // object was not built from a template.
    static Engine::GameObject* Clone(Engine::GameObject* original, Engine::GameObject* parent = nullptr);
    // Local position zero, no rotation, scale one.
    static void ResetLocalPlacement(Engine::GameObject* object);
};

// SceneToolbox::SetActive for files that toggle many objects.
inline void SetActive(Engine::GameObject* object, bool active) { SceneToolbox::SetActive(object, active); }
// The same for the object a component is on.
void SetActive(Engine::Component* component, bool active);

} // namespace VXToolbox
