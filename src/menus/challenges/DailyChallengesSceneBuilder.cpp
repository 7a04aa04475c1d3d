// The daily-challenges sub-scene: a title, the list of the day's challenges, the message shown
// when there are none, and the back button, on a canvas over the main menu.
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "menus/challenges/DailyChallengeListItem.h"
#include "menus/challenges/DailyChallengesList.h"
#include "menus/challenges/DailyChallengesSubSceneRoot.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
namespace Ui = MiniGameUi;

// The icons are registered and looked up under this one name; a row's progress icon finds them
// only while both sides use it.
constexpr const char* IconAtlas = "DailyChallengeIcons";
using Ui::Paper;

// Runs at the start of BuildScene, so the icons exist before a row can ask for them.
void RegisterIcons() {
    auto add = [](const char* name, const char* caption, Color fill) {
        Engine::ShapeSprites::Icon(IconAtlas, name, caption, fill);
    };
    add("IC_Lock", "...", {0.55f, 0.5f, 0.6f, 1});
    add("IC_Accept", "OK", {0.2f, 0.65f, 0.3f, 1});
}

// Takes a language key, not the text itself, and lets the label shrink to fit, since translations
// differ in length.
Engine::UI::Label* ChallengeText(GameObject* parent, const std::string& name, Platform::Vector2 at, Platform::Vector2 size,
                           float fontSize, const std::string& key, Color colour) {
    auto* label = Ui::Text(parent, name, at, size, fontSize, colour);
    label->autoSize = true;
    label->fontSizeMax = fontSize;
    // Keeps the lower limit from passing the upper one: size 34 may shrink to 18, while size 12
    // would stay at 12.
    label->fontSizeMin = std::min(fontSize, 18.0f);
    label->SetText(GameText::GetString(key));
    return label;
}

// Builds one row under the given root and hands the pieces to its DailyChallengeListItem. The root
// is 16 units larger than the button each way, 1316 by 186. The list places rows 190 apart, which
// leaves 4 units between them, so a taller row needs a larger ItemStep as well.
void BuildItem(GameObject& root, GameObject* flightParent) {
    const float width = 1300, height = 170;
    root.AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({width + 16, height + 16});
    UIButton* button = Ui::Button(&root, "ChallengeButton", {0, 0}, {width, height}, Paper, {0.55f, 0.2f, 0.32f, 1});
    GameObject* face = button->GetGameObject();
    DailyChallengeListItem::Parts parts;
    parts.button = button;
    parts.descriptionLabel =
        Ui::Text(face, "Description", {-220, 25}, {800, 90}, 38, Ui::Ink, Engine::TextAlignment::Left);
    parts.descriptionLabel->autoSize = true;
    parts.descriptionLabel->fontSizeMax = 38;
    parts.rewardAmountLabel =
        Ui::Text(face, "Reward", {-220, -50}, {800, 50}, 32, {0.25f, 0.35f, 0.7f, 1}, Engine::TextAlignment::Left);
    GameObject* progress = Ui::Rect(face, "Progress", {260, 0}, {90, 90})->GetGameObject();
    auto* icon = Ui::Panel(progress, "ProgressIcon", {0, 0}, {80, 80}, Color::White());
    // Lets pointer hits through to the row's button behind the icon.
    icon->raycastTarget = false;
    auto* uiIcon = icon->GetGameObject()->AddComponent<UIImage>();
    uiIcon->SetAtlas(IconAtlas);
    parts.progressIcon = uiIcon;
    parts.progressContainer = progress;
    GameObject* progressText = Ui::Rect(face, "ProgressText", {375, 0}, {130, 80})->GetGameObject();
    parts.progressLabel = Ui::Text(progressText, "ProgressLabel", {0, 0}, {130, 80}, 40, Ui::Ink);
    parts.progressLabel->autoSize = true;
    parts.progressLabel->fontSizeMax = 40;
    parts.progressLabel->bold = true;
    parts.progressTextContainer = progressText;
    GameObject* stateBox = Ui::Rect(face, "State", {560, 0}, {180, 130})->GetGameObject();
    parts.stateContainer = stateBox;
    auto* collected = Ui::Panel(stateBox, "Collected", {0, 0}, {170, 90}, {0.2f, 0.65f, 0.3f, 1});
    // As with the progress icon, this panel must not take the pointer from the row.
    collected->raycastTarget = false;
    ChallengeText(collected->GetGameObject(), "CollectedLabel", {0, 0}, {160, 80}, 32, "#dailyChallengesCollected",
            Color::White());
    parts.collectedContainer = collected->GetGameObject();
    // A child of the row's face, not of the state box, though both sit at nearly the same place (x
    // 550 and 560). Hiding the box therefore does not hide the button.
    parts.claimButton = Ui::Button(face, "ClaimButton", {550, 0}, {200, 100}, {0.98f, 0.85f, 0.35f, 1},
                                   parts.defaultStyle, GameText::GetString("#dailyChallengesClaim"), 40);
    // The canvas object, passed in by BuildScene. It lies outside the row, so what is parented to
    // it is not removed along with the row when the list is cleared.
    parts.flightParent = flightParent;
    root.AddComponent<DailyChallengeListItem>()->SetParts(parts);
}
} // namespace

