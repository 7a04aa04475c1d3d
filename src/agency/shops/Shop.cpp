/*
 * Holds the common workings of the agency's shops: the entry button, the purchase popup, the shop
 * with its list, the choice between shops and the scene root around them. ShopCategorySelection
 * opens a shop and is hidden by it; OpenItemPopup passes an item to the popup together with a
 * callback to AttemptPurchase, and GoBack brings the selection back. What an item's button and
 * popup look like follows from its UnlockableState, which is kept in the game's progression and
 * copied into the widgets. As in a stack, the back button always closes the topmost view, so it is
 * bound again whenever the popup opens or closes.
 */
#include "agency/shops/Shop.h"

#include <algorithm>

#include <fmt/format.h>

#include "agency/salon/SalonWidgets.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameText;

using SalonUi::SetShown;
void SetText(Engine::UI::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
// Looks for the engine button on the same object and does nothing if there is none.
void SetShopButtonInteractable(UIButton* button, bool interactable) {
    if (!button) return;
    if (auto* selectable = button->GetGameObject()->GetComponent<Engine::UI::Button>())
        selectable->SetInteractable(interactable);
}
// A missing button counts as not interactable, so callers can use this as their only check.
bool IsInteractable(UIButton* button) {
    if (!button) return false;
    auto* selectable = button->GetGameObject()->GetComponent<Engine::UI::Button>();
    return selectable && selectable->IsInteractable();
}
// Null when there is no current game state; callers then treat items as locked.
Model::Progression* ShopProgression() {
    const auto& state = Model::GameState::Current();
    return state ? &state->Progression : nullptr;
}
using SalonUi::SaveGame;
} // namespace

// Colours a button in two parts: its own image takes the edge colour and a child takes the face
// colour. A null button or an empty style changes nothing.
void ApplyShopButtonStyle(UIButton* button, const std::optional<ShopButtonStyle>& style) {
    if (!button || !style) return;
    Engine::GameObject* object = button->GetGameObject();
    if (auto* frame = object->GetComponent<Engine::UI::Image>()) frame->SetColor(style->edge);
    // The face is found by name alone: a button object called "Buy" needs a child called
    // "BuyFace". Renaming one without the other leaves the face in its old colour.
    if (Engine::Transform* face = object->GetTransform().Find(object->Name() + "Face"))
        if (auto* image = face->GetGameObject()->GetComponent<Engine::UI::Image>()) image->SetColor(style->face);
}

// ---- UIShopButton

void UIShopButton::Setup(const std::string& key, const std::string& itemName, const std::string& description,
                         Engine::SpritePtr icon, int level, int price, std::optional<Model::Difficulty> difficulty) {
    _key = key;
    SetText(_parts.levelLabel, std::to_string(level));
    // Has to be stored before SetUnlockableState at the end, which compares the player's level
    // with it.
    _requiredLevel = level;
    _price = price;
    SetText(_parts.priceLabel, std::to_string(price));
    SetText(_parts.name, itemName);
    _description = description;
    if (_parts.icon) {
        _parts.icon->sprite = icon;
        // An entry without a picture hides the icon instead of showing an empty one.
        _parts.icon->GetGameObject()->SetActive(icon != nullptr);
    }
    _difficulty = difficulty;
    auto* progression = ShopProgression();
    // The state comes from the progression and not from the caller. Without a game state the item
    // is shown as locked.
    SetUnlockableState(progression ? progression->GetUnlockableState(key) : UnlockableState::Locked);
}

// The getters read back what the widgets show, so they return an empty string, or null for the
// icon, where a part is missing.
std::string UIShopButton::Name() const { return _parts.name ? _parts.name->Text() : std::string(); }
std::string UIShopButton::Level() const { return _parts.levelLabel ? _parts.levelLabel->Text() : std::string(); }
std::string UIShopButton::PriceLabel() const { return _parts.priceLabel ? _parts.priceLabel->Text() : std::string(); }
Engine::SpritePtr UIShopButton::Icon() const { return _parts.icon ? _parts.icon->sprite : nullptr; }

