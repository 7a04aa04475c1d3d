/*
 * Builds the flying-item game entirely from code and plays it on its own, one kind of item and
 * then, if wanted, the other. BuildScene assembles camera, characters and game under an inactive
 * root and switches it on last, while BuildGame can also serve another parent. Awake then finds
 * the game and hooks its completion, and SceneLoaded prepares the characters and starts the first
 * item or waits for the fullscreen button. Completed counts the finished rounds to decide between
 * a second item and the end. The item builders run later, when the game calls its templates.
 */
#include "minigames/prizes/FlyingItemMiniGameSubScene.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"

#include <cmath>

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "minigames/prizes/FlyingCherub.h"
#include "minigames/prizes/FlyingCoin.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/dates/Date.h"
#include "model/dates/DateVenue.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/UIButton.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
namespace L = MiniGameUi;

// Base of the item's drawing order, from which the layers are offset: trails at 49, the item at
// 50, hearts at 51, the prompt at 52, the star at 53, the arrow at 54 and bursts at 55. A new
// layer has to fit between these.
constexpr int ItemSortingOrder = 50;

Engine::SpriteRenderer* Sprite(GameObject* parent, const std::string& name, const Engine::SpritePtr& sprite,
                               float worldSize, Platform::Vector3 at, int order) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition(at);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>(sprite);
    renderer->SetSortingOrder(order);
    // worldSize is the wanted width, and the same scale on both axes keeps the proportions: a
    // sprite 2 units wide with worldSize 1.3 gets 0.65. A null sprite, as for the prompt, or one
    // of zero width has nothing to divide by and leaves the scale as created.
    if (sprite && sprite->Size().x > 0) {
        const float scale = worldSize / sprite->Size().x;
        object->GetTransform().SetLocalScale({scale, scale, 1});
    }
    return renderer;
}

// Builds what both kinds share: a root with the item component and collider, and child objects for
// the picture and the prompt. T has to offer SetParts with these three pieces. The collider sits
// on the unscaled root, so its radius is in the same units as size.
template <class T>
T* BuildItem(Engine::Transform* parent, const char* name, const Engine::SpritePtr& look, float size) {
    GameObject* root = GameObject::Create(name, parent);
    auto* item = root->AddComponent<T>();
    auto* collider = root->AddComponent<Engine::CircleCollider2D>();
    // Slightly larger than the picture, which makes a moving item easier to hit: the coin is 1.3
    // wide, so its edge is at 0.65 and the collider reaches 0.78.
    collider->SetRadius(size * 0.6f);
    collider->SetTrigger(true);
    auto* sprite = Sprite(root, "Sprite", look, size, {0, 0, 0}, ItemSortingOrder);
    // Placed above the item's centre in proportion to its size, at 0.975 for the coin and 1.125
    // for the cherub. It starts without a sprite and hidden.
    auto* prompt = Sprite(root, "Prompt", nullptr, 0.8f, {0, size * 0.75f, 0}, ItemSortingOrder + 2);
    prompt->GetGameObject()->SetActive(false);
    item->SetParts(sprite, collider, prompt);
    return item;
}

