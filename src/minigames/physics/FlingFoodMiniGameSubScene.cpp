/*
 * Builds the food-flinging game entirely in code, from the table, dishes, candidate and trigger
 * areas to the camera and buttons, and then plays it again and again in a scene of its own.
 * BuildScene hangs the finished game under an inactive root and activates that root last, so that
 * Awake can find the game. The small helpers at the top tag solid surfaces and trigger areas with
 * a kind, which is how a touch by the food can be told apart later. BuildGame gathers the objects
 * in one parts structure and hands it to the game together with the tuning. SceneLoaded starts
 * Play, which sets a completion callback that calls Play again after a delay.
 */
#include "minigames/physics/FlingFoodMiniGameSubScene.h"

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "core/helpers/AspectRatioRenderTextureCamera.h"
#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "minigames/physics/FlingFoodCameraManager.h"
#include "minigames/physics/FlingFoodMiniGame.h"
#include "minigames/physics/FlingFoodMiniGameFoodSplat.h"
#include "minigames/physics/FlingFoodMiniGameProjectile.h"
#include "minigames/physics/Projectile.h"
#include "minigames/physics/TrajectoryAim.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIResultLabel.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
using Platform::Vector2;
using Art = PhysicsGameArt;
namespace Ui = MiniGameUi;
using Layers = FlingFoodLayers;

// Looks a layer up by name and defines it on first use, a negative result meaning that the name is
// not known yet. Callers can therefore use layer names in any order without a setup step.
int Layer(const char* name) {
    const int layer = Engine::Physics2D::NameToLayer(name);
    return layer >= 0 ? layer : Engine::Physics2D::DefineLayer(name);
}

// The position is relative to the parent and z is set to 0, which keeps the whole world in one
// plane. An object that needs another depth, like the camera, has to set its position again
// afterwards. The parent must not be null.
GameObject* Child(GameObject* parent, const std::string& name, Vector2 at) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition({at.x, at.y, 0});
    return object;
}