// Changes only the display and the button's own copy of the state; the progression is updated by
// whoever calls this.
void UIShopButton::SetUnlockableState(UnlockableState state) {
    _state = state;
    switch (state) {
    case UnlockableState::Locked: {
        ApplyShopButtonStyle(_parts.button, _parts.lockedStyle);
        SetShown(_parts.lock, true);
        SetShown(_parts.priceMarker, false);
        SetShown(_parts.unlockedMarker, false);
        SetShown(_parts.newMarker, false);
        const auto& gameState = Model::GameState::Current();
        const int level = gameState ? gameState->Player.GetLevel() : 0;
        // The level is shown only while it is what the player lacks. With a required level of 5, a
        // player at level 3 sees it and a player at level 5 does not, even if the item is still
        // locked.
        SetShown(_parts.levelLabel, level < _requiredLevel);
        break;
    }
    // Can be bought and has not been opened yet: the price and the new marker are shown together.
    case UnlockableState::UnlockableNotSeen:
        ApplyShopButtonStyle(_parts.button, _parts.unlockableStyle);
        SetShown(_parts.lock, false);
        SetShown(_parts.priceMarker, true);
        SetShown(_parts.unlockedMarker, false);
        SetShown(_parts.newMarker, true);
        SetShown(_parts.levelLabel, false);
        break;
    case UnlockableState::UnlockableSeen:
        ApplyShopButtonStyle(_parts.button, _parts.unlockableStyle);
        SetShown(_parts.lock, false);
        SetShown(_parts.priceMarker, true);
        SetShown(_parts.unlockedMarker, false);
        SetShown(_parts.newMarker, false);
        break;
    // Already bought, so the price makes way for the unlocked marker.
    case UnlockableState::Unlocked:
        ApplyShopButtonStyle(_parts.button, _parts.unlockedStyle);
        SetShown(_parts.lock, false);
        SetShown(_parts.priceMarker, false);
        SetShown(_parts.unlockedMarker, true);
        SetShown(_parts.newMarker, false);
        break;
    default:
        // Not a state an item can be in: logged, the entry stays as it was.
        Platform::Log::Error(fmt::format("[Shop] {}: not an unlockable state: {}", _key, static_cast<int>(state)));
        break;
    }
}

void UISalonShopButton::SetupWithUpgradeLevel(const std::string& key, const std::string& itemName,
                                              const std::string& description, Engine::SpritePtr icon, int level,
                                              int price, int upgradeLevel) {
    // Setup fills in everything an ordinary entry has; the upgrade level is the one addition.
    Setup(key, itemName, description, std::move(icon), level, price);
    SetText(_salon.upgradeLevelLabel, std::to_string(upgradeLevel));
}

void UISalonShopButton::SetUnlockableState(UnlockableState state) {
    // The common part runs first, and also if there is no level background to change below.
    UIShopButton::SetUnlockableState(state);
    if (!_salon.upgradeLevelBackground) return;
    switch (state) {
    case UnlockableState::Locked:
        _salon.upgradeLevelBackground->sprite = _salon.lockedSprite;
        break;
    case UnlockableState::UnlockableNotSeen:
    case UnlockableState::UnlockableSeen:
        _salon.upgradeLevelBackground->sprite = _salon.unlockableSprite;
        break;
    case UnlockableState::Unlocked:
        _salon.upgradeLevelBackground->sprite = _salon.unlockedSprite;
        break;
    // The base method has already logged such a value.
    default:
        break;
    }
}

// ---- ShopPopupUI

void ShopPopupUI::Setup() {
    // The handler checks its reference at each click, so it does nothing once the popup is gone.
    // It stays the same for all items; Show only exchanges _onBuy.
    Engine::ObjectRef<ShopPopupUI> self(this);
    if (_parts.buyButton)
        _parts.buyButton->AssignOnClick([self] {
            if (auto* popup = self.Get()) popup->OnBuyClicked();
        });
}

