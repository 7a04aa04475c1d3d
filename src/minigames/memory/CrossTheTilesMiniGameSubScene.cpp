/*
 * Builds the tile game's layout in code and runs it as a scene of its own. BuildScene creates the
 * rigs, lets BuildGame assemble the board, then adds the sub-scene component and gives it the
 * stage. Awake finds the game below it, CreateTestData supplies random characters, and SceneLoaded
 * dresses the client, fills the parameters and starts the game. The layout is sized from the
 * tuning file, and the same values are handed to the game, so board and rules agree on rows,
 * columns and lives.
 */
#include "minigames/memory/CrossTheTilesMiniGameSubScene.h"

#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/memory/CrossTheTilesMiniGame.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

using Engine::GameObject;
namespace Kit = MemoryGameKit;

namespace {
// A pitch of 130 with tiles of 118 leaves a gap of 12 between neighbours.
constexpr float Pitch = 130;
constexpr float TileSize = 118;
// This is map column 0, which belongs to the antechamber. The floor proper begins one pitch
// further right, at x -325.
constexpr float FirstColumnX = -455;
constexpr float TopRowY = 325;
constexpr int PortraitPool = 96;

// Gives a cell's centre on the board. Rows count downwards while y grows upwards, hence the
// subtraction: row 2, map column 3 gives x = -455 + 390 = -65 and y = 325 - 260 = 65.
Platform::Vector2 Cell(int row, int mapColumn) { return {FirstColumnX + Pitch * mapColumn, TopRowY - Pitch * row}; }

// Stacks the closed, locked and open faces and the blink overlay on one base panel. All four lie
// in the same place, and the tile component chooses what shows by switching them on and off.
CrossTheTilesTile* BuildTile(GameObject* parent, const std::string& name, Platform::Vector2 at, bool antechamber) {
    // The base is 14 larger than the faces, so a rim of 7 shows on each side. That rim is where
    // the red debug tint can be seen.
    Engine::UI::Image* base = Kit::Panel(parent, name, at, {TileSize, TileSize}, Platform::Color::White());
    GameObject* object = base->GetGameObject();
    auto* tile = object->AddComponent<CrossTheTilesTile>();
    tile->image = base;
    tile->button = object->AddComponent<Engine::UI::Button>();
    const Platform::Color stone = antechamber ? Platform::Color{0.85f, 0.75f, 0.55f, 1}
                                              : Platform::Color{0.55f, 0.62f, 0.8f, 1};
    Engine::UI::Image* closed = Kit::Panel(object, "Closed", {0, 0}, {TileSize - 14, TileSize - 14}, stone);
    // The button sits on the base, so every layer above it must let the pointer through or it
    // would swallow the click.
    closed->raycastTarget = false;
    tile->closedTile = closed->GetGameObject();
    Engine::UI::Image* locked = Kit::Panel(object, "Locked", {0, 0}, {TileSize - 14, TileSize - 14},
                                           {0.55f, 0.85f, 0.55f, 1});
    locked->raycastTarget = false;
    Kit::Text(locked->GetGameObject(), "Tick", {0, 0}, {100, 100}, 64, {0.1f, 0.4f, 0.1f, 1}, true)
        ->SetText("\xE2\x9C\x93");
    tile->lockedTile = locked->GetGameObject();
    Engine::UI::Image* open = Kit::Panel(object, "Open", {0, 0}, {TileSize - 14, TileSize - 14},
                                         {0.85f, 0.25f, 0.25f, 1});
    open->raycastTarget = false;
    Kit::Text(open->GetGameObject(), "Cross", {0, 0}, {100, 100}, 70, {0.35f, 0.05f, 0.05f, 1}, true)
        ->SetText("\xE2\x9C\x97");
    tile->openTile = open->GetGameObject();
    // Starts switched off and with zero alpha. StartBlinking switches it on, and the tile's Update
    // then writes the alpha.
    Engine::UI::Image* overlay = Kit::Panel(object, "Blink", {0, 0}, {TileSize - 14, TileSize - 14}, {1, 1, 1, 0});
    overlay->raycastTarget = false;
    overlay->GetGameObject()->SetActive(false);
    tile->overlay = overlay;
    Kit::Group(object);
    return tile;
}

// `onTile`: where the piece stands from its tile's centre.
CrossTheTilesPlayerPiece* BuildPiece(GameObject* parent, Platform::Vector2 onTile) {
    // Only the body squashes when the piece hops. The sign and arrows hang on the outer object, so
    // they keep their shape and the body's mask does not clip them.
    GameObject* object = Kit::Rect(parent, "PlayerPiece", {0, 0}, {110, 110})->GetGameObject();
    auto* piece = object->AddComponent<CrossTheTilesPlayerPiece>();
    Engine::UI::Image* body = Kit::Panel(object, "Body", {0, 0}, {92, 92}, {0.98f, 0.6f, 0.75f, 1});
    body->raycastTarget = false;
    body->GetGameObject()->AddComponent<Engine::UI::Mask>();
    piece->body = body->GetGameObject();
    // The mirrored rig is clipped to the disc, which shows the face.
    GameObject* portrait = Kit::Rect(body->GetGameObject(), "Portrait", {0, 0}, {84, 84})->GetGameObject();
    auto* mirror = portrait->AddComponent<UICharacter>();
    mirror->BuildImagePool(PortraitPool);
    piece->uiCharacter = mirror;
    // Over the portrait, so no earring or collar hides it.
    Kit::Text(body->GetGameObject(), "Caption", {0, -30}, {92, 30}, 20, {0.3f, 0.05f, 0.15f, 1}, true)
        ->SetText(Model::GameText::GetString("#tilesClient"));
    // The count of missteps left goes on the piece itself, between the arrows and above the caption.
    Engine::UI::Image* sign = Kit::Panel(object, "Warning", {-onTile.x, 10 - onTile.y}, {36, 36}, {1, 0.8f, 0.1f, 1});
    sign->raycastTarget = false;
    // SetIncorrectTilesNearby writes its count into this label and pulses the sign that holds it.
    piece->text = Kit::Text(sign->GetGameObject(), "Count", {0, 0}, {36, 36}, 28, {0.3f, 0.1f, 0, 1}, true);
    piece->warningSign = sign->GetGameObject();
    sign->GetGameObject()->SetActive(false);
    // Shadows and arrows ring the piece over its rim, one per step it may take, wholly inside the
    // piece's own tile (which is in play too) so no tile is covered.
    const auto& directions = CrossTheTilesPlayerPiece::Directions();
    // Up, down, left, right, then the four diagonals: the order must match Directions(), because
    // glyphs are picked by the same index.
    const char* glyphs[] = {"\xE2\x86\x91", "\xE2\x86\x93", "\xE2\x86\x90", "\xE2\x86\x92",
                            "\xE2\x86\x96", "\xE2\x86\x97", "\xE2\x86\x99", "\xE2\x86\x98"};
    // An arrow ends 44 + 13 = 57 from the tile's centre, within the tile's half size of 59. The
    // shadow, shifted by 1, reaches 58.
    constexpr float Reach = 44, ArrowSize = 26;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        // Positions are relative to the piece, so its offset is taken off again. With an offset of
        // (0, 8) the up arrow sits at y 36 on the piece, which is 44 above the tile's centre.
        const Platform::Vector2 at{directions[i].column * Reach - onTile.x, directions[i].up * Reach - onTile.y};
        Engine::UI::Image* shadow =
            Kit::Panel(object, "ArrowShadow", {at.x + 1, at.y - 1}, {ArrowSize, ArrowSize}, {0, 0, 0, 0.45f});
        shadow->raycastTarget = false;
        shadow->GetGameObject()->SetActive(false);
        Engine::UI::Image* arrow = Kit::Panel(object, "Arrow", at, {ArrowSize, ArrowSize}, Platform::Color::White());
        arrow->raycastTarget = false;
        Kit::Text(arrow->GetGameObject(), "Glyph", {0, 0}, {ArrowSize, ArrowSize}, 22, {0.1f, 0.1f, 0.15f, 1}, true)
            ->SetText(glyphs[i]);
        arrow->GetGameObject()->SetActive(false);
        // Arrow, shadow and direction share the index. The piece's Setup relies on this when it
        // pairs them up.
        piece->arrows[i] = arrow;
        piece->arrowShadows[i] = shadow->GetGameObject();
    }
    return piece;
}
} // namespace

