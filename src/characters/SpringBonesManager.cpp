/*
 * Connects customization slots to the spring builder and steps the springs that result. A slot's
 * sprite change makes the builder rebuild that renderer's bones, and the builder's events in turn
 * keep the list of springs here current. Those links are made in OnEnable and dropped in
 * OnDisable, while the update mode picks the one frame callback that steps.
 */
#include "characters/SpringBonesManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace QOVA {

void SpringBonesManager::Setup(SpringBoneBuilder* builder, std::vector<CustomizationSlot*> slots, UpdateMode mode) {
    // The subscriptions belong to the old builder and slots, so a running manager is taken down
    // first and started again with the new ones.
    bool live = IsActiveAndEnabled();
    if (live) OnDisable();
    _springBoneBuilder = builder;
    _customizationSlots = std::move(slots);
    _updateMode = mode;
    if (live) OnEnable();
}

// Only stores the slots; OnEnable is what subscribes to them.
void SpringBonesManager::GetSlots(Engine::Transform* root) {
    _customizationSlots = root ? root->GetGameObject()->GetComponentsInChildren<CustomizationSlot>(true)
                               : std::vector<CustomizationSlot*>{};
}

void SpringBonesManager::SetUpdateMode(UpdateMode mode) {
    // Switching between two running modes does not reset, so the swing carries on.
    if (mode != UpdateMode::Off && _updateMode == UpdateMode::Off) ResetSprings(true);
    _updateMode = mode;
}

void SpringBonesManager::ResetSprings(bool reInitialize) {
    for (auto* spring : _springBones) spring->ResetSpring(reInitialize);
}

void SpringBonesManager::UpdateAll() {
    for (auto* spring : _springBones) spring->UpdateSpring(Engine::Time::DeltaTime());
}

void SpringBonesManager::OnEnable() {
    _subscriptions.clear();
    for (auto* slot : _customizationSlots) {
        if (!slot) continue;
        _subscriptions.push_back(slot->ChangedRendererSprite.Subscribe([this](CustomizationSpriteRenderer* record) {
            if (_springBoneBuilder && record) _springBoneBuilder->BuildBones(record->SpriteRenderer());
        }));
    }
    if (_springBoneBuilder) {
        // A spring is listed once even if its event repeats, so it is not stepped twice in a
        // frame.
        _subscriptions.push_back(_springBoneBuilder->AddedBone.Subscribe([this](SpringBone* spring) {
            if (spring && std::find(_springBones.begin(), _springBones.end(), spring) == _springBones.end())
                _springBones.push_back(spring);
        }));
        _subscriptions.push_back(_springBoneBuilder->RemovedBone.Subscribe(
            [this](SpringBone* spring) { std::erase(_springBones, spring); }));
    }
}

void SpringBonesManager::OnDisable() {
    ResetSprings(false);
    _subscriptions.clear();
}

void SpringBonesManager::Step(float deltaTime) {
    // Steps a copy, so a spring added or removed during a step cannot invalidate the loop.
    auto springs = _springBones;
    for (auto* spring : springs)
        if (spring->IsActiveAndEnabled()) spring->UpdateSpring(deltaTime);
}

void SpringBonesManager::Update() {
    if (_updateMode == UpdateMode::PerFrame) Step(Engine::Time::DeltaTime());
}

void SpringBonesManager::LateUpdate() {
    if (_updateMode == UpdateMode::PerFrameLate) Step(Engine::Time::DeltaTime());
}

void SpringBonesManager::FixedUpdate() {
    if (_updateMode == UpdateMode::PerFixedStep) Step(Engine::Time::FixedDeltaTime());
}

} // namespace QOVA
