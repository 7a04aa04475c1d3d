/*
 * Builds the dumped and the success screens wholly in code, from shared helpers for banners,
 * clips, character spots and confetti. Both builders follow the same order: create an inactive
 * root, hang art, characters and canvas under it, collect pointers in a Parts struct, pass that to
 * the root component through SetParts, and activate the root last. Animation tracks find their
 * targets by child object name, so the names given here are part of how the clips work.
 */
#include <string>
#include <vector>

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "date/flow/DateArt.h"
#include "date/flow/DateFailedSubSceneRoot.h"
#include "date/flow/DateResultScenes.h"
#include "date/flow/DateSuccessSubSceneRoot.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;
using Art = PhysicsGameArt;
using Track = Engine::AnimationClip::FloatTrack;
using Property = Engine::AnimatedProperty;

// Makes one animation track from (time, value) pairs. Times are in seconds from the clip's start,
// and the callers in these builders put the last key at the clip's full length. The path names the
// child to animate, seen from the object that holds the player.
Track Keys(const std::string& path, Property property, std::vector<std::pair<float, float>> keys) {
    Track track{path, property, {}};
    for (auto [time, value] : keys) track.curve.AddKey({time, value});
    return track;
}

// Wraps the tracks in a clip that runs once and registers it under the name the screen's root
// later uses to refer to it. Nothing is played here.
Engine::Animation* ClipPlayer(GameObject* object, const std::string& name, float length, std::vector<Track> tracks) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = Engine::WrapMode::Once;
    clip->tracks = std::move(tracks);
    auto* player = object->AddComponent<Engine::Animation>();
    player->AddClip(clip, name);
    return player;
}

// A ribbon banner: a band with folded tails, in the colours given.
Engine::SpritePtr Ribbon(const std::string& name, Color band, Color fold) {
    // The colours are captured by value, so the painter does not depend on this function's
    // arguments still being alive when it runs.
    return Engine::ShapePainter::Registered(name, 1100, 220, {}, [band, fold](Engine::ShapePainter& p) {
        // The tails go in before the band so that it covers their inner ends: the band spans x 100
        // to 1000, the tails 0 to 150 and 950 to 1100, which leaves 50 units of overlap on either
        // side. The points at x 50 and 1050 cut the notches.
        p.Polygon({{0, 70}, {150, 70}, {150, 200}, {0, 200}, {50, 135}}, fold);
        p.Polygon({{1100, 70}, {950, 70}, {950, 200}, {1100, 200}, {1050, 135}}, fold);
        p.RoundedRect(100, 20, 900, 160, 24, band);
        p.RoundedRect(120, 36, 860, 12, 6, {1, 1, 1, 0.35f});
    });
}

// The banner with its title on it, under the canvas at the given place.
Engine::UI::Label* Banner(GameObject* canvas, const std::string& name, Vector2 at, const Engine::SpritePtr& ribbon,
                          const std::string& titleKey, Color ink, GameObject*& bannerObject) {
    auto* rect = MiniGameUi::Rect(canvas, name, at, {1100, 220});
    bannerObject = rect->GetGameObject();
    // The success screen's sway track looks this child up as "Ribbon", so renaming it would stop
    // that movement. Title is a sibling, not a child, of the ribbon, and therefore stays level
    // while the ribbon tilts.
    auto* band = MiniGameUi::Panel(bannerObject, "Ribbon", {0, 0}, {1100, 220}, Color::White());
    band->sprite = ribbon;
    // The ribbon is decoration and must not catch a tap meant for the full-screen button.
    band->raycastTarget = false;
    auto* title = MiniGameUi::Text(bannerObject, "Title", {0, 10}, {820, 140}, 96, ink);
    title->SetText(GameText::GetString(titleKey));
    title->bold = true;
    title->outlineWidth = 4;
    title->outlineColor = {0.15f, 0.05f, 0.1f, 1};
    // A long translation shrinks to fit the 820 by 140 box, down to size 40 at the least, instead
    // of staying at 96.
    title->autoSize = true;
    title->fontSizeMin = 40;
    title->fontSizeMax = 96;
    return title;
}

// Tap anywhere to go on, with the hint along the bottom; named as every "go on" tap of the game.
UIFullscreenButton* TapToContinue(GameObject* canvas) {
    UIFullscreenButton* button = AppearanceGameKit::TapToStart(canvas, GameText::GetString("#dateResultTapToContinue"));
    button->GetGameObject()->SetName("ContinueButton");
    return button;
}

