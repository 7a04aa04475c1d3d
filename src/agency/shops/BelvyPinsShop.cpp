/*
 * Runs the pin shop: it lists one set of pins at a time, opens a popup that buys or equips a pin,
 * and draws a row of icons for the pins being worn. Open reads the sets and shows the first one;
 * ShowSet hands the current set to ListPins, which rebuilds the list from the player's progress. A
 * click on an entry goes through OpenPin to the popup, whose button calls back into PrimaryAction
 * to change the progress, save and list again. GetPinState works the state out afresh at each
 * step, so an entry's stored state is only a snapshot. The back button closes the popup while one
 * is open and the shop otherwise, which is why it is rebound on the way in and out.
 */
#include "agency/shops/BelvyPinsShop.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "agency/salon/SalonWidgets.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputReader.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameUi.h"
#include "model/progression/BelvyPinsDatabase.h"
#include "model/progression/PlayerPearlsController.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "online/OnlineManager.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameText;
using PinState = UIPinButton::PinState;

using SalonUi::SetShown;
// A null label is skipped, so a layout may leave out a text part.
void SetPinText(Engine::UI::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
// Does nothing when the wrapper is null or has no engine button behind it.
void SetPinButtonInteractable(UIButton* button, bool interactable) {
    if (auto* b = button ? button->Button() : nullptr) b->SetInteractable(interactable);
}
// The pin's ID is tried as a text key first; PinName is the key used only when there is no text
// for the ID.
std::string PinName(const Model::BelvyPinData& pin) {
    if (auto text = GameText::GetStringOrNull(pin.PinID)) return *text;
    return GameText::GetString(pin.PinName);
}
// The pin's picture: a disc with its number, drawn once per sprite name.
Engine::SpritePtr PinSprite(const Model::BelvyPinData& pin) {
    // Callers must be ready for null: a pin without a sprite name has no picture.
    if (pin.SpriteName.empty()) return nullptr;
    static const Platform::Color colours[] = {{0.95f, 0.35f, 0.45f, 1}, {0.35f, 0.6f, 0.95f, 1},
                                              {0.4f, 0.8f, 0.45f, 1},   {0.95f, 0.7f, 0.2f, 1},
                                              {0.65f, 0.4f, 0.9f, 1},   {0.2f, 0.75f, 0.75f, 1}};
    // The hash only chooses one of the six colours, so a sprite name keeps its colour while the
    // game runs. A hash of 14 gives 14 % 6 = 2, the third colour. std::hash does not promise the
    // same value in another run or on another platform, so the result should not be saved.
    const std::size_t hash = std::hash<std::string>{}(pin.SpriteName);
    // Takes what follows the last underscore, so "pin_07" gives "07". Without an underscore
    // find_last_of returns npos, npos + 1 wraps to 0, and the whole name becomes the caption.
    std::string caption = pin.SpriteName.substr(pin.SpriteName.find_last_of('_') + 1);
    return MiniGameUi::RoundSprite("Pin/" + pin.SpriteName, caption, colours[hash % std::size(colours)],
                                   Platform::Color::White());
}
// Points into the current game state and is null when there is none. The methods below fetch it on
// every call and never keep it, so they cannot hold a pointer into a state that has been replaced.
Model::Player* CurrentPlayer() {
    const auto& state = Model::GameState::Current();
    return state ? &state->Player : nullptr;
}
using SalonUi::SaveGame;
// Replaces every occurrence of the symbol: "Tier @tier" with the value "2" becomes "Tier 2". The
// symbol must not be empty, since an empty one is found at every position and the loop would not
// end.
std::string Replace(std::string text, const std::string& symbol, const std::string& value) {
    // The search goes on behind the inserted value, so a value that itself contains the symbol is
    // not replaced again.
    for (auto at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + value.size()))
        text.replace(at, symbol.size(), value);
    return text;
}
} // namespace

// ---- UIPinButton

