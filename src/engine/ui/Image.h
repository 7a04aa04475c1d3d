#pragma once
#include "engine/render/ISpriteDisplay.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or a plain rectangle without one) drawn over its rectangle, whole, nine-sliced or
// partly filled. Its preferred size is the sprite's native size.
class Image : public Graphic, public ISpriteDisplay, public ILayoutElement {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    // Radial: 0 from the top, going clockwise unless fillClockwise is off.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // Canvas units per sprite pixel follow the sprite's pixels per unit (100 is one to one).
    Vector2 NativeSize() const;
    void SetNativeSize();

    SpritePtr DisplayedSprite() const override { return sprite; }
    void SetDisplayedSprite(const SpritePtr& s) override { sprite = s; }

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

    void Submit(UIDrawContext& context) override;

private:
    float _fillAmount = 1;
};

} // namespace Engine::UI
