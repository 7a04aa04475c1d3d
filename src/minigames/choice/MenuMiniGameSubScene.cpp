/*
 * Builds the menu game's layout in code and plays it without a date around it. BuildScene sets up
 * a camera, a waiter rig and a canvas, and BuildGame fills the canvas and gives the game
 * BuildOption as its row factory. Awake then finds that game, CreateTestData makes the waiter and
 * the candidate, and SceneLoaded hands both over and starts play. The characters have to exist
 * before SceneLoaded, which otherwise passes empty pointers. BuildGame also serves a host that
 * brings its own canvas and no rig.
 */
#include "minigames/choice/MenuMiniGameSubScene.h"

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/choice/MenuMiniGame.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/state/GameState.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

using Engine::GameObject;
namespace Kit = MemoryGameKit;

namespace {
Engine::SpritePtr MenuDisc() {
    // Drawn in white so that the colour of each image can tint it. A radius of 31 around (32, 32)
    // leaves one pixel free at the edges of the 64 pixel square.
    return Engine::ShapePainter::Registered("MenuDisc", 64, 64, {}, [](Engine::ShapePainter& p) {
        p.Circle(32, 32, 31, {1, 1, 1, 1});
    });
}
Engine::UI::Image* MenuDiscImage(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                 Platform::Vector2 size, Platform::Color colour) {
    Engine::UI::Image* image = Kit::Panel(parent, name, position, size, colour);
    image->sprite = MenuDisc();
    // Discs are decoration and must not catch the pointer. The coin, for one, covers the top right
    // corner of the help button and would otherwise take clicks meant for it.
    image->raycastTarget = false;
    return image;
}
} // namespace

// Makes one row at the parent's origin, with the crockery on the left, the dish name in the middle
// and the help button on the right. Every row gets both a plate and a bowl set. The children are
// created from back to front, so keep their order: the food must come after the plate and the
// bowl's back, and the bowl's front after the food.
MenuOption* MenuMiniGameSubScene::BuildOption(GameObject* parent) {
    GameObject* root = Kit::Rect(parent, "MenuOption", {0, 0}, {900, 110})->GetGameObject();
    auto* row = root->AddComponent<MenuOption>();
    MenuOption::Parts parts;
    // Crockery and the dish: a plate is a flat white disc, a bowl a deep blue one with a rim.
    parts.bowlBackImage = MenuDiscImage(root, "BowlBack", {-390, 8}, {110, 70}, {0.3f, 0.4f, 0.65f, 1})->GetGameObject();
    parts.plateImage = MenuDiscImage(root, "Plate", {-390, 0}, {120, 100}, {0.97f, 0.97f, 0.97f, 1})->GetGameObject();
    parts.plateFoodImage = MenuDiscImage(root, "PlateFood", {-390, 4}, {92, 84}, {1, 1, 1, 1});
    parts.bowlFoodImage = MenuDiscImage(root, "BowlFood", {-390, 34}, {80, 68}, {1, 1, 1, 1});
    // The front reaches up to -14 + 22 = 8 while the bowl's food starts at 34 - 34 = 0, so the
    // lowest 8 units of food are covered and the dish seems to sit in the bowl.
    parts.bowlFrontImage =
        Kit::Panel(root, "BowlFront", {-390, -14}, {112, 44}, {0.25f, 0.35f, 0.6f, 1})->GetGameObject();
    parts.bowlFrontImage->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    // Spans x -300 to 260, between the plate, which ends at -330, and the help button, which
    // starts at 265.
    parts.foodButton = Kit::Button(root, "FoodButton", {-20, 0}, {560, 96}, {0.99f, 0.96f, 0.88f, 1},
                                   {0.45f, 0.3f, 0.2f, 1}, 38);
    parts.helpButton = Kit::Button(root, "HelpButton", {350, 0}, {170, 96}, {0.98f, 0.8f, 0.25f, 1},
                                   {0.5f, 0.35f, 0, 1}, 28);
    // Takes the second image found in the button, inactive ones included, so it depends on
    // Kit::Button making at least two. It runs before the coin is added, which keeps the coin's
    // image out of the count.
    parts.helpFace = parts.helpButton->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true)[1];
    parts.cheatButton = parts.helpButton->GetGameObject()->AddComponent<UICheatButton>();
    GameObject* coin =
        MenuDiscImage(parts.helpButton->GetGameObject(), "Coin", {85, 40}, {66, 66}, {1, 0.75f, 0.1f, 1})->GetGameObject();
    // The label is a child of the coin, so hiding the coin hides the price with it.
    parts.cheatButton->SetCostLabel(Kit::Text(coin, "Cost", {0, 0}, {64, 60}, 30, {0.3f, 0.2f, 0, 1}, true));
    // The price sits on the button's top right corner: the caption keeps to the face left of it.
    if (Engine::UI::Label* caption = parts.helpButton->Label()) {
        if (auto* rect = caption->Rectangle()) {
            // With a width of 140 the caption runs from -84 to 56, while the button reaches 85 and
            // the coin begins at 52. Longer texts shrink towards size 16 instead of spreading
            // under the coin.
            rect->SetAnchoredPosition({-14, -2});
            rect->SetSizeDelta({140, 88});
        }
        caption->autoSize = true;
        caption->fontSizeMin = 16;
        caption->fontSizeMax = 28;
    }
    parts.helpButtonCoin = coin;
    row->SetParts(parts);
    return row;
}