void ShopPopupUI::OnBuyClicked() {
    // Keeps a call that does not come from a click from buying a locked or already bought item.
    if (!IsInteractable(_parts.buyButton)) return;
    // Runs a copy, because the callback may lead to Hide, which clears _onBuy, and a function
    // object must not be destroyed while it runs.
    if (auto onBuy = _onBuy) onBuy();
}

void ShopPopupUI::Hide() {
    GetGameObject()->SetActive(false);
    // Also releases the key and the shop reference captured in the callback.
    _onBuy = nullptr;
}

bool ShopPopupUI::IsShowing() const { return GetGameObject()->ActiveSelf(); }

void ShopPopupUI::Show(const std::string& name, const std::string& description, Engine::SpritePtr icon, int price,
                       int level, std::optional<Model::Difficulty> difficulty, UnlockableState state,
                       std::function<void()> onBuy) {
    GetGameObject()->SetActive(true);
    _onBuy = std::move(onBuy);
    // UpdateState reads this for a locked item, so it has to be set before the call at the end.
    _level = level;
    SetText(_parts.name, name);
    SetText(_parts.description, description);
    if (icon && _parts.icon) _parts.icon->sprite = icon;
    SetText(_parts.buyPriceText, std::to_string(price));
    SetText(_parts.levelLabel, std::to_string(level));
    if (_parts.difficultyLabel) {
        SetShown(_parts.difficultyLabel, difficulty.has_value());
        if (difficulty) {
            // The same index picks the text and the colour, so both arrays must keep the order
            // from easiest to hardest. Whatever is neither Hard nor Medium gets index 0.
            int index = *difficulty == Model::Difficulty::Hard ? 2 : *difficulty == Model::Difficulty::Medium ? 1 : 0;
            static const char* keys[] = {"#restaurantDifficulty1", "#restaurantDifficulty2", "#restaurantDifficulty3"};
            _parts.difficultyLabel->SetText(GameText::GetString(keys[index]));
            _parts.difficultyLabel->SetColor(_parts.difficultyColours[index]);
        }
    }
    UpdateState(state);
}

// Also called by AttemptPurchase after a purchase, which turns the open popup from buying to
// bought without a new Show.
void ShopPopupUI::UpdateState(UnlockableState state) {
    SetShown(_parts.buyButton, true);
    auto buttonText = [&](const char* key) {
        if (_parts.buyButton && _parts.buyButton->Label()) _parts.buyButton->Label()->SetText(GameText::GetString(key));
    };
    switch (state) {
    case UnlockableState::UnlockableNotSeen:
    case UnlockableState::UnlockableSeen:
        ApplyShopButtonStyle(_parts.buyButton, _parts.unlockableStyle);
        buttonText("#shopButtonText3");
        SetShown(_parts.levelRequiredContainer, false);
        SetShown(_parts.priceContainer, true);
        SetShopButtonInteractable(_parts.buyButton, true);
        break;
    // Disabling the button is what stops an item from being bought twice, since OnBuyClicked
    // checks it.
    case UnlockableState::Unlocked:
        ApplyShopButtonStyle(_parts.buyButton, _parts.unlockedStyle);
        buttonText("#shopButtonText1");
        SetShown(_parts.levelRequiredContainer, false);
        SetShown(_parts.priceContainer, false);
        SetShopButtonInteractable(_parts.buyButton, false);
        break;
    case UnlockableState::Locked: {
        ApplyShopButtonStyle(_parts.buyButton, _parts.lockedStyle);
        buttonText("#shopButtonText2");
        const auto& gameState = Model::GameState::Current();
        const int level = gameState ? gameState->Player.GetLevel() : 0;
        // Same rule as in the list: the level appears only while the player is below it.
        SetShown(_parts.levelLabel, level < _level);
        SetShown(_parts.priceContainer, false);
        SetShopButtonInteractable(_parts.buyButton, false);
        break;
    }
    default:
        break;
    }
}

