/*
 * Builds the main menu scene in code and registers it together with the sets of scenes loaded
 * alongside it. MainMenuScenes::Register hands BuildMainMenu to the scene registry, which can then
 * build the scene by name. BuildMainMenu reads the tuning files, creates the street, building,
 * canvas and buttons under an inactive root, and collects them in one MainMenuSceneRoot::Parts.
 * Helpers add the badge, the doors to letters and challenges, and the pins and player card. The
 * finished parts go to the root component before the root is activated.
 */
#include "menus/main_menu/MainMenuSceneBuilder.h"

#include "agency/shops/ShopScenes.h"
#include "date/flow/DateScenes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/challenges/DailyChallengesSubSceneRoot.h"
#include "menus/challenges/UIDailyChallengesButton.h"
#include "menus/exterior/AgencyBuildingBuilder.h"
#include "menus/letters/LettersSceneRoot.h"
#include "menus/credits/CreditsSceneRoot.h"
#include "menus/level_up/LevelUpSubSceneRoot.h"
#include "menus/main_menu/MainMenuPinsAndViewBuilder.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/online/OnlineScenes.h"
#include "menus/online/OnlineSubSceneRoot.h"
#include "menus/pins/BelvyPinsSubSceneRoot.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "shell/PlayableSceneData.h"
#include "shell/SceneRef.h"
#include "shell/ShellScenes.h"
#include "shell/achievements/AchievementsSubSceneRoot.h"
#include "ui/UIButton.h"
#include "ui/UINameBadge.h"
#include "player_creation/PlayerBadge.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;

// Where the menu's buttons sit on the 1920x1080 canvas, below and beside the building.
struct MainMenuTuning {
    // These are the defaults, measured from the canvas centre. Load hands each one to the reader
    // by reference, along with its permitted range.
    Vector2 playPosition{620, -400};
    Vector2 idCardPosition{-700, -400};
    Vector2 shopPosition{-40, -400};
    Vector2 onlinePosition{760, 310};
    // Left of the building, under where the hostess's lines come down.
    Vector2 badgePosition{-630, 150};
    // Applied to the badge's width and height alike.
    float badgeScale = 1;

    static MainMenuTuning Load() {
        MainMenuTuning tuning;
        MiniGameTuningReader reader("[MainMenu] ", "tuning/MainMenu.json");
        // The bounds on all positions are half the canvas, 960 by 540. They concern a button's
        // centre, so a button near the limit can still reach over the edge.
        reader.Number("playX", tuning.playPosition.x, -960, 960);
        reader.Number("playY", tuning.playPosition.y, -540, 540);
        reader.Number("idCardX", tuning.idCardPosition.x, -960, 960);
        reader.Number("idCardY", tuning.idCardPosition.y, -540, 540);
        reader.Number("shopX", tuning.shopPosition.x, -960, 960);
        reader.Number("shopY", tuning.shopPosition.y, -540, 540);
        reader.Number("onlineX", tuning.onlinePosition.x, -960, 960);
        reader.Number("onlineY", tuning.onlinePosition.y, -540, 540);
        reader.Number("badgeX", tuning.badgePosition.x, -960, 960);
        reader.Number("badgeY", tuning.badgePosition.y, -540, 540);
        reader.Number("badgeScale", tuning.badgeScale, 0.3f, 1.5f);
        return tuning;
    }
};

