/*
 * Builds the spider game's object tree in code and runs it as a scene by itself. BuildScene puts a
 * camera harness and the game under one inactive root, adds the sub-scene component and then
 * activates the root, at which point Awake picks up the game. SceneLoaded activates the game, sets
 * it up, plays the spider's descent and calls Show when that ends. The table, spider and glass
 * builders supply the pieces that BuildGame gathers into one Parts value, so the game is handed
 * its objects and need not search for them.
 */
#include "minigames/physics/SpiderMiniGameSubScene.h"

#include "core/helpers/SceneHarness.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "minigames/physics/Spider.h"
#include "minigames/physics/SpiderGlass.h"
#include "minigames/physics/SpiderMiniGame.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
using Art = PhysicsGameArt;
namespace Ui = MiniGameUi;

constexpr const char* ClipFolder = "minigames/spider/";

// A clip that fails to load is skipped and the rest are still added. Each is filed under its bare
// name: SpiderLand is read from minigames/spider/SpiderLand.json and registered as SpiderLand.
void AddClips(Engine::Animation* animation, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (auto clip = Engine::AnimationClip::Load(std::string(ClipFolder) + name + ".json"))
            animation->AddClip(clip, name);
}

// Gives the collider a child object of its own, because a tag belongs to a whole object: the glass
// can then carry a catch area and warning areas that report different tags. The centre is relative
// to the parent, and an empty tag leaves the object's default one.
Engine::BoxCollider2D* Box(GameObject* parent, const std::string& name, Platform::Vector2 centre,
                           Platform::Vector2 size, bool trigger, const std::string& tag) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition({centre.x, centre.y, 0});
    if (!tag.empty()) object->SetTag(tag);
    auto* box = object->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

// Returns the table's transform and writes the plate and the bowl straight into parts. Both foods
// are built every time, whichever one a round uses.
Engine::Transform* BuildTable(GameObject* root, SpiderMiniGame::Parts& parts) {
    GameObject* table = GameObject::Create("Table", &root->GetTransform());
    // The box is 1.2 high and centred here, so the table top lies at -5 + 0.6 = -4.4, measured
    // from the root.
    table->GetTransform().SetLocalPosition({0, -5.0f, 0});
    table->SetTag(Spider::TableTag);
    table->AddComponent<Engine::BoxCollider2D>()->SetSize({16, 1.2f});
    Art::AddArt(table, "Cloth", Art::Square(), {16.4f, 1.3f}, {0.95f, 0.93f, 0.88f, 1}, 0);
    Art::AddArt(table, "ClothHem", Art::Square(), {16.4f, 0.15f}, {0.75f, 0.2f, 0.25f, 1}, 1, {0, -0.5f});
    // Triggers, so they report a touch without stopping anything. Their inner faces are at 7.2 -
    // 0.3 = 6.9 on either side, short of the table's half width of 8, so the spider meets them
    // before the table's edge.
    for (float side : {-1.0f, 1.0f})
        Box(table, side < 0 ? "WallLeft" : "WallRight", {side * 7.2f, 2.5f}, {0.6f, 5}, true, Spider::WallTag);
    // The food the spider jumps into when it gets away: a plate or a bowl, each its own shape.
    parts.plate = GameObject::Create("Plate", &table->GetTransform());
    parts.plate->GetTransform().SetLocalPosition({3.5f, 0.75f, 0});
    Art::AddArt(parts.plate, "Rim", Art::Square(), {2.4f, 0.18f}, {1, 1, 1, 1}, 2);
    Art::AddArt(parts.plate, "Food", Art::Circle(), {1.2f, 0.5f}, {0.85f, 0.55f, 0.2f, 1}, 3, {0, 0.2f});
    parts.bowl = GameObject::Create("Bowl", &table->GetTransform());
    parts.bowl->GetTransform().SetLocalPosition({-3.5f, 0.95f, 0});
    Art::AddArt(parts.bowl, "Basin", Art::Circle(), {1.8f, 0.9f}, {0.55f, 0.75f, 0.95f, 1}, 2);
    Art::AddArt(parts.bowl, "Soup", Art::Square(), {1.6f, 0.2f}, {0.9f, 0.45f, 0.15f, 1}, 3, {0, 0.25f});
    return &table->GetTransform();
}

