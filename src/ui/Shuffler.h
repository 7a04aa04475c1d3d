#pragma once
#include <vector>

#include "platform/Math.h"

namespace Engine::UI {
class RectTransform;
}

namespace QOVA {

// Shell-game shuffling of interface rectangles: their anchored places are permuted (never into
// the same order) and each rectangle that changes place travels there along a curved path.
class Shuffler {
public:
    static void Shuffle(const std::vector<Engine::UI::RectTransform*>& rects, float duration);
    // The permutation of `count` places Shuffle would apply: a deterministic shuffle, drawn again
    // until it differs from the identity (for more than one place).
    static std::vector<int> DrawOrder(int count);
    // A point of the path start, start, bulge, end, end at t in [0, 1] (a Catmull-Rom curve).
    static Platform::Vector2 PathPoint(Platform::Vector2 start, Platform::Vector2 bulge, Platform::Vector2 end,
                                       float t);
};

} // namespace QOVA
