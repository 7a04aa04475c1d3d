#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// Rendered label pictures by text and style, shared by every label: a label that goes back to a
// text or size it showed before (a pulsing logo, a counter, a language switched back) draws the
// picture it already made. The least recently shown go once the pictures pass the budget.
class TextPictures {
public:
    static TexturePtr Get(TextBlock& block, const std::string& text, const TextStyle& style) {
        TextPictures& c = Instance();
        // A new renderer (a new run of the engine in this process) starts with none of the old pictures.
        if (c._generation != Graphics::Generation()) {
            c._entries.clear();
            c._order.clear();
            c._bytes = 0;
            c._generation = Graphics::Generation();
        }
        std::string key = Key(text, style);
        if (auto it = c._entries.find(key); it != c._entries.end()) {
            c._order.splice(c._order.begin(), c._order, it->second.position);
            return it->second.texture;
        }
        block.SetText(text);
        block.SetStyle(style);
        TexturePtr texture = block.GetTexture();
        if (!texture) return texture;
        c._order.push_front(key);
        c._bytes += Bytes(texture);
        c._entries.emplace(std::move(key), Entry{texture, c._order.begin()});
        while (c._bytes > kBudgetBytes && c._order.size() > 1) {
            auto last = c._entries.find(c._order.back());
            c._bytes -= Bytes(last->second.texture);
            c._entries.erase(last);
            c._order.pop_back();
        }
        return texture;
    }

private:
    static constexpr std::int64_t kBudgetBytes = 48ll * 1024 * 1024;
    std::uint64_t _generation = 0;
    struct Entry {
        TexturePtr texture;
        std::list<std::string>::iterator position;
    };
    static TextPictures& Instance() {
        static TextPictures pictures;
        return pictures;
    }
    static std::int64_t Bytes(const TexturePtr& t) { return static_cast<std::int64_t>(t->Width()) * t->Height() * 4; }
    static std::string Key(const std::string& text, const TextStyle& s) {
        auto colour = [](const Platform::Color& c) { return fmt::format("{},{},{},{}", c.r, c.g, c.b, c.a); };
        std::string key = fmt::format("{}|{}|{}|{}|{}|{}{}{}|{}|{}|{}|{}|{}|", s.fontSize, colour(s.color),
                                      static_cast<int>(s.alignment), s.wrapWidth, s.lineSpacing, s.richText ? 1 : 0,
                                      s.bold ? 1 : 0, s.italic ? 1 : 0, s.maxVisibleCharacters, s.outlineWidth,
                                      colour(s.outlineColor), s.breakFontSize, s.breakWrapWidth);
        if (s.gradient) key += colour(s.gradient->first) + ";" + colour(s.gradient->second);
        key += '\n';
        key += text;
        return key;
    }

    std::unordered_map<std::string, Entry> _entries;
    std::list<std::string> _order; // most recently shown first
    std::int64_t _bytes = 0;
};
// The size a scaling label's text is made at: the next step up on a ladder of quarter octaves, so a
// label growing or shrinking over many frames makes a few pictures, each shown a little smaller,
// instead of one picture per frame.
int AnimatedPixelSize(int exact) {
    constexpr int kExactBelow = 4;
    if (exact < kExactBelow) return exact;
    const double steps = std::ceil(4 * std::log2(static_cast<double>(exact)) - 1e-9);
    return std::max(exact, static_cast<int>(std::lround(std::exp2(steps / 4))));
}
} // namespace

TextStyle Label::StyleAt(float size, float wrapWidth) const {
    TextStyle s;
    s.fontSize = std::max(1, static_cast<int>(std::lround(size)));
    Color c = GetColor();
    s.color = {c.r, c.g, c.b, 1};
    s.alignment = alignment;
    s.wrapWidth = wrapWidth;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.bold = bold;
    s.italic = italic;
    s.maxVisibleCharacters = maxVisibleCharacters;
    s.outlineWidth = outlineWidth;
    s.outlineColor = outlineColor;
    s.gradient = gradient;
    return s;
}

float Label::WrapWidth() const {
    RectTransform* r = Rectangle();
    return wordWrapping && r ? std::max(1.0f, r->Width()) : 0;
}

float Label::LegibleScreenPixels() {
    const float height = static_cast<float>(Screen::Height()), width = static_cast<float>(Screen::Width());
    const float band = width > 0 ? std::min(height, width * 9 / 16) : height;
    return LegiblePixelsAt720 * band / 720;
}