// ---- Shop

void Shop::SetParts(const Parts& parts) {
    // The scroll buttons do the same thing for as long as these parts are in use, so they are
    // bound here. The back button changes its meaning and is bound in Open and around the popup.
    _parts = parts;
    Engine::ObjectRef<Shop> self(this);
    if (_parts.scrollUp)
        _parts.scrollUp->AssignOnClick([self] {
            if (auto* shop = self.Get()) shop->ScrollBy(0.25f);
        });
    if (_parts.scrollDown)
        _parts.scrollDown->AssignOnClick([self] {
            if (auto* shop = self.Get()) shop->ScrollBy(-0.25f);
        });
}

void Shop::ScrollBy(float amount) {
    if (!_parts.listPanel) return;
    // The position runs from 0 at the bottom to 1 at the top, which is why scrolling up adds. Each
    // click moves a quarter of the range and stops at the ends: 0.9 + 0.25 is clamped to 1.
    if (auto* scroll = _parts.listPanel->GetComponentInChildren<Engine::UI::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(std::clamp(scroll->VerticalNormalizedPosition() + amount, 0.0f, 1.0f));
}

int Shop::TotalLevel() {
    const auto& state = Model::GameState::Current();
    return state ? state->Player.GetLevel() : 0;
}

void Shop::ListView(bool shown) {
    SetShown(_parts.listPanel, shown);
    SetShown(_parts.shopHeader, shown);
    SetShown(_parts.scrollBar, shown);
    SetShown(_parts.scrollUp, shown);
    SetShown(_parts.scrollDown, shown);
    SetShown(_parts.itemNameHeader, !shown);
}

void Shop::Open(ShopCategorySelection* selection) {
    // The table is looked up on every opening. If the name is unknown this is logged, and the shop
    // opens all the same with _table left null.
    _table = SpreadsheetDatabase::Instance().GetTable(_parts.tableName);
    if (!_table) Platform::Log::Error("[Shop] no table named " + _parts.tableName);
    // Remembered so that GoBack can return to it. It may be null, and then the shop simply closes.
    _selection = selection;
    GetGameObject()->SetActive(true);
    if (selection) selection->GetGameObject()->SetActive(false);
    ListView(true);
    if (_parts.popup) {
        // Binds the buy button, then hides whatever the popup showed last time.
        _parts.popup->Setup();
        _parts.popup->Hide();
    }
    Engine::ObjectRef<Shop> self(this);
    if (_parts.backButton)
        _parts.backButton->AssignOnClick([self] {
            if (auto* shop = self.Get()) shop->GoBack();
        });
}

void Shop::GoBack() {
    OneShotAudio::Event("BackSFX")();
    if (auto* selection = _selection.Get()) {
        selection->GetGameObject()->SetActive(true);
        // Run again on return, because items seen or bought in the shop may have changed the new
        // markers.
        selection->Setup();
    }
    GetGameObject()->SetActive(false);
}

void Shop::OpenItemPopup(UIShopButton* sender, const std::string& key, const std::string& name,
                         const std::string& description, Engine::SpritePtr icon, int price, int level,
                         std::optional<Model::Difficulty> difficulty) {
    OneShotAudio::Event("GenericMakeSelectionSFX")();
    auto* progression = ShopProgression();
    // Opening a new item is what marks it as seen, both on its button and in the progression. This
    // has to happen before the state is read below, so that the popup is given the updated one.
    // Nothing is saved here; the next purchase or the closing of the scene does that.
    if (sender && sender->GetUnlockableState() == UnlockableState::UnlockableNotSeen) {
        sender->SetUnlockableState(UnlockableState::UnlockableSeen);
        if (progression) progression->UnlockablesStates[key] = UnlockableState::UnlockableSeen;
    }
    const UnlockableState state = progression ? progression->GetUnlockableState(key) : UnlockableState::Locked;
    ListView(false);
    SetText(_parts.itemNameHeader, name);
    if (_parts.popup) {
        Engine::ObjectRef<Shop> self(this);
        // Key and price are captured by value: the entry that was clicked can be replaced while
        // the popup is still open.
        _parts.popup->Show(name, description, std::move(icon), price, level, difficulty, state, [self, key, price] {
            if (auto* shop = self.Get()) shop->AttemptPurchase(key, price);
        });
    }
    Engine::ObjectRef<Shop> self(this);
    // Back now closes the popup and not the shop, until CloseItemPopup reverses it.
    if (_parts.backButton)
        _parts.backButton->AssignOnClick([self] {
            if (auto* shop = self.Get()) shop->CloseItemPopup();
        });
}

void Shop::CloseItemPopup() {
    OneShotAudio::Event("BackSFX")();
    if (_parts.popup) _parts.popup->Hide();
    ListView(true);
    Engine::ObjectRef<Shop> self(this);
    if (_parts.backButton)
        _parts.backButton->AssignOnClick([self] {
            if (auto* shop = self.Get()) shop->GoBack();
        });
}

void Shop::AttemptPurchase(const std::string& key, int price) {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    bool bought = false;
    // The callback sets a local captured by reference, and the flag is read right after the call,
    // so this relies on TrySpend calling back before it returns.
    PlayerCoinsController::TrySpend(state->Player, price, [&] { bought = true; });
    // Without the payment nothing is unlocked, saved or redrawn.
    if (!bought) return;
    // The order is unlock, save, then display: Populate comes last, when the progression already
    // holds the purchase.
    state->Progression.UnlockItem(state->Player, key);
    SaveGame();
    if (_parts.popup) _parts.popup->UpdateState(UnlockableState::Unlocked);
    Populate();
}

// Lists the entries in display order; children that are not shop buttons are left out.
std::vector<UIShopButton*> Shop::Entries() const {
    std::vector<UIShopButton*> entries;
    if (!_parts.content) return entries;
    Engine::Transform& content = _parts.content->GetTransform();
    for (int i = 0; i < content.ChildCount(); ++i) {
        Engine::GameObject* child = content.GetChild(i)->GetGameObject();
        if (!child->ActiveSelf()) continue; // on its way out
        if (auto* entry = child->GetComponent<UIShopButton>()) entries.push_back(entry);
    }
    return entries;
}

void Shop::ClearEntries() {
    if (!_parts.content) return;
    Engine::Transform& content = _parts.content->GetTransform();
    // Goes from the last child to the first, so that a child leaving does not shift the rest.
    // Switching each one off first is what lets Entries skip it until it is gone.
    for (int i = content.ChildCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = content.GetChild(i)->GetGameObject();
        child->SetActive(false);
        Engine::Destroy(child);
    }
}

// Creates an entry inside the list, or returns null if the factory or the container is missing or
// the factory fails. Callers must check the result.
UIShopButton* Shop::AddEntry(bool first) {
    if (!_parts.makeEntry || !_parts.content) return nullptr;
    UIShopButton* entry = _parts.makeEntry(_parts.content);
    // Only the first entry becomes a candidate for selection, and the check keeps one that already
    // has the component from getting a second.
    if (entry && first && !entry->GetGameObject()->GetComponent<UISelectableCandidate>())
        entry->GetGameObject()->AddComponent<UISelectableCandidate>();
    return entry;
}

// ---- ShopCategorySelection

void ShopCategorySelection::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<ShopCategorySelection> self(this);
    // Takes the method to call as a pointer, so the four buttons share one null check and one
    // guarded handler.
    auto bind = [&](UIButton* button, void (ShopCategorySelection::*open)()) {
        if (button)
            button->AssignOnClick([self, open] {
                if (auto* selection = self.Get()) (selection->*open)();
            });
    };
    bind(_parts.restaurantButton, &ShopCategorySelection::OpenRestaurantShop);
    bind(_parts.blackBookButton, &ShopCategorySelection::OpenBlackBookShop);
    bind(_parts.salonButton, &ShopCategorySelection::OpenSalonShop);
    bind(_parts.agencyServicesButton, &ShopCategorySelection::OpenAgencyServicesShop);
}

