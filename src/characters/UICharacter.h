#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "platform/Math.h"

namespace QOVA {

class CharacterCustomizer;

// Which rig sprite clips which other one, by object name.
struct SpriteToMaskMapping {
    std::string SpriteName;
    std::string MaskName;
};

// Mirrors a scene rig into pooled interface images, stacked in the renderers' sorting order, so a
// person can sit inside canvases, masks and layouts while the rig keeps animating in the scene.
class UICharacter : public Engine::Component, public ISceneLoadedCallback {
public:
    // Each pooled image carries a disabled mask; the pool's size caps the mirrored renderers.
    std::vector<Engine::ObjectRef<Engine::UI::Image>> imagePool;
    std::vector<SpriteToMaskMapping> spriteToMaskMapping;
    std::vector<std::string> rootObjectNamesForScaling;
    float positionScale = 1;
    bool updateScaleInRealTime = false;
    bool doUpdate = true;

    void Setup(CharacterCustomizer* characterCustomizer);
    void Setup();
    void OnSceneLoaded() override { CollectSpriteRenderers(); }

    const std::vector<Engine::SpriteRenderer*>& SortedSpriteRenderers() const { return _sortedSpriteRenderers; }
    Engine::UI::Image* ImageFor(const Engine::SpriteRenderer* renderer) const;
    Platform::Vector3 ScaleFor(const Engine::SpriteRenderer* renderer) const;
    // Adds a pool of that many images (each with a disabled mask) under this object.
    void BuildImagePool(int size);
    // Draws the rig at `pixelsPerUnit` interface units to one of its world units. The images keep the
    // sprites' own size, so their places are taken at the sprites' pixels per unit and this object is
    // scaled by the rest (on top of its own scale): the head stays on its neck at any size.
    void DrawAtScale(float pixelsPerUnit);

protected:
    void Start() override { CollectSpriteRenderers(); }
    void LateUpdate() override {
        if (doUpdate) UpdateImages();
    }

private:
    void CollectSpriteRenderers();
    void ComputeScales();
    bool AccumulatedScale(Engine::SpriteRenderer* renderer, Platform::Vector3& scale) const;
    void UpdateImages();
    bool IsMaskImage(const Engine::UI::Image* image) const;

    Engine::ObjectRef<CharacterCustomizer> _characterCustomizer;
    std::vector<Engine::SpriteRenderer*> _spriteRenderers;
    std::vector<Engine::SpriteRenderer*> _sortedSpriteRenderers;
    std::map<const Engine::SpriteRenderer*, Engine::UI::Image*> _srToImageDict;
    std::map<const Engine::SpriteRenderer*, Platform::Vector3> _srToScaleDict;
    // Parts hidden or empty at set-up: their scale is taken when they are first shown.
    std::set<const Engine::SpriteRenderer*> _scalesPending;
    std::map<std::string, Engine::UI::Mask*> _maskObjectNameToMaskDict;
    const CharacterCustomizer* _characterCustomizerUsedForSpriteRenderers = nullptr;
};

} // namespace QOVA