// Makes a child object that carries one box collider on the named layer. With trigger set it only
// reports overlaps; without it the box blocks the food.
Engine::BoxCollider2D* Box(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const char* layer,
                           bool trigger) {
    GameObject* object = Child(parent, name, at);
    object->SetLayer(Layer(layer));
    auto* box = object->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

// A trigger box plus the component that holds its kind. The tag sits on the same object as the
// collider, so code that is given the collider can reach the kind from it.
Engine::Collider2D* Area(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, const char* layer,
                         FlingFoodMiniGameTriggerType type) {
    Engine::BoxCollider2D* box = Box(parent, name, at, size, layer, true);
    box->GetGameObject()->AddComponent<FlingFoodMiniGameTrigger>(type);
    return box;
}

Engine::Collider2D* Round(GameObject* parent, const std::string& name, Vector2 at, float radius, const char* layer,
                          FlingFoodMiniGameTriggerType type) {
    GameObject* object = Child(parent, name, at);
    object->SetLayer(Layer(layer));
    auto* circle = object->AddComponent<Engine::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetTrigger(true);
    object->AddComponent<FlingFoodMiniGameTrigger>(type);
    return circle;
}

// The solid counterpart of Area: it blocks, and its tag is a collider kind instead of a trigger
// kind. The high friction slows food that slides or rolls along it.
void Surface(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
             FlingFoodMiniGameColliderType type) {
    Engine::BoxCollider2D* box = Box(parent, name, at, size, Layers::SOLID_LAYER_NAME, false);
    box->SetFriction(0.8f);
    box->GetGameObject()->AddComponent<FlingFoodMiniGameCollider>(type);
}

// Makes one of two effects: a looping stream of small slow particles in every direction, or a
// single burst that falls under its own gravity. At 40 particles a second living 0.35 seconds, the
// stream has about 14 alive at a time.
Engine::ParticleSystem* Particles(GameObject* parent, const std::string& name, bool looping, int burst) {
    GameObject* object = Child(parent, name, {0, 0});
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    // Nothing plays on its own; whoever receives the system has to start it.
    particles->playOnAwake = false;
    particles->looping = looping;
    particles->duration = looping ? 5 : 0.5f;
    particles->emissionRate = looping ? 40 : 0;
    // The one-shot form has an emission rate of 0, so this burst is its only source of particles
    // and a burst of 0 would show nothing.
    if (burst > 0) particles->bursts.push_back({0, burst, 1, 0.1f});
    particles->startLifetime = looping ? 0.35f : 0.6f;
    particles->startSpeedMin = looping ? 0.1f : 1.5f;
    particles->startSpeedMax = looping ? 0.3f : 3.5f;
    particles->startSizeMin = 0.06f;
    particles->startSizeMax = looping ? 0.12f : 0.18f;
    particles->spreadDegrees = looping ? 360 : 140;
    particles->gravity = {0, looping ? 0.0f : -6.0f};
    particles->SetSortingOrder(120);
    return particles;
}

// One condiment: a bottle or a shaker of its own colour, standing on its base.
Engine::ObjectTemplate Condiment(const std::string& name, Color body, Color cap, float width, float height,
                                 bool shaker) {
    // Nothing is created yet: the function goes into a template and runs when a condiment is made
    // from it. It captures by value because the parameters of this call are gone by then.
    return {name, [=](GameObject& root) {
                root.SetName(name);
                root.SetLayer(Layer(Layers::CONDIMENT_LAYER_NAME));
                auto* box = root.AddComponent<Engine::BoxCollider2D>();
                box->SetSize({width, height});
                // Raises the box by half its height so that the root lies at the foot of the
                // condiment. Placing the root at tabletop height then stands it on the table,
                // whatever its height.
                box->SetOffset({0, height / 2});
                box->SetBounciness(0.3f);
                // The cap is taken out of the total height, so the art ends where the collider
                // does. A bottle of height 1 has a cap of 0.18 and a body of 0.82 centred at 0.41;
                // the cap is centred at 0.91 and reaches from 0.82 to 1.
                const float capHeight = shaker ? height * 0.22f : height * 0.18f;
                Art::AddArt(&root, "Body", Art::Square(), {width, height - capHeight}, body, 60,
                            {0, (height - capHeight) / 2});
                Art::AddArt(&root, "Cap", shaker ? Art::Circle() : Art::Square(),
                            {shaker ? width : width * 0.45f, capHeight}, cap, 61, {0, height - capHeight / 2});
                Art::AddArt(&root, "Label", Art::Square(), {width * 0.8f, height * 0.22f}, {1, 1, 1, 0.85f}, 62,
                            {0, height * 0.4f});
            }};
}

// A dish on the table: a solid base and rims of its kind, an area over it, and food already there.
GameObject* Target(GameObject* table, const std::string& name, Vector2 at, FlingFoodMiniGameColliderType kind,
                   float rimHeight, Color crockery, Engine::SpriteRenderer*& dirtyFood) {
    // The origin of the dish is its underside. The renderer of the food already on it goes back
    // through the dirtyFood reference, because the return value is the dish itself.
    GameObject* dish = Child(table, name, at);
    Surface(dish, "Base", {0, 0.06f}, {1.6f, 0.12f}, kind);
    Surface(dish, "RimLeft", {-0.8f, rimHeight / 2}, {0.1f, rimHeight}, kind);
    Surface(dish, "RimRight", {0.8f, rimHeight / 2}, {0.1f, rimHeight}, kind);
    // Fills the space between the rims: they are centred at 0.8 and 0.1 thick, so their inner
    // faces are 1.5 apart, the width of this area. It starts at 0.12, the top of the base, and
    // ends at 0.72. It shares the solid layer but is a trigger, so food falls through it onto the
    // base.
    Area(dish, "PlateArea", {0, 0.12f + 0.3f}, {1.5f, 0.6f}, Layers::SOLID_LAYER_NAME, FlingFoodMiniGameTriggerType::Plate);
    // Only the picture differs here; bowl and plate use the same collider layout, with the rim
    // height passed in by the caller.
    if (kind == FlingFoodMiniGameColliderType::Bowl)
        Art::AddArt(dish, "Basin", Art::Circle(), {1.8f, rimHeight * 2.2f}, crockery, 70, {0, rimHeight * 0.4f});
    else
        Art::AddArt(dish, "Plate", Art::Square(), {1.8f, 0.16f}, crockery, 70, {0, 0.08f});
    Art::AddArt(dish, "RimLeftArt", Art::Square(), {0.1f, rimHeight}, crockery, 71, {-0.8f, rimHeight / 2});
    Art::AddArt(dish, "RimRightArt", Art::Square(), {0.1f, rimHeight}, crockery, 71, {0.8f, rimHeight / 2});
    dirtyFood = Art::AddArt(dish, "FoodOnIt", Art::Circle(), {0.7f, 0.22f}, Color::White(), 72, {0.25f, 0.18f});
    return dish;
}
} // namespace

