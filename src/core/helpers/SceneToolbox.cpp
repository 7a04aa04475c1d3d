/*
 * Helpers that accept null objects for activating, parenting, cloning and destroying. Cloning does
 * not copy the live object: Create leaves a TemplateSource on what it builds, and Clone
 * instantiates the template found there again. Apart from the name, changes made to an object
 * after it was built therefore do not reach its clones, and an object without a TemplateSource
 * cannot be cloned.
 */
#include "core/helpers/SceneToolbox.h"

#include "core/helpers/TemplateSource.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace VXToolbox {

using Engine::GameObject;

void SceneToolbox::SetActive(GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

void SceneToolbox::SetParent(GameObject* object, GameObject* parent, bool keepWorldPosition) {
    if (!object) return;
    // The caller's choice counts only for objects with a RectTransform; others keep their world
    // position whatever was passed.
    bool keep = object->GetComponent<Engine::UI::RectTransform>() ? keepWorldPosition : true;
    object->GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, keep);
}

void SceneToolbox::SetLayer(GameObject* object, int layer, bool recursive) {
    if (!object) return;
    object->SetLayer(layer);
    if (!recursive) return;
    Engine::Transform& t = object->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) SetLayer(t.GetChild(i)->GetGameObject(), layer, true);
}

void SceneToolbox::ResetLocalPlacement(GameObject* object) {
    if (!object) return;
    Engine::Transform& t = object->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

namespace {
GameObject* Place(GameObject* parent, GameObject* clone) {
    if (clone && parent) {
        // Parented without keeping the world placement and then reset, so the clone sits at the
        // parent's origin, unrotated and at scale 1.
        clone->GetTransform().SetParent(&parent->GetTransform(), false);
        SceneToolbox::ResetLocalPlacement(clone);
        // Changes the clone's own layer only; its children keep theirs, unlike a recursive
        // SetLayer.
        clone->SetLayer(parent->Layer());
    }
    return clone;
}
} // namespace

GameObject* SceneToolbox::AddChild(GameObject* parent, GameObject* templateObject) {
    return Place(parent, Clone(templateObject));
}

GameObject* SceneToolbox::AddChild(GameObject* parent, const Engine::ObjectTemplate& objectTemplate) {
    return Place(parent, Create(objectTemplate));
}

GameObject* SceneToolbox::Create(const Engine::ObjectTemplate& objectTemplate, GameObject* parent) {
    GameObject* go = GameObject::Instantiate(objectTemplate, parent ? &parent->GetTransform() : nullptr);
    // A template may bring its own TemplateSource, and then that one stays and decides what later
    // clones are made from.
    if (go && !go->GetComponent<TemplateSource>()) go->AddComponent<TemplateSource>(objectTemplate);
    return go;
}

GameObject* SceneToolbox::Clone(GameObject* original, GameObject* parent) {
    if (!original) return nullptr;
    auto* source = original->GetComponent<TemplateSource>();
    if (!source) {
        Platform::Log::Error("Can't clone " + original->Name() + ": it was not built from a template");
        return nullptr;
    }
    GameObject* clone = Create(source->Source, parent);
    // The original may have been renamed since it was built, so its current name replaces the
    // template's.
    if (clone) clone->SetName(original->Name());
    return clone;
}

void SceneToolbox::Destroy(GameObject* object) {
    if (!object) return;
    // Detached first, so the old parent no longer counts it as a child even if the destruction
    // takes effect later.
    object->GetTransform().SetParent(nullptr, true);
    Engine::Destroy(object);
}

void SceneToolbox::EditorDestroy(GameObject* object) {
    if (!object) return;
    // Without a running application the object is destroyed immediately, and is not detached
    // first.
    if (Engine::Application::Instance())
        Destroy(object);
    else
        Engine::DestroyImmediate(object);
}

// Switches the component's whole object, not the component alone.
void SetActive(Engine::Component* component, bool active) {
    if (component) SceneToolbox::SetActive(component->GetGameObject(), active);
}

} // namespace VXToolbox
