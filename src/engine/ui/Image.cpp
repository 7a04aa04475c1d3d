/*
 * Turns a sprite, or a plain colour without one, into quads or a triangle fan on the draw queue.
 * Submit starts from the local rectangle and the sprite's texture coordinates, fits the rectangle
 * to the sprite's aspect if asked, then trims rectangle and coordinates by the same share for a
 * straight fill. Sliced images with a border and partial radial fills leave early with geometry of
 * their own. In rectangles y runs up, while texture coordinates run down from the top-left, so
 * vertical steps flip between the two.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

using Platform::Rect;

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

// A region 64 pixels wide at 50 pixels per unit gives 64 * 100 / 50 = 128 canvas units. Pixels per
// unit of zero or less count as one to one, and without a sprite the size, and so the preferred
// size, is zero.
Vector2 Image::NativeSize() const {
    if (!sprite) return {0, 0};
    float k = sprite->PixelsPerUnit() > 0 ? 100 / sprite->PixelsPerUnit() : 1;
    return {sprite->Region().width * k, sprite->Region().height * k};
}

void Image::SetNativeSize() {
    if (!sprite) return;
    if (RectTransform* r = Rectangle()) r->SetSize(NativeSize());
}

namespace {
// The sprite's region as texture coordinates from the texture's top-left.
Rect SpriteUv(const Sprite& s) {
    const TexturePtr& tex = s.GetTexture();
    float tw = tex ? static_cast<float>(tex->Width()) : 1, th = tex ? static_cast<float>(tex->Height()) : 1;
    const Rect& r = s.Region();
    return {r.x / tw, r.y / th, r.width / tw, r.height / th};
}

void AddRadial(UIDrawContext& context, SDL_Texture* texture, Rect local, Rect uv, Color color, float amount,
               bool clockwise) {
    constexpr int kSegments = 64;
    // A quarter fill takes ceil(64 * 0.25) = 16 steps, and the smallest amount still gets one
    // triangle.
    int steps = std::max(1, static_cast<int>(std::ceil(kSegments * amount)));
    Platform::Vector2 c = local.Center();
    float hw = local.width / 2, hh = local.height / 2;
    auto uvOf = [&](Platform::Vector2 p) {
        float u = (p.x - local.xMin()) / local.width, v = (p.y - local.yMin()) / local.height;
        return Platform::Vector2{uv.x + u * uv.width, uv.y + (1 - v) * uv.height};
    };
    auto pointAt = [&](float turn) {
        // 0 at the top; the ray from the centre stops at the rectangle's edge.
        float angle = 3.14159265f / 2 - (clockwise ? 1 : -1) * turn * 2 * 3.14159265f;
        float dx = std::cos(angle), dy = std::sin(angle);
        // The ray meets a vertical side after hw / |dx| and a horizontal one after hh / |dy|; the
        // nearer hit is on the edge. With half sizes 50 and 20 at 45 degrees that is min(70.7,
        // 28.3), the point (20, 20) from the centre. A ray almost parallel to a side gets a huge
        // distance instead of a division by zero.
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        return Platform::Vector2{c.x + dx * t, c.y + dy * t};
    };
    std::vector<MeshVertex> v;
    std::vector<int> idx;
    // The centre is vertex 0 and the edge points start at 1, so step i closes the triangle 0, i, i
    // + 1. Step 0 only lays down the first edge point.
    v.push_back({c, color, uvOf(c)});
    for (int i = 0; i <= steps; ++i) {
        Platform::Vector2 p = pointAt(amount * i / steps);
        v.push_back({p, color, uvOf(p)});
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    context.queue.AddMesh(texture, v, idx, context.world, context.key);
}
} // namespace

namespace {
// Whether the rectangle lies wholly outside the picture being drawn into.
bool OutsideTarget(const UIDrawContext& context, Rect local) {
    const float width = context.targetSize.x, height = context.targetSize.y;
    // With no target size nothing can be ruled out, so the image counts as inside.
    if (width <= 0 || height <= 0) return false;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // A rotated transform can make any corner the outermost, so the bounds are taken over all
    // four.
    for (Vector2 corner : {Vector2{local.xMin(), local.yMin()}, Vector2{local.xMax(), local.yMin()},
                           Vector2{local.xMin(), local.yMax()}, Vector2{local.xMax(), local.yMax()}}) {
        const Vector2 p = context.toPixels.Apply(context.world.Apply(corner));
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return maxX <= 0 || maxY <= 0 || minX >= width || minY >= height;
}
} // namespace

void Image::Submit(UIDrawContext& context) {
    RectTransform* rt = Rectangle();
    if (!rt) return;
    Rect local = rt->GetRect();
    Color color = DrawColor(context);
    if (color.a <= 0) return;
    SDL_Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    if (sprite && sprite->GetTexture()) {
        // A picture not made yet is made only once it shows.
        if (!sprite->GetTexture()->IsMade() && OutsideTarget(context, local)) return;
        texture = sprite->GetTexture()->Native();
        uv = SpriteUv(*sprite);
    }
    // In a 200 by 100 rectangle a square sprite gets a width of 100, and the spare 100 is split by
    // the pivot: 0.5 moves x by 50, 0 keeps the picture at the left.
    if (preserveAspect && sprite && sprite->Region().height > 0 && local.height > 0 && type != ImageType::Sliced) {
        float aspect = sprite->Region().width / sprite->Region().height;
        if (local.width / local.height > aspect) {
            float w = local.height * aspect;
            local.x += (local.width - w) * rt->Pivot().x;
            local.width = w;
        } else {
            float h = local.width / aspect;
            local.y += (local.height - h) * rt->Pivot().y;
            local.height = h;
        }
    }
    if (type == ImageType::Sliced && sprite && !sprite->Border().IsZero()) {
        const SpriteBorder& b = sprite->Border();
        float k = sprite->PixelsPerUnit() > 0 ? 100 / sprite->PixelsPerUnit() : 1;
        float bl = b.left * k, br = b.right * k, bb = b.bottom * k, bt = b.top * k;
        // Borders too wide for the rectangle shrink together: 30 + 30 in a width of 40 gives a
        // scale of 2/3, so each side is 20 wide and the middle column is empty. The texture
        // coordinates stay unscaled, so corners are squeezed, not cropped.
        float sx = bl + br > local.width && bl + br > 0 ? local.width / (bl + br) : 1;
        float sy = bb + bt > local.height && bb + bt > 0 ? local.height / (bb + bt) : 1;
        float xs[4] = {local.xMin(), local.xMin() + bl * sx, local.xMax() - br * sx, local.xMax()};
        float ys[4] = {local.yMin(), local.yMin() + bb * sy, local.yMax() - bt * sy, local.yMax()};
        const Rect& reg = sprite->Region();
        float tw = static_cast<float>(sprite->GetTexture()->Width()),
              th = static_cast<float>(sprite->GetTexture()->Height());
        float us[4] = {reg.x / tw, (reg.x + b.left) / tw, (reg.x + reg.width - b.right) / tw, (reg.x + reg.width) / tw};
        // v runs down the texture while y runs up the rectangle.
        float vs[4] = {(reg.y + reg.height) / th, (reg.y + reg.height - b.bottom) / th, (reg.y + b.top) / th,
                       reg.y / th};
        // Row 0 is the bottom one. vs falls as j grows, so vs[j + 1] is the top of the row's strip
        // and the height stays positive.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                AddQuad(context, texture, Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                        Rect{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, color);
        return;
    }
    if (type == ImageType::Filled) {
        float amount = _fillAmount;
        if (amount <= 0) return;
        if (fillMethod == FillMethod::Radial360) {
            // A full turn is the whole rectangle, so it goes on to the single quad at the end.
            if (amount < 1) {
                AddRadial(context, texture, local, uv, color, amount, fillClockwise);
                return;
            }
        } else if (fillMethod == FillMethod::Horizontal) {
            float w = local.width * amount, uw = uv.width * amount;
            if (fillOrigin == 1) {
                // xMax must be read before the width changes. At 0.25 of a width of 200, w is 50
                // and x moves right by 150, with uv.x shifted by the same share.
                local.x = local.xMax() - w;
                uv.x = uv.x + uv.width - uw;
            }
            local.width = w;
            uv.width = uw;
        } else {
            float h = local.height * amount, vh = uv.height * amount;
            if (fillOrigin == 1)
                local.y = local.yMax() - h;
            else
                uv.y = uv.y + uv.height - vh; // the bottom of the picture is the bottom of its uv
            local.height = h;
            uv.height = vh;
        }
    }
    AddQuad(context, texture, local, uv, color);
}

} // namespace Engine::UI