void UIPinButton::Setup(const Model::BelvyPinData& pin, PinState state) {
    _pinID = pin.PinID;
    _state = state;
    // Both locked states hide the name behind question marks; they differ only in the picture
    // chosen below.
    const bool locked = state == PinState::Locked || state == PinState::LockedHidden;
    SetPinText(_parts.name, locked ? std::string("???") : PinName(pin));
    SetPinText(_parts.price, std::to_string(pin.PearlCost()));
    if (_parts.icon) {
        // LockedHidden shows the question mark picture, while Locked shows the pin's own picture
        // painted black, which leaves just its silhouette. The other states use white, which
        // leaves the sprite's colours as they are.
        _parts.icon->sprite = state == PinState::LockedHidden ? _parts.questionMark : PinSprite(pin);
        if (_parts.icon->sprite)
            _parts.icon->SetColor(state == PinState::Locked ? Platform::Color{0, 0, 0, 1} : Platform::Color::White());
    }
    // Locked entries can be clicked as well; OpenPin is where such a click is turned away.
    SetPinButtonInteractable(_parts.button, true);
    const bool available = state == PinState::Available || state == PinState::AvailableNew;
    const bool owned = state == PinState::Owned || state == PinState::Equipped;
    // A style that was not supplied leaves the button's colours alone, because
    // ApplyShopButtonStyle returns on an empty optional.
    ApplyShopButtonStyle(_parts.button, available ? _parts.availableStyle
                                        : owned   ? _parts.ownedStyle
                                                  : _parts.lockedStyle);
    // The price text was filled in for every state, but it is visible only while the pin can be
    // bought.
    SetShown(_parts.priceContainer, available);
    SetShown(_parts.newMarker, state == PinState::AvailableNew);
    SetShown(_parts.unlockedMarker, owned);
    SetShown(_parts.lockedMarker, locked);
}

// ---- BelvyPinTierDividerUI

void BelvyPinTierDividerUI::SetProgress(float value) {
    // Callers may pass a raw ratio: 6 bought of 4 arrives as 1.5 and is stored as 1.
    _progress = std::clamp(value, 0.0f, 1.0f);
    if (auto* fill = _parts.progressFill)
        if (auto* rect = fill->GetGameObject()->GetComponent<Engine::UI::RectTransform>()) {
            // For a fill anchored and pivoted at its centre, a narrower bar would shrink from both
            // sides. Moving it left by half of the missing width keeps the left edge still: with a
            // width of 200 and a progress of 0.25 it becomes 50 wide and sits at -75, covering
            // -100 to -50.
            rect->SetSizeDelta({_parts.progressWidth * _progress, rect->SizeDelta().y});
            rect->SetAnchoredPosition({-_parts.progressWidth * (1 - _progress) / 2, 0});
        }
}

// The form for tiers above 1, whose condition lies within the set itself. An unlocked tier keeps
// only its title; a locked one shows its counter and, if showRequirements is set, also the bar,
// the number of pins still missing and a sentence about them.
void BelvyPinTierDividerUI::Setup(const std::string& locSetId, int tier, bool isUnlocked, int pinsPurchased,
                                  int pinsToPurchase, bool showRequirements, bool requiresAllPins) {
    SetPinText(_parts.title, Replace(GameText::GetString("#pinsTier"), "@tier", std::to_string(tier)));
    // An unlocked tier counts as full whatever the numbers say. A requirement of zero or less is
    // treated as met, which also keeps the division away from zero. Otherwise 3 bought of 4 gives
    // 0.75.
    SetProgress(isUnlocked            ? 1.0f
                : pinsToPurchase <= 0 ? 1.0f
                                      : static_cast<float>(pinsPurchased) / static_cast<float>(pinsToPurchase));
    SetShown(_parts.progressContainer, showRequirements);
    // Hides the bar again even if showRequirements was set, and clears the texts along with hiding
    // their containers.
    if (isUnlocked) {
        SetShown(_parts.requirements, false);
        SetShown(_parts.progressContainer, false);
        SetPinText(_parts.requirementsText, "");
        SetPinText(_parts.specificLabel, "");
        SetPinText(_parts.counter, "");
        SetShown(_parts.specific, false);
        return;
    }
    SetShown(_parts.requirements, true);
    // Shows how many pins are missing, never below zero: 5 bought of 3 gives 0 and not -2.
    SetPinText(_parts.requirementsText,
            showRequirements ? std::to_string(std::max(0, pinsToPurchase - pinsPurchased)) : std::string());
    SetPinText(_parts.counter, fmt::format("{0}/{1}", pinsPurchased, pinsToPurchase));
    if (_parts.specificLabel) {
        const std::string setName = GameText::GetString(locSetId);
        // The symbols are registered with GameText and not with this divider, so values from an
        // earlier divider are removed first. They have to be in place before
        // GetStringAndReplaceSymbols is called below, which is when they go into the sentence.
        GameText::RemoveSymbolProcessor("@previousTier");
        GameText::RemoveSymbolProcessor("@setName");
        // The condition is about the tier before this one, so the divider of tier 3 names tier 2.
        GameText::AddLocalisedStringForSymbol("@previousTier", std::to_string(tier - 1));
        GameText::AddLiteralStringForSymbol("@setName", setName);
        if (showRequirements) {
            // The final tier sentence is used just for a tier 4 that needs all the other pins; a
            // tier 4 with an ordinary threshold reads like tiers 2 and 3.
            const char* key = tier == 4 && requiresAllPins ? "#pinsToUnlockFinalTier" : "#pinsToUnlockNextTier";
            _parts.specificLabel->SetText(GameText::GetStringAndReplaceSymbols(key));
            SetShown(_parts.specific, true);
        } else {
            _parts.specificLabel->SetText("");
            SetShown(_parts.specific, false);
        }
    }
}

