/*
 * Builds the gift-box game out of simple drawn shapes and can run it alone with a random
 * candidate. BuildGame lays out an inactive root with six boxes, a title, a full-screen button and
 * a cheat button, then hands the parts to the game component. When run alone, Awake finds that
 * component, CreateTestData makes the candidate, and SceneLoaded passes it to Setup before calling
 * Show. The boxes forward their clicks to their own present component, which is where the game
 * picks them up.
 */
#include "minigames/puzzle/RoseOrKnickersMiniGameSubScene.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/puzzle/RoseOrKnickersMiniGame.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"

namespace QOVA {

using Engine::GameObject;
namespace Kit = MemoryGameKit;

namespace {
// Draws eight thin triangles from the centre (64, 64), 45 degrees apart and 0.2 radians wide. For
// i = 2 the angle a is 90 degrees, so the outer corners are (64, 128) and about (51.3, 126.7).
Engine::SpritePtr Rays() {
    return Engine::ShapePainter::Registered("GiftRays", 128, 128, {}, [](Engine::ShapePainter& p) {
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 4;
            const float b = a + 0.2f;
            p.Polygon({{64, 64},
                       {64 + 64 * std::cos(a), 64 + 64 * std::sin(a)},
                       {64 + 64 * std::cos(b), 64 + 64 * std::sin(b)}},
                      {1, 0.92f, 0.5f, 0.8f});
        }
    });
}
// A radius of 31 around the centre of a 64-pixel tile leaves one pixel free at the edge, so the
// circle isn't cut off.
Engine::SpritePtr GiftDisc() {
    return Engine::ShapePainter::Registered("GiftDisc", 64, 64, {}, [](Engine::ShapePainter& p) {
        p.Circle(32, 32, 31, {1, 1, 1, 1});
    });
}

// Adds the parts from back to front: rays, box bottom, gift, front, lid. The gift has to come
// between the bottom and the front to look as if it sinks into the box, so new parts need a
// deliberate place in this order.
RoseOrKnickersPresent* Box(GameObject* parent, int index, Platform::Vector2 place) {
    GameObject* root = Kit::Rect(parent, "Present" + std::to_string(index + 1), place, {300, 300})->GetGameObject();
    auto* present = root->AddComponent<RoseOrKnickersPresent>();
    RoseOrKnickersPresent::Parts parts;
    parts.canvasGroup = Kit::Group(root);
    Engine::UI::Image* rays = Kit::Panel(root, "Rays", {0, 150}, {460, 460}, {1, 1, 1, 1});
    rays->sprite = Rays();
    rays->raycastTarget = false;
    parts.selectedRaysGroup = Kit::Group(rays->GetGameObject());
    // The whole box is its button; the parts on it only draw.
    root->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    // The transparent image on the root keeps its raycastTarget, unlike the decorative images, so
    // the root's 300 x 300 area takes the click.
    root->AddComponent<Engine::UI::Button>();
    parts.button = root->AddComponent<UIButton>();
    // The raw capture holds because the button and the present sit on the same object and go away
    // together.
    parts.button->AssignOnClick([present] { present->OnPresentClicked(); });
    parts.boxBottomImage = Kit::Panel(root, "BoxBottom", {0, 20}, {250, 150}, {0.85f, 0.2f, 0.35f, 1});
    parts.boxBottomImage->raycastTarget = false;
    GameObject* gift = Kit::Rect(root, "Present", {0, 170}, {160, 160})->GetGameObject();
    parts.presentRT = Engine::UI::RectTransform::Of(gift);
    parts.presentImage = Kit::Panel(gift, "Gift", {0, 10}, {140, 140}, {1, 1, 1, 1});
    parts.presentImage->sprite = GiftDisc();
    parts.presentImage->raycastTarget = false;
    // The gift's name across the foot of its picture, above the box's front.
    parts.presentCaption = Kit::Text(gift, "Caption", {0, -58}, {280, 44}, 30, {1, 1, 1, 1}, true);
    // The caption's lower edge is at 170 - 58 - 22 = 90 and the front's upper edge at 10 + 75 =
    // 85, so the text clears the box while the gift is up.
    parts.presentCaption->outlineWidth = 3;
    parts.presentCaption->outlineColor = {0.2f, 0.05f, 0.1f, 1};
    parts.boxBottomFrontImage = Kit::Panel(root, "BoxFront", {0, 10}, {250, 150}, {0.75f, 0.12f, 0.28f, 1});
    parts.boxBottomFrontImage->raycastTarget = false;
    // A child of the front panel, so it moves and scales with it.
    Kit::Panel(parts.boxBottomFrontImage->GetGameObject(), "Ribbon", {0, 0}, {40, 150}, {1, 0.85f, 0.3f, 1})
        ->raycastTarget = false;
    parts.boxLidImage = Kit::Panel(root, "Lid", {0, 230}, {280, 60}, {0.95f, 0.3f, 0.45f, 1});
    parts.boxLidImage->raycastTarget = false;
    present->SetParts(parts);
    return present;
}
} // namespace

RoseOrKnickersMiniGame* RoseOrKnickersMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = Kit::Rect(canvasObject, "RoseOrKnickersMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Switched off before the game component and the parts are added, and returned that way;
    // whoever builds the game has to get it activated.
    root->SetActive(false);
    auto* game = root->AddComponent<RoseOrKnickersMiniGame>();
    game->SetTuning(RoseOrKnickersTuning::Load());
    RoseOrKnickersMiniGame::Parts parts;
    parts.fullscreenButton = Kit::FullscreenButton(root);
    // Low enough that the top row's gifts show under the hostess's banner.
    parts.presentsParent = Kit::Rect(root, "Presents", {0, -135}, {1500, 800});
    // Three columns 450 apart leave 150 between boxes that are 300 wide. The loop below reads six
    // entries, so the table and its bound must change together.
    const Platform::Vector2 places[] = {{-450, 135}, {0, 135}, {450, 135}, {-450, -250}, {0, -250}, {450, -250}};
    for (int i = 0; i < 6; ++i) parts.presents.push_back(Box(parts.presentsParent->GetGameObject(), i, places[i]));
    parts.belvyMessageTitle = Kit::Title(root, {0, -110});
    game->SetParts(parts);
    game->SetCheatButton(Kit::CheatButton(root, {740, -440}));
    return game;
}

// The argument true includes inactive objects. BuildGame leaves the root inactive, and a search
// without it would not find the game.
void RoseOrKnickersMiniGameSubScene::Awake() { _game = GetComponentInChildren<RoseOrKnickersMiniGame>(true); }

// With no game state the candidate stays null, and SceneLoaded then hands that null to Setup.
void RoseOrKnickersMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    _candidate = Kit::MakeRandomCharacter();
    state->SetCandidate(_candidate);
}

// The order matters: the game hears that the scene is loaded, gets its parameters, and is shown
// last.
void RoseOrKnickersMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    RoseOrKnickersMiniGame* game = _game.Get();
    if (!game) return;
    game->OnSceneLoaded();
    CharacterMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    params.Character = _candidate;
    game->Setup(params);
    game->Show(true);
}

void RoseOrKnickersMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    MiniGameStandAlone::BuildOnRestaurantCanvas<RoseOrKnickersMiniGameSubScene>(scene);
}

} // namespace QOVA

// Names the same tuning address as the default argument of Load, so the two must stay equal.
QOVA_MINI_GAME(RoseOrKnickersMiniGameSubScene, RoseOrKnickersTuning, "tuning/RoseOrKnickersMiniGame.json")
