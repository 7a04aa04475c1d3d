/*
 * Declares the pin shop and its four pieces: the list entry, the divider between tiers, the popup
 * and the row of worn pins. Each of the first four classes gets its widgets through SetParts and
 * must have them before its other methods are called, as those write straight into them. The shop
 * creates entries and dividers through the factories in its Parts and passes the popup a callback,
 * so control runs from an entry to the shop, on to the popup and back to the shop. The player's
 * progress is the source of all states; what the widgets hold is a copy for display.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "agency/shops/Shop.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "model/progression/BelvyPinData.h"

namespace Engine::UI {
class Image;
class Label;
class Slider;
} // namespace Engine::UI

namespace QOVA {

class UIButton;

// One pin of the list.
class UIPinButton : public Engine::Component {
public:
    // Available and AvailableNew differ only in whether the pin has been opened before.
    // LockedHidden is a locked pin whose preceding tier is locked as well. The numbers do not
    // follow a pin's progress, so states should be compared by name and not by size.
    enum class PinState { Owned = 0, Available = 1, AvailableNew = 2, Locked = 3, LockedHidden = 4, Equipped = 5 };
    // The raw pointers are not owned here, and Setup copes with any of them being null.
    struct Parts {
        Engine::UI::Label* name = nullptr;
        Engine::UI::Image* icon = nullptr;
        // Stands in for the pin's own picture in the LockedHidden state.
        Engine::SpritePtr questionMark;
        Engine::GameObject* newMarker = nullptr;
        Engine::GameObject* priceContainer = nullptr;
        Engine::UI::Label* price = nullptr;
        Engine::GameObject* lockedMarker = nullptr;
        Engine::GameObject* unlockedMarker = nullptr;
        UIButton* button = nullptr;
        // An empty style leaves the button's present colours.
        std::optional<ShopButtonStyle> ownedStyle, availableStyle, lockedStyle;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void Setup(const Model::BelvyPinData& pin, PinState state);
    const std::string& PinID() const { return _pinID; }
    PinState State() const { return _state; }

private:
    Parts _parts;
    std::string _pinID;
    // Locked until the first Setup.
    PinState _state = PinState::Locked;
};

// The line before a tier: what opens it and how far the player is.
class BelvyPinTierDividerUI : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Label* title = nullptr;
        Engine::GameObject* requirements = nullptr;
        Engine::UI::Label* requirementsText = nullptr;
        Engine::GameObject* specific = nullptr;
        Engine::UI::Label* specificLabel = nullptr;
        Engine::UI::Label* counter = nullptr;
        Engine::GameObject* progressContainer = nullptr;
        Engine::UI::Image* progressFill = nullptr;
        // The width of the fill at full progress; SetProgress scales it, so at 0 the bar has no
        // width.
        float progressWidth = 0;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // For tiers above 1; the counts refer to earlier tiers of the same set.
    void Setup(const std::string& locSetId, int tier, bool isUnlocked, int pinsPurchased, int pinsToPurchase,
               bool showRequirements, bool requiresAllPins);
    // For tier 1 only; any other tier is logged and ignored.
    void Setup(int tier, int pinsPurchased, int pinsToPurchase);
    // Always within 0 and 1, since SetProgress clamps it.
    float Progress() const { return _progress; }

protected:
    void OnDisable() override;

private:
    void SetProgress(float value);
    Parts _parts;
    float _progress = 0;
};

// A pin's details with buy or equip.
class BelvyPinPopupUI : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Label* name = nullptr;
        Engine::UI::Label* description = nullptr;
        Engine::UI::Image* icon = nullptr;
        Engine::GameObject* lock = nullptr;
        Engine::GameObject* priceContainer = nullptr;
        Engine::UI::Label* cost = nullptr;
        // Buys or equips, depending on the state last passed to UpdateState.
        UIButton* buyButton = nullptr;
        std::optional<ShopButtonStyle> ownedStyle, availableStyle, lockedStyle;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Binds the button, so it has to run before a click can have an effect.
    void Setup();
    void Show(const Model::BelvyPinData& pin, UIPinButton::PinState state, const std::string& lockedDescription,
              std::function<void()> onPrimaryAction);
    void UpdateState(UIPinButton::PinState state);
    void Hide();
    void OnBuyClicked();
    bool IsShowing() const;

private:
    Parts _parts;
    // Set by Show and cleared by Hide; while it is empty a click does nothing.
    std::function<void()> _action;
    std::string _pinID;
};

// The hostess's pins, one set at a time, bought with pearls and worn as the main pin.
class BelvyPinsShop : public Engine::Component {
public:
    struct Parts {
        UIButton* previousSet = nullptr;
        UIButton* nextSet = nullptr;
        Engine::UI::Label* setName = nullptr;
        Engine::GameObject* setLocked = nullptr;
        Engine::GameObject* counter = nullptr;
        Engine::UI::Label* counterLabel = nullptr;
        Engine::GameObject* allOwned = nullptr;
        // Both factories build a widget inside the given container. Either may be unset or return
        // null, in which case that entry is left out.
        std::function<UIPinButton*(Engine::GameObject* container)> makePin;
        std::function<BelvyPinTierDividerUI*(Engine::GameObject* container)> makeDivider;
        // ListPins destroys every child of this object, so nothing permanent may be placed in it.
        Engine::GameObject* content = nullptr;
        Engine::GameObject* listPanel = nullptr;
        Engine::GameObject* shopHeader = nullptr;
        // Visible only while the list is hidden, that is, while a pin is open.
        Engine::UI::Label* itemNameHeader = nullptr;
        UIButton* backButton = nullptr;
        BelvyPinPopupUI* popup = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Open(std::function<void()> onClose);
    void GoBack();
    void GoToPreviousSet();
    void GoToNextSet();
    void OpenPin(const Model::BelvyPinData& pin);
    void ClosePopup();
    int SetIndex() const { return _index; }
    std::vector<Engine::Component*> Entries() const;
    // Depends on nothing but its arguments and the current player, so it can be asked without an
    // open shop.
    static UIPinButton::PinState GetPinState(const Model::BelvyPinData& pin, const Model::BelvyPinSetData& set);

private:
    void ShowSet();
    void ListPins(const Model::BelvyPinSetData& set);
    void ListView(bool shown);
    void PrimaryAction(const Model::BelvyPinData& pin);
    void ReadSets();

    Parts _parts;
    std::vector<Model::BelvyPinSetData> _sets;
    // The open part of _sets. _index does not refer to this list but to _sets.
    std::vector<Model::BelvyPinSetData> _unlocked;
    int _index = 0;
    std::function<void()> _onClose;
    // Held from Open until GoBack.
    Engine::Subscription _next, _previous;
};

// The row of icons of the pins the player wears.
class BelvyPinsContainerUI : public Engine::Component {
public:
    // Has to be filled before Setup; the position in the vector is the position among the equipped
    // pins, and null entries are skipped.
    std::vector<Engine::UI::Image*> icons;
    void Setup();
    void Refresh();

protected:
    void OnDisable() override;

private:
    Engine::Subscription _changed;
};

} // namespace QOVA