SceneCharacter* Spot(GameObject* root, const char* name, float x) {
    // Position and scale sit on a parent object, "ClientSpot" for "Client", and not on the
    // character itself, which is created beneath it.
    GameObject* spot = GameObject::Create(std::string(name) + "Spot", &root->GetTransform());
    spot->GetTransform().SetLocalPosition({x, -3.6f, 0});
    spot->GetTransform().SetLocalScale({1.3f, 1.3f, 1});
    return SceneCharacterBuilder::Create(&spot->GetTransform(), name);
}

// Read while the scene is being built, so the date must already be in the current state for the
// street to match its venue. Without a state or a date the result is Unknown.
Model::DateVenue Venue() {
    const auto& state = Model::GameState::Current();
    return state && state->Date ? state->Date->Venue : Model::DateVenue::Unknown;
}

Engine::ParticleSystem* Confetti(GameObject* parent, const std::string& name, Color colour, float x) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition({x, 6.2f, 0});
    object->GetTransform().SetLocalRotation(180); // the cone opens downwards
    auto* confetti = object->AddComponent<Engine::ParticleSystem>();
    // The emitter stays silent until something plays it, so confetti does not start merely because
    // the root is activated.
    confetti->playOnAwake = false;
    confetti->looping = true;
    // At 9 particles a second living 4 seconds each, about 36 are in the air at once, below the
    // cap of 60 set further down.
    confetti->emissionRate = 9;
    confetti->startLifetime = 4;
    confetti->startSpeedMin = 0.8f;
    confetti->startSpeedMax = 2.2f;
    confetti->startSizeMin = 0.12f;
    confetti->startSizeMax = 0.22f;
    confetti->spreadDegrees = 120;
    confetti->spinDegreesPerSecond = 180;
    confetti->gravity = {0, -0.6f};
    confetti->startColor = colour;
    confetti->endColor = {colour.r, colour.g, colour.b, 0.2f};
    confetti->maxParticles = 60;
    confetti->sprite = PhysicsGameArt::Square();
    confetti->SetSortingLayerName("Foreground");
    // The curtains share this layer at orders 80 and 81, so at order 60 the confetti is drawn
    // behind them until they part.
    confetti->SetSortingOrder(60);
    return confetti;
}
} // namespace

