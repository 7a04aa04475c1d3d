#pragma once
#include <vector>

#include "characters/CustomizationSlot.h"
#include "engine/Component.h"

namespace QOVA {

// Hides a whole slot while another slot shows one of a list of data (a hood hides the hair).
class SlotHider : public Engine::Component {
public:
    void Setup(CustomizationSlot* observedSlot, CustomizationSlot* slotToHide,
               std::vector<CustomizationDataPtr> dataThatHides);

private:
    void SlotAppliedCustomizationFromTo(const CustomizationDataPtr& oldData, const CustomizationDataPtr& newData);
    bool Hides(const CustomizationDataPtr& data) const;

    CustomizationSlot* _observedSlot = nullptr;
    CustomizationSlot* _slotToHide = nullptr;
    std::vector<CustomizationDataPtr> _dataThatHides;
    RendererSet _spriteRenderers;
    Engine::Subscription _subscription;
};

} // namespace QOVA
