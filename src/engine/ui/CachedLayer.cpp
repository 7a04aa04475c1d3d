/*
 * Shows a run of canvas graphics as one textured quad. Submit records the parts in the layer's own
 * frame and compares them with the recording behind the current picture. When they differ, Redraw
 * renders them to a target, reads the pixels back and uploads them to the picture; otherwise the
 * old picture is used again. A false result from Submit leaves the drawing to the caller, while
 * true means nothing more is to be drawn, even when no quad was added.
 */
#include "engine/ui/CachedLayer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "platform/Log.h"

namespace Engine::UI {
namespace {
// Raised by the constructor and lowered by the destructor; at zero, Canvas::DrawAll does not look
// for layers at all.
int g_existing = 0;
constexpr int kLargestSide = 4096;
// Parts found changed in this many of the last four frames are drawn directly for a while.
constexpr int kBusyChanges = 3;
constexpr int kDirectFrames = 30;

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// Drawing into a clear target leaves colours multiplied by their coverage; the picture is drawn
// blended again, so it keeps the colours as they were drawn.
void Unpremultiply(std::vector<Uint8>& rgba) {
    // Divides each colour by alpha, rounding to nearest: 64 at alpha 128 becomes (64 * 255 + 64) /
    // 128 = 128. Alpha 0 has nothing to divide by and 255 would change nothing.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const int a = rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<Uint8>(std::min(255, (rgba[i + c] * 255 + a / 2) / a));
    }
}
} // namespace

CachedLayer::CachedLayer() { ++g_existing; }

CachedLayer::~CachedLayer() {
    --g_existing;
    // The texture is destroyed only under the Graphics generation that made it; a picture from
    // another one is left alone.
    if (_picture && _pictureGeneration == Graphics::Generation() && Graphics::Renderer()) SDL_DestroyTexture(_picture);
}

int CachedLayer::Existing() { return g_existing; }

bool CachedLayer::Submit(SDL_Renderer* renderer, RenderQueue& queue, const Affine2D& toPixels,
                         const Canvas::DrawItem* items, std::size_t count) {
    _showedPicture = false;
    if (!renderer || count == 0) return false;
    // The picture goes into the queue under a single clip, so parts with different clips cannot
    // share it.
    for (std::size_t k = 1; k < count; ++k)
        if (!SameClip(items[k].clip, items[0].clip)) return false;
    if (items[0].clip && (items[0].clip->w <= 0 || items[0].clip->h <= 0)) return true; // clipped away
    if (_directFrames > 0) {
        --_directFrames;
        return false;
    }
    const Affine2D world = ToAffine(GetTransform().LocalToWorldMatrix());
    const Affine2D m = toPixels * world;
    // Turning the layer leaves this length unchanged, so a turn alone does not ask for a new
    // picture: at scale 2, a quarter turn gives a = 0 and b of size 2, again 2.
    const float scale = std::sqrt(m.a * m.a + m.b * m.b);
    // Written as a negation so that a NaN scale is turned away too. A flattened layer has no
    // usable inverse for the step below.
    if (!(scale > 1e-4f) || std::fabs(m.Determinant()) < 1e-8f) return false;
    // The parts in the layer's own frame: unturned, at the pixel size they are shown at.
    const Affine2D toLayer = world.Inverse();
    const Affine2D layerPixels{scale, 0, 0, -scale, 0, 0};
    _gathered.Begin(layerPixels);
    for (std::size_t k = 0; k < count; ++k) {
        UIDrawContext context{_gathered, toLayer * ToAffine(items[k].graphic->GetTransform().LocalToWorldMatrix()),
                              layerPixels, items[k].alpha, SortKey{}};
        items[k].graphic->Submit(context);
    }
    const bool stale = !_picture || _pictureGeneration != Graphics::Generation();
    const bool changed = _dirty || stale || !_gathered.SameDrawing(_shown);
    // The last four checks are kept as bits: 0101 followed by a change becomes 1011, three
    // changes, which is enough to count as busy.
    _changes = ((_changes << 1) | (changed ? 1u : 0u)) & 0xFu;
    if (changed && std::popcount(_changes) >= kBusyChanges) {
        // Busy: drawing the parts straight costs less than redrawing the picture each frame.
        _changes = 0;
        _directFrames = kDirectFrames;
        _shown.Begin({});
        return false;
    }
    if (changed && !Redraw(renderer, scale)) return false;
    if (_width <= 0 || _height <= 0) return true; // the parts draw nothing
    // Converts picture pixels back to layer units with the scale the picture was made at. Its rows
    // run downwards, hence the minus: origin -11, height 22 and scale 2 give top 5.5 and bottom
    // -5.5.
    const float x0 = _originX / _scale, x1 = (_originX + static_cast<float>(_width)) / _scale;
    const float top = -_originY / _scale, bottom = -(_originY + static_cast<float>(_height)) / _scale;
    const Color white = Color::White();
    queue.SetClip(items[0].clip);
    queue.AddMesh(_picture,
                  {{{x0, bottom}, white, {0, 1}},
                   {{x1, bottom}, white, {1, 1}},
                   {{x1, top}, white, {1, 0}},
                   {{x0, top}, white, {0, 0}}},
                  {0, 1, 2, 0, 2, 3}, world, SortKey{});
    _showedPicture = true;
    return true;
}

