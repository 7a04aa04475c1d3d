/*
 * Builds the wheel's whole layout in code and runs it as a scene of its own. BuildGame makes an
 * inactive root, hangs the frame, lamps, wheel, pegs, pointer and controls under it, and collects
 * them in a Parts value that goes to the game with the tuning. Awake then finds that game, and
 * SceneLoaded calls Setup and Show on it. The drawn wedges, the trigger wedges and the pegs share
 * the same angles, so the picture agrees with what physics reports.
 */
#include "minigames/topics/WheelOfMisfortuneMiniGameSubScene.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/topics/TopicsPlaceholderUi.h"
#include "minigames/topics/WheelOfMisfortuneArrow.h"
#include "minigames/topics/WheelOfMisfortuneLightAnimator.h"
#include "minigames/topics/WheelOfMisfortuneMiniGame.h"
#include "minigames/topics/WheelOfMisfortuneSegment.h"
#include "shell/pause/UICancelButton.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UINonDrawingGraphic.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using namespace MiniGameUi;
using namespace TopicsUi;
using Platform::Pi;
// The game's result array is created with 12 entries as well, so a new count has to be made in
// both places. Here 360 / 12 gives wedges of 30 degrees.
constexpr int SegmentCount = 12;
constexpr float SegmentDegrees = 360.0f / SegmentCount;
constexpr float WheelRadius = 320;
constexpr float WheelPegRadius = 300;
// The pointer's tip hangs at 360 - 75 = 285 from the wheel's centre. The pegs reach from 290 to
// 310, so each one strikes the pointer as it passes, and the tip also lies inside the segment
// triggers, which reach out to 320. Changing one of these four lengths can break either contact.
constexpr float HingeHeight = 360;
constexpr float ArrowLength = 75;

// Paints one wedge pointing up, with its tip at the centre of a square picture. Shown at the size
// of the whole wheel, the picture can be turned about its middle to land on any segment's place.
Engine::SpritePtr Wedge(const std::string& name, Platform::Color fill) {
    return Engine::ShapePainter::Registered(name, 256, 256, {}, [fill](Engine::ShapePainter& painter) {
        auto wedge = [&](float radius, float inset, Platform::Color colour) {
            std::vector<Platform::Vector2> points{{128, 128}};
            for (int i = 0; i <= 8; ++i) {
                // Nine points along the arc, centred on 90 degrees, which is straight up. Without
                // inset they run from 75 to 105 degrees; an inset of 0.8 narrows that to 75.8 to
                // 104.2.
                const float a = (90 - SegmentDegrees / 2 + inset + (SegmentDegrees - 2 * inset) * i / 8.0f) * Pi / 180;
                // The sine is subtracted because y grows downwards in the picture, unlike in the
                // scene.
                points.push_back({128 + radius * std::cos(a), 128 - radius * std::sin(a)});
            }
            painter.Polygon(points, colour);
        };
        // The dark wedge goes first and the smaller coloured one over it, which leaves a dark rim
        // 6 pixels wide on the arc and a thin line along both sides.
        wedge(127, 0, {0.2f, 0.1f, 0.15f, 1});
        wedge(121, 0.8f, fill);
    });
}

// The dark circle is painted first, so a rim of 31 - 27 = 4 pixels stays visible round the fill.
Engine::SpritePtr Disc(const std::string& name, Platform::Color fill) {
    return Engine::ShapePainter::Registered(name, 64, 64, {}, [fill](Engine::ShapePainter& painter) {
        painter.Circle(32, 32, 31, {0.15f, 0.08f, 0.1f, 1});
        painter.Circle(32, 32, 27, fill);
    });
}

// The tip is at y = 0, the top of the picture, to match the pointer's collider, whose tip lies
// along its own up.
Engine::SpritePtr PointerSprite() {
    return Engine::ShapePainter::Registered("WheelPointer", 48, 96, {}, [](Engine::ShapePainter& painter) {
        painter.Polygon({{24, 0}, {47, 95}, {1, 95}}, {0.15f, 0.08f, 0.1f, 1});
        painter.Polygon({{24, 8}, {41, 91}, {7, 91}}, {1, 0.85f, 0.2f, 1});
    });
}

