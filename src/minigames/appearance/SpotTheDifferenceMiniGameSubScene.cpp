/*
 * Builds the change game's widgets in code and starts the game in a scene of its own. BuildGame
 * loads the tuning, creates the widget tree under a canvas, collects the pointers in a Parts
 * bundle and hands both to the game component. SceneLoaded lets the base class load first, then
 * passes PlayWithCandidate a callback that changes the look on the intro character. BuildScene
 * supplies the backdrop colour and prompt for that scene.
 */
#include "minigames/appearance/SpotTheDifferenceMiniGameSubScene.h"

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "minigames/appearance/SpotTheDifferenceMiniGame.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStyles.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using K = AppearanceGameKit;

} // namespace

// Tuning is loaded before any widget because its colours go into the button styles; the same
// values go to the game at the end. The returned game's root is still inactive, so showing it is
// left to the caller.
SpotTheDifferenceMiniGame* SpotTheDifferenceMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    const SpotTheDifferenceTuning tuning = SpotTheDifferenceTuning::Load();
    const Platform::Color normal = tuning.defaultColour, selected = tuning.selectedColour,
                          disabled = tuning.disabledColour;

    GameObject* root =
        MiniGameUi::Rect(canvasObject, "SpotTheDifferenceMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Switched off before the component and children are added, so a half-built layout is not on
    // display.
    root->SetActive(false);
    auto* game = root->AddComponent<SpotTheDifferenceMiniGame>();
    SpotTheDifferenceMiniGame::Parts parts;
    parts.defaultButtonStyle = K::StyleOfColour("SpotDefault", normal);
    parts.selectedButtonStyle = K::StyleOfColour("SpotSelected", selected);
    parts.disabledButtonStyle = K::StyleOfColour("SpotDisabled", disabled);

    // The candidate on the left, the category buttons stacked on the right.
    parts.playArea = MiniGameUi::Rect(root, "PlayArea", {0, 0}, {1920, 1080})->GetGameObject();
    // A purely visual backing: with raycastTarget off it does not catch pointer input.
    MiniGameUi::Panel(parts.playArea, "PortraitBacking", {-420, -40}, {700, 860}, {0.93f, 0.88f, 0.95f, 1})
        ->raycastTarget = false;
    // The rig and its mirror come as a pair from one figure; mixing pointers from two figures
    // would show a look other than the one being changed.
    K::Figure figure = K::MakeFigure(parts.playArea, "Candidate", {-420, -20}, {660, 820}, 1.9f);
    parts.candidateCharacter = figure.rig;
    parts.candidateUICharacter = figure.mirror;

    // The column is sized for the offered buttons, not for all nine. Four buttons of 120 with
    // three gaps of 24 need 552 of the 560 units, and three need 408; all nine together would need
    // 1272.
    auto* column = MiniGameUi::Rect(parts.playArea, "Buttons", {430, 0}, {620, 560});
    auto* layout = column->GetGameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->spacing = 24;
    layout->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
    // With expansion and height control both off, the buttons keep their own height of 120 instead
    // of being stretched to fill the column.
    layout->childForceExpandHeight = false;
    layout->childControlHeight = false;
    GameObject* buttons = column->GetGameObject();
    // Reads parts.defaultButtonStyle through a reference capture, so that style must be set before
    // the first call. The position is left at zero since the layout group arranges the buttons,
    // and the text is empty because Localise fills the label from the key.
    auto button = [&](const std::string& name, const char* key) {
        UIButton* b = K::Button(buttons, name, {0, 0}, {600, 120}, "", parts.defaultButtonStyle);
        K::Localise(b->Label(), key);
        return b;
    };
    // The number in each key is the change type's enum value plus one: Makeup is 3 and uses 04,
    // Hat is 9 and uses 10. Number 08 would be OuterClothing, which has no button of its own; the
    // clothing button uses 07.
    parts.hairAccessoryButton = button("HairAccessory", "#spotdiff01");
    parts.hairstyleButton = button("Hairstyle", "#spotdiff02");
    parts.hairColourButton = button("HairColour", "#spotdiff03");
    parts.makeupButton = button("Makeup", "#spotdiff04");
    parts.facialHairButton = button("FacialHair", "#spotdiff09");
    parts.glassesButton = button("Glasses", "#spotdiff05");
    parts.earringsButton = button("Earrings", "#spotdiff06");
    parts.clothingButton = button("Clothing", "#spotdiff07");
    parts.hatButton = button("Hat", "#spotdiff10");
    parts.confirmButton = K::Button(parts.playArea, "Confirm", {330, -410}, {480, 120}, "",
                                    UIButtonStyles::Get("Primary"));
    K::Localise(parts.confirmButton->Label(), "#uiConfirm01");
    // The click handler keeps an ObjectRef and tests it before use, so a click does nothing once
    // the reference no longer resolves to the game.
    Engine::ObjectRef<SpotTheDifferenceMiniGame> ref(game);
    parts.confirmButton->AssignOnClick([ref] {
        if (ref) ref->OnOptionConfirmed();
    });
    parts.resultLabel = K::ResultLabel(parts.playArea, {-420, -200});
    parts.belvyMessage = K::Banner(root, {0, 450});
    GameObject* fader = MiniGameUi::Rect(root, "Fader", {0, 0}, {1920, 1080})->GetGameObject();
    parts.fader = UIWidgetTemplates::BuildFader(*fader);

    game->SetCheatButton(K::CheatButton(root));
    // SetParts takes a copy, so this has to follow the last assignment to parts, the fader
    // included.
    game->SetParts(parts);
    game->SetTuning(tuning);
    return game;
}

void SpotTheDifferenceMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    PlayWithCandidate([this](SpotTheDifferenceMiniGame& game) {
        // No fade and no completion callback: the look changes directly on the character shown in
        // the intro.
        game.ChangeCandidateAppearance(false, _introSceneCharacter.Get(), nullptr);
    });
}

// The candidate at the table before the change, as the date would show them.
void SpotTheDifferenceMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    BuildSceneOf(scene, {0.3f, 0.22f, 0.28f, 1}, Model::GameText::GetString("#spotTheDifferenceTapToContinue"));
}

} // namespace QOVA

// Repeats the path that SpotTheDifferenceTuning::Load has as its default; if the file moves, both
// must change together.
QOVA_MINI_GAME(SpotTheDifferenceMiniGameSubScene, SpotTheDifferenceTuning, "tuning/SpotTheDifferenceMiniGame.json")
