/*
 * Builds the unlocks shop and the pins shop entirely in code and registers each builder under its
 * scene's name. A builder creates an inactive root, hangs widgets and components under it, hands
 * each component its Parts and switches the root on last. The item lists start empty: each shop
 * gets a factory function that makes one entry per call and works out its place from the children
 * already in the container. Screens that share an area, such as the shops and the pop-ups, are
 * therefore built up front and left inactive.
 */
#include "agency/shops/ShopScenes.h"

#include <cctype>
#include <functional>
#include <string>
#include <type_traits>

#include "agency/salon/SalonWidgets.h"
#include "agency/shops/BelvyPinsShop.h"
#include "agency/shops/Shop.h"
#include "agency/shops/UnlockShops.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/GameObject.h"
#include "engine/SceneRegistry.h"
#include "engine/render/TextBlock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/text/GameText.h"
#include "shell/ScreenDimImage.h"
#include "shell/pause/UICancelButton.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Model::GameText;
using Platform::Color;
using Platform::Vector2;
namespace Ui = MiniGameUi;

using SalonUi::RectOf;

// The three state styles are shared by list entries, pop-ups, category buttons and pins, so a
// change here recolours both scenes.
const ShopButtonStyle kLocked{{0.35f, 0.35f, 0.4f, 1}, {0.72f, 0.72f, 0.75f, 1}};
const ShopButtonStyle kUnlockable{{0.55f, 0.15f, 0.3f, 1}, {0.98f, 0.55f, 0.7f, 1}};
const ShopButtonStyle kUnlocked{{0.1f, 0.4f, 0.2f, 1}, {0.6f, 0.88f, 0.62f, 1}};
using SalonUi::kCoin;
const Color kPanel{0.98f, 0.95f, 0.9f, 1};

// A distinct disc per item: a short caption on a colour picked from the key.
Engine::SpritePtr ItemIcon(const std::string& key, const std::string& caption) {
    // Seven colours for any number of keys, so two items may share one; the caption helps to tell
    // them apart.
    static const Color colours[] = {{0.9f, 0.3f, 0.3f, 1},  {0.3f, 0.5f, 0.9f, 1},  {0.3f, 0.75f, 0.4f, 1},
                                    {0.85f, 0.6f, 0.2f, 1}, {0.6f, 0.35f, 0.8f, 1}, {0.2f, 0.7f, 0.75f, 1},
                                    {0.8f, 0.4f, 0.6f, 1}};
    // The same key gives the same colour throughout a run. A hash of 16, for example, gives 16 % 7
    // = 2, the green disc. std::hash may differ between standard libraries, so do not rely on a
    // certain key having a certain colour.
    const std::size_t hash = std::hash<std::string>{}(key);
    return Ui::RoundSprite("ShopIcon" + key, caption, colours[hash % std::size(colours)], Color::White());
}

// The table's keys with an icon each, captioned from the "data" column or from the key's letters.
void IconsFromTable(const char* tableName, std::vector<std::string>& keys, std::vector<Engine::SpritePtr>& icons) {
    // Appends to both vectors and never clears them. If the table is missing they stay as they
    // were, and the shop simply gets no icons from it.
    auto table = SpreadsheetDatabase::Instance().GetTable(tableName);
    if (!table) return;
    // A negative index means the column was not found. Without "key" every row is skipped; without
    // "data" only the caption falls back to the key's letters.
    const int keyColumn = table->GetColumnIndexByName("key");
    const int dataColumn = table->GetColumnIndexByName("data");
    // Row 0 is the header, so items start at 1.
    for (int row = 1; row < table->Length(); ++row) {
        const auto& cells = table->Item(row);
        // Rows can be shorter than the header, so the index is checked against each row before it
        // is used.
        if (keyColumn < 0 || keyColumn >= static_cast<int>(cells.size())) continue;
        const std::string& key = cells[static_cast<std::size_t>(keyColumn)];
        std::string caption;
        if (dataColumn >= 0 && dataColumn < static_cast<int>(cells.size()))
            caption = cells[static_cast<std::size_t>(dataColumn)].substr(0, 2);
        // Reached when the column is missing, the row is too short or the cell is empty. The cast
        // to unsigned char matters because std::isupper is undefined for negative char values.
        if (caption.empty()) {
            // "#salonHairColour2" -> "HC": the capitals after the prefix.
            for (std::size_t i = 2; i < key.size(); ++i)
                if (std::isupper(static_cast<unsigned char>(key[i]))) caption += key[i];
            // At most three letters: a key such as "#abcDeFgHiJ" gives "DFH". A key without
            // capitals after its second character leaves the caption empty.
            caption = caption.substr(0, 3);
        }
        // Both vectors grow together, so the icon at an index always belongs to the key at the
        // same index. Skipped rows add to neither.
        keys.push_back(key);
        icons.push_back(ItemIcon(key, caption));
    }
}

