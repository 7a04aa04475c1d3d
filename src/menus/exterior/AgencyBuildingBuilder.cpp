/*
 * Builds the agency's exterior in code: the street, the building with its ten upgradable sections,
 * and the panel where looks and colours are chosen. Sections are numbered 0 to 9, and each holds
 * one or more looks, added as upgrade options in the order they are made. Building wires sections,
 * silhouette, animations and hiding rules while its root is inactive, then switches it on. Sorting
 * orders hold the picture together: walls at 10, paint from 11 to 14, roof and its ornament from
 * 15 to 19, doors, windows and signs from 20, garden at 29 and 30, particles at 80.
 */
#include "menus/exterior/AgencyBuildingBuilder.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "menus/exterior/AgencyExteriorFeedbackPlayer.h"
#include "menus/exterior/AgencyExteriorUI.h"
#include "menus/exterior/AgencyExteriorUpgrade.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStyles.h"
#include "ui/UIButtonTemplates.h"

namespace QOVA {

AgencyExteriorTuning AgencyExteriorTuning::Load(const std::string& address) {
    // Starts from the type's own defaults, which are returned unchanged when the reader has loaded
    // nothing. Each Number call also passes the bounds for its value, such as 1 to 50 for the
    // camera size.
    AgencyExteriorTuning tuning;
    MiniGameTuningReader reader("[AgencyExterior] ", address);
    if (!reader.IsLoaded()) return tuning;
    reader.Number("silhouetteBlinkDuration", tuning.silhouetteBlinkDuration, 0.0f, 5.0f);
    reader.Number("silhouetteBlinks", tuning.silhouetteBlinks, 0, 10);
    reader.Point("cameraPosition", tuning.cameraPosition);
    reader.Number("cameraSize", tuning.cameraSize, 1.0f, 50.0f);
    return tuning;
}

} // namespace QOVA

namespace QOVA::AgencyBuildingBuilder {

namespace {
using Engine::GameObject;
using Engine::SpriteRenderer;
using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;
using RendererRef = Engine::ObjectRef<SpriteRenderer>;

// Street, walls, windows and roofs are all made of these coloured rectangles. The coordinates in
// this file treat the position as the centre, local to the parent: height 3 at y = 1.5 reaches
// from 0 to 3.
SpriteRenderer* Block(GameObject* parent, const std::string& name, Vector3 position, Vector2 size, Color colour,
                      int order, bool round = false) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(round ? Engine::ShapeSprites::RoundedPanel("AgencyRound", 60, 0)
                              : Engine::ShapeSprites::RoundedPanel("AgencyBlock", 6, 0));
    // Sliced drawing stretches the middle of the sprite and keeps its corners, so one shape serves
    // a thin post as well as a wide wall.
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    renderer->size = size;
    renderer->color = colour;
    renderer->SetSortingOrder(order);
    return renderer;
}

Engine::ParticleSystem* Sparkles(GameObject* parent, const std::string& name, Vector3 position, Color colour,
                                 bool looping) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition(position);
    object->GetTransform().SetLocalRotation(90);
    auto* system = object->AddComponent<Engine::ParticleSystem>();
    // Nothing plays by itself; the section's feedback player holds the system and has to start it.
    system->playOnAwake = false;
    system->looping = looping;
    system->duration = looping ? 5 : 0.4f;
    system->emissionRate = looping ? 14 : 60;
    system->startLifetime = 0.9f;
    system->startSpeedMin = 0.8f;
    system->startSpeedMax = 2.2f;
    system->startSizeMin = 0.08f;
    system->startSizeMax = 0.2f;
    system->spreadDegrees = 160;
    system->startColor = colour;
    // Same colour with zero alpha, so particles fade out without changing hue.
    system->endColor = {colour.r, colour.g, colour.b, 0};
    // Higher than any order given to a Block here, so the particles are drawn in front of the
    // whole building.
    system->SetSortingOrder(80);
    return system;
}

