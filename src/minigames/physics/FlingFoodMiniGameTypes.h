#pragma once
#include "engine/Component.h"
#include "platform/EnumInfo.h"

namespace QOVA {

// What a trigger area of the flinging scene means to the food.
QOVA_ENUM(FlingFoodMiniGameTriggerType, OverCandidateHead = -4, CandidateHeadShouldDuck = -3, CandidateBody = -2,
          OutOfBounds = -1, Unknown = 0, Plate = 1, CandidateMouth = 2)

// What a solid surface of the flinging scene is.
QOVA_ENUM(FlingFoodMiniGameColliderType, Unknown = 0, Plate = 1, Bowl = 2, Table = 3)

// Marks a trigger area with its meaning.
class FlingFoodMiniGameTrigger : public Engine::Component {
public:
    explicit FlingFoodMiniGameTrigger(FlingFoodMiniGameTriggerType type = FlingFoodMiniGameTriggerType::Unknown)
        : _triggerType(type) {}
    FlingFoodMiniGameTriggerType TriggerType() const { return _triggerType; }

private:
    FlingFoodMiniGameTriggerType _triggerType;
};

// Marks a solid surface with its kind.
class FlingFoodMiniGameCollider : public Engine::Component {
public:
    explicit FlingFoodMiniGameCollider(FlingFoodMiniGameColliderType type = FlingFoodMiniGameColliderType::Unknown)
        : _colliderType(type) {}
    FlingFoodMiniGameColliderType ColliderType() const { return _colliderType; }

private:
    FlingFoodMiniGameColliderType _colliderType;
};

// The physics layers of the flinging scene.
struct FlingFoodLayers {
    static constexpr const char* CONDIMENT_LAYER_NAME = "FlingFood/Condiment";
    static constexpr const char* SOLID_LAYER_NAME = "FlingFood/Solid";
    static constexpr const char* CANDIDATE_TRIGGER_LAYER_NAME = "FlingFood/CandidateTrigger";
    static constexpr const char* OVER_HEAD_DUCK_TRIGGER_LAYER_NAME = "FlingFood/DuckTrigger";
};

} // namespace QOVA
