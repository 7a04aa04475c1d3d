/*
 * Builds the placeholder layout for a memory pairs game in code and starts a round as soon as its
 * scene loads. BuildGame makes the game object, a separate dimming canvas, the cloud area and the
 * labels, collects them in one Parts value and hands that to the game before the tuning. The
 * clouds themselves are not made there: BuildCloud is passed along as a function that lays out one
 * cloud from its index and the total count.
 */
#include "minigames/memory/ChildhoodMemoriesMiniGameSubScene.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/memory/ChildhoodMemoriesMiniGame.h"
#include "ui/UIButton.h"

namespace QOVA {

using Engine::GameObject;
namespace Kit = MemoryGameKit;

namespace {
// One colour per memory, so a pair reads at a glance even before the caption.
const Platform::Color TopicColours[ChildhoodMemoriesMiniGame::TopicCount] = {
    {0.95f, 0.6f, 0.3f, 1},  {0.35f, 0.55f, 0.95f, 1}, {0.95f, 0.4f, 0.75f, 1}, {0.35f, 0.75f, 0.35f, 1},
    {0.7f, 0.45f, 0.95f, 1}, {0.85f, 0.25f, 0.25f, 1}, {0.95f, 0.85f, 0.3f, 1}, {0.3f, 0.8f, 0.8f, 1},
    {0.45f, 0.45f, 0.5f, 1}, {0.3f, 0.6f, 0.9f, 1}};

// Places a cloud in a centred grid, and centres a short last row on its own width. With index 13
// of 14 there are 6 columns and 3 rows; the cloud falls in row 2, column 1, and that row holds
// only 2, so x = (1 - 0.5) * 290 = 145 and y = (1 - 2) * 230 + 40 = -190.
ChildhoodMemoryCloud* BuildCloud(GameObject* parent, int index, int count) {
    const int columns = count > 12 ? 6 : (count > 8 ? 5 : 4);
    // Rounds up, so a partly filled row still counts: 14 clouds in 6 columns give 19 / 6 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int row = index / columns, column = index % columns;
    const int inRow = std::min(columns, count - row * columns);
    const float x = (static_cast<float>(column) - (inRow - 1) * 0.5f) * 290;
    const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * 230 + 40;
    Engine::UI::RectTransform* rect = Kit::Rect(parent, "Cloud" + std::to_string(index + 1), {x, y}, {260, 200});
    GameObject* object = rect->GetGameObject();
    Engine::UI::Image* shape = Kit::Panel(object, "Shape", {0, 0}, {220, 140}, {0.95f, 0.97f, 1, 1});
    // Puffs round the edge make the box read as a cloud.
    for (auto [px, py, size] : {std::tuple{-45.0f, 65.0f, 110.0f}, std::tuple{45.0f, 72.0f, 120.0f},
                                std::tuple{-108.0f, -5.0f, 60.0f}, std::tuple{108.0f, -5.0f, 60.0f}})
        Kit::Panel(shape->GetGameObject(), "Puff", {px, py}, {size, size * 0.55f}, {0.95f, 0.97f, 1, 1})
            ->raycastTarget = false;
    Kit::Text(shape->GetGameObject(), "Question", {0, 0}, {200, 140}, 100, {0.55f, 0.65f, 0.85f, 1}, true)
        ->SetText("?");
    Engine::UI::Image* icon = Kit::Panel(shape->GetGameObject(), "TopicIcon", {0, 0}, {200, 130}, {1, 1, 1, 1});
    icon->raycastTarget = false;
    // The caption hangs under the icon, so switching the icon object off or on takes the caption
    // with it.
    Engine::UI::Label* caption = Kit::Text(icon->GetGameObject(), "Caption", {0, 0}, {196, 120}, 36,
                                           {0.1f, 0.1f, 0.12f, 1}, true);
    object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UIButton>();
    // The shape is the part that scales, not the cloud's outer rect, which keeps its place and
    // size in the grid.
    button->SetScaleParent(Engine::UI::RectTransform::Of(shape->GetGameObject()));
    auto* cloud = object->AddComponent<ChildhoodMemoryCloud>();
    cloud->backgroundRect = Engine::UI::RectTransform::Of(shape->GetGameObject());
    cloud->topicIcon = icon->GetGameObject();
    cloud->button = button;
    // The painter is kept on the cloud and may run much later, so it holds references it can test
    // rather than bare pointers.
    Engine::ObjectRef<Engine::UI::Image> iconRef(icon);
    Engine::ObjectRef<Engine::UI::Label> captionRef(caption);
    cloud->iconPainter = [iconRef, captionRef](ChildhoodMemoryCloud&, ChildhoodMemoriesTopic topic) {
        const auto t = static_cast<std::size_t>(topic);
        // A topic beyond the colour table leaves the icon's colour as it was, but the caption is
        // still set.
        if (iconRef && t < std::size(TopicColours)) iconRef->SetColor(TopicColours[t]);
        if (captionRef) captionRef->SetText(Platform::EnumInfo<ChildhoodMemoriesTopic>::NameOf(topic));
    };
    return cloud;
}
} // namespace

ChildhoodMemoriesMiniGame* ChildhoodMemoriesMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = Kit::Rect(canvasObject, "ChildhoodMemoriesMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Switched off before the game component and the children are added, and not switched on again
    // here: the caller receives an inactive game.
    root->SetActive(false);
    auto* game = root->AddComponent<ChildhoodMemoriesMiniGame>();
    ChildhoodMemoriesMiniGame::Parts parts;
    // The dimming has a canvas of its own beside the game's, which the game puts just under the
    // interface the client talks on: it darkens the room, not the client's bubble or earpiece.
    Engine::Transform* beside = canvasObject->GetTransform().Parent();
    // A canvas with a parent gets the dimming object as a sibling. One at the top of its scene has
    // no parent to share, so the object is created in that scene, and plain Create is left for a
    // canvas with neither.
    GameObject* dim = beside                    ? GameObject::Create("DarkBackgroundCanvas", beside)
                      : canvasObject->GetScene() ? GameObject::Create("DarkBackgroundCanvas", *canvasObject->GetScene())
                                                 : GameObject::Create("DarkBackgroundCanvas");
    dim->AddComponent<Engine::UI::Canvas>()->referenceResolution = {1920, 1080};
    dim->AddComponent<Engine::UI::RectTransform>();
    // Starts fully transparent and, two lines down, inactive, so building the layout does not
    // darken anything yet.
    parts.darkBackground = MiniGameUi::SeeThroughPanel(dim, "DarkBackground", {0, 0}, {1920, 1080}, {0, 0, 0, 0});
    Engine::UI::RectTransform::Of(parts.darkBackground->GetGameObject())->Stretch();
    parts.darkBackground->GetGameObject()->SetActive(false);
    GameObject* clouds = Kit::Rect(root, "Clouds", {260, -20}, {1300, 800})->GetGameObject();
    parts.cloudsParent = clouds;
    parts.cloudsCanvasGroup = Kit::Group(clouds);
    // Stores the function, not a finished cloud; the number of clouds is not known at this point.
    parts.cloudTemplate = BuildCloud;
    parts.belvyMessage = Kit::Title(root, {0, -60});
    // Left of the clouds, the misses over the hint: both clear of the corner where the restaurant
    // shows the client's earpiece.
    parts.strikesDisplay = Kit::Strikes(root, {-700, -330}, ChildhoodMemoriesMiniGame::StartingAttempts, "Misses");
    parts.resultLabel = Kit::ResultLabel(root, {260, 0});
    // Comes after the last part is filled in, because SetParts receives the whole set at once.
    game->SetParts(parts);
    game->SetCheatButton(Kit::CheatButton(root, {-700, -100}));
    game->SetTuning(ChildhoodMemoriesTuning::Load());
    return game;
}

// The base class finishes its own loading step before the round starts; the difficulty is fixed at
// Easy here.
void ChildhoodMemoriesMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    PlayWithClient(Model::Difficulty::Easy, false);
}

} // namespace QOVA

QOVA_MINI_GAME(ChildhoodMemoriesMiniGameSubScene, ChildhoodMemoriesTuning, "tuning/ChildhoodMemoriesMiniGame.json")
