/*
 * Runs the gift shop from the client's walk-in to the taxi. SceneBegin() starts Enter(), which
 * loads the unlocked gifts into _currentGiftList and lends that vector to the list by pointer, so
 * sorting the list reorders the scene root's own data. Rows and buttons call back into the scene
 * root, which swaps list and popup and handles buying. Taking or skipping a gift records the
 * choice in PreDateInfo and goes through CloseGiftList(), which sets _closing and starts Leave().
 * From then on the gift handlers return early, and Leave() ends by asking the agency for the next
 * screen.
 */
#include "agency/gift_shop/GiftShop.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/salon/SalonWidgets.h"
#include "characters/SceneCharacter.h"
#include "characters/SpringBonesManager.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/progression/StatStrings.h"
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
using SalonUi::RectOf;
// Fast at first, then slowing: half the time covers 0.75 of the way.
float EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }
// Runs past the target and settles back: at half time it returns about 1.09, so the moved object
// is briefly 9% beyond its goal.
float EaseOutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}
// Moves a rectangle from one place to another over the seconds, eased.
Engine::Routine Slide(Engine::UI::RectTransform* rect, Platform::Vector2 from, Platform::Vector2 to, float seconds,
                      float (*ease)(float)) {
    // The rectangle may be destroyed while the coroutine waits, so it is looked up again after
    // each wait instead of keeping the raw pointer.
    Engine::ObjectRef<Engine::UI::RectTransform> ref(rect);
    float elapsed = 0;
    // A zero or negative duration skips the loop, which also avoids the division by it, and the
    // rectangle goes straight to its goal.
    while (seconds > 0 && elapsed < seconds) {
        if (auto* r = ref.Get()) {
            const float t = ease(elapsed / seconds);
            r->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        co_await Engine::Wait::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop stops short of the end: at 0.2 s a frame, a 0.5 s slide draws 0, 0.2 and 0.4 s.
    // This line puts the rectangle exactly on its goal.
    if (auto* r = ref.Get()) r->SetAnchoredPosition(to);
}

// Accepts a cell only if the number uses up its whole text: "12abc" parses as 12 but uses 2 of 5
// characters, so it is rejected. Empty and out-of-range text makes std::stoi throw and ends in the
// same place, a warning and 0, and the row is still loaded.
int IntCell(const std::string& text, const std::string& key, const char* column) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (...) {}
    Platform::Log::Warning(fmt::format("[GiftShop] gifts, row {}, {}: not an integer: \"{}\"", key, column, text));
    return 0;
}
// Works like IntCell(), with one more test: std::stof also accepts "inf" and "nan", which would
// spoil a rotation.
float FloatCell(const std::string& text, const std::string& key, const char* column) {
    try {
        std::size_t used = 0;
        const float value = std::stof(text, &used);
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (...) {}
    Platform::Log::Warning(fmt::format("[GiftShop] gifts, row {}, {}: not a number: \"{}\"", key, column, text));
    return 0;
}
} // namespace

// ---- GiftItem

std::vector<GiftItem> GiftItem::LoadUnlocked(const GiftSpriteRegistry* registry) {
    std::vector<GiftItem> gifts;
    const auto& state = Model::GameState::Current();
    auto table = SpreadsheetDatabase::Instance().GetTable("gifts");
    // Without a game state there are no unlock flags to test, so the result is empty, just as it
    // is without the table.
    if (!state || !table) return gifts;
    // Row 0 is not read as a gift; the cells below are found by column name, not by position.
    for (int row = 1; row < table->Length(); ++row) {
        SpreadsheetTableRow cells(row, table.get());
        GiftItem gift;
        gift.Key = cells.GetValueFromColumn("key");
        // Exactly "1" means cheap. Any other text, an empty cell included, makes the gift
        // expensive and ties it to the other unlock flag.
        gift.PricingType = cells.GetValueFromColumn("pricing") == "1" ? GiftPricingType::Cheap
                                                                      : GiftPricingType::Expensive;
        const bool unlocked = gift.PricingType == GiftPricingType::Cheap ? state->Progression.CheapGiftsUnlocked
                                                                         : state->Progression.ExpensiveGiftsUnlocked;
        // Tested before the remaining cells are read, so a locked row costs no text lookups and
        // logs no number warnings.
        if (!unlocked) continue;
        gift.DialogueName = GameText::GetString(cells.GetValueFromColumn("dialogue name"));
        gift.ListName = GameText::GetString(cells.GetValueFromColumn("list name"));
        gift.Description = GameText::GetString(cells.GetValueFromColumn("description"));
        gift.IconSpriteName = cells.GetValueFromColumn("asset name");
        gift.Price = IntCell(cells.GetValueFromColumn("cost"), gift.Key, "cost");
        gift.UIRotation = FloatCell(cells.GetValueFromColumn("ui rotation"), gift.Key, "ui rotation");
        // Without a registry the gift is still listed, and its sprite keeps its default value.
        if (registry) gift.IconSprite = registry->GetSprite(gift.IconSpriteName);
        gifts.push_back(std::move(gift));
    }
    return gifts;
}

// ---- GiftListItemUI

void GiftListItemUI::Setup(const GiftItem& gift, GiftShopSubSceneRoot* root) {
    _key = gift.Key;
    if (_parts.name) _parts.name->SetText(gift.ListName);
    if (_parts.icon) {
        _parts.icon->sprite = gift.IconSprite;
        _parts.icon->GetGameObject()->GetTransform().SetLocalRotation(gift.UIRotation);
    }
    const auto& state = Model::GameState::Current();
    // The count decides the row's look: with 0 owned it shows the coin and the price, with 2 owned
    // it shows the box reading "2" instead. A missing game state counts as 0.
    const int owned = state ? state->Player.GetGiftCount(gift.Key) : 0;
    SetShown(_parts.coin, owned <= 0);
    SetShown(_parts.price, owned <= 0);
    if (_parts.price) _parts.price->SetText(std::to_string(gift.Price));
    SetShown(_parts.ownedBox, owned > 0);
    if (_parts.ownedCount) _parts.ownedCount->SetText(std::to_string(owned));
    // The click handler holds the root by reference object and the gift by value. A later sort
    // moves the elements of the vector, so a pointer into it could end up naming another gift.
    Engine::ObjectRef<GiftShopSubSceneRoot> rootRef(root);
    if (_parts.button)
        _parts.button->AssignOnClick([rootRef, gift] {
            if (auto* r = rootRef.Get()) {
                OneShotAudio::Event("GenericGUISelectSFX")();
                r->OpenGiftPopup(gift);
            }
        });
}

// ---- GiftShopListUI

void GiftShopListUI::Setup(GiftShopSubSceneRoot* root) {
    _root = root;
    // Reads the button's resting place as laid out in the scene. Setup() must therefore run before
    // SlideSkipIn() moves the button, which SceneLoaded() ensures by calling it ahead of Enter().
    if (auto* rect = RectOf(_parts.skipGiftButton)) _skipFinal = rect->AnchoredPosition();
    Engine::ObjectRef<GiftShopSubSceneRoot> rootRef(root);
    if (_parts.skipGiftButton)
        _parts.skipGiftButton->AssignOnClick([rootRef] {
            if (auto* r = rootRef.Get()) r->SkipGiftAndGoToDate();
        });
}

// Borrows the vector, which must outlive the list's use of it, and sorts it in place. Enter()
// passes true for animate and later slides the skip button in; CloseGiftPopup() passes false to
// get the button back at once.
void GiftShopListUI::Show(std::vector<GiftItem>* gifts, bool animate) {
    Engine::ObjectRef<GiftShopListUI> self(this);
    Engine::ObjectRef<GiftShopSubSceneRoot> rootRef(_root);
    if (_parts.backButton)
        _parts.backButton->AssignOnClick([rootRef] {
            OneShotAudio::Event("BackSFX")();
            if (auto* r = rootRef.Get()) r->CloseGiftList();
        });
    // The helper itself captures by reference because it is used during this call alone. The click
    // handler inside outlives the call, so it copies self and type.
    auto wire = [&](UIButton* button, SortType type) {
        if (!button) return;
        button->AssignOnClick([self, type] {
            if (auto* list = self.Get()) list->SortBy(type);
        });
    };
    wire(_parts.byName.button, SortType::Name);
    wire(_parts.byPrice.button, SortType::Price);
    if (_parts.gamepadSortButton)
        _parts.gamepadSortButton->AssignOnClick([self] {
            if (auto* list = self.Get()) list->NextSorting();
        });
    GetGameObject()->SetActive(true);
    _gifts = gifts;
    // The order starts again at name ascending whenever the list is shown, so a sort chosen before
    // opening a popup is not kept on the return.
    _sortType = SortType::Name;
    _ascending = true;
    SetShown(_parts.backButton, false); // the list offers no way back
    InputManager* input = Top::Instance() ? Top::Instance()->GetInputManager() : nullptr;
    // With no input manager to ask, the mouse layout is used.
    ChangeButtonsOnInputType(input ? input->CurrentInputType() : InputType::MouseKeyboard);
    SortAndFill();
    if (!animate) {
        SetShown(_parts.skipGiftButton, true);
        if (auto* rect = RectOf(_parts.skipGiftButton)) rect->SetAnchoredPosition(_skipFinal);
    } else {
        // Stays hidden until Enter() has slid the panel in and calls AnimateSkipButtonIn().
        SetShown(_parts.skipGiftButton, false);
    }
}

void GiftShopListUI::Hide() { GetGameObject()->SetActive(false); }

// Choosing the current column flips its direction, and choosing the other one starts it ascending:
// from name ascending, two clicks on price give price ascending, then descending.
void GiftShopListUI::SortBy(SortType type) {
    OneShotAudio::Event("GenericGUISelectSFX")();
    if (_sortType == type)
        _ascending = !_ascending;
    else {
        _sortType = type;
        _ascending = true;
    }
    SortAndFill();
}

void GiftShopListUI::NextSorting() {
    OneShotAudio::Event("GenericGUISelectSFX")();
    // Name up, name down, price up, price down, and round again.
    if (_ascending)
        _ascending = false;
    else {
        _sortType = _sortType == SortType::Name ? SortType::Price : SortType::Name;
        _ascending = true;
    }
    SortAndFill();
}

// The pad gets one button that steps through all four orders with NextSorting(); mouse and
// keyboard get a button for each column.
void GiftShopListUI::ChangeButtonsOnInputType(InputType inputType) {
    const bool pad = inputType == InputType::Gamepad;
    SetShown(_parts.gamepadSortButton, pad);
    SetShown(_parts.byName.button, !pad);
    SetShown(_parts.byPrice.button, !pad);
}

void GiftShopListUI::UpdateSortVisuals() {
    auto paint = [&](const SortButton& sort, bool active) {
        if (!sort.button) return;
        Engine::GameObject* object = sort.button->GetGameObject();
        // The face is found by name: a button object called "Price" needs a child called
        // "PriceFace", and without it the colour stays unchanged.
        if (Engine::Transform* face = object->GetTransform().Find(object->Name() + "Face"))
            if (auto* image = face->GetGameObject()->GetComponent<Engine::UI::Image>())
                image->SetColor(active ? _parts.selectedFace : _parts.unselectedFace);
        // The active column shows one arrow for its direction, the inactive one shows both.
        // Sorting by price descending leaves price with the down arrow and name with up and down.
        SetShown(sort.up, !active || _ascending);
        SetShown(sort.down, !active || !_ascending);
    };
    paint(_parts.byName, _sortType == SortType::Name);
    paint(_parts.byPrice, _sortType == SortType::Price);
    if (_parts.gamepadIcon)
        _parts.gamepadIcon->sprite = _sortType == SortType::Name ? _parts.alphabetSprite : _parts.coinSprite;
    SetShown(_parts.gamepadUp, _ascending);
    SetShown(_parts.gamepadDown, !_ascending);
}

void GiftShopListUI::SortAndFill() {
    UpdateSortVisuals();
    if (_gifts) {
        const bool byName = _sortType == SortType::Name;
        const bool ascending = _ascending;
        // A stable sort keeps ties in their earlier order, so going from name ascending to price
        // ascending leaves gifts of equal price in alphabetical order.
        std::stable_sort(_gifts->begin(), _gifts->end(), [byName, ascending](const GiftItem& a, const GiftItem& b) {
            // Descending swaps the operands instead of negating the result. Equal gifts must
            // compare false both ways, as the sort requires a strict ordering.
            if (byName) return ascending ? a.ListName < b.ListName : b.ListName < a.ListName;
            return ascending ? a.Price < b.Price : b.Price < a.Price;
        });
    }
    if (_parts.container) {
        Engine::Transform& container = _parts.container->GetTransform();
        // Counting down keeps the remaining indices valid if a child leaves the container. Old
        // rows are also switched off, so Rows(), which skips inactive children, does not report
        // one still waiting to be destroyed.
        for (int i = container.ChildCount() - 1; i >= 0; --i) {
            Engine::GameObject* child = container.GetChild(i)->GetGameObject();
            child->SetActive(false);
            Engine::Destroy(child);
        }
    }
    // Comes after the clearing, so a list without gifts ends up empty instead of showing old rows.
    if (!_gifts || !_parts.makeRow || !_parts.container) return;
    bool first = true;
    for (const GiftItem& gift : *_gifts) {
        GiftListItemUI* row = _parts.makeRow(_parts.container);
        if (!row) continue;
        row->Setup(gift, _root.Get());
        auto* candidate = row->GetGameObject()->GetComponent<UISelectableCandidate>();
        // Exactly one row, the first one built, keeps a UISelectableCandidate. A null row is
        // skipped before the flag changes, so the next real row takes its place as first.
        if (first && !candidate) row->GetGameObject()->AddComponent<UISelectableCandidate>();
        if (!first && candidate) Engine::Destroy(candidate);
        first = false;
    }
}

std::vector<GiftListItemUI*> GiftShopListUI::Rows() const {
    std::vector<GiftListItemUI*> rows;
    if (!_parts.container) return rows;
    Engine::Transform& container = _parts.container->GetTransform();
    for (int i = 0; i < container.ChildCount(); ++i) {
        Engine::GameObject* child = container.GetChild(i)->GetGameObject();
        if (!child->ActiveSelf()) continue;
        if (auto* row = child->GetComponent<GiftListItemUI>()) rows.push_back(row);
    }
    return rows;
}

void GiftShopListUI::AnimateSkipButtonIn() {
    if (!_parts.skipGiftButton) return;
    _slide = StartRoutine(SlideSkipIn());
}

Engine::Routine GiftShopListUI::SlideSkipIn() {
    auto* rect = RectOf(_parts.skipGiftButton);
    if (!rect) co_return;
    const float height = rect->SizeDelta().y;
    // Starts below the resting place by the button's height, its distance from zero and 50 more:
    // with y 40 and height 80 that is 40 - 170 = -130.
    const Platform::Vector2 from{_skipFinal.x, _skipFinal.y - (height + std::abs(_skipFinal.y) + 50)};
    // Moved before it is switched on, so the button does not appear at its resting place first.
    rect->SetAnchoredPosition(from);
    _parts.skipGiftButton->GetGameObject()->SetActive(true);
    co_await Slide(rect, from, _skipFinal, _parts.buttonSlideInDuration, EaseOutBack);
}

// ---- GiftShopPopupUI

void GiftShopPopupUI::Show(const GiftItem& gift, int amountOwned) {
    // Comes first because UpdateState(), called at the end, starts the pulse only if this object
    // is active.
    GetGameObject()->SetActive(true);
    SetShown(_parts.screenTitle, false);
    Engine::ObjectRef<GiftShopSubSceneRoot> rootRef(_root);
    if (_parts.backButton)
        _parts.backButton->AssignOnClick([rootRef] {
            if (auto* r = rootRef.Get()) r->CloseGiftPopup();
        });
    if (_parts.buyButton)
        _parts.buyButton->AssignOnClick([rootRef] {
            if (auto* r = rootRef.Get()) r->BuySelectedGift();
        });
    if (_parts.takeButton)
        _parts.takeButton->AssignOnClick([rootRef] {
            if (auto* r = rootRef.Get()) r->TakeGiftOnDate();
        });
    if (_parts.name) _parts.name->SetText(gift.ListName);
    if (_parts.description) _parts.description->SetText(gift.Description);
    if (_parts.icon) {
        _parts.icon->sprite = gift.IconSprite;
        _parts.icon->GetGameObject()->GetTransform().SetLocalRotation(gift.UIRotation);
    }
    if (_parts.price) _parts.price->SetText(std::to_string(gift.Price));
    SetShown(_parts.backButton, true);
    UpdateState(amountOwned);
}

// Runs on opening and again after a purchase, when the count rises above 0 and the buy button
// gives way to the take button.
void GiftShopPopupUI::UpdateState(int amountOwned) {
    if (_parts.owned) {
        std::string text = GameText::GetString("#salonText10");
        const std::string symbol = "@amount";
        // Replaces every occurrence. The inserted number cannot contain the symbol, so the search
        // runs out and the loop ends.
        for (auto at = text.find(symbol); at != std::string::npos; at = text.find(symbol))
            text.replace(at, symbol.size(), std::to_string(amountOwned));
        _parts.owned->SetText(text);
    }
    SetShown(_parts.buyButton, amountOwned <= 0);
    SetShown(_parts.takeButton, amountOwned > 0);
    if (_parts.owned && GetGameObject()->ActiveInHierarchy()) _pulse = StartRoutine(Pulse());
}

Engine::Routine GiftShopPopupUI::Pulse() {
    Engine::ObjectRef<Engine::UI::Label> label(_parts.owned);
    const float half = 0.15f;
    for (float elapsed = 0; elapsed < 2 * half; elapsed += Engine::Time::DeltaTime()) {
        // Rises from 0 to 1 in the first 0.15 s and falls back in the next. The sine rounds this
        // off: at 0.225 s t is 0.5 and the scale about 1.14, with a peak of 1.2 at the middle.
        const float t = elapsed < half ? elapsed / half : 2 - elapsed / half;
        const float scale = 1 + 0.2f * std::sin(t * 1.5707964f);
        if (auto* l = label.Get()) l->GetGameObject()->GetTransform().SetLocalScale({scale, scale, 1});
        co_await Engine::Wait::NextFrame();
    }
    // The last frame drawn may still be slightly enlarged, so the scale is set back to exactly 1.
    if (auto* l = label.Get()) l->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
}

// Gives back the screen title that Show() hid.
void GiftShopPopupUI::Hide() {
    GetGameObject()->SetActive(false);
    SetShown(_parts.screenTitle, true);
}

// ---- GiftShopSubSceneRoot

void GiftShopSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    if (_parts.giftListMenu) _parts.giftListMenu->Setup(this);
    if (_parts.giftPopup) _parts.giftPopup->Setup(this);
    const auto& state = Model::GameState::Current();
    const bool deluxe = state && state->Progression.ExpensiveGiftsUnlocked;
    SetShown(_parts.deluxeLabel, deluxe);
    if (_parts.rootPanel) {
        // Remembers the panel's place from the scene layout, because Enter() slides it in from x
        // 1800 and needs this value as the goal.
        _panelX = _parts.rootPanel->AnchoredPosition().x;
        _parts.rootPanel->GetGameObject()->SetActive(false);
    }
    SetShown(_parts.cheapVendingMachine, !deluxe);
    SetShown(_parts.deluxeVendingMachine, deluxe);
    if (_parts.wall && state) {
        const auto& upgrades = state->Progression.AgencyProgression.Upgrades;
        // Uses find() because operator[] would add an entry to the saved upgrades; without entry 0
        // the wall keeps its scene colour.
        if (auto it = upgrades.find(0); it != upgrades.end()) _parts.wall->color = it->second.Color();
    }
}

void GiftShopSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    const auto& state = Model::GameState::Current();
    if (_parts.client && state && state->Client()) {
        _parts.client->GetGameObject()->SetActive(true);
        _parts.client->Setup(state->Client());
    }
    _ambientSound = Engine::AudioManager::Play("gift_shop_ambience_loop");
    // Cleared before Enter() starts, along with the canvas group below. A former visit leaves
    // _closing set and the group disabled, which would block the handlers and buttons.
    _ready = _closing = _left = false;
    _hasSelection = false;
    SetShown(_parts.taxi, false);
    SetCanvasGroupInteractable(true);
    _sequence = StartRoutine(Enter());
}

// Shared by SceneEnd() and OnDisable(), so the handlers are dropped whichever way the shop is
// left.
void GiftShopSubSceneRoot::Unsubscribe() {
    _skip.Reset();
    _sort.Reset();
    _inputType.Reset();
}

void GiftShopSubSceneRoot::SceneEnd() {
    SubSceneRoot::SceneEnd();
    Unsubscribe();
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableGiftShopControls();
}

void GiftShopSubSceneRoot::OnDisable() {
    // Leaving for the date ends the shop's input and its ambience.
    Unsubscribe();
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableGiftShopControls();
    _ambientSound.Stop();
    SubSceneRoot::OnDisable();
}

