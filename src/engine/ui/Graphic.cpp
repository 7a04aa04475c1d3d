/*
 * Gives drawable interface objects their shared base: hit testing by rectangle, a tint that fades
 * on its own tween, the final vertex colour, and a textured quad helper. A fade writes only the
 * tint, and DrawColor multiplies it in when the graphic draws.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

float UIDrawContext::PixelScale() const {
    // The length of the transformed x axis, so rotation does not change it: a scale of 2 turned by
    // 90 degrees gives a = 0, b = 2 and still 2.
    Affine2D m = toPixels * world;
    return std::sqrt(m.a * m.a + m.b * m.b);
}

Graphic::Graphic() = default;

RectTransform* Graphic::Rectangle() const { return GetComponent<RectTransform>(); }

bool Graphic::IsRaycastLocationValid(Vector2 screen) const {
    RectTransform* rect = Rectangle();
    return rect && rect->ContainsScreenPoint(screen);
}

void Graphic::CrossFadeColor(Color target, float seconds, bool ignoreTimeScale) {
    // The running fade ends first, or two tweens would write the tint in turn.
    if (_fade) {
        _fade->Kill();
        _fade.reset();
    }
    if (seconds <= 0 || _tint == target) {
        _tint = target;
        return;
    }
    // The tween can outlive the graphic, so its callbacks hold a checked reference instead of
    // this.
    ObjectRef<Graphic> self(this);
    _fade = Tweens::Value(this, _tint, target, seconds, [self](const Color& c) {
        if (Graphic* g = self.Get()) g->_tint = c;
    });
    _fade->SetTarget(this, [self] { return static_cast<bool>(self); });
    _fade->SetRealTime(ignoreTimeScale);
}

// A canvas's list of what it drew is read between draws (coverage checks, the focus frame): a graphic
// that goes leaves it at once.
Graphic::~Graphic() { Canvas::ForgetGraphic(this); }

void Graphic::OnDestroy() {
    if (_fade) _fade->Kill();
    _fade.reset();
    Canvas::ForgetGraphic(this);
}

Color Graphic::DrawColor(const UIDrawContext& context) const {
    Color c = _color * _tint;
    c.a *= context.alpha;
    return c;
}

void Graphic::AddQuad(UIDrawContext& context, SDL_Texture* texture, Platform::Rect local, Platform::Rect uv,
                      Color color) {
    if (local.width == 0 || local.height == 0) return;
    // Local y grows upward but v grows downward, so the bottom corners take uv.y + uv.height.
    std::vector<MeshVertex> v = {
        {{local.xMin(), local.yMin()}, color, {uv.x, uv.y + uv.height}},
        {{local.xMax(), local.yMin()}, color, {uv.x + uv.width, uv.y + uv.height}},
        {{local.xMax(), local.yMax()}, color, {uv.x + uv.width, uv.y}},
        {{local.xMin(), local.yMax()}, color, {uv.x, uv.y}},
    };
    static const std::vector<int> indices = {0, 1, 2, 0, 2, 3};
    context.queue.AddMesh(texture, v, indices, context.world, context.key);
}

} // namespace Engine::UI
