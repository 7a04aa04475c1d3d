/*
 * Builds a placeholder stage for the chocolate box game and starts it without the rest of the show
 * around it. BuildScene assembles the tree under an inactive root, with a camera, a candidate and
 * a canvas, and BuildGame lays out the game under that canvas and hands the widgets over in one
 * Parts value. Once the root is switched on, Awake finds the game. CreateTestData supplies a
 * random candidate when the game state has none, and SceneLoaded dresses the scene character from
 * that state, then sets the game up and shows it.
 */
#include "minigames/prizes/ChocolateBoxMiniGameSubScene.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/prizes/ChocolateBoxChocolateWrap.h"
#include "minigames/prizes/ChocolateBoxMiniGame.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
namespace L = MiniGameUi;

// The position of an entry in the table below is the number of its flavour, since BuildGame casts
// the loop index to ChocolateFlavour. The caption serves both as the text on the sprite and as the
// end of its name, as in Chocolate_BIS.
struct FlavourLook {
    const char* caption;
    Platform::Color fill;
};
// Each flavour its own colour and a short name, so the eaten ones can be told apart.
const FlavourLook Looks[ChocolateBoxChocolate::FlavourCount] = {
    {"BIS", {0.85f, 0.65f, 0.35f, 1}}, {"CHO", {0.35f, 0.2f, 0.1f, 1}},  {"COC", {0.95f, 0.93f, 0.88f, 1}},
    {"FON", {0.95f, 0.6f, 0.75f, 1}},  {"FUD", {0.6f, 0.35f, 0.2f, 1}},  {"HON", {0.95f, 0.75f, 0.2f, 1}},
    {"LIM", {0.55f, 0.85f, 0.25f, 1}}, {"NOU", {0.9f, 0.82f, 0.65f, 1}}, {"NUT", {0.55f, 0.4f, 0.25f, 1}},
    {"ORA", {1, 0.55f, 0.1f, 1}},      {"STR", {0.9f, 0.2f, 0.3f, 1}},   {"TUR", {0.85f, 0.4f, 0.6f, 1}},
};
} // namespace

