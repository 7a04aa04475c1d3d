/*
 * Scales a sprite evenly to the largest size that fits targetSize and shifts it so that its
 * centre, not its pivot, lands on centerOffset. Fit records the sprite, size and rotation it
 * worked from. LateUpdate compares against that record and fits again when one of them has
 * changed.
 */
#include "characters/SpriteRendererTightFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"

namespace QOVA {

void SpriteRendererTightFit::Fit() {
    if (!spriteRenderer) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    Engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer || !renderer->GetSprite()) return;
    const Engine::SpritePtr& sprite = renderer->GetSprite();
    Engine::Transform& transform = renderer->GetTransform();
    // Recorded before the region check, so a sprite with an empty region is not tried again every
    // frame.
    _previousSprite = sprite;
    _previousSize = targetSize;
    _previousLocalRotZ = transform.LocalEulerAngles().z;
    float u = sprite->PixelsPerUnit();
    Platform::Rect t = sprite->Region();
    if (t.width <= 0 || t.height <= 0 || u <= 0) return;
    // The tighter side decides: a 200 by 100 region at 100 pixels per unit is 2 by 1 units, so a 1
    // by 1 target gives min(0.5, 1) = 0.5.
    float s = std::min(targetSize.x / (t.width / u), targetSize.y / (t.height / u));
    transform.SetLocalScale({s, s, 1});
    // Our sprites are untrimmed: the drawn rectangle is the region, the pivot measured from its corner.
    Platform::Vector2 v = sprite->Pivot();
    // Distance from the region's centre to its pivot, scaled. In the same example a pivot at (0,
    // 0) gives (-0.5, -0.25), which is then turned with the sprite.
    float ox = s * -(t.width * 0.5f - v.x) / u, oy = s * -(t.height * 0.5f - v.y) / u;
    float a = _previousLocalRotZ * 3.14159265f / 180;
    Platform::Vector3 offset{ox * std::cos(a) - oy * std::sin(a), ox * std::sin(a) + oy * std::cos(a), 0};
    transform.SetLocalPosition({offset.x + centerOffset.x, offset.y + centerOffset.y, offset.z + centerOffset.z});
}

void SpriteRendererTightFit::LateUpdate() {
    Engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    float dx = targetSize.x - _previousSize.x, dy = targetSize.y - _previousSize.y;
    float z = renderer->GetTransform().LocalEulerAngles().z;
    // Relative to the angle, with a tiny floor so that two zero angles still pass the strict
    // comparison below.
    float tolerance = std::max(1e-6f * std::max(std::abs(z), std::abs(_previousLocalRotZ)),
                               std::numeric_limits<float>::denorm_min() * 8);
    bool same = renderer->GetSprite() == _previousSprite && dx * dx + dy * dy < 1e-10f &&
                std::abs(z - _previousLocalRotZ) < tolerance;
    if (!same) Fit();
}

} // namespace QOVA