// Fills in what is absent: an existing PreDateInfo or client is kept, and a random client is made
// if there is none.
void GiftShopSubSceneRoot::CreateTestData() {
    const auto& state = Model::GameState::Current();
    if (!state) return;
    if (!state->PreDateInfo) state->PreDateInfo = std::make_shared<Model::PreDateInfo>();
    if (state->Client()) return;
    auto client = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*client, false);
    client->AddGameStateData(true);
    state->SetClient(client);
}

bool GiftShopSubSceneRoot::IsListActive() const {
    return _parts.giftListMenu && _parts.giftListMenu->GetGameObject()->ActiveInHierarchy();
}

Engine::Routine GiftShopSubSceneRoot::Enter() {
    if (_parts.client) {
        const float clip = _parts.client->PlayAnimation("characterAnim_enter_gift_shop", true, 1);
        if (auto* springs = _parts.client->springBonesManager) springs->ResetSprings(false);
        // PlayAnimation() returns the clip's length, so the list is built once the client has
        // finished walking in. Without a client the shop opens directly.
        co_await Engine::Wait::Seconds(clip);
    }
    // Filled before Show(), which keeps a pointer to this member and builds the rows from it while
    // the panel is still hidden.
    _currentGiftList = GiftItem::LoadUnlocked(_parts.giftRegistry.get());
    if (_parts.giftListMenu) _parts.giftListMenu->Show(&_currentGiftList, true);
    if (_parts.giftPopup) _parts.giftPopup->Hide();
    if (_parts.rootPanel) {
        _parts.rootPanel->GetGameObject()->SetActive(true);
        const Platform::Vector2 at = _parts.rootPanel->AnchoredPosition();
        OneShotAudio::Event("GenericHUDAppearSFX")();
        // Changes x alone; y is passed unchanged as both start and goal.
        co_await Slide(_parts.rootPanel, {1800, at.y}, {_panelX, at.y}, _parts.slideInDuration, EaseOutQuad);
    }
    if (_parts.giftListMenu) _parts.giftListMenu->AnimateSkipButtonIn();
    Top* top = Top::Instance();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) {
        reader->EnableGiftShopControls();
        Engine::ObjectRef<GiftShopSubSceneRoot> self(this);
        // Subscribed after the slide, so the pad cannot skip while the panel is still coming in.
        // The event does not pass through the button, so the handler repeats the conditions of a
        // click: list showing, button visible and interactable.
        _skip = reader->OnSkipGift.Subscribe([self] {
            auto* root = self.Get();
            if (!root || !root->IsListActive() || root->_closing) return;
            UIButton* skip = root->_parts.giftListMenu->SkipGiftButton();
            auto* button = skip ? skip->Button() : nullptr;
            if (button && button->IsInteractable() && skip->GetGameObject()->ActiveInHierarchy())
                root->SkipGiftAndGoToDate();
        });
        _sort = reader->OnChangeSort.Subscribe([self] {
            if (auto* root = self.Get(); root && root->IsListActive()) root->_parts.giftListMenu->NextSorting();
        });
    }
    if (InputManager* input = top ? top->GetInputManager() : nullptr) {
        Engine::ObjectRef<GiftShopSubSceneRoot> self(this);
        _inputType = input->OnInputTypeChanged.Subscribe([self](InputType type) {
            if (auto* root = self.Get(); root && root->_parts.giftListMenu)
                root->_parts.giftListMenu->ChangeButtonsOnInputType(type);
        });
    }
    _ready = true;
}

