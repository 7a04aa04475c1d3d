#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/FrameReplay.h"
#include "engine/render/OpaquePictures.h"
#include "engine/render/ScaledPictures.h"
#include "engine/render/TurnedPictures.h"
#include "engine/render/WindowPixels.h"

namespace Engine {

using Platform::Color;
using Platform::Vector2;

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
} // namespace

void RenderQueue::Begin(const Affine2D& worldToPixels, Color globalTint) {
    _toPixels = worldToPixels;
    _tint = globalTint;
    _clip.reset();
    _vertices.clear();
    _indices.clear();
    _commands.clear();
}

SDL_Color RenderQueue::Pack(Color c) const {
    Color t = c * _tint;
    return {Channel(t.r), Channel(t.g), Channel(t.b), Channel(c.a)};
}

void RenderQueue::PushQuad(SDL_Texture* texture, const SDL_Vertex (&v)[4], SortKey key) {
    int first = static_cast<int>(_vertices.size());
    int firstIndex = static_cast<int>(_indices.size());
    _vertices.insert(_vertices.end(), v, v + 4);
    for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(i);
    _commands.push_back({key, static_cast<std::uint32_t>(_commands.size()), texture, first, 4, firstIndex, 6, _clip});
}

void RenderQueue::AddSprite(const Sprite& sprite, const Affine2D& world, Color tint, bool flipX, bool flipY,
                            SortKey key, std::optional<Vector2> size) {
    const TexturePtr& texture = sprite.GetTexture();
    if (!texture) return;
    SDL_Texture* native = texture->Native();
    float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    const Platform::Rect& region = sprite.Region();
    float ppu = sprite.PixelsPerUnit();
    Vector2 pivotRatio(region.width > 0 ? sprite.Pivot().x / region.width : 0.5f,
                       region.height > 0 ? sprite.Pivot().y / region.height : 0.5f);
    Vector2 full = size ? *size : sprite.Size();
    float left = -pivotRatio.x * full.x, bottom = -pivotRatio.y * full.y;

    // Grid lines along x and y (world units) with their texture coordinates; 2 lines when
    // drawn whole, 4 when nine-sliced.
    std::vector<float> xs{left, left + full.x}, ys{bottom, bottom + full.y};
    std::vector<float> us{region.x / tw, (region.x + region.width) / tw};
    std::vector<float> vs{(region.y + region.height) / th, region.y / th};
    const SpriteBorder& border = sprite.Border();
    if (size && !border.IsZero()) {
        float bl = border.left / ppu, br = border.right / ppu, bb = border.bottom / ppu, bt = border.top / ppu;
        float sx = (bl + br) > full.x && (bl + br) > 0 ? full.x / (bl + br) : 1;
        float sy = (bb + bt) > full.y && (bb + bt) > 0 ? full.y / (bb + bt) : 1;
        xs = {left, left + bl * sx, left + full.x - br * sx, left + full.x};
        ys = {bottom, bottom + bb * sy, bottom + full.y - bt * sy, bottom + full.y};
        us = {region.x / tw, (region.x + border.left) / tw, (region.x + region.width - border.right) / tw,
              (region.x + region.width) / tw};
        vs = {(region.y + region.height) / th, (region.y + region.height - border.bottom) / th,
              (region.y + border.top) / th, region.y / th};
    }
    SDL_Color color = Pack(tint);
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            Vector2 corners[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
            float uvx[4] = {us[i], us[i + 1], us[i + 1], us[i]};
            float uvy[4] = {vs[j], vs[j], vs[j + 1], vs[j + 1]};
            SDL_Vertex v[4];
            for (int k = 0; k < 4; ++k) {
                Vector2 local = corners[k];
                if (flipX) local.x = -local.x;
                if (flipY) local.y = -local.y;
                Vector2 p = _toPixels.Apply(world.Apply(local));
                v[k] = {{p.x, p.y}, color, {uvx[k], uvy[k]}};
            }
            PushQuad(native, v, key);
        }
    }
}

void RenderQueue::AddMesh(SDL_Texture* texture, const std::vector<MeshVertex>& vertices,
                          const std::vector<int>& indices, const Affine2D& world, SortKey key) {
    if (vertices.empty() || indices.size() < 3) return;
    int first = static_cast<int>(_vertices.size());
    int firstIndex = static_cast<int>(_indices.size());
    for (auto& mv : vertices) {
        Vector2 p = _toPixels.Apply(world.Apply(mv.position));
        _vertices.push_back({{p.x, p.y}, Pack(mv.color), {mv.uv.x, mv.uv.y}});
    }
    int count = static_cast<int>(vertices.size());
    size_t usable = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < usable; ++i) _indices.push_back(std::clamp(indices[i], 0, count - 1));
    _commands.push_back({key, static_cast<std::uint32_t>(_commands.size()), texture, first, count, firstIndex,
                         static_cast<int>(usable), _clip});
}

bool RenderQueue::SameDrawing(const RenderQueue& other) const {
    if (_commands.size() != other._commands.size() || _vertices.size() != other._vertices.size() ||
        _indices != other._indices)
        return false;
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        const Command &x = _commands[i], &y = other._commands[i];
        if (x.texture != y.texture || x.firstVertex != y.firstVertex || x.vertexCount != y.vertexCount ||
            x.firstIndex != y.firstIndex || x.indexCount != y.indexCount || x.key.layer != y.key.layer ||
            x.key.order != y.key.order || x.key.depth != y.key.depth || x.clip.has_value() != y.clip.has_value() ||
            x.rows != y.rows)
            return false;
        if (x.clip &&
            (x.clip->x != y.clip->x || x.clip->y != y.clip->y || x.clip->w != y.clip->w || x.clip->h != y.clip->h))
            return false;
    }
    // Corners that moved by less than a thousandth of a pixel (rounding in a turned frame) are the same.
    constexpr float kPixel = 1e-3f, kTexel = 1e-6f;
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const SDL_Vertex &x = _vertices[i], &y = other._vertices[i];
        if (std::fabs(x.position.x - y.position.x) > kPixel || std::fabs(x.position.y - y.position.y) > kPixel ||
            !SameColor(x.color, y.color) || std::fabs(x.tex_coord.x - y.tex_coord.x) > kTexel ||
            std::fabs(x.tex_coord.y - y.tex_coord.y) > kTexel)
            return false;
    }
    return true;
}