// The mailbox's and the daily challenges' doors, beside the online button.
void BuildLettersAndChallengesDoors(GameObject* panel, MainMenuSceneRoot::Parts& parts) {
    // The defaults continue the online button's column at x 760. With online at 310 and 110 high,
    // letters starts 20 below it, and challenges 10 below letters. Each position has its own
    // tuning file, so moving one button does not shift the others.
    Vector2 letters{760, 180}, challenges{760, 50};
    {
        // The block ends this reader's life before the next file's reader is created.
        MiniGameTuningReader reader("[Letters] ", "tuning/Letters.json");
        reader.Number("menuButtonX", letters.x, -960, 960);
        reader.Number("menuButtonY", letters.y, -540, 540);
    }
    {
        MiniGameTuningReader reader("[DailyChallenges] ", "tuning/DailyChallenges.json");
        reader.Number("menuButtonX", challenges.x, -960, 960);
        reader.Number("menuButtonY", challenges.y, -540, 540);
    }
    const Color mail{0.98f, 0.7f, 0.55f, 1}, mailEdge{0.55f, 0.25f, 0.15f, 1};
    parts.lettersButton = MiniGameUi::Button(panel, "LettersButton", letters, {300, 110}, mail, mailEdge,
                                             GameText::GetString("#mainMenuLetters"), 44);
    // Sits over the button's upper right corner, 15 past its right edge and 13 above its top.
    GameObject* mark = MiniGameUi::Panel(parts.lettersButton->GetGameObject(), "NewLetters", {130, 40}, {70, 56},
                                         {0.9f, 0.2f, 0.25f, 1})
                           ->GetGameObject();
    MiniGameUi::Text(mark, "Mark", {0, 0}, {70, 56}, 34, Color::White())->SetText("!");
    parts.newLettersLabel = mark;

    const Color sea{0.55f, 0.9f, 0.8f, 1}, seaEdge{0.1f, 0.45f, 0.4f, 1};
    UIButton* button = MiniGameUi::Button(panel, "DailyChallengesButton", challenges, {300, 130}, sea, seaEdge,
                                          GameText::GetString("#mainMenuChallenges"), 38);
    GameObject* object = button->GetGameObject();
    // The button is 130 high, and its caption moves into the upper half, from 6 to 62 above the
    // centre. That frees the lower half for the marks and the countdown. A button without a label
    // skips this.
    if (auto* label = button->Label()) {
        auto* rect = Engine::UI::RectTransform::Of(label->GetGameObject());
        rect->SetAnchoredPosition({0, 34});
        rect->SetSizeDelta({288, 56});
    }
    UIDailyChallengesButton::Parts marks;
    // The marks take the left of the lower strip and the countdown the right, both 28 below the
    // button's centre.
    marks.checkboxesContainer = MiniGameUi::Rect(object, "Marks", {-70, -28}, {150, 50})->GetGameObject();
    marks.checkmark = MiniGameUi::RoundSprite("DailyChallenges/Tick", "OK", {0.2f, 0.65f, 0.3f, 1}, Color::White());
    marks.exclamation = MiniGameUi::RoundSprite("DailyChallenges/Ready", "!", {0.95f, 0.55f, 0.1f, 1}, Color::White());
    // Box centres fall at -50, 0 and 50. At 42 wide they leave gaps of 8 and fit the container's
    // width of 150.
    for (int i = 0; i < 3; ++i) {
        auto* box = MiniGameUi::Panel(marks.checkboxesContainer, "Box" + std::to_string(i), {-50.0f + 50 * i, 0},
                                      {42, 42}, {1, 1, 1, 0.85f});
        // Box and mark both let clicks through, so pressing on them still presses the button.
        box->raycastTarget = false;
        auto* image = MiniGameUi::Panel(box->GetGameObject(), "Mark", {0, 0}, {40, 40}, Color::White());
        image->raycastTarget = false;
        // Added from left to right, so index 0 is the leftmost box.
        marks.checkmarks.push_back(image);
    }
    marks.countdownLabel = MiniGameUi::Text(object, "Countdown", {70, -28}, {150, 50}, 28, MiniGameUi::Ink);
    marks.countdownLabel->bold = true;
    // Occupies the same strip as the marks and the countdown, across nearly the whole button. It
    // is passed on as an object so that it can be switched as one piece.
    auto* noData = MiniGameUi::Text(object, "NoData", {0, -28}, {280, 50}, 26, MiniGameUi::Ink);
    noData->SetText(GameText::GetString("#dailyChallengesButtonNoData"));
    noData->autoSize = true;
    // The cap equals the size the label was made with, so autosizing can shrink a long translation
    // but not enlarge a short one.
    noData->fontSizeMax = 26;
    marks.noDataIndicator = noData->GetGameObject();
    auto* component = object->AddComponent<UIDailyChallengesButton>();
    // The component gets its widgets before the button is hidden, so whatever shows the button
    // later finds it complete.
    component->SetParts(marks);
    parts.dailyChallengesButton = component;
    // Shown only once online play is open and the game has an online id.
    object->SetActive(false);
}

// The player's badge beside the building, its portrait mirrored from a rig kept out of sight.
UINameBadge* BuildNameBadge(GameObject* root, GameObject* panel, const MainMenuTuning& tuning) {
    // The rig's parent is the scene root, so the panel's layout and visibility do not affect it.
    // Only the badge itself goes under the panel.
    GameObject* rigs = GameObject::Create("BadgeRigs", &root->GetTransform());
    rigs->GetTransform().SetPosition({0, -5000, 0});
    UINameBadge* badge = PlayerBadge::Build(panel, tuning.badgePosition, &rigs->GetTransform(), "MenuBadgeRig");
    badge->GetGameObject()->GetTransform().SetLocalScale({tuning.badgeScale, tuning.badgeScale, 1});
    return badge;
}

