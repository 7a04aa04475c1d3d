/*
 * Turns a renderer's state into queue entries and a world rectangle. Submit chooses the picture,
 * either the masked cut or the sprite itself, then tries the bent mesh of a skin on the same
 * object and otherwise queues one flat sprite. Bounds works from the uncut, unbent sprite, so
 * neither mask nor bones change it.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/SpriteMasking.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/SpriteSkinMesh.h"
#include "engine/render/Sprites.h"

namespace Engine {

void SpriteRenderer::SetSprite(const std::string& name) { _sprite = name.empty() ? nullptr : Sprites::Get(name); }

Platform::Rect SpriteRenderer::Bounds() const {
    if (!_sprite) return {GetTransform().Position().x, GetTransform().Position().y, 0, 0};
    Platform::Rect local = _sprite->Bounds();
    if (drawMode == SpriteDrawMode::Sliced) {
        // The pivot keeps its relative place when the box is resized: x -1 in a width of 4 gives
        // 0.25, so at size 8 the box starts at -2. An empty side counts as centred.
        Platform::Vector2 ratio(local.width > 0 ? -local.x / local.width : 0.5f,
                                local.height > 0 ? -local.y / local.height : 0.5f);
        local = {-ratio.x * size.x, -ratio.y * size.y, size.x, size.y};
    }
    Affine2D world = WorldAffine();
    BoundsBuilder bounds;
    for (Platform::Vector2 corner :
         {Platform::Vector2(local.xMin(), local.yMin()), Platform::Vector2(local.xMax(), local.yMin()),
          Platform::Vector2(local.xMax(), local.yMax()), Platform::Vector2(local.xMin(), local.yMax())}) {
        if (flipX) corner.x = -corner.x;
        if (flipY) corner.y = -corner.y;
        bounds.Add(world.Apply(corner));
    }
    return bounds.Result();
}

void SpriteRenderer::Submit(RenderQueue& queue, const CameraView& view) {
    // The mask cache refers to cuts only weakly, so this member is what keeps the cut from being
    // rebuilt next frame.
    if (maskInteraction != SpriteMaskInteraction::None) _cut = SpriteMasking::Drawn(*this);
    const Sprite* sprite = maskInteraction != SpriteMaskInteraction::None ? _cut.get() : _sprite.get();
    if (!sprite || color.a <= 0) return;
    // A skinned sprite whose bones have moved is drawn as its deformed mesh; at rest, flat.
    if (sprite->SkinMesh() && drawMode == SpriteDrawMode::Simple && sprite->GetTexture())
        if (auto* skin = GetComponent<SpriteSkin>(); skin && skin->Enabled()) {
            Affine2D world = WorldAffine();
            // A bend of less than a pixel and a half on screen is drawn flat: the copy is far cheaper than
            // the triangles, and a person breathing or idling barely moves what hangs.
            const float pixelsPerUnit = static_cast<float>(view.targetHeight) /
                                        (2 * std::max(view.orthographicSize, 1e-3f));
            // The root of the determinant is the average scale of both axes. At 1080 pixels high
            // and an orthographic size of 5, a unit is 108 pixels, so an unscaled sprite tolerates
            // about 0.014 units.
            const float scale = std::sqrt(std::fabs(world.Determinant())) * pixelsPerUnit;
            const float tolerance = scale > 0 ? 1.5f / scale : 0.0f;
            if (skin->Deform(*sprite, world, ApplyMaterial(color), flipX, flipY, _skinned, tolerance)) {
                if (_skinned.still) queue.AddSprite(*_skinned.still, world, ApplyMaterial(color), flipX, flipY, Key());
                queue.AddMesh(sprite->GetTexture()->Native(), _skinned.vertices, *_skinned.triangles, world, Key());
                return;
            }
        }
    std::optional<Platform::Vector2> sliced;
    if (drawMode == SpriteDrawMode::Sliced) sliced = size;
    queue.AddSprite(*sprite, WorldAffine(), ApplyMaterial(color), flipX, flipY, Key(), sliced);
}

} // namespace Engine
