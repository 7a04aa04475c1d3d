#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace QOVA {

// A border of little lights laid out along the four sides of a banner, chasing round it. The
// lights come from a pool; each light is an image named "Light" whose parent is the laid-out unit.
class BelvyGlitzyBubble : public Engine::Component {
public:
    static constexpr double ChaseStepSeconds = 0.2;

    float lightsPer100Pixels = 2;

    void SetSideGroups(Engine::UI::HorizontalOrVerticalLayoutGroup* top,
                       Engine::UI::HorizontalOrVerticalLayoutGroup* right,
                       Engine::UI::HorizontalOrVerticalLayoutGroup* bottom,
                       Engine::UI::HorizontalOrVerticalLayoutGroup* left);
    void SetLightsPoolParent(Engine::GameObject* poolParent) { _lightsPoolParentGO = poolParent; }
    // Every image named exactly "Light" under the pool parent, inactive ones included.
    void GatherLights();

    void Show();
    void ResetAll();
    // Lights every other light in turn, fading each in; Show does not start it.
    Engine::Routine FlashingAnimationSequence();

    // Number of lights one side of that length gets (always odd), and the spacing between them.
    int LightCountFor(float size) const;
    float SpacingFor(float size, int count) const;

    const std::vector<Engine::ObjectRef<Engine::UI::Image>>& LightsInUse() const { return _lightsInUse; }
    size_t LightsAvailableCount() const { return _lightsAvailable.size(); }
    size_t PoolSize() const { return lightsImageArray.size(); }
    float LightWidth() const { return _lightWidth; }
    bool IsChasing() const { return !_animateLightsRoutine.IsDone(); }

    std::vector<Engine::ObjectRef<Engine::UI::Image>> lightsImageArray;

protected:
    void OnDisable() override { ResetAll(); }

private:
    void SetupLights(Engine::UI::HorizontalOrVerticalLayoutGroup* group, float size, bool addInReverseOrder);
    void ReturnLightsToPool();
    Engine::Routine SequenceAnimationRoutine();

    Engine::ObjectRef<Engine::UI::HorizontalOrVerticalLayoutGroup> _topLightsLayoutGroup, _rightLightsLayoutGroup,
        _bottomLightsLayoutGroup, _leftLightsLayoutGroup;
    Engine::ObjectRef<Engine::GameObject> _lightsPoolParentGO;
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _lightsAvailable;
    bool _poolCreated = false;
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _lightsInUse;
    float _lightWidth = 0;
    Engine::RoutineHandle _animateLightsRoutine;
};

} // namespace QOVA
