#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "platform/Math.h"

namespace Engine {

struct SpriteSkinMesh;

// Nine-slice borders in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A bone authored with a sprite for skinning: position in world units from its parent bone (from
// the pivot without one), rotation in degrees, parent index (-1 for none), length in bone units.
// Deforming rigs read them and bind transforms to them by index.
struct SpriteBone {
    std::string name;
    Platform::Vector2 position;
    float rotation = 0;
    int parent = -1;
    float length = 1;
};

// A region of a texture with a pivot. The region is in texture pixels from the texture's
// top-left corner; the pivot is in pixels from the region's bottom-left corner. Sprites are
// shared and compared by identity.
class Sprite {
public:
    Sprite(std::string name, TexturePtr texture, Platform::Rect region, Platform::Vector2 pivot,
           float pixelsPerUnit = 100, SpriteBorder border = {});

    // The whole texture, pivot at its centre (nine-sliced when a border is given).
    static std::shared_ptr<Sprite> FromTexture(std::string name, TexturePtr texture, float pixelsPerUnit = 100,
                                               SpriteBorder border = {});

    const std::string& Name() const { return _name; }
    const TexturePtr& GetTexture() const { return _texture; }
    const Platform::Rect& Region() const { return _region; }
    Platform::Vector2 Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const SpriteBorder& Border() const { return _border; }
    bool IsPlaceholder() const { return _placeholder; }
    const std::vector<SpriteBone>& Bones() const { return _bones; }
    void SetBones(std::vector<SpriteBone> bones) { _bones = std::move(bones); }
    // The weighted triangles a skin deforms the sprite by; none draws it flat whatever its bones.
    const std::shared_ptr<const SpriteSkinMesh>& SkinMesh() const { return _skinMesh; }
    void SetSkinMesh(std::shared_ptr<const SpriteSkinMesh> mesh) { _skinMesh = std::move(mesh); }
    void MarkPlaceholder() { _placeholder = true; }

    // Size in world units.
    Platform::Vector2 Size() const { return {_region.width / _pixelsPerUnit, _region.height / _pixelsPerUnit}; }
    // Local bounds in world units, the pivot at the origin.
    Platform::Rect Bounds() const;

private:
    std::string _name;
    TexturePtr _texture;
    Platform::Rect _region;
    Platform::Vector2 _pivot;
    float _pixelsPerUnit = 100;
    SpriteBorder _border;
    bool _placeholder = false;
    std::vector<SpriteBone> _bones;
    std::shared_ptr<const SpriteSkinMesh> _skinMesh;
};

using SpritePtr = std::shared_ptr<Sprite>;

// Identity comparison, also true when both are none.
inline bool IsSameSprite(const SpritePtr& a, const SpritePtr& b) { return a.get() == b.get(); }

} // namespace Engine
