/*
 * Builds the whole screen of the crowd picture in code and lets it run as a scene of its own.
 * BuildScene makes the camera, the drawing rig and the canvas, and BuildGame hangs the phone, the
 * seats and the labels under that canvas, collecting pointers to them in one Parts value for the
 * game. At run time Awake finds the game, CreateTestData puts a random candidate into the game
 * state, and SceneLoaded passes that candidate to Setup. The candidate must be in the state before
 * SceneLoaded reads it. The game is shown only when it reports that its crowd is loaded.
 */
#include "minigames/prizes/FindInPictureMiniGameSubScene.h"

#include <tuple>

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/prizes/FindInPictureChairCharacter.h"
#include "minigames/prizes/FindInPictureExtraCoin.h"
#include "minigames/prizes/FindInPictureMiniGame.h"
#include "minigames/prizes/PrizeGameLayout.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UIInputPromptText.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
namespace L = MiniGameUi;

// Distance between seat centres in interface units. The picture's size and the seat positions both
// derive from these, so the grid stays centred when they change.
constexpr float ChairStepX = 260, ChairStepY = 300;

// Sprites are shared by name: the first call draws and registers the panel, later calls get the
// same one back. On a hit the radius and rim are ignored, so each shape needs a name of its own.
Engine::SpritePtr Rounded(const std::string& name, int radius, int rim) {
    if (auto sprite = Engine::Sprites::Find(name)) return sprite;
    auto sprite = Engine::ShapeSprites::RoundedPanel(name, radius, rim);
    Engine::Sprites::Register(sprite);
    return sprite;
}
} // namespace