// A section under construction: its object, its looks and the particle feedback around it.
struct Section {
    GameObject* object = nullptr;
    AgencyExteriorUpgrade* upgrade = nullptr;
    // Creates the next look and registers it as an option in one step. The index just names the
    // object; the option's position comes from the order of the calls, so looks must be made in
    // ascending order.
    GameObject* Look(int index) {
        GameObject* look = GameObject::Create("Look" + std::to_string(index), &object->GetTransform());
        upgrade->_upgradeOptions.emplace_back(std::vector<Engine::ObjectRef<GameObject>>{look});
        return look;
    }
    // Adds the renderer to the option made last. Look must have been called before, and all
    // tinting of one look has to be finished before the next Look call, or the renderer ends up in
    // the wrong option.
    void TintInLook(SpriteRenderer* renderer) { upgrade->_upgradeOptions.back()._tintables.emplace_back(renderer); }
};

Section NewSection(GameObject* parent, int number, Vector3 feedbackAt, Engine::UI::RawImage* silhouette,
                   const AgencyExteriorTuning& tuning) {
    Section section;
    section.object = GameObject::Create(std::to_string(number), &parent->GetTransform());
    // Inactive before its components are added, and it is returned that way; neither this function
    // nor Building activates a section directly.
    section.object->SetActive(false);
    section.upgrade = section.object->AddComponent<AgencyExteriorUpgrade>();
    section.upgrade->_animations.emplace_back(section.object->AddComponent<Engine::Animation>());
    // Null when Building made no silhouette, that is, without a camera or a usable layer.
    section.upgrade->_displayImage = silhouette;
    section.upgrade->_silhouetteBlinkDuration = tuning.silhouetteBlinkDuration;
    section.upgrade->_silhouetteBlinks = tuning.silhouetteBlinks;
    auto* feedback = section.object->AddComponent<AgencyExteriorFeedbackPlayer>();
    // Three systems at the same spot: the preview shimmer loops, while the puff on appearing and
    // the burst on upgrading play once.
    feedback->_previewParticleSystems.emplace_back(Sparkles(section.object, "PreviewSparkles", feedbackAt,
                                                            {1, 0.95f, 0.55f, 1}, true));
    feedback->_appearParticleSystems.emplace_back(
        Sparkles(section.object, "AppearPuff", feedbackAt, {1, 1, 1, 0.9f}, false));
    feedback->_upgradeParticleSystems.emplace_back(
        Sparkles(section.object, "UpgradeBurst", feedbackAt, {1, 0.5f, 0.75f, 1}, false));
    section.upgrade->_feedbackPlayer = feedback;
    return section;
}

// A pulse that starts and ends at scale 1, so a section is back at its normal size when the clip
// is over. The peak lies at 40 percent of the length: for 0.6 seconds that is 0.24 seconds.
Engine::AnimationClipPtr ScaleClip(const std::string& name, float length, float peak) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    // Both axes get the same keys, which keeps the section's proportions during the pulse.
    for (auto property : {Engine::AnimatedProperty::ScaleX, Engine::AnimatedProperty::ScaleY}) {
        Engine::AnimationCurve curve;
        curve.AddKey({0, 1});
        curve.AddKey({length * 0.4f, peak});
        curve.AddKey({length, 1});
        clip->AddTrack("", property, curve);
    }
    return clip;
}

const Color Cream{0.96f, 0.87f, 0.74f, 1};
const Color Glass{0.62f, 0.84f, 0.95f, 1};
const Color Frame{0.35f, 0.25f, 0.3f, 1};
const Color Wood{0.5f, 0.3f, 0.2f, 1};

// Draws the frame first and the glass one order higher, so a window takes up two sorting orders.
// The frame is 0.16 larger, a border of 0.08 on each side: glass of 1.3 by 1.1 gets a frame of
// 1.46 by 1.26.
void BuildingWindow(GameObject* parent, const std::string& name, Vector3 at, Vector2 size, int order, bool round = false) {
    Block(parent, name + "Frame", at, {size.x + 0.16f, size.y + 0.16f}, Frame, order, round);
    Block(parent, name, at, size, Glass, order + 1, round);
}
} // namespace

