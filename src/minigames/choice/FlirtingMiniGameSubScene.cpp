/*
 * Builds the flirting game's placeholder screen in code and starts it as a scene of its own.
 * BuildScene puts a canvas, a stage and two characters under an inactive root, lets BuildGame
 * assemble the layout, and switches the root on last. BuildGame creates the widgets, collects them
 * in a Parts struct and wires their clicks to a raw game pointer, which works because the widgets
 * live under the game's own root. SceneLoaded then dresses the characters from the game state and
 * calls the game's OnSceneLoaded, Setup and Show in that order.
 */
#include "minigames/choice/FlirtingMiniGameSubScene.h"

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/choice/FlirtingMiniGame.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "model/text/GameText.h"

namespace QOVA {

using Engine::GameObject;
namespace Kit = MemoryGameKit;

namespace {
// The disc is painted white so that each image can tint it through SetColor. Radius 31 around the
// centre of a 64 pixel square leaves a margin of one pixel on every side.
Engine::SpritePtr FlirtDisc() {
    return Engine::ShapePainter::Registered("FlirtDisc", 64, 64, {}, [](Engine::ShapePainter& p) {
        p.Circle(32, 32, 31, {1, 1, 1, 1});
    });
}

// A reel entry: an edge, a face that takes the feedback colour, the technique's icon disc and caption.
UIButton* OptionButton(GameObject* parent, const std::string& name) {
    UIButton* button = Kit::Button(parent, name, {0, 0}, {250, 96}, {0.97f, 0.95f, 0.97f, 1}, {0.35f, 0.15f, 0.3f, 1},
                                   28);
    // The first child of the kit's button is used as the face, and the icon hangs under it.
    // Another order of children in that button would move the icon elsewhere.
    GameObject* face = button->GetGameObject()->GetTransform().GetChild(0)->GetGameObject();
    Engine::UI::Image* icon = Kit::Panel(face, "Icon", {-85, 0}, {64, 64}, {0.8f, 0.8f, 0.8f, 1});
    icon->sprite = FlirtDisc();
    icon->raycastTarget = false;
    // The caption gives way to the icon: the icon covers x -117 to -53, the caption 35 - 85 = -50
    // to 120, and the button ends at 125.
    auto* label = Engine::UI::RectTransform::Of(button->Label()->GetGameObject());
    label->SetAnchoredPosition({35, 0});
    label->SetSizeDelta({170, 90});
    // The longest choice ("Compliment") shrinks to stay beside its icon.
    if (auto* text = button->Label()) {
        text->autoSize = true;
        text->fontSizeMax = 28;
        text->fontSizeMin = 18;
    }
    button->GetGameObject()->AddComponent<UISelectableCandidate>();
    return button;
}

// Looks the technique up by its icon name and paints disc and caption from it. An icon that no
// technique uses leaves the button as it was.
void PaintIcon(const FlirtingTuning& tuning, UIButton* button, const std::string& icon) {
    auto images = button->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true);
    for (const auto& technique : tuning.techniques) {
        if (technique.Icon != icon) continue;
        // Index 2 is taken as the disc that OptionButton added, after the edge and the face. A
        // further image placed earlier in the button would receive the tint instead.
        if (images.size() > 2) images[2]->SetColor(technique.IconColour);
        if (button->Label()) button->Label()->SetText(Model::GameText::GetString(technique.Caption));
        return;
    }
}
} // namespace