// The form for tier 1, which opens the set as a whole. ListPins passes it the pins bought over all
// sets and the set's global threshold, so no set name or tier condition is needed.
void BelvyPinTierDividerUI::Setup(int tier, int pinsPurchased, int pinsToPurchase) {
    // Another tier is logged and the divider left untouched, since the text used below describes
    // the opening of a set.
    if (tier != 1) {
        Platform::Log::Message(fmt::format(
            "Tier {0} passed to the wrong Belvy Pin Divider UI setup function. Use the other function for tiers > 1.",
            tier));
        return;
    }
    SetPinText(_parts.title, Replace(GameText::GetString("#pinsTier"), "@tier", std::to_string(tier)));
    SetProgress(pinsToPurchase <= 0 ? 1.0f : static_cast<float>(pinsPurchased) / static_cast<float>(pinsToPurchase));
    const int stillNeeded = std::max(0, pinsToPurchase - pinsPurchased);
    // The bar goes away once nothing is missing, while the counter and the sentence stay filled
    // in.
    SetShown(_parts.progressContainer, stillNeeded > 0);
    SetShown(_parts.requirements, true);
    SetShown(_parts.specific, true);
    GameText::RemoveSymbolProcessor("@previousTier");
    // In this sentence the symbol carries the number of pins still needed and not a tier: with 3
    // bought of 10 it is replaced by 7.
    GameText::AddLocalisedStringForSymbol("@previousTier", std::to_string(stillNeeded));
    if (_parts.specificLabel) _parts.specificLabel->SetText(GameText::GetStringAndReplaceSymbols("#pinsToUnlockSet"));
    SetPinText(_parts.counter, fmt::format("{0}/{1}", pinsPurchased, pinsToPurchase));
    SetPinText(_parts.requirementsText, std::to_string(stillNeeded));
}

// Takes the symbols back out of GameText, so that texts fetched later do not pick up a divider's
// values. The labels keep the text they were given, because the symbols were replaced when it was
// fetched.
void BelvyPinTierDividerUI::OnDisable() {
    GameText::RemoveSymbolProcessor("@previousTier");
    GameText::RemoveSymbolProcessor("@setName");
    Engine::Component::OnDisable();
}

// ---- BelvyPinPopupUI

void BelvyPinPopupUI::Setup() {
    // The handler holds a reference that it checks at each click instead of a bare this, so a
    // click that comes after the popup is gone does nothing. It is bound once per opening of the
    // shop; what changes from pin to pin is _action.
    Engine::ObjectRef<BelvyPinPopupUI> self(this);
    if (_parts.buyButton)
        _parts.buyButton->AssignOnClick([self] {
            if (auto* popup = self.Get()) popup->OnBuyClicked();
        });
}