GameObject* Street(GameObject* parent) {
    GameObject* street = GameObject::Create("Street", &parent->GetTransform());
    Block(street, "Sky", {0, 3.5f, 0}, {40, 16}, {0.7f, 0.86f, 0.98f, 1}, -100);
    const Color houses[] = {{0.8f, 0.72f, 0.85f, 1}, {0.72f, 0.82f, 0.76f, 1}, {0.88f, 0.78f, 0.66f, 1},
                            {0.76f, 0.76f, 0.88f, 1}};
    for (int i = 0; i < 4; ++i) {
        // Two houses on each side, at x = -13.5, -9.9, 9.9 and 13.5. Their inner edges are at -8.3
        // and 8.3, which leaves the middle free for the building.
        const float x = i < 2 ? -13.5f + i * 3.6f : 9.9f + (i - 2) * 3.6f;
        // Height and centre change together, so the houses all stand on y = 0: even ones reach
        // 4.4, odd ones are centred at 2.8 and reach 5.6.
        Block(street, "House" + std::to_string(i), {x, 2.2f + (i % 2) * 0.6f, 0}, {3.2f, 4.4f + (i % 2) * 1.2f},
              houses[i], -90);
    }
    // The top edge is y = 0, the ground line of houses and agency. Below it the pavement ends at
    // -1.5, and the kerb, one order higher, covers the joint and meets the road at -1.55.
    Block(street, "Pavement", {0, -0.75f, 0}, {40, 1.5f}, {0.72f, 0.7f, 0.7f, 1}, -80);
    Block(street, "Kerb", {0, -1.45f, 0}, {40, 0.2f}, {0.5f, 0.48f, 0.5f, 1}, -79);
    Block(street, "Road", {0, -3.1f, 0}, {40, 3.1f}, {0.4f, 0.4f, 0.44f, 1}, -80);
    return street;
}

