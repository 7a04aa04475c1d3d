#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using Platform::Color;
using Platform::Vector2;

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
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
    // SDL draws an axis-aligned textured quad as a plain copy, which cannot turn a picture a
    // quarter turn and mirrors it instead. A quad whose first edge runs vertically is nudged by a
    // hundredth of a pixel so it is drawn as the two triangles it is.
    if (texture && std::fabs(v[0].position.x - v[1].position.x) < 1e-3f) _vertices[first + 1].position.x += 0.01f;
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
    // A textured four-corner mesh turned a quarter turn reaches SDL as an axis-aligned quad too,
    // so it gets the same nudge as PushQuad's.
    if (texture && count == 4 && std::fabs(_vertices[first].position.x - _vertices[first + 1].position.x) < 1e-3f)
        _vertices[first + 1].position.x += 0.01f;
    size_t usable = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < usable; ++i) _indices.push_back(std::clamp(indices[i], 0, count - 1));
    _commands.push_back({key, static_cast<std::uint32_t>(_commands.size()), texture, first, count, firstIndex,
                         static_cast<int>(usable), _clip});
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

Uint8 Mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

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

bool RenderQueue::Overlaps(const Command& c, const SDL_Rect& clip) const {
    if (c.vertexCount <= 0) return false;
    float minX = _vertices[c.firstVertex].position.x, maxX = minX;
    float minY = _vertices[c.firstVertex].position.y, maxY = minY;
    for (int k = 1; k < c.vertexCount; ++k) {
        const SDL_FPoint& p = _vertices[c.firstVertex + k].position;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const float left = static_cast<float>(clip.x), top = static_cast<float>(clip.y);
    const float right = left + static_cast<float>(clip.w), bottom = top + static_cast<float>(clip.h);
    return clip.w > 0 && clip.h > 0 && maxX > left && minX < right && maxY > top && minY < bottom;
}

void RenderQueue::Flush(SDL_Renderer* renderer) {
    _lastBatches = 0;
    if (!renderer || _commands.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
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
    size_t i = 0;
    while (i < _commands.size()) {
        size_t j = i;
        _batchVertices.clear();
        _batchIndices.clear();
        // Consecutive drawings of one texture and clip go out in one call.
        while (j < _commands.size() && _commands[j].texture == _commands[i].texture &&
               sameClip(_commands[j].clip, _commands[i].clip)) {
            const Command& c = _commands[j];
            // A drawing wholly outside its clip shows nothing, and the software renderer can read
            // past a picture's pixels when asked to clip one to nothing.
            if (c.clip && !Overlaps(c, *c.clip)) {
                ++j;
                continue;
            }
            int base = static_cast<int>(_batchVertices.size());
            _batchVertices.insert(_batchVertices.end(), _vertices.begin() + c.firstVertex,
                                  _vertices.begin() + c.firstVertex + c.vertexCount);
            if (c.clip && c.texture && c.vertexCount == 4)
                ClipRectangle(&_batchVertices[static_cast<size_t>(base)], *c.clip);
            for (int k = 0; k < c.indexCount; ++k) _batchIndices.push_back(base + _indices[c.firstIndex + k]);
            ++j;
        }
        const Command& head = _commands[i];
        if (_batchIndices.empty()) {
            i = j;
            continue;
        }
        if (head.clip)
            SDL_RenderSetClipRect(renderer, &*head.clip);
        else
            SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderGeometry(renderer, head.texture, _batchVertices.data(), static_cast<int>(_batchVertices.size()),
                           _batchIndices.data(), static_cast<int>(_batchIndices.size()));
        ++_lastBatches;
        i = j;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

} // namespace Engine