void BelvyPinPopupUI::OnBuyClicked() {
    // This method is public and can be reached without a click, so the button's state is checked
    // here too. That is what stops an action on a pin that is already equipped.
    if (auto* b = _parts.buyButton ? _parts.buyButton->Button() : nullptr; !b || !b->IsInteractable()) return;
    // A copy is run because the action may lead to Hide, which clears _action. Without the copy
    // the function object, and the pin captured in it, would be destroyed while still running.
    if (auto action = _action) action();
}

bool BelvyPinPopupUI::IsShowing() const { return GetGameObject()->ActiveSelf(); }

// Activates the popup, fills in what stays the same for this pin, and leaves everything that
// depends on the state to UpdateState.
void BelvyPinPopupUI::Show(const Model::BelvyPinData& pin, PinState state, const std::string&,
                           std::function<void()> onPrimaryAction) {
    _pinID = pin.PinID;
    _action = std::move(onPrimaryAction);
    GetGameObject()->SetActive(true);
    SetPinText(_parts.name, PinName(pin));
    SetShown(_parts.description, false);
    SetPinText(_parts.cost, std::to_string(pin.PearlCost()));
    if (_parts.icon) {
        if (auto sprite = PinSprite(pin)) _parts.icon->sprite = sprite;
        _parts.icon->SetColor(Platform::Color::White());
    }
    UpdateState(state);
}

// Used by Show and again by PrimaryAction after a purchase or an equip, so one open popup can go
// from buy to equip to equipped without being shown anew.
void BelvyPinPopupUI::UpdateState(PinState state) {
    auto text = [&](const char* key) {
        if (_parts.buyButton && _parts.buyButton->Label()) _parts.buyButton->Label()->SetText(GameText::GetString(key));
    };
    switch (state) {
    case PinState::Available:
    case PinState::AvailableNew:
        ApplyShopButtonStyle(_parts.buyButton, _parts.availableStyle);
        text("#shopButtonText3");
        SetShown(_parts.priceContainer, true);
        SetShown(_parts.lock, false);
        SetPinButtonInteractable(_parts.buyButton, true);
        break;
    // The button stays enabled, because for an owned pin the same button equips it.
    case PinState::Owned:
        ApplyShopButtonStyle(_parts.buyButton, _parts.ownedStyle);
        text("#shopButtonEquip");
        SetShown(_parts.priceContainer, false);
        SetShown(_parts.lock, false);
        SetPinButtonInteractable(_parts.buyButton, true);
        break;
    // The one state that disables the button; OnBuyClicked relies on this to refuse a further
    // press.
    case PinState::Equipped:
        ApplyShopButtonStyle(_parts.buyButton, _parts.ownedStyle);
        text("#shopButtonEquipped");
        SetShown(_parts.priceContainer, false);
        SetShown(_parts.lock, false);
        SetPinButtonInteractable(_parts.buyButton, false);
        break;
    // The locked states end up here and change nothing. OpenPin returns before it shows the popup
    // for them.
    default:
        break;
    }
}

// Clearing the action also lets go of the pin and the shop reference captured in it. Open calls
// this as well, so a popup left over from last time does not reappear.
void BelvyPinPopupUI::Hide() {
    GetGameObject()->SetActive(false);
    _action = nullptr;
    _pinID.clear();
}

// ---- BelvyPinsShop

PinState BelvyPinsShop::GetPinState(const Model::BelvyPinData& pin, const Model::BelvyPinSetData& set) {
    // The order of the checks matters. Equipped and owned are tested before the tiers, so a pin
    // the player has never turns back to locked because of a tier condition.
    Model::Player* player = CurrentPlayer();
    if (!player) return PinState::Locked;
    const auto& progress = player->BelvyPinsProgress;
    if (progress.IsPinEquipped(pin.PinID)) return PinState::Equipped;
    if (progress.HasPurchasedPin(pin.PinID)) return PinState::Owned;
    // Prestige pins are never offered for sale: one that the player does not own is Locked,
    // whatever its tier.
    if ((pin.SetID == Model::BelvyPinsProgress::Constants::PrestigeSetID)) return PinState::Locked;
    // An available pin counts as new until OpenPin marks it as seen.
    if (progress.IsTierUnlocked(set.SetID, pin.Tier, set))
        return progress.HasBeenSeenAsAvailable(pin.PinID) ? PinState::Available : PinState::AvailableNew;
    // Hides pins that lie more than one step ahead. With tier 1 open and tier 2 closed, tier 2
    // pins are Locked and show a silhouette, while tier 3 pins are LockedHidden and show a
    // question mark. Tier 1 pins are never hidden.
    if (pin.Tier > 1 && !progress.IsTierUnlocked(set.SetID, pin.Tier - 1, set)) return PinState::LockedHidden;
    return PinState::Locked;
}

