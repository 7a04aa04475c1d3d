/*
 * Builds the catalogue of date dilemmas in two halves that meet only through a template address.
 * RegisterTemplates stores a builder for each mini-game under its story's name, and AddHandlers
 * creates one handler object per story and points it at the matching address. The handlers load
 * those templates later, when their scene is loaded, so the templates are registered first. The
 * restaurant receives the handlers as a rotation, with the menu dilemma passed separately.
 */
#include "date/dilemmas/DateDilemmas.h"

#include "date/dilemmas/ChildhoodMemoriesDilemmaHandler.h"
#include "date/dilemmas/ChocolateBoxDilemmaHandler.h"
#include "date/dilemmas/ChooseAMovieDilemmaHandler.h"
#include "date/dilemmas/ComplimentTheChefDilemmaHandler.h"
#include "date/dilemmas/DessertTrolleyDilemmaHandler.h"
#include "date/dilemmas/DilemmaGameCanvasFit.h"
#include "date/dilemmas/DivideTheDessertDilemmaHandler.h"
#include "date/dilemmas/ExPartnerDilemmaHandler.h"
#include "date/dilemmas/FindInPictureDilemmaHandler.h"
#include "date/dilemmas/FindInTheDarkDilemmaHandler.h"
#include "date/dilemmas/FlirtingDilemmaHandler.h"
#include "date/dilemmas/MenuDilemmaHandler.h"
#include "date/dilemmas/PerfumeDilemmaHandler.h"
#include "date/dilemmas/RememberNameDilemmaHandler.h"
#include "date/dilemmas/RememberTheCustomerDilemmaHandler.h"
#include "date/dilemmas/RingTaxiDilemmaHandler.h"
#include "date/dilemmas/RoseOrKnickersDilemmaHandler.h"
#include "date/dilemmas/RuinedClothesDilemmaHandler.h"
#include "date/dilemmas/ShareTheMealDilemmaHandler.h"
#include "date/dilemmas/SpiderDilemmaHandler.h"
#include "date/dilemmas/SplitTheBillDilemmaHandler.h"
#include "date/dilemmas/SpotTheDifferenceDilemmaHandler.h"
#include "date/dilemmas/SpotTheWaiterDilemmaHandler.h"
#include "date/dilemmas/StifleTheFartDilemmaHandler.h"
#include "date/dilemmas/TakeSelfieDilemmaHandler.h"
#include "date/dilemmas/TipTheWaiterDilemmaHandler.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "input/UISelectableCandidate.h"
#include "minigames/appearance/FindInTheDarkMiniGameSubScene.h"
#include "minigames/appearance/PhotofitMiniGameSubScene.h"
#include "minigames/appearance/RuinedClothesMiniGameSubScene.h"
#include "minigames/appearance/SpotTheDifferenceMiniGameSubScene.h"
#include "minigames/appearance/SpotTheWaiterMiniGameSubScene.h"
#include "minigames/choice/ChooseAMovieMiniGameSubScene.h"
#include "minigames/choice/DessertTrolleyMiniGameSubScene.h"
#include "minigames/choice/FlirtingMiniGameSubScene.h"
#include "minigames/choice/MenuMiniGameSubScene.h"
#include "minigames/frame/MiniGameCameraProvider.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/frame/UIOnlyMiniGameFlag.h"
#include "minigames/memory/ChildhoodMemoriesMiniGameSubScene.h"
#include "minigames/memory/ComplimentTheChefMiniGameSubScene.h"
#include "minigames/memory/CrossTheTilesMiniGameSubScene.h"
#include "minigames/memory/RememberNameGameSubScene.h"
#include "minigames/memory/StifleTheFartMiniGameSubScene.h"
#include "minigames/physics/FlingFoodMiniGameSubScene.h"
#include "minigames/physics/SpiderMiniGameSubScene.h"
#include "minigames/prizes/ChocolateBoxMiniGameSubScene.h"
#include "minigames/prizes/FindInPictureMiniGameSubScene.h"
#include "minigames/prizes/SplitTheBillMiniGameSubScene.h"
#include "minigames/puzzle/RoseOrKnickersMiniGameSubScene.h"
#include "minigames/puzzle/TipTheWaiterMiniGameSubScene.h"
#include "minigames/slicing/DivideTheDessertMiniGameSubScene.h"
#include "minigames/timing/PerfumeMiniGameSubScene.h"
#include "minigames/timing/RingTaxiMiniGameSubScene.h"
#include "minigames/timing/TakeSelfieMiniGameSubScene.h"