Engine::UI::Image* Picture(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                           const Engine::SpritePtr& sprite) {
    // White leaves the sprite's own colours unchanged; callers that want a plain shape tinted call
    // SetColor afterwards.
    Engine::UI::Image* image = Panel(parent, name, position, size, Engine::Color::White());
    image->sprite = sprite;
    // Pictures must not catch touches, or they would block the controls and the wheel swipe
    // beneath them.
    image->raycastTarget = false;
    return image;
}

// Angles run counter-clockwise from the right with y upwards, so OnCircle(90, 365) is (0, 365),
// straight above the centre.
Platform::Vector2 OnCircle(float degrees, float radius) {
    return {radius * std::cos(degrees * Pi / 180), radius * std::sin(degrees * Pi / 180)};
}

// Stretches over its whole parent and starts inactive, so it takes no taps until it is switched
// on.
UIFullscreenButton* FullscreenButton(GameObject* parent) {
    Engine::UI::RectTransform* rect = Rect(parent, "FullscreenButton", {0, 0}, {0, 0});
    rect->Stretch();
    rect->GetGameObject()->AddComponent<UINonDrawingGraphic>();
    auto* button = rect->GetGameObject()->AddComponent<Engine::UI::Button>();
    button->transition = Engine::UI::SelectionTransition::None;
    auto* fullscreen = rect->GetGameObject()->AddComponent<UIFullscreenButton>();
    rect->GetGameObject()->SetActive(false);
    return fullscreen;
}
} // namespace