AgencyExteriorUpgrader* Building(GameObject* parent, Engine::Camera* mainCamera, const AgencyExteriorTuning& tuning) {
    const int fading = Engine::Physics2D::DefineLayer(AgencyExteriorUpgrade::FadingSpritesLayerName);
    GameObject* root = GameObject::Create("AgencyBuilding", &parent->GetTransform());
    // Inactive until everything is connected, so the parts are not live with half their references
    // set.
    root->SetActive(false);

    // The silhouette: a camera that sees only the fading layer draws into the image, tinted black.
    Engine::UI::RawImage* silhouette = nullptr;
    // A negative layer number cannot be used as a shift count, so the silhouette is left out then,
    // as it is without a camera.
    if (mainCamera && fading >= 0) {
        // Takes the layer away from the main camera, so what is put on it shows through the
        // silhouette image alone.
        mainCamera->cullingMask &= ~(1u << fading);
        GameObject* cameraObject = GameObject::Create("SilhouetteCamera", &root->GetTransform());
        // Position and orthographic size are copied once, so the silhouette lines up with the
        // building. The main camera should therefore be framed before this function is called.
        cameraObject->GetTransform().SetPosition(mainCamera->GetTransform().Position());
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographicSize = mainCamera->orthographicSize;
        camera->cullingMask = 1u << fading;
        // The clear background keeps the texture transparent wherever no fading sprite is drawn;
        // an opaque one would cover the whole screen.
        camera->backgroundColor = {0, 0, 0, 0};
        camera->depth = mainCamera->depth - 1;
        // Sized to the screen as it is at this moment, which matches the image stretched over the
        // full canvas.
        camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(Engine::Screen::Width(),
                                                                         Engine::Screen::Height(), 24, "Silhouette"));
        GameObject* canvasObject = GameObject::Create("SilhouetteCanvas", &root->GetTransform());
        auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        canvas->referenceResolution = {1920, 1080};
        // Below the chooser's canvas at 10, so the silhouette cannot cover the buttons.
        canvas->sortingOrder = 5;
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        GameObject* imageObject = GameObject::Create("SilhouetteImage", &canvasObject->GetTransform());
        imageObject->AddComponent<Engine::UI::RectTransform>()->Stretch();
        silhouette = imageObject->AddComponent<Engine::UI::RawImage>();
        silhouette->renderTexture = camera->TargetTexture();
        // The image spans the whole screen and would otherwise catch clicks meant for things
        // behind it.
        silhouette->raycastTarget = false;
        // Starts fully transparent and, with the next line, inactive, so nothing is seen until a
        // section uses it.
        silhouette->SetColor({0, 0, 0, 0});
        imageObject->SetActive(false);
    }

    auto* upgrader = root->AddComponent<AgencyExteriorUpgrader>();
    GameObject* upgrades = GameObject::Create("Upgrades", &root->GetTransform());
    upgrader->_upgradesParent = upgrades;
    // The preview pulse peaks at 1.04 after 0.24 seconds, the upgrade pulse at 1.08 after 0.2
    // seconds, so the final choice is the stronger one.
    upgrader->_previewAnimation = ScaleClip("agency_section_preview", 0.6f, 1.04f);
    upgrader->_upgradeAnimation = ScaleClip("agency_section_upgrade", 0.5f, 1.08f);

    // 0: the ground floor, painted in the agency's colour.
    Section ground = NewSection(upgrades, 0, {0, 1.5f, 0}, silhouette, tuning);
    // The walls hang under the section itself, not under a look, and are tinted through the
    // section's own list. Section 6 has no such walls and tints its coats per look.
    SpriteRenderer* groundWalls = Block(ground.object, "GroundWalls", {0, 1.5f, 0}, {6, 3}, Cream, 10);
    ground.upgrade->_tintableRenderers.emplace_back(groundWalls);
    {
        GameObject* look = ground.Look(0);
        // Door and windows start at order 20, above the paint coats at 11 to 13, so repainting
        // leaves them visible.
        Block(look, "Door", {0, 0.9f, 0}, {1.2f, 1.8f}, Wood, 20);
        Block(look, "DoorKnob", {0.4f, 0.9f, 0}, {0.14f, 0.14f}, {0.95f, 0.8f, 0.3f, 1}, 21, true);
        BuildingWindow(look, "WindowLeft", {-2, 1.7f, 0}, {1.3f, 1.1f}, 20);
        BuildingWindow(look, "WindowRight", {2, 1.7f, 0}, {1.3f, 1.1f}, 20);
    }

    // 1: the awning over the door, three looks.
    Section awning = NewSection(upgrades, 1, {0, 2.2f, 0}, silhouette, tuning);
    {
        GameObject* look = awning.Look(0);
        // Spans y = 1.85 to 2.25, just above the door, whose top is at 1.8.
        awning.TintInLook(Block(look, "Awning", {0, 2.05f, 0}, {2, 0.4f}, {0.95f, 0.45f, 0.6f, 1}, 22));
        look = awning.Look(1);
        awning.TintInLook(Block(look, "Canopy", {0, 2.1f, 0}, {2.8f, 0.55f}, {0.2f, 0.7f, 0.7f, 1}, 22, true));
        // The posts stand one order behind the canopy and are not tinted; they keep the frame
        // colour whatever colour is picked.
        Block(look, "CanopyPostLeft", {-1.2f, 1.0f, 0}, {0.12f, 2}, Frame, 21);
        Block(look, "CanopyPostRight", {1.2f, 1.0f, 0}, {0.12f, 2}, Frame, 21);
        look = awning.Look(2);
        // Four stripes at x = -0.9, -0.3, 0.3 and 0.9, yellow and white in turn. All four are
        // registered for tinting, the white ones included.
        for (int i = 0; i < 4; ++i)
            awning.TintInLook(Block(look, "Stripe" + std::to_string(i), {-0.9f + i * 0.6f, 2.05f, 0}, {0.5f, 0.5f},
                                    i % 2 ? Color{1, 1, 1, 1} : Color{0.95f, 0.75f, 0.2f, 1}, 22));
    }

    // 2: the first floor, three looks of windows.
    Section first = NewSection(upgrades, 2, {0, 4.25f, 0}, silhouette, tuning);
    // Rests on the ground floor: centred at 4.25 with height 2.5, it spans y = 3 to 5.5.
    SpriteRenderer* firstWalls = Block(first.object, "FirstWalls", {0, 4.25f, 0}, {6, 2.5f}, Cream, 10);
    first.upgrade->_tintableRenderers.emplace_back(firstWalls);
    {
        GameObject* look = first.Look(0);
        for (int i = 0; i < 3; ++i) BuildingWindow(look, "Window" + std::to_string(i), {-2 + i * 2.0f, 4.3f, 0}, {1, 1}, 20);
        look = first.Look(1);
        BuildingWindow(look, "WideWindow", {0, 4.4f, 0}, {3.6f, 1.2f}, 20);
        // Order 23 puts the balcony and its seven balusters, at x = -1.8 to 1.8, in front of the
        // wide window's glass at 21.
        Block(look, "Balcony", {0, 3.7f, 0}, {4.2f, 0.35f}, {0.3f, 0.3f, 0.35f, 1}, 23);
        for (int i = 0; i < 7; ++i)
            Block(look, "Baluster" + std::to_string(i), {-1.8f + i * 0.6f, 3.95f, 0}, {0.1f, 0.4f},
                  {0.3f, 0.3f, 0.35f, 1}, 23);
        look = first.Look(2);
        for (int i = 0; i < 2; ++i)
            BuildingWindow(look, "RoundWindow" + std::to_string(i), {-1.5f + i * 3.0f, 4.3f, 0}, {1.3f, 1.3f}, 20, true);
    }

    // 3 and 6: fresh coats of paint over the walls standing by then.
    Section paint3 = NewSection(upgrades, 3, {0, 3, 0}, silhouette, tuning);
    // Collected in a list because the coats are needed twice: as tintables here and, further down,
    // as what section 6 hides.
    std::vector<RendererRef> coat3;
    {
        GameObject* look = paint3.Look(0);
        // Same place and size as the wall beneath, one order higher, so it covers the wall
        // exactly. The trim at 12 runs over the seam between the floors at y = 3.
        coat3.emplace_back(Block(look, "GroundCoat", {0, 1.5f, 0}, {6, 3}, Cream, 11));
        coat3.emplace_back(Block(look, "FirstCoat", {0, 4.25f, 0}, {6, 2.5f}, Cream, 11));
        coat3.emplace_back(Block(look, "Trim", {0, 3.0f, 0}, {6.2f, 0.16f}, {1, 1, 1, 1}, 12));
        for (auto& r : coat3) paint3.upgrade->_upgradeOptions.back()._tintables.push_back(r);
    }

    // 4: the agency's sign between the floors, three looks.
    Section sign = NewSection(upgrades, 4, {0, 3.2f, 0}, silhouette, tuning);
    {
        GameObject* look = sign.Look(0);
        // Signs lie at 23 and 24, in front of the awning at 22 and the window glass at 21.
        sign.TintInLook(Block(look, "SignBoard", {0, 3.2f, 0}, {3, 0.6f}, {0.85f, 0.2f, 0.3f, 1}, 24, true));
        look = sign.Look(1);
        sign.TintInLook(Block(look, "SignDisc", {2.3f, 3.1f, 0}, {1.1f, 1.1f}, {0.95f, 0.75f, 0.15f, 1}, 24, true));
        Block(look, "SignArm", {2.3f, 3.75f, 0}, {0.1f, 0.4f}, Frame, 23);
        look = sign.Look(2);
        sign.TintInLook(Block(look, "SignBanner", {-2.2f, 3.6f, 0}, {0.8f, 1.8f}, {0.45f, 0.3f, 0.8f, 1}, 24));
    }

    // 5: the side wing, two looks.
    Section wing = NewSection(upgrades, 5, {4.5f, 1.75f, 0}, silhouette, tuning);
    // Spans x = 3 to 6, directly against the main walls, which end at x = 3.
    SpriteRenderer* wingWalls = Block(wing.object, "WingWalls", {4.5f, 1.75f, 0}, {3, 3.5f}, Cream, 10);
    wing.upgrade->_tintableRenderers.emplace_back(wingWalls);
    {
        GameObject* look = wing.Look(0);
        // Neither look of the wing registers tintables, so colour reaches this section through its
        // walls alone.
        BuildingWindow(look, "ShopWindow", {4.5f, 1.4f, 0}, {2.2f, 1.6f}, 20);
        Block(look, "WingRoof", {4.5f, 3.6f, 0}, {3.3f, 0.3f}, Frame, 21);
        look = wing.Look(1);
        Block(look, "Conservatory", {4.5f, 1.8f, 0}, {2.6f, 3.0f}, {0.75f, 0.92f, 0.98f, 0.95f}, 20, true);
        // Three white bars at x = 3.7, 4.5 and 5.3, one order in front of the glass.
        for (int i = 0; i < 3; ++i)
            Block(look, "Mullion" + std::to_string(i), {3.7f + i * 0.8f, 1.8f, 0}, {0.08f, 2.8f}, {1, 1, 1, 1}, 21);
    }

    Section paint6 = NewSection(upgrades, 6, {1.5f, 3, 0}, silhouette, tuning);
    std::vector<RendererRef> coat6;
    {
        GameObject* look = paint6.Look(0);
        // Order 13 lies above the first coat and its trim, at 11 and 12. This time the wing, which
        // was built after section 3, is painted as well.
        coat6.emplace_back(Block(look, "GroundCoat", {0, 1.5f, 0}, {6, 3}, Cream, 13));
        coat6.emplace_back(Block(look, "FirstCoat", {0, 4.25f, 0}, {6, 2.5f}, Cream, 13));
        coat6.emplace_back(Block(look, "WingCoat", {4.5f, 1.75f, 0}, {3, 3.5f}, Cream, 13));
        for (auto& r : coat6) paint6.upgrade->_upgradeOptions.back()._tintables.push_back(r);
        // Reaches from x = -3 to 6, along the main building and the wing. It is made after the
        // loop and is not in coat6, so it stays white.
        Block(look, "Stripe", {1.5f, 0.15f, 0}, {9, 0.3f}, {1, 1, 1, 1}, 14);
    }

    // 7: the roof, three looks.
    Section roof = NewSection(upgrades, 7, {0, 6, 0}, silhouette, tuning);
    {
        GameObject* look = roof.Look(0);
        // Overlaps the first floor, whose top is at 5.5, by 0.05, so no gap shows. Order 15 also
        // keeps the roof above the paint.
        roof.TintInLook(Block(look, "FlatRoof", {0, 5.7f, 0}, {6.6f, 0.5f}, {0.3f, 0.3f, 0.38f, 1}, 15));
        look = roof.Look(1);
        // Four rows that narrow upwards, 6.6, 5.0, 3.4 and 1.8 wide. They rise by 0.45 but are 0.5
        // high, so neighbouring rows overlap by 0.05.
        for (int i = 0; i < 4; ++i)
            roof.TintInLook(Block(look, "Tiles" + std::to_string(i), {0, 5.7f + i * 0.45f, 0},
                                  {6.6f - i * 1.6f, 0.5f}, {0.75f, 0.25f, 0.2f, 1}, 15));
        look = roof.Look(2);
        roof.TintInLook(Block(look, "Dome", {0, 6.0f, 0}, {3.6f, 1.8f}, {0.3f, 0.65f, 0.4f, 1}, 15, true));
        Block(look, "DomeBase", {0, 5.55f, 0}, {6.4f, 0.3f}, Frame, 16);
    }

    // 8: the front garden, two looks.
    Section garden = NewSection(upgrades, 8, {0, 0.3f, 0}, silhouette, tuning);
    {
        GameObject* look = garden.Look(0);
        for (int i = 0; i < 12; ++i) {
            // Without the pickets at x = -0.35 and 0.35 the fence is open from -0.94 to 0.94,
            // wider than the door, which spans -0.6 to 0.6.
            if (i == 5 || i == 6) continue; // the path to the door
            garden.TintInLook(Block(look, "Picket" + std::to_string(i), {-3.85f + i * 0.7f, 0.2f, 0}, {0.22f, 0.8f},
                                    {1, 1, 1, 1}, 30));
        }
        // Two rails instead of one, each ending at 0.95 from the centre, so the path stays open
        // here too. They lie one order behind the pickets.
        Block(look, "Rail", {-2.45f, 0.3f, 0}, {3, 0.12f}, {0.9f, 0.9f, 0.9f, 1}, 29);
        Block(look, "RailRight", {2.45f, 0.3f, 0}, {3, 0.12f}, {0.9f, 0.9f, 0.9f, 1}, 29);
        look = garden.Look(1);
        // Centres at x = -3.4, -1.4, 1.4 and 3.4: the remainder picks the place within a pair, the
        // test i < 2 picks the side.
        for (int i = 0; i < 4; ++i)
            garden.TintInLook(Block(look, "Hedge" + std::to_string(i), {(i < 2 ? -3.4f : 1.4f) + (i % 2) * 2.0f, 0.35f, 0},
                                    {1.9f, 0.9f}, {0.25f, 0.6f, 0.3f, 1}, 30, true));
    }

    // 9: the heart on the roof, two looks.
    Section heart = NewSection(upgrades, 9, {0, 7.5f, 0}, silhouette, tuning);
    {
        GameObject* look = heart.Look(0);
        Block(look, "Pole", {0, 6.6f, 0}, {0.15f, 1.4f}, Frame, 17);
        // Two round lobes and a square block below them overlap to form the heart. All three are
        // tintable, so it changes colour as one shape; the pole stays behind at order 17.
        heart.TintInLook(Block(look, "HeartLeft", {-0.35f, 7.7f, 0}, {0.9f, 0.9f}, {0.95f, 0.3f, 0.5f, 1}, 18, true));
        heart.TintInLook(Block(look, "HeartRight", {0.35f, 7.7f, 0}, {0.9f, 0.9f}, {0.95f, 0.3f, 0.5f, 1}, 18, true));
        heart.TintInLook(Block(look, "HeartPoint", {0, 7.25f, 0}, {0.8f, 0.8f}, {0.95f, 0.3f, 0.5f, 1}, 18));
        look = heart.Look(1);
        // Built again because the first pole belongs to the other look's object.
        Block(look, "Pole", {0, 6.6f, 0}, {0.15f, 1.4f}, Frame, 17);
        heart.TintInLook(Block(look, "Star", {0, 7.6f, 0}, {1.4f, 1.4f}, {0.98f, 0.8f, 0.2f, 1}, 18, true));
        Block(look, "StarCore", {0, 7.6f, 0}, {0.6f, 0.6f}, {1, 1, 1, 1}, 19, true);
    }

    // Paint covers the walls beneath it; the later coat covers the earlier one.
    upgrader->_upgradeHidingRules.push_back({3, {RendererRef(groundWalls), RendererRef(firstWalls)}});
    upgrader->_upgradeHidingRules.push_back({6, coat3});
    // Has to follow the push of rule 6 directly, since back() is the rule added last. Section 6
    // thus hides the three parts of the first paint section and the wing's walls; the wing is not
    // in rule 3 because section 5 comes later.
    upgrader->_upgradeHidingRules.back()._hidden.emplace_back(wingWalls);

    // Called when all ten sections exist and before the root becomes active; a section added after
    // this line would not be under the parent yet when the call runs.
    upgrader->GetUpgradeOptionsInChildren();
    root->SetActive(true);
    return upgrader;
}

