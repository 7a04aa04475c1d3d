/*
 * Bends a sprite with its bones, each mesh vertex following up to two of them by weight.
 * WeightedGrid lays a grid over the sprite, shares points near joints between neighbouring bones
 * and sets apart an upper band that follows the first bone alone. Its result has to be attached to
 * the sprite before Deform can use it. Deform then compares the bound transforms with the authored
 * pose and fills a Drawing with moved vertices. Both start from BindPoses, so weights and movement
 * share one rest pose.
 */
#include "engine/render/SpriteSkin.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <SDL.h>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

using Platform::Vector2;

bool SpriteSkin::IsValid() const {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite() || !_rootBone) return false;
    // Bones and transforms are paired by index, so the counts must agree. Unset transforms still
    // pass here; Deform skips them.
    return renderer->GetSprite()->Bones().size() == _boneTransforms.size();
}

// One forward pass is enough because a parent's pose is finished before its children need it. With
// unrotated bones, a root at (1, 0) and a child at (2, 0) put the child at (3, 0).
std::vector<Affine2D> SpriteSkin::BindPoses(const std::vector<SpriteBone>& bones) {
    std::vector<Affine2D> poses(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Affine2D local = Affine2D::TRS(bones[i].position, bones[i].rotation, {1, 1});
        int parent = bones[i].parent;
        // Only an earlier bone can be a parent, which also keeps a bad index from looping.
        poses[i] = parent >= 0 && static_cast<std::size_t>(parent) < i ? poses[static_cast<std::size_t>(parent)] * local
                                                                       : local;
    }
    return poses;
}

namespace {

// Multiplying by inverses leaves rounding errors, so a bone at rest is recognised within a small
// tolerance instead of by equality.
bool NearIdentity(const Affine2D& m) {
    constexpr float kTurn = 1e-4f, kMove = 1e-4f;
    return std::fabs(m.a - 1) <= kTurn && std::fabs(m.d - 1) <= kTurn && std::fabs(m.b) <= kTurn &&
           std::fabs(m.c) <= kTurn && std::fabs(m.tx) <= kMove && std::fabs(m.ty) <= kMove;
}

} // namespace

// False tells the caller to draw the sprite flat. The early exits leave `drawing` untouched, but
// the tolerance test at the end comes after it has been filled, so its contents count only when
// the result is true.
bool SpriteSkin::Deform(const Sprite& sprite, const Affine2D& world, Platform::Color tint, bool flipX, bool flipY,
                        Drawing& drawing, float tolerance) const {
    const auto& mesh = sprite.SkinMesh();
    const auto& bones = sprite.Bones();
    if (!mesh || mesh->vertices.empty() || !_rootBone || bones.size() != _boneTransforms.size()) return false;
    // Each bone's move in the sprite's local space: from where it was authored to where it is now.
    const Affine2D toLocal = world.Inverse();
    const auto binds = BindPoses(bones);
    std::vector<Affine2D> moves(bones.size());
    bool moved = false;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!_boneTransforms[i]) continue;
        // Read from right to left: the inverse bind takes a point from the sprite's space into the
        // bone's, the bone's matrix places it in the world, and `toLocal` brings it back.
        moves[i] = toLocal * ToAffine(_boneTransforms[i]->LocalToWorldMatrix()) * binds[i].Inverse();
        if (!NearIdentity(moves[i])) moved = true;
    }
    if (!moved) return false;
    // The band can be drawn as a plain sprite only while its bone is at rest; once that bone
    // moves, the full triangle list is needed.
    const bool band = mesh->still && mesh->stillBone >= 0 && static_cast<std::size_t>(mesh->stillBone) < moves.size() &&
                      NearIdentity(moves[static_cast<std::size_t>(mesh->stillBone)]);
    drawing.still = band ? mesh->still.get() : nullptr;
    drawing.triangles = band ? &mesh->movingIndices : &mesh->indices;
    auto& out = drawing.vertices;
    // All vertices are computed even when the band is drawn flat, because both index lists number
    // the same vertex array.
    out.resize(mesh->vertices.size());
    float farthest = 0;
    const int count = static_cast<int>(bones.size());
    for (std::size_t v = 0; v < mesh->vertices.size(); ++v) {
        const auto& in = mesh->vertices[v];
        Vector2 p{0, 0};
        float total = 0;
        for (int k = 0; k < 2; ++k) {
            const float w = in.weights[static_cast<std::size_t>(k)];
            const int b = in.bones[static_cast<std::size_t>(k)];
            if (w <= 0 || b < 0 || b >= count) continue;
            p = p + moves[static_cast<std::size_t>(b)].Apply(in.position) * w;
            total += w;
        }
        // Skipped bones must not pull the point towards the origin: if only a weight of 0.7
        // counted, dividing by 0.7 restores full strength. With no usable weight the point stays
        // where it was authored.
        p = total > 0 ? p * (1 / total) : in.position;
        // Measured before the flips, since mirroring would otherwise count as bending. The larger
        // axis offset is used, not the diagonal distance.
        farthest = std::max(farthest, std::max(std::fabs(p.x - in.position.x), std::fabs(p.y - in.position.y)));
        if (flipX) p.x = -p.x;
        if (flipY) p.y = -p.y;
        out[v] = {p, tint, in.uv};
    }
    return farthest > tolerance;
}

