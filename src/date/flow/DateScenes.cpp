/*
 * Builds the scenes of a date in code and registers them by name, so that a scene is put together
 * when its builder is called. DateScenes::Register is the entry point: it ties the scene names to
 * their builders, the street templates to their venues, and the venues' scene sets to the assets
 * from Restaurants(). The three builders here share one pattern: create a root and switch it off,
 * hang objects and components below it, hand their pointers over in a Parts struct, then switch
 * the root on. Only the restaurant background depends on the game state, since it is dressed for
 * the current date's venue.
 */
#include "date/flow/DateScenes.h"

#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "date/analysis/PostDateAnalysisScene.h"
#include "date/flow/DateArt.h"
#include "date/flow/DateSceneRoot.h"
#include "date/flow/DiningSetup.h"
#include "date/flow/GiftSpriteRegistry.h"
#include "date/flow/RandomSpriteColor.h"
#include "date/flow/RestaurantBackgroundCharacterColorAdjuster.h"
#include "date/flow/RestaurantBackgroundSubSceneRoot.h"
#include "date/flow/RestaurantGift.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/flow/TaxiArriveSubSceneRoot.h"
#include "date/flow/DateResultScenes.h"
#include "date/flow/TaxiHomeScene.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "engine/TemplateRegistry.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "model/dates/DateVenueHelper.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "shell/PlayableSceneData.h"
#include "shell/PrototypeNodeChooser.h"
#include "shell/ShellScenes.h"
#include "shell/ShellSprites.h"
#include "shell/SceneRef.h"
#include "shell/loading/UIFullscreenTransition.h"
#include "shell/loading/UITransition.h"
#include "ui/UIButton.h"
#include "ui/UIFader.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
using Platform::Vector2;
using Art = PhysicsGameArt;

// Gives Unknown when there is no game state or no date, so the caller gets a value without
// touching a null state.
Model::DateVenue CurrentVenue() {
    const auto& state = Model::GameState::Current();
    return state && state->Date ? state->Date->Venue : Model::DateVenue::Unknown;
}


// These two names are keys with two users: Register files the street builders under them and
// Restaurants() writes them into the assets. Build them only here, or an asset could name a
// template that was never registered.
std::string ArriveTemplate(Model::DateVenue venue) { return "Date/TaxiArriveBackground_" + VenueName(venue); }
std::string HomeTemplate(Model::DateVenue venue) { return "Date/TaxiHomeBackground_" + VenueName(venue); }

// Writes a one-track clip as JSON text and parses it. From -16 to -3.5 in 2 seconds gives the keys
// [0, -16.000000] and [2.000000, -3.500000] on position.x. The name goes into the text as it is,
// so it must hold no quotes or backslashes.
Engine::AnimationClipPtr DriveClip(const std::string& name, float from, float to, float seconds) {
    std::string json = R"({"name": ")" + name + R"(", "length": )" + std::to_string(seconds) +
                       R"(, "wrap": "once", "tracks": [{"path": "", "property": "position.x", "keys": [[0, )" +
                       std::to_string(from) + "], [" + std::to_string(seconds) + ", " + std::to_string(to) + "]]}]}";
    std::string error;
    auto clip = Engine::AnimationClip::FromJson(json, &error);
    // A failed parse is logged and the null clip returned. Both uses below test for it and skip
    // AddClip, so the scene is still built, with a car that has no drive.
    if (!clip) Platform::Log::Error("[TaxiArrive] clip " + name + ": " + error);
    return clip;
}

void BuildDateScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(DateScenes::DateScene, scene);
    // Off until SetParts has run below, so DateSceneRoot does not go live with its parts still
    // null.
    root->SetActive(false);
    MiniGameStandAlone::MainCamera(root, {0, 0, -10})->orthographicSize = 5.4f;
    GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    canvas->GetComponent<Engine::UI::Canvas>()->sortingOrder = 200;
    DateSceneRoot::Parts parts;
    // The hearts between a result screen and the analysis.
    auto* hearts = MiniGameUi::Rect(canvas, "Hearts", {0, 0}, {1920, 1080})->GetGameObject();
    auto* transition = hearts->AddComponent<UITransition>();
    std::vector<GameObject*> heartObjects;
    // Four corners, then the centre. The order matters, because the loop picks the size by index.
    const Vector2 spots[] = {{-560, 300}, {560, -300}, {560, 300}, {-560, -300}, {0, 0}};
    for (int i = 0; i < 5; ++i) {
        // Index 4 is the centre heart, at 2200 twice as large as the corner ones at 1100.
        float size = i == 4 ? 2200 : 1100;
        auto* heart = MiniGameUi::Panel(hearts, "Heart", spots[i], {size, size}, Color::White());
        heart->sprite = ShellSprites::Get("UI_Heart");
        // The hearts are only for show, so they must not catch taps.
        heart->raycastTarget = false;
        // Flat in x and y, so a heart shows nothing until it is scaled up.
        heart->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});
        heartObjects.push_back(heart->GetGameObject());
    }
    transition->SetHearts(heartObjects);
    hearts->SetActive(false);
    parts.transition = transition;
    auto* panel = MiniGameUi::Panel(canvas, "FullscreenPanel", {0, 0}, {1920, 1080}, {0.36f, 0.08f, 0.24f, 1});
    panel->raycastTarget = false;
    auto* group = panel->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    auto* fullscreen = panel->GetGameObject()->AddComponent<UIFullscreenTransition>();
    fullscreen->SetGroup(group);
    panel->GetGameObject()->SetActive(false);
    parts.fullscreenTransition = fullscreen;
    GameObject* faderObject = MiniGameUi::Rect(canvas, "Fader", {0, 0}, {1920, 1080})->GetGameObject();
    parts.fader = UIWidgetTemplates::BuildFader(*faderObject);
    // Looked up when the scene is built, not when the scenes are registered, so the main menu's
    // set may be registered later than the date's.
    parts.mainMenuCompleteScene = PlayableSceneData::Find(ShellScenes::MainMenuSet);
    auto* dateRoot = root->AddComponent<DateSceneRoot>();
    dateRoot->SetParts(parts);
    root->SetActive(true);
}