// Builds one list entry of the given type and returns its component. The widgets come first and
// the component is added last, when there is a complete Parts to give it. Nothing about an item is
// filled in here; the entry waits for its Setup and state.
template <class Entry>
Entry* MakeEntry(GameObject* container) {
    // Counted before the button is added, so the first entry gets 0. Children left over from an
    // earlier fill would push the new entries down the list.
    const int index = container->GetTransform().ChildCount();
    // Two columns, filled left to right and then down. Index 3 is odd, so x is 450, and 3 / 2 = 1
    // gives y = 300 - 105 = 195. Entries are 860 by 90, which leaves 40 between the columns and 15
    // between the rows.
    const Vector2 at{index % 2 == 0 ? -450.0f : 450.0f, 300.0f - 105.0f * static_cast<float>(index / 2)};
    UIButton* button = Ui::Button(container, "Item" + std::to_string(index), at, {860, 90}, kLocked.face, kLocked.edge);
    GameObject* object = button->GetGameObject();
    // For a salon entry this is the Parts inherited from UIShopButton.
    typename Entry::Parts parts;
    parts.button = button;
    parts.lockedStyle = kLocked;
    parts.unlockableStyle = kUnlockable;
    parts.unlockedStyle = kUnlocked;
    parts.icon = Ui::Panel(object, "Icon", {-380, 0}, {76, 76}, Color::White());
    // The icon lies over the button and must not catch the pointer, or clicks on it would miss the
    // button.
    parts.icon->raycastTarget = false;
    parts.name = Ui::Text(object, "Name", {-60, 0}, {540, 80}, 38, Ui::Ink, Engine::TextAlignment::Left);
    // The entry has its own name text, so the button's caption is hidden and then detached. The
    // order matters: once detached, Label() can no longer be used to hide it.
    if (button->Label()) button->Label()->GetGameObject()->SetActive(false);
    button->SetLabel(nullptr);
    // Lock, price and owned marker share one place and size, so only one of them should be active
    // at a time.
    parts.lock = Ui::Panel(object, "Lock", {320, 0}, {190, 70}, {0.3f, 0.3f, 0.35f, 1})->GetGameObject();
    Ui::Text(parts.lock, "LockText", {-35, 0}, {110, 60}, 30, Color::White())
        ->SetText(GameText::GetString("#shopLevel"));
    parts.levelLabel = Ui::Text(parts.lock, "Level", {55, 0}, {70, 60}, 34, Color::White());
    parts.levelLabel->bold = true;
    parts.priceMarker = Ui::Rect(object, "Price", {320, 0}, {190, 70})->GetGameObject();
    Ui::Panel(parts.priceMarker, "Coin", {-65, 0}, {56, 56}, Color::White())->sprite = Ui::RoundSprite("ShopCoin", "c",
                                                                                                       kCoin, Ui::Ink);
    parts.priceLabel = Ui::Text(parts.priceMarker, "PriceLabel", {30, 0}, {130, 60}, 36, Ui::Ink);
    parts.priceLabel->bold = true;
    parts.unlockedMarker = Ui::Panel(object, "Owned", {320, 0}, {190, 70}, {0.1f, 0.4f, 0.2f, 1})->GetGameObject();
    Ui::Text(parts.unlockedMarker, "OwnedText", {0, 0}, {180, 60}, 30, Color::White())
        ->SetText(GameText::GetString("#shopButtonText1"));
    // On the row's top edge over the price, low enough to stay off the row above.
    parts.newMarker = Ui::Panel(object, "New", {400, 40}, {110, 36}, {0.95f, 0.2f, 0.35f, 1})->GetGameObject();
    // The marker reaches from y 22 to 58 within the entry. The entry's edge is at 45 and the row
    // above starts at 60, so moving it up by more than 2 makes it touch that row.
    Ui::Text(parts.newMarker, "NewText", {0, 0}, {106, 34}, 24, Color::White())
        ->SetText(GameText::GetString("#shopNew"));
    // The price marker is a bare Rect, not a Panel, so it may have no image of its own; hence the
    // test before use.
    for (GameObject* marker : {parts.lock, parts.priceMarker, parts.unlockedMarker, parts.newMarker})
        if (auto* image = marker->GetComponent<Engine::UI::Image>()) image->raycastTarget = false;
    auto* entry = object->template AddComponent<Entry>();
    entry->SetParts(parts);
    // Has to be if constexpr: UIShopButton has no SetSalonParts, so a plain if would not compile
    // for ordinary entries.
    if constexpr (std::is_same_v<Entry, UISalonShopButton>) {
        UISalonShopButton::SalonParts salon;
        salon.upgradeLevelBackground = Ui::Panel(object, "UpgradeLevel", {-300, 0}, {60, 60}, Color::White());
        salon.upgradeLevelBackground->raycastTarget = false;
        salon.upgradeLevelLabel = Ui::Text(salon.upgradeLevelBackground->GetGameObject(), "UpgradeLevelLabel", {0, 0},
                                           {56, 56}, 34, Ui::Ink);
        // One empty disc per state in that state's face colour; the level number is a separate
        // label on top, so the sprites can be shared by all entries.
        salon.lockedSprite = Ui::RoundSprite("ShopUpgradeLocked", "", kLocked.face, Ui::Ink);
        salon.unlockableSprite = Ui::RoundSprite("ShopUpgradeUnlockable", "", kUnlockable.face, Ui::Ink);
        salon.unlockedSprite = Ui::RoundSprite("ShopUpgradeUnlocked", "", kUnlocked.face, Ui::Ink);
        entry->SetSalonParts(salon);
        // The name makes room for the upgrade level's disc.
        RectOf(parts.name->GetGameObject())->SetAnchoredPosition({10, 0});
        // The left edge of the name moves from -330 to 10 - 230 = -220, past the disc, which ends
        // at -270.
        RectOf(parts.name->GetGameObject())->SetSizeDelta({460, 80});
    }
    return entry;
}