// An effect of the item, in the world: a trail keeps emitting while it plays, a burst fires once.
struct Effect {
    // The two switches for emission. The builders below set one of them for each effect; with both
    // left at their defaults the system would emit nothing.
    bool trail = false;
    int burst = 0;
    float lifetime = 0.6f, speedMin = 0.2f, speedMax = 0.6f, sizeMin = 0.1f, sizeMax = 0.2f, spread = 360;
    Platform::Vector2 gravity{0, 0};
    // The default end colour is white with zero alpha, so a particle fades out without changing
    // its tint.
    Platform::Color start = Platform::Color::White(), end{1, 1, 1, 0};
    Engine::SpritePtr sprite;
};
Engine::ParticleSystem* Particles(GameObject* parent, const std::string& name, const Effect& e, int order) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    // Keeps effects from starting as soon as the item becomes active; the item has to play them at
    // the right moment.
    particles->playOnAwake = false;
    particles->looping = e.trail;
    particles->duration = e.trail ? 5 : e.lifetime;
    particles->emissionRate = e.trail ? 30 : 0;
    if (e.burst > 0) particles->bursts.push_back({0, e.burst, 1, 0.1f});
    particles->startLifetime = e.lifetime;
    particles->startSpeedMin = e.speedMin;
    particles->startSpeedMax = e.speedMax;
    particles->startSizeMin = e.sizeMin;
    particles->startSizeMax = e.sizeMax;
    particles->spreadDegrees = e.spread;
    particles->gravity = e.gravity;
    particles->startColor = e.start;
    particles->endColor = e.end;
    particles->sprite = e.sprite;
    // Leaves headroom over the present effects: at 30 particles a second the cherub's trail holds
    // about 24 alive with its 0.8 s lifetime, and the largest burst is 24. A longer or denser
    // effect can run into this cap.
    particles->maxParticles = 80;
    particles->SetSortingOrder(order);
    return particles;
}

// The coin's caption is a literal equal to CoinReward, so a change of the reward has to be made in
// both places.
FlyingItem* BuildCoin(Engine::Transform* parent) {
    // The pack's coin, as on the counters.
    auto look = L::RoundSprite("ShopCoin", "20", {1, 0.82f, 0.2f, 1}, {0.55f, 0.35f, 0.05f, 1});
    FlyingCoin* coin = BuildItem<FlyingCoin>(parent, "FlyingCoin", look, 1.3f);
    GameObject* root = coin->GetGameObject();
    Effect sparkle;
    sparkle.trail = true;
    sparkle.lifetime = 0.5f;
    sparkle.sizeMin = 0.08f;
    sparkle.sizeMax = 0.18f;
    sparkle.start = {1, 0.9f, 0.4f, 0.9f};
    sparkle.end = {1, 0.75f, 0.2f, 0};
    Effect burst;
    burst.burst = 24;
    burst.lifetime = 0.7f;
    burst.speedMin = 2;
    burst.speedMax = 4.5f;
    // Pulls the sparks down after they fly outwards, by about 1 unit over their 0.7 s (half of 4
    // times 0.7 squared).
    burst.gravity = {0, -4};
    burst.start = {1, 0.85f, 0.3f, 1};
    burst.end = {1, 0.95f, 0.6f, 0};
    coin->SetParticles(Particles(root, "Trail", sparkle, ItemSortingOrder - 1),
                       Particles(root, "Burst", burst, ItemSortingOrder + 5));
    return coin;
}

