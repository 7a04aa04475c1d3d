/*
 * Builds and runs a scene that plays the outfit game on its own, with the interface laid out in
 * code. BuildScene makes the canvas, the inactive game object and the client's figure, then gives
 * the client, its mirror and the tap button to the scene component and switches the root on. Once
 * the scene has loaded, the component fills in the client and the candidate, calls the game's
 * Setup and then Show, either after a tap or at once. The two builders share the game's Parts
 * struct: BuildGame fills it and BuildClientFigure adds the stain.
 */
#include "minigames/appearance/RuinedClothesMiniGameSubScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/appearance/ClientDateFoodSplat.h"
#include "minigames/appearance/RuinedClothesMiniGame.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using K = AppearanceGameKit;
} // namespace

// Works on a local that starts with the member defaults, so a default is changed in the struct and
// a name or range here. A new number needs a row in the table, a new colour its own ReadColour
// call.
RuinedClothesTuning RuinedClothesTuning::Load(const std::string& address) {
    RuinedClothesTuning t;
    const MiniGameTuningReader reader("[RuinedClothes] ", address);
    using T = RuinedClothesTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"timesCanCheat", &T::timesCanCheat, -1, 2},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, t, fields);
    AppearanceGameKit::ReadColour(reader, "buttonColour", t.buttonColour);
    AppearanceGameKit::ReadColour(reader, "correctColour", t.correctColour);
    AppearanceGameKit::ReadColour(reader, "incorrectColour", t.incorrectColour);
    AppearanceGameKit::ReadColour(reader, "easyWallColour", t.easyWallColour);
    AppearanceGameKit::ReadColour(reader, "mediumWallColour", t.mediumWallColour);
    AppearanceGameKit::ReadColour(reader, "hardWallColour", t.hardWallColour);
    return t;
}

// Returns with the game's root still inactive. The parts are gathered in a local struct and handed
// over in one SetParts call near the end, because the game keeps its own copy and would not see a
// later change to the local.
RuinedClothesMiniGame* RuinedClothesMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    const RuinedClothesTuning tuning = RuinedClothesTuning::Load();
    const std::int32_t times = tuning.timesCanCheat, cost = tuning.cheatCost;
    const Platform::Color normal = tuning.buttonColour, correct = tuning.correctColour,
                          incorrect = tuning.incorrectColour;
    // Colours, names and objects of the walls share one index: 0 easy, 1 medium, 2 hard.
    // Reordering one array means reordering the others and the three assignments after the loop.
    const Platform::Color walls[3] = {tuning.easyWallColour, tuning.mediumWallColour, tuning.hardWallColour};

    GameObject* root = MiniGameUi::Rect(canvasObject, "RuinedClothesMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    root->SetActive(false);
    auto* game = root->AddComponent<RuinedClothesMiniGame>();
    RuinedClothesMiniGame::Parts parts;
    const char* wallNames[3] = {"EasyWalls", "MediumWalls", "HardWalls"};
    GameObject* wallObjects[3] = {};
    for (int i = 0; i < 3; ++i) {
        wallObjects[i] = MiniGameUi::Panel(root, wallNames[i], {200, -40}, {1460, 900}, walls[i])->GetGameObject();
        // The walls take no pointer hits, so they cannot swallow a click meant for something else,
        // and they start hidden.
        wallObjects[i]->GetComponent<Engine::UI::Image>()->raycastTarget = false;
        wallObjects[i]->SetActive(false);
    }
    parts.easyWallsGO = wallObjects[0];
    parts.mediumWallsGO = wallObjects[1];
    parts.hardWallsGO = wallObjects[2];

    const K::LineUp row = K::MakeLineUp(root, {200, -10}, {1400, 740}, 50);
    parts.lineUp = row.rect;
    parts.lineUpCanvasGroup = row.canvasGroup;
    parts.horizontalLayoutGroup = row.layout;
    GameObject* lineUp = row.rect->GetGameObject();
    const UIButtonStyle normalStyle = K::StyleOfColour("OutfitNormal", normal);
    const UIButtonStyle correctStyle = K::StyleOfColour("OutfitCorrect", correct);
    const UIButtonStyle incorrectStyle = K::StyleOfColour("OutfitIncorrect", incorrect);
    // Three outfits of 420 take 1260 of the row's 1400 units, which leaves 140 for gaps. They are
    // created at {0, 0} because the row's horizontal layout group places them.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Outfit" + std::to_string(i + 1);
        UIButton* button = K::Button(lineUp, name, {0, 0}, {420, 720}, "", normalStyle);
        // The button's own label is switched off because the caption is a separate text object,
        // passed on as captionLabel.
        button->Label()->GetGameObject()->SetActive(false);
        GameObject* object = button->GetGameObject();
        RuinedClothesButton::Parts p;
        p.shadow = MiniGameUi::Panel(object, "Shadow", {0, -250}, {300, 50}, {0, 0, 0, 0.25f})->GetGameObject();
        K::Figure figure = K::MakeFigure(object, name + "Figure", {0, 30}, {400, 620}, 1.35f);
        p.uiCharacter = figure.mirror;
        p.captionLabel = MiniGameUi::Text(object, "Number", {0, -310}, {400, 80}, 56, {0.25f, 0.12f, 0.25f, 1});
        p.captionLabel->bold = true;
        p.resultImage = K::ResultImage(object, {160, 300}, {100, 100});
        p.button = button;
        p.defaultButtonStyle = normalStyle;
        p.correctButtonStyle = correctStyle;
        p.incorrectButtonStyle = incorrectStyle;
        auto* outfit = object->AddComponent<RuinedClothesButton>();
        outfit->SetParts(p);
        // The click handler holds a checked reference instead of a raw pointer, so a click that
        // arrives after the outfit is destroyed does nothing.
        Engine::ObjectRef<RuinedClothesButton> ref(outfit);
        button->AssignOnClick([ref] {
            if (ref) ref->Clicked();
        });
        if (i == 0) object->AddComponent<UISelectableCandidate>();
        // Both lists grow together, so the same index gives an outfit's button and its rig.
        parts.buttons.push_back(outfit);
        parts.sceneCharacters.push_back(figure.rig);
    }
    parts.belvyMessageTitle = K::Banner(root, {0, 450});
    parts.resultLabel = K::ResultLabel(root, {200, 0});
    game->SetCheatButton(K::CheatButton(root));
    game->SetParts(parts);
    game->SetTimesCanCheat(times);
    game->SetCheatCost(cost);
    return game;
}

