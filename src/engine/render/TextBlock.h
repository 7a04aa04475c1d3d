#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/Texture.h"
#include "platform/Math.h"

namespace Engine {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    int fontSize = 32; // pixels
    Platform::Color color = Platform::Color::White();
    TextAlignment alignment = TextAlignment::Left;
    float wrapWidth = 0;   // pixels; 0 = no wrapping
    // When set, wrapped lines break where they would at this font size and wrap width (the size a
    // layout measured the text at), so text drawn at another pixel size keeps the measured lines.
    int breakFontSize = 0;
    float breakWrapWidth = 0;
    float lineSpacing = 1; // multiple of the font's line height
    bool richText = true;
    bool bold = false, italic = false;
    int maxVisibleCharacters = -1; // -1 = all
    int outlineWidth = 0;          // pixels
    Platform::Color outlineColor = Platform::Color::Black();
    std::optional<std::pair<Platform::Color, Platform::Color>> gradient; // top, bottom; multiplies the fill
    bool operator==(const TextStyle&) const = default;
};

// A laid-out, rendered block of text. Layout and pixels are made on demand and kept until
// the text or the style changes, so a label that shows the same text costs nothing per frame.
class TextBlock {
public:
    void SetText(const std::string& text);
    const std::string& Text() const { return _text; }
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return _style; }

    // Size of the block laid out with the style (wrapped when wrapWidth > 0), in pixels.
    Platform::Vector2 Size();
    // Width the text wants on one line per paragraph, and the height at that width.
    float PreferredWidth();
    float PreferredHeight();
    int LineCount();
    // Characters (code points) after tags, sprites counting one.
    int CharacterCount();

    // The rendered pixels (null for an empty text); rebuilt only after a change.
    const TexturePtr& GetTexture();
    // The style colour's alpha is not in the pixels: whoever draws the texture multiplies by it.
    float Alpha() const { return _style.color.a; }
    // How many times the pixels were rebuilt (tests check the cache with it).
    int RenderCount() const { return _renderCount; }

private:
    struct Piece {
        std::string text;
        size_t run = 0;
        float x = 0, width = 0;
        int line = 0;
        bool space = false, newline = false;
    };
    struct Line {
        float width = 0, height = 0, ascent = 0, y = 0;
    };
    struct Layout {
        std::vector<Piece> pieces;
        std::vector<Line> lines;
        float width = 0, height = 0;
    };
    Layout Build(float wrapWidth) const;
    void EnsureLayout();
    void Render();
    int RunPixelSize(const TextRun& run) const;
    int RunPixelSizeAt(const TextRun& run, int fontSize) const;
    Platform::Color OpaqueColor() const { return {_style.color.r, _style.color.g, _style.color.b, 1}; }

    std::string _text;
    TextStyle _style;
    std::vector<TextRun> _runs;
    bool _parsed = false;
    std::optional<Layout> _layout;
    std::optional<float> _preferredWidth;
    TexturePtr _texture;
    bool _textureValid = false;
    int _renderCount = 0;
};

} // namespace Engine