std::optional<SDL_FRect> RenderQueue::Bounds() const {
    BoundsBuilder bounds;
    for (const Command& c : _commands)
        for (int k = 0; k < c.vertexCount; ++k) {
            const SDL_FPoint& p = _vertices[static_cast<std::size_t>(c.firstVertex + k)].position;
            bounds.Add({p.x, p.y});
        }
    if (bounds.Empty()) return std::nullopt;
    Platform::Rect r = bounds.Result();
    return SDL_FRect{r.x, r.y, r.width, r.height};
}

void RenderQueue::Translate(float dx, float dy) {
    for (SDL_Vertex& v : _vertices) {
        v.position.x += dx;
        v.position.y += dy;
    }
    const int ix = static_cast<int>(std::lround(dx)), iy = static_cast<int>(std::lround(dy));
    for (Command& c : _commands)
        if (c.clip) {
            c.clip->x += ix;
            c.clip->y += iy;
        }
}

void RenderQueue::AddPixelQuad(SDL_Texture* texture, const SDL_FRect& r, Color top, Color bottom, SortKey key,
                               const SDL_FRect* uv) {
    SDL_FRect t = uv ? *uv : SDL_FRect{0, 0, 1, 1};
    // Pixel quads are interface drawings: the 2D light does not reach them.
    Color saved = _tint;
    _tint = Color::White();
    SDL_Color ct = Pack(top), cb = Pack(bottom);
    _tint = saved;
    SDL_Vertex v[4] = {{{r.x, r.y + r.h}, cb, {t.x, t.y + t.h}},
                       {{r.x + r.w, r.y + r.h}, cb, {t.x + t.w, t.y + t.h}},
                       {{r.x + r.w, r.y}, ct, {t.x + t.w, t.y}},
                       {{r.x, r.y}, ct, {t.x, t.y}}};
    PushQuad(texture, v, key);
}

namespace {

constexpr int kMostRows = 4096;

// The upright runs of pixels a convex four-cornered shape covers, in rows from the top: in each row
// those whose lower right corner lies inside, the same runs on following rows joined into one.
void RowRuns(const SDL_Vertex* v, std::vector<SDL_Rect>& runs) {
    float top = v[0].position.y, bottom = top;
    for (int k = 1; k < 4; ++k) top = std::min(top, v[k].position.y), bottom = std::max(bottom, v[k].position.y);
    const int firstRow = static_cast<int>(std::floor(top)) - 1, endRow = static_cast<int>(std::ceil(bottom));
    if (!(endRow > firstRow) || endRow - firstRow > kMostRows) return;
    int runStart = 0, runFrom = 0, runTo = 0;
    bool open = false;
    auto close = [&](int row) {
        if (open) runs.push_back({runFrom, runStart, runTo - runFrom, row - runStart});
        open = false;
    };
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 1;
        float left = INFINITY, right = -INFINITY;
        for (int k = 0; k < 4; ++k) {
            const SDL_FPoint a = v[k].position, b = v[(k + 1) % 4].position;
            if ((a.y <= y) == (b.y <= y)) continue; // the edge does not cross this row's centre
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            left = std::min(left, x), right = std::max(right, x);
        }
        const int from = left <= right ? static_cast<int>(std::ceil(left) - 1) : 0;
        const int to = left <= right ? static_cast<int>(std::ceil(right) - 1) : 0;
        if (to <= from) {
            close(row);
            continue;
        }
        if (open && from == runFrom && to == runTo) continue;
        close(row);
        open = true, runStart = row, runFrom = from, runTo = to;
    }
    close(endRow);
}

} // namespace

bool RenderQueue::AddRowFill(const Vector2 (&corners)[4], Color color, SortKey key) {
    float top = corners[0].y, bottom = top;
    for (const Vector2& p : corners) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    if (std::ceil(bottom) - std::floor(top) + 1 > kMostRows) return false;
    Color saved = _tint;
    _tint = Color::White();
    const SDL_Color c = Pack(color);
    _tint = saved;
    SDL_Vertex v[4];
    for (int k = 0; k < 4; ++k) v[k] = {{corners[k].x, corners[k].y}, c, {0, 0}};
    PushQuad(nullptr, v, key);
    _commands.back().rows = true;
    return true;
}

namespace {

Uint8 Mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

} // namespace

void RenderQueue::ClipRectangle(SDL_Vertex* v, const SDL_Rect& clip) {
    // Only the rectangles PushQuad makes: corners bottom-left, bottom-right, top-right, top-left,
    // straight texture coordinates, one colour per edge along x.
    if (v[0].position.y != v[1].position.y || v[2].position.y != v[3].position.y ||
        v[0].position.x != v[3].position.x || v[1].position.x != v[2].position.x ||
        v[0].tex_coord.y != v[1].tex_coord.y || v[2].tex_coord.y != v[3].tex_coord.y ||
        v[0].tex_coord.x != v[3].tex_coord.x || v[1].tex_coord.x != v[2].tex_coord.x ||
        !SameColor(v[0].color, v[1].color) || !SameColor(v[2].color, v[3].color))
        return;
    const float x0 = v[0].position.x, x1 = v[1].position.x, y0 = v[0].position.y, y1 = v[3].position.y;
    if (x0 == x1 || y0 == y1) return;
    const float left = static_cast<float>(clip.x), right = left + static_cast<float>(clip.w);
    const float top = static_cast<float>(clip.y), bottom = top + static_cast<float>(clip.h);
    auto cut = [](float a, float b, float lo, float hi, float& ta, float& tb) {
        // The part of a..b (either way round) inside lo..hi, as fractions of the way from a to b.
        float from = std::clamp(a, lo, hi), to = std::clamp(b, lo, hi);
        ta = (from - a) / (b - a);
        tb = (to - a) / (b - a);
    };
    float tx0 = 0, tx1 = 1, ty0 = 0, ty1 = 1;
    cut(x0, x1, left, right, tx0, tx1);
    cut(y0, y1, top, bottom, ty0, ty1);
    if (tx0 == 0 && tx1 == 1 && ty0 == 0 && ty1 == 1) return;
    const float u0 = v[0].tex_coord.x, u1 = v[1].tex_coord.x, w0 = v[0].tex_coord.y, w1 = v[3].tex_coord.y;
    const SDL_Color c0 = v[0].color, c1 = v[3].color;
    const float nx0 = x0 + (x1 - x0) * tx0, nx1 = x0 + (x1 - x0) * tx1;
    const float ny0 = y0 + (y1 - y0) * ty0, ny1 = y0 + (y1 - y0) * ty1;
    const float nu0 = u0 + (u1 - u0) * tx0, nu1 = u0 + (u1 - u0) * tx1;
    const float nw0 = w0 + (w1 - w0) * ty0, nw1 = w0 + (w1 - w0) * ty1;
    const SDL_Color nc0 = Mix(c0, c1, ty0), nc1 = Mix(c0, c1, ty1);
    v[0] = {{nx0, ny0}, nc0, {nu0, nw0}};
    v[1] = {{nx1, ny0}, nc0, {nu1, nw0}};
    v[2] = {{nx1, ny1}, nc1, {nu1, nw1}};
    v[3] = {{nx0, ny1}, nc1, {nu0, nw1}};
}

