// The town map's scene: the town side-on in three layers that scroll apart, ten location slots on
// the middle layer, and the interface over it.
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "shell/CoveredCameraCuller.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "menus/town_map/LocationController.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "menus/town_map/ParallaxScroller.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/timing/TimingGameLayout.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyMessageTitle.h"
#include "model/text/GameText.h"
#include "shell/pause/UICancelButton.h"
#include "ui/UIButton.h"
#include "ui/UIButtonTemplates.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;

// Draws a rounded rectangle as a sliced sprite, so the corners keep their radius at any size. The
// radius is part of the sprite's name, which keeps a block of radius 6 apart from one of radius
// 20. The sprite is tinted through the renderer's colour.
Engine::SpriteRenderer* MapBlock(GameObject* parent, const std::string& name, Vector3 position, Vector2 size, Color colour,
                              int order, int radius = 6) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::ShapeSprites::RoundedPanel("TownBlock" + std::to_string(radius), radius, 0));
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    renderer->size = size;
    renderer->color = colour;
    renderer->SetSortingOrder(order);
    return renderer;
}

// Order 60 puts the text over the locations and their particles but behind the lamps and the sign
// board, which start at 70. Text on the board has to be raised afterwards.
Engine::TextRenderer* SceneText(GameObject* parent, const std::string& name, Vector3 position, int size, Color colour) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition(position);
    auto* text = object->AddComponent<Engine::TextRenderer>();
    Engine::TextStyle style;
    style.fontSize = size;
    style.color = colour;
    style.alignment = Engine::TextAlignment::Center;
    style.bold = true;
    style.outlineWidth = 3;
    style.outlineColor = {0.15f, 0.1f, 0.2f, 1};
    text->SetStyle(style);
    text->SetSortingOrder(60);
    return text;
}

// Builds an effect that stays silent until LocationController plays it. A one-off burst emits 50 a
// second for 0.4 s, about 20 particles; a looping one emits 10 a second, each living 0.8 s, so
// about 8 are visible at a time.
Engine::ParticleSystem* Effect(GameObject* parent, const std::string& name, Color colour, bool looping) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalRotation(90);
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    system->playOnAwake = false;
    system->looping = looping;
    system->duration = looping ? 5 : 0.4f;
    system->emissionRate = looping ? 10 : 50;
    system->startLifetime = 0.8f;
    system->startSpeedMin = 0.4f;
    system->startSpeedMax = 1.4f;
    system->startSizeMin = 0.05f;
    system->startSizeMax = 0.14f;
    system->spreadDegrees = 180;
    system->startColor = colour;
    // Same colour with zero alpha, so particles fade out without shifting in hue.
    system->endColor = {colour.r, colour.g, colour.b, 0};
    system->SetSortingOrder(55);
    return system;
}

// Each stereotype's place in its own colour and outline, so the lit locations read apart.
struct MapLook {
    Color fill;
    Vector2 size;
    int radius;
};
// Indexed by the numeric value of the stereotype when the sprites are made, so the order of the
// rows matters. The loops in BuildScene run to ten and must change together with this table.
const MapLook MapLooks[10] = {
    {{0.35f, 0.3f, 0.4f, 1}, {1.4f, 2.0f}, 4},  {{0.8f, 0.6f, 0.45f, 1}, {1.4f, 1.7f}, 20},
    {{0.55f, 0.75f, 0.45f, 1}, {1.3f, 2.2f}, 10}, {{0.95f, 0.75f, 0.85f, 1}, {1.5f, 1.9f}, 24},
    {{0.95f, 0.6f, 0.3f, 1}, {1.3f, 1.6f}, 40},  {{0.55f, 0.65f, 0.75f, 1}, {1.5f, 1.5f}, 4},
    {{0.35f, 0.7f, 0.9f, 1}, {1.5f, 1.8f}, 14},  {{0.95f, 0.8f, 0.25f, 1}, {1.4f, 2.3f}, 30},
    {{0.5f, 0.85f, 0.75f, 1}, {1.3f, 2.0f}, 8},  {{0.7f, 0.45f, 0.35f, 1}, {1.6f, 2.1f}, 18},
};

constexpr float Spacing = 1.75f;
// Centres ten slots on x = 0: the first stands at -1.75 x 4.5 = -7.875 and the last at -7.875 + 9
// x 1.75 = 7.875. A different number of slots needs a different factor, half of the count minus
// one.
constexpr float FirstX = -Spacing * 4.5f;

