/*
 * Builds the badge and its gauge as a tree of child objects and connects the created widgets to
 * the fields that UINameBadge and ReputationMeter work through. Small helpers create a positioned
 * child and put a label or picture on it, while the sprites are painted from simple shapes.
 * BuildNameBadge lays everything out and calls BuildReputationMeter for the gauge, which can also
 * be built alone at another radius. Several placements depend on how UINameBadge switches objects
 * on and off, so the hierarchy matters as much as the coordinates.
 */
#include "ui/UINameBadgeTemplates.h"

#include <string>

#include "engine/render/ShapePainter.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

namespace {
using Engine::UI::RectTransform;
using Platform::Color;

RectTransform* Child(Engine::GameObject& parent, const std::string& name, Platform::Vector2 anchor,
                     Platform::Vector2 position, Platform::Vector2 size) {
    auto* go = Engine::GameObject::Create(name, &parent.GetTransform());
    auto* rect = go->AddComponent<RectTransform>();
    // Both anchors are the same point, so the size delta is the actual size, and the centred pivot
    // makes the position that of the child's middle. The name label, at (320, -34) from the top
    // left with size 300 by 44, covers x 170 to 470 and 12 to 56 below the top edge.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}
Engine::UI::Label* Text(Engine::GameObject& parent, const std::string& name, Platform::Vector2 anchor,
                        Platform::Vector2 position, Platform::Vector2 size, float fontSize, Color color,
                        Engine::TextAlignment alignment = Engine::TextAlignment::Left) {
    auto* label = Child(parent, name, anchor, position, size)->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = fontSize;
    // The given font size is the upper limit: longer text shrinks towards 12 instead of wrapping.
    // A caller that wants several lines turns wrapping on afterwards.
    label->autoSize = true;
    label->fontSizeMin = 12;
    label->fontSizeMax = fontSize;
    label->wordWrapping = false;
    label->alignment = alignment;
    label->SetColor(color);
    label->raycastTarget = false;
    return label;
}
Engine::UI::Image* Picture(Engine::GameObject& parent, const std::string& name, Platform::Vector2 anchor,
                           Platform::Vector2 position, Platform::Vector2 size, Engine::SpritePtr sprite,
                           Color color = Color::White()) {
    auto* image = Child(parent, name, anchor, position, size)->GetGameObject()->AddComponent<Engine::UI::Image>();
    // The sprite may be null, as for the gauge's fill and needle, which are then set up by colour
    // and size alone.
    image->sprite = std::move(sprite);
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}
Engine::SpritePtr Heart() {
    return Engine::ShapePainter::Registered("BadgeHeart", 64, 64, {}, [](Engine::ShapePainter& p) {
        Color red{0.92f, 0.25f, 0.42f, 1};
        // The two circles overlap in the middle, x 30 to 34, and the triangle below them narrows
        // to the tip at y 58.
        p.Circle(20, 24, 14, red);
        p.Circle(44, 24, 14, red);
        p.Polygon({{7, 29}, {57, 29}, {32, 58}}, red);
    });
}
Engine::SpritePtr Disc(const std::string& name, Color color) {
    return Engine::ShapePainter::Registered(name, 64, 64, {},
                                            [color](Engine::ShapePainter& p) { p.Circle(32, 32, 31, color); });
}
Engine::SpritePtr Panel() {
    // The 32 pixel slice borders enclose the corner radius of 30, so stretching the panel to the
    // badge's size leaves the corners undistorted.
    return Engine::ShapePainter::Registered("BadgePanel", 96, 96, {32, 32, 32, 32}, [](Engine::ShapePainter& p) {
        p.RoundedRect(0, 0, 96, 96, 30, {0.35f, 0.18f, 0.3f, 1});
        // Inset by 4 on each side, which leaves a 4 pixel frame. The radius drops by the same 4,
        // from 30 to 26, to keep the frame even around the corners.
        p.RoundedRect(4, 4, 88, 88, 26, {1, 0.96f, 0.9f, 1});
    });
}
// One tier's slice of the half dial, from `from` to `to` degrees (0 at the left end, 180 at the right).
Engine::SpritePtr DialSlice(int tier, Color color) {
    return Engine::ShapePainter::Registered("ReputationSlice" + std::to_string(tier), 200, 110, {},
                                            [tier, color](Engine::ShapePainter& p) {
                                                // Five tiers share 180 degrees at 36 each, counted
                                                // down from 180. Each slice is trimmed by 4 degrees
                                                // at both ends: tier 0 covers 148 to 176 and tier 1
                                                // covers 112 to 140, leaving a gap of 8 between
                                                // them.
                                                float from = 180 - tier * 36.0f, to = from - 36 + 4;
                                                p.Arc(100, 100, 80, to, from - 4, 26, color);
                                            });
}
} // namespace

ReputationMeter* UINameBadgeTemplates::BuildReputationMeter(Engine::GameObject& go, float radius) {
    auto* meter = go.AddComponent<ReputationMeter>();
    // The factors come from the painted dial: an arc of radius 80 on a 200 by 110 canvas gives 200
    // / 80 = 2.5 and 110 / 80 = 1.375. Changing the canvas or the arc means changing these too, or
    // the radius no longer matches what is seen.
    Platform::Vector2 size{radius * 2.5f, radius * 1.375f};
    Color tints[] = {{0.6f, 0.6f, 0.68f, 1},
                     {0.4f, 0.65f, 0.95f, 1},
                     {0.35f, 0.8f, 0.4f, 1},
                     {0.95f, 0.45f, 0.7f, 1},
                     {1, 0.75f, 0.2f, 1}};
    Picture(go, "Dial", {0.5f, 0.5f}, {0, 0}, size,
            Engine::ShapePainter::Registered("ReputationDial", 200, 110, {}, [](Engine::ShapePainter& p) {
                p.Arc(100, 100, 80, 0, 180, 30, {0.3f, 0.22f, 0.3f, 0.35f});
            }));
    // Segments are added in tier order, and the index picks both the tint and the slice, so the
    // tints array needs one entry per segment.
    for (int i = 0; i < 5; ++i) {
        auto* segmentGo = Child(go, "Segment" + std::to_string(i + 1), {0.5f, 0.5f}, {0, 0}, size)->GetGameObject();
        auto* segment = segmentGo->AddComponent<ReputationSegment>();
        segment->color = tints[i];
        segment->onImage = Picture(*segmentGo, "On", {0.5f, 0.5f}, {0, 0}, size, DialSlice(i, tints[i]));
        meter->segments.push_back(segment);
    }
    auto* fill = Picture(go, "Fill", {0.5f, 0.5f}, {0, -radius * 0.85f}, {radius * 1.6f, radius * 0.18f}, nullptr);
    fill->type = Engine::UI::ImageType::Filled;
    meter->fillImage = fill;
    // The pin points left at zero and turns clockwise about the dial's centre.
    auto* pinPivot = Child(go, "Pin", {0.5f, 0.5f}, {0, -size.y * 0.41f}, {radius * 1.7f, radius * 0.2f});
    // The pivot moves to the right end, so the pin reaches left from the dial's centre and rotates
    // about it. The position is set again because it now refers to that end and not to the middle.
    pinPivot->SetPivot({1, 0.5f});
    // The dial's centre is painted at y 100 of 110, which is 45 below the middle, and 45 / 110 is
    // about 0.41 of the height. The hub uses the same offset and has to move together with the
    // pin.
    pinPivot->SetAnchoredPosition({0, -size.y * 0.41f});
    // Anchored to the far end of the pivot object, the needle covers only the outer part: from 1.7
    // to 0.8 radii away from the centre.
    auto* needle = Picture(*pinPivot->GetGameObject(), "Needle", {0, 0.5f}, {radius * 0.45f, 0},
                           {radius * 0.9f, radius * 0.12f}, nullptr, {0.3f, 0.15f, 0.25f, 1});
    (void)needle;
    Picture(go, "Hub", {0.5f, 0.5f}, {0, -size.y * 0.41f}, {radius * 0.3f, radius * 0.3f},
            Disc("ReputationHub", {0.3f, 0.15f, 0.25f, 1}));
    meter->pinTransform = pinPivot;
    return meter;
}

UINameBadge* UINameBadgeTemplates::BuildNameBadge(Engine::GameObject& go) {
    // An existing rect transform is reused, and its size is replaced by the badge's.
    auto* rect = go.GetComponent<RectTransform>();
    if (!rect) rect = go.AddComponent<RectTransform>();
    rect->SetSizeDelta({Width, Height});
    auto* back = go.AddComponent<Engine::UI::Image>();
    back->sprite = Panel();
    back->type = Engine::UI::ImageType::Sliced;
    back->raycastTarget = false;

    auto* badge = go.AddComponent<UINameBadge>();
    Color ink{0.3f, 0.15f, 0.25f, 1};
    badge->nameLabel = Text(go, "Name", {0, 1}, {320, -34}, {300, 44}, 36, ink);
    badge->jobTitleLabel = Text(go, "Rank", {0, 1}, {320, -76}, {300, 34}, 26, {0.75f, 0.25f, 0.45f, 1});
    // Two lines at the legible size hold the longest level phrase of every language.
    badge->catchphraseLabel = Text(go, "Catchphrase", {0, 1}, {320, -120}, {300, 52}, 22, {0.45f, 0.35f, 0.4f, 1});
    badge->catchphraseLabel->italic = true;
    // Overrides the single-line default set by Text.
    badge->catchphraseLabel->wordWrapping = true;

    // Portrait frame with the mirrored avatar, the level disc on its rim.
    Picture(go, "PortraitFrame", {0, 1}, {80, -80}, {130, 130}, Disc("BadgePortraitFrame", {0.85f, 0.9f, 0.95f, 1}));
    auto* portrait = Child(go, "Portrait", {0, 1}, {80, -80}, {130, 130});
    auto* mirror = portrait->GetGameObject()->AddComponent<UICharacter>();
    mirror->BuildImagePool(PortraitPoolSize);
    badge->uiCharacter = mirror;
    Picture(go, "LevelDisc", {0, 1}, {135, -130}, {56, 56}, Disc("BadgeLevelDisc", {0.75f, 0.25f, 0.45f, 1}));
    badge->levelLabel = Text(go, "Level", {0, 1}, {135, -130}, {46, 40}, 30, Color::White(),
                             Engine::TextAlignment::Center);
    auto* bar = Child(go, "XPBar", {0, 1}, {320, -158}, {300, 18});
    bar->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor({0.85f, 0.78f, 0.8f, 1});
    auto* fillArea = Child(*bar->GetGameObject(), "Fill", {0, 0}, {0, 0}, {0, 0});
    // Pinned to the bar's left edge over its full height with zero offsets, the fill starts
    // without any width. The slider gets it as its fillRect to show the value.
    fillArea->SetAnchors({0, 0}, {0, 1});
    fillArea->SetOffsetMin({0, 0});
    fillArea->SetOffsetMax({0, 0});
    fillArea->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor({0.95f, 0.6f, 0.2f, 1});
    auto* slider = bar->GetGameObject()->AddComponent<Engine::UI::Slider>();
    slider->fillRect = fillArea;
    // The bar only displays progress, so the player must not be able to drag it.
    slider->SetInteractable(false);
    badge->xpSlider = slider;

    // Prestige heart with the number of completed games.
    badge->prestigeHeartImage = Picture(go, "PrestigeHeart", {0, 1}, {100, -195}, {56, 56}, Heart());
    // This holder exists because UINameBadge::Setup switches the count label's parent. Without it
    // that parent would be the badge itself.
    auto* prestige = Child(go, "Prestige", {0, 1}, {100, -195}, {50, 40});
    badge->prestigeLevelLabel = Text(*prestige->GetGameObject(), "Count", {0.5f, 0.5f}, {0, 2}, {44, 34}, 24,
                                     Color::White(), Engine::TextAlignment::Center);

    // Title heart or the main pin.
    auto* heart = Picture(go, "TitleHeart", {0, 1}, {40, -195}, {48, 48}, Heart());
    badge->titleHeart = heart->GetGameObject();
    // Sits on the same spot as the title heart, which works because Setup shows only one of the
    // two.
    auto* pinFrame = Picture(go, "PinFrame", {0, 1}, {40, -195}, {52, 52}, Disc("BadgePinFrame", {1, 0.85f, 0.4f, 1}));
    badge->belvyPinContainer = pinFrame->GetGameObject();
    auto* pinRect = Child(*pinFrame->GetGameObject(), "Pin", {0.5f, 0.5f}, {0, 0}, {40, 40});
    pinRect->GetGameObject()->AddComponent<Engine::UI::Image>()->raycastTarget = false;
    badge->belvyPinImage = pinRect->GetGameObject()->AddComponent<UIImage>();

    // Reputation gauge and its title at the right.
    auto* gauge = Child(go, "ReputationMeter", {1, 1}, {-105, -85}, {140, 77});
    // Radius 56 gives 56 * 2.5 = 140 by 56 * 1.375 = 77, the size of the gauge object above, so
    // the two have to change together.
    badge->reputationMeter = BuildReputationMeter(*gauge->GetGameObject(), 56);
    // Wide enough for the longest title in every language at the legible size.
    badge->reputationLabel = Text(go, "ReputationTitle", {1, 0}, {-180, 55}, {320, 40}, 26, Color::White(),
                                  Engine::TextAlignment::Center);
    // Has the same place, size and font as the current title, so that the changer can swap one for
    // the other without a jump. It starts hidden.
    auto* old = Text(go, "OldReputationTitle", {1, 0}, {-180, 55}, {320, 40}, 26, Color::White(),
                     Engine::TextAlignment::Center);
    auto* changer = go.AddComponent<ReputationLabelChanger>();
    changer->reputationLabel = badge->reputationLabel;
    changer->oldReputationLabel = old;
    old->GetGameObject()->SetActive(false);
    badge->reputationLabelChanger = changer;
    // Needed for the reputation title's colours: without a sheet SetReputationAppearance logs an
    // error and leaves the label unstyled.
    badge->styleSheet = std::make_shared<ReputationStyleSheet>(ReputationStyleSheet::Default());
    return badge;
}

} // namespace QOVA