void DailyChallengesSubSceneRoot::BuildScene(Engine::Scene& scene) {
    RegisterIcons();
    GameObject* root = GameObject::Create(SceneName, scene);
    // Stays inactive until the last line of the function, so the tree is switched on only when it
    // is complete and its parts are set.
    root->SetActive(false);
    // Reuses an event system that is already there, such as one made by another scene, and creates
    // one only when there is none.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", scene)->AddComponent<Engine::UI::EventSystem>();
    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 40;
    canvasObject->AddComponent<Engine::UI::RectTransform>();

    // As large as the canvas's reference resolution, so it covers the whole canvas behind the
    // other elements.
    auto* backdrop = Ui::Panel(canvasObject, "DailyChallengesPanel", {0, 0}, {1920, 1080}, {0.25f, 0.3f, 0.5f, 0.96f});
    GameObject* panel = backdrop->GetGameObject();
    panel->AddComponent<Engine::UI::ModalPanel>();
    ChallengeText(panel, "Title", {0, 440}, {1200, 110}, 68, "#dailyChallengesTitle", Color::White())->bold = true;
    ChallengeText(panel, "Tutorial", {0, 350}, {1400, 70}, 34, "#tutorial117", {0.9f, 0.92f, 1, 1});

    GameObject* listObject = Ui::Rect(panel, "List", {0, -40}, {1400, 640})->GetGameObject();
    auto* list = listObject->AddComponent<DailyChallengesList>();
    DailyChallengesList::Parts listParts;
    // The rows get an object of their own because ClearContainer removes every child of it. The
    // error message is a sibling, out of its reach.
    listParts.contentContainer = Ui::Rect(listObject, "Content", {0, 0}, {1400, 640})->GetGameObject();
    // The builder keeps a plain pointer to the canvas. That holds because the list storing the
    // template sits under the same canvas.
    listParts.entryTemplate = {"DailyChallenges/Item", [canvasObject](GameObject& item) { BuildItem(item, canvasObject); }};
    // The list only switches the message on and off, so it gets the label's object and not the
    // label. Setup hides it until Populate finds that there is nothing to show.
    listParts.errorMessage =
        ChallengeText(listObject, "ErrorMessage", {0, 0}, {1200, 200}, 48, "#dailyChallengesNoData", Color::White())
            ->GetGameObject();
    list->SetParts(listParts);

    // The pearlsDisplay part is left null here, so the root falls back to the display shared
    // through Top.
    DailyChallengesSubSceneRoot::Parts parts;
    parts.list = list;
    parts.backButton = Ui::Button(panel, "BackButton", {-760, -470}, {300, 100}, {0.6f, 0.8f, 0.95f, 1},
                                  {0.2f, 0.38f, 0.55f, 1}, GameText::GetString("#dailyChallengesBack"), 44);
    root->AddComponent<DailyChallengesSubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

// Only ties the builder to the name; the objects are made when BuildScene runs. It has to be
// called before the scene is asked for by that name.
void DailyChallengesSubSceneRoot::RegisterScene() {
    Engine::SceneRegistry::Register(SceneName, &DailyChallengesSubSceneRoot::BuildScene);
}

} // namespace QOVA