namespace {

// The box round `count` corners from `first` (at least one).
struct Corners {
    float minX, minY, maxX, maxY;
};
Corners CornersOf(const std::vector<SDL_Vertex>& vertices, int first, int count) {
    Corners box{vertices[first].position.x, vertices[first].position.y, vertices[first].position.x,
                vertices[first].position.y};
    for (int k = 1; k < count; ++k) {
        const SDL_FPoint& p = vertices[first + k].position;
        box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

} // namespace

bool RenderQueue::MayShow(const Command& c, const SDL_Rect& target) const {
    if (c.vertexCount <= 0) return false;
    const auto [minX, minY, maxX, maxY] = CornersOf(_vertices, c.firstVertex, c.vertexCount);
    // Corners all on one line cover no pixel centre, nor do corners all left of, right of, above or
    // below the target (the renderer cuts corners to whole pixels toward zero).
    if (minX == maxX || minY == maxY) return false;
    const float left = static_cast<float>(target.x), top = static_cast<float>(target.y);
    const float right = left + static_cast<float>(target.w), bottom = top + static_cast<float>(target.h);
    return !(maxX < left || minX > right || maxY < top || minY > bottom);
}

bool RenderQueue::Overlaps(const Command& c, const SDL_Rect& clip) const {
    if (c.vertexCount <= 0) return false;
    const auto [minX, minY, maxX, maxY] = CornersOf(_vertices, c.firstVertex, c.vertexCount);
    const float left = static_cast<float>(clip.x), top = static_cast<float>(clip.y);
    const float right = left + static_cast<float>(clip.w), bottom = top + static_cast<float>(clip.h);
    return clip.w > 0 && clip.h > 0 && maxX > left && minX < right && maxY > top && minY < bottom;
}

namespace {

// One drawing of a rectangle through the renderer's copy path.
struct Copy {
    SDL_Rect source{};
    SDL_FRect target{};
    double angle = 0; // degrees, clockwise on screen, about the target's centre
    int flip = SDL_FLIP_NONE;
    SDL_Color color{};
};

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Whether four corners (in order round the edge, drawn as triangles 0-1-2 and 0-2-3) with one
// colour are a rectangle showing an unsheared, axis-aligned part of the picture, and if so the
// copy that draws the same. Anything else (gradients, meshes, skewed or sheared pictures) is not.
bool AsCopy(const SDL_Vertex* v, const int* indices, int textureWidth, int textureHeight, Copy& out) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; ++k)
        if (indices[k] != kQuad[k]) return false;
    for (int k = 1; k < 4; ++k)
        if (!SameColor(v[k].color, v[0].color)) return false;
    const SDL_FPoint p0 = v[0].position, p1 = v[1].position, p3 = v[3].position;
    const SDL_FPoint e1{p1.x - p0.x, p1.y - p0.y}, e3{p3.x - p0.x, p3.y - p0.y};
    const float len1 = std::hypot(e1.x, e1.y), len3 = std::hypot(e3.x, e3.y);
    if (len1 < 1e-3f || len3 < 1e-3f) return false;
    constexpr float kPixel = 1e-2f;
    // A parallelogram with a right angle.
    if (!Near(p0.x + v[2].position.x, p1.x + p3.x, kPixel) || !Near(p0.y + v[2].position.y, p1.y + p3.y, kPixel))
        return false;
    if (std::fabs(e1.x * e3.x + e1.y * e3.y) > 1e-3f * len1 * len3) return false;
    // The picture: a rectangle of texture coordinates whose sides follow the quad's sides.
    const SDL_FPoint t0 = v[0].tex_coord, t1 = v[1].tex_coord, t3 = v[3].tex_coord;
    const float tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
    const float uvPixel = 1e-2f / std::max(1.0f, std::max(tw, th));
    if (!Near(t0.x + v[2].tex_coord.x, t1.x + t3.x, uvPixel) || !Near(t0.y + v[2].tex_coord.y, t1.y + t3.y, uvPixel))
        return false;
    const SDL_FPoint d1{t1.x - t0.x, t1.y - t0.y}, d3{t3.x - t0.x, t3.y - t0.y};
    SDL_FPoint uEdge, vEdge; // screen edges along which u and v grow
    float du, dv;
    if (Near(d1.y, 0, uvPixel) && Near(d3.x, 0, uvPixel)) {
        du = d1.x, dv = d3.y, uEdge = e1, vEdge = e3;
    } else if (Near(d1.x, 0, uvPixel) && Near(d3.y, 0, uvPixel)) {
        du = d3.x, dv = d1.y, uEdge = e3, vEdge = e1;
    } else {
        return false;
    }
    if (Near(du, 0, uvPixel) || Near(dv, 0, uvPixel)) return false;
    if (du < 0) uEdge = {-uEdge.x, -uEdge.y};
    if (dv < 0) vEdge = {-vEdge.x, -vEdge.y};
    const float width = std::hypot(uEdge.x, uEdge.y), height = std::hypot(vEdge.x, vEdge.y);

    const float u0 = std::min(t0.x, t0.x + du), u1 = std::max(t0.x, t0.x + du);
    const float w0 = std::min(t0.y, t0.y + dv), w1 = std::max(t0.y, t0.y + dv);
    const int sx = static_cast<int>(std::lround(u0 * tw)), sy = static_cast<int>(std::lround(w0 * th));
    out.source = {sx, sy, static_cast<int>(std::lround(u1 * tw)) - sx, static_cast<int>(std::lround(w1 * th)) - sy};
    if (out.source.w <= 0 || out.source.h <= 0) return false;

    // Screen y runs down, so an unmirrored picture has v a quarter turn clockwise of u.
    const bool mirrored = uEdge.x * vEdge.y - uEdge.y * vEdge.x < 0;
    SDL_FPoint across = mirrored ? SDL_FPoint{-uEdge.x, -uEdge.y} : uEdge;
    double angle = std::atan2(static_cast<double>(across.y), static_cast<double>(across.x)) * 180.0 / M_PI;
    out.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // Straight and half turns are flips, which the copy does without a turned picture.
    if (std::fabs(angle) < 1e-3) {
        angle = 0;
    } else if (std::fabs(std::fabs(angle) - 180.0) < 1e-3) {
        angle = 0;
        out.flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    out.angle = angle;
    const float cx = (p0.x + v[2].position.x) / 2, cy = (p0.y + v[2].position.y) / 2;
    out.target = {cx - width / 2, cy - height / 2, width, height};
    if (angle == 0) {
        // The renderer cuts a copy's corners down to whole pixels; rounding them instead covers the
        // pixels whose centres the rectangle covers, as its triangles would.
        const float x0 = std::round(out.target.x), y0 = std::round(out.target.y);
        const float x1 = std::round(out.target.x + width), y1 = std::round(out.target.y + height);
        if (x1 <= x0 || y1 <= y0) return false;
        out.target = {x0, y0, x1 - x0, y1 - y0};
    }
    out.color = v[0].color;
    return true;
}

// SDL's plain fill writes the 16-pixel runs of a row with streaming stores and the rest of the row
// with plain ones, and mixing the two on one row costs some twenty times the fill itself. A fill is
// cut to what shows and into a part of whole 16-pixel runs and a strip narrower than 16.
void FillPlain(SDL_Renderer* renderer, const SDL_FRect& rect) {
    SDL_Rect r{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
               static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))};
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_Rect shown{0, 0, viewport.w, viewport.h};
    if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &shown);
    if (!SDL_IntersectRect(&r, &shown, &r)) return;
    SDL_Color color;
    SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
    if (WindowPixels::Fill(renderer, r, color, SDL_BLENDMODE_NONE)) return;
    constexpr int kRun = 16;
    const int whole = r.w / kRun * kRun;
    if (whole > 0) {
        const SDL_Rect runs{r.x, r.y, whole, r.h};
        SDL_RenderFillRect(renderer, &runs);
    }
    if (whole < r.w) {
        const SDL_Rect rest{r.x + whole, r.y, r.w - whole, r.h};
        SDL_RenderFillRect(renderer, &rest);
    }
}

