#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/render/TextBlock.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI {

// The engine's rich-text block laid out in a rectangle: sizes in canvas units, rendered at the
// canvas's pixel scale so text stays sharp. Its preferred size is the text's.
class Label : public Graphic, public ILayoutElement {
public:
    const std::string& Text() const { return _text; }
    void SetText(const std::string& text) { _text = text; }

    float fontSize = 36;
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    bool wordWrapping = true;
    bool richText = true;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;
    int outlineWidth = 0;
    Color outlineColor = Color::Black();
    // Shrinks or grows the font between the limits to fit the rectangle (never below the legible size).
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    // A text too long for its rectangle at fontSize is drawn smaller until it fits, down to the legible
    // size (a longer language's words in a box laid out for English). Off for text that must keep its
    // size (a field being typed in) or that runs past its box on purpose.
    bool shrinkToFit = true;

    // The smallest text a player reads: this many pixels high on a screen 720 pixels high, in proportion
    // on other screens.
    static constexpr float LegiblePixelsAt720 = 14;
    // That size in screen pixels now. A screen taller than 16:9 shows the layouts, kept whole, in a
    // 16:9 band of its width, so the text is read as on a 16:9 screen that wide.
    static float LegibleScreenPixels();
    // That size in this label's canvas units (for the canvas's scale to the screen).
    float LegibleFontSize() const;
    // Top and bottom colours multiplied into the fill (none: plain).
    std::optional<std::pair<Color, Color>> gradient;
    // -1 shows every character.
    int maxVisibleCharacters = -1;

    // The size autoSize chose (fontSize otherwise).
    float EffectiveFontSize();
    // Unwrapped width, and the height at the rectangle's width (wrapped when wrapping is on).
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    Vector2 PreferredSize() const { return {PreferredWidth(), PreferredHeight()}; }
    int CharacterCount() const;
    int LineCount() const;
    // For one-line text fields: the local x, in the rectangle, before the character at `index`
    // (code points of the shown text), and the height of a line.
    float CaretX(int index) const;
    float LineHeight() const;

    void Submit(UIDrawContext& context) override;
    // How many pictures of its text this label has made (tests check the sharing with it).
    int PicturesMade() const { return _block.RenderCount(); }

private:
    TextStyle StyleAt(float size, float wrapWidth) const;
    float WrapWidth() const;

    std::string _text;
    mutable TextBlock _measure;
    TextBlock _block;
    // Whether the text fits the rectangle at that size, as the eye allows (a line's gap may hang over).
    // Loose: as the screen check reads it; else to the half unit, as auto-sizing always measured.
    bool FitsAt(float size, Vector2 box, bool loose) const;
    // Last auto-size or shrink answer and what it was for.
    std::string _autoText;
    Vector2 _autoRect{-1, -1};
    float _autoFor = -1;    // the font size (or limits) it was for
    float _autoLegible = -1; // and the legible size
    float _autoSize = 0;
    // The pixel size drawn last and the frame it was drawn in: a label whose size changes from one
    // frame to the next is being scaled.
    float _lastWanted = 0;
    long long _lastFrame = -2;
    bool _scaling = false;
};

} // namespace Engine::UI
