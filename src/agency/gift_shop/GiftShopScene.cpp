/*
 * Builds the gift shop's object tree in code: wall, vending machines, taxi and client in the
 * world, then a canvas whose panel holds the list and the popup. Pointers to the finished objects
 * are gathered in Parts structs and handed to the components, with the sub-scene root last. The
 * tree stays inactive until that wiring is done. Captions and the "gifts" table are read during
 * the build, so both should be available before it runs; without the table the machines show
 * coloured discs and the sprite registry stays empty. Gift rows are not made here: the list
 * receives MakeRow and can call it later.
 */
#include "agency/gift_shop/GiftShopScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "agency/gift_shop/GiftShop.h"
#include "agency/salon/SalonWidgets.h"
#include "characters/SceneCharacter.h"
#include "characters/SceneCharacterBuilder.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "date/flow/DateArt.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextBlock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;
namespace Ui = MiniGameUi;
using Art = PhysicsGameArt;

// The remainder lets the six colours repeat, so 7 gives the same colour as 1. The index must not
// be negative, since the remainder would then be negative too and fall outside the array.
Color DateArtColour(int i) {
    static const Color colours[] = {{0.9f, 0.3f, 0.35f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.4f, 0.7f, 0.95f, 1},
                                    {0.6f, 0.4f, 0.85f, 1}, {0.4f, 0.8f, 0.45f, 1},  {0.95f, 0.5f, 0.75f, 1}};
    return colours[i % 6];
}

using SalonUi::kGrey;
using SalonUi::kGreyEdge;
using SalonUi::kPink;
using SalonUi::kPinkEdge;
using SalonUi::kCoin;

// Makes a small round badge with a caption, used for the sort arrows. It is no raycast target, so
// a click on the arrow is left to the button beneath it.
GameObject* Marker(GameObject* parent, const std::string& name, Vector2 at, const std::string& caption) {
    auto* image = Ui::Panel(parent, name, at, {40, 40}, Color::White());
    image->raycastTarget = false;
    image->sprite = Ui::RoundSprite("GiftShop" + name, caption, Ui::Ink, Color::White());
    return image->GetGameObject();
}

GiftListItemUI* MakeRow(GameObject* container) {
    // Counted before the new button is added, so the first row gets 0. Even numbers go left and
    // odd ones right, with a step of 100 down after each pair: index 5 lands at x 230, y 200 - 100
    // * 2 = 0. A child in the container that is not a row would shift the rows after it.
    const int index = container->GetTransform().ChildCount();
    const Vector2 at{index % 2 == 0 ? -230.0f : 230.0f, 200.0f - 100.0f * static_cast<float>(index / 2)};
    UIButton* button = Ui::Button(container, "Gift" + std::to_string(index), at, {440, 88}, Color::White(), kGreyEdge);
    GameObject* object = button->GetGameObject();
    // The row has its own name text, so the button's built-in caption is hidden and then detached,
    // leaving the button without a label to work on.
    if (button->Label()) button->Label()->GetGameObject()->SetActive(false);
    button->SetLabel(nullptr);
    GiftListItemUI::Parts parts;
    parts.button = button;
    parts.icon = Ui::Panel(object, "Icon", {-175, 0}, {80, 80}, Color::White());
    parts.icon->raycastTarget = false;
    parts.name = Ui::Text(object, "Name", {-20, 0}, {220, 80}, 30, Ui::Ink, Engine::TextAlignment::Left);
    parts.coin = Ui::Panel(object, "Coin", {120, 0}, {44, 44}, Color::White())->GetGameObject();
    parts.coin->GetComponent<Engine::UI::Image>()->sprite = Ui::RoundSprite("ShopCoin", "c", kCoin, Ui::Ink);
    parts.coin->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    parts.price = Ui::Text(object, "Price", {180, 0}, {76, 60}, 32, Ui::Ink);
    parts.price->bold = true;
    // The box spans x 120 to 210 and the price 142 to 218, so they overlap and only one should
    // show at a time. Both are left active here, along with the coin; the choice falls to the code
    // that fills the row.
    parts.ownedBox = Ui::Panel(object, "Owned", {165, 0}, {90, 60}, {0.1f, 0.4f, 0.2f, 1})->GetGameObject();
    parts.ownedBox->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    parts.ownedCount = Ui::Text(parts.ownedBox, "Count", {0, 0}, {86, 56}, 32, Color::White());
    parts.ownedCount->bold = true;
    auto* row = object->AddComponent<GiftListItemUI>();
    row->SetParts(parts);
    return row;
}

