/*
 * Lays out a text with inline sprites and draws it into one texture, redoing only the work that a
 * change calls for. The text is parsed into runs, the runs are cut into pieces placed on lines,
 * and the pieces are drawn onto a transparent surface, with a second surface for the outline. Each
 * stage caches its result, and the setters drop the caches that their change makes stale. The
 * measuring methods stop at the layout, while a request for the texture carries on to the drawing.
 * Drawing reads the positions and run indices kept in the layout, so runs and layout must come
 * from the same text.
 */
#include "engine/render/TextBlock.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Sprites.h"
#include "platform/Log.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Bold is bit 1 and italic bit 2, so a run with both gives 3.
FontStyle StyleOf(bool bold, bool italic) { return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0)); }

// A missing font measures as 0, so layout goes on without it.
float Measure(TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return static_cast<float>(w);
}

// Straight-alpha "over" of src onto dst at (x, y), src colour multiplied by `tint`.
void BlendOver(SDL_Surface* src, SDL_Surface* dst, int x, int y, Platform::Color tint) {
    // The loop below reads four bytes per pixel in R, G, B, A order, so another format is
    // converted first.
    SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_RGBA32
                         ? src
                         : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    for (int sy = 0; sy < s->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const Uint8* sp = static_cast<const Uint8*>(s->pixels) + sy * s->pitch;
        Uint8* dp = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch;
        for (int sx = 0; sx < s->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            const Uint8* p = sp + sx * 4;
            float sa = p[3] / 255.0f * tint.a;
            // Skipping clear source pixels also keeps `oa` above zero for the division below.
            if (sa <= 0) continue;
            Uint8* q = dp + dx * 4;
            float da = q[3] / 255.0f;
            // Colours are weighted by their share of the combined alpha. White at alpha 0.5 over
            // black at 0.5 gives oa = 0.75 and a channel of 0.5 / 0.75 = 0.667, stored as 170.
            float oa = sa + da * (1 - sa);
            float channels[3] = {p[0] / 255.0f * tint.r, p[1] / 255.0f * tint.g, p[2] / 255.0f * tint.b};
            for (int c = 0; c < 3; ++c) {
                float v = (channels[c] * sa + q[c] / 255.0f * da * (1 - sa)) / oa;
                q[c] = static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
            }
            q[3] = static_cast<Uint8>(std::clamp(oa, 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
    // Only the converted copy is freed here; `src` stays the caller's.
    if (s != src) SDL_FreeSurface(s);
}

} // namespace

// Setting the same text again keeps every cache, so callers may do it each frame at little cost.
void TextBlock::SetText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    _parsed = false;
    _layout.reset();
    _preferredWidth.reset();
    _textureValid = false;
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    // Both copies get alpha 1 so that the comparison shows whether anything besides the block's
    // alpha differs.
    TextStyle opaqueNew = style, opaqueOld = _style;
    opaqueNew.color.a = opaqueOld.color.a = 1;
    if (opaqueNew == opaqueOld) {
        // The block's alpha is applied when it is drawn, so a fade does not render it again.
        _style = style;
        return;
    }
    bool layoutChanged = style.fontSize != _style.fontSize || style.wrapWidth != _style.wrapWidth ||
                         style.lineSpacing != _style.lineSpacing || style.richText != _style.richText ||
                         style.bold != _style.bold || style.italic != _style.italic ||
                         style.outlineWidth != _style.outlineWidth || style.alignment != _style.alignment ||
                         style.breakFontSize != _style.breakFontSize || style.breakWrapWidth != _style.breakWrapWidth;
    // Rich text decides how the text splits into runs, so the runs are parsed again; the layout is
    // dropped below too, as its pieces hold run indices.
    if (style.richText != _style.richText) _parsed = false;
    _style = style;
    if (layoutChanged) {
        _layout.reset();
        _preferredWidth.reset();
    }
    // A change outside the list above, such as the gradient, draws again over the kept layout.
    _textureValid = false;
}

int TextBlock::RunPixelSize(const TextRun& run) const { return RunPixelSizeAt(run, _style.fontSize); }

int TextBlock::RunPixelSizeAt(const TextRun& run, int fontSize) const {
    float size = run.sizePixels ? *run.sizePixels : static_cast<float>(fontSize) * run.sizeScale;
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Places the pieces of `_runs`, which must be parsed already. A `wrapWidth` of 0 breaks lines only
// at newlines. Positions leave out the alignment and the outline's margin, which Render adds; only
// the total size includes the margin.
TextBlock::Layout TextBlock::Build(float wrapWidth) const {
    Layout layout;
    // Split every run into words, spaces and line breaks.
    for (size_t r = 0; r < _runs.size(); ++r) {
        const TextRun& run = _runs[r];
        // A sprite is a piece without text that is neither space nor newline, so it wraps as a
        // word does.
        if (run.isSprite) {
            Piece p;
            p.run = r;
            layout.pieces.push_back(p);
            continue;
        }
        std::string word;
        auto push = [&](std::string text, bool space, bool newline) {
            Piece p;
            p.text = std::move(text);
            p.run = r;
            p.space = space;
            p.newline = newline;
            layout.pieces.push_back(std::move(p));
        };
        // Going byte by byte is sound for UTF-8, as no byte of a multi-byte character equals a
        // space or a newline. A word that spans two runs becomes two pieces, and a line may break
        // between them.
        for (char c : run.text) {
            if (c == '\n' || c == ' ') {
                if (!word.empty()) push(std::move(word), false, false);
                word.clear();
                push(c == ' ' ? " " : "", c == ' ', c == '\n');
            } else if (c != '\r') {
                word += c;
            }
        }
        if (!word.empty()) push(std::move(word), false, false);
    }

    std::vector<Line> lines(1);
    int line = 0;
    float x = 0;
    // Where the lines break may be measured at another size than the one drawn.
    const bool breakElsewhere = wrapWidth > 0 && _style.breakFontSize > 0 && _style.breakWrapWidth > 0;
    // Runs beside `x` in the units of the break size, so both are reset whenever a line starts.
    float breakX = 0;
    float trailingSpaces = 0; // width of the spaces that end the line so far
    // Grows the current line to its tallest piece. The line spacing stretches the height but not
    // the ascent, so extra room falls below the baseline. Without a font, the height and ascent
    // are estimated from the pixel size.
    auto lineMetrics = [&](const TextRun& run) {
        TTF_Font* font = Font::Get(RunPixelSize(run), StyleOf(run.bold || _style.bold, run.italic || _style.italic));
        float height = font ? static_cast<float>(TTF_FontLineSkip(font)) : RunPixelSize(run) * 1.2f;
        float ascent = font ? static_cast<float>(TTF_FontAscent(font)) : RunPixelSize(run) * 0.9f;
        lines[line].height = std::max(lines[line].height, height * _style.lineSpacing);
        lines[line].ascent = std::max(lines[line].ascent, ascent);
    };
    for (auto& p : layout.pieces) {
        const TextRun& run = _runs[p.run];
        if (p.newline) {
            // The newline's own font counts for the line it ends, which gives an empty line its
            // height; this must come before `line` advances.
            lineMetrics(run);
            lines[line].width = x;
            lines.emplace_back();
            ++line;
            x = 0;
            breakX = 0;
            trailingSpaces = 0;
            p.line = line;
            continue;
        }
        auto widthAt = [&](int pixelSize) {
            if (run.isSprite) {
                // As wide as the sprite is for its height: a wide key cap stays wide.
                SpritePtr sprite = run.spriteAsset.empty() ? Sprites::Get(run.spriteName)
                                                           : Sprites::Get(run.spriteAsset, run.spriteName);
                // A 64x32 region at pixel size 20 has aspect 2 and takes 40 pixels; a sprite
                // without height counts as square.
                float aspect = sprite && sprite->Region().height > 0
                                   ? sprite->Region().width / sprite->Region().height
                                   : 1.0f;
                return std::round(static_cast<float>(pixelSize) * aspect);
            }
            TTF_Font* font = Font::Get(pixelSize, StyleOf(run.bold || _style.bold, run.italic || _style.italic));
            return Measure(font, p.text);
        };
        p.width = widthAt(RunPixelSize(run));
        float breakWidth = breakElsewhere ? widthAt(RunPixelSizeAt(run, _style.breakFontSize)) : p.width;
        // With a break size of its own, the drawn width has no say: at breakX 80, a piece 30 wide
        // there passes a breakWrapWidth of 100 and wraps, however wide it is drawn.
        const bool overflows = breakElsewhere ? breakX + breakWidth > _style.breakWrapWidth : x + p.width > wrapWidth;
        // Requiring x > 0 leaves a word wider than the whole line where it is instead of putting
        // an empty line before it. `trailingSpaces` needs no reset here, since the piece that
        // wraps is not a space and sets it to 0 below.
        if (wrapWidth > 0 && !p.space && x > 0 && overflows) {
            // Trailing spaces do not count toward the wrapped line's width.
            lines[line].width = x - trailingSpaces;
            lines.emplace_back();
            ++line;
            x = 0;
            breakX = 0;
        }
        // This also holds after a newline, so with wrapping on, indenting spaces survive only on
        // the first line.
        if (p.space && x == 0 && line > 0 && wrapWidth > 0) {
            p.width = 0; // a wrapped line does not start with a space
            breakWidth = 0;
        }
        p.x = x;
        p.line = line;
        x += p.width;
        breakX += breakWidth;
        trailingSpaces = p.space ? trailingSpaces + p.width : 0;
        lineMetrics(run);
    }
    lines[line].width = x;
    if (_runs.empty()) lines[0].height = 0;
    float y = 0;
    for (auto& l : lines) {
        // A line that got no piece, such as the one after a final newline, takes the height of the
        // block's base font.
        if (l.height == 0 && !_runs.empty()) {
            TTF_Font* font = Font::Get(_style.fontSize, StyleOf(_style.bold, _style.italic));
            l.height = (font ? TTF_FontLineSkip(font) : _style.fontSize) * _style.lineSpacing;
            l.ascent = font ? TTF_FontAscent(font) : _style.fontSize * 0.9f;
        }
        l.y = y;
        y += l.height;
        layout.width = std::max(layout.width, l.width);
    }
    layout.height = y;
    layout.lines = std::move(lines);
    // The outline needs its width on both sides: a width of 2 adds 4 pixels. An empty block stays
    // at size 0.
    float pad = static_cast<float>(_style.outlineWidth * 2);
    if (layout.width > 0) layout.width += pad;
    if (layout.height > 0) layout.height += pad;
    return layout;
}

// Parsing comes first because Build reads the runs.
void TextBlock::EnsureLayout() {
    if (!_parsed) {
        _runs = RichText::Parse(_text, _style.richText);
        _parsed = true;
    }
    if (!_layout) _layout = Build(_style.wrapWidth);
}

Platform::Vector2 TextBlock::Size() {
    EnsureLayout();
    // A wrapped block is at least as wide as its wrap width, which gives centred and right-aligned
    // lines their room; a word too long to fit can make it wider.
    float width = _style.wrapWidth > 0 && _layout->width > 0 ? std::max(_layout->width, _style.wrapWidth)
                                                             : _layout->width;
    return {width, _layout->height};
}

float TextBlock::PreferredWidth() {
    EnsureLayout();
    // When wrapping is on, the unwrapped width needs a second layout, so it is built once and kept
    // until the text or a layout setting changes.
    if (!_preferredWidth) _preferredWidth = _style.wrapWidth > 0 ? Build(0).width : _layout->width;
    return *_preferredWidth;
}

float TextBlock::PreferredHeight() {
    EnsureLayout();
    return _layout->height;
}

int TextBlock::LineCount() {
    EnsureLayout();
    // Build makes one line even for no runs, so the empty case is answered here.
    return _runs.empty() ? 0 : static_cast<int>(_layout->lines.size());
}

int TextBlock::CharacterCount() {
    EnsureLayout();
    int n = 0;
    // Line breaks are counted here but cost nothing in Render, so a maxVisibleCharacters equal to
    // this count shows the whole text.
    for (auto& run : _runs) n += run.isSprite ? 1 : static_cast<int>(Utf8::CountCodePoints(run.text));
    return n;
}

// Gives null when the block has no size or its surfaces could not be made.
const TexturePtr& TextBlock::GetTexture() {
    if (!_textureValid) Render();
    return _texture;
}

void TextBlock::Render() {
    EnsureLayout();
    // Set before the early returns, so a block that yields no texture is not tried again until its
    // text or style changes.
    _textureValid = true;
    ++_renderCount;
    Platform::Vector2 size = Size();
    if (size.x <= 0 || size.y <= 0) {
        _texture.reset();
        return;
    }
    // Rounding up keeps a fractional last row or column inside the surface.
    int w = static_cast<int>(std::ceil(size.x)), h = static_cast<int>(std::ceil(size.y));
    SDL_Surface* fill = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* outline = _style.outlineWidth > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)
                                                   : nullptr;
    if (!fill || (_style.outlineWidth > 0 && !outline)) {
        // A block too large for a surface draws nothing rather than writing through a null one.
        Platform::Log::Warning(fmt::format("Text of {}x{} px could not be drawn: {}", w, h, SDL_GetError()));
        if (fill) SDL_FreeSurface(fill);
        if (outline) SDL_FreeSurface(outline);
        _texture.reset();
        return;
    }
    SDL_FillRect(fill, nullptr, 0);
    if (outline) SDL_FillRect(outline, nullptr, 0);
    const int pad = _style.outlineWidth;
    // Counts down the characters still to be drawn: -1 means no limit, and 0 ends the loop at the
    // next piece.
    int budget = _style.maxVisibleCharacters < 0 ? -1 : _style.maxVisibleCharacters;
    SDL_Color white{255, 255, 255, 255};
    for (auto& p : _layout->pieces) {
        if (budget == 0) break;
        if (p.newline) continue;
        const TextRun& run = _runs[p.run];
        const Line& line = _layout->lines[p.line];
        float offset = 0;
        // Alignment shares out the room inside the outline's margin: with 200 pixels inside and a
        // line of 150, centring shifts by 25 and right alignment by 50.
        float inner = size.x - 2 * pad;
        if (_style.alignment == TextAlignment::Center)
            offset = (inner - line.width) / 2;
        else if (_style.alignment == TextAlignment::Right)
            offset = inner - line.width;
        int px = pad + static_cast<int>(std::lround(p.x + offset));
        if (run.isSprite) {
            if (budget > 0) --budget;
            SpritePtr sprite = run.spriteAsset.empty() ? Sprites::Get(run.spriteName)
                                                       : Sprites::Get(run.spriteAsset, run.spriteName);
            if (!sprite || !sprite->GetTexture()) continue;
            int side = RunPixelSize(run);
            int wide = std::max(1, static_cast<int>(p.width));
            const Platform::Rect& r = sprite->Region();
            SDL_Rect from{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                          static_cast<int>(r.height)};
            SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, wide, side, 32, SDL_PIXELFORMAT_RGBA32);
            // Without blending, the scaled copy takes over the picture's own colour and alpha, and
            // BlendOver then does the only mixing.
            SDL_SetSurfaceBlendMode(sprite->GetTexture()->Surface(), SDL_BLENDMODE_NONE);
            SDL_BlitScaled(sprite->GetTexture()->Surface(), &from, scaled, nullptr);
            // The sprite reaches an eighth of its height below the baseline: 4 pixels for a side
            // of 32.
            int py = pad + static_cast<int>(line.y + line.ascent) - side + side / 8;
            // A run without a colour draws its sprite in the picture's own colours, not in the
            // text colour.
            BlendOver(scaled, fill, px, py, run.color.value_or(Platform::Color::White()));
            SDL_FreeSurface(scaled);
            continue;
        }
        if (p.text.empty() || p.space) {
            // Spaces draw nothing but still use up the budget, as CharacterCount counts them.
            if (budget > 0) budget = std::max(0, budget - static_cast<int>(Utf8::CountCodePoints(p.text)));
            continue;
        }
        std::string text = p.text;
        if (budget >= 0) {
            size_t n = Utf8::CountCodePoints(text);
            // With a budget of 3, "Hello" is cut to "Hel" and the budget drops to 0. The line
            // keeps the layout of the full text, so words do not move as more is revealed.
            if (static_cast<int>(n) > budget) text = Utf8::Prefix(text, budget);
            budget -= static_cast<int>(std::min<size_t>(n, budget));
        }
        if (text.empty()) continue;
        FontStyle style = StyleOf(run.bold || _style.bold, run.italic || _style.italic);
        int pixelSize = RunPixelSize(run);
        TTF_Font* font = Font::Get(pixelSize, style);
        if (!font) continue;
        // Subtracting this font's own ascent puts runs of different sizes on one baseline.
        int py = pad + static_cast<int>(line.y + line.ascent) - TTF_FontAscent(font);
        // Glyphs are rendered white so that the tint in BlendOver sets their exact colour.
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), white)) {
            BlendOver(glyphs, fill, px, py, run.color.value_or(OpaqueColor()));
            SDL_FreeSurface(glyphs);
        }
        if (outline) {
            if (TTF_Font* thick = Font::Get(pixelSize, style, _style.outlineWidth)) {
                if (SDL_Surface* edge = TTF_RenderUTF8_Blended(thick, text.c_str(), white)) {
                    Platform::Color c = _style.outlineColor;
                    // A run that is partly clear fades its outline along with its letters.
                    c.a *= run.color.value_or(OpaqueColor()).a;
                    // Outlined glyphs extend by the outline's width on each side, so they start
                    // that much further up and left to stay centred on the letters.
                    BlendOver(edge, outline, px - pad, py - pad, c);
                    SDL_FreeSurface(edge);
                }
            }
        }
    }
    // The gradient runs over the height of the whole block, not of each line, and multiplies what
    // is drawn, inline sprites included. The outline is on its own surface and keeps its colour.
    if (_style.gradient) {
        auto [top, bottom] = *_style.gradient;
        for (int y = 0; y < h; ++y) {
            // With h = 5, row 2 is halfway at 2 / 4 = 0.5; a single row takes the top colour,
            // which avoids dividing by zero.
            Platform::Color c = Platform::Color::Lerp(top, bottom, h > 1 ? static_cast<float>(y) / (h - 1) : 0);
            Uint8* row = static_cast<Uint8*>(fill->pixels) + y * fill->pitch;
            for (int x = 0; x < w; ++x) {
                Uint8* q = row + x * 4;
                q[0] = static_cast<Uint8>(q[0] * c.r);
                q[1] = static_cast<Uint8>(q[1] * c.g);
                q[2] = static_cast<Uint8>(q[2] * c.b);
                q[3] = static_cast<Uint8>(q[3] * c.a);
            }
        }
    }
    if (outline) {
        // The letters go on after every outline is drawn, so no letter is covered by its
        // neighbour's edge.
        BlendOver(fill, outline, 0, 0, Platform::Color::White());
        SDL_FreeSurface(fill);
        fill = outline;
    }
    // The surface is handed to the texture, so it is not freed here.
    _texture = std::make_shared<Texture>(fill, "text");
}

} // namespace Engine
