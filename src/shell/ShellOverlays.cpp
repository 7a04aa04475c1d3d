/*
 * Builds the shared overlays in code: one canvas under the root, with a child object for each
 * overlay. Children are created from back to front, both on the canvas and inside each overlay, so
 * moving a creation line changes what covers what. Each builder lays out rectangles, hangs images
 * and labels on them, and then hands these to the component that runs the overlay. Build returns
 * the overlays that its caller goes on using.
 */
#include "shell/ShellOverlays.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/ShellSprites.h"
#include "shell/ShellUIParts.h"
#include "shell/TopBelvyMessageDisplay.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/achievements/UIAchievementPopup.h"
#include "shell/loading/UILoadingParticle.h"
#include "shell/loading/UILoadingScreen.h"
#include "shell/loading/UITransition.h"
#include "shell/pause/UICancelButton.h"
#include "ui/BelvyFace.h"
#include "ui/SparkleEffect.h"
#include "ui/UIButton.h"
#include "ui/UIButtonTemplates.h"
#include "ui/UIKeepClear.h"
#include "ui/UICoinsDisplay.h"
#include "ui/UIFader.h"
#include "ui/UIPearlsDisplay.h"
#include "ui/TopBelvyMessage.h"
#include "ui/UIBubbleSprites.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

using Engine::GameObject;
using Engine::UI::RectTransform;
using Platform::Color;
using Platform::Vector2;

using namespace ShellUIParts;

ShellOverlays::Built ShellOverlays::Build(GameObject& root) {
    GameObject* overlays = GameObject::Create("Overlays", &root.GetTransform());
    overlays->AddComponent<RectTransform>();
    overlays->AddComponent<Engine::UI::Canvas>()->sortingOrder = SortingOrder;
    Built built;
    // The screens' fade goes under the counters, so the money stays readable through it.
    built.fader = UIWidgetTemplates::BuildFader(*GameObject::Create("Fader", &overlays->GetTransform()));
    built.coins = BuildCoinsDisplay(*GameObject::Create("CoinsDisplay", &overlays->GetTransform()));
    built.pearls = BuildPearlsDisplay(*GameObject::Create("PearlsDisplay", &overlays->GetTransform()));
    built.phoneButton = BuildPhoneButton(*GameObject::Create("PhoneButton", &overlays->GetTransform()));
    // The pop-up first, so the loading screen covers it while a scene changes.
    BuildAchievementPopup(*GameObject::Create("AchievementPopup", &overlays->GetTransform()));
    // The hostess's top message goes over the screens and the pop-up, under the loading screen.
    BuildTopBelvyMessage(*GameObject::Create("TopBelvyMessage", &overlays->GetTransform()));
    BuildLoadingScreen(*GameObject::Create("LoadingScreen", &overlays->GetTransform()));
    return built;
}

