/*
 * Draws a ray as a solid bar and picks the way by its angle on screen. A turned bar is first
 * offered to the queue as one row-by-row fill; upright bars, and turned ones the queue declines,
 * are cut along their length into short quads. With a sprite, or without a rectangle, the base
 * image draws instead.
 */
#include "menus/level_up/LevelUpRayImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace QOVA {

int LevelUpRayImage::Pieces(float width, float height) {
    // Written as a negated test so that NaN also gives one piece. A 900 by 70 bar gives 12.86,
    // rounded to 13 pieces.
    if (!(width > 0) || !(height > 0)) return 1;
    return std::clamp(static_cast<int>(std::lround(width / height)), 1, 64);
}

void LevelUpRayImage::Submit(Engine::UI::UIDrawContext& context) {
    Engine::UI::RectTransform* rect = Rectangle();
    if (sprite || !rect) {
        Image::Submit(context);
        return;
    }
    const Platform::Rect local = rect->GetRect();
    const Platform::Color color = DrawColor(context);
    if (color.a <= 0 || local.width <= 0 || local.height <= 0) return;
    // An upright bar is one fill already; a turned one goes row by row.
    const Engine::Affine2D map = context.toPixels * context.world;
    // Quarter turns count as upright too: at 0 or 180 degrees b and c vanish, at 90 or 270 a and d
    // do.
    const bool upright = (std::fabs(map.b) < 1e-4f && std::fabs(map.c) < 1e-4f) ||
                         (std::fabs(map.a) < 1e-4f && std::fabs(map.d) < 1e-4f);
    if (!upright) {
        const Platform::Vector2 corners[4] = {map.Apply({local.xMin(), local.yMin()}), map.Apply({local.xMax(), local.yMin()}),
                                              map.Apply({local.xMax(), local.yMax()}), map.Apply({local.xMin(), local.yMax()})};
        if (context.queue.AddRowFill(corners, color, context.key)) return;
    }
    const int pieces = Pieces(local.width, local.height);
    // Each cut is worked out once, so neighbouring pieces share their corners exactly.
    float from = local.xMin();
    for (int k = 1; k <= pieces; ++k) {
        // The last cut takes xMax itself, so rounding cannot leave the bar short of its end.
        const float to = k == pieces ? local.xMax()
                                     : local.xMin() + local.width * static_cast<float>(k) / static_cast<float>(pieces);
        AddQuad(context, nullptr, {from, local.yMin(), to - from, local.height}, {0, 0, 1, 1}, color);
        from = to;
    }
}

} // namespace QOVA