// Builds the item pop-up under a shop and returns it hidden. It hangs on the shop object and not
// on the list panel, so the list can be hidden while the pop-up shows.
ShopPopupUI* BuildPopup(GameObject* parent) {
    GameObject* object = Ui::Panel(parent, "ItemPopup", {0, -20}, {1200, 700}, kPanel)->GetGameObject();
    ShopPopupUI::Parts parts;
    parts.icon = Ui::Panel(object, "Icon", {-420, 150}, {220, 220}, Color::White());
    parts.name = Ui::Text(object, "Name", {120, 230}, {800, 80}, 54, Ui::Ink);
    parts.name->bold = true;
    parts.description = Ui::Text(object, "Description", {120, 80}, {800, 200}, 36, Ui::Ink);
    parts.difficultyLabel = Ui::Text(object, "Difficulty", {-420, -30}, {300, 60}, 38, Ui::Ink);
    parts.difficultyLabel->bold = true;
    // Takes the same place as the price container below, so a required level and a price are not
    // meant to show together.
    parts.levelRequiredContainer = Ui::Rect(object, "LevelRequired", {0, -110}, {600, 70})->GetGameObject();
    parts.levelLabel = Ui::Text(parts.levelRequiredContainer, "Level", {0, 0}, {600, 70}, 40, {0.6f, 0.1f, 0.2f, 1});
    parts.priceContainer = Ui::Rect(object, "Price", {0, -110}, {300, 70})->GetGameObject();
    Ui::Panel(parts.priceContainer, "Coin", {-60, 0}, {60, 60}, Color::White())->sprite = Ui::RoundSprite(
        "ShopCoin", "c", kCoin, Ui::Ink);
    parts.buyPriceText = Ui::Text(parts.priceContainer, "PriceText", {40, 0}, {140, 70}, 44, Ui::Ink);
    parts.buyPriceText->bold = true;
    parts.buyButton = Ui::Button(object, "Buy", {0, -250}, {420, 110}, kUnlockable.face, kUnlockable.edge,
                                 GameText::GetString("#shopButtonText3"));
    parts.lockedStyle = kLocked;
    parts.unlockableStyle = kUnlockable;
    parts.unlockedStyle = kUnlocked;
    auto* popup = object->AddComponent<ShopPopupUI>();
    popup->SetParts(parts);
    // Switched off only after SetParts, so the pop-up already has its widgets the first time it is
    // shown.
    object->SetActive(false);
    return popup;
}