namespace {

Engine::SpritePtr PhoneSprite() {
    return Engine::ShapePainter::Registered("IC_Phone", 96, 96, {}, [](Engine::ShapePainter& p) {
        p.RoundedRect(26, 6, 44, 84, 10, {0.2f, 0.14f, 0.24f});
        p.RoundedRect(31, 16, 34, 58, 4, {0.55f, 0.85f, 0.95f});
        p.Circle(48, 82, 4, {0.85f, 0.8f, 0.9f});
        p.Circle(48, 32, 7, {0.93f, 0.33f, 0.55f});
        p.RoundedRect(38, 46, 20, 16, 5, {0.93f, 0.33f, 0.55f});
    });
}

// A plate with the icon at its left and the number beside it, with sparkles behind the icon.
template <class T>
T* BuildCounter(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position, const Engine::SpritePtr& icon,
                Color numberColor) {
    // Anchor, pivot and position come from the caller, while everything inside is placed from the
    // plate's left edge, so both counters share one layout in a 300 by 96 plate.
    RectTransform* rect = RectTransform::Of(&object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({300, 96});
    auto* plate = AddImage(Stretched(object, "Plate"), ShellSprites::Get("UI_PopupPanel"));
    plate->type = Engine::UI::ImageType::Sliced;

    // Created before the icon so that it stays behind it, and centred on the same point, 56 from
    // the left edge.
    RectTransform* sparkles = Child(object, "Sparkles", {0, 0.5f}, {56, 0}, {10, 10});
    auto* effect = sparkles->GetGameObject()->AddComponent<SparkleEffect>();
    for (int i = 0; i < 8; ++i) {
        // All eight start on one spot, the middle of the sparkle rectangle.
        RectTransform* sparkle = Child(*sparkles->GetGameObject(), "Sparkle", {0.5f, 0.5f}, {0, 0}, {22, 22});
        AddImage(sparkle, ShellSprites::Get("UI_Glow"), {1, 0.95f, 0.6f, 1});
        effect->sparkles.emplace_back(sparkle);
    }
    // Comes after the loop, because the effect knows only the sparkles already in its list.
    effect->ResetSparkles();

    // T must offer image, text, sparkleEffect and IsCounting, since the lines below use them by
    // name.
    auto* counter = object.AddComponent<T>();
    counter->image = AddImage(Child(object, "Icon", {0, 0.5f}, {56, 0}, {78, 78}), icon);
    // Taken about their centres, the icon spans 17 to 95 and the number 97 to 287 of the 300
    // width. A wider icon would run into the number's box, though the right alignment keeps short
    // numbers away from it.
    counter->text = AddLabel(Child(object, "Amount", {0, 0.5f}, {192, 0}, {190, 70}), 46, numberColor,
                             Engine::TextAlignment::Right);
    counter->text->bold = true;
    counter->sparkleEffect = effect;
    // Gives way to the screen's lines and buttons, but not while its number is counting.
    Engine::ObjectRef<T> ref(counter);
    // The lambda holds a reference object, not a bare pointer, and tests it first, so a counter
    // that is gone answers false instead of being called.
    object.AddComponent<UIKeepClear>()->keepShown = [ref] { return ref && ref->IsCounting(); };
    return counter;
}

} // namespace

UICoinsDisplay* ShellOverlays::BuildCoinsDisplay(GameObject& object) {
    // With a centred pivot and a width of 300, x -180 puts the plate from 330 to 30 units left of
    // the screen's right edge.
    return BuildCounter<UICoinsDisplay>(object, {1, 1}, {0.5f, 0.5f}, {-180, -70}, ShellSprites::Get("IC_Coin"),
                                        {1, 0.88f, 0.35f, 1});
}

UIPearlsDisplay* ShellOverlays::BuildPearlsDisplay(GameObject& object) {
    // Under the phone button. Held by its right edge, so a position of 0 parks it just off the
    // left edge it slides in from.
    auto* pearls = BuildCounter<UIPearlsDisplay>(object, {0, 1}, {1, 0.5f}, {330, -190}, ShellSprites::Get("IC_Pearl"),
                                                 {0.95f, 0.93f, 1, 1});
    // The x of 330 given above is the place on screen: the plate then spans 30 to 330 from the
    // left edge. With its right edge at 0 it would span -300 to 0, which is wholly outside.
    if (pearls) pearls->Park();
    return pearls;
}

// Gives back the object itself and not its button component, because the HUD shows, hides and
// tests the phone button as an object.
GameObject* ShellOverlays::BuildPhoneButton(GameObject& object) {
    RectTransform* rect = RectTransform::Of(&object);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetAnchoredPosition({90, -75});
    rect->SetSizeDelta({120, 120});
    UIButton* button = UIButtonTemplates::BuildButton(object, "Icon");
    // The 92 wide picture leaves a margin of 14 on each side of the 120 wide button.
    AddImage(Child(object, "Phone", {0.5f, 0.5f}, {0, 0}, {92, 92}), PhoneSprite());
    object.AddComponent<UIPhoneButton>();
    // The screen's own controls come first for the keys and the pad; the pause menu is also Escape.
    if (auto* toolkit = button ? button->Button() : nullptr) toolkit->reachedLast = true;
    return &object;
}

TopBelvyMessageDisplay* ShellOverlays::BuildTopBelvyMessage(GameObject& object) {
    TopBelvyMessage* message = UIWidgetTemplates::BuildTopBelvyMessage(object);
    // The message widget and the component that drives it share one object, and the driver gets
    // the widget straight away.
    auto* display = object.AddComponent<TopBelvyMessageDisplay>();
    display->SetMessage(message);
    return display;
}

// Layers from back to front: the hearts of the transition, the main content with its backing, and
// the content for the initial load.
UILoadingScreen* ShellOverlays::BuildLoadingScreen(GameObject& object) {
    RectTransform::Of(&object)->Stretch();
    UILoadingScreen::Parts parts;

    // Hearts in growing order: four corners, then one that covers the whole screen.
    RectTransform* heartsRect = Stretched(object, "Hearts");
    // The transition sits on the parent of the hearts, not on a heart, so scaling a heart leaves
    // the transition's own object alone.
    auto* transition = heartsRect->GetGameObject()->AddComponent<UITransition>();
    const struct {
        Vector2 anchor;
        float size;
    } hearts[] = {{{0, 1}, 1100}, {{1, 0}, 1100}, {{1, 1}, 1100}, {{0, 0}, 1100}, {{0.5f, 0.5f}, 2200}};
    std::vector<GameObject*> heartObjects;
    for (const auto& heart : hearts) {
        // No offset from the anchor, so each heart is centred on its corner or on the middle of
        // the screen. A corner heart of 1100 therefore has only about a quarter of its square on
        // screen, reaching 550 inwards.
        RectTransform* rect = Child(*heartsRect->GetGameObject(), "Heart", heart.anchor, {0, 0},
                                    {heart.size, heart.size});
        AddImage(rect, ShellSprites::Get("UI_Heart"));
        // Scale 0 in x and y keeps the hearts unseen until something scales them up.
        rect->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});
        heartObjects.push_back(rect->GetGameObject());
    }
    // The list keeps the order of the table above, so reordering the table reorders the hearts the
    // transition receives.
    transition->SetHearts(heartObjects);
    transition->minTransitionDuration = 0.25f;
    transition->maxTransitionDuration = 0.7f;
    parts.transition = transition;

    RectTransform* main = Stretched(object, "MainContent");
    parts.mainContent = main->GetGameObject();
    // No sprite, just a plain opaque colour. The initial load content further down uses the same
    // colour; change both together to keep them alike.
    parts.backingImage = AddImage(Stretched(*main->GetGameObject(), "Backing"), nullptr, {0.36f, 0.08f, 0.24f, 1});
    // Small hearts drifting over the backing.
    const Vector2 particles[] = {{0.08f, 0.2f}, {0.2f, 0.85f}, {0.38f, 0.12f},
                                 {0.62f, 0.9f}, {0.8f, 0.18f}, {0.93f, 0.7f}};
    for (const Vector2& at : particles) {
        // The positions are anchors, that is, fractions of the screen, so the hearts stay spread
        // out at any screen size.
        RectTransform* rect = Child(*main->GetGameObject(), "Particle", at, {0, 0}, {90, 90});
        auto* particle = rect->GetGameObject()->AddComponent<UILoadingParticle>();
        particle->SetImage(AddImage(rect, ShellSprites::Get("UI_Heart"), {1, 0.75f, 0.85f, 0.5f}));
        particle->animatedRotation = true;
    }
    RectTransform* content = Stretched(*main->GetGameObject(), "Content");
    // This group holds the loading line and the speech but not the backing or the drifting hearts,
    // so the words can be faded while the backing stays.
    parts.contentGroup = content->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();

    RectTransform* lineRect = Child(*content->GetGameObject(), "LoadingLine", {0.5f, 0}, {0, 130}, {1600, 90});
    parts.loadingLineLabel = AddLabel(lineRect, 60, {1, 0.9f, 0.95f, 1}, Engine::TextAlignment::Center);
    parts.loadingLineLabel->italic = true;

    RectTransform* speech = Child(*content->GetGameObject(), "BelvySpeech", {0.5f, 0.5f}, {0, 60}, {1400, 320});
    // A second group inside the content group, so the speech can be faded apart from the loading
    // line.
    parts.speechGroup = speech->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    // Within the 1400 wide speech the face spans 10 to 290 and the bubble 310 to 1370, which
    // leaves 20 between them. Widening one means moving the other.
    RectTransform* faceRect = Child(*speech->GetGameObject(), "BelvyFace", {0, 0.5f}, {150, 0}, {280, 280});
    auto* faceImage = AddImage(faceRect, nullptr);
    auto* face = faceRect->GetGameObject()->AddComponent<BelvyFace>();
    face->SetFaceImage(faceImage);
    face->UseDefaultSprites();
    parts.speechFace = face;
    RectTransform* bubble = Child(*speech->GetGameObject(), "Bubble", {0, 0.5f}, {840, 0}, {1060, 280});
    auto* bubbleImage = AddImage(bubble, UIBubbleSprites::SpeechBubble());
    bubbleImage->type = Engine::UI::ImageType::Sliced;
    RectTransform* tipRect = Stretched(*bubble->GetGameObject(), "Tip");
    // On a stretched rectangle the size is a difference from the parent: the 1060 by 280 bubble
    // gives the text 970 by 210, a margin of 45 at the sides and 35 above and below.
    tipRect->SetSizeDelta({-90, -70});
    parts.speechLabel = AddLabel(tipRect, 42, {0.23f, 0.16f, 0.25f, 1}, Engine::TextAlignment::Center);

    RectTransform* initial = Stretched(object, "InitialLoadContent");
    AddImage(initial, nullptr, {0.36f, 0.08f, 0.24f, 1});
    // Starts switched off. As the last child it would otherwise cover everything built before it.
    initial->GetGameObject()->SetActive(false);
    parts.initialLoadContent = initial->GetGameObject();

    auto* screen = object.AddComponent<UILoadingScreen>();
    // Comes after all the fields above are filled, since the screen learns of its pieces only
    // through this struct.
    screen->SetParts(parts);
    return screen;
}