// Returns the game with its parts, cheat button and tuning set but its root still inactive. The
// caller has to activate it and run OnSceneLoaded, Setup and Show.
CrossTheTilesMiniGame* CrossTheTilesMiniGameSubScene::BuildGame(GameObject* canvasObject, SceneCharacter* forUI) {
    GameObject* root = Kit::Rect(canvasObject, "CrossTheTilesMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    root->SetActive(false);
    auto* game = root->AddComponent<CrossTheTilesMiniGame>();
    // Loaded before anything is laid out, because the rows, columns, piece offset and number of
    // lives all shape what is built below.
    const CrossTheTilesTuning tuning = CrossTheTilesTuning::Load();
    CrossTheTilesMiniGame::Parts parts;
    GameObject* scaled = Kit::Rect(root, "Game", {100, -30}, {1400, 900})->GetGameObject();
    parts.gameCanvasGroup = Kit::Group(scaled);
    // The -100 cancels the parent's +100, so x 0 on the board is x 0 on the root.
    GameObject* board = Kit::Rect(scaled, "Board", {-100, 0}, {1400, 900})->GetGameObject();
    parts.board = board;
    parts.boardCanvasGroup = Kit::Group(board);
    // The backdrop's right edge stays put; it narrows from the left once the antechamber goes.
    Engine::UI::Image* background = MiniGameUi::SeeThroughPanel(board, "Background", {754, 0}, {1300, 820},
                                                                {0.25f, 0.2f, 0.3f, 0.92f});
    background->raycastTarget = false;
    parts.background = Engine::UI::RectTransform::Of(background->GetGameObject());
    // With the pivot on the right edge, x 754 names that edge and a change of width moves only the
    // left one. At width 1300 the left edge is at -546. At the game's 1144 it is at -390, just
    // outside the first floor column, which starts at -384.
    parts.background->SetPivot({1, 0.5f});
    parts.background->SetAnchoredPosition({754, 0});
    Engine::UI::Image* hedge = Kit::Panel(board, "Hedge", {600, 0}, {170, 800}, {0.2f, 0.55f, 0.25f, 1});
    hedge->raycastTarget = false;
    Kit::Text(hedge->GetGameObject(), "HedgeCaption", {0, 360}, {170, 60}, 30, {0.9f, 1, 0.9f, 1}, true)
        ->SetText(Model::GameText::GetString("#tilesSafe"));
    // Row by row, which fixes the index order of the tiles. The c + 1 skips map column 0, kept for
    // the antechamber.
    for (int r = 0; r < tuning.rows; ++r)
        for (int c = 0; c < tuning.columns; ++c)
            parts.tiles.push_back(
                BuildTile(board, "Tile" + std::to_string(r) + std::to_string(c), Cell(r, c + 1), false));
    // The second condition keeps these tiles level with existing rows: 6 rows give four of them,
    // at rows 1 to 4, and 3 rows give two, at rows 1 and 2.
    for (int i = 0; i < 4 && i + 1 < tuning.rows; ++i)
        parts.antechamberTiles.push_back(BuildTile(board, "Antechamber" + std::to_string(i), Cell(i + 1, 0), true));
    // Only the y of the cell is used, so each spot lines up with its row while x comes from the
    // hedge's centre.
    for (int r = 0; r < tuning.rows; ++r)
        parts.endTiles.push_back(Kit::Rect(board, "EndSpot" + std::to_string(r), {600, Cell(r, 0).y}, {100, 100}));
    Engine::UI::Image* imp = Kit::Panel(board, "Imp", {0, 0}, {100, 100}, {0.75f, 0.1f, 0.15f, 1});
    imp->raycastTarget = false;
    Kit::Text(imp->GetGameObject(), "ImpCaption", {0, 0}, {100, 100}, 30, {1, 0.9f, 0.3f, 1}, true)->SetText(Model::GameText::GetString("#tilesImp"));
    imp->GetGameObject()->SetActive(false);
    parts.imp = Engine::UI::RectTransform::Of(imp->GetGameObject());
    parts.playerPiece = BuildPiece(board, tuning.tileOffset);
    // The bubble, result label, title, strikes and cheat button hang on the root, outside both
    // canvas groups, so fading the board or the game leaves them visible.
    GameObject* bubbleObject = Kit::Rect(root, "SpeechBubble", {-600, 300}, {10, 10})->GetGameObject();
    parts.uiSpeechBubble = UIWidgetTemplates::BuildSpeechBubble(*bubbleObject);
    Engine::UI::RectTransform::Of(bubbleObject)->SetAnchoredPosition({-600, 300});
    parts.resultLabel = Kit::ResultLabel(root, {100, 0});
    parts.belvyMessage = Kit::Title(root, {0, -40});
    parts.strikesDisplay = Kit::Strikes(root, {-760, 120}, tuning.maxLives, "Missteps");
    parts.sceneCharacterForUI = forUI;
    game->SetParts(parts);
    game->SetCheatButton(Kit::CheatButton(root, {-760, -300}));
    game->SetTuning(tuning);
    return game;
}

// The true makes the search include inactive objects. BuildGame leaves its root inactive, so the
// game would not be found otherwise.
void CrossTheTilesMiniGameSubScene::Awake() { _game = GetComponentInChildren<CrossTheTilesMiniGame>(true); }

// Makes a random client and candidate, puts both into the game state and dresses whichever rigs
// exist. Without a current state nobody is created.
void CrossTheTilesMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    _client = Kit::MakeRandomCharacter();
    _candidate = Kit::MakeRandomCharacter();
    state->SetClient(_client);
    state->SetCandidate(_candidate);
    if (auto* client = _clientSceneCharacter.Get()) client->Setup(_client);
    if (auto* candidate = _candidateSceneCharacter.Get()) candidate->Setup(_candidate);
}