void GiftShopSubSceneRoot::OpenGiftPopup(const GiftItem& gift) {
    if (_closing) return;
    // A copy, so buying and taking do not depend on the row that was clicked or on the order of
    // the list.
    _currentSelectedGift = gift;
    _hasSelection = true;
    if (_parts.giftListMenu) _parts.giftListMenu->Hide();
    const auto& state = Model::GameState::Current();
    if (_parts.giftPopup) _parts.giftPopup->Show(gift, state ? state->Player.GetGiftCount(gift.Key) : 0);
}

void GiftShopSubSceneRoot::CloseGiftPopup() {
    if (_closing) return;
    OneShotAudio::Event("BackSFX")();
    // Rebuilds the rows from scratch, so a gift just bought shows its owned count in place of its
    // price.
    if (_parts.giftListMenu) _parts.giftListMenu->Show(&_currentGiftList, false);
    if (_parts.giftPopup) _parts.giftPopup->Hide();
    _hasSelection = false;
}

void GiftShopSubSceneRoot::BuySelectedGift() {
    const auto& state = Model::GameState::Current();
    if (_closing || !_hasSelection || !state) return;
    const std::string key = _currentSelectedGift.Key;
    // Adding the gift, counting it and refreshing the popup all sit in the callback, so they
    // depend on TrySpend() running it. It captures key and state by reference and must therefore
    // run before this method returns.
    PlayerCoinsController::TrySpend(state->Player, _currentSelectedGift.Price, [&] {
        state->Player.AddGift(key);
        state->Player.Stats.UpdateStat(Model::StatStrings::giftsBought, 1);
        if (_parts.giftPopup) _parts.giftPopup->UpdateState(state->Player.GetGiftCount(key));
    });
}

