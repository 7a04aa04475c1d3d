/*
 * Splits tagged text into styled runs, and counts and cuts UTF-8 text by code point. Parse walks
 * the text once, gathering characters in a pending buffer; a recognised style or sprite tag first
 * flushes that buffer under the style held so far, then takes effect. Brackets it does not
 * recognise stay in the text. StripTags is built on Parse, so both agree on what a tag is.
 */
#include "engine/render/RichText.h"

#include "platform/ContentJson.h"

#include "platform/TextMarkup.h"

#include <cctype>
#include <cstdlib>

namespace Engine {
namespace {

// The tags open at the current position. Bold and italic are counted, so in <b><b>x</b>y</b> the y
// is still bold; colours and sizes are stacks whose innermost entry applies until it is closed.
struct Style {
    bool bold = false, italic = false;
    std::vector<Platform::Color> colors;
    // <size=50%> pushes {0.5, none} and <size=20> pushes {1, 20}. Nested scales do not multiply:
    // the last one replaces those outside it.
    std::vector<std::pair<float, std::optional<float>>> sizes; // scale, pixels
    int boldDepth = 0, italicDepth = 0;
};

std::string Lower(std::string s) {
    // Through unsigned char, since tolower is undefined for the negative values UTF-8 bytes can
    // have as char.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string Unquote(std::string s) {
    s = Trim(s);
    // Only a matching pair is removed; a lone quote or two different ones stay.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

// Reads name="value" pairs after the tag name of a sprite tag.
bool ParseSpriteTag(const std::string& body, std::string& asset, std::string& name) {
    // body begins with "sprite"
    size_t pos = 6;
    if (pos < body.size() && body[pos] == '=') {
        size_t end;
        if (pos + 1 < body.size() && (body[pos + 1] == '"' || body[pos + 1] == '\'')) {
            end = body.find(body[pos + 1], pos + 2);
            if (end == std::string::npos) return false;
            asset = body.substr(pos + 2, end - pos - 2);
            pos = end + 1;
        } else {
            // An unquoted asset ends at the first space: in "sprite=icons name=x" pos is 6 and end
            // is 12, which leaves the five letters of "icons".
            end = body.find(' ', pos);
            asset = body.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
            pos = end == std::string::npos ? body.size() : end;
        }
    }
    // Searched from behind the asset, so a "name=" inside a quoted asset is not taken for the
    // attribute.
    size_t at = body.find("name=", pos);
    if (at == std::string::npos) return false;
    std::string rest = body.substr(at + 5);
    if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
        size_t end = rest.find(rest[0], 1);
        if (end == std::string::npos) return false;
        name = rest.substr(1, end - 1);
    } else {
        name = Trim(rest.substr(0, rest.find(' ')));
    }
    return !name.empty();
}

} // namespace

std::optional<Platform::Color> RichText::ParseHexColor(const std::string& input) {
    return Platform::ParseHexColour(Unquote(input));
}

std::vector<TextRun> RichText::Parse(const std::string& text, bool richText) {
    std::vector<TextRun> runs;
    Style style;
    std::string pending;
    auto current = [&] {
        TextRun run;
        run.bold = style.boldDepth > 0;
        run.italic = style.italicDepth > 0;
        if (!style.colors.empty()) run.color = style.colors.back();
        if (!style.sizes.empty()) {
            run.sizeScale = style.sizes.back().first;
            run.sizePixels = style.sizes.back().second;
        }
        return run;
    };
    // Ends the current stretch. It must run before the style changes, or the gathered text would
    // get the new style. Text in the same style as the run before joins it: "a<b></b>b" gives the
    // single run "ab". A sprite in between keeps them apart.
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run = current();
        run.text = std::move(pending);
        // A moved-from string has no guaranteed contents, so it is emptied explicitly.
        pending.clear();
        if (!runs.empty() && !runs.back().isSprite) {
            TextRun& last = runs.back();
            if (last.bold == run.bold && last.italic == run.italic && last.color == run.color &&
                last.sizeScale == run.sizeScale && last.sizePixels == run.sizePixels) {
                last.text += run.text;
                return;
            }
        }
        runs.push_back(std::move(run));
    };
    if (!richText) {
        pending = text;
        flush();
        return runs;
    }
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                std::string body = text.substr(i + 1, close - i - 1);
                std::string lower = Lower(Trim(body));
                // A branch that cannot use its tag clears this, and the tag is then shown as text.
                bool handled = true;
                if (lower == "noparse") {
                    // Shown as it stands up to the closing tag (or the end of the text).
                    size_t end = Platform::TextMarkup::FindEndNoParse(text, close + 1);
                    // Added without a flush: the style does not change, so this text joins what
                    // surrounds it.
                    pending += text.substr(close + 1, end == std::string::npos ? std::string::npos : end - close - 1);
                    i = end == std::string::npos ? text.size() : end + Platform::TextMarkup::EndNoParse.size();
                    continue;
                }
                if (lower == "b") {
                    flush();
                    ++style.boldDepth;
                } else if (lower == "/b") {
                    flush();
                    // A closing tag with nothing open is still removed from the text, and the
                    // count stays at zero or above.
                    if (style.boldDepth > 0) --style.boldDepth;
                } else if (lower == "i") {
                    flush();
                    ++style.italicDepth;
                } else if (lower == "/i") {
                    flush();
                    if (style.italicDepth > 0) --style.italicDepth;
                } else if (lower.rfind("color=", 0) == 0) {
                    auto color = ParseHexColor(Trim(body).substr(6));
                    if (color) {
                        // Flushed only once the value is known to be good, since a refused tag
                        // continues the pending text.
                        flush();
                        style.colors.push_back(*color);
                    } else
                        handled = false;
                } else if (lower == "/color") {
                    flush();
                    if (!style.colors.empty()) style.colors.pop_back();
                } else if (lower.rfind("size=", 0) == 0) {
                    std::string value = Unquote(lower.substr(5));
                    char* end = nullptr;
                    float number = std::strtof(value.c_str(), &end);
                    // Without a leading number, end stays at the start and the tag is refused, as
                    // it is for zero or less. Only a '%' right after the number makes it a scale;
                    // other trailing characters are ignored, so "20px" means 20 pixels.
                    if (end != value.c_str() && number > 0) {
                        flush();
                        if (*end == '%')
                            style.sizes.push_back({number / 100.0f, std::nullopt});
                        else
                            style.sizes.push_back({1.0f, number});
                    } else {
                        handled = false;
                    }
                } else if (lower == "/size") {
                    flush();
                    if (!style.sizes.empty()) style.sizes.pop_back();
                } else if (lower.rfind("sprite", 0) == 0) {
                    std::string asset, name;
                    if (ParseSpriteTag(Trim(body), asset, name)) {
                        flush();
                        // The sprite carries the style around it, with its text left empty.
                        TextRun run = current();
                        run.isSprite = true;
                        run.spriteAsset = asset;
                        run.spriteName = name;
                        runs.push_back(std::move(run));
                    } else {
                        handled = false;
                    }
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is taken, even when a whole bracket was refused, so a tag further in
        // is still found: "<x<b>" shows "<x" and then turns bold.
        pending += text[i];
        ++i;
    }
    // Text after the last tag; tags still open need no closing.
    flush();
    return runs;
}

std::string RichText::StripTags(const std::string& text) {
    std::string out;
    for (auto& run : Parse(text))
        if (!run.isSprite) out += run.text;
    return out;
}

// Counts the bytes that start a code point, skipping continuation bytes (binary 10xxxxxx): C3 A9
// counts as one.
size_t Utf8::CountCodePoints(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Cuts where the code point after the last wanted one starts, so no character is split: for the
// bytes 61 C3 A9 62 and a count of 2 it returns the first three. Shorter text comes back whole.
std::string Utf8::Prefix(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == count) return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

} // namespace Engine
