/*
 * Puts the tip game on a screen of its own and gives it a made-up dinner, so that it can be played
 * without a date before it. BuildGame lays out the widgets and hands them to the game component.
 * At run time Awake looks that component up, CreateTestData writes the dishes into the current
 * game state and SceneLoaded starts the set-up. Awake has to come before SceneLoaded, which passes
 * on the reference that Awake stored.
 */
#include "minigames/puzzle/TipTheWaiterMiniGameSubScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/puzzle/TipTheWaiterMiniGame.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "model/text/GameText.h"

namespace QOVA {

using Engine::GameObject;
using MiniGameUi::Panel;
using MiniGameUi::Rect;
using MiniGameUi::Text;

namespace {
UIButton* TipButton(GameObject* parent, const std::string& name, Platform::Vector2 position, Platform::Vector2 size,
                    Engine::Color colour, Engine::Color edge) {
    return MiniGameUi::Button(parent, name, position, size, colour, edge);
}
} // namespace

// Positions are offsets from the parent's centre with y upwards, so the bill's rows are placed
// relative to the slip and not to the canvas. The root is switched off before the component is
// added and is still off when the game is returned.
TipTheWaiterMiniGame* TipTheWaiterMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = Rect(canvasObject, "TipTheWaiterMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    root->SetActive(false);
    auto* game = root->AddComponent<TipTheWaiterMiniGame>();
    TipTheWaiterMiniGame::Parts parts;

    // The bill: a paper slip in the top left, short enough to leave the space under it to the hostess,
    // who explains the game without hiding its total.
    Engine::UI::Image* bill = Panel(root, "Bill", {-480, 200}, {640, 440}, {0.98f, 0.96f, 0.9f, 1});
    parts.bill = bill->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    GameObject* slip = bill->GetGameObject();
    const Engine::Color ink{0.15f, 0.12f, 0.1f, 1};
    Text(slip, "BillTitle", {0, 160}, {600, 70}, 48, ink, Engine::TextAlignment::Center)->SetText(Model::GameText::GetString("#tipBillTitle"));
    // Writes into the fields of parts through its reference arguments. A null quantity means that
    // the row has no field for its count, so the label is fixed at "1x", as for the dessert.
    auto line = [&](const std::string& name, float y, GameObject*& lineObject, Engine::UI::Label*& dish,
                    Engine::UI::Label** quantity) {
        lineObject = Rect(slip, name, {0, y}, {600, 60})->GetGameObject();
        dish = Text(lineObject, name + "Dish", {40, 0}, {480, 60}, 36, ink, Engine::TextAlignment::Left);
        auto* amount = Text(lineObject, name + "Quantity", {-250, 0}, {80, 60}, 36, ink, Engine::TextAlignment::Left);
        if (quantity)
            *quantity = amount;
        else
            amount->SetText("1x");
    };
    // Rows are 60 high and 60 apart, so they meet without overlapping. The dessert row ends at -80
    // and the total starts at -125, which leaves the gap for the rule at -105.
    line("Food", 70, parts.food, parts.chosenFoodLabel, &parts.foodQuantity);
    line("ClientFood", 10, parts.clientFood, parts.chosenClientFoodLabel, &parts.clientFoodQuantity);
    line("Dessert", -50, parts.dessert, parts.chosenDessertLabel, nullptr);
    Panel(slip, "Rule", {0, -105}, {560, 6}, ink);
    parts.billAmountLabel = Text(slip, "BillAmount", {0, -160}, {600, 70}, 44, ink, Engine::TextAlignment::Center);
    parts.billAmountLabel->bold = true;

    // The percentage the client asks for, large on the right.
    Panel(root, "PercentageBacking", {400, 300}, {820, 180}, {0.25f, 0.15f, 0.35f, 0.9f});
    parts.tipPercentageLabel = Text(root, "TipPercentage", {400, 300}, {800, 160}, 80, {1, 0.9f, 0.4f, 1},
                                    Engine::TextAlignment::Center);
    parts.tipPercentageLabel->bold = true;

    // Four answers in a square, each its own colour and edge.
    const Engine::Color fills[] = {
        {0.55f, 0.85f, 0.55f, 1}, {0.55f, 0.75f, 1, 1}, {1, 0.7f, 0.45f, 1}, {0.9f, 0.6f, 0.9f, 1}};
    const Engine::Color edges[] = {
        {0.1f, 0.4f, 0.1f, 1}, {0.1f, 0.2f, 0.6f, 1}, {0.6f, 0.3f, 0.05f, 1}, {0.45f, 0.1f, 0.45f, 1}};
    const Platform::Vector2 places[] = {{200, 20}, {600, 20}, {200, -200}, {600, -200}};
    // Entry i of all three arrays describes the same button, so they must stay equally long.
    // Centres 400 apart across and 220 down leave gaps of 40 and 50 between buttons of 360x170.
    for (int i = 0; i < 4; ++i)
        parts.choiceButtons.push_back(
            TipButton(root, "Choice" + std::to_string(i + 1), places[i], {360, 170}, fills[i], edges[i]));

    game->SetCheatButton(MiniGameUi::HintButton(root, "CheatButton", {400, -400}));

    // SetParts copies the struct, so every pointer must be filled in by now; a later change to
    // parts would not reach the game.
    game->SetParts(parts);
    game->SetTuning(TipTheWaiterTuning::Load("tuning/TipTheWaiterMiniGame.json"));
    return game;
}

// The true asks for inactive children as well, because BuildGame leaves the game's root switched
// off.
void TipTheWaiterMiniGameSubScene::Awake() { _game = GetComponentInChildren<TipTheWaiterMiniGame>(true); }

void TipTheWaiterMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    if (!state->Date) state->Date = std::make_shared<Model::Date>();
    Model::Date& date = *state->Date;
    // A key set on this scene wins, then a dish already on the date, then the default dish. With
    // an empty _foodKey, a date that already has a dish keeps it.
    date.ChosenFoodKey = !_foodKey.empty() ? _foodKey
                                           : (date.ChosenFoodKey.empty() ? "#food_american_01" : date.ChosenFoodKey);
    if (!_clientFoodKey.empty()) date.ChosenClientFoodKey = _clientFoodKey;
    // An empty _dessertKey means a dinner without dessert; the date's old dessert key then stays,
    // with AteDessert false.
    date.AteDessert = !_dessertKey.empty();
    if (date.AteDessert) date.ChosenDessertKey = _dessertKey;
}

void TipTheWaiterMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    MiniGameStandAlone::SetUpEasy(_game.Get(), false);
}

void TipTheWaiterMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    MiniGameStandAlone::BuildOnRestaurantCanvas<TipTheWaiterMiniGameSubScene>(scene);
}

} // namespace QOVA

QOVA_MINI_GAME(TipTheWaiterMiniGameSubScene, TipTheWaiterTuning, "tuning/TipTheWaiterMiniGame.json")