// The order matters in three places: the root is inactive while its children are made,
// parts.rootUI is set before the pins builder reads it, and SetParts comes after the last part is
// filled in.
void BuildMainMenu(Engine::Scene& scene) {
    const MainMenuTuning tuning = MainMenuTuning::Load();
    const AgencyExteriorTuning exterior = AgencyExteriorTuning::Load();
    GameObject* root = GameObject::Create(MainMenuSceneRoot::SceneName, scene);
    // Keeps the half-built tree inactive until the last line of this function.
    root->SetActive(false);
    // The exterior tuning gives the camera its position and size, and the same tuning is passed to
    // the building, so both are placed from one set of numbers.
    Engine::Camera* camera =
        MiniGameStandAlone::MainCamera(root, {exterior.cameraPosition.x, exterior.cameraPosition.y, -10});
    camera->orthographicSize = exterior.cameraSize;
    // An event system may already be current from elsewhere; one is made only when there is none,
    // to avoid having two handle the same input.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    AgencyBuildingBuilder::Street(root);

    MainMenuSceneRoot::Parts parts;
    parts.agencyUpgrader = AgencyBuildingBuilder::Building(root, camera, exterior);
    // The sets are looked up when the scene is built, not when it is registered, so a set replaced
    // in between is found in its newer form.
    parts.mainMenuScene = PlayableSceneData::Find(ShellScenes::MainMenuSet);
    parts.datingAgencyScene = PlayableSceneData::Find(DateScenes::AgencySet);
    // The credits set is optional here: when it is not registered, creditsScene keeps its initial
    // value.
    if (PlayableSceneData::Contains(MainMenuScenes::CreditsSet))
        parts.creditsScene = PlayableSceneData::Find(MainMenuScenes::CreditsSet);

    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    // Read by MainMenuPinsAndViewBuilder::Build further down, so it has to be set before that
    // call.
    parts.rootUI = canvas;
    GameObject* panel = MiniGameUi::Rect(canvas, "MainUI", {0, 0}, {1920, 1080})->GetGameObject();
    parts.mainUI = panel;
    // The group sits on the panel holding the menu's buttons and badge. The player's card has a
    // separate canvas and is not part of it.
    parts.mainUICanvasGroup = panel->AddComponent<Engine::UI::CanvasGroup>();
    const Color pink{0.98f, 0.55f, 0.7f, 1}, pinkEdge{0.55f, 0.15f, 0.3f, 1};
    const Color blue{0.55f, 0.8f, 0.95f, 1}, blueEdge{0.15f, 0.35f, 0.5f, 1};
    const Color violet{0.75f, 0.65f, 0.95f, 1}, violetEdge{0.35f, 0.25f, 0.55f, 1};
    parts.playButton = MiniGameUi::Button(panel, "PlayButton", tuning.playPosition, {420, 140}, pink, pinkEdge,
                                          GameText::GetString("#mainMenuPlay"), 60);
    parts.idCardButton = MiniGameUi::Button(panel, "IDCardButton", tuning.idCardPosition, {360, 120}, blue, blueEdge,
                                            GameText::GetString("#mainMenuIDCard"), 48);
    const Color gold{0.98f, 0.82f, 0.4f, 1}, goldEdge{0.55f, 0.38f, 0.1f, 1};
    parts.shopButton = MiniGameUi::Button(panel, "ShopButton", tuning.shopPosition, {360, 120}, gold, goldEdge,
                                          GameText::GetString("#mainMenuShop"), 48);
    // Lit while the shop holds an unlock the player has not looked at yet.
    GameObject* newShop = MiniGameUi::Panel(parts.shopButton->GetGameObject(), "NewShop", {150, 52}, {110, 44},
                                            {0.95f, 0.2f, 0.35f, 1})
                              ->GetGameObject();
    // The mark covers a corner of the shop button and must not take its clicks.
    newShop->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    MiniGameUi::Text(newShop, "NewShopText", {0, 0}, {106, 44}, 28, Color::White())
        ->SetText(GameText::GetString("#shopNew"));
    // Starts dark; it is for later code to light it through parts.newShopLabel.
    newShop->SetActive(false);
    parts.newShopLabel = newShop;
    parts.nameBadge = BuildNameBadge(root, panel, tuning);
    UIButton* online = MiniGameUi::Button(panel, "OnlineButton", tuning.onlinePosition, {300, 110}, violet, violetEdge,
                                          GameText::GetString("#mainMenuOnline"), 44);
    // The object is stored rather than the button component, and the lock and the friend badge
    // below are its children, so switching it takes them along.
    parts.onlineButton = online->GetGameObject();
    // The lock sits at the upper left corner and the friend badge at the upper right, so both can
    // show without overlapping.
    parts.onlineLockIcon =
        MiniGameUi::Panel(parts.onlineButton, "Lock", {-130, 40}, {56, 56}, {0.3f, 0.3f, 0.35f, 1})->GetGameObject();
    MiniGameUi::Text(parts.onlineLockIcon, "LockMark", {0, 0}, {56, 56}, 30, Color::White())->SetText("X");
    parts.friendNotifications =
        MiniGameUi::Panel(parts.onlineButton, "FriendNotifications", {130, 40}, {70, 56}, {0.9f, 0.2f, 0.25f, 1})
            ->GetGameObject();
    // Left empty here. The text that MainMenuRules::FriendRequestsLabel makes is at most two
    // characters, such as 9+.
    parts.friendNotificationsLabel =
        MiniGameUi::Text(parts.friendNotifications, "Count", {0, 0}, {70, 56}, 30, Color::White());

    // The pins, the player's card, view mode and the street's secrets.
    MainMenuPinsAndViewBuilder::Build(root, panel, camera, parts);
    // Adds to the same parts, so it has to run before they are handed over below.
    BuildLettersAndChallengesDoors(panel, parts);

    // The component receives the parts while the root is still inactive, so they are in place when
    // activation starts it.
    root->AddComponent<MainMenuSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}
} // namespace