Spider* BuildSpider(GameObject* root) {
    GameObject* object = GameObject::Create("Spider", &root->GetTransform());
    // Starts above the view: the harness camera sits at y -1 and shows 5.4 upwards from there, so
    // its top edge is at 4.4.
    object->GetTransform().SetLocalPosition({0, 6.5f, 0});
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    // Gravity does not pull a kinematic body, so the spider stays up here until something moves it
    // or changes the body type.
    body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    body->SetConstraints(Engine::RigidbodyConstraints2D::FreezeRotation);
    auto* collider = object->AddComponent<Engine::CircleCollider2D>();
    collider->SetRadius(0.35f);
    // Without friction the table top does not brake the spider as it moves along it.
    collider->SetFriction(0);
    auto* animation = object->AddComponent<Engine::Animation>();
    AddClips(animation, {Spider::WebClip, "SpiderLand", "SpiderLandNoShadow", "SpiderWalkRight", "SpiderCaught"});
    GameObject* web = GameObject::Create("Web", &object->GetTransform());
    // The thread is 12 long and centred 6 up, so its lower end stays at the spider's centre. Even
    // with the spider down at about -4 the upper end is near 8, still above the view.
    Art::AddArt(web, "Thread", Art::Square(), {0.04f, 12}, {0.9f, 0.9f, 0.95f, 0.8f}, 4, {0, 6});
    Art::AddArt(object, "Shadow", Art::Circle(), {0.8f, 0.16f}, {0, 0, 0, 0.35f}, 4, {0, -0.36f});
    // The body art has a holder of its own, apart from the web and the shadow, so moving or
    // flipping the holder leaves those two as they are.
    GameObject* holder = GameObject::Create("Body", &object->GetTransform());
    GameObject* legs = GameObject::Create("Legs", &holder->GetTransform());
    for (int i = 0; i < 4; ++i) {
        // Rows at -0.05, -0.12, -0.19 and -0.26. Each bar is 0.95 wide against an abdomen of 0.62,
        // so it sticks out on both sides and one piece serves as a left and a right leg.
        const float y = -0.05f - 0.07f * static_cast<float>(i);
        Art::AddArt(legs, "Leg" + std::to_string(i), Art::Square(), {0.95f, 0.05f}, {0.12f, 0.1f, 0.12f, 1}, 5, {0, y});
    }
    Art::AddArt(holder, "Abdomen", Art::Circle(), {0.62f, 0.56f}, {0.2f, 0.15f, 0.22f, 1}, 6, {-0.08f, 0});
    Art::AddArt(holder, "Head", Art::Circle(), {0.34f, 0.32f}, {0.3f, 0.22f, 0.32f, 1}, 7, {0.28f, -0.02f});
    // Eyes on the side it faces: the art faces right at positive scale.
    Art::AddArt(holder, "Eye", Art::Circle(), {0.12f, 0.12f}, {1, 1, 1, 1}, 8, {0.36f, 0.04f});
    Art::AddArt(holder, "Pupil", Art::Circle(), {0.06f, 0.06f}, {0, 0, 0, 1}, 9, {0.38f, 0.04f});
    auto* spider = object->AddComponent<Spider>();
    // Filled by position, so the order here must match the order of the fields in the spider's
    // parts.
    spider->SetParts({body, collider, animation, web});
    return spider;
}