void BuildTaxiArrive(Engine::Scene& scene) {
    MiniGameTuningReader reader("[TaxiArrive] ", "tuning/TaxiArrive.json");
    TaxiArriveSubSceneRoot::Parts parts;
    // Each time becomes its clip's length and the time of the second key, so it has to stay above
    // zero.
    float taxiSeconds = 2.0f, carSeconds = 2.5f;
    reader.Point("passingCarInitialDelay", parts.passingCarInitialDelay);
    reader.Point("passingCarDelay", parts.passingCarDelay);
    reader.Number("taxiDriveSeconds", taxiSeconds, 0.1f, 10);
    reader.Number("passingCarSeconds", carSeconds, 0.1f, 10);
    // Puts both delay ranges in order, within 0 to 60. A tuned {8, 3} becomes {8, 8}, and {-2, 90}
    // becomes {0, 60}.
    for (auto* range : {&parts.passingCarInitialDelay, &parts.passingCarDelay}) {
        range->x = std::clamp(range->x, 0.0f, 60.0f);
        // Uses the x clamped just above as the lower bound, so the range cannot be upside down. It
        // also keeps the bounds valid for std::clamp, as x is at most 60 by now.
        range->y = std::clamp(range->y, range->x, 60.0f);
    }

    GameObject* root = GameObject::Create(DateScenes::TaxiArriveScene, scene);
    root->SetActive(false);
    // Left empty here and handed to the scene root below as sceneParentGO.
    GameObject* backgroundParent = GameObject::Create("Background", &root->GetTransform());

    GameObject* clientSpot = GameObject::Create("ClientSpot", &root->GetTransform());
    clientSpot->GetTransform().SetLocalPosition({1.5f, -3.2f, 0});
    SceneCharacter* client = SceneCharacterBuilder::Create(&clientSpot->GetTransform(), "Client");

    GameObject* taxi = DateArt::BuildCar(root, "Taxi", true);
    // The x is also where the taxi's drive clip ends, so change the two together. Without a clip
    // the taxi simply stands here.
    taxi->GetTransform().SetLocalPosition({-3.5f, -4.6f, 0});
    auto* taxiAnimation = taxi->AddComponent<Engine::Animation>();
    if (auto clip = DriveClip(TaxiArriveSubSceneRoot::TaxiClip, -16, -3.5f, taxiSeconds))
        taxiAnimation->AddClip(clip, TaxiArriveSubSceneRoot::TaxiClip);
    // A child of the taxi, so it follows the drive without a clip of its own.
    GameObject* reflection = DateArt::BuildCar(taxi, "TaxiReflection", true);
    // The negative y turns the copy upside down and squashes it to 60 percent of its height.
    reflection->GetTransform().SetLocalScale({1, -0.6f, 1});
    reflection->GetTransform().SetLocalPosition({0, 0.2f, 0});
    for (auto* sprite : reflection->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        sprite->color.a = 0.3f;
        // Lowers the whole copy by the same 20, so its pieces keep their order among themselves: 3
        // and 5 would become -17 and -15.
        sprite->SetSortingOrder(sprite->SortingOrder() - 20);
    }

    GameObject* car = DateArt::BuildCar(root, "PassingCar", false);
    // Waits at the x where its clip starts. The clip then covers 32 units, from -16 to 16, which
    // at the default 2.5 seconds averages 12.8 units a second.
    car->GetTransform().SetLocalPosition({-16, -5.9f, 0});
    for (auto* sprite : car->GetComponentsInChildren<Engine::SpriteRenderer>(true)) sprite->SetSortingLayerName("Foreground");
    auto* carAnimation = car->AddComponent<Engine::Animation>();
    if (auto clip = DriveClip(TaxiArriveSubSceneRoot::PassingCarClip, -16, 16, carSeconds))
        carAnimation->AddClip(clip, TaxiArriveSubSceneRoot::PassingCarClip);
    auto* carColour = car->AddComponent<RandomSpriteColor>();
    // The paintwork is found by name, so the car art must keep a sprite object called "Body" for
    // the random colour to reach it.
    for (auto* sprite : car->GetComponentsInChildren<Engine::SpriteRenderer>(true))
        if (sprite->GetGameObject()->Name() == "Body") carColour->SetSpriteRenderer(sprite);
    carColour->colors = {{0.2f, 0.45f, 0.85f, 1}, {0.2f, 0.7f, 0.35f, 1}, {0.6f, 0.3f, 0.7f, 1}, {0.9f, 0.5f, 0.15f, 1}};

    GameObject* rain = DateArt::BuildRain(root);
    parts.taxiAnimation = taxiAnimation;
    parts.passingCarAnimation = carAnimation;
    parts.passingCarRandomColor = carColour;
    parts.rainGO = rain;
    parts.taxiReflectionGO = reflection;

    auto* arrive = root->AddComponent<TaxiArriveSubSceneRoot>();
    // The root takes two sets of parts, the outside-restaurant ones and the taxi's own. Both go in
    // before it is switched on.
    OutsideRestaurantSubSceneRoot::Parts outside;
    outside.clientCharacter = client;
    outside.sceneParentGO = backgroundParent;
    // The whole list goes in, not one venue's asset, as nothing in this scene is built for a
    // particular venue.
    outside.restaurants = DateScenes::Restaurants();
    arrive->SetOutsideParts(outside);
    arrive->SetParts(parts);
    PrototypeNodeChooser::PlaceIn(*root);
    root->SetActive(true);
}