// A see-through fill in the renderer's colour, blended; straight into the window where it can be.
void FillBlended(SDL_Renderer* renderer, const SDL_FRect& rect) {
    const SDL_Rect whole{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                         static_cast<int>(rect.h)};
    if (static_cast<float>(whole.x) == rect.x && static_cast<float>(whole.y) == rect.y &&
        static_cast<float>(whole.w) == rect.w && static_cast<float>(whole.h) == rect.h) {
        SDL_Color color;
        SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
        if (WindowPixels::Fill(renderer, whole, color, SDL_BLENDMODE_BLEND)) return;
    }
    SDL_RenderFillRectF(renderer, &rect);
}

// Rectangles of one colour filled as the fills of plain rectangles are, opaque ones unblended:
// straight into the window in one go where it can be.
void FillRuns(SDL_Renderer* renderer, const std::vector<SDL_Rect>& runs, SDL_Color color) {
    if (runs.empty() || color.a == 0) return;
    const bool solid = color.a == 255;
    if (WindowPixels::FillRects(renderer, runs.data(), static_cast<int>(runs.size()), color,
                                solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND))
        return;
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    if (solid) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& r : runs) {
        const SDL_FRect f{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                          static_cast<float>(r.h)};
        if (solid)
            FillPlain(renderer, f);
        else
            FillBlended(renderer, f);
    }
    if (solid) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The target as whole pixels, when it lies on them.
std::optional<SDL_Rect> WholePixels(const SDL_FRect& target) {
    const SDL_Rect at{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                      static_cast<int>(target.h)};
    if (static_cast<float>(at.x) != target.x || static_cast<float>(at.y) != target.y ||
        static_cast<float>(at.w) != target.w || static_cast<float>(at.h) != target.h)
        return std::nullopt;
    return at;
}

// Whether the texture is drawn with the blend mode and picks its pixels by the nearest one.
bool NearestWithBlend(SDL_Texture* texture, SDL_BlendMode wanted) {
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    return SDL_GetTextureBlendMode(texture, &mode) == 0 && mode == wanted && SDL_GetTextureScaleMode(texture, &scale) == 0 &&
           scale == SDL_ScaleModeNearest;
}

// A blended, unturned, unstretched and untinted copy of a picture whose pixels are known, straight into
// the window where it can be.
bool BlendIntoWindow(SDL_Renderer* renderer, SDL_Texture* texture, const Copy& copy) {
    if (copy.angle != 0 || copy.flip != SDL_FLIP_NONE || copy.color.r != 255 || copy.color.g != 255 ||
        copy.color.b != 255 || copy.color.a != 255)
        return false;
    const std::optional<SDL_Rect> whole = WholePixels(copy.target);
    if (!whole || whole->w != copy.source.w || whole->h != copy.source.h) return false;
    const SDL_Rect& at = *whole;
    const OpaquePictures::Info* picture = OpaquePictures::Find(texture);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (!picture || !picture->pixels || SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_BLEND)
        return false;
    return WindowPixels::Blend(renderer, picture->pixels, copy.source, at.x, at.y);
}

// The pixels of a picture drawn into (a camera's target), read back for a stretched copy into the
// window; null when it cannot be read.
const SDL_Surface* TargetPixels(SDL_Renderer* renderer, SDL_Texture* texture) {
    static SDL_Surface* scratch = nullptr;
    int access = 0, w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_TARGET) return nullptr;
    if (!scratch || scratch->w != w || scratch->h != h) {
        if (scratch) SDL_FreeSurface(scratch);
        scratch = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!scratch) return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, texture) != 0) return nullptr;
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, scratch->pixels, scratch->pitch) == 0;
    SDL_SetRenderTarget(renderer, previous);
    return read ? scratch : nullptr;
}