void GiftShopSubSceneRoot::TakeGiftOnDate() {
    const auto& state = Model::GameState::Current();
    if (_closing || !_hasSelection || !state) return;
    // Only a gift in stock goes along.
    if (state->Player.GetGiftCount(_currentSelectedGift.Key) <= 0) return;
    OneShotAudio::Event("GenericContinueSFX")();
    if (!state->PreDateInfo) state->PreDateInfo = std::make_shared<Model::PreDateInfo>();
    state->PreDateInfo->SelectedGiftID = _currentSelectedGift.Key;
    state->Player.RemoveGift(_currentSelectedGift.Key);
    CloseGiftList();
    SetCanvasGroupInteractable(false);
}

// Clears the optional gift ID, so a choice made earlier does not go along on the date. With no
// game state there is nothing to clear, and the shop closes all the same.
void GiftShopSubSceneRoot::SkipGiftAndGoToDate() {
    if (_closing) return;
    const auto& state = Model::GameState::Current();
    if (state) {
        if (!state->PreDateInfo) state->PreDateInfo = std::make_shared<Model::PreDateInfo>();
        state->PreDateInfo->SelectedGiftID.reset();
    }
    OneShotAudio::Event("GenericContinueSFX")();
    CloseGiftList();
    SetCanvasGroupInteractable(false);
}