// Builds the templates for one difficulty. Only heights depend on the argument, while widths stay
// fixed: for a height of 1 the salt is 0.8 tall, the olive oil 1.1 and the others 1. Each slot is
// indexed by its enum value, so the order of the assignments does not matter.
FlingFoodObstacleSet FlingFoodMiniGameSubScene::ObstacleSet(float height) {
    FlingFoodObstacleSet set;
    auto& o = set.obstacles;
    o[static_cast<std::size_t>(FlingFoodObstacle::HotSauce)] = Condiment("HotSauce", {0.85f, 0.12f, 0.08f, 1},
                                                                         {0.2f, 0.6f, 0.2f, 1}, 0.4f, height, false);
    o[static_cast<std::size_t>(FlingFoodObstacle::Ketchup)] = Condiment("Ketchup", {0.9f, 0.15f, 0.15f, 1},
                                                                        {0.95f, 0.95f, 0.95f, 1}, 0.5f, height, false);
    o[static_cast<std::size_t>(FlingFoodObstacle::Mustard)] = Condiment("Mustard", {0.98f, 0.8f, 0.1f, 1},
                                                                        {0.85f, 0.3f, 0.1f, 1}, 0.5f, height, false);
    o[static_cast<std::size_t>(FlingFoodObstacle::Salt)] = Condiment(
        "Salt", {0.96f, 0.96f, 0.98f, 1}, {0.7f, 0.7f, 0.75f, 1}, 0.42f, height * 0.8f, true);
    o[static_cast<std::size_t>(FlingFoodObstacle::Pepper)] = Condiment("Pepper", {0.25f, 0.22f, 0.22f, 1},
                                                                       {0.55f, 0.55f, 0.58f, 1}, 0.42f, height, true);
    o[static_cast<std::size_t>(FlingFoodObstacle::OliveOil)] = Condiment(
        "OliveOil", {0.55f, 0.62f, 0.15f, 0.9f}, {0.3f, 0.2f, 0.1f, 1}, 0.45f, height * 1.1f, false);
    o[static_cast<std::size_t>(FlingFoodObstacle::SoySauce)] = Condiment("SoySauce", {0.3f, 0.14f, 0.06f, 1},
                                                                         {0.85f, 0.15f, 0.1f, 1}, 0.45f, height, false);
    return set;
}