// Creates the widgets from the back of the layout to the front and collects pointers to them in
// parts, which the game receives only at the end, when all of them exist. The root is switched off
// at the start and is still off on return, so the caller has to show the game.
ChocolateBoxMiniGame* ChocolateBoxMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = L::Rect(canvasObject, "ChocolateBoxMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    root->SetActive(false);
    auto* game = root->AddComponent<ChocolateBoxMiniGame>();
    ChocolateBoxMiniGame::Parts parts;
    parts.canvas = canvasObject;

    // The box, the lid and the legend are placed from this one point, so moving it sideways moves
    // all three; the legend's height is fixed separately.
    const Platform::Vector2 boxAt{-330, -120};
    Engine::UI::Image* box = L::Panel(root, "ChocolateBox", boxAt, {900, 690}, {0.45f, 0.22f, 0.12f, 1});
    // Decoration gives up its raycasts so that it does not catch pointer input meant for the
    // chocolates.
    box->raycastTarget = false;
    GameObject* boxObject = box->GetGameObject();
    parts.chocolateBox = box->Rectangle();
    // The group sits on the box itself, so it covers the tray, the cups and the chocolates at
    // once. The lid hangs under the root and is not touched by it.
    parts.chocolateBoxCanvasGroup = boxObject->AddComponent<Engine::UI::CanvasGroup>();
    L::Panel(boxObject, "Tray", {0, 0}, {860, 650}, {0.3f, 0.13f, 0.07f, 1})->raycastTarget = false;

    // The wrapped look and the flavour looks are made once, ahead of the grid loop, and the same
    // sprites are given to each chocolate.
    auto wrapped = L::RoundSprite("Chocolate_Wrapped", "?", {0.42f, 0.24f, 0.12f, 1}, {1, 0.85f, 0.4f, 1});
    std::vector<Engine::SpritePtr> flavours;
    for (int f = 0; f < ChocolateBoxChocolate::FlavourCount; ++f)
        flavours.push_back(L::RoundSprite(std::string("Chocolate_") + Looks[f].caption, Looks[f].caption, Looks[f].fill,
                                          {0.1f, 0.05f, 0.02f, 1}));

    // Cups and chocolates get two parents of the same size and place, so one position in the loop
    // serves both and a cup lies exactly under its chocolate.
    GameObject* wrapsObject = L::Rect(boxObject, "ChocolateWraps", {0, 0}, {860, 650})->GetGameObject();
    GameObject* gridObject = L::Rect(boxObject, "ChocolateGrid", {0, 0}, {860, 650})->GetGameObject();
    for (int index = 0; index < ChocolateBoxMiniGame::RowCount * ChocolateBoxMiniGame::ColumnCount; ++index) {
        const int row = index / ChocolateBoxMiniGame::ColumnCount, column = index % ChocolateBoxMiniGame::ColumnCount;
        // Columns run right from -315 and rows run down from 210, both in steps of 210. Row 1,
        // column 1 therefore lies at (-105, 0). A cup of 190 leaves a gap of 20 to its neighbour,
        // and a chocolate of 170 leaves 10 of its cup visible on each side.
        const Platform::Vector2 at{-315.0f + column * 210, 210.0f - row * 210};
        const std::string name = std::to_string(row) + "_" + std::to_string(column);

        // The paper cup left behind, with what lies around it.
        Engine::UI::Image* cup = L::Panel(wrapsObject, "Wrap" + name, at, {190, 190}, {0.96f, 0.88f, 0.9f, 1});
        cup->raycastTarget = false;
        GameObject* counts = L::Rect(cup->GetGameObject(), "Counts", {0, 0}, {190, 190})->GetGameObject();
        // The group is on the counts and not on the cup, so the numbers can be faded while the
        // paper stays.
        auto* group = counts->AddComponent<Engine::UI::CanvasGroup>();
        L::Text(counts, "WrongIcon", {-40, 30}, {70, 80}, 60, {0.8f, 0.1f, 0.15f, 1})->SetText("\xE2\x9C\x97");
        auto* wrong = L::Text(counts, "WrongAround", {25, 30}, {80, 90}, 72, {0.8f, 0.1f, 0.15f, 1});
        wrong->bold = true;
        auto* favourite = L::Text(counts, "FavouriteAround", {25, -50}, {80, 70}, 50, {0.85f, 0.1f, 0.5f, 1});
        favourite->bold = true;
        // The heart is a child of the number, so it is hidden or moved together with it.
        L::Text(favourite->GetGameObject(), "Heart", {-65, 0}, {60, 70}, 50, {0.85f, 0.1f, 0.5f, 1})
            ->SetText("\xE2\x99\xA5");
        auto* wrap = cup->GetGameObject()->AddComponent<ChocolateBoxChocolateWrap>();
        wrap->SetParts(group, favourite, wrong);
        // Wraps and chocolates are appended once per pass, so the same index in both lists means
        // the same place: row times ColumnCount plus column.
        parts.wraps.push_back(wrap);

        Engine::UI::Image* image = L::Panel(gridObject, "Chocolate" + name, at, {170, 170}, {1, 1, 1, 1});
        image->sprite = wrapped;
        GameObject* chocolateObject = image->GetGameObject();
        auto* button = chocolateObject->AddComponent<Engine::UI::Button>();
        auto* chocolate = chocolateObject->AddComponent<ChocolateBoxChocolate>();
        chocolate->SetParts(button, image);
        // Each chocolate gets the full set of flavour sprites, so it can show whichever flavour it
        // is given later without a new layout.
        for (int f = 0; f < ChocolateBoxChocolate::FlavourCount; ++f)
            chocolate->SetFlavourSprite(static_cast<ChocolateFlavour>(f), flavours[static_cast<std::size_t>(f)]);
        // Only the top left chocolate is marked as a candidate for selection.
        if (index == 0) chocolateObject->AddComponent<UISelectableCandidate>();
        parts.chocolates.push_back(chocolate);
    }

    // The box reaches from -465 to 225. The lid's centre is at 265 and its height is 90, so its
    // lower edge at 220 overlaps the top of the box by 5.
    Engine::UI::Image* lid = L::Panel(root, "ChocolateLid", {boxAt.x, boxAt.y + 385}, {940, 90}, {0.8f, 0.1f, 0.2f, 1});
    lid->raycastTarget = false;
    parts.chocolateLid = lid->Rectangle();
    auto* ribbon = L::Text(lid->GetGameObject(), "LidLabel", {0, 0}, {900, 80}, 50, {1, 0.9f, 0.6f, 1});
    ribbon->bold = true;
    ribbon->SetText(Model::GameText::GetString("#chocboxRibbon"));

    auto* legend = L::Text(root, "Legend", {boxAt.x, -505}, {1000, 60}, 34, {1, 1, 1, 1});
    legend->SetText(Model::GameText::GetString("#chocboxLegend"));

    parts.finalChocolatePosition = L::Rect(root, "FinalChocolatePosition", {470, 150}, {10, 10});
    auto* bubble = UIWidgetTemplates::BuildSpeechBubble(
        *L::Rect(root, "SpeechBubble", {380, 360}, {0, 0})->GetGameObject());
    parts.speechBubble = bubble;
    // The banner hangs under the canvas and not under the game's root, so switching the root off
    // does not take the banner with it.
    GameObject* bannerObject = GameObject::Create("BelvyMessageTitle", &canvasObject->GetTransform());
    bannerObject->AddComponent<Engine::UI::RectTransform>();
    bannerObject->SetActive(false);
    parts.belvyMessageTitle = UIWidgetTemplates::BuildBelvyMessageTitle(*bannerObject);

    game->SetCheatButton(L::HintButton(root, "CheatButton", {600, -420}, {300, 110}));
    game->SetParts(parts);
    game->SetTuning(ChocolateBoxTuning::Load());
    return game;
}