// Lays one place at the table, with positions relative to the parent. The finished setup comes
// back through `out`, so the caller can have a field of its parts filled directly.
void BuildDining(GameObject* parent, const std::string& name, Vector2 at, Model::DateVenue venue, DiningSetup*& out) {
    GameObject* place = GameObject::Create(name, &parent->GetTransform());
    place->GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto* dining = place->AddComponent<DiningSetup>();
    DiningSetup::Parts p;
    // Crockery is drawn at order 10, cutlery at 11 and food at 12, so food lies on its plate or in
    // its bowl.
    p.plate = Art::AddArt(place, "Plate", DateArt::Crockery(venue, "plate"), {2, 1.2f}, Color::White(), 10);
    p.bowl = Art::AddArt(place, "Bowl", DateArt::Crockery(venue, "bowl"), {2, 1.4f}, Color::White(), 10);
    p.dessertPlate =
        Art::AddArt(place, "DessertPlate", DateArt::Crockery(venue, "dessertPlate"), {2, 1.2f}, Color::White(), 10);
    p.knifeAndFork =
        Art::AddArt(place, "KnifeAndFork", DateArt::Crockery(venue, "knifeAndFork"), {0.6f, 1}, Color::White(), 11, {1.4f, 0});
    p.spoon = Art::AddArt(place, "Spoon", DateArt::Crockery(venue, "spoon"), {0.4f, 1}, Color::White(), 11, {1.3f, 0});
    // The three food sprites start with no picture; only their size and place are fixed here.
    p.foodOnPlate = Art::AddArt(place, "FoodOnPlate", nullptr, {1.3f, 0.7f}, Color::White(), 12, {0, 0.05f});
    p.foodInBowl = Art::AddArt(place, "FoodInBowl", nullptr, {1.1f, 0.5f}, Color::White(), 12, {0, 0.25f});
    p.dessert = Art::AddArt(place, "Dessert", nullptr, {0.9f, 0.6f}, Color::White(), 12, {0, 0.1f});
    dining->SetParts(p);
    // Has to follow SetParts, which gives the setup the pieces to hide.
    dining->HideAll();
    out = dining;
}

