/*
 * Copies the caption's colours and outline and the highlight colour from a button definition onto
 * whichever of the two widgets are set.
 */
#include "ui/UIPairwrightButtonVisualController.h"

#include "platform/Log.h"
#include "ui/UIPairwrightButtonVisualDefinition.h"

namespace QOVA {

void UIPairwrightButtonVisualController::Apply(const UIButtonVisualDefinitionData* definition) {
    // Null leaves the current look in place silently, while a definition of another type also
    // changes nothing but is logged.
    if (!definition) return;
    const auto* look = dynamic_cast<const UIPairwrightButtonVisualDefinition*>(definition);
    if (!look) {
        Platform::Log::Error("Trying to update button visual controller " + Name() +
                             " but the supplied data is of the incorrect type " + definition->Name() + ".");
        return;
    }
    if (auto* label = _label.Get()) {
        const UILabelFontMaterial& material = look->FontMaterial();
        label->SetColor(material.faceColor);
        label->outlineWidth = material.outlineWidth;
        label->outlineColor = material.outlineColor;
    }
    if (auto* image = _highlightImage.Get()) image->SetColor(look->HighlightColor());
}

} // namespace QOVA