void BelvyPinsShop::ReadSets() {
    // _sets takes every set, locked ones included, and is what the player steps through. _unlocked
    // is used by ShowSet to tell whether there is an open set at all.
    _sets = Model::BelvyPinsDatabase::GetAllSets();
    _unlocked.clear();
    if (Model::Player* player = CurrentPlayer())
        for (const auto& set : _sets)
            if (player->BelvyPinsProgress.IsSetUnlocked(set)) _unlocked.push_back(set);
}

// The item name header is the opposite of the list and its header, so one call switches between
// list view and popup view.
void BelvyPinsShop::ListView(bool shown) {
    SetShown(_parts.listPanel, shown);
    SetShown(_parts.shopHeader, shown);
    SetShown(_parts.itemNameHeader, !shown);
}

void BelvyPinsShop::Open(std::function<void()> onClose) {
    // The callback is kept until GoBack runs it.
    _onClose = std::move(onClose);
    GetGameObject()->SetActive(true);
    ListView(true);
    if (_parts.popup) {
        _parts.popup->Setup();
        _parts.popup->Hide();
    }
    Engine::ObjectRef<BelvyPinsShop> self(this);
    // Gives all three buttons the same null check and the same guarded handler. The handler
    // captures self and step by value, since both are locals that are gone by the time of a click.
    auto bind = [&](UIButton* button, void (BelvyPinsShop::*step)()) {
        if (button)
            button->AssignOnClick([self, step] {
                if (auto* shop = self.Get()) (shop->*step)();
            });
    };
    bind(_parts.backButton, &BelvyPinsShop::GoBack);
    bind(_parts.previousSet, &BelvyPinsShop::GoToPreviousSet);
    bind(_parts.nextSet, &BelvyPinsShop::GoToNextSet);
    // Must come before ShowSet, which works on _sets and _unlocked. The index goes back to 0, so
    // the shop starts at the first set on each opening.
    ReadSets();
    _index = 0;
    ShowSet();
    Top* top = Top::Instance();
    // The input reader is optional: without it the shop still works through its buttons. Turning
    // the controls on here is matched by turning them off in GoBack.
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) {
        reader->EnableBelvyPinsControls();
        // The subscriptions are kept in members so that GoBack can end them; otherwise a closed
        // shop would go on changing sets.
        _next = reader->OnBelvyPinsNextSet.Subscribe([self] {
            if (auto* shop = self.Get()) shop->GoToNextSet();
        });
        _previous = reader->OnBelvyPinsPreviousSet.Subscribe([self] {
            if (auto* shop = self.Get()) shop->GoToPreviousSet();
        });
    }
}

void BelvyPinsShop::GoBack() {
    OneShotAudio::Event("BackSFX")();
    // OpenPin marks pins as seen without saving, so this is where that change is written if
    // nothing was bought or equipped afterwards.
    SaveGame();
    // Runs a copy, so the callback may open the shop again and replace _onClose while it is
    // running. At this point the shop is still active and its controls are still on.
    if (auto onClose = _onClose) onClose();
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableBelvyPinsControls();
    _next.Reset();
    _previous.Reset();
    GetGameObject()->SetActive(false);
}

void BelvyPinsShop::GoToPreviousSet() {
    // There is no wrapping round at either end. The input events arrive here without passing the
    // button, so its disabled state alone would not stop the index from going below 0.
    if (_index <= 0) return;
    OneShotAudio::Event("GenericMakeSelectionSFX")();
    --_index;
    ShowSet();
}

void BelvyPinsShop::GoToNextSet() {
    // The size is cast to int so that both sides are signed. With 3 sets and index 2 the test is 3
    // >= 3 and nothing happens; with no sets it is 1 >= 0.
    if (_index + 1 >= static_cast<int>(_sets.size())) return;
    OneShotAudio::Event("GenericMakeSelectionSFX")();
    ++_index;
    ShowSet();
}

