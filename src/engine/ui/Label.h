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
    // Shrinks or grows the font between the limits to fit the rectangle.
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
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
    // Last auto-size answer and what it was for.
    std::string _autoText;
    Vector2 _autoRect{-1, -1};
    float _autoSize = 0;
    // The pixel size drawn last and the frame it was drawn in: a label whose size changes from one
    // frame to the next is being scaled.
    float _lastWanted = 0;
    long long _lastFrame = -2;
    bool _scaling = false;
};

} // namespace Engine::UI