float Label::LegibleFontSize() const {
    RectTransform* r = Rectangle();
    Canvas* canvas = r ? r->RootCanvas() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 0;
    const int height = Screen::Height();
    // Without a screen or a canvas, as on the reference canvas of a screen 1080 high.
    if (!(scale > 0) || height <= 0) return LegiblePixelsAt720 * 1080 / 720;
    return LegibleScreenPixels() / scale;
}

bool Label::FitsAt(float size, Vector2 box, bool loose) const {
    _measure.SetText(_text);
    _measure.SetStyle(StyleAt(size, wordWrapping ? std::max(1.0f, box.x) : 0));
    const Vector2 s = _measure.Size();
    if (!loose) return s.y <= box.y + 0.5f && s.x <= box.x + 0.5f;
    // As a reader sees it: a line's gap below the glyphs, or a space ending a wrapped line, may hang over.
    const float lineSlack = 2 + 0.3f * size;
    return s.x <= box.x + (wordWrapping ? lineSlack : 2) && s.y <= box.y + lineSlack;
}

float Label::EffectiveFontSize() {
    if (!autoSize && !shrinkToFit) return fontSize;
    RectTransform* r = Rectangle();
    Vector2 size = r ? r->Size() : Vector2{};
    // A label sized by its own text (a fitter or a layout) always fits.
    if (!autoSize && (size.x <= 0 || size.y <= 0 || _text.empty())) return fontSize;
    const float wanted = autoSize ? fontSizeMin * 1000 + fontSizeMax : fontSize;
    const float legible = std::round(LegibleFontSize());
    if (_autoText == _text && _autoRect == size && _autoFor == wanted && _autoLegible == legible) return _autoSize;
    _autoText = _text;
    _autoRect = size;
    _autoFor = wanted;
    _autoLegible = legible;
    if (!autoSize && FitsAt(fontSize, size, true)) return _autoSize = fontSize;
    // The largest whole size whose text fits, never below the legible size (nor the label's own
    // smaller size, which was chosen so).
    const float top = autoSize ? fontSizeMax : fontSize;
    const float bottom = autoSize && fontSizeMax < legible ? fontSizeMin
                                                           : std::min(top, std::max(autoSize ? fontSizeMin : 0.0f, legible));
    int lo = static_cast<int>(std::ceil(bottom)), hi = static_cast<int>(std::floor(top)), best = lo;
    const bool loose = !autoSize;
    auto fits = [&](int points) { return FitsAt(static_cast<float>(points), size, loose); };
    // Each size tried is a face opened and the text laid out: the top size first, as most labels
    // fit at it; otherwise the size its overflow points to, then on to the edge. Where fitting
    // shrinks as the size grows this finds what halving the range would, in fewer tries.
    if (lo <= hi && fits(hi)) {
        best = hi;
        lo = hi + 1;
    } else if (lo < hi) {
        const Vector2 measured = _measure.Size();
        float ratio = 0.5f;
        if (measured.x > 0 && measured.y > 0)
            ratio = wordWrapping ? std::sqrt(std::max(0.0f, size.y) / measured.y)
                                 : std::min(size.x / measured.x, std::max(0.0f, size.y) / measured.y);
        const int guess = std::clamp(static_cast<int>(std::floor(static_cast<float>(hi) * ratio)), lo, hi - 1);
        --hi;
        if (fits(guess)) {
            best = guess;
            lo = guess + 1;
            for (int steps = 0; steps < 2 && lo <= hi; ++steps) {
                if (!fits(lo)) {
                    hi = lo - 1;
                    break;
                }
                best = lo++;
            }
        } else {
            hi = guess - 1;
        }
    } else {
        hi = lo - 1; // one size that does not fit, or none: the smallest it is
    }
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    _autoSize = autoSize || static_cast<float>(best) < fontSize ? static_cast<float>(best) : fontSize;
    return _autoSize;
}

float Label::PreferredWidth() const {
    _measure.SetText(_text);
    _measure.SetStyle(StyleAt(autoSize ? const_cast<Label*>(this)->EffectiveFontSize() : fontSize, 0));
    return _measure.PreferredWidth();
}

float Label::PreferredHeight() const {
    _measure.SetText(_text);
    _measure.SetStyle(StyleAt(autoSize ? const_cast<Label*>(this)->EffectiveFontSize() : fontSize, WrapWidth()));
    return _measure.Size().y;
}

