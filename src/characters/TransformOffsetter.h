#pragma once
#include <vector>

#include "characters/CustomizationSlot.h"
#include "engine/Component.h"

namespace QOVA {

struct TransformOffsetData {
    CustomizationDataPtr CustomizationData;
    Platform::Vector2 Offset;
};

// Moves its transform by the offset that another slot's current data chooses (glasses sit
// higher on one nose than on another).
class TransformOffsetter : public Engine::Component {
public:
    // Takes the transform's current local position as its start.
    void Setup(CustomizationSlot* observedSlot, std::vector<TransformOffsetData> offsets);

private:
    void OnObservedSlotChangedCustomizationFromTo(const CustomizationDataPtr& toData);

    CustomizationSlot* _observedSlot = nullptr;
    std::vector<TransformOffsetData> _transformOffsetDatas;
    Platform::Vector3 _originalPosition;
    Engine::Subscription _subscription;
};

} // namespace QOVA
