#pragma once
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// Catches the pointer over its rectangle without drawing anything.
class RaycastArea : public Graphic {
public:
    void Submit(UIDrawContext&) override {}
};

} // namespace Engine::UI