int Label::CharacterCount() const {
    _measure.SetText(_text);
    // Counted as shown: plain text counts its tags as characters.
    _measure.SetStyle(StyleAt(fontSize, WrapWidth()));
    return _measure.CharacterCount();
}

int Label::LineCount() const {
    _measure.SetText(_text);
    _measure.SetStyle(StyleAt(fontSize, WrapWidth()));
    return _measure.LineCount();
}

float Label::CaretX(int index) const {
    RectTransform* rt = Rectangle();
    if (!rt) return 0;
    Platform::Rect local = rt->GetRect();
    TextStyle style = StyleAt(fontSize, 0);
    style.maxVisibleCharacters = -1;
    _measure.SetStyle(style);
    _measure.SetText(_text);
    float total = _measure.Size().x;
    _measure.SetText(Utf8::Prefix(_text, static_cast<size_t>(std::max(0, index))) + "|");
    float prefix = _measure.Size().x;
    _measure.SetText("|");
    prefix -= _measure.Size().x; // the bar keeps trailing spaces measured
    float start = alignment == TextAlignment::Left     ? local.xMin()
                  : alignment == TextAlignment::Center ? local.Center().x - total / 2
                                                       : local.xMax() - total;
    return start + prefix;
}

float Label::LineHeight() const {
    _measure.SetStyle(StyleAt(fontSize, 0));
    _measure.SetText("Ag");
    return _measure.Size().y;
}

void Label::Submit(UIDrawContext& context) {
    RectTransform* rt = Rectangle();
    if (!rt || _text.empty()) return;
    float scale = context.PixelScale();
    if (scale <= 0) return;
    Platform::Rect local = rt->GetRect();
    float size = EffectiveFontSize();
    // Glyphs are drawn at a whole pixel size. The wrap width and the drawn size keep that size's
    // ratio to the wanted one, so the lines break where the layout measured them and the block
    // takes the room it was given, at any screen size.
    const float wanted = size * scale;
    // A label shrunk to nothing (a zero font size, or scaled away) has no glyphs to draw.
    if (!(wanted > 0)) return;
    const int exact = static_cast<int>(std::max(1L, std::lround(wanted)));
    const long long frame = Time::FrameCount();
    if (frame != _lastFrame || wanted != _lastWanted) {
        // A label drawn twice in a frame (by two cameras, or a screenshot) keeps the frame's choice.
        _scaling = frame != _lastFrame && _lastWanted > 0 && wanted != _lastWanted && frame - _lastFrame == 1;
        _lastWanted = wanted;
        _lastFrame = frame;
    }
    const bool scaling = _scaling;
    // At rest the text is made at its exact size; while it scales, at the next step of the ladder.
    const int drawnSize = scaling ? AnimatedPixelSize(exact) : exact;
    const float ratio = static_cast<float>(drawnSize) / wanted;
    // A scaling label's wrap width is the layout's, at the picture's size, the same in every frame
    // that uses the picture.
    const float wrapPixels = scaling ? local.width * static_cast<float>(drawnSize) / size : local.width * scale * ratio;
    TextStyle style = StyleAt(static_cast<float>(drawnSize), wordWrapping ? std::max(1.0f, wrapPixels) : 0);
    if (wordWrapping) {
        // Hinting makes small sizes relatively wider: the lines break as the layout measured them.
        const TextStyle measured = StyleAt(size, std::max(1.0f, local.width));
        if (measured.fontSize != style.fontSize) {
            style.breakFontSize = measured.fontSize;
            style.breakWrapWidth = measured.wrapWidth;
        }
    }
    const TexturePtr tex = TextPictures::Get(_block, _text, style);
    if (!tex) return;
    float w = tex->Width() / (scale * ratio), h = tex->Height() / (scale * ratio);
    float x = alignment == TextAlignment::Left     ? local.xMin()
              : alignment == TextAlignment::Center ? local.Center().x - w / 2
                                                   : local.xMax() - w;
    float y = verticalAlignment == TextVerticalAlignment::Top      ? local.yMax() - h
              : verticalAlignment == TextVerticalAlignment::Middle ? local.Center().y - h / 2
                                                                   : local.yMin();
    Color c = CrossFadeTint();
    c.a *= GetColor().a * context.alpha;
    if (c.a <= 0) return;
    AddQuad(context, tex->Native(), {x, y, w, h}, {0, 0, 1, 1}, c);
}

} // namespace Engine::UI