void BuildRestaurantBackground(Engine::Scene& scene) {
    // Read once, at build time. A venue chosen later does not change a room that is already built.
    const Model::DateVenue venue = CurrentVenue();
    GameObject* root = GameObject::Create(DateScenes::RestaurantBackgroundScene, scene);
    root->SetActive(false);
    Color venueColour = DateArt::VenueColour(venue);
    // The backdrop pieces share one sorting layer, so only the order separates them: wall -100,
    // panelling -5, floor -4. Anything meant to pass between wall and panelling needs an order
    // between -100 and -5 in that layer.
    auto back = [&](const std::string& name, Vector2 size, Color c, int order, Vector2 at) {
        Art::AddArt(root, name, Art::Square(), size, c, order, at)->SetSortingLayerName("Background");
    };
    // Lifts the venue's colour towards a pale shade: a channel of 0 becomes 0.3 and one of 1
    // becomes 0.9. The panelling takes 70 percent of the same channel and so comes out darker; 0.5
    // gives 0.6 on the wall and 0.35 on the panelling.
    back("Wall", {40, 14}, {venueColour.r * 0.6f + 0.3f, venueColour.g * 0.6f + 0.3f, venueColour.b * 0.6f + 0.3f, 1},
         -100, {0, 1});
    // The panelling (and the floor over its foot) stands in front of the staff walking along the
    // wall, drawn between the wall and it, and behind the diners at their tables.
    back("Panelling", {40, 2.5f}, {venueColour.r * 0.7f, venueColour.g * 0.7f, venueColour.b * 0.7f, 1}, -5, {0, -2.5f});
    back("Floor", {40, 4}, {0.45f, 0.3f, 0.2f, 1}, -4, {0, -5});
    // The table in front of the couple, dressed for the venue.
    GameObject* table = GameObject::Create("Table", &root->GetTransform());
    table->GetTransform().SetLocalPosition({0, -3.6f, 0});
    // Everything on the table shares the Foreground layer and stacks by order: cloth 5, runner 6,
    // the places 10 to 12, the gift 20 and 21.
    auto* cloth = Art::AddArt(table, "Cloth", Art::Square(), {9, 2.2f}, {0.97f, 0.96f, 0.92f, 1}, 5);
    cloth->SetSortingLayerName("Foreground");
    Art::AddArt(table, "Runner", Art::Square(), {1.2f, 2.2f}, venueColour, 6)->SetSortingLayerName("Foreground");
    RestaurantBackgroundSubSceneRoot::Parts parts;
    // The room has space at the back for a member of staff to walk about.
    parts.hasBackgroundStaffCharacter = true;
    // Both places mirror each other around the table's centre. Their 0.4 is added to the table's
    // -3.6, so they stand at y -3.2 in the scene.
    BuildDining(table, "ClientDining", {-2.8f, 0.4f}, venue, parts.clientDining);
    BuildDining(table, "CandidateDining", {2.8f, 0.4f}, venue, parts.candidateDining);
    // BuildDining sets orders but no layer. Orders compare only within one layer, so the places
    // must join the cloth's layer for their 10 to count against its 5.
    for (auto* dining : {parts.clientDining, parts.candidateDining})
        for (auto* sprite : dining->GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true))
            sprite->SetSortingLayerName("Foreground");
    // The table alone is enough, as the cloth, the places and the gift all hang below it.
    parts.foregroundObjects = {table};

    GameObject* giftObject = GameObject::Create("Gift", &table->GetTransform());
    giftObject->GetTransform().SetLocalPosition({0, 0.9f, 0});
    auto* box = Art::AddArt(giftObject, "GiftBox", DateArt::GiftBox(), {1.2f, 1.2f}, Color::White(), 20);
    auto* item = Art::AddArt(giftObject, "GiftItem", nullptr, {1, 1}, Color::White(), 21);
    for (auto* sprite : {box, item}) sprite->SetSortingLayerName("Foreground");
    // Starts empty and stays so when there is no gifts table. Row 0 is passed over, and a row with
    // no cells is skipped because its first cell is read both as the key and to pick the sprite.
    auto registry = std::make_shared<GiftSpriteRegistry>();
    if (auto gifts = SpreadsheetDatabase::Instance().GetTable("gifts"))
        for (int row = 1; row < gifts->Length(); ++row)
            if (!gifts->Item(row).empty())
                registry->entries.push_back({gifts->Item(row)[0], DateArt::Gift(gifts->Item(row)[0])});
    auto* gift = giftObject->AddComponent<RestaurantGift>();
    RestaurantGift::Parts giftParts;
    giftParts.giftBox = box->GetGameObject();
    giftParts.giftItem = item;
    giftParts.registry = registry;
    giftParts.animation = giftObject->AddComponent<Engine::Animation>();
    // The box and the item are both children of this object, so scaling it scales them together.
    giftParts.scaleParent = giftObject;
    gift->SetParts(giftParts);
    // Follows SetParts, so the gift knows its box and item before it is told to hide.
    gift->Hide();
    parts.gift = gift;

    // The venue's dishes, registered in its atlas for the restaurant and the dilemmas.
    if (auto food = SpreadsheetDatabase::Instance().GetTable(Model::DateVenueHelper::DateVenueToFoodSheet(venue))) {
        // A negative column ends the loop before its first row, so a sheet without that heading
        // registers no dishes. Rows too short to reach the column are passed over: column 3 needs
        // at least four cells.
        int column = food->GetColumnIndexByName("Asset Name");
        for (int row = 1; column >= 0 && row < food->Length(); ++row)
            if (static_cast<int>(food->Item(row).size()) > column)
                Engine::Sprites::Register(DateArt::Food(food->Item(row)[static_cast<std::size_t>(column)]),
                                          DateArt::FoodAtlas(venue));
    }
    // Added last, once `parts` is filled in, and given its parts while the root is still off.
    root->AddComponent<RestaurantBackgroundSubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

void Scene(const char* name, Engine::SceneRegistry::Builder builder) {
    Engine::SceneRegistry::Register(name, std::move(builder));
}
} // namespace

// The set's key, made from the venue alone, so other code can find a venue's set without going
// through its asset.
std::string DateScenes::VenueSetName(Model::DateVenue venue) { return "DateSet_" + VenueName(venue); }

