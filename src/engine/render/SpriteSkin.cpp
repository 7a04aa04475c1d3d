#include "engine/render/SpriteSkin.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

using Platform::Vector2;

bool SpriteSkin::IsValid() const {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite() || !_rootBone) return false;
    return renderer->GetSprite()->Bones().size() == _boneTransforms.size();
}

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

bool NearIdentity(const Affine2D& m) {
    constexpr float kTurn = 1e-4f, kMove = 1e-4f;
    return std::fabs(m.a - 1) <= kTurn && std::fabs(m.d - 1) <= kTurn && std::fabs(m.b) <= kTurn &&
           std::fabs(m.c) <= kTurn && std::fabs(m.tx) <= kMove && std::fabs(m.ty) <= kMove;
}

} // namespace

bool SpriteSkin::Deform(const Sprite& sprite, const Affine2D& world, Platform::Color tint, bool flipX, bool flipY,
                        std::vector<MeshVertex>& out) const {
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
        moves[i] = toLocal * ToAffine(_boneTransforms[i]->LocalToWorldMatrix()) * binds[i].Inverse();
        if (!NearIdentity(moves[i])) moved = true;
    }
    if (!moved) return false;
    out.resize(mesh->vertices.size());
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
        p = total > 0 ? p * (1 / total) : in.position;
        if (flipX) p.x = -p.x;
        if (flipY) p.y = -p.y;
        out[v] = {p, tint, in.uv};
    }
    return true;
}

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
        Vector2 direction = binds[i].ApplyVector({1, 0});
        float norm = std::hypot(direction.x, direction.y);
        segments.push_back({binds[i].Apply({0, 0}), norm > 0 ? direction * (1 / norm) : Vector2{1, 0},
                            std::max(0.0f, bones[i].length)});
    }
    auto along = [&](std::size_t i, Vector2 p) {
        Vector2 d = p - segments[i].start;
        return d.x * segments[i].direction.x + d.y * segments[i].direction.y;
    };
    auto distance = [&](std::size_t i, Vector2 p) {
        float t = std::clamp(along(i, p), 0.0f, segments[i].length);
        Vector2 q = segments[i].start + segments[i].direction * t;
        return std::hypot(p.x - q.x, p.y - q.y);
    };
    // How much of a point past a joint by `u` units belongs to the bone after it.
    auto share = [&](float u) { return blend > 0 ? std::clamp(0.5f + 0.5f * u / blend, 0.0f, 1.0f) : u >= 0 ? 1.f : 0.f; };

    const Platform::Rect bounds = sprite.Bounds();
    const Platform::Rect& region = sprite.Region();
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const float fx = static_cast<float>(column) / static_cast<float>(columns);
            const float fy = static_cast<float>(row) / static_cast<float>(rows);
            SpriteSkinMesh::Vertex vertex;
            vertex.position = {bounds.x + bounds.width * fx, bounds.y + bounds.height * fy};
            vertex.uv = {(region.x + region.width * fx) / tw, (region.y + region.height * (1 - fy)) / th};
            std::size_t nearest = 0;
            float best = std::numeric_limits<float>::max();
            for (std::size_t i = 0; i < segments.size(); ++i)
                if (float d = distance(i, vertex.position); d < best) best = d, nearest = i;
            vertex.bones = {static_cast<int>(nearest), static_cast<int>(nearest)};
            vertex.weights = {1, 0};
            // Near its joint a point is shared with the bone it hangs from, and near the joint of a bone
            // hanging from it, with that bone.
            const int parent = bones[nearest].parent;
            const float own = share(along(nearest, vertex.position));
            if (parent >= 0 && static_cast<std::size_t>(parent) < nearest && own < 1) {
                vertex.bones = {static_cast<int>(nearest), parent};
                vertex.weights = {own, 1 - own};
            } else {
                float bestChild = std::numeric_limits<float>::max();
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
    const int stride = columns + 1;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int a = row * stride + column, b = a + 1, c = a + stride + 1, d = a + stride;
            mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
        }
    return mesh;
}

} // namespace Engine