// Scenes that may be absent are listed only if the registry already holds them. That makes the
// call order matter: a scene such as PlayerCreation registered after this runs is left out of the
// menu's set.
void MainMenuScenes::Register() {
    Engine::SceneRegistry::Register(MainMenuSceneRoot::SceneName, BuildMainMenu);
    // The menu's own scene comes first in the set, and the others are appended behind it.
    std::vector<SceneRef> scenes{SceneRef(MainMenuSceneRoot::SceneName)};
    if (Engine::SceneRegistry::Contains("PlayerCreation")) scenes.emplace_back("PlayerCreation");
    // The card's achievements list.
    if (Engine::SceneRegistry::Contains(AchievementsSubSceneRoot::SceneName)) scenes.emplace_back(AchievementsSubSceneRoot::SceneName);
    // The shop, level-up and online scenes are registered right here, so their names are added
    // without a check.
    ShopScenes::Register();
    scenes.emplace_back(ShopScenes::ShopScene);
    LevelUpScenes::Register();
    scenes.emplace_back(LevelUpSubSceneRoot::SceneName);
    // The pins screen.
    BelvyPinsSubSceneRoot::RegisterScene();
    // Checked even though the pins scene was registered just above, so the set names it only if
    // the registry really has it.
    if (Engine::SceneRegistry::Contains(BelvyPinsSubSceneRoot::SceneName)) scenes.emplace_back(BelvyPinsSubSceneRoot::SceneName);
    if (Engine::SceneRegistry::Contains(LocationsSubSceneRoot::SceneName)) scenes.emplace_back(LocationsSubSceneRoot::SceneName);
    // The online screens.
    OnlineScenes::Register();
    scenes.emplace_back(OnlineSubSceneRoot::SceneName);
    // The mailbox and the daily challenges.
    for (const char* name : {LettersSceneRoot::SceneName, DailyChallengesSubSceneRoot::SceneName})
        if (Engine::SceneRegistry::Contains(name)) scenes.emplace_back(name);
    CreditsSceneRoot::Register();
    // The credits form a set of their own, with the locations scene beside them when that is
    // registered.
    std::vector<SceneRef> credits{SceneRef(CreditsSceneRoot::SceneName)};
    if (Engine::SceneRegistry::Contains(LocationsSubSceneRoot::SceneName)) credits.emplace_back(LocationsSubSceneRoot::SceneName);
    // This registration is what the Contains check in BuildMainMenu finds, so it has to happen
    // before the menu is first built for the credits to be reachable from it. The list is moved
    // into the set and must not be used afterwards.
    PlayableSceneData::Register(std::make_shared<PlayableSceneData>(MainMenuScenes::CreditsSet, std::move(credits)));
    // Replaces the shell's stand-in set under the same name, so every screen that goes back to the menu finds it.
    PlayableSceneData::Register(std::make_shared<PlayableSceneData>(ShellScenes::MainMenuSet, std::move(scenes)));
}

} // namespace QOVA