// S has to derive from Shop, and returning S* lets the caller reach members such as SetIcons. The
// salon flag alone decides the entry type, so a shop that needs salon entries must be built with
// it set.
template <class S>
S* BuildShop(GameObject* parent, const char* name, const char* tableName, const char* titleKey, bool salon = false) {
    GameObject* object = Ui::Rect(parent, name, {0, 0}, {1920, 1080})->GetGameObject();
    Shop::Parts parts;
    parts.tableName = tableName;
    // The titles fit between Back and Close, shrinking for a long name.
    auto title = [&](const char* titleName) {
        // At 660 wide the title spans -330 to 330. Back ends at -610 and Close begins at 340, so
        // there is almost no room to widen it on the right.
        Engine::UI::Label* label = Ui::Text(object, titleName, {0, 440}, {660, 100}, 70, Color::White());
        label->bold = true;
        label->autoSize = true;
        label->fontSizeMin = 40;
        label->fontSizeMax = 70;
        return label;
    };
    auto* header = title("Header");
    header->SetText(GameText::GetString(titleKey));
    parts.shopHeader = header->GetGameObject();
    // Lies exactly on the shop's header, so the item's name and the shop's title must take turns.
    parts.itemNameHeader = title("ItemHeader");
    parts.listPanel = Ui::Rect(object, "List", {0, -40}, {1800, 800})->GetGameObject();
    // Kept apart from the panel so that its children are the entries alone; MakeEntry depends on
    // that count.
    parts.content = Ui::Rect(parts.listPanel, "Content", {0, 0}, {1800, 800})->GetGameObject();
    // The lambdas capture nothing, so the factory can be copied and called long after this
    // function has returned.
    if (salon)
        parts.makeEntry = [](GameObject* c) -> UIShopButton* { return MakeEntry<UISalonShopButton>(c); };
    else
        parts.makeEntry = [](GameObject* c) -> UIShopButton* { return MakeEntry<UIShopButton>(c); };
    parts.popup = BuildPopup(object);
    parts.backButton = Ui::Button(object, "Back", {-760, 440}, {300, 100}, {0.85f, 0.85f, 0.88f, 1},
                                  {0.35f, 0.35f, 0.4f, 1}, GameText::GetString("#shopBack"), 44);
    parts.backButton->GetGameObject()->AddComponent<UICancelButton>()->SetButton(parts.backButton);
    auto* shop = object->template AddComponent<S>();
    shop->SetParts(parts);
    // Every shop fills the whole screen, so each stays off until it is opened.
    object->SetActive(false);
    return shop;
}

// Returns the "New" marker and passes the button back through the reference, which lets the caller
// fill both fields of its Parts in one call.
GameObject* CategoryButton(GameObject* parent, const char* name, Vector2 at, const char* captionKey,
                           const std::string& iconCaption, UIButton*& button) {
    button = Ui::Button(parent, name, at, {700, 220}, kUnlocked.face, kUnlocked.edge, GameText::GetString(captionKey),
                        50);
    // Shifted right to make room for the icon, which covers x -330 to -190.
    if (auto* label = button->Label()) RectOf(label->GetGameObject())->SetAnchoredPosition({70, 0});
    auto* icon = Ui::Panel(button->GetGameObject(), "Icon", {-260, 0}, {140, 140}, Color::White());
    // The object's name serves as the icon's key, so it also decides the colour: renaming the
    // button can recolour its disc.
    icon->sprite = ItemIcon(name, iconCaption);
    icon->raycastTarget = false;
    GameObject* marker =
        Ui::Panel(button->GetGameObject(), "New", {290, 90}, {150, 60}, {0.95f, 0.2f, 0.35f, 1})->GetGameObject();
    // No null test here, since Panel gives the marker its image.
    marker->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    Ui::Text(marker, "NewText", {0, 0}, {146, 56}, 32, Color::White())->SetText(GameText::GetString("#shopNew"));
    return marker;
}

void BuildShopScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(ShopScenes::ShopScene, scene);
    // The root stays off during building, so components under it do not come alive before they
    // have their parts.
    root->SetActive(false);
    // Run by itself the shop brings its own event system; over the main menu it uses the menu's.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    // The backdrop leaves out what the shop's opaque cards hide.
    auto* backdrop = Ui::Rect(canvas, "Backdrop", {0, 0}, {1920, 1080})->GetGameObject()->AddComponent<ScreenDimImage>();
    backdrop->SetColor({0.3f, 0.22f, 0.4f, 0.97f});

    // The table names given to the shops appear again in the IconsFromTable calls below. Both
    // places must agree, or a shop would list items whose keys have no icon.
    auto* restaurants = BuildShop<RestaurantShop>(canvas, "RestaurantShop", "restaurant_unlocks",
                                                  "#shopCategoryRestaurants");
    auto* blackBook = BuildShop<BlackBookShop>(canvas, "BlackBookShop", "blackbook_unlocks", "#shopCategoryBlackBook");
    auto* salon = BuildShop<SalonShop>(canvas, "SalonShop", "salon_upgrades", "#shopCategorySalon", true);
    auto* services = BuildShop<AgencyServicesShop>(canvas, "AgencyServicesShop", "agencyservices_unlocks",
                                                   "#shopCategoryAgencyServices");
    {
        std::vector<std::string> keys;
        std::vector<Engine::SpritePtr> icons;
        IconsFromTable("restaurant_unlocks", keys, icons);
        restaurants->SetIcons(keys, icons);
        // IconsFromTable only appends, so without this the salon would also be given the
        // restaurants' keys and icons.
        keys.clear(), icons.clear();
        IconsFromTable("salon_upgrades", keys, icons);
        salon->SetIcons(keys, icons);
        keys.clear(), icons.clear();
        IconsFromTable("agencyservices_unlocks", keys, icons);
        services->SetIcons(keys, icons);
        // One icon for the whole shop, so no table is read for it. The key here only names the
        // sprite and picks its colour.
        blackBook->SetIcon(ItemIcon("#blackbookPage", "BB"));
    }

    // Unlike the shops, this object is left active, which makes it the first screen to show.
    GameObject* selectionObject = Ui::Rect(canvas, "Categories", {0, 0}, {1920, 1080})->GetGameObject();
    auto* title = Ui::Text(selectionObject, "Title", {0, 420}, {1200, 110}, 76, Color::White());
    title->bold = true;
    title->SetText(GameText::GetString("#shopTitle"));
    ShopCategorySelection::Parts parts;
    parts.restaurantShop = restaurants;
    parts.blackBookShop = blackBook;
    parts.salonShop = salon;
    parts.agencyServicesShop = services;
    parts.unlockedStyle = kUnlocked;
    parts.lockedStyle = kLocked;
    // High enough that the hostess's welcome along the bottom leaves the lower row whole.
    constexpr float TopRow = 220, BottomRow = -80;
    // The buttons are 220 high, so the upper row covers y 110 to 330 and the lower one -190 to 30.
    // Each call fills both the marker and the button in parts.
    parts.restaurantNew = CategoryButton(selectionObject, "Restaurants", {-400, TopRow}, "#shopCategoryRestaurants", "R",
                                         parts.restaurantButton);
    parts.blackBookNew = CategoryButton(selectionObject, "BlackBook", {400, TopRow}, "#shopCategoryBlackBook", "BB",
                                        parts.blackBookButton);
    parts.salonNew = CategoryButton(selectionObject, "Salon", {-400, BottomRow}, "#shopCategorySalon", "S",
                                    parts.salonButton);
    parts.agencyServicesNew = CategoryButton(selectionObject, "AgencyServices", {400, BottomRow},
                                             "#shopCategoryAgencyServices", "A", parts.agencyServicesButton);
    // Has to follow the four calls above, which put the buttons and markers into parts.
    selectionObject->AddComponent<ShopCategorySelection>()->SetParts(parts);
    parts.restaurantButton->GetGameObject()->AddComponent<UISelectableCandidate>();

    // Left of the top-right corner, which is the coin counter's: the money shows while the player spends.
    UIButton* close = Ui::Button(canvas, "Close", {470, 440}, {260, 100}, {0.85f, 0.85f, 0.88f, 1},
                                 {0.35f, 0.35f, 0.4f, 1}, GameText::GetString("#shopClose"), 44);
    close->GetGameObject()->AddComponent<UICancelButton>()->SetButton(close);
    auto* subScene = root->AddComponent<ShopSubSceneRoot>();
    subScene->SetCloseButton(close);
    // Comes after all the widgets have been made, because it can only take in covers that already
    // exist under the canvas.
    backdrop->AddCoversUnder(canvas);
    root->SetActive(true);
}
// Lays the pins list out as it grows: rows of six pins, each divider on a line of its own.
constexpr float kPinRow = 140, kDividerRow = 72, kListTop = 330;
// Works out the centre of the next pin or divider by replaying the children in order, with no
// stored position. Pins after a first divider start at y = 330 - 72 = 258: the first lands at
// (-600, 188), the third at (-120, 188) and the seventh, on a new row, at (-600, 48).
Vector2 NextPlace(GameObject* container, bool divider) {
    float y = kListTop;
    int column = 0;
    Engine::Transform& t = container->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        // Dividers are recognised by name alone, so this text must match the one MakeDivider uses;
        // anything else in the container counts as a pin.
        if (t.GetChild(i)->GetGameObject()->Name() == "Divider") {
            // A divider ends a row that is only partly filled, so the pins after it cannot move up
            // beside the earlier ones.
            if (column > 0) y -= kPinRow, column = 0;
            y -= kDividerRow;
        } else if (++column == 6) {
            // The sixth pin closes its row at once. After the loop column is therefore 0 to 5, and
            // above 0 only when a row is still open.
            y -= kPinRow, column = 0;
        }
    }
    // An open row is skipped first. With one pin in a row that starts at y 118, the divider's row
    // starts at -22 and its centre is at -58.
    if (divider) return {0, (column > 0 ? y - kPinRow : y) - kDividerRow / 2};
    // Columns run from -600 to 600 in steps of 240, which leaves 20 between pins 220 wide.
    return {-600.0f + 240.0f * static_cast<float>(column), y - kPinRow / 2};
}