FindInPictureMiniGame* FindInPictureMiniGameSubScene::BuildGame(GameObject* canvasObject, SceneCharacter* rig) {
    GameObject* root = L::Rect(canvasObject, "FindInPictureMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // The root goes inactive before the game component is added and is still inactive when
    // BuildGame returns, so nothing shows while the parts are being wired up.
    root->SetActive(false);
    auto* game = root->AddComponent<FindInPictureMiniGame>();
    FindInPictureMiniGame::Parts parts;

    auto* container = L::Rect(root, "GameContainer", {0, -10}, {800, 1040});
    parts.gameContainer = container;
    parts.phoneCanvasGroup = container->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    GameObject* phoneObject = container->GetGameObject();
    Engine::UI::Image* phone = L::Panel(phoneObject, "Phone", {0, 0}, {790, 1030}, {0.12f, 0.12f, 0.15f, 1});
    phone->sprite = Rounded("FindInPicture/Phone", 40, 4);
    phone->type = Engine::UI::ImageType::Sliced;
    parts.phoneRectTransform = phone->Rectangle();
    // Decorations like this one give up raycastTarget so that they do not catch the drags and taps
    // meant for the picture and its buttons.
    L::Panel(phoneObject, "Screen", {0, -10}, {720, 940}, {0.82f, 0.86f, 0.9f, 1})->raycastTarget = false;

    // The picture: a grid of seats larger than the screen, dragged or panned under it.
    auto* view = L::Rect(phoneObject, "ScrollView", {0, -40}, {720, 860});
    GameObject* viewObject = view->GetGameObject();
    viewObject->AddComponent<Engine::UI::Image>()->SetColor({0.95f, 0.9f, 0.8f, 1});
    viewObject->AddComponent<Engine::UI::RectMask>();
    parts.viewportCanvasGroup = viewObject->AddComponent<Engine::UI::CanvasGroup>();
    parts.scrollViewRect = view;
    // The grid size is read from the same Parts value that the game receives later, so the seats
    // built here and the game's idea of rows and columns cannot differ.
    const int rows = parts.rows, perRow = parts.charactersPerRow;
    // With 10 columns and 8 rows the picture is 2640 by 2440 units, while the view is 720 by 860,
    // so less than a tenth of it shows at a time.
    auto* content = L::Rect(viewObject, "Picture", {0, 0}, {ChairStepX * perRow + 40, ChairStepY * rows + 40});
    L::Panel(content->GetGameObject(), "Floor", {0, 0}, {ChairStepX * perRow + 40, ChairStepY * rows + 40},
             {0.93f, 0.85f, 0.7f, 1})
        ->raycastTarget = false;
    auto* scroll = viewObject->AddComponent<Engine::UI::ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    parts.uiCharactersScrollRect = scroll;
    parts.uiCharactersContainer = content;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < perRow; ++c) {
            // Seats are laid out around the picture's centre, from the top left. Column 0 is at
            // -260 * 9 / 2 = -1170 and column 9 at 1170; row 0 is at 300 * 7 / 2 = 1050 and row 7
            // at -1050.
            const Platform::Vector2 at{-ChairStepX * (perRow - 1) / 2.0f + ChairStepX * c,
                                       ChairStepY * (rows - 1) / 2.0f - ChairStepY * r};
            // Rows alternate their seat colour so the eye can keep its place.
            const Platform::Color seat = r % 2 == 0 ? Platform::Color{0.7f, 0.45f, 0.35f, 1}
                                                    : Platform::Color{0.45f, 0.5f, 0.7f, 1};
            Engine::UI::Image* chairImage = L::Panel(content->GetGameObject(), "Chair" + std::to_string(r * perRow + c),
                                                     at, {200, 60}, seat);
            chairImage->raycastTarget = false;
            GameObject* chairObject = chairImage->GetGameObject();
            auto* chair = chairObject->AddComponent<FindInPictureChairCharacter>();
            chair->SetPlacement({0, -10}, {0.62f, 0.62f});
            GameObject* person = L::Rect(chairObject, "Person", {0, 0}, {10, 10})->GetGameObject();
            // Its images are made when a person takes the seat, as many as the person's rig needs.
            auto* mirror = person->AddComponent<UICharacter>();
            mirror->positionScale = 100;
            // A seat starts empty: its person stays hidden until somebody is placed there, and
            // with no rig it simply remains so.
            person->SetActive(false);
            // Both lists grow in the same step, so one index names a chair and the person on it.
            // It is also the number in the chair's name, r * perRow + c.
            parts.chairCharacters.push_back(chair);
            parts.uiCharacters.push_back(mirror);
        }
    // The coin is a child of the picture and so scrolls with it. It starts hidden at the centre;
    // no hiding place is chosen here.
    Engine::UI::Image* coinImage = L::Panel(content->GetGameObject(), "ExtraCoin", {0, 0}, {90, 90}, {1, 1, 1, 1});
    coinImage->sprite = L::RoundSprite("ShopCoin", "5", {1, 0.82f, 0.2f, 1}, {0.55f, 0.35f, 0.05f, 1});
    auto* coinButton = coinImage->GetGameObject()->AddComponent<Engine::UI::Button>();
    auto* coin = coinImage->GetGameObject()->AddComponent<FindInPictureExtraCoin>();
    coin->SetCanvas(canvasObject);
    // The lambda keeps a bare pointer, which works because the button that holds the listener sits
    // on the same object as the coin.
    coinButton->onClick.AddListener([coin] { coin->SpawnCoinAnimation(); });
    coinImage->GetGameObject()->SetActive(false);
    parts.extraCoin = coin;
    // The colour has an alpha of 0, so the area cannot be seen. Unlike the decorations it keeps
    // its raycastTarget setting, because it has to receive the click on the candidate.
    Engine::UI::Image* trigger = L::Panel(content->GetGameObject(), "CandidateArea", {0, 0}, {150, 240}, {1, 1, 1, 0});
    parts.correctCharacterTrigger = trigger->GetGameObject()->AddComponent<Engine::UI::Button>();
    parts.correctCharacterTriggerAssignedPosition = {0, 100};
    // At 420 units the square is wider than the 260 by 300 seat step, so it reaches into the
    // neighbouring seats and marks a region, not a single person.
    Engine::UI::Image* hint = L::Panel(content->GetGameObject(), "HintSquare", {0, 0}, {420, 420},
                                       {1, 0.9f, 0.2f, 0.35f});
    hint->sprite = Rounded("FindInPicture/Hint", 30, 8);
    hint->type = Engine::UI::ImageType::Sliced;
    hint->raycastTarget = false;
    hint->GetGameObject()->SetActive(false);
    parts.hintSquare = hint->Rectangle();

    // The marker belongs to the phone and not to the picture. It shares the view's centre at -40,
    // so it stays in the middle while the crowd moves beneath it.
    Engine::UI::Image* marker = L::Panel(phoneObject, "FocusMarker", {0, -40}, {90, 90}, {1, 0.2f, 0.4f, 0.9f});
    marker->sprite = L::RoundSprite("FindInPictureAim", "+", {1, 1, 1, 0.2f}, {1, 0.2f, 0.4f, 1});
    marker->raycastTarget = false;
    marker->GetGameObject()->SetActive(false);
    parts.focusMarker = marker->GetGameObject();

    // The header: signal bars, seconds left and the battery.
    GameObject* header = L::Panel(phoneObject, "Header", {0, 440}, {720, 64}, {0.15f, 0.15f, 0.2f, 1})->GetGameObject();
    parts.headerContainer = header;
    GameObject* signal = L::Rect(header, "Signal", {-290, 0}, {120, 50})->GetGameObject();
    parts.signalContainer = signal;
    for (int i = 0; i < 4; ++i) {
        // Bars are 12, 22, 32 and 42 units high. Placing each centre at height / 2 - 20 puts all
        // the lower edges at -20, so they stand on one line.
        const float height = 12.0f + 10.0f * static_cast<float>(i);
        parts.signalRects.push_back(L::Panel(signal, "Bar" + std::to_string(i),
                                             {-36.0f + 24.0f * static_cast<float>(i), height / 2 - 20}, {16, height},
                                             {1, 1, 1, 1})
                                        ->Rectangle());
    }
    parts.timerLabel = L::Text(header, "Timer", {0, 0}, {200, 60}, 44, {1, 1, 1, 1});
    parts.timerLabel->bold = true;
    L::Panel(header, "BatteryCase", {280, 0}, {110, 40}, {0.6f, 0.6f, 0.65f, 1})->raycastTarget = false;
    // The fill is 10 units smaller than its case in both directions, which leaves a rim of 5. The
    // Filled type lets the charge change without resizing the bar.
    Engine::UI::Image* battery = L::Panel(header, "Battery", {280, 0}, {100, 30}, {1, 1, 1, 1});
    battery->type = Engine::UI::ImageType::Filled;
    battery->fillMethod = Engine::UI::FillMethod::Horizontal;
    battery->raycastTarget = false;
    parts.batteryBar = battery;

    // The fake loading screen and the button that opens the picture.
    Engine::UI::Image* loading = L::Panel(phoneObject, "LoadingScreen", {0, -40}, {720, 860}, {0.2f, 0.22f, 0.3f, 1});
    parts.loadingScreen = loading->Rectangle();
    auto* loadingLabel = L::Text(loading->GetGameObject(), "LoadingLabel", {0, 120}, {600, 80}, 52, {1, 1, 1, 1});
    loadingLabel->SetText(Model::GameText::GetString("#findPictureLoading"));
    parts.loadingLabel = Engine::UI::RectTransform::Of(loadingLabel->GetGameObject());
    auto* bar = L::Rect(loading->GetGameObject(), "LoadingBar", {0, 0}, {480, 50});
    // Segments 150 wide at steps of 160 leave gaps of 10 and fill 470 of the bar's 480 units.
    for (int i = 0; i < 3; ++i)
        L::Panel(bar->GetGameObject(), "Segment" + std::to_string(i), {-160.0f + 160.0f * static_cast<float>(i), 0},
                 {150, 44}, {0.4f, 0.85f, 0.5f, 1})
            ->raycastTarget = false;
    parts.loadingBar = bar;
    UIButton* open = L::Button(loading->GetGameObject(), "ShowPictureButton", {0, -180}, {420, 120},
                               {0.55f, 0.8f, 1, 1}, {0.1f, 0.3f, 0.6f, 1}, Model::GameText::GetString("#findPictureOpen"), 46);
    parts.showPictureButton = open->Button();

    GameObject* labels = L::Rect(root, "Labels", {0, -510}, {900, 60})->GetGameObject();
    parts.labelsContainer = labels;
    // Each tuple carries the address of a field in parts, so the loop body can build both prompts
    // and store each pointer where it belongs.
    for (auto [name, x, target] : {std::tuple{"ScrollPrompt", -220.0f, &parts.scrollLabel},
                                   std::tuple{"SelectPrompt", 220.0f, &parts.selectLabel}}) {
        auto* text = L::Text(labels, name, {x, 0}, {420, 56}, 34, {1, 1, 1, 1});
        auto* prompt = text->GetGameObject()->AddComponent<UIInputPromptText>();
        prompt->SetTextComponent(text);
        *target = prompt;
    }
    parts.resultLabel = PrizeGameLayout::ResultLabel(root, {0, 0});
    // The banner hangs under the canvas and not under the game's root, so switching the root on or
    // off does not affect it.
    GameObject* bannerObject = GameObject::Create("BelvyMessageTitle", &canvasObject->GetTransform());
    bannerObject->AddComponent<Engine::UI::RectTransform>();
    bannerObject->SetActive(false);
    parts.belvyMessageTitle = UIWidgetTemplates::BuildBelvyMessageTitle(*bannerObject);
    parts.sceneCharacter = rig;
    game->SetCheatButton(L::HintButton(root, "CheatButton", {640, -400}, {300, 110}));
    // Parts is a local value, so it is handed over only here, when the last of its pointers has
    // been filled in.
    game->SetParts(parts);
    game->SetTuning(FindInPictureTuning::Load());
    return game;
}

