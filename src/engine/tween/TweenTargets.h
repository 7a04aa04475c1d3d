#pragma once
#include "platform/Math.h"

namespace Engine {

// What the object tweens look for on a scene object. Sprite renderers implement the colour
// target; interface images, labels and canvas groups implement it too (a canvas group keeps
// its alpha in the colour's a), and interface rectangles the anchored-position and size targets.
class ITweenColorTarget {
public:
    virtual ~ITweenColorTarget() = default;
    virtual Platform::Color TweenColor() const = 0;
    virtual void SetTweenColor(Platform::Color color) = 0;
};

class ITweenAnchoredPositionTarget {
public:
    virtual ~ITweenAnchoredPositionTarget() = default;
    virtual Platform::Vector2 TweenAnchoredPosition() const = 0;
    virtual void SetTweenAnchoredPosition(Platform::Vector2 position) = 0;
};

class ITweenSizeTarget {
public:
    virtual ~ITweenSizeTarget() = default;
    virtual Platform::Vector2 TweenSize() const = 0;
    virtual void SetTweenSize(Platform::Vector2 size) = 0;
};

} // namespace Engine
