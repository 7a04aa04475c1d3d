/*
 * Builds the dark line-up game from placeholder parts and starts it with a candidate. The tuning
 * is read first, then an inactive root is filled with a row of three clickable places, each with
 * its own figure, and the collected parts are handed to the game component. The places share one
 * dark material and one set of button styles. Once the sub scene has loaded, the base class's load
 * step runs and then play begins.
 */
#include "minigames/appearance/FindInTheDarkMiniGameSubScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/appearance/FindInTheDarkMiniGame.h"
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

FindInTheDarkTuning FindInTheDarkTuning::Load(const std::string& address) {
    FindInTheDarkTuning t;
    const MiniGameTuningReader reader("[FindInTheDark] ", address);
    using T = FindInTheDarkTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"maxTimeToChangeExpression", &T::maxTimeToChangeExpression, 0.1f, 3},
        {"timesCanCheat", &T::timesCanCheat, -1, 2},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, t, fields);
    // The colours have no number range, so they stay out of the table and are read one by one on
    // top of the member defaults.
    AppearanceGameKit::ReadColour(reader, "darkColour", t.darkColour);
    AppearanceGameKit::ReadColour(reader, "buttonColour", t.buttonColour);
    AppearanceGameKit::ReadColour(reader, "correctColour", t.correctColour);
    AppearanceGameKit::ReadColour(reader, "incorrectColour", t.incorrectColour);
    return t;
}

FindInTheDarkMiniGame* FindInTheDarkMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    const FindInTheDarkTuning tuning = FindInTheDarkTuning::Load();
    const float maxTime = tuning.maxTimeToChangeExpression;
    const std::int32_t times = tuning.timesCanCheat, cost = tuning.cheatCost;
    const Platform::Color dark = tuning.darkColour, normal = tuning.buttonColour, correct = tuning.correctColour,
                          incorrect = tuning.incorrectColour;

    GameObject* root = MiniGameUi::Rect(canvasObject, "FindInTheDarkMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // The root is switched off before the component and its parts are attached. Nothing here
    // switches it on again, so that is left to whoever starts the game.
    root->SetActive(false);
    auto* game = root->AddComponent<FindInTheDarkMiniGame>();
    game->SetMaxTimeToChangeExpression(maxTime);
    FindInTheDarkMiniGame::Parts parts;
    // The same material goes to the game's parts and, through p, to each of the three places.
    parts.sceneCharacterDarkMaterial = K::TintMaterial("SceneCharacterDark", dark);
    const K::LineUp row = K::MakeLineUp(root, {0, -20}, {1620, 760}, 60);
    parts.lineUp = row.rect;
    parts.lineUpCanvasGroup = row.canvasGroup;
    parts.horizontalLayoutGroup = row.layout;
    GameObject* lineUp = row.rect->GetGameObject();

    const UIButtonStyle normalStyle = K::StyleOfColour("DarkPlace", normal);
    const UIButtonStyle correctStyle = K::StyleOfColour("DarkCorrect", correct);
    const UIButtonStyle incorrectStyle = K::StyleOfColour("DarkIncorrect", incorrect);
    // Three places of width 480 take 1440 of the row's 1620, which leaves 180 for the space around
    // them.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Place" + std::to_string(i + 1);
        UIButton* button = K::Button(lineUp, name, {0, 0}, {480, 740}, "", normalStyle);
        // The button's own label is empty and switched off; the separate Result text below carries
        // the caption.
        button->Label()->GetGameObject()->SetActive(false);
        GameObject* object = button->GetGameObject();
        K::Figure figure = K::MakeFigure(object, name + "Figure", {0, 40}, {440, 640}, 1.45f);
        FindInTheDarkButton::Parts p;
        p.uiCharacter = figure.mirror;
        p.captionLabel = MiniGameUi::Text(object, "Result", {0, -330}, {440, 80}, 50, {1, 1, 1, 1});
        p.captionLabel->bold = true;
        p.resultImage = K::ResultImage(object, {180, 310}, {100, 100});
        p.button = button;
        p.defaultButtonStyle = normalStyle;
        p.correctButtonStyle = correctStyle;
        p.incorrectButtonStyle = incorrectStyle;
        p.uiCharacterDarkMaterial = parts.sceneCharacterDarkMaterial;
        auto* place = object->AddComponent<FindInTheDarkButton>();
        place->SetParts(p);
        // The click callback can outlive the place, so it holds a reference it can test instead of
        // a bare pointer.
        Engine::ObjectRef<FindInTheDarkButton> ref(place);
        button->AssignOnClick([ref] {
            if (ref) ref->Clicked();
        });
        if (i == 0) object->AddComponent<UISelectableCandidate>();
        // Both lists grow in the same pass, so buttons[i] and gameSceneCharacters[i] belong to the
        // same place.
        parts.buttons.push_back(place);
        parts.gameSceneCharacters.push_back(figure.rig);
    }
    parts.belvyMessageTitle = K::Banner(root, {0, 450});
    game->SetCheatButton(K::CheatButton(root));
    // This waits until after the loop because the lists of buttons and rigs are complete only
    // then.
    game->SetParts(parts);
    game->SetTimesCanCheat(times);
    game->SetCheatCost(cost);
    return game;
}

void FindInTheDarkMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    PlayWithCandidate();
}

void FindInTheDarkMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    BuildSceneOf(scene, {0.08f, 0.07f, 0.12f, 1}, Model::GameText::GetString("#findInTheDarkTapWhenReady"));
}

} // namespace QOVA

// The path repeats the default address of FindInTheDarkTuning::Load, which BuildGame uses, so the
// two have to change together.
QOVA_MINI_GAME(FindInTheDarkMiniGameSubScene, FindInTheDarkTuning, "tuning/FindInTheDarkMiniGame.json")