void ChocolateBoxMiniGameSubScene::SetCandidateCharacter(SceneCharacter* character) { _candidateCharacter = character; }

// The game is still inactive at this point, as BuildGame left it, so the search passes true to
// include inactive children.
void ChocolateBoxMiniGameSubScene::Awake() { _game = GetComponentInChildren<ChocolateBoxMiniGame>(true); }

void ChocolateBoxMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    // A candidate already in the state is kept; without a state there is nowhere to store one.
    if (!state || state->Candidate()) return;
    auto candidate = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*candidate, false);
    state->SetCandidate(candidate);
}

void ChocolateBoxMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    const auto& state = Model::GameState::Current();
    SceneCharacter* candidate = _candidateCharacter.Get();
    // The scene character takes its looks from the state, so the candidate must have been stored
    // before this runs. If either is missing, the character stays as it was built and the game
    // still starts.
    if (candidate && state && state->Candidate()) candidate->Setup(state->Candidate());
    if (ChocolateBoxMiniGame* game = _game.Get()) {
        SceneCharacterMiniGameParams params;
        params.Difficulty = Model::Difficulty::Easy;
        params.SceneCharacter = candidate;
        game->Setup(params);
        game->Show(true);
    }
}

void ChocolateBoxMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    // The root stays inactive until the tree is complete. Awake looks for the game among the
    // children, so BuildGame has to run before the root is switched on.
    root->SetActive(false);
    auto* camera = GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.3f, 0.18f, 0.22f, 1};
    // With 5 as half the view height, the camera at 3.6 sees from -1.4 to 8.6, so the candidate at
    // -0.4 stands near the lower edge, to the right of the box.
    camera->GetTransform().SetPosition({0, 3.6f, -10});
    camera->SetMain(true);
    SceneCharacter* candidate = SceneCharacterBuilder::Create(&root->GetTransform(), "Candidate");
    candidate->GetTransform().SetPosition({6.2f, -0.4f, 0});
    GameObject* canvasObject = MiniGameStandAlone::Canvas(root);
    BuildGame(canvasObject);
    auto* sub = root->AddComponent<ChocolateBoxMiniGameSubScene>();
    sub->SetCandidateCharacter(candidate);
    root->SetActive(true);
}

} // namespace QOVA

QOVA_MINI_GAME(ChocolateBoxMiniGameSubScene, ChocolateBoxTuning, "tuning/ChocolateBoxMiniGame.json")