void BuildDateFailedScene(Engine::Scene& scene, const char* name) {
    GameObject* root = GameObject::Create(name, scene);
    // Kept inactive until SetParts has run, so the root component is not activated with empty
    // parts.
    root->SetActive(false);
    // The venue's street at night, in the rain.
    DateArt::BuildStreet(root, Venue(), true);
    DateArt::BuildRain(root);
    DateFailedSubSceneRoot::Parts parts;
    parts.dumpedCharacter = Spot(root, "Client", 0);

    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    // The lightning's flash over the street, under the banner.
    auto* flash = MiniGameUi::Panel(canvas, "Thunder", {0, 0}, {1920, 1080}, {0.95f, 0.95f, 1, 0});
    Engine::UI::RectTransform::Of(flash->GetGameObject())->Stretch();
    // The flash panel covers the whole canvas even while transparent; as a raycast target it could
    // swallow the tap that moves the date on.
    flash->raycastTarget = false;
    // A double flash: alpha leaps to 0.75 at 0.04 s, sinks to 0.15 at 0.12 s, flares again to 0.55
    // at 0.18 s and dies away by 0.6 s. It starts and ends at 0, so the street is clear between
    // claps.
    parts.thunderAnimation = ClipPlayer(flash->GetGameObject(), DateFailedSubSceneRoot::ThunderClip, 0.6f,
                                        {Keys("", Property::ColorA,
                                              {{0, 0}, {0.04f, 0.75f}, {0.12f, 0.15f}, {0.18f, 0.55f}, {0.6f, 0}})});
    GameObject* banner = nullptr;
    parts.caption = Banner(canvas, "DumpedBanner", {0, 360}, Ribbon("DumpedRibbon", {0.3f, 0.32f, 0.45f, 1}, {0.2f, 0.2f, 0.3f, 1}),
                           "#dateFailedTitle", {0.75f, 0.8f, 0.95f, 1}, banner);
    parts.dumpedLabel = banner;
    parts.fullscreenButton = TapToContinue(canvas);
    root->AddComponent<DateFailedSubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

void BuildDateSuccessScene(Engine::Scene& scene, const char* name) {
    MiniGameTuningReader reader("[DateSuccess] ", "tuning/DateSuccess.json");
    float transitionSeconds = 2.5f;
    DateSuccessSubSceneRoot::Parts parts;
    // The local value of 2.5 is the default, passed in with 0.5 and 10 as its limits. This must be
    // read before the curtain clip is built, because the clip's length and key times are worked
    // out from it.
    reader.Number("transitionSeconds", transitionSeconds, 0.5f, 10);
    reader.Number("bannerOutOfScreenPositionY", parts.bannerOutOfScreenPositionY, 540, 2000);

    GameObject* root = GameObject::Create(name, scene);
    root->SetActive(false);
    // A pink room with a spotlight on the couple.
    Art::AddArt(root, "Wall", Art::Square(), {40, 14}, {0.95f, 0.6f, 0.75f, 1}, -100)->SetSortingLayerName("Background");
    Art::AddArt(root, "Spotlight", Art::Circle(), {9, 7}, {1, 0.85f, 0.9f, 0.6f}, -98, {0, -1})
        ->SetSortingLayerName("Background");
    Art::AddArt(root, "Floor", Art::Square(), {40, 4}, {0.8f, 0.4f, 0.55f, 1}, -95, {0, -5.5f})
        ->SetSortingLayerName("Background");
    parts.client = Spot(root, "Client", -2.2f);
    parts.candidate = Spot(root, "Candidate", 2.2f);

    // The curtains open on the couple: the screen's transition.
    GameObject* curtains = GameObject::Create("Curtains", &root->GetTransform());
    // Each cloth is 10.8 wide and centred 5 from the middle, so the left one covers x -10.4 to 0.4
    // and the right one -0.4 to 10.4; the overlap of 0.8 leaves no gap while closed. The two names
    // are the paths used by the transition's tracks and must match them.
    for (auto [side, x] : {std::pair{"CurtainLeft", -5.0f}, std::pair{"CurtainRight", 5.0f}}) {
        GameObject* half = GameObject::Create(side, &curtains->GetTransform());
        half->GetTransform().SetLocalPosition({x, 0, 0});
        Art::AddArt(half, "Cloth", Art::Square(), {10.8f, 12}, {0.7f, 0.08f, 0.2f, 1}, 80)->SetSortingLayerName("Foreground");
        // Four darker strips per cloth, at x -3.6, -1.2, 1.2 and 3.6, one order above the cloth so
        // they show on it.
        for (int fold = 0; fold < 4; ++fold)
            Art::AddArt(half, "Fold", Art::Square(), {0.35f, 12}, {0.55f, 0.05f, 0.15f, 1}, 81, {-3.6f + 2.4f * fold, 0})
                ->SetSortingLayerName("Foreground");
    }
    // Key times are fractions of the length, so tuning it stretches the whole movement. At 2.5 s
    // the curtains hold still until 0.375 s, reach 14 from the middle at 1.75 s and stop at 16 at
    // 2.5 s, where their inner edges stand 10.6 out.
    const float t = transitionSeconds;
    parts.transitionAnimation =
        ClipPlayer(curtains, DateSuccessSubSceneRoot::TransitionClip, t,
                   {Keys("CurtainLeft", Property::PositionX, {{0, -5}, {t * 0.15f, -5}, {t * 0.7f, -14}, {t, -16}}),
                    Keys("CurtainRight", Property::PositionX, {{0, 5}, {t * 0.15f, 5}, {t * 0.7f, 14}, {t, 16}})});
    // Confetti falls over the celebration.
    GameObject* confetti = GameObject::Create("Confetti", &root->GetTransform());
    parts.confetti = Confetti(confetti, "Pink", {1, 0.35f, 0.6f, 1}, -5);
    Confetti(parts.confetti->GetGameObject(), "Gold", {1, 0.85f, 0.25f, 1}, 5)->GetGameObject()->GetTransform().SetLocalRotation(0);
    Confetti(parts.confetti->GetGameObject(), "Blue", {0.45f, 0.75f, 1, 1}, 10)->GetGameObject()->GetTransform().SetLocalRotation(0);

    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    GameObject* banner = nullptr;
    Banner(canvas, "SuccessBanner", {0, 380}, Ribbon("SuccessRibbon", {1, 0.8f, 0.25f, 1}, {0.85f, 0.35f, 0.5f, 1}),
           "#dateSuccessTitle", {1, 0.97f, 0.9f, 1}, banner);
    // Set only after the Banner call, which fills the pointer through its reference parameter.
    parts.banner = banner;
    // Once down, the banner sways.
    parts.bannerAnimation = ClipPlayer(banner, DateSuccessSubSceneRoot::BannerClip, 3,
                                       {Keys("Ribbon", Property::RotationZ, {{0, 0}, {0.75f, -3}, {1.5f, 3}, {2.25f, -1.5f}, {3, 0}})});
    parts.fullscreenButton = TapToContinue(canvas);
    root->AddComponent<DateSuccessSubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

} // namespace QOVA
