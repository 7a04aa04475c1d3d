#pragma once
#include "engine/ui/Graphic.h"

namespace QOVA {

// A graphic that draws nothing but still catches the pointer (click-anywhere areas).
class UINonDrawingGraphic : public Engine::UI::Graphic {
public:
    void Submit(Engine::UI::UIDrawContext&) override {}
};

} // namespace QOVA
