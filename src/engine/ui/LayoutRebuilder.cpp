/*
 * Runs a layout pass as two recursive walks per axis over the active objects under a root. Inputs
 * reaches children before their parent, so a group adds up sizes that are already current.
 * Controls reaches the parent first, so a child arranges its own children within the size it was
 * just given.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// Collected into a list of its own, so the layout calls do not run while the object's component
// list is being walked.
template <class T>
std::vector<T*> Enabled(GameObject* go) {
    std::vector<T*> found;
    for (const auto& c : go->Components())
        if (c->Enabled())
            if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
    return found;
}

void Inputs(GameObject* go, int axis) {
    if (!go->ActiveInHierarchy()) return;
    Transform& t = go->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Inputs(t.GetChild(i)->GetGameObject(), axis);
    for (ILayoutElement* e : Enabled<ILayoutElement>(go)) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Controls(GameObject* go, int axis) {
    if (!go->ActiveInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(go);
    // Self controllers go first, so the object's other controllers see whatever size those set.
    for (bool self : {true, false})
        for (ILayoutController* c : controllers) {
            if (c->IsSelfController() != self) continue;
            if (axis == 0)
                c->SetLayoutHorizontal();
            else
                c->SetLayoutVertical();
        }
    Transform& t = go->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Controls(t.GetChild(i)->GetGameObject(), axis);
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    GameObject* go = root->GetGameObject();
    root->Refresh();
    for (int axis : {0, 1}) {
        Inputs(go, axis);
        Controls(go, axis);
    }
}

} // namespace Engine::UI
