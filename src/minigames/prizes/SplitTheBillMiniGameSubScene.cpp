/*
 * Builds the coin board that decides who pays a bill, wires it to its game component, and plays it
 * alone in a scene of its own. BuildScene makes the camera, canvas and two characters, has
 * BuildGame add the board and interface, and puts this component on the root afterwards. BuildGame
 * collects what it makes in one Parts struct and hands that to the game near the end. SceneLoaded
 * then feeds the game the client and candidate from the current state and shows it. In each left
 * and right pair, left is the client's side and right the candidate's.
 */
#include "minigames/prizes/SplitTheBillMiniGameSubScene.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"

#include <cmath>

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "minigames/prizes/PrizeGameLayout.h"
#include "minigames/prizes/SplitTheBillBin.h"
#include "minigames/prizes/SplitTheBillBumper.h"
#include "minigames/prizes/SplitTheBillCoin.h"
#include "minigames/prizes/SplitTheBillCoinDropper.h"
#include "minigames/prizes/SplitTheBillMiniGame.h"
#include "minigames/prizes/SplitTheBillPeg.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "ui/UICheatButton.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Art = PhysicsGameArt;
namespace L = MiniGameUi;

// Collider radius in world units; the holder of the hit ring is scaled from it too. With pegs 1
// apart it leaves gaps of 0.72, and the end pegs of the wide rows stand 0.56 clear of the walls,
// so a coin 0.48 across still passes. A larger radius would close the wall gaps first.
constexpr float BoardPegRadius = 0.14f;
// One colour for each person, shared by the bins, the captions and the ends of the scale.
const Platform::Color ClientBlue{0.45f, 0.7f, 1, 1};
const Platform::Color DatePink{1, 0.55f, 0.7f, 1};

// A peg's look: a disc and as many rings as hits it can still take.
Engine::SpritePtr PegSprite(const std::string& name, Platform::Color fill, int rings, float alpha = 1) {
    return Engine::ShapePainter::Registered("SplitTheBill/" + name, 64, 64, {}, [=](Engine::ShapePainter& p) {
        // With rings the disc shrinks to radius 16 to make room for them; without rings it nearly
        // fills the 64 pixel picture. The alpha argument fades the disc alone.
        p.Circle(32, 32, rings > 0 ? 16 : 30, {fill.r, fill.g, fill.b, alpha});
        // Rings lie at radii 20, 24 and 28. A fourth would lie at 32, on the picture's edge, and
        // be cut off.
        for (int r = 0; r < rings; ++r) p.Arc(32, 32, 20.0f + 4.0f * static_cast<float>(r), 0, 360, 2.5f, fill);
    });
}

// Adds a child with a collider and no art. A trigger notices coins without stopping them; a plain
// box is solid.
Engine::BoxCollider2D* Box(GameObject* parent, const std::string& name, Platform::Vector2 centre,
                           Platform::Vector2 size, bool trigger) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition({centre.x, centre.y, 0});
    auto* box = object->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

