/*
 * Shifts its transform from a remembered start position whenever the observed slot applies a
 * customization that has an offset listed.
 */
#include "characters/TransformOffsetter.h"

namespace QOVA {

void TransformOffsetter::Setup(CustomizationSlot* observedSlot, std::vector<TransformOffsetData> offsets) {
    _observedSlot = observedSlot;
    _transformOffsetDatas = std::move(offsets);
    _originalPosition = GetTransform().LocalPosition();
    // Dropped first, so a repeated Setup stops following the old slot even when the new one is
    // null.
    _subscription.Reset();
    if (_observedSlot)
        _subscription = _observedSlot->AppliedCustomizationFromTo.Subscribe(
            [this](const CustomizationDataPtr&, const CustomizationDataPtr& to) {
                OnObservedSlotChangedCustomizationFromTo(to);
            });
}

void TransformOffsetter::OnObservedSlotChangedCustomizationFromTo(const CustomizationDataPtr& toData) {
    Platform::Vector2 offset;
    for (auto& entry : _transformOffsetDatas)
        if (entry.CustomizationData == toData) {
            offset = entry.Offset;
            break;
        }
    // Counted from the start position, so offsets do not add up: from y = 2, an offset of 0.3 and
    // then 0.1 gives 2.3 and then 2.1, not 2.4.
    GetTransform().SetLocalPosition(
        {_originalPosition.x + offset.x, _originalPosition.y + offset.y, _originalPosition.z});
}

} // namespace QOVA