void ShopCategorySelection::Setup() {
    auto* progression = ShopProgression();
    // Without a progression the salon counts as locked.
    const bool salon = progression && progression->SalonUnlocked;
    ApplyShopButtonStyle(_parts.salonButton, salon ? _parts.unlockedStyle : _parts.lockedStyle);
    SetShopButtonInteractable(_parts.salonButton, salon);
    // The pins button is optional and is left out of the styling when the layout has none.
    if (_parts.pinsButton) {
        const bool pins = progression && progression->BelvyPinsUnlocked;
        ApplyShopButtonStyle(_parts.pinsButton, pins ? _parts.unlockedStyle : _parts.lockedStyle);
        SetShopButtonInteractable(_parts.pinsButton, pins);
    }
    UpdateNewLabels();
}

void ShopCategorySelection::UpdateNewLabels() {
    auto* progression = ShopProgression();
    auto unseen = [&](const char* table) { return progression && progression->HasUnseenUnlockablesForTable(table); };
    SetShown(_parts.restaurantNew, unseen("restaurant_unlocks"));
    SetShown(_parts.blackBookNew, unseen("blackbook_unlocks"));
    // New salon upgrades are not announced while the salon is locked, since its button could not
    // be used to look at them.
    SetShown(_parts.salonNew, progression && progression->SalonUnlocked && unseen("salon_upgrades"));
    SetShown(_parts.agencyServicesNew, unseen("agencyservices_unlocks"));
}

