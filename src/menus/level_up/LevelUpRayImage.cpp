#include "menus/level_up/LevelUpRayImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace QOVA {

namespace LevelUpRayRows {

// The pixel rows a turned bar covers, each as the run of pixels the renderer's own triangles would
// cover (those whose lower right corner lies inside it), runs that repeat on the next row joined
// into one. Upright rows are plain fills, which the window blends many
// times faster than the renderer fills a turned triangle. False when the bar is too tall to be worth it.
bool Submit(Engine::UI::UIDrawContext& context, const Platform::Rect& local, Platform::Color color) {
    const Engine::Affine2D map = context.toPixels * context.world;
    const Platform::Vector2 corners[4] = {map.Apply({local.xMin(), local.yMin()}), map.Apply({local.xMax(), local.yMin()}),
                                          map.Apply({local.xMax(), local.yMax()}), map.Apply({local.xMin(), local.yMax()})};
    float top = corners[0].y, bottom = corners[0].y;
    for (const auto& p : corners) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    const int firstRow = static_cast<int>(std::floor(top)) - 1, endRow = static_cast<int>(std::ceil(bottom));
    if (!(endRow > firstRow) || endRow - firstRow > 4096) return false;
    int runStart = 0, runFrom = 0, runTo = 0;
    bool open = false;
    auto close = [&](int row) {
        if (open)
            context.queue.AddPixelQuad(nullptr,
                                       {static_cast<float>(runFrom), static_cast<float>(runStart),
                                        static_cast<float>(runTo - runFrom), static_cast<float>(row - runStart)},
                                       color, color, context.key);
        open = false;
    };
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 1;
        float left = INFINITY, right = -INFINITY;
        for (int k = 0; k < 4; ++k) {
            const Platform::Vector2 a = corners[k], b = corners[(k + 1) % 4];
            if ((a.y <= y) == (b.y <= y)) continue; // the edge does not cross this row's centre
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            left = std::min(left, x), right = std::max(right, x);
        }
        const int from = left <= right ? static_cast<int>(std::ceil(left) - 1) : 0;
        const int to = left <= right ? static_cast<int>(std::ceil(right) - 1) : 0;
        if (to <= from) {
            close(row);
            continue;
        }
        if (open && from == runFrom && to == runTo) continue;
        close(row);
        open = true, runStart = row, runFrom = from, runTo = to;
    }
    close(endRow);
    return true;
}

} // namespace LevelUpRayRows

int LevelUpRayImage::Pieces(float width, float height) {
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
    const bool upright = (std::fabs(map.b) < 1e-4f && std::fabs(map.c) < 1e-4f) ||
                         (std::fabs(map.a) < 1e-4f && std::fabs(map.d) < 1e-4f);
    if (!upright && LevelUpRayRows::Submit(context, local, color)) return;
    const int pieces = Pieces(local.width, local.height);
    // Each cut is worked out once, so neighbouring pieces share their corners exactly.
    float from = local.xMin();
    for (int k = 1; k <= pieces; ++k) {
        const float to = k == pieces ? local.xMax()
                                     : local.xMin() + local.width * static_cast<float>(k) / static_cast<float>(pieces);
        AddQuad(context, nullptr, {from, local.yMin(), to - from, local.height}, {0, 0, 1, 1}, color);
        from = to;
    }
}

} // namespace QOVA
