#pragma once
#include "platform/Math.h"
#include "ui/UIButtonVisualDefinition.h"

namespace QOVA {

// How a label's face is drawn: its colour and outline.
struct UILabelFontMaterial {
    Platform::Color faceColor = Platform::Color::White();
    int outlineWidth = 0;
    Platform::Color outlineColor = Platform::Color::Black();
};

// The game's button look: the caption's font material and the highlight image's colour.
class UIPairwrightButtonVisualDefinition : public UIButtonVisualDefinitionData {
public:
    const UILabelFontMaterial& FontMaterial() const { return _fontMaterial; }
    void SetFontMaterial(UILabelFontMaterial material) { _fontMaterial = material; }
    Platform::Color HighlightColor() const { return _highlightColor; }
    void SetHighlightColor(Platform::Color color) { _highlightColor = color; }

private:
    UILabelFontMaterial _fontMaterial;
    Platform::Color _highlightColor = Platform::Color::White();
};

} // namespace QOVA