void ShopCategorySelection::OpenShop(Shop* shop, const std::string& tutorialKey) {
    if (!shop) return;
    // Open hides this selection and keeps a reference to it for the way back, so the tutorial
    // comes up over the open shop.
    shop->Open(this);
    if (Top* top = Top::Instance()) top->ShowTutorial(tutorialKey);
    OneShotAudio::Event("GenericMakeSelectionSFX")();
}

void ShopCategorySelection::OpenRestaurantShop() { OpenShop(_parts.restaurantShop, "#tutorial45"); }
void ShopCategorySelection::OpenBlackBookShop() { OpenShop(_parts.blackBookShop, "#tutorial46"); }
void ShopCategorySelection::OpenSalonShop() {
    // The salon's button is not interactable while the salon is locked; a stray call changes nothing.
    auto* progression = ShopProgression();
    if (!progression || !progression->SalonUnlocked) return;
    OpenShop(_parts.salonShop, "#tutorial47");
}
void ShopCategorySelection::OpenAgencyServicesShop() { OpenShop(_parts.agencyServicesShop, "#tutorial114"); }

// ---- ShopSubSceneRoot

void ShopSubSceneRoot::Awake() {
    SubSceneRoot::Awake();
    // May find nothing at this point; SceneLoaded then tries again.
    _selection = GetGameObject()->GetComponentInChildren<ShopCategorySelection>(true);
}

ShopCategorySelection* ShopSubSceneRoot::CategorySelection() const { return _selection.Get(); }

void ShopSubSceneRoot::SetCloseButton(UIButton* button) {
    Engine::ObjectRef<ShopSubSceneRoot> self(this);
    if (button)
        button->AssignOnClick([self] {
            if (auto* root = self.Get()) root->OnShopClosedClicked();
        });
}

void ShopSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    // Looks a second time only if Awake found no selection or the one it found is gone, and then
    // brings the buttons in line with the current progression.
    if (!_selection.Get()) _selection = GetGameObject()->GetComponentInChildren<ShopCategorySelection>(true);
    if (auto* selection = _selection.Get()) selection->Setup();
}

void ShopSubSceneRoot::OnShopClosedClicked() {
    // Saves first, which also writes the items marked as seen. OnClosed comes last, so its
    // listeners find the shop already switched off.
    SaveGame();
    GetGameObject()->SetActive(false);
    OnClosed.Invoke();
}

} // namespace QOVA