FlyingItem* BuildCherub(Engine::Transform* parent) {
    auto look = L::RoundSprite("FlyingCherub", "\xE2\x99\xA5", {1, 0.75f, 0.82f, 1}, {0.85f, 0.1f, 0.35f, 1});
    FlyingCherub* cherub = BuildItem<FlyingCherub>(parent, "FlyingCherub", look, 1.5f);
    GameObject* root = cherub->GetGameObject();
    // A common parent for the hearts, so the cherub can handle them as one object.
    GameObject* hearts = GameObject::Create("Hearts", &root->GetTransform());
    auto heart = L::RoundSprite("CherubHeart", "\xE2\x99\xA5", {1, 0.3f, 0.5f, 1}, {1, 1, 1, 1});
    for (int i = 0; i < 3; ++i) {
        // The step is a third of a full turn in radians, which spaces three hearts evenly on a
        // circle of radius 1: at (1, 0), (-0.5, 0.87) and (-0.5, -0.87). Another number of hearts
        // needs another step.
        const float angle = static_cast<float>(i) * 2.0944f;
        Sprite(hearts, "Heart", heart, 0.4f, {std::cos(angle) * 1.0f, std::sin(angle) * 1.0f, 0}, ItemSortingOrder + 1);
    }
    auto starLook = L::RoundSprite("TwinkleStar", "\xE2\x98\x85", {1, 0.95f, 0.5f, 1}, {1, 0.6f, 0.1f, 1});
    GameObject* star = Sprite(root, "TwinkleStar", starLook, 1.2f, {0, 0, 0}, ItemSortingOrder + 3)->GetGameObject();
    star->SetActive(false);
    FlyingCherub::Parts parts;
    parts.hearts = hearts;
    parts.twinkleStar = star;
    Effect trail;
    trail.trail = true;
    trail.lifetime = 0.8f;
    trail.speedMin = 0.1f;
    trail.speedMax = 0.4f;
    trail.sizeMin = trail.sizeMax = 0.3f;
    // Positive y makes the trailing hearts drift upwards, unlike the coin's sparks.
    trail.gravity = {0, 0.6f};
    trail.sprite = heart;
    trail.end = {1, 1, 1, 0};
    parts.heartsTrail = Particles(root, "HeartsTrail", trail, ItemSortingOrder - 1);
    Effect burst;
    burst.burst = 16;
    burst.lifetime = 0.8f;
    burst.speedMin = 1.5f;
    burst.speedMax = 3.5f;
    burst.sizeMin = 0.25f;
    burst.sizeMax = 0.45f;
    burst.sprite = heart;
    parts.heartBurst = Particles(root, "HeartBurst", burst, ItemSortingOrder + 5);
    Effect puff;
    puff.burst = 20;
    puff.lifetime = 0.6f;
    puff.speedMin = 0.6f;
    puff.speedMax = 1.8f;
    puff.sizeMin = 0.25f;
    puff.sizeMax = 0.5f;
    puff.start = {1, 1, 1, 0.85f};
    puff.end = {0.95f, 0.85f, 0.95f, 0};
    parts.disappear = Particles(root, "Disappear", puff, ItemSortingOrder + 5);
    // Captures nothing, so the function stays valid after BuildCherub has returned and can be
    // called for each shot.
    parts.arrowTemplate = [](Engine::Transform* under) {
        // The sprite is created by the first arrow and found by name afterwards, so later arrows
        // share it.
        if (!Engine::Sprites::Find("CherubArrow"))
            Engine::Sprites::Register(
                Engine::ShapeSprites::RoundedPanel("CherubArrow", 6, 2, {1, 0.85f, 0.3f, 1}, {0.6f, 0.35f, 0.05f, 1}));
        GameObject* arrow = GameObject::Create("CherubArrow", under);
        auto* renderer = arrow->AddComponent<Engine::SpriteRenderer>(Engine::Sprites::Find("CherubArrow"));
        renderer->SetSortingOrder(ItemSortingOrder + 4);
        const auto size = renderer->GetSprite()->Size();
        // Each axis has its own factor here, which stretches the panel to a thin bar of 1.1 by
        // 0.16 units whatever its own size is. That size must not be zero on either axis.
        arrow->GetTransform().SetLocalScale({1.1f / size.x, 0.16f / size.y, 1});
        return arrow;
    };
    cherub->SetCherubParts(parts);
    return cherub;
}
} // namespace

