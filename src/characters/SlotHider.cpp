/*
 * Listens to one slot's changes of data and hides or shows another slot's renderers when the
 * change crosses into or out of the hiding list.
 */
#include "characters/SlotHider.h"

#include <algorithm>

namespace QOVA {

void SlotHider::Setup(CustomizationSlot* observedSlot, CustomizationSlot* slotToHide,
                      std::vector<CustomizationDataPtr> dataThatHides) {
    _observedSlot = observedSlot;
    _slotToHide = slotToHide;
    _dataThatHides = std::move(dataThatHides);
    // The renderers are collected once here, so Setup must run again if the slot's set changes.
    _spriteRenderers = slotToHide ? slotToHide->GetAllSpriteRenderers() : RendererSet{};
    _subscription.Reset();
    if (_observedSlot)
        _subscription = _observedSlot->AppliedCustomizationFromTo.Subscribe(
            [this](const CustomizationDataPtr& o, const CustomizationDataPtr& n) {
                SlotAppliedCustomizationFromTo(o, n);
            });
}

bool SlotHider::Hides(const CustomizationDataPtr& data) const {
    return data && std::find(_dataThatHides.begin(), _dataThatHides.end(), data) != _dataThatHides.end();
}

void SlotHider::SlotAppliedCustomizationFromTo(const CustomizationDataPtr& oldData,
                                               const CustomizationDataPtr& newData) {
    bool before = Hides(oldData), now = Hides(newData);
    // Swapping one hiding item for another changes nothing. This keeps each Hide paired with one
    // later Show under the same owner key, this component.
    if (before == now) return;
    for (auto& record : _spriteRenderers) {
        if (now)
            record->Hide(this);
        else
            record->Show(this);
    }
}

} // namespace QOVA
