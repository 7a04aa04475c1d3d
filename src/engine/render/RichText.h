#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Engine {

// One stretch of text with a single style, or one inline sprite.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Platform::Color> color;
    float sizeScale = 1;             // <size=50%>
    std::optional<float> sizePixels; // <size=20>
    bool isSprite = false;
    std::string spriteAsset, spriteName;
    bool operator==(const TextRun&) const = default;
};

// Rich-text tags: <b> <i> <color=#RRGGBB[AA]> <size=50%|20> with their closing tags, and
// <sprite="asset" name="x"> (or <sprite name="x">), and <noparse>...</noparse> around text shown as it
// stands (Platform::TextMarkup::Literal makes a person's text so). Anything else in angle brackets is text.
class RichText {
public:
    static std::vector<TextRun> Parse(const std::string& text, bool richText = true);
    // The text without its tags (sprites count as nothing).
    static std::string StripTags(const std::string& text);
    static std::optional<Platform::Color> ParseHexColor(const std::string& text);
};

// UTF-8 helpers shared by the text code.
struct Utf8 {
    static size_t CountCodePoints(const std::string& text);
    // The first `count` code points.
    static std::string Prefix(const std::string& text, size_t count);
};

} // namespace Engine
