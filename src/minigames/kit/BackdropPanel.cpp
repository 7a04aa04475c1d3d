#include "minigames/kit/BackdropPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RaycastArea.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

namespace {
using Platform::Color;

Uint8 BackdropByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
constexpr float kMargin = 4; // target pixels

Uint8 BackdropMul(unsigned a, unsigned b) { return static_cast<Uint8>(a * b / 255); }

// A box in target pixels (y down).
struct PixelBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    void Add(const PixelBox& o) {
        if (o.Empty()) return;
        if (Empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
};

PixelBox BoxOf(const std::vector<Platform::Vector2>& points) {
    PixelBox box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Platform::Vector2& p : points)
        box.x0 = std::min(box.x0, p.x), box.y0 = std::min(box.y0, p.y), box.x1 = std::max(box.x1, p.x),
        box.y1 = std::max(box.y1, p.y);
    return box;
}

// Whether a graphic of the draw list puts any pixel on the target.
bool BackdropDraws(const Engine::UI::Canvas::DrawItem& item) {
    const Engine::UI::Graphic* g = item.graphic;
    if (!g->IsActiveAndEnabled() || dynamic_cast<const Engine::UI::RaycastArea*>(g)) return false;
    return g->GetColor().a * g->CrossFadeTint().a * item.alpha > 0;
}

// The target pixels a canvas graphic may cover: its rectangle, and for text a margin as large again
// (glyphs may reach out of their box).
std::optional<PixelBox> GraphicBox(const Engine::UI::Canvas& canvas, const Engine::UI::Graphic& g) {
    Engine::UI::RectTransform* rect = g.Rectangle();
    if (!rect) return std::nullopt;
    std::vector<Platform::Vector2> points;
    for (const Platform::Vector3& corner : rect->GetWorldCorners())
        points.push_back(canvas.ScreenToTarget(canvas.WorldToScreen(corner)));
    PixelBox box = BoxOf(points);
    if (dynamic_cast<const Engine::UI::Label*>(&g)) {
        const float w = box.x1 - box.x0, h = box.y1 - box.y0;
        box = {box.x0 - w / 2, box.y0 - h, box.x1 + w / 2, box.y1 + h};
    }
    return box;
}
} // namespace

SDL_Color BackdropPanel::Blended(SDL_Color backdrop, SDL_Color panel) {
    // The renderer's blended fill: the colour scaled by its alpha, added to the backdrop scaled by
    // what the alpha leaves, each rounded down.
    const unsigned a = panel.a, rest = 255 - a;
    return {static_cast<Uint8>(BackdropMul(rest, backdrop.r) + BackdropMul(panel.r, a)),
            static_cast<Uint8>(BackdropMul(rest, backdrop.g) + BackdropMul(panel.g, a)),
            static_cast<Uint8>(BackdropMul(rest, backdrop.b) + BackdropMul(panel.b, a)), 255};
}