// The order matters: the client is dressed and the ex's name registered before the game is told
// the scene is loaded, and the game object is active before Setup and Show run on it.
void CrossTheTilesMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    CrossTheTilesMiniGame* game = _game.Get();
    if (!game) return;
    const auto& state = Model::GameState::Current();
    SceneCharacter* client = _clientSceneCharacter.Get();
    // A client that already has a character is left as it is, so one dressed by CreateTestData is
    // not set up twice.
    if (client && !client->Character() && state && state->Client()) client->Setup(state->Client());
    // The lines name the ex; here the candidate stands in for them.
    if (state && state->Candidate())
        Model::GameText::AddLocalisedStringForSymbol("@exFirstName", state->Candidate()->FirstName());
    game->OnSceneLoaded();
    CrossTheTilesMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    params.SceneCharacter = client;
    params.Camera = _camera.Get();
    params.CameraPanned = false;
    game->GetGameObject()->SetActive(true);
    game->Setup(params);
    game->Show(true);
}

void CrossTheTilesMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    Kit::StandaloneScene built = Kit::BuildStandaloneScene(scene, SceneName);
    GameObject* root = built.root;
    GameObject* canvasObject = built.canvas;
    const Kit::DialogueStage& stage = built.stage;
    SceneCharacter* candidate = SceneCharacterBuilder::Create(&root->GetTransform(), "Candidate");
    candidate->GetTransform().SetPosition({4.2f, 0, 0});
    // The piece's portrait mirrors a rig of its own, kept out of the camera's view.
    SceneCharacter* forUI = SceneCharacterBuilder::Create(&root->GetTransform(), "ClientForUI");
    forUI->GetTransform().SetPosition({0, -100, 0});
    BuildGame(canvasObject, forUI);
    // Added after BuildGame, so that the search in Awake has a game to find.
    auto* sub = root->AddComponent<CrossTheTilesMiniGameSubScene>();
    sub->SetStage(stage.client, candidate, Engine::Camera::Main());
    // Comes last, so that by now the game hangs in the scene and the stage references are set.
    root->SetActive(true);
}

} // namespace QOVA

// The path repeats the default argument of CrossTheTilesTuning::Load, so the two have to be
// changed together.
QOVA_MINI_GAME(CrossTheTilesMiniGameSubScene, CrossTheTilesTuning, "tuning/CrossTheTilesMiniGame.json")
