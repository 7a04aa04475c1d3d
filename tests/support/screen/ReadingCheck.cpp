/*
 * Walks the draw lists of the given canvases and reports labels drawn too small to read and images
 * showing a placeholder sprite. Each drawn item goes to the check for its type, and other graphics
 * are passed over. Both checks first drop what a player can't see, being disabled, nearly
 * transparent, masked away or off the screen, and then append a finding with the object's path to
 * the caller's list.
 */
#include "support/screen/ReadingCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace QOVATest::Screen {

namespace {

using Engine::UI::Canvas;
using Platform::Rect;

// Climbs from the object to its root, putting each parent's name in front, so the result reads
// root first, as in "Canvas/Menu/Title". A null object gives an empty path.
std::string PathTo(const Engine::GameObject* object) {
    std::string path;
    for (const Engine::Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        path = t->GetGameObject()->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

// The part of the item a player sees: inside its mask and on the screen; none when nothing is.
bool SeenPart(const Canvas::DrawItem& item, Rect r, Rect& seen) {
    const Rect screen{0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    // Cuts the rect by the mask, if there is one, then by the screen. A rect from x 0 to 100 under
    // a mask from 80 to 200 keeps x 80 and width 20. One that only touches an edge has no area
    // left and counts as unseen.
    for (const Rect* clip : {item.clipScreen ? &*item.clipScreen : nullptr, &screen}) {
        if (!clip) continue;
        const float x0 = std::max(r.xMin(), clip->xMin()), y0 = std::max(r.yMin(), clip->yMin());
        const float x1 = std::min(r.xMax(), clip->xMax()), y1 = std::min(r.yMax(), clip->yMax());
        if (x1 <= x0 || y1 <= y0) return false;
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    seen = r;
    return true;
}

// A label under something that is being scaled by a tween (a bubble bouncing in) is on its way
// to its size, not left small.
bool ScalingInOrOut(const Engine::GameObject* object) {
    // The object and its ancestors are all looked at, since a parent's scale shrinks the label
    // too. Both signs are needed on the same object: a scale away from 1 and a running tween. A
    // label left small with no tween is still reported.
    for (const Engine::Transform* t = &object->GetTransform(); t; t = t->Parent()) {
        const auto scale = t->LocalScale();
        if ((std::fabs(scale.x - 1) > 0.01f || std::fabs(scale.y - 1) > 0.01f) && Engine::Tweens::IsTweening(t->GetGameObject()))
            return true;
    }
    return false;
}

void CheckText(const std::string& screen, Engine::UI::Label& label, const Canvas::DrawItem& item,
               std::vector<Finding>& out) {
    if (!label.IsActiveAndEnabled() || label.Text().empty() || label.maxVisibleCharacters == 0) return;
    // The item's alpha and the label's own multiply: 0.5 and 0.01 give 0.005, too faint to judge.
    if (item.alpha * label.GetColor().a <= 0.01f) return;
    auto* rt = label.Rectangle();
    if (!rt) return;
    Rect seen;
    if (!SeenPart(item, rt->ScreenRect(), seen)) return;
    const Platform::Vector2 box = rt->Size();
    if (box.y <= 0) return; // sized by its text: its scale is its parent's, met there
    // The ratio of the height on screen to the height in layout units turns the font size into
    // pixels: size 20 in a box 50 high, drawn 25 high, shows at 10. The division needs the
    // zero-height exit above.
    const float shown = label.EffectiveFontSize() * rt->ScreenRect().height / box.y;
    // Collapsed to nothing is a label scaling in or out, not one left small.
    if (shown < 1 || shown >= LegiblePixels() - 0.5f || ScalingInOrOut(label.GetGameObject())) return;
    out.push_back({screen, PathTo(label.GetGameObject()), label.Text(),
                   "text drawn " + std::to_string(static_cast<int>(std::lround(shown))) + " px high, under the " +
                       std::to_string(static_cast<int>(std::lround(LegiblePixels()))) + " px a player reads"});
}

void CheckIcon(const std::string& screen, Engine::UI::Image& image, const Canvas::DrawItem& item,
               std::vector<Finding>& out) {
    // Only placeholder sprites go on from here; an image with no sprite at all is not a finding.
    if (!image.IsActiveAndEnabled() || !image.sprite || !image.sprite->IsPlaceholder()) return;
    if (item.alpha * image.GetColor().a <= 0.05f) return;
    auto* rt = image.Rectangle();
    Rect seen;
    if (!rt || !SeenPart(item, rt->ScreenRect(), seen)) return;
    out.push_back({screen, PathTo(image.GetGameObject()), {},
                   "icon " + image.sprite->Name() + " drawn as a stand-in, not its picture"});
}

} // namespace

// The limit is the label class's own, so the check follows it if it changes.
float LegiblePixels() { return Engine::UI::Label::LegibleScreenPixels(); }

void CheckReading(const std::string& screen, const std::vector<Canvas*>& canvases, std::vector<Finding>& out) {
    for (Canvas* canvas : canvases)
        for (const Canvas::DrawItem& item : canvas->DrawList()) {
            if (auto* label = dynamic_cast<Engine::UI::Label*>(item.graphic))
                CheckText(screen, *label, item, out);
            else if (auto* image = dynamic_cast<Engine::UI::Image*>(item.graphic))
                CheckIcon(screen, *image, item, out);
        }
}

} // namespace QOVATest::Screen