void BelvyPinsShop::ShowSet() {
    // With no open set there is nothing to step through, so both arrows are disabled. The check on
    // _sets also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (_unlocked.empty() || _sets.empty()) {
        SetPinButtonInteractable(_parts.previousSet, false);
        SetPinButtonInteractable(_parts.nextSet, false);
        return;
    }
    _index = std::clamp(_index, 0, static_cast<int>(_sets.size()) - 1);
    const auto& set = _sets[static_cast<std::size_t>(_index)];
    SetPinText(_parts.setName, GameText::GetString(set.LocSetID));
    Model::Player* player = CurrentPlayer();
    // Locked sets can be browsed too: their pins are listed with the locked marker shown.
    SetShown(_parts.setLocked, !(player && player->BelvyPinsProgress.IsSetUnlocked(set)));
    SetPinButtonInteractable(_parts.previousSet, _index > 0);
    SetPinButtonInteractable(_parts.nextSet, _index < static_cast<int>(_sets.size()) - 1);
    ListPins(set);
}

// Returns pins and dividers together in the order in which they appear in the list.
std::vector<Engine::Component*> BelvyPinsShop::Entries() const {
    std::vector<Engine::Component*> entries;
    if (!_parts.content) return entries;
    Engine::Transform& content = _parts.content->GetTransform();
    for (int i = 0; i < content.ChildCount(); ++i) {
        Engine::GameObject* child = content.GetChild(i)->GetGameObject();
        // Entries that ListPins has switched off for destruction may still be children for a
        // while; they no longer count.
        if (!child->ActiveSelf()) continue;
        if (auto* pin = child->GetComponent<UIPinButton>())
            entries.push_back(pin);
        else if (auto* divider = child->GetComponent<BelvyPinTierDividerUI>())
            entries.push_back(divider);
    }
    return entries;
}

