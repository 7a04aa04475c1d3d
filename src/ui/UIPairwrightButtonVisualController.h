#pragma once
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIButtonVisualDefinition.h"

namespace QOVA {

// Shows a UIPairwrightButtonVisualDefinition: the label's font material and the highlight colour.
class UIPairwrightButtonVisualController : public UIButtonVisualDefinitionController {
public:
    void SetLabel(Engine::UI::Label* label) { _label = label; }
    void SetHighlightImage(Engine::UI::Image* image) { _highlightImage = image; }

    void Apply(const UIButtonVisualDefinitionData* definition) override;

private:
    Engine::ObjectRef<Engine::UI::Label> _label;
    Engine::ObjectRef<Engine::UI::Image> _highlightImage;
};

} // namespace QOVA