// The map's tuning file: scroll speeds and how much a looked-at location grows.
struct TownMapTuning {
    float locationScrollingSpeed = 8;
    float creditsScrollingSpeed = 5;
    float selectedScale = 1.2f;

    // Without a loaded file the defaults above are returned unchanged. Each value is read with its
    // own lower and upper bound; the lower bounds are above zero, as a speed or scale of zero
    // would stop the scrolling or make a location vanish.
    static TownMapTuning Load() {
        TownMapTuning tuning;
        MiniGameTuningReader reader("[TownMap] ", "tuning/TownMap.json");
        if (!reader.IsLoaded()) return tuning;
        reader.Number("locationScrollingSpeed", tuning.locationScrollingSpeed, 0.1f, 200.0f);
        reader.Number("creditsScrollingSpeed", tuning.creditsScrollingSpeed, 0.1f, 200.0f);
        reader.Number("selectedScale", tuning.selectedScale, 0.5f, 3.0f);
        return tuning;
    }
};
} // namespace

void LocationsSubSceneRoot::BuildScene(Engine::Scene& scene) {
    const TownMapTuning tuning = TownMapTuning::Load();
    GameObject* root = GameObject::Create(SceneName, scene);
    // The root stays off while the scene is put together and is switched on as the last step, when
    // the components have their references.
    root->SetActive(false);
    Engine::Camera* camera = MiniGameStandAlone::MainCamera(root, {0, 2.5f, -10});
    camera->orthographicSize = 5;
    // The locations are colliders in the world and not interface elements, so the pointer reaches
    // them through this raycaster on the camera.
    camera->GetGameObject()->AddComponent<Engine::UI::Physics2DRaycaster>();
    // The map fills the screen: the street drawn before it under the main menu would only be cleared away.
    camera->GetGameObject()->AddComponent<CoveredCameraCuller>();
    // An event system that is already current is reused. The locations and the map both go through
    // EventSystem::Current() to move the focus, so there has to be one.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    auto* map = root->AddComponent<LocationsSubSceneRoot>();

    // The sky limits a scroll; the far hills, the street with its locations and the front fence move apart.
    GameObject* sky = GameObject::Create("Sky", &root->GetTransform());
    // The lowest sorting order, behind everything else. The orders then rise from the hills at
    // -150 and the street at -100 through the locations at 10 to 13, the particles at 55 and the
    // labels at 60 to the front layer from 70.
    Engine::SpriteRenderer* skyRenderer = MapBlock(sky, "SkyBlock", {0, 2.5f, 0}, {19.5f, 12}, {0.72f, 0.86f, 0.98f, 1}, -200);
    GameObject* far = GameObject::Create("FarLayer", &root->GetTransform());
    // Six hills from x = -9 to 9. They are 4.4 wide and 3.6 apart, so neighbours overlap by 0.8
    // and leave no gap; the heights repeat as 2.6, 3.2 and 3.8.
    for (int i = 0; i < 6; ++i)
        MapBlock(far, "Hill" + std::to_string(i), {-9 + i * 3.6f, 0.6f, 0}, {4.4f, 2.6f + (i % 3) * 0.6f},
              {0.6f, 0.8f, 0.6f, 1}, -150, 60);
    GameObject* street = GameObject::Create("StreetLayer", &root->GetTransform());
    MapBlock(street, "Road", {0, -1.3f, 0}, {19.5f, 1.6f}, {0.55f, 0.55f, 0.58f, 1}, -100);
    MapBlock(street, "Pavement", {0, -0.3f, 0}, {19.5f, 0.5f}, {0.8f, 0.78f, 0.76f, 1}, -99);
    GameObject* front = GameObject::Create("FrontLayer", &root->GetTransform());
    // Seven lamps, 3 apart, from x = -9 to 9. Their orders are above those of the locations, so
    // they pass in front when the layer moves.
    for (int i = 0; i < 7; ++i) {
        MapBlock(front, "Lamp" + std::to_string(i), {-9.0f + 3.0f * static_cast<float>(i), -0.9f, 0}, {0.12f, 1.8f},
                 {0.2f, 0.2f, 0.25f, 1}, 70);
        MapBlock(front, "LampLight" + std::to_string(i), {-9.0f + 3.0f * static_cast<float>(i), 0.05f, 0}, {0.4f, 0.3f},
                 {1, 0.9f, 0.5f, 1}, 71, 20);
    }
    // A child of the front layer, so it travels with the lamps. The map shows it only in the
    // credits mode; in the other modes the sign in the interface takes its place.
    GameObject* townSign = GameObject::Create("SceneTownSign", &front->GetTransform());
    townSign->GetTransform().SetLocalPosition({0, 5.2f, 0});
    MapBlock(townSign, "Board", {0, 0, 0}, {5, 1.2f}, {0.25f, 0.45f, 0.3f, 1}, 72);
    map->_sceneTownSignLabel = SceneText(townSign, "TownName", {0, 0.15f, 0}, 44, {1, 1, 1, 1});
    map->_sceneNewTownSignLabel = SceneText(townSign, "NextTownName", {0, -0.3f, 0}, 30, {1, 0.95f, 0.7f, 1});
    // The names are written on the board, in front of it.
    for (Engine::TextRenderer* label : {map->_sceneTownSignLabel.Get(), map->_sceneNewTownSignLabel.Get()}) label->SetSortingOrder(73);
    map->_sceneTownSign = townSign;
    // FitCreditsScroll finds the front layer by looking for this very object, so it must also be
    // listed in one of the scroller's layers.
    map->_frontParallaxObjects = front;

    // Fill and outline are part of the sprite here. The renderer's colour is then only a tint:
    // white shows the location as drawn, black turns it into a silhouette.
    for (int s = 0; s < 10; ++s) {
        const MapLook& look = MapLooks[s];
        map->_locationSprites.push_back(Engine::ShapeSprites::RoundedPanel(
            "TownLocation" + std::to_string(s), look.radius, 4, look.fill, {0.2f, 0.15f, 0.25f, 1}));
    }
    for (int i = 0; i < 10; ++i) {
        const MapLook& look = MapLooks[i];
        GameObject* slot = GameObject::Create("Location" + std::to_string(i), &street->GetTransform());
        // Half the height is added so that places of different heights stand on one line: the base
        // is at y = 0.05 for a height of 1.5 as for 2.3.
        slot->GetTransform().SetLocalPosition({FirstX + i * Spacing, 0.05f + look.size.y / 2, 0});
        Engine::SpriteRenderer* picture = MapBlock(slot, "Picture", {0, 0, 0}, look.size, {1, 1, 1, 1}, 10, look.radius);
        // Replaces the plain block sprite from MapBlock. This is a first picture only;
        // SetupLocations swaps in the one for the stereotype that lands on the slot, while size
        // and collider stay those of the slot.
        picture->SetSprite(map->_locationSprites[static_cast<size_t>(i)]);
        auto* collider = slot->AddComponent<Engine::BoxCollider2D>();
        collider->SetSize(look.size);
        auto* location = slot->AddComponent<LocationController>();
        // The selectable's own transitions are off because LocationController sets the colour and
        // scale itself.
        location->transition = Engine::UI::SelectionTransition::None;
        location->_collider = collider;
        location->_spriteRenderer = picture;
        location->_selectedScale = tuning.selectedScale;
        location->_stereotypeLabel = SceneText(slot, "Label", {0, look.size.y / 2 + 0.45f, 0}, 30, {1, 1, 1, 1});
        // Drawn over the picture (12 against 10) and hidden until PlayUnlockAnimation fades it in.
        location->_lockedIcon = MapBlock(slot, "Padlock", {0, 0, 0}, {0.5f, 0.45f}, {0.95f, 0.8f, 0.2f, 1}, 12, 8);
        location->_lockedIcon.Get()->GetGameObject()->SetActive(false);
        auto* prompt = MapBlock(slot, "Prompt", {0, -look.size.y / 2 - 0.1f, 0}, {0.45f, 0.45f}, {1, 1, 1, 1}, 13, 20);
        prompt->SetSprite(Engine::ShapeSprites::Cap("TownPromptA", "A", Engine::CapShape::Circle,
                                                    {0.3f, 0.7f, 0.3f, 1}, {1, 1, 1, 1}));
        // MapBlock sets up sliced drawing, which suits panels; the cap carries a letter and is
        // drawn as a whole picture.
        prompt->drawMode = Engine::SpriteDrawMode::Simple;
        location->_buttonPrompt = prompt;
        prompt->GetGameObject()->SetActive(false);
        location->_unlockParticles = Effect(slot, "UnlockBurst", {1, 0.85f, 0.3f, 1}, false);
        location->_unlockableParticlesRays = Effect(slot, "Rays", {1, 1, 0.8f, 1}, true);
        location->_unlockableParticlesStars = Effect(slot, "Stars", {1, 0.95f, 0.6f, 1}, true);
        // The position in this list is the slot from left to right. SetupLocations gives slot i
        // the stereotype at place i of the unlock order.
        map->_locations.emplace_back(location);
    }

    // Moves the three layers added below at different rates. The sky is not among them; it is
    // handed over as the reference for the background.
    auto* scroller = root->AddComponent<ParallaxScroller>();
    scroller->Camera = camera;
    scroller->_backgroundReference = skyRenderer;
    scroller->_locationScrollingSpeed = tuning.locationScrollingSpeed;
    scroller->_creditsScrollingSpeed = tuning.creditsScrollingSpeed;
    scroller->_parallaxScrollingLayers.push_back({10, {far}});
    scroller->_parallaxScrollingLayers.push_back({9.75f, {street}});
    scroller->_parallaxScrollingLayers.push_back({12, {front}});
    map->_parallaxScroller = scroller;

    // The interface: town sign, the name looked at, the hostess, continue and back.
    GameObject* canvasObject = GameObject::Create("TownMapCanvas", &root->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    // The positions below are in units of a 1920 x 1080 screen measured from its centre, so the
    // top edge is at y = 540.
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 10;
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    Engine::UI::Image* sign = MiniGameUi::Panel(canvasObject, "TownSign", {-760, 480}, {340, 90}, {0.25f, 0.45f, 0.3f, 1});
    map->_uiTownSign = sign->GetGameObject();
    // Hung from the top edge as the hostess's banner is, so on any screen shape the banner stays under it.
    if (auto* signRect = Engine::UI::RectTransform::Of(sign->GetGameObject())) {
        // At the reference size this is the place it was built at, as 540 - 60 = 480. On other
        // shapes the sign now follows the top edge instead of the centre.
        signRect->SetAnchors({0.5f, 1}, {0.5f, 1});
        signRect->SetAnchoredPosition({-760, -60});
    }
    map->_uiTownSignLabel = MiniGameUi::Text(sign->GetGameObject(), "TownSignLabel", {0, 0}, {320, 80}, 40, {1, 1, 1, 1});
    map->_currentStereotypeLabel =
        MiniGameUi::Text(canvasObject, "CurrentStereotype", {0, -330}, {900, 90}, 56, {1, 1, 1, 1});
    map->_currentStereotypeLabel.Get()->outlineWidth = 3;
    map->_currentStereotypeLabel.Get()->outlineColor = {0.15f, 0.1f, 0.2f, 1};
    map->_belvyMessage = TimingGameLayout::Title(canvasObject, {0, 330});
    // The banner hangs from the top edge: it hangs below the town's sign at the top left, which it would hide.
    Engine::UI::RectTransform::Of(map->_belvyMessage->GetGameObject())->SetAnchoredPosition({0, -110});
    // Used in the view, where choosing an unlocked location shows a line of speech; hidden until
    // then.
    GameObject* speech = MiniGameUi::Rect(canvasObject, "BelvyMessageSpeech", {0, 330}, {1400, 220})->GetGameObject();
    map->_belvyMessageSpeech = UIWidgetTemplates::BuildBelvyMessageSpeech(*speech);
    speech->SetActive(false);

    auto button = [&](const std::string& name, Vector2 at, Vector2 size, const std::string& style, const std::string& key) {
        Engine::UI::RectTransform* rect = MiniGameUi::Rect(canvasObject, name, at, size);
        return UIButtonTemplates::BuildButton(*rect->GetGameObject(), style, Model::GameText::GetString(key));
    };
    UIButton* next = button("ContinueButton", {720, -440}, {380, 120}, "Continue", "#uiContinue");
    map->_continueButton = next;
    // The pulse in EnterConfirmationState needs an object to scale, so a button without an animate
    // parent gets its own rectangle.
    if (!next->AnimateParent()) next->SetAnimateParent(Engine::UI::RectTransform::Of(next->GetGameObject()));
    map->_continueButtonAnimateTransform = next->AnimateParent();
    next->GetGameObject()->SetActive(false);
    UIButton* back = button("BackButton", {-760, -440}, {300, 110}, "Back", "#uiBack");
    map->_backButton = back;
    // Cancel from any device closes the map in the view, where this button shows.
    back->GetGameObject()->AddComponent<UICancelButton>()->SetButton(back);
    // Only the view turns this button on, so the other modes offer no way back through it.
    back->GetGameObject()->SetActive(false);

    // Switched on only now that locations, scroller and interface are wired to the map.
    root->SetActive(true);
}

void LocationsSubSceneRoot::RegisterScene() { Engine::SceneRegistry::Register(SceneName, BuildScene); }

} // namespace QOVA
