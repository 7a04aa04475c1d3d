/*
 * Draws a translucent rectangle but leaves out the pixels that opaque covers will hide, so those
 * are not blended for nothing. Covers are registered beforehand and judged anew at each Submit.
 * The rectangle is turned into a pixel box, each usable cover is cut out of it, and the remaining
 * boxes are queued as plain quads. When the image is not a plain, unturned, translucent fill, the
 * ordinary Image drawing takes over.
 */
#include "shell/ScreenDimImage.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

namespace ScreenDimPixels {
// Edges in target pixels, with x1 and y1 just past the last pixel, so boxes that share an edge do
// not overlap.
struct Box {
    float x0, y0, x1, y1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// The whole pixels a plain unturned rectangle fills, worked out as the render queue works out its fill:
// the corners through the graphic's world and the target's pixels, the bounds rounded. None when turned.
std::optional<Box> Filled(const Platform::Rect& local, const Engine::Affine2D& world, const Engine::Affine2D& toPixels) {
    const Platform::Vector2 corners[4] = {
        {local.xMin(), local.yMin()}, {local.xMax(), local.yMin()}, {local.xMax(), local.yMax()}, {local.xMin(), local.yMax()}};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int k = 0; k < 4; ++k) {
        const Platform::Vector2 p = toPixels.Apply(world.Apply(corners[k]));
        // The bounds start from the first corner; starting from zero would stretch every box to
        // the origin.
        if (k == 0) {
            minX = maxX = p.x;
            minY = maxY = p.y;
        }
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        if (k > 0) {
            // Each corner shares x or y with the one before: an unturned rectangle.
            const Platform::Vector2 q = toPixels.Apply(world.Apply(corners[k - 1]));
            // The comparison is exact, so even a slight turn gives no box. Three edges are enough,
            // since an affine map keeps opposite sides parallel.
            if (p.x != q.x && p.y != q.y) return std::nullopt;
        }
    }
    // Edges at 10.4 and 20.6 become 10 and 21. A sliver whose two edges round to the same pixel is
    // empty and gives no box.
    Box box{std::round(minX), std::round(minY), std::round(maxX), std::round(maxY)};
    if (box.Empty()) return std::nullopt;
    return box;
}

// `from` less `hole`, as up to four boxes that do not overlap.
void Subtract(const Box& from, const Box& hole, std::vector<Box>& out) {
    const Box cut{std::max(from.x0, hole.x0), std::max(from.y0, hole.y0), std::min(from.x1, hole.x1),
                  std::min(from.y1, hole.y1)};
    if (cut.Empty()) {
        out.push_back(from);
        return;
    }
    // Full-width strips above and below the cut, then the pieces left and right of it. Taking
    // 20,30 to 60,80 out of 0,0 to 100,100 leaves areas of 3000, 2000, 1000 and 2000, which is
    // 10000 less the 2000 cut. A hole over the whole box leaves nothing.
    const Box parts[4] = {{from.x0, from.y0, from.x1, cut.y0},
                          {from.x0, cut.y1, from.x1, from.y1},
                          {from.x0, cut.y0, cut.x0, cut.y1},
                          {cut.x1, cut.y0, from.x1, cut.y1}};
    for (const Box& part : parts)
        if (!part.Empty()) out.push_back(part);
}

// Whether the cover shows at full strength, unclipped, in its own canvas's drawing.
bool ShowsWhole(const Engine::UI::Image& cover) {
    // The test leans towards no: a wrong yes would leave undimmed pixels showing, while a no
    // merely dims pixels that end up hidden. A sprite is refused because its pixels may be
    // transparent.
    if (!cover.IsActiveAndEnabled() || cover.sprite || cover.type != Engine::UI::ImageType::Simple) return false;
    if (cover.GetColor().a < 1 || cover.CrossFadeTint().a < 1) return false;
    // Starts at the cover's own object and goes up to the top, as a fade or mask on any ancestor
    // affects it. A mask counts even if it would clip nothing.
    for (Engine::Transform* t = &cover.GetTransform(); t; t = t->Parent()) {
        Engine::GameObject* object = t->GetGameObject();
        if (auto* group = object->GetComponent<Engine::UI::CanvasGroup>(); group && group->alpha < 1) return false;
        if (object->GetComponent<Engine::UI::RectMask>()) return false;
    }
    return true;
}
} // namespace ScreenDimPixels