UIPinButton* MakePin(GameObject* container) {
    // Dividers are counted too, so the numbers in the pins' names can have gaps.
    const int index = container->GetTransform().ChildCount();
    // Must be worked out before the button exists, or the pin would count itself and land one
    // place too far.
    const Vector2 at = NextPlace(container, false);
    UIButton* button = Ui::Button(container, "Pin" + std::to_string(index), at, {220, 124}, kLocked.face, kLocked.edge);
    GameObject* object = button->GetGameObject();
    if (button->Label()) button->Label()->GetGameObject()->SetActive(false);
    button->SetLabel(nullptr);
    UIPinButton::Parts parts;
    parts.button = button;
    parts.ownedStyle = kUnlocked;
    parts.availableStyle = kUnlockable;
    parts.lockedStyle = kLocked;
    parts.icon = Ui::Panel(object, "Icon", {-50, 8}, {76, 76}, Color::White());
    parts.icon->raycastTarget = false;
    parts.questionMark = Ui::RoundSprite("PinQuestionMark", "?", {0.45f, 0.45f, 0.5f, 1}, Color::White());
    parts.name = Ui::Text(object, "Name", {0, -44}, {210, 36}, 26, Ui::Ink);
    // Price, locked and owned marker share this spot, so one shows at a time. The "New" marker has
    // a place of its own below and can show beside any of them.
    parts.priceContainer = Ui::Panel(object, "Price", {55, 25}, {90, 40}, {0.3f, 0.75f, 0.85f, 1})->GetGameObject();
    parts.price = Ui::Text(parts.priceContainer, "PriceLabel", {0, 0}, {86, 36}, 26, Ui::Ink);
    parts.newMarker = Ui::Panel(object, "New", {55, -12}, {90, 36}, {0.95f, 0.2f, 0.35f, 1})->GetGameObject();
    Ui::Text(parts.newMarker, "NewText", {0, 0}, {86, 36}, 24, Color::White())
        ->SetText(GameText::GetString("#shopNew"));
    parts.lockedMarker = Ui::Panel(object, "Locked", {55, 25}, {90, 40}, {0.3f, 0.3f, 0.35f, 1})->GetGameObject();
    Ui::Text(parts.lockedMarker, "LockedText", {0, 0}, {86, 36}, 22, Color::White())
        ->SetText(GameText::GetString("#shopButtonText2"));
    parts.unlockedMarker = Ui::Panel(object, "Owned", {55, 25}, {90, 40}, {0.1f, 0.4f, 0.2f, 1})->GetGameObject();
    Ui::Text(parts.unlockedMarker, "OwnedText", {0, 0}, {86, 36}, 22, Color::White())
        ->SetText(GameText::GetString("#shopButtonText1"));
    // All four are Panels, so their images are used without the test that MakeEntry needs.
    for (GameObject* marker : {parts.priceContainer, parts.newMarker, parts.lockedMarker, parts.unlockedMarker})
        marker->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    auto* pin = object->AddComponent<UIPinButton>();
    pin->SetParts(parts);
    return pin;
}