// Both arrows are created active, one above the other at the button's right end. Showing the one
// that matches the sort direction is left to the list, which gets them in the returned struct.
GiftShopListUI::SortButton SortButton(GameObject* parent, const char* name, Vector2 at, const char* captionKey) {
    GiftShopListUI::SortButton sort;
    sort.button = Ui::Button(parent, name, at, {260, 80}, kGrey, kGreyEdge, GameText::GetString(captionKey), 34);
    sort.up = Marker(sort.button->GetGameObject(), std::string(name) + "Up", {105, 15}, "^");
    sort.down = Marker(sort.button->GetGameObject(), std::string(name) + "Down", {105, -18}, "v");
    return sort;
}
} // namespace

void BuildGiftShopScene(Engine::Scene& scene, const char* name) {
    GameObject* root = GameObject::Create(name, scene);
    // Kept inactive while the tree is built, so the components added below do not start working
    // before SetParts has given them their pointers. The last line of the function switches it on.
    root->SetActive(false);
    // Run by itself the shop brings its own event system; inside the agency it uses the agency's.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    // The same rule holds for the camera: one is made only if no main camera exists yet.
    if (!Engine::Camera::Main()) MiniGameStandAlone::MainCamera(root, {0, 0, -10});
    GiftShopSubSceneRoot::Parts parts;
    // The shop itself is drawn in the world, behind the client and the list.
    GameObject* world = GameObject::Create("Shop", &root->GetTransform());
    // The last number sets the drawing order, and higher is nearer the front: the wall at -100,
    // the machines at -90 to -88, the floor at 49 and the taxi at 50 to 52. New art has to fit
    // between these.
    parts.wall = Art::AddArt(world, "Wall", Art::Square(), {20, 11}, {0.55f, 0.78f, 0.72f, 1}, -100);
    // The shop's front edge, drawn over the client (under the taxi) so that where the figure ends
    // is hidden behind it.
    Art::AddArt(world, "Floor", Art::Square(), {20, 2}, {0.45f, 0.35f, 0.3f, 1}, 49, {0, -4.4f});
    // The vending machine: plain for cheap gifts, gold for the deluxe range, each showing its gifts.
    auto machine = [&](const char* objectName, Color body, bool cheap) {
        GameObject* object = GameObject::Create(objectName, &world->GetTransform());
        // Both machines are placed on the same spot and neither is switched off here, so the code
        // that runs the shop has to show just one.
        object->GetTransform().SetLocalPosition({-6.2f, -0.6f, 0});
        Art::AddArt(object, "Body", Art::Square(), {3.8f, 7}, body, -90);
        Art::AddArt(object, "Window", Art::Square(), {3, 3.8f}, {0.85f, 0.95f, 1, 1}, -89, {0, 0.8f});
        std::vector<Engine::SpritePtr> shown;
        if (auto gifts = SpreadsheetDatabase::Instance().GetTable("gifts")) {
            const int asset = gifts->GetColumnIndexByName("asset name"), pricing = gifts->GetColumnIndexByName("pricing");
            // Row 0 is skipped as the heading row. The search ends at six sprites, the number of
            // places in the window, and does not start if either column is missing.
            for (int row = 1; row < gifts->Length() && shown.size() < 6 && asset >= 0 && pricing >= 0; ++row) {
                const auto& cells = gifts->Item(row);
                // A short row is passed over before its cells are read: with the columns at 2 and
                // 5, a row needs at least six cells.
                if (static_cast<int>(cells.size()) <= std::max(asset, pricing) || (cells[pricing] == "1") != cheap) continue;
                // A gift whose icon can't be found takes up no place, so a later row can fill it.
                if (auto sprite = Engine::Sprites::Find("GiftIcons", cells[asset])) shown.push_back(sprite);
            }
        }
        for (int i = 0; i < 6; ++i) {
            // Three columns and two rows; the whole-number division picks the row. Place 4 gives
            // column 1 and row 1, so x is 0 and y is 0.2.
            const Platform::Vector2 at{-0.9f + 0.9f * static_cast<float>(i % 3), 1.8f - 1.6f * static_cast<float>(i / 3)};
            // Fewer than six sprites are repeated in turn: with four, places 4 and 5 show the
            // first and second again. With none, the remainder would divide by zero, so this check
            // has to come first.
            if (!shown.empty())
                Art::AddArt(object, "Item", shown[static_cast<std::size_t>(i) % shown.size()], {0.8f, 0.8f},
                            Color::White(), -88, at);
            else
                Art::AddArt(object, "Item", Art::Circle(), {0.7f, 0.7f}, DateArtColour(i), -88, at);
        }
        return object;
    };
    parts.cheapVendingMachine = machine("CheapVendingMachine", {0.35f, 0.45f, 0.75f, 1}, true);
    parts.deluxeVendingMachine = machine("DeluxeVendingMachine", {0.75f, 0.6f, 0.15f, 1}, false);
    // The taxi's pieces are offsets from this one object, so moving or hiding it takes the whole
    // car along. The wheels sit at -1.2, the lower edge of a body 2.4 high.
    GameObject* taxi = GameObject::Create("Taxi", &world->GetTransform());
    taxi->GetTransform().SetLocalPosition({-3.5f, -3.2f, 0});
    Art::AddArt(taxi, "Body", Art::Square(), {7.6f, 2.4f}, {0.98f, 0.8f, 0.1f, 1}, 50);
    Art::AddArt(taxi, "Cabin", Art::Square(), {4.4f, 1.6f}, {0.98f, 0.8f, 0.1f, 1}, 50, {0, 1.8f});
    Art::AddArt(taxi, "Window", Art::Square(), {3.8f, 1.1f}, {0.7f, 0.85f, 0.95f, 1}, 51, {0, 1.8f});
    Art::AddArt(taxi, "Sign", Art::Square(), {1.4f, 0.5f}, {0.15f, 0.15f, 0.15f, 1}, 51, {0, 2.85f});
    for (float x : {-2.3f, 2.3f})
        Art::AddArt(taxi, "Wheel", Art::Circle(), {1.5f, 1.5f}, {0.15f, 0.15f, 0.15f, 1}, 52, {x, -1.2f});
    parts.taxi = taxi;
    // Hidden from the start; the sub-scene root gets the pointer and can bring it on when needed.
    taxi->SetActive(false);

    GameObject* spot = GameObject::Create("ClientSpot", &root->GetTransform());
    // The floor's top edge is at -4.4 + 1 = -3.4, so a spot at -3.8 lies 0.4 below it. Raising the
    // client or lowering the floor would uncover the figure's lower end.
    spot->GetTransform().SetLocalPosition({-2.5f, -3.8f, 0});
    parts.client = SceneCharacterBuilder::Create(&spot->GetTransform(), "Client");

    GameObject* front = MiniGameStandAlone::Canvas(root);
    front->GetComponent<Engine::UI::Canvas>()->sortingOrder = 20;
    // Sits on the canvas object itself, above both the list and the popup, so one group covers the
    // input of the two.
    parts.mainCanvasGroup = front->AddComponent<Engine::UI::CanvasGroup>();
    auto* panel = Ui::Panel(front, "RootPanel", {420, 0}, {1000, 960}, {0.98f, 0.95f, 0.9f, 0.97f});
    parts.rootPanel = panel->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    GameObject* panelObject = panel->GetGameObject();
    auto* title = Ui::Text(panelObject, "Title", {0, 410}, {900, 90}, 60, Ui::Ink);
    title->bold = true;
    title->SetText(GameText::GetString("#giftShopTitle"));
    parts.deluxeLabel =
        Ui::Panel(panelObject, "Deluxe", {380, 440}, {200, 60}, {0.75f, 0.6f, 0.15f, 1})->GetGameObject();
    Ui::Text(parts.deluxeLabel, "DeluxeText", {0, 0}, {190, 56}, 32, Color::White())
        ->SetText(GameText::GetString("#giftShopDeluxe"));

    // List and popup are siblings filling the same panel, with their back buttons at the same
    // place, so they are meant to be shown in turn. The title belongs to the panel and is not
    // hidden along with the list.
    GameObject* listObject = Ui::Rect(panelObject, "List", {0, 0}, {1000, 960})->GetGameObject();
    GiftShopListUI::Parts list;
    list.byName = SortButton(listObject, "SortName", {-150, 320}, "#giftShopSortName");
    list.byPrice = SortButton(listObject, "SortPrice", {150, 320}, "#giftShopSortPrice");
    // Shares the strip at y 320 with the two sort buttons and overlaps both: it spans x -150 to
    // 150, they span -280 to -20 and 20 to 280. Either the pair or this single button should be
    // visible.
    list.gamepadSortButton = Ui::Button(listObject, "SortPad", {0, 320}, {300, 80}, kGrey, kGreyEdge,
                                        GameText::GetString("#giftShopSort"), 34);
    // Left without a sprite here; the list gets the letter and coin sprites below to fill it with.
    list.gamepadIcon = Ui::Panel(list.gamepadSortButton->GetGameObject(), "Icon", {-110, 0}, {56, 56}, Color::White());
    list.gamepadUp = Marker(list.gamepadSortButton->GetGameObject(), "PadUp", {120, 15}, "^");
    list.gamepadDown = Marker(list.gamepadSortButton->GetGameObject(), "PadDown", {120, -18}, "v");
    list.alphabetSprite = Ui::RoundSprite("GiftShopAlphabet", "A", kPink, Ui::Ink);
    list.coinSprite = Ui::RoundSprite("ShopCoin", "c", kCoin, Ui::Ink);
    list.backButton = Ui::Button(listObject, "ListBack", {-380, 410}, {180, 70}, kGrey, kGreyEdge,
                                 GameText::GetString("#shopBack"), 32);
    list.container = Ui::Rect(listObject, "Rows", {0, 0}, {1000, 700})->GetGameObject();
    list.makeRow = MakeRow;
    list.skipGiftButton = Ui::Button(listObject, "Skip", {0, -410}, {460, 100}, kPink, kPinkEdge,
                                     GameText::GetString("#giftShopSkip"), 40);
    auto* listUi = listObject->AddComponent<GiftShopListUI>();
    listUi->SetParts(list);
    parts.giftListMenu = listUi;

    GameObject* popupObject = Ui::Rect(panelObject, "Popup", {0, 0}, {1000, 960})->GetGameObject();
    GiftShopPopupUI::Parts popup;
    // The title lies outside the popup object, so switching the popup on or off does not affect
    // it; the popup needs this pointer to do so itself.
    popup.screenTitle = title->GetGameObject();
    popup.backButton = Ui::Button(popupObject, "PopupBack", {-380, 410}, {180, 70}, kGrey, kGreyEdge,
                                  GameText::GetString("#shopBack"), 32);
    popup.icon = Ui::Panel(popupObject, "Icon", {0, 220}, {240, 240}, Color::White());
    popup.name = Ui::Text(popupObject, "Name", {0, 50}, {900, 80}, 52, Ui::Ink);
    popup.name->bold = true;
    popup.description = Ui::Text(popupObject, "Description", {0, -70}, {860, 150}, 34, Ui::Ink);
    popup.owned = Ui::Text(popupObject, "Owned", {0, -180}, {600, 60}, 36, Ui::Ink);
    popup.buyButton = Ui::Button(popupObject, "Buy", {0, -320}, {420, 110}, kPink, kPinkEdge,
                                 GameText::GetString("#shopButtonText3"), 44);
    auto* coin = Ui::Panel(popup.buyButton->GetGameObject(), "Coin", {120, 0}, {50, 50}, Color::White());
    coin->sprite = Ui::RoundSprite("ShopCoin", "c", kCoin, Ui::Ink);
    coin->raycastTarget = false;
    // Moves the caption left to make room for the coin and the price, which ends at 175 + 35 =
    // 210, exactly the button's right edge. The button may have no label, hence the check.
    if (auto* label = popup.buyButton->Label())
        label->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({-70, 0});
    popup.price = Ui::Text(popup.buyButton->GetGameObject(), "Price", {175, 0}, {70, 60}, 36, Ui::Ink);
    // Placed on the same spot as the buy button, and both start active, so the popup has to choose
    // which one shows.
    popup.takeButton = Ui::Button(popupObject, "Take", {0, -320}, {520, 110}, {0.6f, 0.88f, 0.62f, 1},
                                  {0.1f, 0.4f, 0.2f, 1}, GameText::GetString("#giftShopTake"), 44);
    auto* popupUi = popupObject->AddComponent<GiftShopPopupUI>();
    popupUi->SetParts(popup);
    // The list is what the player sees first; the popup stays off until it is opened.
    popupObject->SetActive(false);
    parts.giftPopup = popupUi;

    // The gift sprites by their "asset name", drawn as the restaurant draws them.
    auto registry = std::make_shared<GiftSpriteRegistry>();
    if (auto gifts = SpreadsheetDatabase::Instance().GetTable("gifts")) {
        const int column = gifts->GetColumnIndexByName("asset name");
        // Rows too short to reach the column are skipped. A name that occurs twice gets two
        // entries, as nothing here looks for duplicates.
        for (int row = 1; column >= 0 && row < gifts->Length(); ++row)
            if (static_cast<int>(gifts->Item(row).size()) > column) {
                const std::string& asset = gifts->Item(row)[static_cast<std::size_t>(column)];
                registry->entries.push_back({asset, DateArt::Gift(asset)});
            }
    }
    parts.giftRegistry = registry;
    // Comes last because SetParts copies the struct: a pointer filled in after this call would
    // never reach the component.
    root->AddComponent<GiftShopSubSceneRoot>()->SetParts(parts);
    root->SetActive(true);
}

} // namespace QOVA