// The pixels a copy is stretched from: the picture's own when they are known; a drawn-into picture's
// read back whole, worth it only when it is drawn larger than it is.
const SDL_Surface* StretchedFrom(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                                 const SDL_Rect& at) {
    const OpaquePictures::Info* picture = OpaquePictures::Find(texture);
    if (picture && picture->pixels) return picture->pixels;
    const bool enlarged = static_cast<long>(at.w) * at.h >= static_cast<long>(source.w) * source.h;
    return enlarged ? TargetPixels(renderer, texture) : nullptr;
}

// A blended, unturned copy that is stretched, tinted or both, straight into the window where it can be.
bool BlendStretchedIntoWindow(SDL_Renderer* renderer, SDL_Texture* texture, const Copy& copy) {
    if (copy.angle != 0 || copy.flip != SDL_FLIP_NONE || !WindowPixels::Usable(renderer)) return false;
    const std::optional<SDL_Rect> whole = WholePixels(copy.target);
    if (!whole || !NearestWithBlend(texture, SDL_BLENDMODE_BLEND)) return false;
    const SDL_Rect& at = *whole;
    // One inside the window but cut by the clip SDL stretches another way; one reaching past the
    // window the window's pixels cut as SDL does.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    if (at.x >= 0 && at.y >= 0 && at.x + at.w <= viewport.w && at.y + at.h <= viewport.h &&
        SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip, shown;
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&at, &clip, &shown) || !SDL_RectEquals(&shown, &at)) return false;
    }
    const SDL_Surface* pixels = StretchedFrom(renderer, texture, copy.source, at);
    return pixels && WindowPixels::BlendStretched(renderer, pixels, copy.source, at, copy.color);
}

// An unturned, untinted copy of a picture that is drawn unblended (a camera's picture over the whole
// window) and stretched, straight into the window where it can be.
bool CopyStretchedIntoWindow(SDL_Renderer* renderer, SDL_Texture* texture, const Copy& copy) {
    if (copy.angle != 0 || copy.flip != SDL_FLIP_NONE || copy.color.r != 255 || copy.color.g != 255 ||
        copy.color.b != 255 || copy.color.a != 255 || !WindowPixels::Usable(renderer))
        return false;
    const std::optional<SDL_Rect> whole = WholePixels(copy.target);
    if (!whole || (whole->w == copy.source.w && whole->h == copy.source.h) ||
        !NearestWithBlend(texture, SDL_BLENDMODE_NONE))
        return false;
    const SDL_Surface* pixels = StretchedFrom(renderer, texture, copy.source, *whole);
    return pixels && WindowPixels::CopyStretched(renderer, pixels, copy.source, *whole);
}

