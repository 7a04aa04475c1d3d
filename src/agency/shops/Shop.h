/*
 * Declares the components of the unlocks shop: list entries, the item pop-up, the shop around a
 * list, the category screen and the sub-scene that holds them. Entries, pop-up, shops and category
 * screen take their widgets as a Parts struct through SetParts, so a scene builder has to make the
 * widgets first and hand them over before the component is used. The category screen points at the
 * shops, and a shop is given the category screen in Open, so the two refer to each other. A
 * concrete shop must supply Populate and has the protected helpers to do it with.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "model/dates/Difficulty.h"
#include "model/progression/Progression.h"
#include "platform/Math.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

class SpreadsheetTable;
class UIButton;
class ShopCategorySelection;

using UnlockableState = Model::Progression::UnlockableState;

// How a button looks in one state: its edge and face colours.
struct ShopButtonStyle {
    // The defaults are an opaque black edge around a white face.
    Platform::Color edge{0, 0, 0, 1};
    Platform::Color face{1, 1, 1, 1};
};
// Paints a button built as a framed face; a missing style leaves it as it is.
void ApplyShopButtonStyle(UIButton* button, const std::optional<ShopButtonStyle>& style);

// One entry of a shop's list.
class UIShopButton : public Engine::Component {
public:
    // The pointers do not own the widgets, which belong to the scene. They start as null, so a
    // builder that leaves one out leaves a null here.
    struct Parts {
        Engine::UI::Label* name = nullptr;
        Engine::UI::Image* icon = nullptr;
        UIButton* button = nullptr;
        // One optional per state: an empty one means the button keeps the colours it already has
        // in that state.
        std::optional<ShopButtonStyle> lockedStyle, unlockableStyle, unlockedStyle;
        Engine::GameObject* lock = nullptr;
        Engine::UI::Label* levelLabel = nullptr;
        Engine::GameObject* priceMarker = nullptr;
        Engine::UI::Label* priceLabel = nullptr;
        Engine::GameObject* unlockedMarker = nullptr;
        Engine::GameObject* newMarker = nullptr;
    };
    // Stores a copy and does nothing else, so later changes to the caller's struct do not reach
    // the entry.
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // Level comes before price here, while ShopPopupUI::Show and Shop::OpenItemPopup take price
    // before level. Both are plain ints, so the compiler does not notice a swap.
    void Setup(const std::string& key, const std::string& itemName, const std::string& description,
               Engine::SpritePtr icon, int level, int price, std::optional<Model::Difficulty> difficulty = {});

    std::string Name() const;
    const std::string& Description() const { return _description; }
    const std::string& ItemKey() const { return _key; }
    std::optional<Model::Difficulty> Difficulty() const { return _difficulty; }
    std::string Level() const;
    int Price() const { return _price; }
    std::string PriceLabel() const;
    Engine::SpritePtr Icon() const;
    UIButton* Button() const { return _parts.button; }
    // The level as a number, for comparing; Level() returns a string.
    int RequiredLevel() const { return _requiredLevel; }

    UnlockableState GetUnlockableState() const { return _state; }
    // Virtual because lists hold UIShopButton pointers: a salon entry reached through one still
    // runs its own version.
    virtual void SetUnlockableState(UnlockableState state);

private:
    Parts _parts;
    std::string _key, _description;
    std::optional<Model::Difficulty> _difficulty;
    int _price = 0;
    int _requiredLevel = 0;
    // A new entry counts as locked until a state is set.
    UnlockableState _state = UnlockableState::Locked;
};

// A salon entry also shows which level of the treatment the upgrade brings.
class UISalonShopButton : public UIShopButton {
public:
    // Comes on top of the inherited Parts and does not replace them, so a salon entry needs both
    // SetParts and SetSalonParts.
    struct SalonParts {
        Engine::UI::Label* upgradeLevelLabel = nullptr;
        Engine::UI::Image* upgradeLevelBackground = nullptr;
        Engine::SpritePtr lockedSprite, unlockableSprite, unlockedSprite;
    };
    void SetSalonParts(const SalonParts& parts) { _salon = parts; }
    // A separate name instead of an overload of Setup. It takes no difficulty, and its last three
    // ints are level, price and upgrade level, in that order.
    void SetupWithUpgradeLevel(const std::string& key, const std::string& itemName, const std::string& description,
                               Engine::SpritePtr icon, int level, int price, int upgradeLevel);
    void SetUnlockableState(UnlockableState state) override;

private:
    SalonParts _salon;
};

// The item's details with its buy button.
class ShopPopupUI : public Engine::Component {
public:
    // Holds widgets for every state at once; the builder puts the level line and the price at the
    // same place, so they are meant to take turns.
    struct Parts {
        Engine::UI::Label* name = nullptr;
        Engine::UI::Label* description = nullptr;
        Engine::UI::Image* icon = nullptr;
        Engine::GameObject* levelRequiredContainer = nullptr;
        Engine::UI::Label* levelLabel = nullptr;
        Engine::GameObject* priceContainer = nullptr;
        Engine::UI::Label* difficultyLabel = nullptr;
        UIButton* buyButton = nullptr;
        Engine::UI::Label* buyPriceText = nullptr;
        std::optional<ShopButtonStyle> lockedStyle, unlockableStyle, unlockedStyle;
        // Easy, Medium, Hard.
        Platform::Color difficultyColours[3] = {
            {0.2f, 0.6f, 0.25f, 1}, {0.85f, 0.55f, 0.1f, 1}, {0.8f, 0.15f, 0.15f, 1}};
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup();
    // Price comes before level, the reverse of UIShopButton::Setup. An empty difficulty stands for
    // an item that has none.
    void Show(const std::string& name, const std::string& description, Engine::SpritePtr icon, int price, int level,
              std::optional<Model::Difficulty> difficulty, UnlockableState state, std::function<void()> onBuy);
    void UpdateState(UnlockableState state);
    void Hide();
    void OnBuyClicked();
    bool IsShowing() const;

private:
    Parts _parts;
    // Whatever this callback captures has to stay alive for as long as the pop-up can still call
    // it.
    std::function<void()> _onBuy;
    int _level = 0;
};

// The base of the shops: a list of one unlock table's items, each opening the pop-up.
class Shop : public Engine::Component {
public:
    struct Parts {
        // Makes one list entry inside the container (the scene's template).
        std::function<UIShopButton*(Engine::GameObject* container)> makeEntry;
        // The parent of the entries. MakeEntry places a new entry by counting the children here,
        // so nothing else may be put in it.
        Engine::GameObject* content = nullptr;
        std::string tableName;
        Engine::GameObject* shopHeader = nullptr;
        Engine::UI::Label* itemNameHeader = nullptr;
        Engine::GameObject* listPanel = nullptr;
        ShopPopupUI* popup = nullptr;
        UIButton* backButton = nullptr;
        // The scroll bar and both scroll buttons may be null: BuildShop sets none of the three.
        Engine::GameObject* scrollBar = nullptr;
        UIButton* scrollUp = nullptr;
        UIButton* scrollDown = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    virtual void Open(ShopCategorySelection* selection);
    // Pure virtual, so Shop itself cannot be created; AttemptPurchase below has a base version
    // that a shop may keep or override.
    virtual void Populate() = 0;
    virtual void AttemptPurchase(const std::string& key, int price);

    void GoBack();
    void OpenItemPopup(UIShopButton* sender, const std::string& key, const std::string& name,
                       const std::string& description, Engine::SpritePtr icon, int price, int level,
                       std::optional<Model::Difficulty> difficulty = {});
    void CloseItemPopup();

    std::vector<UIShopButton*> Entries() const;

protected:
    // Empties the list and gives back the table's rows, header left out.
    void ClearEntries();
    UIShopButton* AddEntry(bool first);
    // Hands out shared ownership of a read-only table, so the rows stay valid while the caller
    // keeps the pointer. It is null as long as no table has been stored.
    std::shared_ptr<const SpreadsheetTable> Table() const { return _table; }
    static int TotalLevel();

private:
    void ListView(bool shown);
    void ScrollBy(float amount);

    Parts _parts;
    std::shared_ptr<const SpreadsheetTable> _table;
    Engine::ObjectRef<ShopCategorySelection> _selection;
};

// The first screen of the unlocks shop: one button per shop, with a marker for new items.
class ShopCategorySelection : public Engine::Component {
public:
    struct Parts {
        Shop* restaurantShop = nullptr;
        Shop* blackBookShop = nullptr;
        Shop* salonShop = nullptr;
        Shop* agencyServicesShop = nullptr;
        std::optional<ShopButtonStyle> unlockedStyle, lockedStyle;
        UIButton* restaurantButton = nullptr;
        UIButton* blackBookButton = nullptr;
        UIButton* salonButton = nullptr;
        UIButton* agencyServicesButton = nullptr;
        // The pins button has no shop pointer and no marker beside it, and BuildShopScene leaves
        // it null.
        UIButton* pinsButton = nullptr;
        Engine::GameObject* restaurantNew = nullptr;
        Engine::GameObject* blackBookNew = nullptr;
        Engine::GameObject* salonNew = nullptr;
        Engine::GameObject* agencyServicesNew = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    void Setup();
    void UpdateNewLabels();
    void OpenRestaurantShop();
    void OpenBlackBookShop();
    void OpenSalonShop();
    void OpenAgencyServicesShop();

private:
    void OpenShop(Shop* shop, const std::string& tutorialKey);
    Parts _parts;
};

// The unlocks shop the main menu shows over itself; closing saves.
class ShopSubSceneRoot : public SubSceneRoot {
public:
    Engine::Event<> OnClosed;

    void SetCloseButton(UIButton* button);
    void SceneLoaded(int flow) override;
    // True from the start, so a caller that waits on it goes on at once.
    bool IsLoaded() override { return true; }
    void OnShopClosedClicked();
    ShopCategorySelection* CategorySelection() const;

protected:
    void Awake() override;

private:
    Engine::ObjectRef<ShopCategorySelection> _selection;
};

} // namespace QOVA