FlyingItemMiniGame* FlyingItemMiniGameSubScene::BuildGame(Engine::Transform* parent) {
    GameObject* root = GameObject::Create("FlyingItemMiniGame", parent);
    // Inactive while it is assembled, so the game component does not wake before its parts and
    // tuning are set. BuildGame returns it still inactive.
    root->SetActive(false);
    auto* game = root->AddComponent<FlyingItemMiniGame>();
    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 10;
    canvasObject->AddComponent<Engine::UI::RectTransform>();

    FlyingItemMiniGame::Parts parts;
    parts.canvas = canvasObject;
    parts.coinTemplate = BuildCoin;
    parts.cherubTemplate = BuildCherub;
    // Left stands for the client and right for the candidate, matching the sides on which
    // BuildScene places them. Swapping one pair without the other would make the buttons point at
    // the wrong person.
    parts.leftButton = L::Button(canvasObject, "ShootClient", {-560, -330}, {420, 120}, {0.55f, 0.75f, 1, 1},
                                 {0.1f, 0.25f, 0.6f, 1}, Model::GameText::GetString("#flyingClient"));
    parts.rightButton = L::Button(canvasObject, "ShootDate", {560, -330}, {420, 120}, {1, 0.65f, 0.75f, 1},
                                  {0.6f, 0.1f, 0.3f, 1}, Model::GameText::GetString("#flyingDate"));
    GameObject* titleObject = GameObject::Create("BelvyMessage", &canvasObject->GetTransform());
    titleObject->AddComponent<Engine::UI::RectTransform>();
    titleObject->SetActive(false);
    parts.belvyMessage = UIWidgetTemplates::BuildBelvyMessageMultilineTitle(*titleObject);
    game->SetParts(parts);
    game->SetTuning(FlyingItemTuning::Load());
    return game;
}

void FlyingItemMiniGameSubScene::Awake() {
    // The argument true includes inactive objects, which is needed because BuildGame leaves the
    // game's root switched off.
    _game = GetComponentInChildren<FlyingItemMiniGame>(true);
    if (FlyingItemMiniGame* game = _game.Get())
        game->OnComplete = [this](FlyingItemMiniGameResult result, std::int32_t, float seconds) {
            Completed(result, seconds);
        };
}

// The callback holds a plain pointer to this scene, so it is removed here in case the game is
// still around to call it.
void FlyingItemMiniGameSubScene::OnDestroy() {
    if (FlyingItemMiniGame* game = _game.Get()) game->OnComplete = nullptr;
}

void FlyingItemMiniGameSubScene::SetCharacters(SceneCharacter* client, SceneCharacter* candidate) {
    _clientCharacter = client;
    _candidateCharacter = candidate;
}

void FlyingItemMiniGameSubScene::SetFullscreenButton(UIButton* button) { _fullscreenButton = button; }

void FlyingItemMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    // The pair is replaced as a whole: if only the candidate is missing, an existing client is
    // overwritten too.
    if (!state->Client() || !state->Candidate()) {
        auto client = Model::Character::Create(state->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*client, false);
        state->SetClient(client);
        auto candidate = Model::Character::Create(state->GenerateID());
        Model::CharacterCreator::SetupRandomCharacter(*candidate, false);
        state->SetCandidate(candidate);
    }
    state->StartDate(Model::DateVenue::British);
}

// Reads the references anew on each call, so the second round gets null and not a stale pointer if
// a character has gone in the meantime.
FlyingItemMiniGameParams FlyingItemMiniGameSubScene::Params() const {
    FlyingItemMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    params.SceneCharacter1 = _clientCharacter.Get();
    params.SceneCharacter2 = _candidateCharacter.Get();
    return params;
}

void FlyingItemMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    const auto& state = Model::GameState::Current();
    // Strikes are added before the game's Setup, so the game starts from a date that already has
    // them. A count of zero or less adds none.
    if (state && state->Date)
        for (std::int32_t i = 0; i < _strikesToAdd; ++i) state->Date->AddStrike(Model::DateStrikeReason::Unknown);
    if (state) {
        // The characters receive their models before the game is given them in Setup. A missing
        // scene character or model skips that person only.
        if (SceneCharacter* client = _clientCharacter.Get(); client && state->Client()) client->Setup(state->Client());
        if (SceneCharacter* candidate = _candidateCharacter.Get(); candidate && state->Candidate())
            candidate->Setup(state->Candidate());
    }
    if (FlyingItemMiniGame* game = _game.Get()) game->Setup(Params());
    if (UIButton* button = _fullscreenButton.Get()) {
        button->AssignOnClick([this] {
            // Hidden before the start, so that a second click cannot launch the first item again.
            if (UIButton* b = _fullscreenButton.Get()) b->GetGameObject()->SetActive(false);
            StartFirst();
        });
        // The click handler starts the game in this case; without the return the item would also
        // fly at once.
        return;
    }
    StartFirst();
}