void DrawCopy(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque, Copy copy, bool keepStretch) {
    // A picture stretched or tinted the same way as on the last frame is drawn from its kept copy,
    // stretched and tinted already. The renderer cuts a copy's size down to whole pixels, so the
    // kept copy has that size.
    const int width = static_cast<int>(copy.target.w), height = static_cast<int>(copy.target.h);
    const bool tinted = copy.color.r != 255 || copy.color.g != 255 || copy.color.b != 255 || copy.color.a != 255;
    const bool stretched = width != copy.source.w || height != copy.source.h;
    bool prepared = false;
    if (keepStretch && (tinted || stretched) && width > 0 && height > 0)
        if (SDL_Texture* kept = ScaledPictures::Find(renderer, texture, copy.source, width, height, copy.color)) {
            texture = kept;
            copy.source = {0, 0, width, height};
            copy.target.w = static_cast<float>(width);
            copy.target.h = static_cast<float>(height);
            prepared = true;
        }
    if (!prepared) {
        SDL_SetTextureColorMod(texture, copy.color.r, copy.color.g, copy.color.b);
        SDL_SetTextureAlphaMod(texture, copy.color.a);
    }
    // Blending an opaque picture at full alpha changes nothing but the time it takes.
    const bool plain = opaque && copy.color.a == 255 && copy.angle == 0;
    if (plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    Copy asDrawn = copy;
    if (prepared) asDrawn.color = {255, 255, 255, 255};
    if (!plain && (BlendIntoWindow(renderer, texture, asDrawn) ||
                   ((stretched || tinted) && !prepared && BlendStretchedIntoWindow(renderer, texture, asDrawn)))) {
        // Drawn; nothing of SDL's state was changed but the modulation, put back below.
    } else if (copy.angle == 0 && copy.flip == SDL_FLIP_NONE) {
        if (prepared || !stretched || !CopyStretchedIntoWindow(renderer, texture, copy))
            SDL_RenderCopyF(renderer, texture, &copy.source, &copy.target);
    }
    else if (copy.angle == 0 || !TurnedPictures::Draw(renderer, texture, copy.source, copy.target, copy.angle,
                                                      static_cast<SDL_RendererFlip>(copy.flip)))
        SDL_RenderCopyExF(renderer, texture, &copy.source, &copy.target, copy.angle, nullptr,
                          static_cast<SDL_RendererFlip>(copy.flip));
    if (plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (keepStretch && !prepared) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}

// Leaves out the margin of the picture where every pixel is transparent, which a blended copy
// would visit for nothing. False when none of the copied part shows.
bool CropToVisible(Copy& copy, const SDL_Rect& visible) {
    if (copy.angle != 0) return true;
    SDL_Rect shown;
    if (!SDL_IntersectRect(&copy.source, &visible, &shown)) return false;
    const SDL_Rect& s = copy.source;
    // Worth it only when a good part of the copy is margin.
    if (static_cast<long>(shown.w) * shown.h * 10 > static_cast<long>(s.w) * s.h * 9) return true;
    const float sx = copy.target.w / static_cast<float>(s.w), sy = copy.target.h / static_cast<float>(s.h);
    const bool flipX = (copy.flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (copy.flip & SDL_FLIP_VERTICAL) != 0;
    const int left = flipX ? s.x + s.w - (shown.x + shown.w) : shown.x - s.x;
    const int top = flipY ? s.y + s.h - (shown.y + shown.h) : shown.y - s.y;
    const float x0 = std::round(copy.target.x + left * sx), y0 = std::round(copy.target.y + top * sy);
    const float x1 = std::round(copy.target.x + (left + shown.w) * sx);
    const float y1 = std::round(copy.target.y + (top + shown.h) * sy);
    if (x1 <= x0 || y1 <= y0) return false;
    copy.source = shown;
    copy.target = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The one colour of a small part of a picture, when all its pixels have it: a stretched slice of
// a panel's middle, which is then drawn as the fill it amounts to.
std::optional<SDL_Color> UniformColor(SDL_Surface* pixels, const SDL_Rect& part) {
    constexpr int kLargestPart = 64;
    if (!pixels || part.w <= 0 || part.h <= 0 || part.w * part.h > kLargestPart || part.x < 0 || part.y < 0 ||
        part.x + part.w > pixels->w || part.y + part.h > pixels->h)
        return std::nullopt;
    auto at = [&](int x, int y) { return static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4; };
    const Uint8* first = at(part.x, part.y);
    for (int y = part.y; y < part.y + part.h; ++y)
        for (int x = part.x; x < part.x + part.w; ++x) {
            const Uint8* p = at(x, y);
            if (p[0] != first[0] || p[1] != first[1] || p[2] != first[2] || p[3] != first[3]) return std::nullopt;
        }
    return SDL_Color{first[0], first[1], first[2], first[3]};
}

Uint8 Modulate(Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); }

// A large unturned copy of a picture whose middle is one opaque colour (a panel stretched over the
// screen): the middle as plain fills of that colour, tinted, and only the rest as copies, each part
// landing on the pixels it covered in the whole copy. False when it is not worth it.
bool DrawPlainMiddle(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque, const Copy& copy,
                     const OpaquePictures::Info& picture) {
    constexpr float kSmallestArea = 4096; // target pixels; below, one copy costs less than the parts
    const SDL_Rect& s = copy.source;
    if (copy.angle != 0 || copy.target.w * copy.target.h < kSmallestArea || s.w <= 0 || s.h <= 0) return false;
    // Shrunk, each part would skip other rows and columns of the picture than the whole copy does.
    if (copy.target.w < static_cast<float>(s.w) || copy.target.h < static_cast<float>(s.h)) return false;
    SDL_Rect bands[2];
    int count = 0;
    for (const SDL_Rect& band : {picture.across, picture.along})
        if (SDL_IntersectRect(&s, &band, &bands[count])) ++count;
    if (count == 0) return false;
    long plain = static_cast<long>(bands[0].w) * bands[0].h;
    if (count == 2) {
        SDL_Rect both;
        plain += static_cast<long>(bands[1].w) * bands[1].h;
        if (SDL_IntersectRect(&bands[0], &bands[1], &both)) plain -= static_cast<long>(both.w) * both.h;
    }
    if (plain * 2 < static_cast<long>(s.w) * s.h) return false;

    // Grid lines through the part at the bands' edges; each cell is wholly inside a band or outside both.
    std::vector<int> xs{s.x, s.x + s.w}, ys{s.y, s.y + s.h};
    for (int k = 0; k < count; ++k) {
        xs.insert(xs.end(), {bands[k].x, bands[k].x + bands[k].w});
        ys.insert(ys.end(), {bands[k].y, bands[k].y + bands[k].h});
    }
    for (std::vector<int>* lines : {&xs, &ys}) {
        std::sort(lines->begin(), lines->end());
        lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }
    const bool flipX = (copy.flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (copy.flip & SDL_FLIP_VERTICAL) != 0;
    const float kx = copy.target.w / static_cast<float>(s.w), ky = copy.target.h / static_cast<float>(s.h);
    auto toX = [&](int x) {
        return std::round(copy.target.x + static_cast<float>(flipX ? s.x + s.w - x : x - s.x) * kx);
    };
    auto toY = [&](int y) {
        return std::round(copy.target.y + static_cast<float>(flipY ? s.y + s.h - y : y - s.y) * ky);
    };
    auto target = [&](const SDL_Rect& r) {
        const float xa = toX(r.x), xb = toX(r.x + r.w), ya = toY(r.y), yb = toY(r.y + r.h);
        return SDL_FRect{std::min(xa, xb), std::min(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya)};
    };
    auto inBand = [&](const SDL_Rect& cell) {
        for (int k = 0; k < count; ++k)
            if (cell.x >= bands[k].x && cell.x + cell.w <= bands[k].x + bands[k].w && cell.y >= bands[k].y &&
                cell.y + cell.h <= bands[k].y + bands[k].h)
                return true;
        return false;
    };
    std::vector<SDL_Rect> plainCells;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const SDL_Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (inBand(cell)) {
                plainCells.push_back(cell);
                continue;
            }
            Copy part = copy;
            part.source = cell;
            part.target = target(cell);
            if (part.target.w <= 0 || part.target.h <= 0) continue;
            if (!CropToVisible(part, picture.visible)) continue;
            DrawCopy(renderer, texture, opaque, part, true);
        }
    const SDL_Color m = picture.middle, t = copy.color;
    const SDL_Color fill{Modulate(m.r, t.r), Modulate(m.g, t.g), Modulate(m.b, t.b), Modulate(m.a, t.a)};
    if (fill.a == 0) return true;
    SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
    // An opaque fill need not blend.
    if (fill.a == 255) {
        // Opaque: the two bands whole, the part they share filled twice to the same colour.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        for (int k = 0; k < count; ++k) {
            const SDL_FRect r = target(bands[k]);
            if (r.w > 0 && r.h > 0) FillPlain(renderer, r);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return true;
    }
    // See-through: each pixel blended once, so cell by cell.
    for (const SDL_Rect& cell : plainCells) {
        const SDL_FRect r = target(cell);
        if (r.w > 0 && r.h > 0) FillBlended(renderer, r);
    }
    return true;
}

// A plain-colour rectangle with straight sides, as the fill it is: four corners of one colour in
// any order, split into two triangles along a diagonal.
bool AsFill(const SDL_Vertex* v, const int* indices, SDL_FRect& out) {
    for (int k = 1; k < 4; ++k)
        if (!SameColor(v[k].color, v[0].color)) return false;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int k = 1; k < 4; ++k) {
        minX = std::min(minX, v[k].position.x), maxX = std::max(maxX, v[k].position.x);
        minY = std::min(minY, v[k].position.y), maxY = std::max(maxY, v[k].position.y);
    }
    int corners = 0; // one bit per corner of the bounds, so each is met once
    for (int k = 0; k < 4; ++k) {
        const SDL_FPoint p = v[k].position;
        if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) return false;
        corners |= 1 << ((p.x == maxX ? 1 : 0) + (p.y == maxY ? 2 : 0));
    }
    if (corners != 0xF) return false;
    // Two triangles, each of three corners, sharing the two that lie across from each other.
    int first = 0, second = 0;
    for (int k = 0; k < 3; ++k) {
        if (indices[k] < 0 || indices[k] > 3 || indices[k + 3] < 0 || indices[k + 3] > 3) return false;
        first |= 1 << indices[k];
        second |= 1 << indices[k + 3];
    }
    const int shared = first & second;
    if (std::popcount(static_cast<unsigned>(first)) != 3 || std::popcount(static_cast<unsigned>(second)) != 3 ||
        std::popcount(static_cast<unsigned>(shared)) != 2)
        return false;
    int a = -1, b = -1;
    for (int k = 0; k < 4; ++k)
        if (shared & (1 << k)) (a < 0 ? a : b) = k;
    if (v[a].position.x == v[b].position.x || v[a].position.y == v[b].position.y) return false;
    // Whole pixels, those whose centres the rectangle covers.
    const float x0 = std::round(minX), x1 = std::round(maxX), y0 = std::round(minY), y1 = std::round(maxY);
    if (x1 <= x0 || y1 <= y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Blending what has no alpha anywhere leaves the target as it was.
bool Invisible(const SDL_Vertex* v, int count) {
    for (int k = 0; k < count; ++k)
        if (v[k].color.a != 0) return false;
    return count > 0;
}

} // namespace

std::uint64_t RenderQueue::ReplayKey(std::size_t first, std::size_t end) const {
    // What the drawings' pixels depend on: each picture's upload, corners, colours, clip and order.
    // A picture whose content is not known (a render target) makes the step match nothing.
    std::uint64_t key = 0x7265706C6179ull;
    // A kept stretched and tinted copy blends a shade apart from the tinted blend it stands for, so
    // the same drawings draw apart once the kept copies change.
    FrameReplay::Mix(key, ScaledPictures::Generation());
    // How the run's one picture is blended, scaled and tinted on its own, outside the drawings.
    if (SDL_Texture* texture = first < end ? _commands[first].texture : nullptr) {
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        Uint8 mod[4] = {};
        SDL_GetTextureBlendMode(texture, &blend);
        SDL_GetTextureScaleMode(texture, &scale);
        SDL_GetTextureColorMod(texture, &mod[0], &mod[1], &mod[2]);
        SDL_GetTextureAlphaMod(texture, &mod[3]);
        FrameReplay::Mix(key, blend);
        FrameReplay::Mix(key, scale);
        FrameReplay::Mix(key, mod);
    }
    for (std::size_t k = first; k < end; ++k) {
        const Command& c = _commands[k];
        std::uint64_t version = 0;
        if (c.texture) {
            const OpaquePictures::Info* picture = OpaquePictures::Find(c.texture);
            if (!picture || picture->version == 0) return FrameReplay::Unmatchable();
            version = picture->version;
        }
        FrameReplay::Mix(key, c.texture);
        FrameReplay::Mix(key, version);
        const SDL_Rect clip = c.clip.value_or(SDL_Rect{-1, -1, -1, -1});
        FrameReplay::Mix(key, clip);
        FrameReplay::Mix(key, c.clip.has_value());
        FrameReplay::Mix(key, c.rows);
        FrameReplay::Mix(key, &_vertices[static_cast<std::size_t>(c.firstVertex)],
                         sizeof(SDL_Vertex) * static_cast<std::size_t>(c.vertexCount));
        FrameReplay::Mix(key, &_indices[static_cast<std::size_t>(c.firstIndex)],
                         sizeof(int) * static_cast<std::size_t>(c.indexCount));
    }
    return key;
}

std::function<void()> RenderQueue::HeldPart(std::size_t first, std::size_t end, SDL_Renderer* renderer) const {
    auto part = std::make_shared<RenderQueue>();
    for (std::size_t k = first; k < end; ++k) {
        Command c = _commands[k];
        const auto vertices = _vertices.begin() + c.firstVertex;
        const auto indices = _indices.begin() + c.firstIndex;
        c.firstVertex = static_cast<int>(part->_vertices.size());
        c.firstIndex = static_cast<int>(part->_indices.size());
        part->_vertices.insert(part->_vertices.end(), vertices, vertices + c.vertexCount);
        part->_indices.insert(part->_indices.end(), indices, indices + c.indexCount);
        part->_commands.push_back(c);
    }
    return [part, renderer] { part->Flush(renderer); };
}

void RenderQueue::Flush(SDL_Renderer* renderer) {
    _lastBatches = 0;
    if (!renderer || _commands.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    const SDL_Rect target{0, 0, viewport.w, viewport.h};
    std::stable_sort(_commands.begin(), _commands.end(), [](const Command& x, const Command& y) {
        if (x.key.layer != y.key.layer) return x.key.layer < y.key.layer;
        if (x.key.order != y.key.order) return x.key.order < y.key.order;
        if (x.key.depth != y.key.depth) return x.key.depth > y.key.depth;
        return x.sequence < y.sequence;
    });
    auto sameClip = [](const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
    };
    auto flushTriangles = [&](SDL_Texture* texture) {
        if (_batchIndices.empty()) return;
        // Shapes without a picture and without a see-through corner blend to their own colours. Drawn
        // unblended, the software renderer fills them in place, not into a scratch picture the size of
        // each triangle's box that it then blends over the target.
        const bool solid = !texture && std::all_of(_batchVertices.begin(), _batchVertices.end(),
                                                   [](const SDL_Vertex& v) { return v.color.a == 255; });
        // Of one colour, they are filled row by row straight into the window, over the same pixels.
        const SDL_Color first = _batchVertices.front().color;
        if (solid &&
            std::all_of(_batchVertices.begin(), _batchVertices.end(),
                        [&](const SDL_Vertex& v) { return SameColor(v.color, first); }) &&
            WindowPixels::FillTriangles(renderer, _batchVertices.data(), static_cast<int>(_batchVertices.size()),
                                        _batchIndices.data(), static_cast<int>(_batchIndices.size()), first)) {
            ++_lastBatches;
            _batchVertices.clear();
            _batchIndices.clear();
            return;
        }
        if (solid) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, texture, _batchVertices.data(), static_cast<int>(_batchVertices.size()),
                           _batchIndices.data(), static_cast<int>(_batchIndices.size()));
        if (solid) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        ++_lastBatches;
        _batchVertices.clear();
        _batchIndices.clear();
    };
    // A shape of one opaque colour and no picture is filled straight into the window, after the
    // triangles before it; the see-through ones around it still go to SDL together.
    const bool direct = WindowPixels::Usable(renderer);
    auto FillSolid = [&](const Command& c) {
        if (!direct || c.texture || c.vertexCount <= 0) return false;
        const SDL_Vertex* v = &_vertices[static_cast<std::size_t>(c.firstVertex)];
        for (int k = 0; k < c.vertexCount; ++k)
            if (v[k].color.a != 255 || !SameColor(v[k].color, v[0].color)) return false;
        flushTriangles(nullptr);
        if (!WindowPixels::FillTriangles(renderer, v, c.vertexCount, &_indices[static_cast<std::size_t>(c.firstIndex)],
                                         c.indexCount, v[0].color))
            return false;
        ++_lastBatches;
        return true;
    };
    size_t i = 0;
    while (i < _commands.size()) {
        const Command& head = _commands[i];
        SDL_Texture* texture = head.texture;
        // Each run of one picture and clip is a step of the frame: a still background under moving
        // parts is kept (see FrameReplay), whatever else this queue draws over it.
        if (FrameReplay::Wants(renderer)) {
            std::size_t end = i;
            while (end < _commands.size() && _commands[end].texture == texture &&
                   sameClip(_commands[end].clip, head.clip))
                ++end;
            if (FrameReplay::Step(renderer, ReplayKey(i, end)) == FrameReplay::Offer::Held) {
                FrameReplay::Hold(HeldPart(i, end, renderer));
                i = end;
                continue;
            }
        }
        int textureWidth = 0, textureHeight = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        const OpaquePictures::Info* picture = OpaquePictures::Find(texture);
        const bool opaque = picture && picture->opaque;
        if (head.clip)
            SDL_RenderSetClipRect(renderer, &*head.clip);
        else
            SDL_RenderSetClipRect(renderer, nullptr);
        _batchVertices.clear();
        _batchIndices.clear();
        bool copied = false;
        size_t j = i;
        // Consecutive drawings of one texture and clip go out together: rectangles as copies (the
        // renderer's fast path), the rest as one call of triangles between them, in draw order.
        while (j < _commands.size() && _commands[j].texture == texture && sameClip(_commands[j].clip, head.clip)) {
            const Command& c = _commands[j++];
            // A drawing wholly outside its clip shows nothing, and the software renderer can read
            // past a picture's pixels when asked to clip one to nothing.
            if (c.clip && !Overlaps(c, *c.clip)) continue;
            // Nor does one that falls wholly off the target or is flat (hidden parts parked far away).
            if (!MayShow(c, target)) continue;
            if (Invisible(&_vertices[static_cast<size_t>(c.firstVertex)], c.vertexCount)) continue;
            if (c.rows) {
                flushTriangles(texture);
                const SDL_Vertex* v = &_vertices[static_cast<size_t>(c.firstVertex)];
                _runs.clear();
                RowRuns(v, _runs);
                FillRuns(renderer, _runs, v[0].color);
                continue;
            }
            if (c.vertexCount == 4 && c.indexCount == 6) {
                SDL_Vertex quad[4];
                std::copy_n(_vertices.begin() + c.firstVertex, 4, quad);
                const int* quadIndices = &_indices[static_cast<size_t>(c.firstIndex)];
                Copy copy;
                SDL_FRect fill;
                // A copy is clipped by the renderer itself, picture and all.
                if (texture && AsCopy(quad, quadIndices, textureWidth, textureHeight, copy)) {
                    flushTriangles(texture);
                    if (picture && !CropToVisible(copy, picture->visible)) continue;
                    if (copy.angle == 0 && picture)
                        if (std::optional<SDL_Color> plain = UniformColor(picture->pixels, copy.source)) {
                            const SDL_Color c{Modulate(plain->r, copy.color.r), Modulate(plain->g, copy.color.g),
                                              Modulate(plain->b, copy.color.b), Modulate(plain->a, copy.color.a)};
                            if (c.a == 0) continue;
                            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                            if (c.a == 255) {
                                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                                FillPlain(renderer, copy.target);
                                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                            } else {
                                FillBlended(renderer, copy.target);
                            }
                            continue;
                        }
                    if (!picture || !DrawPlainMiddle(renderer, texture, opaque, copy, *picture))
                        DrawCopy(renderer, texture, opaque, copy, picture != nullptr);
                    copied = true;
                    continue;
                }
                if (!texture && AsFill(quad, quadIndices, fill)) {
                    flushTriangles(texture);
                    SDL_SetRenderDrawColor(renderer, quad[0].color.r, quad[0].color.g, quad[0].color.b,
                                           quad[0].color.a);
                    // A solid fill blends to its own colour, so it need not blend.
                    const bool solid = quad[0].color.a == 255;
                    if (solid) {
                        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                        FillPlain(renderer, fill);
                        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                    } else {
                        FillBlended(renderer, fill);
                    }
                    continue;
                }
                if (FillSolid(c)) continue;
                if (c.clip && texture) ClipRectangle(quad, *c.clip);
                // SDL may draw an axis-aligned textured quad as a plain copy of its own, which cannot
                // turn a picture a quarter turn and mirrors it instead. A quad whose first edge runs
                // vertically is nudged by a hundredth of a pixel so it is drawn as the triangles it is.
                if (texture && std::fabs(quad[0].position.x - quad[1].position.x) < 1e-3f) quad[1].position.x += 0.01f;
                int base = static_cast<int>(_batchVertices.size());
                _batchVertices.insert(_batchVertices.end(), quad, quad + 4);
                for (int k = 0; k < 6; ++k) _batchIndices.push_back(base + quadIndices[k]);
                continue;
            }
            if (FillSolid(c)) continue;
            int base = static_cast<int>(_batchVertices.size());
            _batchVertices.insert(_batchVertices.end(), _vertices.begin() + c.firstVertex,
                                  _vertices.begin() + c.firstVertex + c.vertexCount);
            if (texture && c.vertexCount == 4 &&
                std::fabs(_batchVertices[base].position.x - _batchVertices[base + 1].position.x) < 1e-3f)
                _batchVertices[base + 1].position.x += 0.01f;
            for (int k = 0; k < c.indexCount; ++k) _batchIndices.push_back(base + _indices[c.firstIndex + k]);
        }
        flushTriangles(texture);
        // Copies leave their colour on the shared texture; put it back for anyone else drawing it.
        if (copied) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        i = j;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

} // namespace Engine