// Rows of pegs from the top down, every other row offset by half a step; every `wearEvery`-th peg wears out.
GameObject* PegLayout(GameObject* board, const std::string& name, int rows, float rowStep, int wearEvery) {
    GameObject* layout = GameObject::Create(name, &board->GetTransform());
    // The order must follow the fields of Sprites: plain, three rings, two rings, one ring, worn
    // out, golden, golden with rings.
    SplitTheBillPeg::Sprites sprites{
        PegSprite("Static", {0.92f, 0.92f, 0.95f, 1}, 0),     PegSprite("Rings3", {0.3f, 0.9f, 0.85f, 1}, 3),
        PegSprite("Rings2", {0.3f, 0.9f, 0.85f, 1}, 2),       PegSprite("Ring1", {0.3f, 0.9f, 0.85f, 1}, 1),
        PegSprite("Empty", {0.3f, 0.9f, 0.85f, 1}, 0, 0.15f), PegSprite("Golden", {1, 0.8f, 0.15f, 1}, 0),
        PegSprite("GoldenRings", {1, 0.8f, 0.15f, 1}, 3)};
    // Runs on across the rows instead of restarting, so the wearing pegs do not line up in the
    // same places of every row.
    int index = 0;
    for (int r = 0; r < rows; ++r) {
        GameObject* row = GameObject::Create("Row" + std::to_string(r), &layout->GetTransform());
        const bool offset = r % 2 == 1;
        // Seven pegs span x from -3 to 3 and six span -2.5 to 2.5, which puts the pegs of a short
        // row under the gaps of the row above.
        const int count = offset ? 6 : 7;
        for (int c = 0; c < count; ++c, ++index) {
            const float x = -3.0f + (offset ? 0.5f : 0.0f) + static_cast<float>(c);
            // The lowest rows of the three layouts end at -2.3, -2.45 and -2.7. A new layout has
            // to stay above the bumper, whose top is at -3.28.
            const float y = 3.3f - rowStep * static_cast<float>(r);
            GameObject* peg = GameObject::Create("Peg" + std::to_string(c), &row->GetTransform());
            peg->GetTransform().SetLocalPosition({x, y, 0});
            auto* collider = peg->AddComponent<Engine::CircleCollider2D>();
            collider->SetRadius(BoardPegRadius);
            collider->SetBounciness(0.4f);
            auto* sprite = Art::AddArt(peg, "Sprite", sprites.staticSprite, {BoardPegRadius * 2.4f, BoardPegRadius * 2.4f},
                                       {1, 1, 1, 1}, SplitTheBillPeg::DrawingOrder);
            // The holder carries the size, 0.7 for this radius, so that RingFlash can animate the
            // ring's own scale from 0.3 to 1 without knowing how big the peg is.
            GameObject* holder = GameObject::Create("BounceHolder", &peg->GetTransform());
            holder->GetTransform().SetLocalScale({BoardPegRadius * 5, BoardPegRadius * 5, 1});
            auto* bounce = Art::AddArt(holder, "Bounce", Art::Ring(), {1, 1}, {1, 1, 1, 1}, 7);
            bounce->GetGameObject()->SetActive(false);
            // With 4, pegs 3, 7, 11 and so on wear out. The first test keeps a layout that passes
            // 0 from dividing by zero.
            const bool wears = wearEvery > 0 && index % wearEvery == wearEvery - 1;
            // The art is scaled on its child; the peg's own scale stays one.
            sprite->GetGameObject()->GetTransform().SetLocalScale(
                {BoardPegRadius * 2.4f / 0.64f, BoardPegRadius * 2.4f / 0.64f, 1});
            peg->AddComponent<SplitTheBillPeg>()->SetParts(sprite, collider, bounce, sprites, wears);
        }
    }
    // Every layout starts switched off, as the three share the same space on the board and would
    // overlap if shown together.
    layout->SetActive(false);
    return layout;
}

// The game gets this function as its coin template, so each call builds a new coin under the given
// parent and there is no master object to copy.
GameObject* BuildBillCoin(Engine::Transform* parent) {
    GameObject* coin = GameObject::Create("BillCoin", parent);
    auto* body = coin->AddComponent<Engine::Rigidbody2D>();
    body->SetGravityScale(1);
    auto* collider = coin->AddComponent<Engine::CircleCollider2D>();
    collider->SetRadius(0.24f);
    collider->SetBounciness(0.35f);
    collider->SetFriction(0.1f);
    // Face and rim draw above the pegs at 6 and the hit rings at 7, while the shadow at 5 falls
    // beneath the pegs.
    Art::AddArt(coin, "Face", Art::Circle(), {0.5f, 0.5f}, {1, 0.82f, 0.2f, 1}, 10);
    Art::AddArt(coin, "Rim", Art::Ring(), {0.5f, 0.5f}, {0.7f, 0.5f, 0.05f, 1}, 11);
    auto* shadow = Art::AddArt(coin, "Shadow", Art::Circle(), {0.5f, 0.5f}, {0, 0, 0, 0.3f}, 5, {0.07f, -0.07f});
    coin->AddComponent<SplitTheBillCoin>()->SetShadow(&shadow->GetGameObject()->GetTransform());
    return coin;
}
} // namespace

