#include "engine/render/SpriteMasking.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

namespace {

// The relation is kept to 1/4096 of a unit (a fortieth of a pixel of the rig's art): finer wobble
// of the transforms reuses the same cut, and the cut is made from the rounded relation, so it is
// the same whatever the frame it was first made in.
constexpr float kStep = 4096;

struct CutKey {
    const Sprite* picture;
    const Sprite* mask;
    bool inside, flipX, flipY;
    std::array<std::int32_t, 6> relation;
    bool operator<(const CutKey& o) const {
        return std::tie(picture, mask, inside, flipX, flipY, relation) <
               std::tie(o.picture, o.mask, o.inside, o.flipX, o.flipY, o.relation);
    }
};

// Holds nothing alive: the cut lives while something draws it, and an entry whose pictures are
// gone names nothing (a new picture at the same address is another entry's business).
struct CutEntry {
    std::weak_ptr<Sprite> picture, mask, cut;
    bool hasMask = false;
    bool empty = false; // the cut left nothing
    bool Live() const {
        return !picture.expired() && (!hasMask || !mask.expired()) && (empty || !cut.expired());
    }
};

std::map<CutKey, CutEntry>& Cuts() {
    static std::map<CutKey, CutEntry> cuts;
    return cuts;
}

// Entries that name nothing any more go once the cache is this large.
constexpr std::size_t kSweepAt = 64;

void DropUnused() {
    auto& cuts = Cuts();
    if (cuts.size() < kSweepAt) return;
    for (auto it = cuts.begin(); it != cuts.end();) it = it->second.Live() ? std::next(it) : cuts.erase(it);
}

// Reads a texture's pixels in place (RGBA32, rows top first).
class Pixels {
public:
    explicit Pixels(const TexturePtr& texture) : _surface(texture ? texture->Surface() : nullptr) {
        if (_surface && SDL_MUSTLOCK(_surface) && SDL_LockSurface(_surface) != 0) _surface = nullptr;
    }
    ~Pixels() {
        if (_surface && SDL_MUSTLOCK(_surface)) SDL_UnlockSurface(_surface);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    bool Valid() const { return _surface && _surface->format->BytesPerPixel == 4; }
    const std::uint8_t* At(int x, int y) const {
        return static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch +
               x * 4;
    }

private:
    SDL_Surface* _surface;
};

// The mask's alpha (0..1) at a point given in texture pixels, bilinear between the texel centres of
// its region; nothing outside the region.
float Coverage(const Pixels& mask, const Platform::Rect& region, float x, float y) {
    const float fx = x - 0.5f, fy = y - 0.5f;
    // Far outside any picture (a mask scaled to nothing, a sprite miles away): nothing, and no
    // conversion of a huge number to a whole one.
    if (!(std::fabs(fx) < 1e8f && std::fabs(fy) < 1e8f)) return 0;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float wx = fx - x0, wy = fy - y0;
    const int left = static_cast<int>(region.x), top = static_cast<int>(region.y);
    const int right = left + static_cast<int>(region.width), bottom = top + static_cast<int>(region.height);
    auto alpha = [&](int px, int py) -> float {
        if (px < left || py < top || px >= right || py >= bottom) return 0;
        return mask.At(px, py)[3] / 255.0f;
    };
    return (alpha(x0, y0) * (1 - wx) + alpha(x0 + 1, y0) * wx) * (1 - wy) +
           (alpha(x0, y0 + 1) * (1 - wx) + alpha(x0 + 1, y0 + 1) * wx) * wy;
}

SpritePtr MakeCut(const Sprite& picture, bool flipX, bool flipY, const Sprite* mask, const Affine2D& toMask,
                  bool inside) {
    const Platform::Rect& region = picture.Region();
    const int w = static_cast<int>(region.width), h = static_cast<int>(region.height);
    Pixels source(picture.GetTexture());
    if (w <= 0 || h <= 0 || !source.Valid()) return nullptr;
    std::optional<Pixels> shape;
    if (mask) shape.emplace(mask->GetTexture());
    const bool hasShape = shape && shape->Valid();
    const float ppu = picture.PixelsPerUnit(), maskPpu = hasShape ? mask->PixelsPerUnit() : 1;
    const Platform::Rect maskRegion = hasShape ? mask->Region() : Platform::Rect{};
    const Platform::Vector2 pivot = picture.Pivot(), maskPivot = hasShape ? mask->Pivot() : Platform::Vector2{};

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    bool any = false;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const std::uint8_t* in = source.At(static_cast<int>(region.x) + i, static_cast<int>(region.y) + j);
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(j) * static_cast<std::size_t>(w) + i) * 4];
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
            float covered = 0;
            if (hasShape && in[3] > 0) {
                Platform::Vector2 local((i + 0.5f - pivot.x) / ppu, (h - (j + 0.5f) - pivot.y) / ppu);
                if (flipX) local.x = -local.x;
                if (flipY) local.y = -local.y;
                const Platform::Vector2 m = toMask.Apply(local);
                covered = Coverage(*shape, maskRegion, maskRegion.x + m.x * maskPpu + maskPivot.x,
                                   maskRegion.y + maskRegion.height - (m.y * maskPpu + maskPivot.y));
            }
            const float keep = inside ? covered : 1 - covered;
            out[3] = static_cast<std::uint8_t>(std::lround(in[3] * std::clamp(keep, 0.0f, 1.0f)));
            any = any || out[3] > 0;
        }
    if (!any) return nullptr;
    auto texture = Texture::FromPixels(w, h, rgba.data(), picture.Name() + " (masked)");
    return std::make_shared<Sprite>(picture.Name(), texture, Platform::Rect(0, 0, region.width, region.height), pivot,
                                    ppu, picture.Border());
}

} // namespace

