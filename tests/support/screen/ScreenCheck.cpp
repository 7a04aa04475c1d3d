#include "support/screen/ScreenCheck.h"
#include "support/screen/ReadingCheck.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextBlock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace QOVATest::Screen {

namespace {

using Engine::UI::Canvas;
using Engine::UI::Graphic;
using Engine::UI::Label;
using Platform::Rect;

// Glyph boxes carry the font's line gap; a line this much taller than its box still reads whole.
constexpr float kSlackUnits = 2;
constexpr float kLineSlack = 0.3f;
// Below this many screen pixels a letter is a smudge, even in a small test window.

std::string PathOf(const Engine::GameObject* object) {
    std::string path;
    for (const Engine::Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent())
        path = t->GetGameObject()->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string Visible(const std::string& text, bool rich) {
    if (!rich) return text;
    static const std::regex tag("<[^<>]*>");
    return std::regex_replace(text, tag, "");
}

// What a player would read as a key or a symbol the game forgot to resolve.
std::string Unresolved(const std::string& shown) {
    static const std::regex key("(^|[^A-Za-z0-9_&])(#[A-Za-z][A-Za-z0-9_]*)");
    static const std::regex symbol("(^|[^A-Za-z0-9_.])(@[A-Za-z][A-Za-z0-9_]*(/[A-Za-z0-9_]+)?)");
    std::smatch m;
    if (std::regex_search(shown, m, key)) return m[2];
    if (std::regex_search(shown, m, symbol)) return m[2];
    return {};
}

// The text's laid-out size in canvas units at the label's own settings.
Platform::Vector2 TextSize(Label& label, float wrapWidth) {
    Engine::TextStyle style;
    style.fontSize = std::max(1, static_cast<int>(std::lround(label.EffectiveFontSize())));
    style.wrapWidth = wrapWidth;
    style.lineSpacing = label.lineSpacing;
    style.richText = label.richText;
    style.bold = label.bold;
    style.italic = label.italic;
    style.outlineWidth = label.outlineWidth;
    Engine::TextBlock block;
    block.SetText(label.Text());
    block.SetStyle(style);
    return block.Size();
}

Rect ScreenBounds() {
    return {0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
           inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

std::string Num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

void CheckLabel(const std::string& screen, Label& label, const Canvas::DrawItem& item, std::vector<Finding>& out) {
    if (label.Text().empty() || label.maxVisibleCharacters == 0) return;
    if (item.alpha * label.GetColor().a <= 0.01f) return;
    auto* rt = label.Rectangle();
    if (!rt) return;
    const std::string object = PathOf(label.GetGameObject());
    const std::string shown = Visible(label.Text(), label.richText);
    if (std::string raw = Unresolved(shown); !raw.empty())
        out.push_back({screen, object, label.Text(), "unresolved \"" + raw + "\""});

    Rect screenRect = rt->ScreenRect();
    // Under a mask only the part inside it is seen (a scrolling line, a list).
    if (item.clipScreen) {
        const Rect& c = *item.clipScreen;
        const float x0 = std::max(screenRect.xMin(), c.xMin()), y0 = std::max(screenRect.yMin(), c.yMin());
        const float x1 = std::min(screenRect.xMax(), c.xMax()), y1 = std::min(screenRect.yMax(), c.yMax());
        if (x1 <= x0 || y1 <= y0) return;
        if (x1 - x0 < screenRect.width - 0.5f || y1 - y0 < screenRect.height - 0.5f) {
            screenRect = {x0, y0, x1 - x0, y1 - y0};
            if (!Inside(screenRect, ScreenBounds(), 2))
                out.push_back({screen, object, label.Text(), "text box runs off the screen"});
            return; // a masked line is meant to run past its box
        }
    }
    // Wholly off screen is hidden on purpose (a panel waiting to slide in).
    if (!Overlaps(screenRect, ScreenBounds())) return;
    if (!Inside(screenRect, ScreenBounds(), 2))
        out.push_back({screen, object, label.Text(), "text box runs off the screen"});

    const Platform::Vector2 box = rt->Size();
    if (box.x <= 0 || box.y <= 0) return; // sized by its text (a fitter or a layout)
    // Text drawn too small to read is the reading check's to find.
    const float wrap = label.wordWrapping ? std::max(1.0f, box.x) : 0;
    const Platform::Vector2 size = TextSize(label, wrap);
    const float lineSlack = kSlackUnits + kLineSlack * label.EffectiveFontSize();
    // A wrapped line may end in a space or a stop that hangs past the edge.
    const float widthSlack = label.wordWrapping ? lineSlack : kSlackUnits;
    if (size.x > box.x + widthSlack)
        out.push_back({screen, object, label.Text(),
                       "text " + Num(size.x) + " wide in a box " + Num(box.x) + " wide at size " +
                           Num(label.EffectiveFontSize())});
    else if (size.y > box.y + lineSlack)
        out.push_back({screen, object, label.Text(),
                       "text " + Num(size.y) + " high in a box " + Num(box.y) + " high at size " +
                           Num(label.EffectiveFontSize()) + (label.wordWrapping ? " (wrapped)" : "")});
}

// A control is covered when something later in the drawing, not part of it and taking the
// pointer, hides every part of it.
bool Covered(const Engine::UI::Selectable& control, const Rect& area, const std::vector<Canvas*>& canvases,
             Canvas* own, std::size_t ownIndex, std::string& by) {
    bool after = false;
    for (Canvas* canvas : canvases) {
        const auto& list = canvas->DrawList();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (canvas == own && i == ownIndex) {
                after = true;
                continue;
            }
            if (!after) continue;
            const auto& item = list[i];
            Graphic* g = item.graphic;
            if (!g->raycastTarget || !item.blocksRaycasts || item.alpha * g->GetColor().a < 0.5f) continue;
            if (g->GetTransform().IsChildOf(&control.GetTransform())) continue;
            auto* rt = g->Rectangle();
            if (!rt) continue;
            Rect r = rt->ScreenRect();
            if (item.clipScreen) {
                const Rect& c = *item.clipScreen;
                const float x0 = std::max(r.xMin(), c.xMin()), y0 = std::max(r.yMin(), c.yMin());
                const float x1 = std::min(r.xMax(), c.xMax()), y1 = std::min(r.yMax(), c.yMax());
                r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
            }
            // A click-catcher over the whole screen is a message standing in front: what it covers is
            // not in play until it goes.
            if (Inside(ScreenBounds(), r, 0.5f)) continue;
            if (Inside(area, r, 0.5f)) {
                by = PathOf(g->GetGameObject());
                return true;
            }
        }
        if (canvas == own) after = true;
    }
    return false;
}

void CheckControls(const std::string& screen, const std::vector<Canvas*>& canvases, std::vector<Finding>& out) {
    for (Engine::UI::Selectable* control : Engine::UI::Selectable::AllSelectables()) {
        if (!control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
        if (!Engine::UI::ModalPanel::Allows(control->GetGameObject())) continue;
        Graphic* g = control->targetGraphic.Get();
        if (!g) g = control->GetComponent<Graphic>();
        // Find where it was drawn; a control that drew nothing this frame is not seen.
        Canvas* own = nullptr;
        std::size_t index = 0;
        float alpha = 0;
        std::optional<Rect> clip;
        for (Canvas* canvas : canvases) {
            const auto& list = canvas->DrawList();
            for (std::size_t i = 0; i < list.size() && !own; ++i)
                if (list[i].graphic == g) {
                    own = canvas;
                    index = i;
                    alpha = list[i].alpha;
                    clip = list[i].clipScreen;
                }
        }
        if (!own || alpha <= 0.01f) continue;
        auto* rt = Engine::UI::RectTransform::Of(control->GetGameObject());
        if (!rt) continue;
        Rect area = rt->ScreenRect();
        // In a scroll view only the part inside its mask is in play; scrolled out of it is fine.
        if (clip) {
            const float x0 = std::max(area.xMin(), clip->xMin()), y0 = std::max(area.yMin(), clip->yMin());
            const float x1 = std::min(area.xMax(), clip->xMax()), y1 = std::min(area.yMax(), clip->yMax());
            if (x1 <= x0 || y1 <= y0) continue;
            area = {x0, y0, x1 - x0, y1 - y0};
        }
        const std::string object = PathOf(control->GetGameObject());
        if (!Inside(area, ScreenBounds(), 2)) {
            out.push_back({screen, object, {}, "control is not wholly on screen"});
            continue;
        }
        std::string by;
        if (Covered(*control, area, canvases, own, index, by))
            out.push_back({screen, object, {}, "control is wholly covered by " + by});
    }
}

// ---- covering ----
// What a player must read or press (the text of a visible label, a control in play) shows whole:
// nothing drawn over it hides any of it. Not counted: whatever fills the whole screen (a backdrop or
// a dimmer in front: all under it is out of play until it goes), a control's own drawings over it
// (its label, an icon or badge on its face), a text's copy drawn over its shadow, a face wholly
// hidden by its own widget's cover (a card lying face down, a gift in its box), and a drawing turned
// at an angle (its box is no measure of what it covers). Only what is drawn counts: a click-catcher
// that draws nothing hides nothing.

// Overlaps thinner than this many screen pixels are a shape's soft edge, not a cover.
constexpr float kCoverPixels = 3;
// Over a control, a sliver this thin of its size is where two rounded shapes touch.
constexpr float kControlSliver = 0.1f;
// Over text, a cover must reach this far into a line (of the letters' size) to hide letters.
constexpr float kTextDepth = 0.3f;
// Fainter than this, a drawing over text still lets it read (a glint, a shadow).
constexpr float kCoverAlpha = 0.25f;

Rect Clipped(Rect r, const Canvas::DrawItem& item) {
    if (!item.clipScreen) return r;
    const Rect& c = *item.clipScreen;
    const float x0 = std::max(r.xMin(), c.xMin()), y0 = std::max(r.yMin(), c.yMin());
    const float x1 = std::min(r.xMax(), c.xMax()), y1 = std::min(r.yMax(), c.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a label's letters are on screen: its text's laid-out size placed in its box by its
// alignment (a box wider than its words leaves its margins free).
std::optional<Rect> TextArea(Label& label, const Canvas::DrawItem& item) {
    if (label.Text().empty() || label.maxVisibleCharacters == 0) return std::nullopt;
    if (item.alpha * label.GetColor().a <= 0.01f) return std::nullopt;
    auto* rt = label.Rectangle();
    if (!rt) return std::nullopt;
    const Rect box = rt->ScreenRect();
    const Platform::Vector2 size = rt->Size();
    Rect area = box;
    if (size.x > 0 && size.y > 0 && box.width > 0 && box.height > 0) {
        const Platform::Vector2 text = TextSize(label, label.wordWrapping ? std::max(1.0f, size.x) : 0);
        // A wrapped block is as wide as its box; its longest line is at most the text unwrapped.
        const float across = label.wordWrapping ? std::min(text.x, TextSize(label, 0).x) : text.x;
        const float sx = box.width / size.x, sy = box.height / size.y;
        const float w = std::min(box.width, across * sx), h = std::min(box.height, text.y * sy);
        float x = box.x, y = box.y;
        if (label.alignment == Engine::TextAlignment::Center) x += (box.width - w) / 2;
        if (label.alignment == Engine::TextAlignment::Right) x += box.width - w;
        if (label.verticalAlignment == Engine::TextVerticalAlignment::Middle) y += (box.height - h) / 2;
        if (label.verticalAlignment == Engine::TextVerticalAlignment::Top) y += box.height - h;
        area = {x, y, w, h};
    }
    area = Clipped(area, item);
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    return area;
}

// What a drawing hides on screen, when it draws anything a player sees.
std::optional<Rect> DrawnArea(const Canvas::DrawItem& item) {
    Graphic* g = item.graphic;
    if (!g->IsActiveAndEnabled() || item.alpha * g->GetColor().a < kCoverAlpha) return std::nullopt;
    if (auto* label = dynamic_cast<Label*>(g)) return TextArea(*label, item);
    const bool draws = dynamic_cast<Engine::UI::Image*>(g) ||
                       (dynamic_cast<Engine::UI::RawImage*>(g) &&
                        (static_cast<Engine::UI::RawImage*>(g)->texture || static_cast<Engine::UI::RawImage*>(g)->renderTexture));
    if (!draws) return std::nullopt;
    auto* rt = g->Rectangle();
    if (!rt) return std::nullopt;
    Rect r = Clipped(rt->ScreenRect(), item);
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return r;
}

// Whether the rectangle lies square on the screen (not turned), so its box is what it covers.
bool Square(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners(); // bottom left, top left, top right, bottom right
    const float dx = corners[1].x - corners[0].x, dy = corners[3].y - corners[0].y;
    const float h = corners[1].y - corners[0].y, w = corners[3].x - corners[0].x;
    return std::fabs(dx) <= 0.02f * std::fabs(h) + 0.01f && std::fabs(dy) <= 0.02f * std::fabs(w) + 0.01f;
}

// How many levels up from `object` its lowest common ancestor with `other` is (a large number when none).
int LevelsToCommonAncestor(const Engine::GameObject* object, const Engine::GameObject* other) {
    int levels = 0;
    for (const Engine::Transform* t = &object->GetTransform(); t; t = t->Parent(), ++levels)
        if (other->GetTransform().IsChildOf(t)) return levels;
    return 1 << 20;
}

// The control a drawing belongs to: the nearest selectable at or above it.
const Engine::GameObject* ControlOf(const Engine::GameObject* object) {
    for (const Engine::Transform* t = &object->GetTransform(); t; t = t->Parent())
        if (t->GetGameObject()->GetComponent<Engine::UI::Selectable>()) return t->GetGameObject();
    return nullptr;
}

bool InPlay(const Engine::UI::Selectable& control) {
    return control.IsActiveAndEnabled() && control.IsInteractable() &&
           Engine::UI::ModalPanel::Allows(control.GetGameObject());
}

void CheckCovering(const std::string& screen, const std::vector<Canvas*>& canvases, std::vector<Finding>& out) {
    struct Drawn {
        const Canvas::DrawItem* item;
        Rect area;
    };
    // Everything drawn, back to front, and the catchers over the whole screen that take what lies
    // under them out of play (a pop-up's way out), though they draw nothing. A wait's catcher (a
    // line's "tap to continue") is not one: what the line covers is still the screen's.
    std::vector<Drawn> drawn;
    std::vector<std::size_t> catchers; // the number of drawings before each
    for (Canvas* canvas : canvases)
        for (const Canvas::DrawItem& item : canvas->DrawList()) {
            if (auto area = DrawnArea(item); area && Overlaps(*area, ScreenBounds())) drawn.push_back({&item, *area});
            Graphic* g = item.graphic;
            auto* rect = g->Rectangle();
            if (!g->raycastTarget || !item.blocksRaycasts || !rect || !Inside(ScreenBounds(), rect->ScreenRect(), 0.5f))
                continue;
            auto* button = g->GetComponent<Engine::UI::Button>();
            if (!(button && button->endsWaitOnSubmit)) catchers.push_back(drawn.size());
        }
    const Rect screenRect = ScreenBounds();
    std::set<std::pair<std::string, std::string>> told;
    // `minW` and `minH`: how far a cover must reach into the area, across and up, to hide some of it.
    auto check = [&](std::size_t index, const Rect& area, const Engine::GameObject* own, bool decorationsAreOwn,
                     float minW, float minH, const std::string& object, const std::string& text, const char* what) {
        const Engine::GameObject* subject = drawn[index].item->graphic->GetGameObject();
        const auto* subjectLabel = dynamic_cast<const Label*>(drawn[index].item->graphic);
        for (std::size_t before : catchers)
            if (before > index) return;
        for (std::size_t j = index + 1; j < drawn.size(); ++j) {
            Graphic* coverGraphic = drawn[j].item->graphic;
            const Engine::GameObject* cover = coverGraphic->GetGameObject();
            if (own && cover->GetTransform().IsChildOf(&own->GetTransform())) continue;
            const Rect& r = drawn[j].area;
            // A backdrop over the whole screen: all under it is out of play.
            if (Inside(screenRect, r, 0.5f)) return;
            if (auto* rect = coverGraphic->Rectangle(); rect && !Square(*rect)) continue;
            // The text over its own shadow.
            if (auto* coverLabel = dynamic_cast<const Label*>(coverGraphic);
                coverLabel && subjectLabel && coverLabel->Text() == subjectLabel->Text())
                continue;
            // A face hidden whole by a cover of its own small widget lies face down on purpose.
            if (Inside(area, r, 0.5f) && LevelsToCommonAncestor(subject, cover) <= 3) return;
            // A badge or icon set on a control's face (not a control itself) is part of the control.
            if (decorationsAreOwn && Inside(r, area, 0.5f) && !ControlOf(cover)) continue;
            const float w = std::min(area.xMax(), r.xMax()) - std::max(area.xMin(), r.xMin());
            const float h = std::min(area.yMax(), r.yMax()) - std::max(area.yMin(), r.yMin());
            if (w < std::max(kCoverPixels, minW) || h < std::max(kCoverPixels, minH)) continue;
            const std::string by = PathOf(cover);
            if (told.insert({object, by}).second)
                out.push_back({screen, object, text, std::string(what) + " is covered by " + by});
            if (std::getenv("QOVA_COVER_DEBUG"))
                std::printf("COVER %s [%.0f %.0f %.0f %.0f] by %s [%.0f %.0f %.0f %.0f]\n", object.c_str(), area.x, area.y,
                            area.width, area.height, by.c_str(), r.x, r.y, r.width, r.height);
            return;
        }
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Graphic* g = drawn[i].item->graphic;
        const Engine::GameObject* object = g->GetGameObject();
        if (!Engine::UI::ModalPanel::Allows(object)) continue; // behind an open panel, out of play
        const Engine::GameObject* owner = ControlOf(object);
        if (auto* label = dynamic_cast<Label*>(g)) {
            // Half a letter across, a third of a line up.
            float letters = label->EffectiveFontSize();
            if (auto* rt = label->Rectangle(); rt && rt->Size().y > 0) letters *= rt->ScreenRect().height / rt->Size().y;
            check(i, drawn[i].area, object, false, kTextDepth * letters, kTextDepth * letters, PathOf(object),
                  label->Text(), "text");
            continue;
        }
        // A control, by the drawing that is its face.
        auto* control = owner ? owner->GetComponent<Engine::UI::Selectable>() : nullptr;
        if (!control || !InPlay(*control)) continue;
        Graphic* face = control->targetGraphic.Get();
        if (face ? face != g : owner != object) continue;
        const Rect& area = drawn[i].area;
        check(i, area, owner, true, kControlSliver * area.width, kControlSliver * area.height, PathOf(owner), {},
              "control");
    }
}

// ---- people ----
// A person is a character rig: its parts are objects named after their record, "<Kind> <set>
// <type> <index> <sorting>" ("Head first Skin 0 Default"), drawn in the world or mirrored into the
// interface under the same names. A person a player sees has a head and a face: the head, eyes and
// mouth are drawn where the rest of the person is. Something drawn in a person's place by a
// stand-in ("...StandIn") is a box, not a person.

bool IsRigPart(const std::string& name) {
    static const std::regex part("^[A-Za-z]+ (first|second|overlay) [A-Za-z]+ [0-9]+ [A-Za-z]+$");
    return std::regex_match(name, part);
}

bool IsStandIn(const std::string& name) {
    return name.size() > 7 && name.compare(name.size() - 7, 7, "StandIn") == 0;
}

// The stand-in an object is part of: itself or an ancestor named "...StandIn", or, in the
// interface, a shape named "Head" beside a shape named "Body" (a head-and-body drawn in place of a
// person). None when it is neither.
const Engine::GameObject* StandInOf(const Engine::GameObject* object, bool interface) {
    for (const Engine::Transform* t = &object->GetTransform(); t; t = t->Parent())
        if (IsStandIn(t->GetGameObject()->Name())) return t->GetGameObject();
    if (!interface || object->Name() != "Head") return nullptr;
    const Engine::Transform* parent = object->GetTransform().Parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const Engine::GameObject* sibling = parent->GetChild(i)->GetGameObject();
        if (sibling->Name() == "Body" && sibling->ActiveInHierarchy()) return parent->GetGameObject();
    }
    return nullptr;
}

struct PersonParts {
    int drawn = 0;
    bool head = false, eyes = false, mouth = false;
    void Add(const std::string& name) {
        ++drawn;
        if (name.rfind("Head first ", 0) == 0) head = true;
        if (name.rfind("Eyes first ", 0) == 0) eyes = true;
        if (name.rfind("Mouth first ", 0) == 0) mouth = true;
    }
    std::string Missing() const {
        std::string missing;
        for (auto [has, what] : {std::pair{head, "head"}, std::pair{eyes, "eyes"}, std::pair{mouth, "mouth"}})
            if (!has) missing += std::string(missing.empty() ? "" : ", ") + what;
        return missing;
    }
};

// A few parts drawn make a person on screen (a rig showing only its defaults still draws a body).
constexpr int kPartsOfAPerson = 3;

// The world rectangle each screen camera shows.
std::vector<std::pair<Engine::Camera*, Rect>> ScreenViews() {
    std::vector<std::pair<Engine::Camera*, Rect>> views;
    for (Engine::Camera* camera : Engine::SceneManager::FindObjectsOfType<Engine::Camera>()) {
        if (!camera->IsActiveAndEnabled() || camera->TargetTexture()) continue;
        const auto a = camera->ScreenToWorldPoint({0, 0, 0});
        const auto b = camera->ScreenToWorldPoint(
            {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()), 0});
        views.push_back({camera, {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)}});
    }
    return views;
}

bool SeenByACamera(const Engine::SpriteRenderer& renderer, const std::vector<std::pair<Engine::Camera*, Rect>>& views,
                   bool wholeCentre = false) {
    const Rect bounds = renderer.Bounds();
    for (const auto& [camera, view] : views) {
        if (!camera->DrawsLayer(renderer.GetGameObject()->Layer())) continue;
        if (wholeCentre) {
            const float cx = bounds.x + bounds.width / 2, cy = bounds.y + bounds.height / 2;
            if (cx >= view.xMin() && cx <= view.xMax() && cy >= view.yMin() && cy <= view.yMax()) return true;
        } else if (Overlaps(bounds, view)) {
            return true;
        }
    }
    return false;
}

void CheckPeople(const std::string& screen, const std::vector<Canvas*>& canvases, std::vector<Finding>& out) {
    // People in the world, grouped by the rig that holds the part.
    const auto views = ScreenViews();
    std::set<const Engine::GameObject*> boxes;
    std::map<const Engine::GameObject*, PersonParts> rigs;
    for (Engine::SpriteRenderer* renderer : Engine::SceneManager::FindObjectsOfType<Engine::SpriteRenderer>()) {
        if (!renderer->IsActiveAndEnabled() || !renderer->GetSprite() || renderer->color.a <= 0.05f) continue;
        const std::string& name = renderer->GetGameObject()->Name();
        if (const Engine::GameObject* standIn = StandInOf(renderer->GetGameObject(), false)) {
            if (SeenByACamera(*renderer, views)) boxes.insert(standIn);
            continue;
        }
        if (!IsRigPart(name)) continue;
        const Engine::GameObject* rig = nullptr;
        for (const Engine::Transform* t = renderer->GetTransform().Parent(); t && !rig; t = t->Parent())
            for (int i = 0; i < t->ChildCount() && !rig; ++i)
                if (t->GetChild(i)->GetGameObject()->Name() == "Slots") rig = t->GetGameObject();
        if (!rig) continue;
        auto& parts = rigs[rig];
        // A face part counts only where the player can see it, not cut off at the edge.
        if (SeenByACamera(*renderer, views, true)) parts.Add(name);
        else if (SeenByACamera(*renderer, views)) ++parts.drawn;
    }
    for (const auto& [rig, parts] : rigs)
        if (parts.drawn >= kPartsOfAPerson && !parts.Missing().empty())
            out.push_back({screen, PathOf(rig), {}, "person drawn without a head/face (no " + parts.Missing() + ")"});

    // People mirrored into the interface, grouped by the mirror holding the images.
    std::map<const Engine::GameObject*, PersonParts> mirrors;
    for (Canvas* canvas : canvases)
        for (const Canvas::DrawItem& item : canvas->DrawList()) {
            auto* image = dynamic_cast<Engine::UI::Image*>(item.graphic);
            if (!image || !image->sprite || item.alpha * image->GetColor().a <= 0.05f) continue;
            auto* rt = image->Rectangle();
            if (!rt) continue;
            Rect r = rt->ScreenRect();
            if (item.clipScreen) {
                const Rect& c = *item.clipScreen;
                const float x0 = std::max(r.xMin(), c.xMin()), y0 = std::max(r.yMin(), c.yMin());
                const float x1 = std::min(r.xMax(), c.xMax()), y1 = std::min(r.yMax(), c.yMax());
                if (x1 <= x0 || y1 <= y0) continue;
                r = {x0, y0, x1 - x0, y1 - y0};
            }
            if (!Overlaps(r, ScreenBounds())) continue;
            const std::string& name = image->GetGameObject()->Name();
            if (const Engine::GameObject* standIn = StandInOf(image->GetGameObject(), true)) {
                boxes.insert(standIn);
                continue;
            }
            if (!IsRigPart(name)) continue;
            const Engine::GameObject* mirror = nullptr;
            for (const Engine::Transform* t = image->GetTransform().Parent(); t && !mirror; t = t->Parent())
                if (!IsRigPart(t->GetGameObject()->Name())) mirror = t->GetGameObject();
            if (!mirror) continue;
            auto& parts = mirrors[mirror];
            const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
            const Rect screenRect = ScreenBounds();
            if (cx >= screenRect.xMin() && cx <= screenRect.xMax() && cy >= screenRect.yMin() && cy <= screenRect.yMax())
                parts.Add(name);
            else
                ++parts.drawn;
        }
    for (const auto& [mirror, parts] : mirrors)
        if (parts.drawn >= kPartsOfAPerson && !parts.Missing().empty())
            out.push_back({screen, PathOf(mirror), {}, "person drawn without a head/face (no " + parts.Missing() + ")"});
    for (const Engine::GameObject* box : boxes)
        out.push_back({screen, PathOf(box), {}, "person drawn by a box, not by the character rig"});
}

bool Known(const Finding& f) {
    const std::string head = f.screen + "|" + f.object + ": " + f.reason;
    for (const std::string& known : KnownFindings())
        if (fnmatch(known.c_str(), head.c_str(), 0) == 0) return true;
    return false;
}

std::string FileName(const std::string& name) {
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 ? name : name + ".png";
}

std::string ScreenName(const std::string& name) {
    std::string file = FileName(name);
    return file.substr(0, file.size() - 4);
}

} // namespace

std::string Finding::Describe() const {
    std::string s = screen + "|" + object + ": " + reason;
    if (!text.empty()) s += " (\"" + text + "\")";
    return s;
}

std::vector<Finding> Check(const std::string& screen) {
    std::vector<Finding> out;
    const std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
    for (Canvas* canvas : canvases)
        for (const Canvas::DrawItem& item : canvas->DrawList())
            if (auto* label = dynamic_cast<Label*>(item.graphic); label && label->IsActiveAndEnabled())
                CheckLabel(screen, *label, item, out);
    CheckControls(screen, canvases, out);
    CheckCovering(screen, canvases, out);
    CheckPeople(screen, canvases, out);
    CheckReading(screen, canvases, out);
    return out;
}

std::string ShotPath(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(QOVA_TEST_TMP) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / FileName(name)).string();
}

void ShotUnchecked(const std::string& name) { EXPECT_TRUE(Engine::Screenshot::CaptureToPng(ShotPath(name))); }

void Shot(const std::string& name) {
    ShotUnchecked(name);
    for (const Finding& finding : Check(ScreenName(name))) {
        if (Known(finding))
            std::printf("[screen check] known: %s\n", finding.Describe().c_str());
        else
            ADD_FAILURE() << "[screen check] " << finding.Describe();
    }
}

} // namespace QOVATest::Screen