UIAchievementPopup* ShellOverlays::BuildAchievementPopup(GameObject& object) {
    RectTransform* rect = RectTransform::Of(&object);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    // With the pivot on the top edge, y is the height of that edge. At 260 a panel 220 high ends
    // 40 above the screen, and the glow, which is 240 high and sticks out by 10, still clears it
    // by 30. A taller panel needs a larger y.
    rect->SetSizeDelta({1000, 220});
    // Hidden above the top edge; it slides down to its visible Y.
    rect->SetAnchoredPosition({0, 260});
    UIAchievementPopup::Parts parts;

    auto* panel = AddImage(Stretched(object, "Panel"), ShellSprites::Get("UI_PopupPanel"));
    panel->type = Engine::UI::ImageType::Sliced;

    RectTransform* glow = Child(object, "Glow", {0, 0.5f}, {125, 0}, {240, 240});
    AddImage(glow, ShellSprites::Get("UI_Glow"));
    parts.glow = glow->GetGameObject();

    // Glow, icons and coins share the centre 125 from the left, one on top of another.
    RectTransform* icons = Child(object, "IconGroup", {0, 0.5f}, {125, 0}, {170, 170});
    parts.iconGroup = icons->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    // Both icons fill the same square and start without a sprite; the popup receives them
    // separately through the parts.
    parts.achievementIcon = AddImage(Stretched(*icons->GetGameObject(), "AchievementIcon"), nullptr);
    parts.achievementIcon->preserveAspect = true;
    parts.challengeIcon = AddImage(Stretched(*icons->GetGameObject(), "ChallengeIcon"), nullptr);
    parts.challengeIcon->preserveAspect = true;

    // Lies over the icon group but has its own canvas group, so the icon and the coins can be
    // faded independently.
    RectTransform* coins = Child(object, "CoinGroup", {0, 0.5f}, {125, 0}, {220, 190});
    parts.coinGroup = coins->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    parts.currencyIcon = AddImage(Child(*coins->GetGameObject(), "CoinIcon", {0.5f, 1}, {0, -60}, {110, 110}), nullptr);
    // Wider than its group: 260 about the centre at 125 spans -5 to 255 of the panel, just short
    // of the name, which starts at 265.
    parts.coinLabel = AddLabel(Child(*coins->GetGameObject(), "CoinLabel", {0.5f, 0}, {0, 26}, {260, 50}), 34,
                               {1, 0.88f, 0.35f, 1}, Engine::TextAlignment::Center);
    parts.coinLabel->bold = true;

    RectTransform* nameRect = Child(object, "Name", {0, 1}, {615, -62}, {700, 64});
    parts.nameLabel = AddLabel(nameRect, 46, {1, 0.86f, 0.4f, 1}, Engine::TextAlignment::Left);
    parts.nameLabel->bold = true;
    RectTransform* descriptionRect = Child(object, "DescriptionGroup", {0, 1}, {615, -140}, {700, 96});
    parts.descriptionGroup = descriptionRect->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    parts.descriptionLabel = AddLabel(Stretched(*descriptionRect->GetGameObject(), "Description"), 32, Color::White(),
                                      Engine::TextAlignment::Left);
    // Some achievements take three lines to explain: they get a smaller letter rather than overflow.
    parts.descriptionLabel->autoSize = true;
    // Three lines at 32 would take the whole 96 of the box before any line spacing; at 22 they
    // take 66.
    parts.descriptionLabel->fontSizeMin = 22;
    parts.descriptionLabel->fontSizeMax = 32;

    auto* popup = object.AddComponent<UIAchievementPopup>();
    popup->SetParts(parts);
    // A function and not a finished object, so each call makes a new flight under the parent it is
    // given.
    popup->coinRewardFlightTemplate = [](GameObject* parent) {
        // The achievement paid its coins when it unlocked; its flight only shows them.
        ExtraCoinAnimation* flight = ExtraCoinAnimation::Create(parent);
        // A flight that paid on arrival would add the same coins a second time.
        flight->SetPaysOnArrival(false);
        return flight;
    };
    return popup;
}

} // namespace QOVA