// Either person may be null; the board, scale and captions are built all the same and that side
// just has no figure.
SplitTheBillMiniGame* SplitTheBillMiniGameSubScene::BuildGame(Engine::Transform* parent, GameObject* canvasObject,
                                                              SceneCharacter* client, SceneCharacter* candidate) {
    GameObject* root = GameObject::Create("SplitTheBillMiniGame", parent);
    // Switched off before anything is attached and not switched on again here, so a caller has to
    // show the game itself.
    root->SetActive(false);
    auto* game = root->AddComponent<SplitTheBillMiniGame>();
    SplitTheBillMiniGame::Parts parts;

    GameObject* board = GameObject::Create("Board", &root->GetTransform());
    parts.pachinkoGame = &board->GetTransform();
    Art::AddArt(board, "Felt", Art::Square(), {7.4f, 9.8f}, {0.12f, 0.35f, 0.25f, 1}, 0, {0, 0});
    Art::AddArt(board, "FeltEdge", Art::Square(), {7.8f, 10.2f}, {0.45f, 0.28f, 0.12f, 1}, -1, {0, 0});
    for (float side : {-1.0f, 1.0f})
        Box(board, side < 0 ? "WallLeft" : "WallRight", {side * 3.85f, 0}, {0.3f, 10.2f}, false);
    // The floor's top is at -4.8, level with the lower edge of the bin triggers, so a coin lying
    // on it is within a bin.
    Box(board, "Floor", {0, -4.95f}, {7.4f, 0.3f}, false);
    // The divider between the bins, capped by a bumper so no coin rests on it.
    Box(board, "Divider", {0, -4.2f}, {0.16f, 1.3f}, false);
    Art::AddArt(board, "DividerArt", Art::Square(), {0.16f, 1.3f}, {0.9f, 0.85f, 0.7f, 1}, 2, {0, -4.2f});
    GameObject* bumper = GameObject::Create("Bumper", &board->GetTransform());
    bumper->GetTransform().SetLocalPosition({0, -3.5f, 0});
    auto* bumperCollider = bumper->AddComponent<Engine::CircleCollider2D>();
    bumperCollider->SetRadius(0.22f);
    bumperCollider->SetBounciness(0.6f);
    bumper->AddComponent<SplitTheBillBumper>();
    Art::AddArt(bumper, "Art", Art::Circle(), {0.44f, 0.44f}, {1, 0.4f, 0.4f, 1}, 3);
    // Each trigger reaches from 0.1 to 3.6 away from the middle, so the two never overlap and a
    // coin resting against the divider touches only the bin on its own side.
    for (float side : {-1.0f, 1.0f}) {
        Engine::BoxCollider2D* area = Box(board, side < 0 ? "LeftBin" : "RightBin", {side * 1.85f, -4.4f}, {3.5f, 0.8f},
                                          true);
        Art::AddArt(board, side < 0 ? "LeftBinArt" : "RightBinArt", Art::Square(), {3.55f, 0.9f},
                    side < 0 ? ClientBlue : DatePink, 1, {side * 1.86f, -4.4f});
        auto* bin = area->GetGameObject()->AddComponent<SplitTheBillBin>();
        bin->SetMiniGame(game);
        (side < 0 ? parts.leftBin : parts.rightBin) = bin;
    }
    // Harder layouts have more pegs and more that wear out: 33 with none, 39 with 9, and 46 with
    // 23.
    parts.easyPegs = PegLayout(board, "EasyPegs", 5, 1.4f, 0);
    parts.mediumPegs = PegLayout(board, "MediumPegs", 6, 1.15f, 4);
    parts.hardPegs = PegLayout(board, "HardPegs", 7, 1.0f, 2);

    GameObject* dropper = GameObject::Create("Dropper", &board->GetTransform());
    auto* coinDropper = dropper->AddComponent<SplitTheBillCoinDropper>();
    // At either end a coin of radius 0.24 is still 0.36 clear of the wall, whose inner face is at
    // 3.7.
    coinDropper->SetEnds({-3.1f, 4.55f, 0}, {3.1f, 4.55f, 0});
    Art::AddArt(dropper, "Chute", Art::Square(), {0.8f, 0.35f}, {0.85f, 0.85f, 0.9f, 1}, 8);
    // As a child of the dropper the spawn point moves with it and stays 0.3 below.
    GameObject* spawn = GameObject::Create("CoinSpawnPoint", &dropper->GetTransform());
    spawn->GetTransform().SetLocalPosition({0, -0.3f, 0});
    parts.coinDropper = coinDropper;
    parts.coinSpawnPoint = &spawn->GetTransform();
    parts.coinsHolder = &GameObject::Create("Coins", &board->GetTransform())->GetTransform();
    parts.coinTemplate = BuildBillCoin;

    // Who pays: a lit backing behind each face, the scale between them.
    parts.faceIconBackgroundUnlitSprite = PegSprite("FaceUnlit", {0.35f, 0.35f, 0.4f, 1}, 0);
    parts.faceIconBackgroundLitSprite = PegSprite("FaceLit", {1, 0.85f, 0.3f, 1}, 0);
    for (float side : {-1.0f, 1.0f}) {
        // Both faces start unlit; the lit sprite is only handed over in the parts.
        auto* backing = Art::AddArt(root, side < 0 ? "LeftFaceBackground" : "RightFaceBackground",
                                    parts.faceIconBackgroundUnlitSprite, {2.8f / 0.64f, 2.8f / 0.64f}, {1, 1, 1, 1},
                                    -20, {side * 6.9f, 2.6f});
        (side < 0 ? parts.leftFaceIconBackground : parts.rightFaceIconBackground) = backing;
    }
    GameObject* scale = GameObject::Create("Scale", &root->GetTransform());
    scale->GetTransform().SetLocalPosition({-6.9f, -2.6f, 0});
    const int segments = 7;
    for (int i = 0; i < segments; ++i) {
        // Segment 0 is the client's end on the left.
        const float angle = (60.0f - 120.0f * static_cast<float>(i) / (segments - 1)) * 0.0174533f;
        // The minus sign puts positive angles on the left, so a needle turned by the same angle
        // about z points at the segment.
        const Platform::Vector2 at{-std::sin(angle) * 1.6f, std::cos(angle) * 1.6f};
        // Segments 0 and 1 belong to the client, 5 and 6 to the candidate, and the three between
        // are neutral.
        const Platform::Color colour = i < 2 ? ClientBlue : i > 4 ? DatePink : Platform::Color{0.9f, 0.9f, 0.9f, 1};
        Art::AddArt(scale, "Segment" + std::to_string(i), Art::Circle(), {0.42f, 0.42f}, colour, 3, at);
        auto* highlight = Art::AddArt(scale, "Highlight" + std::to_string(i), Art::Ring(), {0.62f, 0.62f},
                                      {1, 0.95f, 0.3f, 1}, 4, at);
        highlight->GetGameObject()->SetActive(false);
        // Added in segment order, so an index into this list is the segment's number.
        parts.scaleSegmentHighlightRenderers.push_back(highlight);
    }
    GameObject* needle = GameObject::Create("Needle", &scale->GetTransform());
    // Raised by half its length of 1.3, which puts its foot on the pivot; turning the parent then
    // swings it about that point.
    Art::AddArt(needle, "Art", Art::Square(), {0.1f, 1.3f}, {0.95f, 0.2f, 0.2f, 1}, 5, {0, 0.65f});
    Art::AddArt(scale, "Pivot", Art::Circle(), {0.3f, 0.3f}, {0.2f, 0.2f, 0.2f, 1}, 6);
    parts.scaleNeedle = &needle->GetTransform();
    for (auto [person, side] : {std::pair{client, -1.0f}, std::pair{candidate, 1.0f}})
        if (person) {
            // Passing false gives up the old world placement, so the position and scale set next
            // count from the game's root. From here on the person is hidden and shown with the
            // game.
            person->GetTransform().SetParent(&root->GetTransform(), false);
            person->GetTransform().SetLocalPosition({side * 6.9f, 1.1f, 0});
            person->GetTransform().SetLocalScale({0.55f, 0.55f, 1});
        }
    parts.clientCharacter = client;
    parts.candidateCharacter = candidate;

    // The interface, in canvas units of a hundredth of a world unit.
    GameObject* ui = L::Rect(canvasObject, "SplitTheBillUI", {0, 0}, {1920, 1080})->GetGameObject();
    // The interface hangs under the canvas and not under the game's root, so switching the root
    // off does not hide it. The game gets the canvas and the group to reach it.
    parts.canvas = canvasObject;
    parts.worldCanvasGroup = ui->AddComponent<Engine::UI::CanvasGroup>();
    L::Text(ui, "ClientCaption", {-690, 80}, {420, 60}, 40, ClientBlue)->SetText(Model::GameText::GetString("#splitClientPays"));
    L::Text(ui, "DateCaption", {690, 80}, {420, 60}, 40, DatePink)->SetText(Model::GameText::GetString("#splitDatePays"));
    // The bin captions at 185 and -440 lie on the bins at 1.85 and -4.4 in the world; whoever
    // moves one has to move the other.
    L::Text(ui, "LeftBinCaption", {-185, -440}, {340, 60}, 34, {0.1f, 0.1f, 0.2f, 1})->SetText(Model::GameText::GetString("#splitClientBin"));
    L::Text(ui, "RightBinCaption", {185, -440}, {340, 60}, 34, {0.1f, 0.1f, 0.2f, 1})->SetText(Model::GameText::GetString("#splitDateBin"));
    L::Text(ui, "CoinsCaption", {690, -60}, {420, 50}, 34, {1, 1, 1, 1})->SetText(Model::GameText::GetString("#splitCoinsLeft"));
    parts.coinCounterLabel = L::Text(ui, "CoinCounter", {690, -130}, {200, 90}, 76, {1, 1, 1, 1});
    parts.coinCounterLabel->bold = true;
    parts.spawnCoinButton = L::Button(ui, "SpawnCoinButton", {690, -270}, {400, 110}, {0.5f, 0.9f, 0.5f, 1},
                                      {0.1f, 0.4f, 0.1f, 1}, "", 40);
    Engine::UI::Image* glow = L::Panel(ui, "CheatGlow", {690, -430}, {300, 140}, {0.75f, 0.3f, 1, 1});
    // The glow stands out 15 units above and below the button, and without this those strips would
    // catch clicks.
    glow->raycastTarget = false;
    parts.cheatButtonNeonPurpleImage = glow;
    game->SetCheatButton(L::HintButton(ui, "CheatButton", {690, -430}, {300, 110}));
    parts.resultLabel = PrizeGameLayout::ResultLabel(ui, {0, 0});
    game->SetParts(parts);
    game->SetTuning(SplitTheBillTuning::Load());
    return game;
}