void BelvyPinsShop::ListPins(const Model::BelvyPinSetData& set) {
    if (_parts.content) {
        Engine::Transform& content = _parts.content->GetTransform();
        // Goes backwards so that a child leaving the container does not shift those still to be
        // visited. Each is switched off before it is destroyed, which is how Entries tells old
        // from new.
        for (int i = content.ChildCount() - 1; i >= 0; --i) {
            Engine::GameObject* child = content.GetChild(i)->GetGameObject();
            child->SetActive(false);
            Engine::Destroy(child);
        }
    }
    Model::Player* player = CurrentPlayer();
    // The old entries are already gone here, so without a player the list is left empty.
    if (!player || !_parts.content) return;
    const auto& progress = player->BelvyPinsProgress;
    const auto pins = Model::BelvyPinsDatabase::GetPinsForSet(set.SetID);
    // The map's order brings the tiers up from lowest to highest, which earlierLocked depends on.
    // Within a tier the pins keep the database's order.
    std::map<int, std::vector<Model::BelvyPinData>> tiers;
    for (const auto& pin : pins) tiers[pin.Tier].push_back(pin);
    const bool prestige = (set.SetID == Model::BelvyPinsProgress::Constants::PrestigeSetID);
    // Becomes true after the first locked tier, so that only this tier explains what opens it.
    bool earlierLocked = false;
    bool firstPin = true;
    int owned = 0;
    for (const auto& [tier, tierPins] : tiers) {
        const bool unlocked = progress.IsTierUnlocked(set.SetID, tier, set);
        // The pair shown on the divider has three sources. Tier 1 compares the pins bought over
        // all sets with the set's global threshold; a tier 4 that requires all pins compares those
        // bought outside tier 4 with all there are outside it; any other tier looks at the one
        // before it. So tier 3 compares the purchases in tier 2 with GetTierUnlockCount(2).
        int needed = 0, bought = 0;
        if (tier <= 1) {
            needed = set.GlobalPinsThreshold;
            bought = progress.TotalPurchasedCount();
        } else if (tier == 4 && set.Tier4RequiresAllPins()) {
            needed = progress.GetPinCountExcludingTier(set.SetID, 4);
            bought = progress.GetPurchasedCountExcludingTier(set.SetID, 4);
        } else {
            needed = set.GetTierUnlockCount(tier - 1);
            bought = progress.GetPurchasedCountForTier(set.SetID, tier - 1);
        }
        const bool showRequirements = !unlocked && !earlierLocked && !prestige;
        if (_parts.makeDivider) {
            // Tiers 2 to 4 have a divider whether they are open or not. Tier 1 has one only while
            // it is locked and the set is not the prestige set.
            if (tier >= 2 && tier <= 4) {
                if (auto* divider = _parts.makeDivider(_parts.content))
                    divider->Setup(set.LocSetID, tier, unlocked, bought, needed, showRequirements,
                                   tier == 4 && set.Tier4RequiresAllPins());
            } else if (tier <= 1 && showRequirements) {
                if (auto* divider = _parts.makeDivider(_parts.content)) divider->Setup(1, bought, needed);
            }
        }
        for (const auto& pin : tierPins) {
            const PinState state = GetPinState(pin, set);
            UIPinButton* button = _parts.makePin ? _parts.makePin(_parts.content) : nullptr;
            if (!button) continue;
            button->Setup(pin, state);
            // Marks the first button that was really created as a candidate for selection.
            // firstPin is cleared after the null check, so a failed creation passes the mark on to
            // the next pin.
            if (firstPin) button->GetGameObject()->AddComponent<UISelectableCandidate>();
            firstPin = false;
            Engine::ObjectRef<BelvyPinsShop> self(this);
            // The handler captures a copy of the pin, because the local list it comes from is gone
            // when the click arrives.
            if (auto* b = button->GetParts().button)
                b->AssignOnClick([self, pin] {
                    if (auto* shop = self.Get()) shop->OpenPin(pin);
                });
            if (state == PinState::Owned || state == PinState::Equipped) ++owned;
        }
        // Set after the tier's own divider was made, so the first locked tier still shows its
        // requirements and the later ones do not.
        if (!unlocked) earlierLocked = true;
    }
    SetShown(_parts.counter, false);
    SetShown(_parts.allOwned, false);
    // Compares the owned entries with the size of the whole set. A set with every pin owned shows
    // that marker, an unfinished open set shows a counter such as 3/12, and an unfinished locked
    // set shows neither.
    if (owned == static_cast<int>(pins.size()))
        SetShown(_parts.allOwned, true);
    else if (progress.IsSetUnlocked(set)) {
        SetShown(_parts.counter, true);
        SetPinText(_parts.counterLabel, fmt::format("{0}/{1}", owned, pins.size()));
    }
}

void BelvyPinsShop::OpenPin(const Model::BelvyPinData& pin) {
    auto set = Model::BelvyPinsDatabase::GetSet(pin.SetID);
    Model::Player* player = CurrentPlayer();
    if (!set || !player) return;
    // The state is worked out again and not taken from the entry, whose snapshot may be out of
    // date.
    const PinState state = GetPinState(pin, *set);
    if (state == PinState::Locked || state == PinState::LockedHidden) return;
    OneShotAudio::Event("GenericMakeSelectionSFX")();
    ListView(false);
    SetPinText(_parts.itemNameHeader, PinName(pin));
    // From now on GetPinState reports this pin as Available and no longer as new. The entry in the
    // list loses its marker when ClosePopup lists the set again.
    if (state == PinState::Available || state == PinState::AvailableNew)
        player->BelvyPinsProgress.MarkAsSeen(pin.PinID);
    Engine::ObjectRef<BelvyPinsShop> self(this);
    if (_parts.popup)
        _parts.popup->Show(pin, state, {}, [self, pin] {
            if (auto* shop = self.Get()) shop->PrimaryAction(pin);
        });
    // While the popup is open, back returns to the list; ClosePopup binds the button to GoBack
    // again.
    if (_parts.backButton)
        _parts.backButton->AssignOnClick([self] {
            if (auto* shop = self.Get()) shop->ClosePopup();
        });
}

