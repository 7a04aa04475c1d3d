/*
 * Swaps the places of a set of rectangles and animates the moves. Shuffle records where they all
 * stand, draws a permutation with DrawOrder, then starts one tween per moving rectangle, and each
 * tween step asks PathPoint for the position. The drawing and the curve are free of interface
 * objects and can be used on their own.
 */
#include "ui/Shuffler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

namespace {
// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend the curve at its ends.
Platform::Vector2 CatmullRom(Platform::Vector2 p0, Platform::Vector2 p1, Platform::Vector2 p2, Platform::Vector2 p3,
                             float t) {
    const float t2 = t * t, t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}
} // namespace

std::vector<int> Shuffler::DrawOrder(int count) {
    std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    // Needed before the loop below: with fewer than two places the identity is the only order, and
    // the loop would never end.
    if (count < 2) return order;
    std::vector<int> identity = order;
    do {
        VXToolbox::ArrayToolbox::Shuffle(order, true);
    } while (order == identity);
    return order;
}

Platform::Vector2 Shuffler::PathPoint(Platform::Vector2 start, Platform::Vector2 bulge, Platform::Vector2 end,
                                      float t) {
    // The curve passes through the bulge at t = 0.5. For example, t = 0.25 is halfway along the
    // first segment and t = 0.75 halfway along the second.
    t = std::clamp(t, 0.0f, 1.0f);
    // Two segments of the five points start, start, bulge, end, end.
    if (t < 0.5f) return CatmullRom(start, start, bulge, end, t * 2);
    return CatmullRom(start, bulge, end, end, (t - 0.5f) * 2);
}

void Shuffler::Shuffle(const std::vector<Engine::UI::RectTransform*>& rects, float duration) {
    if (rects.empty()) return;
    // All places are read before anything moves. A null entry still takes a slot, so indexes here
    // match those in the drawn order.
    std::vector<Platform::Vector2> places;
    for (auto* rect : rects) places.push_back(rect ? rect->AnchoredPosition() : Platform::Vector2{});
    const std::vector<int> order = DrawOrder(static_cast<int>(rects.size()));
    for (std::size_t i = 0; i < rects.size(); ++i) {
        Engine::UI::RectTransform* rect = rects[i];
        const Platform::Vector2 start = places[i];
        const Platform::Vector2 end = places[static_cast<std::size_t>(order[i])];
        // The order differs from the identity as a whole, yet single entries may keep their index,
        // and two rectangles may share a place.
        if (!rect || (start.x == end.x && start.y == end.y)) continue;
        Platform::Vector2 direction{end.x - start.x, end.y - start.y};
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        if (length > 0) direction = {direction.x / length, direction.y / length};
        // The reach does not depend on the distance. From (0, 0) to (300, 0) with a reach of 100
        // and offsets of 20 and -40, the bulge lies at (120, -40).
        const float reach = VXToolbox::RandomToolbox::Range(80.0f, 150.0f);
        const Platform::Vector2 bulge{start.x + direction.x * reach + VXToolbox::RandomToolbox::Range(-50.0f, 50.0f),
                                      start.y + direction.y * reach + VXToolbox::RandomToolbox::Range(-150.0f, 250.0f)};
        Engine::GameObject* object = rect->GetGameObject();
        // Ends an earlier tween on this object, so that two of them don't write the same position.
        Engine::Tweens::Kill(object);
        Engine::ObjectTweens::Value(
            object, 0.0f, 1.0f, duration,
            [rect, start, bulge, end](float t) { rect->SetAnchoredPosition(PathPoint(start, bulge, end, t)); })
            ->SetEase(Engine::Ease::InOutCubic)
            .OnComplete([rect, end] { rect->SetAnchoredPosition(end); });
    }
}

} // namespace QOVA