namespace QOVA {

namespace {
using Engine::GameObject;

// Interface games draw on a canvas of their own, over the restaurant's.
constexpr int MiniGameCanvasOrder = 20;

// Makes the canvas an interface game is built on and returns it, so the call can be passed
// straight to BuildGame. The raised sorting order is set here, once, so a builder that receives
// this canvas need not set it.
GameObject* GameCanvas(GameObject& root) {
    GameObject* canvas = MiniGameStandAlone::Canvas(&root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = MiniGameCanvasOrder;
    canvas->AddComponent<DilemmaGameCanvasFit>();
    return canvas;
}

// Wraps a game's builder and stores it under the address made from the story name. Nothing is
// built at this point; the builder runs when the registry calls the stored function with a root
// object.
template <class Build>
void Register(const std::string& storyName, Build build) {
    // The builder is captured by value because the stored function outlives this call.
    Engine::TemplateRegistry::Register(DateDilemmas::TemplateAddress(storyName), [build](GameObject& root) {
        // The builder runs first, since the check below must see a camera or flag that the builder
        // itself put on the root or under it.
        build(root);
        // A game with no camera of its own is all interface: it stays where the restaurant's screen is
        // instead of being moved aside like a board in the world.
        if (!root.GetComponentInChildren<MiniGameCameraProvider>(true) && !root.GetComponent<UIOnlyMiniGameFlag>())
            root.AddComponent<UIOnlyMiniGameFlag>();
    });
}

// A world game with no camera of its own gets one over its board, stacked on the restaurant's.
void OverlayCamera(GameObject& root, const std::string& name) {
    MiniGameStandAlone::OverlayCamera(&root, name, {0, 0, -10}, 5.4f, nullptr);
}

// Creates a handler of type T on an object of its own below the parent, appends it to the given
// list and returns it typed, so the caller can set fields that only this handler has. The parent
// must not be null, as its transform is taken at once.
template <class T>
T* Add(GameObject* parent, std::vector<DatingDilemmaStoryHandler*>& handlers) {
    // The object starts without a name because StoryName() can be asked only once the component
    // exists.
    auto* handler = GameObject::Create("", &parent->GetTransform())->AddComponent<T>();
    handler->GetGameObject()->SetName(handler->StoryName());
    // For the story "Spider" this gives "Dilemmas/Spider". It has to be set before OnSceneLoaded
    // runs, because an empty list there means that there is nothing to load.
    handler->assetsToLoad = {DateDilemmas::TemplateAddress(handler->StoryName())};
    handlers.push_back(handler);
    return handler;
}
} // namespace

// Each name here must equal the StoryName() of its handler, character for character, since both
// sides build the address from it. With a different spelling the handler would ask for an address
// that has no template, and its story would have no game to play.
void DateDilemmas::RegisterTemplates() {
    Register("Childhood Memories",
             [](GameObject& root) { ChildhoodMemoriesMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Chocolate Box", [](GameObject& root) { ChocolateBoxMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Choose A Movie",
             [](GameObject& root) { ChooseAMovieMiniGameSubScene::BuildGame(GameCanvas(root), nullptr); });
    Register("Compliment the Chef",
             [](GameObject& root) { ComplimentTheChefMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Dessert Trolley", [](GameObject& root) { DessertTrolleyMiniGameSubScene::BuildGame(GameCanvas(root)); });
    // This board is built straight under the root without a canvas, so it needs the overlay camera
    // to be drawn over the restaurant.
    Register("Divide the Dessert", [](GameObject& root) {
        DivideTheDessertMiniGameSubScene::BuildGame(&root.GetTransform());
        OverlayCamera(root, "DivideTheDessertCamera");
    });
    // Story and game names need not agree: this story plays the tile-crossing game, and others
    // below reuse a photofit and a food-flinging game. Only the story name goes into the address.
    Register("Ex Partner", [](GameObject& root) { CrossTheTilesMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Find in Picture", [](GameObject& root) { FindInPictureMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Find in the Dark", [](GameObject& root) { FindInTheDarkMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Flirting Game", [](GameObject& root) { FlirtingMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Menu Game", [](GameObject& root) { MenuMiniGameSubScene::BuildGame(GameCanvas(root), nullptr); });
    // Games that take the root itself skip GameCanvas, so neither the sorting order nor the canvas
    // fit is applied to them here.
    Register("Perfume Game", [](GameObject& root) { PerfumeMiniGameSubScene::BuildGame(&root, nullptr); });
    Register("Remember the Name", [](GameObject& root) { RememberNameGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Remember the Customer", [](GameObject& root) { PhotofitMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Ring the Taxi", [](GameObject& root) { RingTaxiMiniGameSubScene::BuildGame(&root, nullptr); });
    Register("Rose or Knickers", [](GameObject& root) { RoseOrKnickersMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Ruined Clothes", [](GameObject& root) { RuinedClothesMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Share the Meal", [](GameObject& root) { FlingFoodMiniGameSubScene::BuildGame(&root); });
    Register("Spider", [](GameObject& root) { SpiderMiniGameSubScene::BuildGame(&root); });
    Register("Split the Bill", [](GameObject& root) {
        // This game needs both parts: a board under the root and an interface on its own canvas.
        // The canvas is created while the arguments are evaluated, so it exists before the builder
        // starts.
        SplitTheBillMiniGameSubScene::BuildGame(&root.GetTransform(), GameCanvas(root));
        OverlayCamera(root, "SplitTheBillCamera");
    });
    Register("Spot the Difference",
             [](GameObject& root) { SpotTheDifferenceMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Spot the Waiter", [](GameObject& root) { SpotTheWaiterMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Stifle the Fart", [](GameObject& root) { StifleTheFartMiniGameSubScene::BuildGame(GameCanvas(root)); });
    Register("Selfie", [](GameObject& root) { TakeSelfieMiniGameSubScene::BuildGame(&root); });
    Register("Tip the Waiter", [](GameObject& root) {
        TipTheWaiterMiniGameSubScene::BuildGame(GameCanvas(root));
        // A pad player starts on the first amount and moves between the amounts and the hint.
        for (auto* button : root.GetComponentsInChildren<Engine::UI::Button>(true))
            if (button->GetGameObject()->Name() == "Choice1" &&
                !button->GetGameObject()->GetComponent<UISelectableCandidate>())
                button->GetGameObject()->AddComponent<UISelectableCandidate>();
    });
}

// Registers the templates, creates the handlers and passes them to the restaurant. The result
// lists every handler, the menu's included. Each call creates a new set of handler objects, so
// calling it twice for the same root would leave two sets under it.
std::vector<DatingDilemmaStoryHandler*> DateDilemmas::AddHandlers(GameObject* restaurantRoot,
                                                                  RestaurantSubSceneRoot* restaurant) {
    RegisterTemplates();
    std::vector<DatingDilemmaStoryHandler*> handlers;
    // Without a root there is nothing to attach handlers to, so the caller gets an empty list; the
    // templates stay registered.
    if (!restaurantRoot) return handlers;
    GameObject* holder = GameObject::Create("DilemmaHandlers", &restaurantRoot->GetTransform());
    Add<ChildhoodMemoriesDilemmaHandler>(holder, handlers);
    Add<ChocolateBoxDilemmaHandler>(holder, handlers);
    Add<ChooseAMovieDilemmaHandler>(holder, handlers);
    Add<ComplimentTheChefDilemmaHandler>(holder, handlers);
    Add<DessertTrolleyDilemmaHandler>(holder, handlers);
    // The returned pointer is kept because this handler also needs three plate sprites, one per
    // difficulty. They differ in name and first colour and share the white second one.
    auto* divide = Add<DivideTheDessertDilemmaHandler>(holder, handlers);
    const Platform::Color plate{1, 1, 1, 1};
    divide->easyDessertSprite = MiniGameUi::RoundSprite("DessertPlateEasy", "", {0.95f, 0.75f, 0.8f, 1}, plate);
    divide->mediumDessertSprite = MiniGameUi::RoundSprite("DessertPlateMedium", "", {0.55f, 0.35f, 0.2f, 1}, plate);
    divide->hardDessertSprite = MiniGameUi::RoundSprite("DessertPlateHard", "", {0.9f, 0.85f, 0.4f, 1}, plate);
    Add<ExPartnerDilemmaHandler>(holder, handlers);
    Add<FindInPictureDilemmaHandler>(holder, handlers);
    Add<FindInTheDarkDilemmaHandler>(holder, handlers);
    Add<FlirtingDilemmaHandler>(holder, handlers);
    Add<PerfumeDilemmaHandler>(holder, handlers);
    Add<RememberNameDilemmaHandler>(holder, handlers);
    Add<RememberTheCustomerDilemmaHandler>(holder, handlers);
    Add<RingTaxiDilemmaHandler>(holder, handlers);
    Add<RoseOrKnickersDilemmaHandler>(holder, handlers);
    Add<RuinedClothesDilemmaHandler>(holder, handlers);
    Add<ShareTheMealDilemmaHandler>(holder, handlers);
    Add<SpiderDilemmaHandler>(holder, handlers);
    Add<SplitTheBillDilemmaHandler>(holder, handlers);
    Add<SpotTheDifferenceDilemmaHandler>(holder, handlers);
    Add<SpotTheWaiterDilemmaHandler>(holder, handlers);
    Add<StifleTheFartDilemmaHandler>(holder, handlers);
    Add<TakeSelfieDilemmaHandler>(holder, handlers);
    Add<TipTheWaiterDilemmaHandler>(holder, handlers);
    // The copy is taken before the menu handler is added, so the menu ends up in the returned list
    // but not in the rotation. With the 24 handlers above, the rotation holds 24 and the result
    // 25.
    std::vector<DatingDilemmaStoryHandler*> all = handlers;
    auto* menu = Add<MenuDilemmaHandler>(holder, all);
    if (restaurant) {
        // A vector of derived pointers does not convert to a vector of base pointers, so the
        // rotation is built element by element from the iterators.
        std::vector<RestaurantDilemmaHandler*> rotation(handlers.begin(), handlers.end());
        restaurant->SetDilemmaHandlers(rotation, menu);
    }
    return all;
}

} // namespace QOVA