// The lookup passes true because BuildGame leaves the game's object inactive, and a search of
// active objects alone would not find it.
void FindInPictureMiniGameSubScene::Awake() { _game = GetComponentInChildren<FindInPictureMiniGame>(true); }

// Without a game state there is nowhere to keep a candidate, so the method stops after the base
// class has done its part.
void FindInPictureMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    auto candidate = Model::Character::Create(state->GenerateID());
    state->SetCandidate(candidate);
    Model::CharacterCreator::SetupRandomCharacter(*candidate, true);
}

// Does nothing more if Awake found no game. Without a game state Setup still runs, with the
// Character of params left at its default.
void FindInPictureMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    FindInPictureMiniGame* game = _game.Get();
    if (!game) return;
    const auto& state = Model::GameState::Current();
    Engine::ObjectRef<FindInPictureMiniGame> ref(game);
    // The subscription comes before Setup, so the event is caught even if it is raised during that
    // call. The callback tests the ref because the game may be gone by the time the crowd is
    // ready.
    game->OnCharactersLoaded
        .Subscribe([ref] {
            if (ref) ref->Show(true);
        })
        .Detach();
    CharacterMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    if (state) params.Character = state->Candidate();
    game->Setup(params);
}

// The root stays inactive while its children are made and is switched on last. This way Awake runs
// when the game already exists beneath it; activating the root earlier would let Awake look too
// soon.
void FindInPictureMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    root->SetActive(false);
    auto* camera = GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
    camera->backgroundColor = {0.35f, 0.25f, 0.3f, 1};
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetMain(true);
    // The one rig that draws every person, parked out of the camera's sight.
    SceneCharacter* rig = SceneCharacterBuilder::Create(&root->GetTransform(), "CrowdRig");
    rig->GetTransform().SetPosition({500, 0, 0});
    GameObject* canvasObject = MiniGameStandAlone::Canvas(root);
    BuildGame(canvasObject, rig);
    root->AddComponent<FindInPictureMiniGameSubScene>();
    root->SetActive(true);
}

} // namespace QOVA

// The path must match the default of FindInPictureTuning::Load, because BuildGame loads the tuning
// without naming a file.
QOVA_MINI_GAME(FindInPictureMiniGameSubScene, FindInPictureTuning, "tuning/FindInPictureMiniGame.json")