const RestaurantAssetList& DateScenes::Restaurants() {
    // Built on the first call and kept, so later calls return the same list and the same assets.
    static RestaurantAssetList list = [] {
        RestaurantAssetList assets;
        // Venues are the enum values 1 to 15, so venue v sits at index v - 1. Register has a loop
        // with the same bounds; a new venue needs both raised.
        for (int v = 1; v <= 15; ++v) {
            auto venue = static_cast<Model::DateVenue>(v);
            auto asset = std::make_shared<RestaurantAsset>();
            asset->name = "Restaurant" + VenueName(venue);
            asset->key = "#restaurant" + VenueName(venue);
            asset->flag = "Flag_" + VenueName(venue);
            asset->taxiArriveBackgroundObject = ArriveTemplate(venue);
            asset->taxiHomeBackgroundObject = HomeTemplate(venue);
            asset->foodAtlas = DateArt::FoodAtlas(venue);
            // Diners take on a little of the room's colour.
            Color room = DateArt::VenueColour(venue);
            asset->backgroundCharacterContrastAmount = 0.35f;
            // Mixes the room's colour half and half with white, so the tint stays light: a channel
            // of 0.2 gives 0.6, and 0 still gives 0.5.
            asset->backgroundCharacterContrastTint = {0.5f + room.r * 0.5f, 0.5f + room.g * 0.5f, 0.5f + room.b * 0.5f, 1};
            // Names the same eight scenes that Register files. A new date scene has to be added in
            // both places to be part of a venue's set.
            asset->venueScene = std::make_shared<PlayableSceneData>(
                VenueSetName(venue),
                std::vector<SceneRef>{SceneRef(DateScene), SceneRef(TaxiArriveScene), SceneRef(RestaurantScene),
                                      SceneRef(RestaurantBackgroundScene), SceneRef(TaxiHomeScene),
                                      SceneRef(DateFailedScene), SceneRef(DateSuccessScene),
                                      SceneRef(PostDateAnalysisScene)});
            assets.push_back(asset);
        }
        return assets;
    }();
    return list;
}

std::shared_ptr<const PlayableSceneData> DateScenes::AfterDateSet(bool matched) {
    // Asks whether the set is there before fetching it. An unmatched date with no agency set
    // registered therefore falls through to the main menu, like a match.
    if (!matched && PlayableSceneData::Contains(AgencySet)) return PlayableSceneData::Find(AgencySet);
    return PlayableSceneData::Find(ShellScenes::MainMenuSet);
}

void DateScenes::Register() {
    Scene(DateScene, BuildDateScene);
    Scene(TaxiArriveScene, BuildTaxiArrive);
    Scene(RestaurantBackgroundScene, BuildRestaurantBackground);
    Scene(RestaurantScene, RestaurantSubSceneRoot::BuildScene);
    // The builders wrapped in lambdas also need the scene's name, while the registry's builder is
    // called with the scene alone.
    Scene(TaxiHomeScene, [](Engine::Scene& s) {
        BuildTaxiHomeScene(s, TaxiHomeScene);
    });
    Scene(DateFailedScene, [](Engine::Scene& s) {
        BuildDateFailedScene(s, DateFailedScene);
    });
    Scene(DateSuccessScene, [](Engine::Scene& s) {
        BuildDateSuccessScene(s, DateSuccessScene);
    });
    Scene(PostDateAnalysisScene, [](Engine::Scene& s) {
        DateAnalysis::BuildPostDateAnalysisScene(s, PostDateAnalysisScene);
    });
    for (int v = 1; v <= 15; ++v) {
        auto venue = static_cast<Model::DateVenue>(v);
        // The venue is captured by value because the builder runs long after this loop variable is
        // gone. Arrival and home share one street builder and differ only in the last flag.
        Engine::TemplateRegistry::Register(ArriveTemplate(venue), [venue](GameObject& object) {
            DateArt::BuildStreet(&object, venue, false);
        });
        Engine::TemplateRegistry::Register(HomeTemplate(venue), [venue](GameObject& object) {
            DateArt::BuildStreet(&object, venue, true);
        });
    }
    // Builds the asset list here, unless something has asked for it earlier.
    for (const auto& asset : Restaurants()) PlayableSceneData::Register(asset->venueScene);
}

} // namespace QOVA
