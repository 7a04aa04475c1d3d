#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

// Children left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace Engine::UI