// The one way into Leave(). Setting _closing before the routine starts makes a second call return,
// so the departure cannot start twice.
void GiftShopSubSceneRoot::CloseGiftList() {
    if (_closing) return;
    _closing = true;
    _sequence = StartRoutine(Leave());
}

Engine::Routine GiftShopSubSceneRoot::Leave() {
    if (_parts.rootPanel) {
        // Slides from wherever the panel is now, so there is no jump if it is not at _panelX.
        const Platform::Vector2 at = _parts.rootPanel->AnchoredPosition();
        co_await Slide(_parts.rootPanel, at, {1800, at.y}, _parts.slideInDuration, EaseOutQuad);
    }
    // Hidden after the slide, so list or popup stays visible on the panel as it moves out.
    if (_parts.giftListMenu) _parts.giftListMenu->Hide();
    if (_parts.giftPopup) _parts.giftPopup->Hide();
    OneShotAudio::Event("GiftShopCarSFX")();
    SetShown(_parts.taxi, true);
    co_await Engine::Wait::Seconds(_parts.taxiArriveSeconds);
    if (_parts.client) {
        const float clip = _parts.client->PlayAnimation("characterAnim_enter_taxi", true, 1);
        co_await Engine::Wait::Seconds(clip);
        // Switched off once the clip has played out, so the client does not vanish before reaching
        // the end of the walk to the taxi.
        _parts.client->GetGameObject()->SetActive(false);
    }
    co_await Engine::Wait::Seconds(_parts.taxiLeaveSeconds);
    SetShown(_parts.taxi, false);
    _ambientSound.Stop();
    // Set before the screen change, so the shop already counts as left when the agency moves on.
    _left = true;
    DatingAgencySceneRoot* agency = nullptr;
    // TryGetSceneRoot() fills the pointer by reference. Without a Top it stays null, and the shop
    // finishes without changing the screen.
    if (Top* top = Top::Instance()) top->TryGetSceneRoot(agency);
    if (agency) agency->GoToNextScreen();
}

void GiftShopSubSceneRoot::SetCanvasGroupInteractable(bool interactable) {
    if (_parts.mainCanvasGroup) _parts.mainCanvasGroup->interactable = interactable;
}

} // namespace QOVA
