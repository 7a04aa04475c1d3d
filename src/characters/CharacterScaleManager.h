#pragma once
#include <vector>

#include "characters/ScaleCustomizer.h"
#include "engine/Component.h"

namespace QOVA {

// The rig's proportions by kind. The order is part of the rig's contract: callers address
// body, ears, eyes, nose and the big-head scale by position.
class CharacterScaleManager : public Engine::Component {
public:
    void SetScaleCustomizers(std::vector<ScaleCustomizer*> customizers) { _scaleCustomizers = std::move(customizers); }
    const std::vector<ScaleCustomizer*>& ScaleCustomizers() const { return _scaleCustomizers; }
    void FindAllScaleCustomizers();

    void SetScale(const CustomizationTypePtr& type, float normalizedScale);
    bool TryFindSlotOfCustomizationType(const CustomizationTypePtr& type, ScaleCustomizer*& customizer) const;

private:
    std::vector<ScaleCustomizer*> _scaleCustomizers;
};

} // namespace QOVA
