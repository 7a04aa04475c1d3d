#include "minigames/kit/BackdropPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <typeinfo>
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
using PixelBox = BackdropPanel::Box;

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
// The colour of a plain opaque panel of the draw list (no picture, unturned), drawn as one fill.
std::optional<SDL_Color> OpaquePanel(const Engine::UI::Canvas& canvas, const Engine::UI::Canvas::DrawItem& item) {
    const Engine::UI::Graphic* g = item.graphic;
    if (typeid(*g) != typeid(Engine::UI::Image) && typeid(*g) != typeid(BackdropPanel)) return std::nullopt;
    if (static_cast<const Engine::UI::Image*>(g)->sprite) return std::nullopt;
    const Color c = g->GetColor() * g->CrossFadeTint();
    if (BackdropByte(c.a * item.alpha) != 255) return std::nullopt;
    Engine::UI::RectTransform* rect = g->Rectangle();
    if (!rect) return std::nullopt;
    // Unturned: its corners, in order round it, pair up along x and y on the target.
    std::array<Platform::Vector2, 4> p;
    const std::array<Platform::Vector3, 4> corners = rect->GetWorldCorners();
    for (int k = 0; k < 4; ++k) p[k] = canvas.ScreenToTarget(canvas.WorldToScreen(corners[k]));
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const bool upright = same(p[0].x, p[1].x) && same(p[1].y, p[2].y) && same(p[2].x, p[3].x) && same(p[3].y, p[0].y);
    const bool sideways = same(p[0].y, p[1].y) && same(p[1].x, p[2].x) && same(p[2].y, p[3].y) && same(p[3].x, p[0].x);
    if (!upright && !sideways) return std::nullopt;
    return SDL_Color{BackdropByte(c.r), BackdropByte(c.g), BackdropByte(c.b), 255};
}
} // namespace

void BackdropPanel::Box::Add(const Box& o) {
    if (o.Empty()) return;
    if (Empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0), x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
}

SDL_Color BackdropPanel::Blended(SDL_Color backdrop, SDL_Color panel) {
    // The renderer's blended fill: the colour scaled by its alpha, added to the backdrop scaled by
    // what the alpha leaves, each rounded down.
    const unsigned a = panel.a, rest = 255 - a;
    return {static_cast<Uint8>(BackdropMul(rest, backdrop.r) + BackdropMul(panel.r, a)),
            static_cast<Uint8>(BackdropMul(rest, backdrop.g) + BackdropMul(panel.g, a)),
            static_cast<Uint8>(BackdropMul(rest, backdrop.b) + BackdropMul(panel.b, a)), 255};
}

// Whether the camera alone draws the screen under the interface, over one opaque clear colour.
bool BackdropPanel::CameraIsBackdrop(Engine::Camera* camera) {
    if (!camera || !camera->IsActiveAndEnabled() || camera->clearFlags != Engine::CameraClearFlags::SolidColor ||
        camera->backgroundColor.a < 1 || camera->TargetTexture())
        return false;
    const Engine::CameraView view = camera->View();
    const Platform::Rect viewPixels = view.PixelRect();
    if (std::lround(viewPixels.x) != 0 || std::lround(viewPixels.y) != 0 ||
        std::lround(viewPixels.width) != view.targetWidth || std::lround(viewPixels.height) != view.targetHeight)
        return false;
    for (Engine::Camera* other : Engine::RenderSystem::Cameras())
        if (other != camera && other->IsActiveAndEnabled() && !other->TargetTexture() &&
            other->RenderType() == Engine::CameraRenderType::Base)
            return false;
    return true;
}

