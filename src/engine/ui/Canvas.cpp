/*
 * Lays interface canvases out and draws them. An enabled canvas hooks DrawAll to the application's
 * draw event; each frame DrawAll first has the active root canvases fit the screen or camera,
 * rebuild their layout and gather their graphics into a flat list. It then walks each list in
 * order, sending graphics or whole cached layers to a render queue and slipping the focus frame in
 * after the selected control. The lists hold plain pointers, which ForgetGraphic removes from all
 * canvases.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/input/Cursor.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

namespace {
// Kept to the very end of the run: a graphic that outlives the statics still asks it.
std::vector<Canvas*>& AllCanvases() {
    static auto* all = new std::vector<Canvas*>;
    return *all;
}

// The draw hook follows the running application (tests make one per case).
struct DrawHook {
    // Used only for comparison, to notice that another application is running.
    Application* app = nullptr;
    Subscription subscription;
    Subscription skipped; // a frame not drawn still lays its canvases out
};
DrawHook& Hook() {
    static DrawHook hook;
    return hook;
}

// No first rectangle means unclipped, so b is the result. Rectangles that do not meet give an
// empty one rather than none: 0 to 10 against 20 to 30 gives width max(0, 10 - 20) = 0, and
// nothing shows.
std::optional<Platform::Rect> Intersect(std::optional<Platform::Rect> a, Platform::Rect b) {
    if (!a) return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Platform::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
} // namespace

Canvas::Canvas() { AllCanvases().push_back(this); }

Canvas::~Canvas() {
    auto& all = AllCanvases();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Canvas::ForgetGraphic(const Graphic* graphic) {
    for (Canvas* canvas : AllCanvases())
        std::erase_if(canvas->_drawList, [graphic](const DrawItem& item) { return item.graphic == graphic; });
}

void Canvas::OnEnable() {
    RectTransform::Of(GetGameObject());
    DrawHook& hook = Hook();
    Application* app = Application::Instance();
    // One subscription serves all canvases. Without this test each enabled canvas would add
    // another DrawAll to the frame.
    if (app && (hook.app != app || !hook.subscription.IsActive())) {
        hook.app = app;
        hook.subscription = app->OnDraw.Subscribe([](SDL_Renderer* r) { Canvas::DrawAll(r); });
        hook.skipped = FrameDrawing::OnSkipped().Subscribe([] { Canvas::ForceUpdateCanvases(); });
        // Handlers draw in subscription order: the software cursor goes over the interface.
        Cursor::Attach(*app);
    }
}

bool Canvas::IsRootCanvas() const {
    // The search starts at the parent so that the canvas does not find itself.
    Transform* parent = GetTransform().Parent();
    return !parent || !parent->GetGameObject()->GetComponentInParent<Canvas>();
}

RectTransform* Canvas::Rectangle() const { return GetComponent<RectTransform>(); }

// Null means canvas positions are screen pixels. That holds for an overlay, and also for the other
// modes when neither an assigned nor a main camera is found.
Camera* Canvas::DrawCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* c = worldCamera.Get()) return c;
    return Camera::Main();
}

// Falls back to Screen while Graphics reports no width.
int Canvas::TargetWidth() const {
    int w = Graphics::ScreenWidth();
    return w > 0 ? w : Screen::Width();
}

int Canvas::TargetHeight() const {
    int h = Graphics::ScreenHeight();
    return h > 0 ? h : Screen::Height();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (Camera* cam = DrawCamera()) return cam->WorldToScreenPoint(world).XY();
    return world.XY();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    if (Camera* cam = DrawCamera()) {
        Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        // The depth is the canvas's own, not the camera's, so the point lies in the canvas plane.
        return {w.x, w.y, GetTransform().Position().z};
    }
    return {screen.x, screen.y, GetTransform().Position().z};
}

// The order matters: the scale decides the canvas size, the layout needs that size, and Gather
// reads the mask rectangles the layout has produced.
void Canvas::UpdateCanvas() {
    RectTransform* rect = RectTransform::Of(GetGameObject());
    Camera* cam = DrawCamera();
    float width = static_cast<float>(cam ? cam->PixelWidth() : TargetWidth());
    float height = static_cast<float>(cam ? cam->PixelHeight() : TargetHeight());
    // A size of nothing becomes 1 by 1, which keeps the scale above zero and the logarithms and
    // divisions below finite.
    if (width <= 0 || height <= 0) width = height = 1;
    if (scaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0) {
        const float byWidth = width / referenceResolution.x, byHeight = height / referenceResolution.y;
        if (screenMatchMode == ScreenMatchMode::Shrink) {
            _scaleFactor = std::min(byWidth, byHeight);
        } else {
            // Blends the two ratios by their logarithms, 0 following the width and 1 the height. A
            // 1600 by 600 screen with an 800 by 600 reference has ratios 2 and 1; a match of 0.5
            // gives 2^0.5, about 1.41, where Shrink would take 1.
            float logW = std::log2(byWidth), logH = std::log2(byHeight);
            _scaleFactor = std::pow(2.0f, logW + (logH - logW) * matchWidthOrHeight);
        }
    } else {
        _scaleFactor = constantScaleFactor > 0 ? constantScaleFactor : 1;
    }
    Transform& t = GetTransform();
    if (cam) {
        CameraView view = cam->View();
        float upp = view.UnitsPerPixel();
        Vector3 c = cam->GetTransform().Position();
        t.SetPosition({c.x, c.y, t.Position().z});
        t.SetRotation(0);
        // World units per canvas unit, so that one canvas unit covers _scaleFactor pixels: factor
        // 2 at 0.01 units per pixel gives 0.02.
        float s = _scaleFactor * upp;
        t.SetLocalScale({s, s, 1});
    } else {
        // With the centred pivot set below, placing the middle here puts the canvas's lower left
        // corner at pixel (0, 0).
        t.SetPosition({width / 2, height / 2, 0});
        t.SetRotation(0);
        t.SetLocalScale({_scaleFactor, _scaleFactor, 1});
    }
    if (rect->AnchorMin() != Vector2(0.5f, 0.5f) || rect->AnchorMax() != Vector2(0.5f, 0.5f))
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (rect->Pivot() != Vector2(0.5f, 0.5f)) rect->SetPivot({0.5f, 0.5f});
    // The rebuild below lays the tree out again, so an unchanged size need not do it first.
    if (Vector2 size{width / _scaleFactor, height / _scaleFactor}; rect->SizeDelta() != size) rect->SetSizeDelta(size);
    // Has to finish before Gather, which turns the rectangles of masks into clips.
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    _drawList.clear();
    Gather(GetGameObject(), 1, true, std::nullopt);
}

// Adds an object's graphics before those of its children, in sibling order, so later entries draw
// over earlier ones. Alpha, blocking and clip are passed by value: what an object changes reaches
// its own subtree and not its siblings.
void Canvas::Gather(GameObject* object, float alpha, bool blocks, std::optional<Platform::Rect> clip) {
    if (!object->ActiveInHierarchy()) return;
    // A disabled nested canvas hides its whole subtree. The canvas being gathered is exempt from
    // the test.
    if (object != GetGameObject())
        if (auto* nested = object->GetComponent<Canvas>(); nested && !nested->Enabled()) return;
    for (CanvasGroup* g : object->GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25. One that ignores its parents
        // starts again from its own values, here 0.5.
        if (g->ignoreParentGroups) {
            alpha = g->alpha;
            blocks = g->blocksRaycasts;
        } else {
            alpha *= g->alpha;
            blocks = blocks && g->blocksRaycasts;
        }
    }
    Mask* mask = object->GetComponent<Mask>();
    for (Graphic* g : object->GetComponents<Graphic>()) {
        if (!g->Enabled()) continue;
        // Hides only the graphics on the mask's own object; its children are still gathered below.
        if (mask && mask->Enabled() && !mask->showMaskGraphic) continue;
        std::optional<SDL_Rect> pixelClip;
        if (clip) {
            // An SDL_Rect starts at its top left corner, which is xMin and yMax here because
            // screen y grows upwards.
            Vector2 lo = ScreenToTarget({clip->xMin(), clip->yMax()});
            pixelClip = SDL_Rect{static_cast<int>(std::lround(lo.x)), static_cast<int>(std::lround(lo.y)),
                                 static_cast<int>(std::lround(clip->width)),
                                 static_cast<int>(std::lround(clip->height))};
        }
        _drawList.push_back({g, pixelClip, clip, alpha, blocks});
    }
    // Kept apart from `clip` because a RectMask limits the children and not the graphics on its
    // own object. Several masks narrow it further.
    std::optional<Platform::Rect> childClip = clip;
    for (RectMask* m : object->GetComponents<RectMask>()) {
        if (!m->Enabled()) continue;
        if (auto* r = object->GetComponent<RectTransform>()) childClip = Intersect(childClip, r->ScreenRect());
    }
    Transform& t = object->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Gather(t.GetChild(i)->GetGameObject(), alpha, blocks, childClip);
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : AllCanvases())
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    // Lower orders come first and are covered by higher ones. The stable sort keeps canvases of
    // equal order in the order they were constructed.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : ActiveRootCanvases()) c->UpdateCanvas();
}

namespace {
// Where the selected selectable is drawn in a canvas: its own graphic (for the clip and groups'
// alpha) and the last draw of its subtree, after which its frame goes, so later siblings such as
// a popup still cover it.
struct FocusFrame {
    const Canvas::DrawItem* drawn = nullptr;
    std::size_t after = 0;
    RectTransform* rect = nullptr;
};

// Returns a frame without `drawn` when nothing is to be framed. `drawn` points into the canvas's
// draw list, so the result must be used before the list is gathered again.
FocusFrame FindFocusFrame(const Canvas& canvas) {
    FocusFrame frame;
    EventSystem* events = EventSystem::Current();
    GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (!selected || canvas.focusFrameWidth <= 0) return frame;
    auto* selectable = selected->GetComponent<Selectable>();
    frame.rect = selected->GetComponent<RectTransform>();
    if (!selectable || !selectable->IsActiveAndEnabled() || !frame.rect) return frame;
    const auto& list = canvas.DrawList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject* owner = list[i].graphic->GetGameObject();
        // The loop does not stop at the first match, because `after` has to end on the last
        // graphic of the selected subtree.
        if (!owner->GetTransform().IsChildOf(&selected->GetTransform())) continue;
        if (!frame.drawn && (owner == selected || list[i].graphic == selectable->targetGraphic.Get()))
            frame.drawn = &list[i];
        frame.after = i;
    }
    return frame;
}

// A ring just outside the rectangle with a thin dark edge, so it shows on light and dark
// backgrounds alike; clipped as the selectable is.
void SubmitFocusFrame(const Canvas& canvas, const FocusFrame& frame, RenderQueue& queue, const Affine2D& toPixels) {
    const Canvas::DrawItem* drawn = frame.drawn;
    if (!drawn || (drawn->clip && (drawn->clip->w <= 0 || drawn->clip->h <= 0))) return;
    queue.SetClip(drawn->clip);
    UIDrawContext context{queue, ToAffine(frame.rect->GetTransform().LocalToWorldMatrix()), toPixels, drawn->alpha,
                          SortKey{}};
    float scale = context.PixelScale();
    if (scale <= 0) return;
    // The two horizontal strips take in the corners and the vertical ones span only the height, so
    // a translucent colour is not laid twice at a corner.
    auto ring = [&](Platform::Rect r, float w, Color c) {
        c.a *= context.alpha;
        Graphic::AddQuad(context, nullptr, {r.xMin() - w, r.yMin() - w, r.width + 2 * w, w}, {0, 0, 1, 1}, c);
        Graphic::AddQuad(context, nullptr, {r.xMin() - w, r.yMax(), r.width + 2 * w, w}, {0, 0, 1, 1}, c);
        Graphic::AddQuad(context, nullptr, {r.xMin() - w, r.yMin(), w, r.height}, {0, 0, 1, 1}, c);
        Graphic::AddQuad(context, nullptr, {r.xMax(), r.yMin(), w, r.height}, {0, 0, 1, 1}, c);
    };
    Platform::Rect r = frame.rect->GetRect();
    // Both widths are meant in pixels and are divided into local units: a width of 3 at pixel
    // scale 2 is 1.5 units.
    float w = canvas.focusFrameWidth / scale, edge = 1 / scale;
    ring(r, w, canvas.focusFrameColor);
    ring({r.x - w, r.y - w, r.width + 2 * w, r.height + 2 * w}, edge, {0.08f, 0.08f, 0.12f, canvas.focusFrameColor.a});
}
} // namespace

namespace {
// The nearest cached layer switched on above a graphic, inside the canvas.
CachedLayer* LayerOf(const Canvas& canvas, Graphic* graphic) {
    // Starts at the graphic's own object and includes the canvas's object, so a layer on either
    // one counts.
    for (Transform* t = &graphic->GetTransform(); t; t = t->Parent()) {
        GameObject* object = t->GetGameObject();
        if (auto* layer = object->GetComponent<CachedLayer>(); layer && layer->Enabled()) return layer;
        if (object == canvas.GetGameObject()) break;
    }
    return nullptr;
}
} // namespace

void Canvas::DrawAll(SDL_Renderer* renderer) {
    if (!renderer) return;
    // All canvases are brought up to date before the first one draws.
    ForceUpdateCanvases();
    RenderQueue queue;
    for (Canvas* canvas : ActiveRootCanvases()) {
        Camera* cam = canvas->DrawCamera();
        // Overlay positions have y upwards and target pixels downwards: on a target 600 high, y =
        // 100 lands on row 500.
        Affine2D toPixels = cam ? cam->View().WorldToTargetPixels()
                                : Affine2D{1, 0, 0, -1, 0, static_cast<float>(canvas->TargetHeight())};
        queue.Begin(toPixels);
        FocusFrame frame = FindFocusFrame(*canvas);
        const auto& list = canvas->_drawList;
        const Vector2 targetSize = cam ? Vector2{static_cast<float>(cam->PixelWidth()), static_cast<float>(cam->PixelHeight())}
                                       : Vector2{static_cast<float>(canvas->TargetWidth()),
                                                 static_cast<float>(canvas->TargetHeight())};
        auto submit = [&](const DrawItem& item) {
            // An empty clip hides the graphic altogether, whereas no clip at all draws it
            // unrestricted.
            if (item.clip && (item.clip->w <= 0 || item.clip->h <= 0)) return;
            queue.SetClip(item.clip);
            UIDrawContext context{queue, ToAffine(item.graphic->GetTransform().LocalToWorldMatrix()), toPixels,
                                  item.alpha, SortKey{}, targetSize};
            item.graphic->Submit(context);
        };
        const bool layers = CachedLayer::Existing() > 0;
        for (std::size_t i = 0; i < list.size();) {
            // A cached layer's graphics are consecutive in the list (hierarchy order): one picture.
            if (CachedLayer* layer = layers ? LayerOf(*canvas, list[i].graphic) : nullptr) {
                std::size_t end = i + 1;
                while (end < list.size() && LayerOf(*canvas, list[end].graphic) == layer) ++end;
                // On false the layer has put nothing in the queue, so its parts are submitted one
                // by one, each with its own clip.
                if (!layer->Submit(renderer, queue, toPixels, &list[i], end - i))
                    for (std::size_t k = i; k < end; ++k) submit(list[k]);
                // The frame waits for the end of the run, since a picture cannot be split to put
                // it between two parts.
                if (frame.drawn && frame.after >= i && frame.after < end)
                    SubmitFocusFrame(*canvas, frame, queue, toPixels);
                i = end;
                continue;
            }
            submit(list[i]);
            if (frame.drawn && i == frame.after) SubmitFocusFrame(*canvas, frame, queue, toPixels);
            ++i;
        }
        // Flushed before the next canvas begins, so canvases later in the order cover this one.
        queue.Flush(renderer);
    }
}

} // namespace Engine::UI