bool CachedLayer::Redraw(SDL_Renderer* renderer, float scale) {
    // Copied before Translate moves the recording, because the next frame's recording is compared
    // in its unmoved position.
    _shown = _gathered;
    std::optional<SDL_FRect> bounds = _gathered.Bounds();
    if (!bounds) {
        _width = _height = 0;
        _dirty = false;
        return true;
    }
    // A pixel to spare round the parts, so their edges are not cut.
    const float ox = std::floor(bounds->x) - 1, oy = std::floor(bounds->y) - 1;
    // Bounds from 2.3 with width 5.2 give ox = 1 and width 8 - 1 + 1 = 8, covering pixels 1 to 9.
    const int width = static_cast<int>(std::ceil(bounds->x + bounds->w) - ox) + 1;
    const int height = static_cast<int>(std::ceil(bounds->y + bounds->h) - oy) + 1;
    if (width > kLargestSide || height > kLargestSide) return false;
    _gathered.Translate(-ox, -oy);
    if (!_target)
        _target = std::make_unique<RenderTexture>(width, height, 0, GetGameObject()->Name() + " layer");
    else
        _target->Resize(width, height);
    SDL_Texture* target = _target->Native();
    if (!target) return false;

    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 4);
    // This runs in the middle of a frame, so the caller's target is remembered and put back before
    // the read result is checked; a failed read restores it as well.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    _gathered.Flush(renderer);
    // Reads from the current render target, so it has to come before the previous one is put back.
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) == 0;
    SDL_SetRenderTarget(renderer, previous);
    if (!read) {
        Platform::Log::Error(std::string("A cached layer could not be read back: ") + SDL_GetError());
        return false;
    }
    Unpremultiply(pixels);

    const bool stale = !_picture || _pictureGeneration != Graphics::Generation();
    // A texture cannot change size, so a new size needs a new one. A stale picture skips the
    // destroy and its pointer is simply replaced below.
    if (!stale && (_width != width || _height != height)) {
        SDL_DestroyTexture(_picture);
        _picture = nullptr;
    }
    if (stale || !_picture) {
        _picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        _pictureGeneration = Graphics::Generation();
        if (!_picture) {
            Platform::Log::Error(std::string("A cached layer's picture could not be made: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_BLEND);
        // Its parts were drawn at the size it is shown at; turned, it is smoothed as it is turned.
        SDL_SetTextureScaleMode(_picture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(_picture, nullptr, pixels.data(), width * 4);
    // Submit builds its quad from these values, so they have to change together with the pixels
    // they describe.
    _originX = ox;
    _originY = oy;
    _width = width;
    _height = height;
    _scale = scale;
    _dirty = false;
    ++_renderCount;
    return true;
}

} // namespace Engine::UI
