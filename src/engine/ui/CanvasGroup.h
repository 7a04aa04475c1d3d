#pragma once
#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/tween/TweenTargets.h"

namespace Engine::UI {

// Alpha, interaction and raycast blocking for a whole subtree, combined with the groups above
// unless it ignores them. The alpha is its tween colour's a.
class CanvasGroup : public Component, public ITweenColorTarget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over the enabled groups from the object up.
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);

    Color TweenColor() const override { return {1, 1, 1, alpha}; }
    void SetTweenColor(Color c) override { alpha = c.a; }
};

} // namespace Engine::UI
