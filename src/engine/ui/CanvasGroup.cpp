/*
 * Answers what alpha, interaction and raycasts an object ends up with by walking from it to the
 * root and folding in the enabled groups met on the way. With no group found the answers stay 1
 * and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace Engine::UI {

namespace {
// Visits the enabled groups from the object up; stops after a group that ignores its parents.
template <class F>
void ForGroups(const GameObject* object, F f) {
    for (const GameObject* go = object; go;) {
        bool stop = false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            f(*g);
            // Acts only after the loop, so the other groups on this same object still count.
            // Alphas 0.5 here and 0.5 on a parent give 0.25, or 0.5 with this set.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
        Transform* parent = go->GetTransform().Parent();
        go = parent ? parent->GetGameObject() : nullptr;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    ForGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool ok = true;
    ForGroups(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool ok = true;
    ForGroups(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

} // namespace Engine::UI