FlirtingMiniGame* FlirtingMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = Kit::Rect(canvasObject, "FlirtingMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    root->SetActive(false);
    auto* game = root->AddComponent<FlirtingMiniGame>();
    // The reel painters and the ghost template ask the game for its tuning each time they run, so
    // they also follow a later SetTuning.
    game->SetTuning(FlirtingTuning::Load());
    FlirtingMiniGame::Parts parts;

    // Clicking anywhere outside an open reel closes it.
    Engine::UI::RectTransform* closeAll = Kit::Rect(root, "CloseAllReels", {0, 0}, {1920, 1080});
    // Invisible, but the image gives the button an area to hit. It is created before the panel, so
    // the reels lie above it and get their clicks first.
    closeAll->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    closeAll->GetGameObject()->AddComponent<Engine::UI::Button>();
    auto* closeAllButton = closeAll->GetGameObject()->AddComponent<UIButton>();
    closeAllButton->AssignOnClick([game] { game->CloseAllReels(); });
    parts.closeAllReelsButton = closeAllButton;

    Engine::UI::Image* panel = MiniGameUi::SeeThroughPanel(root, "Game", {0, -300}, {1500, 300},
                                                           {0.2f, 0.08f, 0.18f, 0.85f});
    // The panel lets clicks through, so a click between the reels still reaches the close-all
    // button behind it.
    panel->raycastTarget = false;
    parts.game = Engine::UI::RectTransform::Of(panel->GetGameObject());
    parts.gameCanvasGroup = Kit::Group(panel->GetGameObject());
    GameObject* panelObject = panel->GetGameObject();
    // The ghosts' holder is a sibling made after the panel and spans the whole canvas, so ghosts
    // are drawn over the reels and are not tied to the panel's movement.
    parts.duplicatesHolder = Kit::Rect(root, "Ghosts", {0, 0}, {1920, 1080});

    parts.attemptsHolder = Kit::Rect(panelObject, "Attempts", {-560, 0}, {260, 220});
    Kit::Text(parts.attemptsHolder->GetGameObject(), "AttemptsCaption", {0, 70}, {260, 50}, 32, {1, 0.9f, 0.95f, 1},
              true)
        ->SetText(Model::GameText::GetString("#flirtMistakes"));
    // One mark for each error allowed, at x -75, 0 and 75.
    for (int i = 0; i < FlirtingMiniGame::MaxErrors; ++i) {
        Engine::UI::Image* mark = Kit::Panel(parts.attemptsHolder->GetGameObject(), "WrongTry" + std::to_string(i + 1),
                                             {-75.0f + 75.0f * i, -10}, {60, 60}, {1, 1, 1, 0.35f});
        mark->sprite = FlirtDisc();
        mark->raycastTarget = false;
        parts.wrongTries.push_back(mark);
    }

    parts.buttonsHolder = Kit::Rect(panelObject, "Reels", {0, 0}, {900, 200});
    const char* names[] = {"LeftReel", "MiddleReel", "RightReel"};
    const char* orders[] = {"#flirtOrder1", "#flirtOrder2", "#flirtOrder3"};
    for (int r = 0; r < 3; ++r) {
        // The holders stand at x -300, 0 and 300; with a width of 280 this leaves gaps of 20.
        GameObject* holder = Kit::Rect(parts.buttonsHolder->GetGameObject(), names[r], {-300.0f + 300.0f * r, -20},
                                       {280, 110})
                                 ->GetGameObject();
        holder->AddComponent<UISelectableCandidate>();
        Kit::Text(holder, "Order", {0, 95}, {260, 50}, 32, {1, 0.9f, 0.95f, 1}, true)->SetText(Model::GameText::GetString(orders[r]));
        GameObject* reelObject = Kit::Rect(holder, "Reel", {0, 0}, {280, 110})->GetGameObject();
        auto* reel = reelObject->AddComponent<FlirtingOptionsReel>();
        FlirtingOptionsReel::Parts reelParts;
        // The backdrop starts with alpha 0. Its height of 790 has room for all seven entries: at
        // the default spacing of 110 they need 6 * 110 + 96 = 756.
        reelParts.background = Kit::Panel(reelObject, "Background", {0, 330}, {290, 790}, {0.45f, 0.2f, 0.4f, 0});
        reelParts.background->raycastTarget = false;
        reelParts.canvasGroup = Kit::Group(reelObject);
        // Six buttons cover the largest pool the tuning allows; the smaller pools need fewer.
        for (int i = 0; i < 6; ++i)
            reelParts.optionButtons.push_back(OptionButton(reelObject, "Option" + std::to_string(i + 1)));
        UIButton* fallback = OptionButton(reelObject, "Default");
        fallback->Label()->SetText(Model::GameText::GetString("#flirtChoose"));
        // The default entry has to be added last, because the reel takes the last button of the
        // list as its default.
        reelParts.optionButtons.push_back(fallback);
        // The closed reel's face: a click on it opens the reel.
        Engine::UI::RectTransform* opener = Kit::Rect(reelObject, "ReelButton", {0, 0}, {262, 108});
        // Transparent and created after the entries, so it lies over them while the chosen one
        // stays visible through it.
        opener->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
        opener->GetGameObject()->AddComponent<Engine::UI::Button>();
        reelParts.reelButton = opener->GetGameObject()->AddComponent<UIButton>();
        reelParts.reelButton->AssignOnClick([game, reel] { game->ShowReel(reel); });
        reel->SetParts(reelParts);
        reel->SetIconPainter(
            [game](UIButton* button, const std::string& icon) { PaintIcon(game->Tuning(), button, icon); });
        parts.reels[static_cast<std::size_t>(r)] = reel;
    }
    parts.submitButton = Kit::Button(panelObject, "Submit", {560, 40}, {260, 100}, {0.45f, 0.85f, 0.5f, 1},
                                     {0.1f, 0.4f, 0.15f, 1}, 40);
    parts.submitButton->Label()->SetText(Model::GameText::GetString("#flirtSubmit"));
    parts.submitButton->AssignOnClick([game] { game->Submit(); });
    parts.belvyMessage = Kit::MultilineTitle(root, {0, -110});

    // A ghost repeats the measures of a reel entry (250x96, icon at -85, caption at 35), so the
    // two match when laid over each other.
    game->SetGhostTemplate([game](GameObject* parent, const std::string& icon) {
        Engine::UI::Image* ghost = Kit::Panel(parent, "Ghost", {0, 0}, {250, 96}, {1, 1, 1, 0.5f});
        ghost->raycastTarget = false;
        // The icon is made before the caption because it has to be the ghost's first child.
        Engine::UI::Image* picture = Kit::Panel(ghost->GetGameObject(), "GhostIcon", {-85, 0}, {64, 64}, {1, 1, 1, 1});
        picture->sprite = FlirtDisc();
        picture->raycastTarget = false;
        Engine::UI::Label* caption = Kit::Text(ghost->GetGameObject(), "GhostCaption", {35, 0}, {170, 90}, 28,
                                               {0.1f, 0.1f, 0.1f, 1}, true);
        caption->autoSize = true;
        caption->fontSizeMax = 28;
        caption->fontSizeMin = 18;
        // An icon without a technique keeps a white disc and gets no caption text.
        for (const auto& technique : game->Tuning().techniques)
            if (technique.Icon == icon) {
                picture->SetColor(technique.IconColour);
                caption->SetText(Model::GameText::GetString(technique.Caption));
            }
        Kit::Group(ghost->GetGameObject());
        return ghost;
    });
    // SetParts copies the struct, so a part filled in after this call would not reach the game.
    game->SetParts(parts);
    game->SetCheatButton(Kit::CheatButton(panelObject, {560, -80}));
    return game;
}