// Called from the popup's button, which buys on one press and equips on the next. The pin belongs
// to the popup's action and not to a list entry, so it outlives the entries that ListPins destroys
// below.
void BelvyPinsShop::PrimaryAction(const Model::BelvyPinData& pin) {
    auto set = Model::BelvyPinsDatabase::GetSet(pin.SetID);
    Model::Player* player = CurrentPlayer();
    if (!set || !player) return;
    const PinState state = GetPinState(pin, *set);
    if (state == PinState::Available || state == PinState::AvailableNew) {
        const auto result = player->BelvyPinsProgress.TryPurchasePin(pin.PinID, *player);
        if (result == Model::PurchasePinResult::InsufficientPearls) {
            // The pearls controller behind the purchase has already shown the hostess's message.
        } else if (result == Model::PurchasePinResult::Success) {
            // The purchase is saved before the display is touched.
            SaveGame();
            OneShotAudio::Event("GenericMakeSelectionSFX")();
            if (_parts.popup) _parts.popup->UpdateState(PinState::Owned);
            ListPins(*set);
            // The number of pins owned has changed, so which sets count as unlocked is read again.
            ReadSets();
        } else {
            // Other results only go to the log; popup and list stay as they were.
            Platform::Log::Warning(fmt::format("[BelvyPinsShop] Unexpected purchase result for '{0}': {1}", pin.PinID,
                                               Platform::EnumInfo<Model::PurchasePinResult>::ToString(result)));
        }
    } else if (state == PinState::Owned) {
        // This class does not touch the row of worn pins: BelvyPinsContainerUI follows the
        // player's pins through its own subscription.
        player->BelvyPinsProgress.EquipMainPin(pin.PinID);
        SaveGame();
        // The online details are updated only if there is an online manager; without one the pin
        // is still equipped and saved.
        if (Top* top = Top::Instance())
            if (OnlineManager* online = top->GetOnlineManager())
                online->UpdatePlayerDetails(player->Level, player->GameCompletedCount, player->ReputationPoints(),
                                            player->NormalizedProgressToNextLevel, pin.PinID, nullptr);
        OneShotAudio::Event("GenericMakeSelectionSFX")();
        if (_parts.popup) _parts.popup->UpdateState(PinState::Equipped);
        ListPins(*set);
    }
}

void BelvyPinsShop::ClosePopup() {
    OneShotAudio::Event("BackSFX")();
    if (_parts.popup) _parts.popup->Hide();
    ListView(true);
    Engine::ObjectRef<BelvyPinsShop> self(this);
    if (_parts.backButton)
        _parts.backButton->AssignOnClick([self] {
            if (auto* shop = self.Get()) shop->GoBack();
        });
    // Shows the same set again, as _index has not moved, but rebuilds its entries so that they
    // match the pins seen, bought or equipped in the meantime.
    ShowSet();
}

// ---- BelvyPinsContainerUI

void BelvyPinsContainerUI::Setup() {
    Model::Player* player = CurrentPlayer();
    // Without a player nothing is subscribed, and the row stays as it is until Setup is called
    // again.
    if (!player) return;
    Engine::ObjectRef<BelvyPinsContainerUI> self(this);
    _changed = player->BelvyPinsProgress.OnEquippedPinsChanged.Subscribe([self] {
        if (auto* row = self.Get()) row->Refresh();
    });
    // The event tells only of later changes, so the first drawing is done by hand.
    Refresh();
}

void BelvyPinsContainerUI::Refresh() {
    Model::Player* player = CurrentPlayer();
    if (!player) return;
    const auto& equipped = player->BelvyPinsProgress.EquippedPinIDs;
    // Icon i stands for entry i of the equipped IDs. An icon is hidden when the list is too short,
    // the ID is empty or the database does not know the pin: with three icons and two known IDs,
    // the third is hidden.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* icon = icons[i];
        if (!icon) continue;
        std::optional<Model::BelvyPinData> pin;
        if (i < equipped.size() && !equipped[i].empty()) pin = Model::BelvyPinsDatabase::GetPin(equipped[i]);
        icon->GetGameObject()->SetActive(pin.has_value());
        if (pin) icon->sprite = PinSprite(*pin);
    }
}

void BelvyPinsContainerUI::OnDisable() {
    // Ends the updates while the row is off. Being enabled again does not bring them back; that
    // takes another Setup.
    _changed.Reset();
    Engine::Component::OnDisable();
}

} // namespace QOVA