void FlyingItemMiniGameSubScene::StartFirst() {
    if (FlyingItemMiniGame* game = _game.Get()) game->Show(true, _firstSpawnType);
}

void FlyingItemMiniGameSubScene::Completed(FlyingItemMiniGameResult, float animationTime) {
    ++_completions;
    // The count is raised first, so the first completion sees 1 and may go on, and the second sees
    // 2 and ends the sequence. With _spawnSecondItem off it ends after the first.
    if (_completions > 1 || !_spawnSecondItem) {
        Platform::Log::Message("FlyingItem sequence complete");
        return;
    }
    // Guarantees a visible pause when the round reports almost no animation: 0 becomes 0.5 s,
    // while 1.2 stays 1.2.
    const float wait = animationTime <= 0.1f ? 0.5f : animationTime;
    // The delayed call holds a reference that can turn null instead of this, since the scene may
    // be destroyed during the wait. The target set at the end ties the call to the scene's object
    // as well.
    Engine::ObjectRef<FlyingItemMiniGameSubScene> self(this);
    Engine::Tweens::DelayedCall(wait, [self] {
        FlyingItemMiniGameSubScene* scene = self.Get();
        FlyingItemMiniGame* game = scene ? scene->_game.Get() : nullptr;
        if (!game) return;
        const auto next = scene->_firstSpawnType == FlyingItemMiniGame::SpawnType::Coin
                              ? FlyingItemMiniGame::SpawnType::Cherub
                              : FlyingItemMiniGame::SpawnType::Coin;
        Platform::Log::Message(
            fmt::format("Spawning next item: {0}", Platform::EnumInfo<FlyingItemMiniGame::SpawnType>::ToString(next)));
        // Setup has to run again before each Show to prepare the game for a new round.
        game->Setup(scene->Params());
        game->Show(true, next);
    })->SetTarget(GetGameObject());
}

void FlyingItemMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    // Keeps the components asleep until the tree is complete. Awake searches the children for the
    // game, so activating the root earlier would find none.
    root->SetActive(false);
    GameObject* cameraObject = GameObject::Create("Camera", &root->GetTransform());
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // Half of the visible height, so with the camera at y 1.5 the view runs from -3.5 to 6.5. The
    // characters at -3.2 stand just above its lower edge, and the default spawn heights of -1 to 3
    // lie well inside.
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.42f, 0.28f, 0.24f, 1};
    cameraObject->GetTransform().SetPosition({0, 1.5f, -10});
    camera->SetMain(true);
    // Lets pointer events reach 2D colliders in the world, such as the circle on a flying item;
    // the canvas alone would not cover them.
    cameraObject->AddComponent<Engine::UI::Physics2DRaycaster>();
    SceneCharacter* client = SceneCharacterBuilder::Create(&root->GetTransform(), "Client");
    client->GetTransform().SetPosition({-5.8f, -3.2f, 0});
    SceneCharacter* candidate = SceneCharacterBuilder::Create(&root->GetTransform(), "Candidate");
    candidate->GetTransform().SetPosition({5.8f, -3.2f, 0});
    // The returned pointer is not needed, because Awake finds the game by its type.
    BuildGame(&root->GetTransform());
    auto* sub = root->AddComponent<FlyingItemMiniGameSubScene>();
    sub->SetCharacters(client, candidate);
    root->SetActive(true);
}

} // namespace QOVA

// The path repeats the default address of FlyingItemTuning::Load, so a moved tuning file has to be
// changed in both.
QOVA_MINI_GAME(FlyingItemMiniGameSubScene, FlyingItemTuning, "tuning/FlyingItemMiniGame.json")
