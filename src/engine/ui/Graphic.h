#pragma once
#include <SDL.h>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderQueue.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

// What a graphic draws with: the queue of its canvas, its local-to-target-pixels map, the
// colour the canvas groups above it multiply in, and the queue's key.
struct UIDrawContext {
    RenderQueue& queue;
    Affine2D world;    // local canvas units to world
    Affine2D toPixels; // world to target pixels
    float alpha = 1;   // product of the canvas groups above
    SortKey key;
    // The size in pixels of the picture toPixels lands on; none when it lands elsewhere (a cached
    // layer gathers its parts in a frame of its own first).
    Vector2 targetSize{0, 0};
    // Target pixels per local canvas unit along x.
    float PixelScale() const;
};

// Base of everything an interface canvas draws: a colour, a raycast switch, and a tint that
// selectables cross-fade (kept apart from the colour so a transition never loses it).
class Graphic : public Component, public ITweenColorTarget {
public:
    Graphic();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    bool raycastTarget = true;

    Color CrossFadeTint() const { return _tint; }
    // Moves the tint to `target` over `seconds`, in real time when `ignoreTimeScale`.
    void CrossFadeColor(Color target, float seconds, bool ignoreTimeScale);

    RectTransform* Rectangle() const;
    // Whether a screen point hits it (its rectangle; derived graphics may narrow this).
    virtual bool IsRaycastLocationValid(Vector2 screen) const;
    // Adds the drawing to the canvas queue.
    virtual void Submit(UIDrawContext& context) = 0;

    Color TweenColor() const override { return _color; }
    void SetTweenColor(Color c) override { _color = c; }

    // The colour a vertex gets: colour, tint and the groups' alpha.
    Color DrawColor(const UIDrawContext& context) const;

    // A rectangle of a texture (uv from the texture's top-left, 0..1) over a local rectangle.
    static void AddQuad(UIDrawContext& context, SDL_Texture* texture, Platform::Rect local, Platform::Rect uv,
                        Color color);

    ~Graphic() override;

protected:
    void OnDestroy() override;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    TweenPtr _fade;
};

} // namespace Engine::UI