// Creates the game under the given parent, which must not be null, and returns it still inactive;
// Play switches it on. Order matters in places, because later pieces refer to earlier ones, such
// as the follow camera to the food's body.
FlingFoodMiniGame* FlingFoodMiniGameSubScene::BuildGame(GameObject* parent) {
    GameObject* root = GameObject::Create("FlingFoodMiniGame", &parent->GetTransform());
    // Switched off before any component is added, so the game does not come alive while its parts
    // are still being put together.
    root->SetActive(false);
    auto* game = root->AddComponent<FlingFoodMiniGame>();
    // Loaded first because the layout itself depends on it: the food's start position, the number
    // of aim dots, the camera size and the obstacle heights.
    const FlingFoodTuning tuning = FlingFoodTuning::Load("tuning/FlingFoodMiniGame.json");
    FlingFoodMiniGame::Parts parts;

    // The little world, at the origin like the restaurant's own scene of it.
    GameObject* world = Child(root, "World", {0, 0});
    Art::AddArt(world, "Wall", Art::Square(), {40, 14}, {0.55f, 0.36f, 0.32f, 1}, -20, {0, 3});
    Art::AddArt(world, "Panelling", Art::Square(), {40, 0.25f}, {0.4f, 0.24f, 0.2f, 1}, -19, {0, -1.2f});

    GameObject* table = Child(world, "Table", {0, -2});
    // The box is 1 high and centred at -0.5, so its upper face lies at 0 in the table's own space
    // and at -2 in the world. Dishes and obstacles placed at y 0 under the table therefore stand
    // on it; moving this box means moving them too.
    Surface(table, "Top", {0, -0.5f}, {17, 1}, FlingFoodMiniGameColliderType::Table);
    // Drawn at order 100, in front of the dishes at 70 to 72, so the cloth hides the part of the
    // round bowl that reaches below the tabletop.
    Art::AddArt(table, "Cloth", Art::Square(), {17.4f, 1.1f}, {0.96f, 0.94f, 0.9f, 1}, 100, {0, -0.5f});
    Art::AddArt(table, "Hem", Art::Square(), {17.4f, 0.14f}, {0.75f, 0.2f, 0.25f, 1}, 101, {0, -1.0f});
    parts.obstaclesParentGO = Child(table, "Obstacles", {0, 0});
    // The plate's lip rises above its floor by more than the food's radius, so food that lands
    // rolling is stopped there instead of rolling on over it.
    parts.plateGO = Target(table, "CandidatePlate", {2.5f, 0}, FlingFoodMiniGameColliderType::Plate, 0.34f,
                           {1, 1, 1, 1}, parts.dirtyPlateFoodSpriteRenderer);
    // Stands on the same spot as the plate, so the two overlap whenever both are active. They are
    // handed over as separate objects, each with its own food renderer.
    parts.bowlGO = Target(table, "CandidateBowl", {2.5f, 0}, FlingFoodMiniGameColliderType::Bowl, 0.4f,
                          {0.6f, 0.8f, 0.95f, 1}, parts.dirtyBowlFoodSpriteRenderer);
    // The client's own plate with the portions still to share.
    GameObject* clientPlate = Child(table, "ClientPlate", {-4.6f, 0});
    Art::AddArt(clientPlate, "Plate", Art::Square(), {1.8f, 0.16f}, {1, 1, 1, 1}, 70, {0, 0.08f});
    for (int i = 0; i < 2; ++i)
        parts.backgroundFoodSpriteRenderers.push_back(Art::AddArt(clientPlate, "Portion" + std::to_string(i),
                                                                  Art::Circle(), {0.5f, 0.3f}, Color::White(), 72,
                                                                  {-0.35f + 0.7f * static_cast<float>(i), 0.28f}));

    // The fork (or spoon) in the client's hand at the left edge.
    GameObject* forkPivot = Child(world, "Fork", {-6.8f, -1.8f});
    // The pivot sits near the hand and the art is shifted to the right of it, so turning this
    // transform swings the far end with the bite rather than spinning the fork about its middle.
    parts.forkTransform = &forkPivot->GetTransform();
    parts.forkSpriteRenderer = Art::AddArt(forkPivot, "ForkArt", Art::Square(), {1.1f, 0.07f}, {0.78f, 0.8f, 0.85f, 1},
                                           110, {0.5f, 0});
    parts.spoonSpriteRenderer = Art::AddArt(forkPivot, "SpoonArt", Art::Square(), {1.0f, 0.08f},
                                            {0.78f, 0.8f, 0.85f, 1}, 110, {0.45f, 0});
    Art::AddArt(parts.spoonSpriteRenderer->GetGameObject(), "Scoop", Art::Circle(), {0.3f, 3.0f},
                {0.78f, 0.8f, 0.85f, 1}, 110, {0.5f, 0});
    parts.forkFoodSpriteRenderer = Art::AddArt(forkPivot, "Bite", Art::Circle(), {0.3f, 0.3f}, Color::White(), 112,
                                               {1.0f, 0.13f});
    Art::AddArt(world, "Hand", Art::Circle(), {0.6f, 0.5f}, {0.93f, 0.75f, 0.62f, 1}, 115, {-6.85f, -1.85f});

    // The food: a small dynamic ball with the aim on it.
    GameObject* foodObject = Child(world, "Food", tuning.projectileStartPos);
    auto* body = foodObject->AddComponent<Engine::Rigidbody2D>();
    // Kinematic to begin with, so gravity does not pull the food off the fork before it is flung.
    body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    // Damps the spin, which together with the friction and low bounciness below helps the food
    // come to rest, as the end of a flight is judged by its stillness.
    body->SetAngularDrag(3);
    auto* circle = foodObject->AddComponent<Engine::CircleCollider2D>();
    // Half of the 0.3 art size. The rim heights of the dishes and the projectileScale of the aim
    // below fit this size, so change them together.
    circle->SetRadius(0.15f);
    circle->SetFriction(0.9f);
    circle->SetBounciness(0.15f);
    Art::AddArt(foodObject, "FoodArt", Art::Circle(), {0.3f, 0.3f}, Color::White(), 113);
    auto* aim = foodObject->AddComponent<Projectile>();
    aim->rigidBody = body;
    parts.flingFoodProjectile = foodObject->AddComponent<FlingFoodMiniGameProjectile>();
    parts.trailPFX = Particles(world, "Trail", true, 0);
    // Passing false keeps the local position instead of the world position. The trail was made at
    // 0,0, so it ends up centred on the food and travels with it.
    parts.trailPFX->GetTransform().SetParent(&foodObject->GetTransform(), false);
    // Left under the world and not under the food, so a burst does not get dragged along when the
    // food bounces on.
    parts.collidePFX = Particles(world, "CollideBurst", false, 12);
    parts.flingFoodProjectile->SetEffects(parts.trailPFX, parts.collidePFX);

    // The arc of the aim and where it ends.
    GameObject* arcObject = Child(world, "TrajectoryAim", {0, 0});
    auto* arc = arcObject->AddComponent<TrajectoryAim>();
    GameObject* dots = Child(arcObject, "Dots", {0, 0});
    // The number of dot objects has to agree with the count given to SetInitialDots below, so both
    // come from tuning.dots.
    for (int i = 0; i < tuning.dots; ++i)
        Art::AddArt(dots, "Dot" + std::to_string(i), Art::Circle(), {0.14f, 0.14f}, Color::White(), 130);
    arc->dotsParent = dots;
    arc->collisionIndicator =
        Art::AddArt(world, "HitMarker", Art::Ring(), {0.4f, 0.4f}, {1, 1, 1, 0.9f}, 131)->GetGameObject();
    // The diameter of the food, twice its collider radius of 0.15.
    arc->projectileScale = 0.3f;
    arc->collisionAccuracy = 3;
    arc->SetInitialCollisions(true);
    arc->SetInitialDots(tuning.dots);
    ColorGradient2 fade;
    fade.alphaKeys = {{1, 0}, {0.25f, 1}};
    arc->SetInitialGradient(fade);
    arc->SetProjectile(foodObject);
    parts.trajectoryAim = arc;

    // The pull-here marker pulsing round the bite.
    GameObject* indicatorHolder = Child(world, "PullIndicatorHolder", {-5.95f, -1.25f});
    // The ring is a child of a holder that keeps the place, so the ring's own transform can be
    // animated around local zero without losing its position.
    parts.pullIndicator = Art::AddArt(indicatorHolder, "PullIndicator", Art::Ring(), {0.8f, 0.8f}, {1, 0.9f, 0.3f, 1},
                                      125);

    // The candidate behind the table, with the areas that tell a hit from a bite.
    SceneCharacter* candidate = SceneCharacterBuilder::Create(&world->GetTransform(), "Candidate");
    candidate->GetTransform().SetLocalPosition({6.2f, -2.3f, 0});
    parts.candidateSceneCharacter = candidate;
    GameObject* person = candidate->GetGameObject();
    // The mouth reaches further towards the client than the head behind it. Food flying in level
    // at height 1.8 meets the mouth circle when its centre is at about -0.75 and the head circle
    // only at about -0.51, so the mouth is entered first. Moving or resizing either circle can
    // turn a bite into a hit.
    parts.collidersToDisableOnDuck.push_back(Round(person, "CandidateMouthArea", {-0.3f, 1.8f}, 0.3f,
                                                   Layers::CANDIDATE_TRIGGER_LAYER_NAME,
                                                   FlingFoodMiniGameTriggerType::CandidateMouth));
    parts.collidersToDisableOnDuck.push_back(Round(person, "CandidateHeadArea", {0, 2.35f}, 0.6f,
                                                   Layers::CANDIDATE_TRIGGER_LAYER_NAME,
                                                   FlingFoodMiniGameTriggerType::CandidateBody));
    // Not added to the list of colliders to disable on a duck, unlike the mouth and the head, so
    // low food can still hit a ducking candidate.
    Area(person, "CandidateBodyArea", {0, 0.9f}, {1.5f, 1.3f}, Layers::CANDIDATE_TRIGGER_LAYER_NAME,
         FlingFoodMiniGameTriggerType::CandidateBody);
    // Placed where the candidate stands but parented to the world, so these areas stay put when
    // the candidate moves.
    GameObject* areas = Child(world, "CandidateAreas", {6.2f, -2.3f});
    // Covers world x 4.8 to 5.8 and y 0.55 to 1.15, in front of the head and around the height of
    // its top, so food on a high path crosses it before it gets to the candidate.
    Area(areas, "DuckArea", {-0.9f, 3.15f}, {1.0f, 0.6f}, Layers::OVER_HEAD_DUCK_TRIGGER_LAYER_NAME,
         FlingFoodMiniGameTriggerType::CandidateHeadShouldDuck);
    Area(areas, "OverHead", {1.2f, 4.6f}, {2.0f, 3.4f}, Layers::OVER_HEAD_DUCK_TRIGGER_LAYER_NAME,
         FlingFoodMiniGameTriggerType::OverCandidateHead);
    // The floor area begins at y -7, five units below the tabletop, and is wider than the gap
    // between the side areas. There is none overhead, since food thrown high comes down again into
    // one of these.
    Area(world, "OutOfBoundsFloor", {0, -8}, {40, 2}, Layers::SOLID_LAYER_NAME, FlingFoodMiniGameTriggerType::OutOfBounds);
    Area(world, "OutOfBoundsRight", {11.5f, 2}, {1, 24}, Layers::SOLID_LAYER_NAME,
         FlingFoodMiniGameTriggerType::OutOfBounds);
    Area(world, "OutOfBoundsLeft", {-11.5f, 2}, {1, 24}, Layers::SOLID_LAYER_NAME,
         FlingFoodMiniGameTriggerType::OutOfBounds);
    parts.eatPFX = Particles(person, "EatBurst", false, 16);
    // Particles puts its object at 0,0, so the burst is moved to the mouth here. As a child of the
    // candidate it follows every movement.
    parts.eatPFX->GetTransform().SetLocalPosition({-0.2f, 1.8f, 0});
    parts.hitPFX = Particles(world, "HitBurst", false, 20);
    GameObject* splatObject = Child(person, "FoodSplat", {0, 1.2f});
    auto* splat = splatObject->AddComponent<FlingFoodMiniGameFoodSplat>();
    FlingFoodMiniGameFoodSplat::Parts splatParts;
    splatParts.spriteRenderer = Art::AddArt(splatObject, "Splat", Art::Circle(), {0.55f, 0.45f}, Color::White(), 60);
    splatParts.foodSprites = {Art::Circle(), Art::Square()};
    splatParts.minMaxLocalPosX = {-0.6f, 0.6f};
    splatParts.minMaxLocalPosY = {0.4f, 2.8f};
    splat->SetParts(splatParts);
    // Hidden until there is a splat to show; its parts are set beforehand so it is ready when
    // activated.
    splatObject->SetActive(false);
    parts.foodSplat = splat;

    // The camera that draws the world into the background picture.
    GameObject* cameraObject = Child(world, "FlingFoodCamera", {0, 0});
    // Overrides the z of 0 that Child gave it: the camera has to stand back from the plane of the
    // world to see it.
    cameraObject->GetTransform().SetLocalPosition({0, 0.1f, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // The same colour as the wall, so a view that reaches past the wall's edge shows no seam.
    camera->backgroundColor = {0.55f, 0.36f, 0.32f, 1};
    camera->orthographicSize = tuning.minOrthoSize;
    parts.renderTextureCamera = cameraObject->AddComponent<AspectRatioRenderTextureCamera>();
    parts.followCamera = cameraObject->AddComponent<FlingFoodMiniGameFollowCamera>();
    parts.followCamera->SetRigidBodyToFollow(body);
    // Set this late because the camera does not exist yet when the aim is put on the food.
    aim->mainCamera = camera;

    // The interface over the picture.
    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    // The sizes and positions below are in units of this 1920 by 1080 layout. The lower buttons
    // sit around y -440, measured from the centre, which leaves them just inside the bottom edge
    // at -540.
    canvasObject->AddComponent<Engine::UI::Canvas>()->referenceResolution = {1920, 1080};
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    GameObject* background = Ui::Rect(canvasObject, "Background", {0, 0}, {1920, 1080})->GetGameObject();
    parts.backgroundRawImage = background->AddComponent<Engine::UI::RawImage>();
    // The picture fills the screen, so as a raycast target it could take pointer input meant for
    // the game behind it.
    parts.backgroundRawImage->raycastTarget = false;
    GameObject* title = Ui::Rect(canvasObject, "BelvyMessageTitle", {0, 420}, {1200, 130})->GetGameObject();
    parts.belvyMessageTitle = UIWidgetTemplates::BuildBelvyMessageTitle(*title);
    // The verdict's heights are measured from the bottom edge: it rises from low over the table to
    // the middle of the screen, whatever the screen's shape.
    parts.resultLabel = AppearanceGameKit::ResultLabel(canvasObject, {0, 150});
    if (auto* verdict = Engine::UI::RectTransform::Of(parts.resultLabel->GetGameObject())) {
        // Both anchors go to the middle of the bottom edge, which changes what the position is
        // measured from, so the position is set again. On a 1080 high layout, 150 from the centre
        // would be 690 above the bottom; now it is 150 above it.
        verdict->SetAnchors({0.5f, 0}, {0.5f, 0});
        verdict->SetAnchoredPosition({0, 150});
    }
    const Color blue{0.55f, 0.8f, 1, 1}, blueEdge{0.1f, 0.25f, 0.55f, 1};
    parts.fireButton = Ui::Button(canvasObject, "FireButton", {0, -440}, {360, 120}, {1, 0.55f, 0.3f, 1},
                                  {0.55f, 0.2f, 0.05f, 1}, Model::GameText::GetString("#flingFire"));
    // Left and right here only name the button's place; the labels tell the player that left aims
    // higher and right aims lower.
    parts.nudgeLeftButton = Ui::Button(canvasObject, "NudgeLeftButton", {-400, -440}, {300, 110}, blue, blueEdge,
                                       Model::GameText::GetString("#flingAimHigher"), 44);
    parts.nudgeRightButton = Ui::Button(canvasObject, "NudgeRightButton", {400, -440}, {300, 110}, blue, blueEdge,
                                        Model::GameText::GetString("#flingAimLower"), 44);
    parts.cancelButton = Ui::Button(canvasObject, "CancelButton", {-780, -440}, {260, 100}, {0.85f, 0.85f, 0.85f, 1},
                                    {0.35f, 0.35f, 0.35f, 1}, Model::GameText::GetString("#uiCancel"), 44);
    game->SetCheatButton(Ui::HintButton(canvasObject, "CheatButton", {740, -440}, {260, 100}));

    auto* cameras = root->AddComponent<FlingFoodCameraManager>();
    // Joins the two ends of the picture: the camera that draws the world into a texture and the
    // full-screen image that shows it.
    cameras->SetParts(parts.renderTextureCamera, parts.backgroundRawImage);

    // The three sets differ in height alone, so obstacleHeights needs an entry for each
    // difficulty, in the order easy, medium, hard.
    parts.easyObstacles = ObstacleSet(tuning.obstacleHeights[0]);
    parts.mediumObstacles = ObstacleSet(tuning.obstacleHeights[1]);
    parts.hardObstacles = ObstacleSet(tuning.obstacleHeights[2]);
    // Handed over at the end, once every field set above is filled.
    game->SetParts(parts);
    game->SetTuning(tuning);
    return game;
}

// The game's own object is still inactive at this point, so the search has to include inactive
// children, which is what true asks for.
void FlingFoodMiniGameSubScene::Awake() { _game = GetComponentInChildren<FlingFoodMiniGame>(true); }

// Provides a client, a candidate and a running date when the scene is started without them. It
// leaves the state alone if a client is already set, and does nothing without a state.
void FlingFoodMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state || state->Client()) return;
    auto client = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*client, false);
    state->SetClient(client);
    auto candidate = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*candidate, false);
    state->SetCandidate(candidate);
    // Comes last, after both people of the date are in the state.
    state->StartDate(Model::DateVenue::British);
}

void FlingFoodMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    Play();
}

// Starts one round and arranges the next. Without a game it returns at once, which also ends the
// chain of replays.
void FlingFoodMiniGameSubScene::Play() {
    FlingFoodMiniGame* game = _game.Get();
    if (!game) return;
    const auto& state = Model::GameState::Current();
    CharacterMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    // May stay null when there is no current state.
    params.Character = state ? state->Candidate() : nullptr;
    // The callbacks below outlive this call, and the scene may be destroyed before they run. They
    // hold this reference instead of a plain pointer and check it twice: when the round completes
    // and again when the delay is over.
    Engine::ObjectRef<FlingFoodMiniGameSubScene> ref(this);
    // Each play ends in another, as a new scene would start one.
    game->OnComplete = [ref](FlingFoodMiniGameResult) {
        FlingFoodMiniGameSubScene* scene = ref.Get();
        if (!scene || !scene->_game) return;
        // The delay is owned by the scene's object, which ties the pending replay to that object's
        // lifetime.
        Engine::ObjectTweens::Own(Engine::Tweens::DelayedCall(ReplaySeconds,
                                                              [ref] {
                                                                  if (auto* s = ref.Get()) s->Play();
                                                              }),
                                  scene->GetGameObject());
    };
    // The game was built inactive, so it is switched on before Setup and Show work on it.
    game->GetGameObject()->SetActive(true);
    game->Setup(params);
    game->Show(false);
}

// The root stays inactive until the game hangs under it and the sub-scene component is added. Were
// it active earlier, Awake could run before there is a game to find, _game would stay empty and
// Play would do nothing.
void FlingFoodMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    root->SetActive(false);
    BuildGame(root);
    root->AddComponent<FlingFoodMiniGameSubScene>();
    root->SetActive(true);
}

} // namespace QOVA

// The path is the same one BuildGame loads its tuning from, so a renamed file has to be changed in
// both places.
QOVA_MINI_GAME(FlingFoodMiniGameSubScene, FlingFoodTuning, "tuning/FlingFoodMiniGame.json")
