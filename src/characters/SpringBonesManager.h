#pragma once
#include <cstdint>
#include <vector>

#include "characters/CustomizationSlot.h"
#include "characters/SpringBoneBuilder.h"
#include "engine/Component.h"

namespace QOVA {

// Builds springs for every sprite its slots show and steps the live springs in one frame phase.
class SpringBonesManager : public Engine::Component {
public:
    enum class UpdateMode : std::int32_t { Off = 0, PerFrame = 1, PerFrameLate = 2, PerFixedStep = 3 };

    void Setup(SpringBoneBuilder* builder, std::vector<CustomizationSlot*> slots, UpdateMode mode);
    // Leaving Off re-initialises every spring first, so a character moved meanwhile does not swing.
    void SetUpdateMode(UpdateMode mode);
    UpdateMode GetUpdateMode() const { return _updateMode; }
    void ResetSprings(bool reInitialize);
    // One step of every live spring with the frame's step, whatever the mode.
    void UpdateAll();
    const std::vector<SpringBone*>& SpringBones() const { return _springBones; }
    // Every slot under the root, inactive ones included.
    void GetSlots(Engine::Transform* root);

    // After the character's other work of the same phase.
    int ExecutionOrder() const override { return 100; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void Step(float deltaTime);

    SpringBoneBuilder* _springBoneBuilder = nullptr;
    std::vector<CustomizationSlot*> _customizationSlots;
    UpdateMode _updateMode = UpdateMode::PerFrameLate;
    std::vector<SpringBone*> _springBones;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace QOVA