// Returns the rig and, if asked, hands out its mirror. Both game and mirror may be null; without a
// game the stain is still built but nobody is told of it. The stain is a child of the figure's
// frame, so it is hidden along with the frame.
SceneCharacter* RuinedClothesMiniGameSubScene::BuildClientFigure(GameObject* parent, RuinedClothesMiniGame* game,
                                                                 UICharacter** mirror) {
    K::Figure figure = K::MakeFigure(parent, "Client", {-700, -60}, {460, 860}, 1.9f);
    auto* splatImage = MiniGameUi::Panel(figure.frame->GetGameObject(), "ClientDateFoodSplat", {10, 40}, {170, 130},
                                         Platform::Color::Black());
    splatImage->sprite = Engine::ShapeSprites::RoundedPanel("FoodSplat", 60, 0);
    splatImage->raycastTarget = false;
    auto* splat = splatImage->GetGameObject()->AddComponent<ClientDateFoodSplat>();
    splatImage->GetGameObject()->SetActive(false);
    if (game) {
        // SetParts replaces the whole struct, so the current parts are copied, given the stain and
        // written back. Passing a fresh struct here would lose the buttons and walls set by
        // BuildGame.
        auto parts = game->GetParts();
        parts.clientFoodSplat = splat;
        game->SetParts(parts);
    }
    if (mirror) *mirror = figure.mirror;
    return figure.rig;
}

// BuildGame leaves the game's root inactive, so the search is told to include inactive objects.
void RuinedClothesMiniGameSubScene::Awake() { _game = GetComponentInChildren<RuinedClothesMiniGame>(true); }

// The client gets its ID from the current game state and is stored there before the rig shows it,
// so SceneLoaded can find the same person through the state.
void RuinedClothesMiniGameSubScene::CreateTestData() {
    AppearanceGameSubScene::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    auto client = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*client, false);
    state->SetClient(client);
    if (SceneCharacter* rig = _introSceneCharacter.Get()) rig->Setup(client);
}

void RuinedClothesMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    RuinedClothesMiniGame* game = _game.Get();
    SceneCharacter* client = _introSceneCharacter.Get();
    if (!game || !client) return;
    // The state is the fallback for a missing candidate. The client's rig is filled here only if
    // it has no character yet, which keeps one that CreateTestData has already put on it.
    if (!_candidate) {
        const auto& state = Model::GameState::Current();
        _candidate = state ? state->Candidate() : nullptr;
        if (state && state->Client() && !client->Character()) client->Setup(state->Client());
    }
    // The mirror follows the rig's customizer, so it is connected after the rig has received its
    // character.
    if (UICharacter* mirror = _introMirror.Get()) mirror->Setup(client->GetCharacterCustomizer());
    RuinedClothesMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    params.Client = client;
    params.Candidate = _candidate;
    params.FoodName = FoodName;
    game->Setup(params);
    UIFullscreenButton* button = _fullscreenButton.Get();
    // The client's whole frame goes, stain included.
    if (_showCharacterBeforeGame && button) {
        // The callback is given the scene as its base type and casts it back, which holds because
        // this object is the one that starts the intro. Show(true) runs from the callback, not
        // here.
        HideIntroOnTap(2, [](AppearanceGameSubScene& scene) {
            if (auto* g = static_cast<RuinedClothesMiniGameSubScene&>(scene)._game.Get()) g->Show(true);
        });
        return;
    }
    HideIntro(2);
    game->Show(false);
}

void RuinedClothesMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    const K::SceneCanvas made = K::MakeSceneCanvas(scene, SceneName, {0.32f, 0.22f, 0.24f, 1});
    GameObject* root = made.root;
    GameObject* canvasObject = made.canvas;
    RuinedClothesMiniGame* game = BuildGame(canvasObject);
    UICharacter* mirror = nullptr;
    SceneCharacter* client = BuildClientFigure(canvasObject, game, &mirror);
    UIFullscreenButton* button = K::TapToStart(canvasObject, Model::GameText::GetString("#ruinedClothesTapToChoose"));
    root->AddComponent<RuinedClothesMiniGameSubScene>()->SetClient(client, mirror, button);
    // Activation comes last, when the component already has its client, mirror and button.
    root->SetActive(true);
}

} // namespace QOVA

// The path repeats the default address of RuinedClothesTuning::Load, which BuildGame relies on;
// change both together.
QOVA_MINI_GAME(RuinedClothesMiniGameSubScene, RuinedClothesTuning, "tuning/RuinedClothesMiniGame.json")