// Returns a wired game whose root is still inactive. The canvas object must not be null, but the
// rig may be.
MenuMiniGame* MenuMiniGameSubScene::BuildGame(GameObject* canvasObject, SceneCharacter* waiterRig) {
    // Hosted by the date without a rig: the game keeps its own out of sight, so the waiter the
    // portrait mirrors is a person, not the stand-in.
    if (!waiterRig) {
        // Climbs to the topmost ancestor, or stays at the canvas object if it has no parent. The
        // rig then hangs beside the canvas and not under the game's root, so it is not switched
        // off with the game.
        Engine::Transform* top = &canvasObject->GetTransform();
        while (top->Parent()) top = top->Parent();
        waiterRig = SceneCharacterBuilder::Create(top, "WaiterRig");
        waiterRig->GetTransform().SetPosition({0, -100, 0});
    }
    GameObject* root = Kit::Rect(canvasObject, "MenuMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Inactive while the parts are put together. A search for the game has to include inactive
    // objects until it is shown.
    root->SetActive(false);
    auto* game = root->AddComponent<MenuMiniGame>();
    MenuMiniGame::Parts parts;

    // The waiter's portrait, lower left.
    Engine::UI::RectTransform* portrait = Kit::Rect(root, "Portrait", {-620, -40}, {520, 700});
    GameObject* portraitObject = portrait->GetGameObject();
    MiniGameUi::SeeThroughPanel(portraitObject, "PortraitBacking", {0, 0}, {520, 700}, {0.25f, 0.16f, 0.14f, 0.9f})
        ->raycastTarget = false;
    // A drawn waiter stands in while no rig is mirrored.
    GameObject* standIn = Kit::Rect(portraitObject, "WaiterStandIn", {0, 0}, {520, 700})->GetGameObject();
    Kit::Panel(standIn, "Body", {0, -170}, {300, 360}, {0.1f, 0.1f, 0.12f, 1})->raycastTarget = false;
    Kit::Panel(standIn, "Shirt", {0, -120}, {90, 260}, {0.97f, 0.97f, 0.97f, 1})->raycastTarget = false;
    MenuDiscImage(standIn, "Head", {0, 80}, {180, 200}, {0.93f, 0.76f, 0.62f, 1});
    Kit::Panel(standIn, "BowTie", {0, -20}, {90, 36}, {0.75f, 0.1f, 0.15f, 1})->raycastTarget = false;
    parts.portraitStandIn = standIn;
    GameObject* mirrorObject = Kit::Rect(portraitObject, "WaiterUICharacter", {0, -330}, {500, 680})->GetGameObject();
    // Big enough to fill the portrait: a rig is about three units from its feet to its crown.
    mirrorObject->GetTransform().SetLocalScale({1.7f, 1.7f, 1});
    auto* mirror = mirrorObject->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    // Together with the local scale of 1.7, a rig three units tall comes to about 3 * 100 * 1.7 =
    // 510 of the portrait's 700 units.
    mirror->positionScale = 100;
    parts.portrait = portrait;
    parts.waiterUICharacter = mirror;
    // The parts keep the rig's own proportions whatever the rig is parked under.
    mirror->rootObjectNamesForScaling = {waiterRig->GetGameObject()->Name()};
    parts.waiterSceneCharacter = waiterRig;
    Kit::Text(portraitObject, "WaiterCaption", {0, 300}, {500, 60}, 40, {1, 0.95f, 0.85f, 1}, true)->SetText(Model::GameText::GetString("#menuWaiterCaption"));
    GameObject* bubbleObject = Kit::Rect(root, "WaiterBubble", {-460, 380}, {10, 10})->GetGameObject();
    parts.speechBubble = UIWidgetTemplates::BuildSpeechBubble(*bubbleObject);
    // Set again after the template has run, so the bubble sits here whatever the template did to
    // the rect.
    Engine::UI::RectTransform::Of(bubbleObject)->SetAnchoredPosition({-460, 380});

    // The menu card on the right, the venue's flag at its head.
    Engine::UI::Image* card = Kit::Panel(root, "Menu", {380, -20}, {1040, 1000}, {0.45f, 0.3f, 0.2f, 1});
    card->raycastTarget = false;
    parts.menu = Engine::UI::RectTransform::Of(card->GetGameObject());
    GameObject* cardObject = card->GetGameObject();
    Kit::Panel(cardObject, "Paper", {0, 0}, {1010, 970}, {0.99f, 0.95f, 0.85f, 1})->raycastTarget = false;
    Kit::Text(cardObject, "MenuTitle", {0, 420}, {600, 90}, 72, {0.35f, 0.2f, 0.12f, 1}, true)->SetText(Model::GameText::GetString("#menuTitle"));
    Engine::UI::RectTransform* flag = Kit::Rect(cardObject, "Flag", {-400, 420}, {165, 110});
    Kit::Panel(flag->GetGameObject(), "FlagImage", {0, 0}, {165, 110}, {1, 1, 1, 1})->raycastTarget = false;
    parts.restaurantFlag = flag;
    parts.restaurantName = Kit::Text(cardObject, "VenueName", {0, 350}, {800, 50}, 34, {0.35f, 0.2f, 0.12f, 1}, true);
    // A row is built centred on this point and is 110 high, so it reaches up to 270 + 55 = 325,
    // exactly the lower edge of the venue name at 350 - 25.
    parts.optionsContainer = Kit::Rect(cardObject, "Options", {0, 270}, {900, 10});

    // The first date's pointer at the right dish.
    Engine::UI::Image* pointer = Kit::Panel(root, "TutorialPointer", {0, 0}, {150, 80}, {1, 1, 1, 1});
    pointer->raycastTarget = false;
    // A bouncing arrow that points at the right dish.
    pointer->sprite = Engine::ShapePainter::Registered("UI_MenuPointer", 150, 80, {}, [](Engine::ShapePainter& p) {
        const std::vector<Platform::Vector2> arrow{{4, 26}, {86, 26}, {86, 6}, {146, 40}, {86, 74}, {86, 54}, {4, 54}};
        p.Polygon(arrow, {0.45f, 0.08f, 0.3f, 1});
        // The smaller pink arrow is painted over the dark one and leaves a rim of it showing: the
        // shaft runs from 32 to 48 inside 26 to 54. Swapping the two calls would hide the pink.
        p.Polygon({{12, 32}, {92, 32}, {92, 18}, {134, 40}, {92, 62}, {92, 48}, {12, 48}}, {1, 0.4f, 0.7f, 1});
    });
    parts.tutorialPointer = Engine::UI::RectTransform::Of(pointer->GetGameObject());

    GameObject* speechObject = Kit::Rect(root, "BelvySpeech", {0, 0}, {1920, 1080})->GetGameObject();
    parts.belvySpeechClickthrough = UIWidgetTemplates::BuildBelvyMessageSpeechClickthrough(*speechObject);
    // The hostess speaks narrow, over the waiter's coat: the menu stays whole for the next pick.
    UIWidgetTemplates::PlaceBelvySpeech(*speechObject, -560, -180, 560, 300);

    game->SetParts(parts);
    // A static function captures nothing, so the game can go on making rows long after this call
    // has returned.
    game->SetOptionTemplate(&MenuMiniGameSubScene::BuildOption);
    game->SetCheatButton(Kit::CheatButton(root, {-620, -470}));
    game->SetTuning(MenuTuning::Load());
    return game;
}

// The search includes inactive objects because BuildGame leaves the game's root switched off.
void MenuMiniGameSubScene::Awake() { _game = GetComponentInChildren<MenuMiniGame>(true); }

// Without a current game state both characters stay empty. The state is read only after the base
// class has done its own setup.
void MenuMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    _waiter = Model::Character::Create(state->GenerateID());
    // Uses the same venue that SceneLoaded passes to the game, so the waiter and the menu belong
    // together.
    Model::WaiterCharacterCreator::SetupWaiter(*_waiter, _testVenue);
    state->TemporaryCharacters.push_back(_waiter);
    _candidate = Kit::MakeRandomCharacter();
    state->SetCandidate(_candidate);
}

void MenuMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    MenuMiniGame* game = _game.Get();
    if (!game) return;
    // The same order as in any run of the game: scene hook, then parameters, then the animated
    // entrance, which needs the menu that the parameters describe.
    game->OnSceneLoaded();
    MenuMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    params.Character1 = _waiter;
    params.Character2 = _candidate;
    params.DateVenue = _testVenue;
    game->Setup(params);
    game->Show(true);
}

void MenuMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    // Kept inactive until the whole tree stands, so nothing in it starts half built.
    root->SetActive(false);
    auto* camera = GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
    camera->backgroundColor = Platform::Color(0.35f, 0.22f, 0.2f);
    camera->SetMain(true);
    // The rig stays out of the camera's view; the portrait mirrors it.
    SceneCharacter* waiter = SceneCharacterBuilder::Create(&root->GetTransform(), "Waiter");
    waiter->GetTransform().SetPosition({0, -100, 0});
    GameObject* canvasObject = MiniGameStandAlone::Canvas(root);
    // Passing the rig stops BuildGame from making a second one.
    BuildGame(canvasObject, waiter);
    // Added after BuildGame so that Awake has a game to find.
    root->AddComponent<MenuMiniGameSubScene>();
    root->SetActive(true);
}

} // namespace QOVA

// The path must match the default address of MenuTuning::Load, which BuildGame reads.
QOVA_MINI_GAME(MenuMiniGameSubScene, MenuTuning, "tuning/MenuMiniGame.json")