SpiderGlass* BuildGlass(GameObject* root) {
    GameObject* object = GameObject::Create("Glass", &root->GetTransform());
    object->GetTransform().SetLocalPosition({-5, 0.5f, 0});
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    body->SetConstraints(Engine::RigidbodyConstraints2D::FreezeRotation);
    // Has no effect while the body is kinematic; it sets how fast the glass falls once the body is
    // made dynamic.
    body->SetGravityScale(1.5f);
    // The one solid box among those built with Box for the glass; the others are triggers. Its
    // lower edge, the rim, is at -1.1.
    Engine::BoxCollider2D* solid = Box(object, "GlassBody", {0, 0}, {1.8f, 2.2f}, false, "");
    // Reaches below the rim so that a spider under the glass is caught before the glass lands.
    Box(object, "CatchArea", {0, -0.75f}, {1.3f, 0.7f}, true, Spider::GlassTag);
    // Each area runs from 1.2 to 3.6 sideways and from -3.1 up to -1.1, so the pair flanks the
    // space below the rim and leaves the middle free. They are children of the glass and travel
    // with it.
    for (float side : {-1.0f, 1.0f})
        Box(object, side < 0 ? "WarningLeft" : "WarningRight", {side * 2.4f, -2.1f}, {2.4f, 2}, true,
            Spider::GlassWarningTag);
    // An upturned tumbler: clear walls, its thick base at the top and a shine down one side.
    auto* whole = Art::AddArt(object, "Whole", Art::Square(), {1.8f, 2.2f}, {0.75f, 0.9f, 1, 0.35f}, 20);
    const Color rim{0.85f, 0.95f, 1, 0.9f};
    Art::AddArt(whole->GetGameObject(), "Base", Art::Square(), {1, 0.16f}, rim, 21, {0, 0.46f});
    Art::AddArt(whole->GetGameObject(), "WallLeft", Art::Square(), {0.06f, 1}, rim, 21, {-0.47f, 0});
    Art::AddArt(whole->GetGameObject(), "WallRight", Art::Square(), {0.06f, 1}, rim, 21, {0.47f, 0});
    Art::AddArt(whole->GetGameObject(), "Shine", Art::Square(), {0.07f, 0.6f}, {1, 1, 1, 0.9f}, 22, {-0.3f, 0.05f});
    GameObject* broken = GameObject::Create("Broken", &object->GetTransform());
    // Built hidden, because the glass starts whole.
    broken->SetActive(false);
    Art::AddArt(broken, "ShardLeft", Art::Square(), {0.6f, 1.2f}, {0.75f, 0.9f, 1, 0.7f}, 20, {-0.6f, -0.5f});
    Art::AddArt(broken, "ShardRight", Art::Square(), {0.5f, 0.9f}, {0.75f, 0.9f, 1, 0.7f}, 20, {0.65f, -0.65f});
    GameObject* top = GameObject::Create("TopShard", &broken->GetTransform());
    top->GetTransform().SetLocalPosition({0, 0.6f, 0});
    auto* topBody = top->AddComponent<Engine::Rigidbody2D>();
    // The top shard has its own body so that it can move apart from the glass. Being kinematic
    // with its collider off, it stays put and touches nothing until both are changed through the
    // parts handed over below.
    topBody->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    auto* topCollider = top->AddComponent<Engine::BoxCollider2D>();
    topCollider->SetSize({1.6f, 0.8f});
    topCollider->SetEnabled(false);
    Art::AddArt(top, "Shard", Art::Square(), {1.6f, 0.8f}, {0.75f, 0.9f, 1, 0.7f}, 20);
    auto* animation = object->AddComponent<Engine::Animation>();
    AddClips(animation, {SpiderGlass::BreakingClip});
    auto* glass = object->AddComponent<SpiderGlass>();
    SpiderGlass::Parts parts;
    parts.rigidbody2D = body;
    parts.glassCollider = solid;
    parts.brokenGlass = broken;
    parts.topBrokenGlass = top;
    parts.brokenGlassCollider = topCollider;
    parts.brokenGlassRigidbody = topBody;
    parts.glassBreakingAnimation = animation;
    glass->SetParts(parts);
    return glass;
}
} // namespace

