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
#include "menus/exterior/AgencyBuildingBuilder.h"
#include "menus/credits/CreditsSceneRoot.h"
#include "menus/level_up/LevelUpSubSceneRoot.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "shell/PlayableSceneData.h"
#include "shell/SceneRef.h"
#include "shell/ShellScenes.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;

// Where the menu's buttons sit on the 1920x1080 canvas, below and beside the building.
struct MainMenuTuning {
    Vector2 playPosition{620, -400};
    Vector2 idCardPosition{-700, -400};
    Vector2 shopPosition{-40, -400};
    Vector2 onlinePosition{760, 420};

    static MainMenuTuning Load() {
        MainMenuTuning tuning;
        MiniGameTuningReader reader("[MainMenu] ", "tuning/MainMenu.json");
        reader.Number("playX", tuning.playPosition.x, -960, 960);
        reader.Number("playY", tuning.playPosition.y, -540, 540);
        reader.Number("idCardX", tuning.idCardPosition.x, -960, 960);
        reader.Number("idCardY", tuning.idCardPosition.y, -540, 540);
        reader.Number("shopX", tuning.shopPosition.x, -960, 960);
        reader.Number("shopY", tuning.shopPosition.y, -540, 540);
        reader.Number("onlineX", tuning.onlinePosition.x, -960, 960);
        reader.Number("onlineY", tuning.onlinePosition.y, -540, 540);
        return tuning;
    }
};

void BuildMainMenu(Engine::Scene& scene) {
    const MainMenuTuning tuning = MainMenuTuning::Load();
    const AgencyExteriorTuning exterior = AgencyExteriorTuning::Load();
    GameObject* root = GameObject::Create(MainMenuSceneRoot::SceneName, scene);
    root->SetActive(false);
    Engine::Camera* camera =
        MiniGameStandAlone::MainCamera(root, {exterior.cameraPosition.x, exterior.cameraPosition.y, -10});
    camera->orthographicSize = exterior.cameraSize;
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    AgencyBuildingBuilder::Street(root);

    MainMenuSceneRoot::Parts parts;
    parts.agencyUpgrader = AgencyBuildingBuilder::Building(root, camera, exterior);
    parts.mainMenuScene = PlayableSceneData::Find(ShellScenes::MainMenuSet);
    parts.datingAgencyScene = PlayableSceneData::Find(DateScenes::AgencySet);
    if (PlayableSceneData::Contains(MainMenuScenes::CreditsSet))
        parts.creditsScene = PlayableSceneData::Find(MainMenuScenes::CreditsSet);

    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    parts.rootUI = canvas;
    GameObject* panel = MiniGameUi::Rect(canvas, "MainUI", {0, 0}, {1920, 1080})->GetGameObject();
    parts.mainUI = panel;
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
    UIButton* online = MiniGameUi::Button(panel, "OnlineButton", tuning.onlinePosition, {300, 110}, violet, violetEdge,
                                          GameText::GetString("#mainMenuOnline"), 44);
    parts.onlineButton = online->GetGameObject();
    parts.onlineLockIcon =
        MiniGameUi::Panel(parts.onlineButton, "Lock", {-130, 40}, {56, 56}, {0.3f, 0.3f, 0.35f, 1})->GetGameObject();
    MiniGameUi::Text(parts.onlineLockIcon, "LockMark", {0, 0}, {56, 56}, 30, Color::White())->SetText("X");
    parts.friendNotifications =
        MiniGameUi::Panel(parts.onlineButton, "FriendNotifications", {130, 40}, {70, 56}, {0.9f, 0.2f, 0.25f, 1})
            ->GetGameObject();
    parts.friendNotificationsLabel =
        MiniGameUi::Text(parts.friendNotifications, "Count", {0, 0}, {70, 56}, 30, Color::White());

    root->AddComponent<MainMenuSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}
} // namespace

void MainMenuScenes::Register() {
    Engine::SceneRegistry::Register(MainMenuSceneRoot::SceneName, BuildMainMenu);
    std::vector<SceneRef> scenes{SceneRef(MainMenuSceneRoot::SceneName)};
    if (Engine::SceneRegistry::Contains("PlayerCreation")) scenes.emplace_back("PlayerCreation");
    ShopScenes::Register();
    scenes.emplace_back(ShopScenes::ShopScene);
    LevelUpScenes::Register();
    scenes.emplace_back(LevelUpSubSceneRoot::SceneName);
    if (Engine::SceneRegistry::Contains(LocationsSubSceneRoot::SceneName)) scenes.emplace_back(LocationsSubSceneRoot::SceneName);
    CreditsSceneRoot::Register();
    std::vector<SceneRef> credits{SceneRef(CreditsSceneRoot::SceneName)};
    if (Engine::SceneRegistry::Contains(LocationsSubSceneRoot::SceneName)) credits.emplace_back(LocationsSubSceneRoot::SceneName);
    PlayableSceneData::Register(std::make_shared<PlayableSceneData>(MainMenuScenes::CreditsSet, std::move(credits)));
    // Replaces the shell's stand-in set under the same name, so every screen that goes back to the menu finds it.
    PlayableSceneData::Register(std::make_shared<PlayableSceneData>(ShellScenes::MainMenuSet, std::move(scenes)));
}

} // namespace QOVA