SpritePtr SpriteMasking::Cut(const SpritePtr& picture, bool flipX, bool flipY, const SpritePtr& mask,
                             const Affine2D& toMask, bool inside) {
    if (!picture) return nullptr;
    auto q = [](float v) { return static_cast<std::int32_t>(std::lround(std::clamp(v, -1e5f, 1e5f) * kStep)); };
    CutKey key{picture.get(), mask.get(), inside, flipX, flipY,
               {q(toMask.a), q(toMask.b), q(toMask.c), q(toMask.d), q(toMask.tx), q(toMask.ty)}};
    auto& cuts = Cuts();
    if (auto it = cuts.find(key); it != cuts.end() && it->second.Live())
        return it->second.empty ? nullptr : it->second.cut.lock();
    DropUnused();
    auto back = [](std::int32_t v) { return static_cast<float>(v) / kStep; };
    const Affine2D rounded{back(key.relation[0]), back(key.relation[1]), back(key.relation[2]),
                           back(key.relation[3]), back(key.relation[4]), back(key.relation[5])};
    SpritePtr cut = MakeCut(*picture, flipX, flipY, mask.get(), rounded, inside);
    cuts[key] = CutEntry{picture, mask, cut, mask != nullptr, cut == nullptr};
    return cut;
}

SpritePtr SpriteMasking::Drawn(const SpriteRenderer& renderer) {
    const SpritePtr& picture = renderer.GetSprite();
    const SpriteMask* mask = renderer.mask.Get();
    if (!picture || renderer.maskInteraction == SpriteMaskInteraction::None || !mask) return picture;
    const bool inside = renderer.maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    const SpritePtr& shape = mask->GetSprite();
    // An empty shape hides what shows inside it and leaves whole what shows outside.
    if (!shape || !mask->IsActiveAndEnabled()) return inside ? nullptr : picture;
    const Affine2D maskWorld = ToAffine(mask->GetTransform().LocalToWorldMatrix());
    // A mask scaled to nothing covers nothing.
    if (std::fabs(maskWorld.Determinant()) < 1e-12f) return inside ? nullptr : picture;
    const Affine2D toMask = maskWorld.Inverse() * renderer.WorldAffine();
    return Cut(picture, renderer.flipX, renderer.flipY, shape, toMask, inside);
}

std::size_t SpriteMasking::CachedCount() { return Cuts().size(); }

void SpriteMasking::Forget() { Cuts().clear(); }

} // namespace Engine