// A cover must be drawn after the dim; Submit compares canvases but not the order within one.
// Adding a cover twice changes no pixels, though it counts twice in `_coversUsed`.
void ScreenDimImage::AddCover(Engine::UI::Image* cover) {
    if (cover && cover != this) _covers.emplace_back(cover);
}

void ScreenDimImage::AddCoversUnder(Engine::GameObject* root, float smallestShare) {
    Engine::UI::RectTransform* own = Rectangle();
    if (!root || !own) return;
    const float area = own->GetRect().width * own->GetRect().height;
    for (Engine::UI::Image* image : root->GetComponentsInChildren<Engine::UI::Image>(true)) {
        if (image == this || image->sprite) continue;
        Engine::UI::RectTransform* rect = image->Rectangle();
        if (!rect) continue;
        const Platform::Rect r = rect->GetRect();
        // Areas are compared in local units, without scale. For a dim of 1000 by 500 and a share
        // of 0.25, an image needs at least 125000, such as 500 by 250. Inactive images are taken
        // too, since Submit checks activity each time.
        if (r.width * r.height >= smallestShare * area && image->GetColor().a >= 1) AddCover(image);
    }
}

void ScreenDimImage::Submit(Engine::UI::UIDrawContext& context) {
    _coversUsed = 0;
    Engine::UI::RectTransform* rect = Rectangle();
    const Platform::Color color = DrawColor(context);
    std::optional<ScreenDimPixels::Box> whole;
    // At full strength or fully transparent there is no blending to save, so those cases go the
    // ordinary way.
    if (rect && !sprite && type == Engine::UI::ImageType::Simple && color.a > 0 && color.a < 1)
        whole = ScreenDimPixels::Filled(rect->GetRect(), context.world, context.toPixels);
    if (!whole) {
        Image::Submit(context);
        return;
    }
    std::vector<ScreenDimPixels::Box> pieces{*whole}, next;
    Engine::UI::Canvas* canvas = GetComponentInParent<Engine::UI::Canvas>();
    for (const auto& ref : _covers) {
        Engine::UI::Image* cover = ref.Get();
        // A cover in another canvas might be drawn before the dim.
        if (!cover || !ScreenDimPixels::ShowsWhole(*cover) || cover->GetComponentInParent<Engine::UI::Canvas>() != canvas)
            continue;
        Engine::UI::RectTransform* coverRect = cover->Rectangle();
        if (!coverRect) continue;
        // The cover goes through the same pixel transform and rounding as the dim, so a hole ends
        // on the pixel edges worked out for the cover's own fill.
        const std::optional<ScreenDimPixels::Box> hole = ScreenDimPixels::Filled(
            coverRect->GetRect(), Engine::ToAffine(cover->GetTransform().LocalToWorldMatrix()), context.toPixels);
        if (!hole) continue;
        next.clear();
        // Each hole is cut from what the earlier ones left, so overlapping covers cause no trouble
        // and the pieces stay separate.
        for (const auto& piece : pieces) ScreenDimPixels::Subtract(piece, *hole, next);
        pieces.swap(next);
        ++_coversUsed;
    }
    // The pieces never overlap, which matters because a pixel blended twice would come out darker.
    // If the covers hide everything, nothing is queued.
    for (const auto& p : pieces)
        context.queue.AddPixelQuad(nullptr, SDL_FRect{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0}, color, color, context.key);
}

} // namespace QOVA