AgencyExteriorUI* Chooser(GameObject* parent) {
    GameObject* canvasObject = GameObject::Create("AgencyExteriorCanvas", &parent->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 10;
    canvasObject->AddComponent<Engine::UI::RectTransform>();

    Engine::UI::Image* panel =
        MiniGameUi::Panel(canvasObject, "AgencyExteriorPanel", {0, -380}, {1500, 230}, {1, 0.97f, 0.94f, 0.94f});
    GameObject* panelObject = panel->GetGameObject();
    auto* ui = panelObject->AddComponent<AgencyExteriorUI>();

    // Creates a rectangle and turns it into a button of the named style; its parent parameter
    // hides the function's own.
    auto button = [](GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& style,
                     const std::string& caption) {
        Engine::UI::RectTransform* rect = MiniGameUi::Rect(parent, name, at, size);
        return UIButtonTemplates::BuildButton(*rect->GetGameObject(), style, caption);
    };

    GameObject* options = MiniGameUi::Rect(panelObject, "Options", {-420, 50}, {600, 100})->GetGameObject();
    ui->_optionsContainer = Engine::UI::RectTransform::Of(options);
    // Three buttons at x = -200, 0 and 200, as many as the largest number of looks in a section of
    // Building. A section with a fourth look would need another button and another text. The
    // captions use keys ending in 01, 02 and 03.
    for (int i = 0; i < 3; ++i)
        ui->_optionsButtons.emplace_back(button(options, "Option" + std::to_string(i), {-200.0f + i * 200, 0},
                                                {180, 90}, "Option",
                                                Model::GameText::GetString("#agencyExteriorLook0" + std::to_string(i + 1))));

    // Builds six colour buttons, 100 apart from -250 to 250, and returns the row's rectangle.
    // Called twice, it gives twelve colours in all.
    auto colourRow = [&](const std::string& name, float y, std::vector<Engine::ObjectRef<UIButton>>& buttons,
                         std::vector<Engine::ObjectRef<Engine::UI::Image>>& swatches) {
        GameObject* row = MiniGameUi::Rect(panelObject, name, {-420, y}, {600, 80})->GetGameObject();
        for (int i = 0; i < 6; ++i) {
            UIButton* b = button(row, name + "Colour" + std::to_string(i), {-250.0f + i * 100, 0}, {84, 72}, "Base", "");
            Engine::UI::Image* swatch =
                MiniGameUi::Panel(b->GetGameObject(), "Swatch", {0, 0}, {56, 46}, Color::White());
            // The swatch lies on top of the button, so it must let clicks through to it.
            swatch->raycastTarget = false;
            // Button and swatch are added together, so the same index in both lists means the same
            // colour.
            buttons.emplace_back(b);
            swatches.emplace_back(swatch);
        }
        return Engine::UI::RectTransform::Of(row);
    };
    ui->_colorsContainer1 = colourRow("ColoursTop", -25, ui->_colorsButtons1, ui->_colorsSwatches1);
    ui->_colorsContainer2 = colourRow("ColoursBottom", -100, ui->_colorsButtons2, ui->_colorsSwatches2);

    MiniGameUi::Text(panelObject, "ChooseTitle", {330, 60}, {560, 70}, 40, MiniGameUi::Ink)
        ->SetText(Model::GameText::GetString("#agencyExteriorChoose"));
    UIButton* lockIn = button(panelObject, "LockIn", {330, -40}, {360, 100}, "Primary",
                              Model::GameText::GetString("#agencyExteriorLockIn"));
    // The button animates its own rectangle when the template has not named another one.
    if (!lockIn->AnimateParent()) lockIn->SetAnimateParent(Engine::UI::RectTransform::Of(lockIn->GetGameObject()));
    ui->_lockInButton = lockIn;
    Engine::ObjectRef<AgencyExteriorUI> ref(ui);
    // Holds a reference rather than the raw pointer, so a click after the panel is gone does
    // nothing.
    lockIn->AssignOnClick([ref] {
        if (AgencyExteriorUI* live = ref.Get()) live->LockedInCurrentLevel();
    });

    // The default styles are the ones the buttons were built with, "Option" for looks and "Base"
    // for colours, so deselecting a button restores its first appearance. Changing a style name
    // above means changing it here too.
    ui->_defaultButtonStyle = UIButtonStyles::Get("Option");
    ui->_selectedOptionButtonStyle = UIButtonStyles::Get("Primary");
    ui->_defaultColorButtonStyle = UIButtonStyles::Get("Base");
    ui->_selectedColorButtonStyle = UIButtonStyles::Get("Primary");
    return ui;
}

} // namespace QOVA::AgencyBuildingBuilder
