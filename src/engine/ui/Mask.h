#pragma once
#include "engine/ui/RectMask.h"

namespace Engine::UI {

// A rectangle mask that also owns a graphic on its object, drawn or hidden by showMaskGraphic.
class Mask : public RectMask {
public:
    bool showMaskGraphic = true;
};

} // namespace Engine::UI
