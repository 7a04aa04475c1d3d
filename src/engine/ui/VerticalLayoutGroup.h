#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

// Children top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Engine::UI