// The search includes inactive objects, since BuildGame leaves the game's root switched off.
void FlirtingMiniGameSubScene::Awake() { _game = GetComponentInChildren<FlirtingMiniGame>(true); }

// Makes sure that a client and a candidate exist. If either is missing, both are drawn anew; if
// both are there, or there is no game state, nothing changes.
void FlirtingMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state || (state->Client() && state->Candidate())) return;
    state->SetClient(Kit::MakeRandomCharacter());
    state->SetCandidate(Kit::MakeRandomCharacter());
}

// The characters are dressed before Setup hands them to the game. Without a game state they keep
// their present look and the game still starts; without a game nothing happens here.
void FlirtingMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    FlirtingMiniGame* game = _game.Get();
    if (!game) return;
    const auto& state = Model::GameState::Current();
    if (state && _client && state->Client()) _client->Setup(state->Client());
    if (state && _candidate && state->Candidate()) _candidate->Setup(state->Candidate());
    game->OnSceneLoaded();
    SceneCharactersMiniGameParams params;
    // This scene plays the easy pool, four techniques by the default tuning.
    params.Difficulty = Model::Difficulty::Easy;
    params.SceneCharacter1 = _client.Get();
    params.SceneCharacter2 = _candidate.Get();
    game->Setup(params);
    game->Show(false);
}

// The root stays inactive until everything is attached, so Awake runs when the game is already
// there to be found.
void FlirtingMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    root->SetActive(false);
    GameObject* canvasObject = MiniGameStandAlone::Canvas(root);
    Kit::DialogueStage stage = Kit::BuildDialogueStage(root, canvasObject);
    SceneCharacter* candidate = SceneCharacterBuilder::Create(&root->GetTransform(), "Candidate");
    candidate->GetTransform().SetPosition({4.2f, 0, 0});
    BuildGame(canvasObject);
    auto* sub = root->AddComponent<FlirtingMiniGameSubScene>();
    sub->SetSceneCharacters(stage.client, candidate);
    root->SetActive(true);
}

} // namespace QOVA

// The address repeats the default argument of FlirtingTuning::Load, so the two have to change
// together.
QOVA_MINI_GAME(FlirtingMiniGameSubScene, FlirtingTuning, "tuning/FlirtingMiniGame.json")