// The order matters in places: later siblings are drawn over earlier ones, and the parts must be
// complete before SetParts hands them over. The root is still inactive when it is returned.
WheelOfMisfortuneMiniGame* WheelOfMisfortuneMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = Rect(canvasObject, "WheelOfMisfortuneMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    root->SetActive(false);
    auto* game = root->AddComponent<WheelOfMisfortuneMiniGame>();
    WheelOfMisfortuneMiniGame::Parts parts;

    // All wheel pieces hang under this frame, so their positions are measured from the wheel's
    // centre and moving the frame moves them together.
    GameObject* frame = Rect(root, "Frame", {-260, -60}, {800, 800})->GetGameObject();
    parts.frameTransform = frame->GetComponent<Engine::UI::RectTransform>();
    Picture(frame, "FrameRing", {0, 0}, {760, 760}, CircleSprite())->SetColor({0.85f, 0.6f, 0.15f, 1});
    Picture(frame, "FrameInner", {0, 0}, {690, 690}, CircleSprite())->SetColor({0.3f, 0.08f, 0.2f, 1});

    // Lamps round the frame: four groups down each side, one at the top and one at the bottom.
    auto* lights = frame->AddComponent<WheelOfMisfortuneLightAnimator>();
    const Engine::SpritePtr lampOn = Disc("WheelLampOn", {1, 0.92f, 0.35f, 1});
    const Engine::SpritePtr lampOff = Disc("WheelLampOff", {0.35f, 0.22f, 0.15f, 1});
    auto lamp = [&](const std::string& name, float degrees) {
        WheelOfMisfortuneLightAnimator::LightGroup group;
        // A radius of 365 puts the lamps on the visible ring, which runs from 345 to 380. They
        // start with the unlit picture.
        Engine::UI::Image* image = Picture(frame, name, OnCircle(degrees, 365), {40, 40}, lampOff);
        group.LightsInGroup.push_back({image, lampOn, lampOff});
        return group;
    };
    std::vector<WheelOfMisfortuneLightAnimator::LightGroup> sides;
    // The left lamps sit at 126, 162, 198 and 234 degrees and the right ones at 54, 18, -18 and
    // -54, so the same k gives the same height on both sides. With top and bottom that makes ten
    // lamps, 36 degrees apart.
    for (int k = 0; k < 4; ++k) sides.push_back(lamp("LampLeft" + std::to_string(k), 126 + 36.0f * k));
    for (int k = 0; k < 4; ++k) sides.push_back(lamp("LampRight" + std::to_string(k), 54 - 36.0f * k));
    WheelOfMisfortuneLightAnimator::LightGroup top = lamp("LampTop", 90);
    WheelOfMisfortuneLightAnimator::LightGroup bottom = lamp("LampBottom", 270);
    lights->SetLights(std::move(sides), std::move(top), std::move(bottom));
    parts.lightAnimator = lights;

    // The wheel: a body that only turns, its segments' triggers and the pegs between them.
    GameObject* wheel = Rect(frame, "Wheel", {0, 0}, {2 * WheelRadius, 2 * WheelRadius})->GetGameObject();
    // Drawn once and turned as one picture; its segments only change when they light up.
    wheel->AddComponent<Engine::UI::CachedLayer>();
    auto* wheelBody = wheel->AddComponent<Engine::Rigidbody2D>();
    wheelBody->SetGravityScale(0);
    wheelBody->SetConstraints(Engine::RigidbodyConstraints2D::FreezePosition);
    // A static body ignores forces and contacts, so the wheel stays put until its body type is
    // changed. The pointer's body starts the same way.
    wheelBody->SetBodyType(Engine::RigidbodyType2D::Static);
    parts.wheelRigidbody = wheelBody;
    // The sprites are made once here and shared by all the segments, which swap between them by
    // result and lighting.
    const Engine::SpritePtr good = Wedge("WheelSegmentGood", {0.45f, 0.8f, 0.4f, 1});
    const Engine::SpritePtr bad = Wedge("WheelSegmentBad", {0.85f, 0.25f, 0.25f, 1});
    const Engine::SpritePtr goodLit = Wedge("WheelSegmentGoodLit", {0.75f, 1, 0.6f, 1});
    const Engine::SpritePtr badLit = Wedge("WheelSegmentBadLit", {1, 0.6f, 0.5f, 1});
    const Platform::Color ink{0.08f, 0.06f, 0.1f, 1};
    const Engine::SpritePtr goodIcon = Engine::ShapeSprites::Icon("", "WheelIconGood", "OK",
                                                                 {0.75f, 1, 0.7f, 1}, ink);
    const Engine::SpritePtr badIcon = Engine::ShapeSprites::Icon("", "WheelIconBad", "X",
                                                                {1, 0.75f, 0.7f, 1}, ink);
    const Engine::SpritePtr bonusIcon = Engine::ShapeSprites::Icon("", "WheelIconBonus", "$",
                                                                  {1, 0.85f, 0.25f, 1}, ink);
    for (int i = 0; i < SegmentCount; ++i) {
        GameObject* object =
            Rect(wheel, "Segment" + std::to_string(i), {0, 0}, {2 * WheelRadius, 2 * WheelRadius})->GetGameObject();
        // Segment 0 points straight up and the rest follow clockwise: segment 3 is turned by -90
        // degrees and points right. Icon, label and trigger are laid out for the upright wedge and
        // turn with their object.
        object->GetTransform().SetLocalRotation(-SegmentDegrees * static_cast<float>(i));
        auto* segment = object->AddComponent<WheelOfMisfortuneSegment>();
        WheelOfMisfortuneSegment::Parts segmentParts;
        segmentParts.backgroundImage = Picture(object, "Background", {0, 0}, {2 * WheelRadius, 2 * WheelRadius}, good);
        segmentParts.iconImage = Picture(object, "Icon", {0, 225}, {70, 70}, goodIcon);
        segmentParts.label = BoldText(object, "Label", {0, 160}, {120, 50}, 34, {1, 1, 1, 1});
        segmentParts.goodSection = good;
        segmentParts.badSection = bad;
        segmentParts.goodLitSection = goodLit;
        segmentParts.badLitSection = badLit;
        segmentParts.goodIcon = goodIcon;
        segmentParts.badIcon = badIcon;
        segmentParts.bonusIcon = bonusIcon;
        segment->SetParts(segmentParts);
        auto* trigger = object->AddComponent<Engine::PolygonCollider2D>();
        // The centre and five arc points at 75, 82.5, 90, 97.5 and 105 degrees, the same span as
        // the painted wedge.
        std::vector<Platform::Vector2> wedge{{0, 0}};
        for (int k = 0; k <= 4; ++k)
            wedge.push_back(OnCircle(90 - SegmentDegrees / 2 + SegmentDegrees * k / 4, WheelRadius));
        trigger->SetPoints(wedge);
        // A trigger reports the pointer without pushing it. As a solid shape it would collide with
        // the tip, which always reaches into the wheel.
        trigger->SetTrigger(true);
        parts.segments.push_back(segment);
    }
    const Engine::SpritePtr pegSprite = Disc("WheelPeg", {0.95f, 0.95f, 0.9f, 1});
    for (int i = 0; i < SegmentCount; ++i) {
        // Half a wedge is added so that pegs stand on the borders: the first is at 105 degrees,
        // the left edge of segment 0, and the next at 135.
        const Platform::Vector2 at = OnCircle(90 + SegmentDegrees / 2 + SegmentDegrees * static_cast<float>(i),
                                              WheelPegRadius);
        GameObject* peg = Picture(wheel, "Peg", at, {22, 22}, pegSprite)->GetGameObject();
        // Not a trigger, unlike the wedges: the pegs have to push the pointer aside. The collider
        // is one unit smaller than the drawn peg, whose radius is 11.
        peg->AddComponent<Engine::CircleCollider2D>()->SetRadius(10);
    }
    Picture(wheel, "Hub", {0, 0}, {110, 110}, Disc("WheelHub", {0.85f, 0.6f, 0.15f, 1}));

    // The pointer hangs from a mount turned upside down, so its own up points at the wheel.
    GameObject* mount = Rect(frame, "ArrowMount", {0, HingeHeight}, {10, 10})->GetGameObject();
    mount->GetTransform().SetLocalRotation(180);
    GameObject* arrowObject = Rect(mount, "Arrow", {0, 0}, {10, 10})->GetGameObject();
    auto* arrowBody = arrowObject->AddComponent<Engine::Rigidbody2D>();
    arrowBody->SetGravityScale(0);
    arrowBody->SetConstraints(Engine::RigidbodyConstraints2D::FreezePosition);
    arrowBody->SetAngularDrag(6);
    arrowBody->SetBodyType(Engine::RigidbodyType2D::Static);
    auto* arrowCollider = arrowObject->AddComponent<Engine::PolygonCollider2D>();
    // The base lies 4 behind the hinge and the tip ArrowLength ahead of it. With the mount turned
    // over, the tip faces down into the pegs.
    arrowCollider->SetPoints({{-16, -4}, {16, -4}, {0, ArrowLength}});
    auto* arrow = arrowObject->AddComponent<WheelOfMisfortuneArrow>();
    arrow->SetRigidbody(arrowBody);
    Picture(arrowObject, "ArrowImage", {0, ArrowLength / 2 - 6}, {40, ArrowLength + 16}, PointerSprite());
    // Made after the mount, so it covers the pointer's pivot.
    Picture(frame, "Hinge", {0, HingeHeight}, {30, 30}, Disc("WheelHinge", {0.6f, 0.6f, 0.65f, 1}));
    parts.arrowRigidbody = arrowBody;
    parts.arrowCollider = arrowCollider;
    parts.arrow = arrow;

    // The controls and the result on the right.
    parts.successBackground = Disc("WheelResultGood", {0.4f, 0.75f, 0.4f, 1});
    parts.failBackground = Disc("WheelResultBad", {0.8f, 0.25f, 0.25f, 1});
    parts.successIcon = goodIcon;
    parts.failIcon = badIcon;
    parts.bonusIcon = bonusIcon;
    // Starts on the success look, which agrees with the game's initial result.
    parts.resultBackgroundImage = Picture(root, "ResultBackground", {520, 170}, {220, 220}, parts.successBackground);
    parts.resultIconImage = Picture(root, "ResultIcon", {520, 170}, {140, 140}, goodIcon);
    // The caption is a child of the background and is shown and hidden with it; the icon hangs on
    // the root and has to be switched separately.
    BoldText(parts.resultBackgroundImage->GetGameObject(), "ResultCaption", {0, 140}, {300, 50}, 34, {1, 1, 1, 1})
        ->SetText(Model::GameText::GetString("#wheelResult"));

    parts.spinButton = Button(root, "SpinButton", {520, -80}, {300, 120}, {1, 0.55f, 0.75f, 1}, {0.45f, 0.1f, 0.3f, 1},
                              Model::GameText::GetString("#wheelSpin"));
    Panel(root, "ForceMeterBack", {520, -200}, {316, 52}, {0.15f, 0.08f, 0.12f, 1})->raycastTarget = false;
    Engine::UI::Image* meter = Panel(root, "ForceMeter", {520, -200}, {300, 36}, {1, 0.4f, 0.2f, 1});
    // A filled image shows part of its width, which lets the bar grow without being resized. The
    // panel behind it is 16 larger each way, leaving a border of 8.
    meter->type = Engine::UI::ImageType::Filled;
    meter->fillMethod = Engine::UI::FillMethod::Horizontal;
    meter->raycastTarget = false;
    parts.forceMeter = meter;
    Text(root, "ForceCaption", {520, -250}, {300, 40}, 28, {1, 1, 1, 1})->SetText(Model::GameText::GetString("#wheelForce"));
    // The re-spin button reaches the game through SetCheatButton and is not one of the Parts.
    game->SetCheatButton(HintButton(root, "RespinButton", {520, -380}, {360, 90}, Model::GameText::GetString("#wheelSpinAgain")));
    parts.backButton = Button(root, "BackButton", {-820, -460}, {200, 80}, {0.85f, 0.85f, 0.9f, 1},
                              {0.3f, 0.3f, 0.35f, 1}, Model::GameText::GetString("#uiBack"), 40);
    parts.backButton->GetGameObject()->AddComponent<UICancelButton>()->SetButton(parts.backButton);

    parts.belvyMultilineMessage = MultilineTitle(root, "BelvyMultilineMessage", {0, -30});
    parts.endGameBelvyMessage = Title(root, "EndGameBelvyMessage", {0, -30});
    // Created last, so that when active it lies over the other controls and takes the tap first.
    parts.fullscreenButton = FullscreenButton(root);

    game->SetParts(parts);
    game->SetTuning(WheelOfMisfortuneTuning::Load());
    return game;
}

// The true argument includes inactive children; without it the game would not be found, since
// BuildGame leaves its root inactive.
void WheelOfMisfortuneMiniGameSubScene::Awake() { _miniGame = GetComponentInChildren<WheelOfMisfortuneMiniGame>(true); }

void WheelOfMisfortuneMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    // Without a game under this scene nothing is set up or shown.
    if (WheelOfMisfortuneMiniGame* game = _miniGame.Get()) {
        WheelOfMisfortuneMiniGameParams params;
        params.Difficulty = Model::Difficulty::Unknown;
        params.WheelDifficulty = WheelOfMisfortuneDifficulty::Level1;
        game->Setup(params);
        game->Show(true);
    }
}

void WheelOfMisfortuneMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    MiniGameStandAlone::BuildOnRestaurantCanvas<WheelOfMisfortuneMiniGameSubScene>(scene);
}

} // namespace QOVA

// The address repeats the default argument of WheelOfMisfortuneTuning::Load, so a moved tuning
// file has to be changed in both.
QOVA_MINI_GAME(WheelOfMisfortuneMiniGameSubScene, WheelOfMisfortuneTuning, "tuning/WheelOfMisfortuneMiniGame.json")
