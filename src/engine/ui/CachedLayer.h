#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

// An interface subtree drawn once into an offscreen picture and then shown as that one picture,
// moved, turned and scaled with this object. Every frame the subtree's drawing is gathered (cheap)
// and compared with the one in the picture; only a change redraws it. For large parts that turn as
// a whole (a wheel): turning the object turns the picture, and the parts are not drawn again.
// A subtree that changes most frames is drawn directly until it settles.
class CachedLayer : public Component {
public:
    CachedLayer();
    ~CachedLayer() override;

    // Redraws the picture on the next frame: for a texture whose pixels changed in place.
    void MarkDirty() { _dirty = true; }
    // How many times the picture was drawn (tests check the cache with it).
    int RenderCount() const { return _renderCount; }
    // Whether the last frame showed the picture rather than the parts.
    bool ShowedPicture() const { return _showedPicture; }
    // How many layers exist, so canvases without any skip looking for them.
    static int Existing();

    // Adds the drawing of `items` (this layer's part of a canvas's draw list) to `queue` as one
    // picture, redrawing the picture first when the parts changed. False when the parts must be
    // drawn directly (clipped differently, too large, or changing too often).
    bool Submit(SDL_Renderer* renderer, RenderQueue& queue, const Affine2D& toPixels, const Canvas::DrawItem* items,
                std::size_t count);

private:
    bool Redraw(SDL_Renderer* renderer, float scale);

    RenderQueue _gathered, _shown;
    std::unique_ptr<RenderTexture> _target;
    SDL_Texture* _picture = nullptr; // a straight-alpha copy of the target, as drawn
    std::uint64_t _pictureGeneration = 0;
    int _width = 0, _height = 0;
    float _originX = 0, _originY = 0, _scale = 1;
    bool _dirty = true;
    bool _showedPicture = false;
    int _renderCount = 0;
    // Recent frames that found the parts changed, one bit each; many mean draw directly for a while.
    unsigned _changes = 0;
    int _directFrames = 0;
};

} // namespace Engine::UI