// A divider takes a whole row: the pins after it start on the next one.
BelvyPinTierDividerUI* MakeDivider(GameObject* container) {
    // Asked for before the panel is made, since the new panel would itself be counted as a
    // divider.
    const Vector2 at = NextPlace(container, true);
    GameObject* object = Ui::Panel(container, "Divider", at, {1420, 62}, {0.2f, 0.15f, 0.3f, 1})->GetGameObject();
    BelvyPinTierDividerUI::Parts parts;
    parts.title = Ui::Text(object, "Title", {-600, 0}, {200, 60}, 32, Color::White());
    parts.title->bold = true;
    parts.requirements = Ui::Rect(object, "Requirements", {-430, 0}, {100, 60})->GetGameObject();
    parts.requirementsText = Ui::Text(parts.requirements, "Needed", {0, 0}, {100, 60}, 32, {1, 0.8f, 0.3f, 1});
    parts.specific = Ui::Rect(object, "Specific", {50, 0}, {800, 60})->GetGameObject();
    parts.specificLabel = Ui::Text(parts.specific, "Label", {0, 0}, {800, 60}, 26, Color::White());
    parts.counter = Ui::Text(object, "Counter", {620, 0}, {150, 60}, 30, Color::White());
    // Runs along the bottom edge: 10 high and centred at -26, it ends at -31, exactly half the
    // divider's height of 62.
    parts.progressContainer =
        Ui::Panel(object, "Progress", {0, -26}, {1400, 10}, {0.4f, 0.35f, 0.45f, 1})->GetGameObject();
    parts.progressFill = Ui::Panel(parts.progressContainer, "Fill", {0, 0}, {1400, 10}, {1, 0.8f, 0.3f, 1});
    // The fill's full width. It has to match the 1400 given to the bar and its fill above, or a
    // full bar would come out too short or too long.
    parts.progressWidth = 1400;
    auto* divider = object->AddComponent<BelvyPinTierDividerUI>();
    divider->SetParts(parts);
    return divider;
}

void BuildPinsShopScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(ShopScenes::PinsShopScene, scene);
    root->SetActive(false);
    // Adds an event system only when none is current. It hangs under the root, so it belongs to
    // this scene.
    if (!Engine::UI::EventSystem::Current())
        GameObject::Create("EventSystem", &root->GetTransform())->AddComponent<Engine::UI::EventSystem>();
    GameObject* canvas = MiniGameStandAlone::Canvas(root);
    Ui::Panel(canvas, "Backdrop", {0, 0}, {1920, 1080}, {0.22f, 0.2f, 0.35f, 1});
    GameObject* shopObject = Ui::Rect(canvas, "PinsShop", {0, 0}, {1920, 1080})->GetGameObject();
    BelvyPinsShop::Parts parts;
    auto* header = Ui::Text(shopObject, "Header", {0, 470}, {900, 90}, 60, Color::White());
    header->bold = true;
    header->SetText(GameText::GetString("#pinsShopTitle"));
    parts.shopHeader = header->GetGameObject();
    // Shares the header's place, so only one of the two titles should show.
    parts.itemNameHeader = Ui::Text(shopObject, "ItemHeader", {0, 470}, {900, 90}, 60, Color::White());
    parts.backButton = Ui::Button(shopObject, "Back", {-780, 470}, {260, 90}, {0.85f, 0.85f, 0.88f, 1},
                                  {0.35f, 0.35f, 0.4f, 1}, GameText::GetString("#shopBack"), 40);
    // Holds the set switcher, the counters and the pins, so hiding this one object clears the
    // screen for the pop-up.
    parts.listPanel = Ui::Rect(shopObject, "List", {0, 0}, {1920, 1080})->GetGameObject();
    parts.previousSet = Ui::Button(parts.listPanel, "PreviousSet", {-500, 380}, {100, 80}, kUnlockable.face,
                                   kUnlockable.edge, "<", 50);
    parts.nextSet = Ui::Button(parts.listPanel, "NextSet", {500, 380}, {100, 80}, kUnlockable.face, kUnlockable.edge,
                               ">", 50);
    parts.setName = Ui::Text(parts.listPanel, "SetName", {0, 380}, {700, 80}, 48, Color::White());
    parts.setName->bold = true;
    parts.setLocked = Ui::Panel(parts.listPanel, "SetLocked", {-330, 380}, {70, 70}, Color::White())->GetGameObject();
    parts.setLocked->GetComponent<Engine::UI::Image>()->sprite = Ui::RoundSprite(
        "PinSetLocked", "X", {0.3f, 0.3f, 0.35f, 1}, Color::White());
    parts.counter =
        Ui::Panel(parts.listPanel, "Counter", {760, 380}, {200, 70}, {0.1f, 0.4f, 0.2f, 1})->GetGameObject();
    parts.counterLabel = Ui::Text(parts.counter, "CounterLabel", {0, 0}, {190, 66}, 40, Color::White());
    // Placed over the counter, which it is meant to replace, not to accompany.
    parts.allOwned =
        Ui::Panel(parts.listPanel, "AllOwned", {760, 380}, {260, 70}, {0.85f, 0.65f, 0.1f, 1})->GetGameObject();
    Ui::Text(parts.allOwned, "AllOwnedText", {0, 0}, {250, 66}, 30, Ui::Ink)
        ->SetText(GameText::GetString("#pinsAllOwned"));
    // Centred on the same point as the panel, so NextPlace's coordinates line up with the set
    // switcher. That row ends at y 340, and the pins start just under it at 330.
    parts.content = Ui::Rect(parts.listPanel, "Content", {0, 0}, {1500, 800})->GetGameObject();
    // The factories must put their objects straight into the container they are given, as
    // NextPlace reads its direct children.
    parts.makePin = MakePin;
    parts.makeDivider = MakeDivider;

    GameObject* popupObject = Ui::Panel(shopObject, "PinPopup", {0, -20}, {900, 640}, kPanel)->GetGameObject();
    BelvyPinPopupUI::Parts popup;
    popup.icon = Ui::Panel(popupObject, "Icon", {0, 150}, {220, 220}, Color::White());
    popup.name = Ui::Text(popupObject, "Name", {0, -20}, {800, 80}, 54, Ui::Ink);
    popup.name->bold = true;
    popup.description = Ui::Text(popupObject, "Description", {0, -90}, {800, 60}, 32, Ui::Ink);
    popup.priceContainer = Ui::Rect(popupObject, "Price", {0, -110}, {300, 70})->GetGameObject();
    Ui::Panel(popup.priceContainer, "Pearl", {-60, 0}, {60, 60}, Color::White())->sprite = Ui::RoundSprite(
        "ShopPearl", "p", {0.85f, 0.9f, 0.98f, 1}, Ui::Ink);
    popup.cost = Ui::Text(popup.priceContainer, "Cost", {40, 0}, {140, 70}, 44, Ui::Ink);
    popup.cost->bold = true;
    popup.buyButton = Ui::Button(popupObject, "Buy", {0, -240}, {420, 110}, kUnlockable.face, kUnlockable.edge,
                                 GameText::GetString("#shopButtonText3"));
    popup.ownedStyle = kUnlocked;
    popup.availableStyle = kUnlockable;
    popup.lockedStyle = kLocked;
    auto* popupUi = popupObject->AddComponent<BelvyPinPopupUI>();
    popupUi->SetParts(popup);
    popupObject->SetActive(false);
    // The pop-up has to be in parts before the shop's SetParts below, which is the only time the
    // shop is given it.
    parts.popup = popupUi;
    auto* shop = shopObject->AddComponent<BelvyPinsShop>();
    shop->SetParts(parts);
    // Stays off even after the root is switched on, so the shop has to be activated separately.
    shopObject->SetActive(false);

    // The worn pins along the bottom.
    GameObject* worn = Ui::Rect(canvas, "EquippedPins", {620, 470}, {600, 80})->GetGameObject();
    // Hangs on the canvas and not on the shop object, so the row does not disappear when the shop
    // is inactive.
    auto* row = worn->AddComponent<BelvyPinsContainerUI>();
    // Five icons from x -160 to 160 in steps of 80; at 70 wide they leave 10 between them. They
    // are stored from left to right, so an index in icons is also a position in the row.
    for (int i = 0; i < 5; ++i) {
        auto* icon = Ui::Panel(worn, "Equipped" + std::to_string(i), {-160.0f + 80.0f * static_cast<float>(i), 0},
                               {70, 70}, Color::White());
        icon->raycastTarget = false;
        row->icons.push_back(icon);
    }
    root->SetActive(true);
}
} // namespace

// Only hands over the builders. Tables and texts are read when a builder runs, so this can be
// called before they are loaded, but it must come before either scene is asked for by name.
void ShopScenes::Register() {
    Engine::SceneRegistry::Register(ShopScene, BuildShopScene);
    Engine::SceneRegistry::Register(PinsShopScene, BuildPinsShopScene);
}

} // namespace QOVA