// The game's root is still inactive when the scene is built, so the search has to include inactive
// children.
void SplitTheBillMiniGameSubScene::Awake() { _game = GetComponentInChildren<SplitTheBillMiniGame>(true); }

// Puts a random client and candidate into the current state, where SceneLoaded picks them up.
// Without a state nothing is made.
void SplitTheBillMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    auto client = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*client, false);
    state->SetClient(client);
    auto candidate = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*candidate, false);
    state->SetCandidate(candidate);
}

// Plays at Easy whatever the state holds. Without a state both characters keep their default
// values and the game starts anyway.
void SplitTheBillMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    const auto& state = Model::GameState::Current();
    if (SplitTheBillMiniGame* game = _game.Get()) {
        game->OnSceneLoaded();
        CharactersMiniGameParams params;
        params.Difficulty = Model::Difficulty::Easy;
        if (state) {
            params.Character1 = state->Client();
            params.Character2 = state->Candidate();
        }
        game->Setup(params);
        game->Show(true);
    }
}

// The root stays off until everything hangs under it. The sub-scene component comes after
// BuildGame because its Awake looks for the game among the root's children.
void SplitTheBillMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    root->SetActive(false);
    auto* camera = GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
    // Half the view's height, so 10.8 world units are seen, matching the interface's 1080 canvas
    // units at a hundredth each.
    camera->orthographicSize = 5.4f;
    camera->backgroundColor = {0.3f, 0.2f, 0.25f, 1};
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetMain(true);
    GameObject* canvasObject = MiniGameStandAlone::Canvas(root);
    SceneCharacter* client = SceneCharacterBuilder::Create(&root->GetTransform(), "Client");
    SceneCharacter* candidate = SceneCharacterBuilder::Create(&root->GetTransform(), "Candidate");
    BuildGame(&root->GetTransform(), canvasObject, client, candidate);
    root->AddComponent<SplitTheBillMiniGameSubScene>();
    root->SetActive(true);
}

} // namespace QOVA

QOVA_MINI_GAME(SplitTheBillMiniGameSubScene, SplitTheBillTuning, "tuning/SplitTheBillMiniGame.json")