void BackdropPanel::Submit(Engine::UI::UIDrawContext& context) {
    _blendedArea = 0;
    _split.frame = -1;
    Engine::Camera* backdrop = _backdrop ? _backdrop.Get() : Engine::Camera::Main();
    Engine::UI::RectTransform* rt = Rectangle();
    Engine::UI::Canvas* canvas = GetGameObject()->GetComponentInParent<Engine::UI::Canvas>();
    const Color colour = DrawColor(context);
    auto plain = [&] {
        Image::Submit(context);
        if (rt && colour.a > 0 && colour.a < 1) _blendedArea = -1;
    };
    if (!backdrop || !rt || !canvas || sprite || colour.a <= 0 || colour.a >= 1) return plain();
    while (canvas && !canvas->IsRootCanvas()) {
        Engine::Transform* up = canvas->GetTransform().Parent();
        canvas = up ? up->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>() : nullptr;
    }
    if (!canvas || !backdrop->IsActiveAndEnabled() || backdrop->clearFlags != Engine::CameraClearFlags::SolidColor ||
        backdrop->backgroundColor.a < 1 || backdrop->TargetTexture() || !backdrop->Stack().empty())
        return plain();
    const Engine::CameraView view = backdrop->View();
    const Platform::Rect viewPixels = view.PixelRect();
    if (std::lround(viewPixels.x) != 0 || std::lround(viewPixels.y) != 0 ||
        std::lround(viewPixels.width) != view.targetWidth || std::lround(viewPixels.height) != view.targetHeight)
        return plain();
    // No other camera may draw on the screen: under the interface lies the backdrop camera's work alone.
    for (Engine::Camera* other : Engine::RenderSystem::Cameras())
        if (other != backdrop && other->IsActiveAndEnabled() && !other->TargetTexture() &&
            other->RenderType() == Engine::CameraRenderType::Base)
            return plain();

    // The panel in target pixels, unturned.
    const Platform::Rect local = rt->GetRect();
    const Engine::Affine2D toTarget = context.toPixels * context.world;
    if (std::fabs(toTarget.b) > 1e-6f || std::fabs(toTarget.c) > 1e-6f) return plain();
    // As the plain panel's corners are placed, so they round to the same pixels.
    const Platform::Vector2 p0 = context.toPixels.Apply(context.world.Apply({local.xMin(), local.yMin()}));
    const Platform::Vector2 p1 = context.toPixels.Apply(context.world.Apply({local.xMax(), local.yMax()}));
    const PixelBox panel = BoxOf({p0, p1});
    if (panel.Empty()) return plain();

    // Everything drawn before the panel: the world's drawings and the interface before it, back to the
    // last panel of this kind it lies wholly on, whose blended colour is then the backdrop.
    auto pack = [](const Color& c) {
        return SDL_Color{BackdropByte(c.r), BackdropByte(c.g), BackdropByte(c.b), BackdropByte(c.a)};
    };
    SDL_Color backdropColour = pack(backdrop->backgroundColor);
    PixelBox beneath;
    const Engine::Affine2D worldToTarget = view.WorldToTargetPixels();
    for (Engine::Renderer* r : Engine::RenderSystem::Renderers()) {
        if (!r->IsActiveAndEnabled() || !backdrop->DrawsLayer(r->GetGameObject()->Layer())) continue;
        const Platform::Rect b = r->Bounds();
        if (b.width <= 0 && b.height <= 0) continue;
        PixelBox box = BoxOf({worldToTarget.Apply({b.xMin(), b.yMin()}), worldToTarget.Apply({b.xMax(), b.yMax()})});
        // A margin for edges drawn outside the bounds (line widths, rounding).
        beneath.Add({box.x0 - kMargin, box.y0 - kMargin, box.x1 + kMargin, box.y1 + kMargin});
    }
    const PixelBox shown{std::round(panel.x0), std::round(panel.y0), std::round(panel.x1), std::round(panel.y1)};
    const long long frame = Engine::Time::FrameCount();
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    bool reached = false;
    for (Engine::UI::Canvas* c : Engine::UI::Canvas::ActiveRootCanvases()) {
        for (const Engine::UI::Canvas::DrawItem& item : c->DrawList()) {
            if (item.graphic == this) {
                if (item.clip) return plain();
                reached = true;
                break;
            }
            if (!BackdropDraws(item)) continue;
            if (auto* under = dynamic_cast<const BackdropPanel*>(item.graphic)) {
                const Split& u = under->_split;
                if (u.frame == frame && !item.clip && u.x0 <= shown.x0 && u.y0 <= shown.y0 && u.x1 >= shown.x1 &&
                    u.y1 >= shown.y1) {
                    backdropColour = u.mixed;
                    beneath = {u.hx0, u.hy0, u.hx1, u.hy1};
                    continue;
                }
            }
            // A focus frame beneath reaches out of its graphic's rectangle.
            if (selected && item.graphic->GetTransform().IsChildOf(&selected->GetTransform())) return plain();
            std::optional<PixelBox> box = GraphicBox(*c, *item.graphic);
            if (!box) return plain();
            beneath.Add(*box);
        }
        if (reached) break;
    }
    if (!reached) return plain();

    // The blended part in whole pixels, inside the panel; the rest of the panel in four opaque bands.
    PixelBox hole = beneath;
    if (!hole.Empty()) {
        hole = {std::max(std::floor(hole.x0), panel.x0), std::max(std::floor(hole.y0), panel.y0),
                std::min(std::ceil(hole.x1), panel.x1), std::min(std::ceil(hole.y1), panel.y1)};
    }
    const SDL_Color mixed = Blended(backdropColour, pack(colour));
    const Color opaque{mixed.r / 255.0f, mixed.g / 255.0f, mixed.b / 255.0f, 1};
    auto fill = [&](const PixelBox& box, const Color& c) {
        if (box.Empty()) return;
        context.queue.AddPixelQuad(nullptr, {box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0}, c, c, context.key);
    };
    _split = {frame, shown.x0, shown.y0, shown.x1, shown.y1, 0, 0, 0, 0, mixed};
    if (hole.Empty()) {
        fill(panel, opaque);
        return;
    }
    _split.hx0 = hole.x0, _split.hy0 = hole.y0, _split.hx1 = hole.x1, _split.hy1 = hole.y1;
    fill({panel.x0, panel.y0, panel.x1, hole.y0}, opaque);
    fill({panel.x0, hole.y1, panel.x1, panel.y1}, opaque);
    fill({panel.x0, hole.y0, hole.x0, hole.y1}, opaque);
    fill({hole.x1, hole.y0, panel.x1, hole.y1}, opaque);
    fill(hole, colour);
    _blendedArea = (hole.x1 - hole.x0) * (hole.y1 - hole.y0);
}

} // namespace QOVA