// Without bones, a texture or at least one cell each way, the mesh comes back with no vertices,
// which Deform turns down.
std::shared_ptr<const SpriteSkinMesh> SpriteSkin::WeightedGrid(const Sprite& sprite, int columns, int rows,
                                                               float blend) {
    auto mesh = std::make_shared<SpriteSkinMesh>();
    const auto& bones = sprite.Bones();
    const auto& texture = sprite.GetTexture();
    if (bones.empty() || !texture || columns < 1 || rows < 1) return mesh;
    const auto binds = BindPoses(bones);
    struct Segment {
        Vector2 start, direction;
        float length;
    };
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // A bone extends along its own x axis from its joint.
        Vector2 direction = binds[i].ApplyVector({1, 0});
        float norm = std::hypot(direction.x, direction.y);
        segments.push_back({binds[i].Apply({0, 0}), norm > 0 ? direction * (1 / norm) : Vector2{1, 0},
                            std::max(0.0f, bones[i].length)});
    }
    // Signed distance past the joint along the bone; negative before the joint.
    auto along = [&](std::size_t i, Vector2 p) {
        Vector2 d = p - segments[i].start;
        return d.x * segments[i].direction.x + d.y * segments[i].direction.y;
    };
    auto distance = [&](std::size_t i, Vector2 p) {
        // Clamping measures to the bone's segment, not to the endless line through it; a bone of
        // length 0 acts as a point.
        float t = std::clamp(along(i, p), 0.0f, segments[i].length);
        Vector2 q = segments[i].start + segments[i].direction * t;
        return std::hypot(p.x - q.x, p.y - q.y);
    };
    // How much of a point past a joint by `u` units belongs to the bone after it.
    auto share = [&](float u) {
        // With a blend of 0.2 the share is 0 at 0.2 before the joint, 0.5 on it, 0.75 at 0.1 past
        // it and 1 from 0.2 on. A blend of 0 switches at the joint.
        return blend > 0 ? std::clamp(0.5f + 0.5f * u / blend, 0.0f, 1.0f) : u >= 0 ? 1.f : 0.f;
    };

    const Platform::Rect bounds = sprite.Bounds();
    const Platform::Rect& region = sprite.Region();
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    const int pw = std::max(1, static_cast<int>(std::lround(region.width)));
    const int ph = std::max(1, static_cast<int>(std::lround(region.height)));
    // More cells than pixels would put several grid lines on the same pixel. Ten pixels in four
    // columns give lines at 0, 3, 5, 8 and 10.
    columns = std::min(columns, pw);
    rows = std::min(rows, ph);
    // Grid lines on whole pixels of the region, x from its left and y from its bottom.
    std::vector<int> xs, ys;
    for (int c = 0; c <= columns; ++c)
        xs.push_back(static_cast<int>(std::lround(static_cast<float>(pw) * c / columns)));
    for (int r = 0; r <= rows; ++r) ys.push_back(static_cast<int>(std::lround(static_cast<float>(ph) * r / rows)));
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const float fx = static_cast<float>(xs[static_cast<std::size_t>(column)]) / static_cast<float>(pw);
            const float fy = static_cast<float>(ys[static_cast<std::size_t>(row)]) / static_cast<float>(ph);
            SpriteSkinMesh::Vertex vertex;
            vertex.position = {bounds.x + bounds.width * fx, bounds.y + bounds.height * fy};
            // Texture rows run downwards while `fy` runs upwards, hence 1 - fy.
            vertex.uv = {(region.x + region.width * fx) / tw, (region.y + region.height * (1 - fy)) / th};
            std::size_t nearest = 0;
            float best = std::numeric_limits<float>::max();
            // On a tie the earlier bone wins.
            for (std::size_t i = 0; i < segments.size(); ++i)
                if (float d = distance(i, vertex.position); d < best) best = d, nearest = i;
            vertex.bones = {static_cast<int>(nearest), static_cast<int>(nearest)};
            vertex.weights = {1, 0};
            // Near its joint a point is shared with the bone it hangs from, and near the joint of a bone
            // hanging from it, with that bone.
            const int parent = bones[nearest].parent;
            const float own = share(along(nearest, vertex.position));
            // At 0.1 past the joint with a blend of 0.2, the bone keeps 0.75 and its parent gets
            // 0.25. The parent comes first; children are considered only when it takes no share.
            if (parent >= 0 && static_cast<std::size_t>(parent) < nearest && own < 1) {
                vertex.bones = {static_cast<int>(nearest), parent};
                vertex.weights = {own, 1 - own};
            } else {
                float bestChild = std::numeric_limits<float>::max();
                // Children are sought only after this bone, matching the parent order BindPoses
                // accepts. Of those with a share above zero, the nearest is taken.
                for (std::size_t c = nearest + 1; c < segments.size(); ++c) {
                    if (bones[c].parent != static_cast<int>(nearest)) continue;
                    const float d = distance(c, vertex.position), child = share(along(c, vertex.position));
                    if (d >= bestChild || child <= 0) continue;
                    bestChild = d;
                    vertex.bones = {static_cast<int>(nearest), static_cast<int>(c)};
                    vertex.weights = {1 - child, child};
                }
            }
            mesh->vertices.push_back(vertex);
        }
    // Which cells show anything.
    std::vector<bool> shows(static_cast<std::size_t>(columns * rows), true);
    // Cells start out as shown, so a texture whose pixels cannot be read keeps its whole grid.
    if (SDL_Surface* surface = texture->Surface(); surface && SDL_LockSurface(surface) == 0) {
        const int left = static_cast<int>(region.x), top = static_cast<int>(region.y);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                bool any = false;
                const int y0 = ph - ys[static_cast<std::size_t>(row + 1)], y1 = ph - ys[static_cast<std::size_t>(row)];
                for (int y = y0; y < y1 && !any; ++y)
                    for (int x = xs[static_cast<std::size_t>(column)];
                         x < xs[static_cast<std::size_t>(column + 1)] && !any; ++x) {
                        const int px = left + x, py = top + y;
                        if (px < 0 || py < 0 || px >= surface->w || py >= surface->h) continue;
                        Uint32 pixel = 0;
                        std::memcpy(&pixel,
                                    static_cast<const Uint8*>(surface->pixels) + py * surface->pitch +
                                        px * surface->format->BytesPerPixel,
                                    surface->format->BytesPerPixel);
                        Uint8 r, g, b, a;
                        SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
                        any = a > 0;
                    }
                shows[static_cast<std::size_t>(row * columns + column)] = any;
            }
        SDL_UnlockSurface(surface);
    }
    const int stride = columns + 1;
    // A point counts when its full weight is on bone 0 or when both slots name it.
    auto onlyFirst = [&](int index) {
        const auto& v = mesh->vertices[static_cast<std::size_t>(index)];
        return (v.bones[0] == 0 && v.weights[0] >= 1) || (v.bones[1] == 0 && v.weights[1] >= 1) ||
               (v.bones[0] == 0 && v.bones[1] == 0);
    };
    // The lowest grid line from which every point up to the top belongs to the first bone alone.
    int bandFrom = rows + 1;
    if (bones[0].parent < 0)
        for (int row = rows; row >= 0; --row) {
            // The scan runs down from the top and stops at the first mixed line, so the band has
            // no gaps.
            bool all = true;
            for (int column = 0; column <= columns && all; ++column) all = onlyFirst(row * stride + column);
            if (!all) break;
            bandFrom = row;
        }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (!shows[static_cast<std::size_t>(row * columns + column)]) continue;
            const int a = row * stride + column, b = a + 1, c = a + stride + 1, d = a + stride;
            mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
            if (row < bandFrom) mesh->movingIndices.insert(mesh->movingIndices.end(), {a, b, c, a, c, d});
        }
    // A band holding just the top line contains no cells and gets no sprite.
    if (bandFrom < rows) {
        // The band as a sprite of its own over the same pixels, its pivot where the whole one's is.
        const int bottom = ys[static_cast<std::size_t>(bandFrom)];
        // The band begins at the region's top. With a height of 100 and `bottom` at 40 it is 60
        // high, and a pivot at y 50 becomes 10, so both pieces line up under the same transform.
        const Platform::Rect part(region.x, region.y, region.width, static_cast<float>(ph - bottom));
        mesh->stillBone = 0;
        mesh->still = std::make_shared<Sprite>(sprite.Name(), texture, part,
                                               Vector2(sprite.Pivot().x, sprite.Pivot().y - static_cast<float>(bottom)),
                                               sprite.PixelsPerUnit());
    }
    return mesh;
}

} // namespace Engine