SpiderMiniGame* SpiderMiniGameSubScene::BuildGame(GameObject* parent) {
    GameObject* root = GameObject::Create("SpiderMiniGame", &parent->GetTransform());
    // Inactive during building, so the game does not start before SetParts and SetTuning have run.
    // It is returned still inactive, and the caller has to activate it.
    root->SetActive(false);
    auto* game = root->AddComponent<SpiderMiniGame>();
    SpiderMiniGame::Parts parts;
    parts.table = BuildTable(root, parts);
    parts.spider = BuildSpider(root);
    parts.glass = BuildGlass(root);

    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    canvasObject->AddComponent<Engine::UI::Canvas>()->referenceResolution = {1920, 1080};
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    // The label is looked up once, here. The button reaches 260 to the right of centre and the
    // hint button begins at 660 - 130 = 530, so the two do not overlap.
    UIButton* release = Ui::Button(canvasObject, "ReleaseButton", {0, -440}, {520, 110}, {0.55f, 0.85f, 1, 1},
                                   {0.1f, 0.25f, 0.55f, 1}, Model::GameText::GetString("#spiderDropGlass"), 44);
    parts.releaseButton = release->Button();
    game->SetCheatButton(Ui::HintButton(canvasObject, "CheatButton", {660, -440}, {260, 100}));
    GameObject* title = Ui::Rect(canvasObject, "BelvyMessageTitle", {0, 420}, {1200, 130})->GetGameObject();
    parts.belvyMessage = UIWidgetTemplates::BuildBelvyMessageTitle(*title);
    GameObject* bubble = Ui::Rect(canvasObject, "ChoiceBubble", {0, 120}, {900, 400})->GetGameObject();
    parts.choiceBubble = UIWidgetTemplates::BuildChoiceBubble(*bubble);

    game->SetParts(parts);
    game->SetTuning(SpiderTuning::Load("tuning/SpiderMiniGame.json"));
    return game;
}

GameObject* SpiderMiniGameSubScene::BuildHarness(GameObject* parent) {
    GameObject* harness = GameObject::Create("SceneHarness", &parent->GetTransform());
    harness->AddComponent<SceneHarness>();
    GameObject* cameraObject = GameObject::Create("Camera", &harness->GetTransform());
    cameraObject->GetTransform().SetLocalPosition({0, -1, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5.4f;
    camera->backgroundColor = {0.42f, 0.26f, 0.24f, 1};
    camera->SetMain(true);
    return harness;
}

// The true includes inactive objects. It is needed because BuildGame leaves the game inactive, and
// a plain search would miss it.
void SpiderMiniGameSubScene::Awake() { _game = GetComponentInChildren<SpiderMiniGame>(true); }

// The game is activated before Setup, and Show waits for the end of the descent. With no game
// found, only the base class's work is done.
void SpiderMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    SpiderMiniGame* game = _game.Get();
    if (!game) return;
    SpiderMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    params.IsBowlFood = true;
    game->GetGameObject()->SetActive(true);
    game->Setup(params);
    // The callback runs later, when the game may already be destroyed. The reference then gives
    // null and Show is skipped, where a captured raw pointer would dangle.
    Engine::ObjectRef<SpiderMiniGame> ref(game);
    game->AnimateSpider([ref] {
        if (SpiderMiniGame* g = ref.Get()) g->Show(true);
    });
}

void SpiderMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    // Holds back Awake until the whole tree exists. Awake looks for the game among the children,
    // so BuildGame has to come before the activation at the end.
    root->SetActive(false);
    BuildHarness(root);
    BuildGame(root);
    root->AddComponent<SpiderMiniGameSubScene>();
    root->SetActive(true);
}

} // namespace QOVA

// Names the same tuning path that BuildGame loads, so a move of that file has to be made in both
// places.
QOVA_MINI_GAME(SpiderMiniGameSubScene, SpiderTuning, "tuning/SpiderMiniGame.json")