void BackdropPanel::Submit(Engine::UI::UIDrawContext& context) {
    _blendedArea = 0;
    _split.frame = -1;
    Engine::UI::RectTransform* rt = Rectangle();
    const Color colour = DrawColor(context);
    auto plain = [&] {
        Image::Submit(context);
        if (rt && colour.a > 0 && colour.a < 1) _blendedArea = -1;
    };
    if (!rt || sprite || colour.a <= 0 || colour.a >= 1) return plain();

    // The panel in target pixels, unturned.
    const Platform::Rect local = rt->GetRect();
    const Engine::Affine2D toTarget = context.toPixels * context.world;
    if (std::fabs(toTarget.b) > 1e-6f || std::fabs(toTarget.c) > 1e-6f) return plain();
    // As the plain panel's corners are placed, so they round to the same pixels.
    const Platform::Vector2 p0 = context.toPixels.Apply(context.world.Apply({local.xMin(), local.yMin()}));
    const Platform::Vector2 p1 = context.toPixels.Apply(context.world.Apply({local.xMax(), local.yMax()}));
    const PixelBox panel = BoxOf({p0, p1});
    if (panel.Empty()) return plain();
    const PixelBox shown{std::round(panel.x0), std::round(panel.y0), std::round(panel.x1), std::round(panel.y1)};
    auto covers = [&](const PixelBox& b) {
        return b.x0 <= shown.x0 && b.y0 <= shown.y0 && b.x1 >= shown.x1 && b.y1 >= shown.y1;
    };
    auto pack = [](const Color& c) {
        return SDL_Color{BackdropByte(c.r), BackdropByte(c.g), BackdropByte(c.b), BackdropByte(c.a)};
    };

    // What lies beneath, in draw order: the camera's clear colour and its drawings, then the interface
    // before the panel. An opaque plain panel, or a panel of this kind, that covers this one starts it
    // again from its colour; until the backdrop is known nothing is tracked.
    Engine::Camera* camera = _backdrop ? _backdrop.Get() : Engine::Camera::Main();
    bool known = CameraIsBackdrop(camera);
    SDL_Color backdropColour{};
    std::vector<PixelBox> beneath;
    if (known) {
        backdropColour = pack(camera->backgroundColor);
        // Its drawings and those of the cameras stacked on it, which draw over it without clearing.
        std::vector<Engine::Camera*> drawing{camera};
        for (auto& overlay : camera->Stack())
            if (Engine::Camera* o = overlay.Get(); o && o != camera && o->IsActiveAndEnabled()) drawing.push_back(o);
        for (Engine::Camera* drawer : drawing) {
            const Engine::Affine2D worldToTarget = drawer->View().WorldToTargetPixels();
            for (Engine::Renderer* r : Engine::RenderSystem::Renderers()) {
                if (!r->IsActiveAndEnabled() || !drawer->DrawsLayer(r->GetGameObject()->Layer())) continue;
                const Platform::Rect b = r->Bounds();
                if (b.width <= 0 && b.height <= 0) continue;
                PixelBox box = BoxOf(
                    {worldToTarget.Apply({b.xMin(), b.yMin()}), worldToTarget.Apply({b.xMax(), b.yMax()})});
                // A margin for edges drawn outside the bounds (line widths, rounding).
                beneath.push_back({box.x0 - kMargin, box.y0 - kMargin, box.x1 + kMargin, box.y1 + kMargin});
            }
        }
    }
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
            if (!item.clip) {
                if (auto* under = dynamic_cast<const BackdropPanel*>(item.graphic)) {
                    const Split& u = under->_split;
                    if (u.frame == frame && covers({u.x0, u.y0, u.x1, u.y1})) {
                        known = true;
                        backdropColour = u.mixed;
                        beneath = u.holes;
                        continue;
                    }
                }
                if (std::optional<SDL_Color> flat = OpaquePanel(*c, item); flat) {
                    std::optional<PixelBox> box = GraphicBox(*c, *item.graphic);
                    if (box &&
                        covers({std::round(box->x0), std::round(box->y0), std::round(box->x1), std::round(box->y1)})) {
                        known = true;
                        backdropColour = *flat;
                        beneath.clear();
                        continue;
                    }
                }
            }
            if (!known) continue;
            // A focus frame beneath reaches out of its graphic's rectangle.
            std::optional<PixelBox> box = GraphicBox(*c, *item.graphic);
            if (!box || (selected && item.graphic->GetTransform().IsChildOf(&selected->GetTransform()))) {
                known = false;
                continue;
            }
            beneath.push_back(*box);
        }
        if (reached) break;
    }
    if (!reached || !known) return plain();

    // The parts blended, in whole pixels inside the panel; overlapping ones joined, and all of them when
    // there are many.
    std::vector<PixelBox> holes;
    for (const PixelBox& b : beneath) {
        PixelBox hole{std::max(std::floor(b.x0), panel.x0), std::max(std::floor(b.y0), panel.y0),
                      std::min(std::ceil(b.x1), panel.x1), std::min(std::ceil(b.y1), panel.y1)};
        if (!hole.Empty()) holes.push_back(hole);
    }
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < holes.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < holes.size() && !joined; ++j) {
                const PixelBox &a = holes[i], &b = holes[j];
                if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) {
                    holes[i].Add(b);
                    holes.erase(holes.begin() + static_cast<long>(j));
                    joined = true;
                }
            }
    }
    constexpr std::size_t kMostHoles = 12;
    if (holes.size() > kMostHoles) {
        PixelBox all;
        for (const PixelBox& h : holes) all.Add(h);
        holes = {all};
    }

    const SDL_Color mixed = Blended(backdropColour, pack(colour));
    const Color opaque{mixed.r / 255.0f, mixed.g / 255.0f, mixed.b / 255.0f, 1};
    _split = {frame, shown.x0, shown.y0, shown.x1, shown.y1, holes, mixed};
    // A grid through the holes' edges; along each row, runs of cells alike drawn as one rectangle.
    std::vector<float> xs{panel.x0, panel.x1}, ys{panel.y0, panel.y1};
    for (const PixelBox& h : holes) {
        xs.insert(xs.end(), {h.x0, h.x1});
        ys.insert(ys.end(), {h.y0, h.y1});
    }
    for (std::vector<float>* lines : {&xs, &ys}) {
        std::sort(lines->begin(), lines->end());
        lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }
    auto blended = [&](float x, float y) {
        for (const PixelBox& h : holes)
            if (x >= h.x0 && x < h.x1 && y >= h.y0 && y < h.y1) return true;
        return false;
    };
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const float y0 = ys[j], y1 = ys[j + 1];
        std::size_t i = 0;
        while (i + 1 < xs.size()) {
            const bool mix = blended(xs[i], y0);
            std::size_t k = i + 1;
            while (k + 1 < xs.size() && blended(xs[k], y0) == mix) ++k;
            const Color& c = mix ? colour : opaque;
            context.queue.AddPixelQuad(nullptr, {xs[i], y0, xs[k] - xs[i], y1 - y0}, c, c, context.key);
            if (mix) _blendedArea += (xs[k] - xs[i]) * (y1 - y0);
            i = k;
        }
    }
}

} // namespace QOVA
