/*
 * Declares the data and the components of the gift shop. GiftItem carries one gift; the sub-scene
 * root holds the current gifts and a copy of the selected one. The list works on a vector of gifts
 * handed to it by pointer, while the popup is given one gift and the owned count. Rows, list and
 * popup each receive the root in Setup, which is how they can reach its methods for opening,
 * buying, taking or skipping. Widgets come in from outside through SetParts, so that call has to
 * precede anything that uses them.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "date/flow/GiftSpriteRegistry.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "engine/render/Sprite.h"
#include "input/InputType.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
namespace UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class GiftShopSubSceneRoot;
class SceneCharacter;
class UIButton;

// One row of "gifts", its texts already looked up.
struct GiftItem {
    enum class GiftPricingType { Cheap = 0, Expensive = 1 };
    std::string Key;
    std::string DialogueName;
    std::string ListName;
    std::string Description;
    GiftPricingType PricingType = GiftPricingType::Cheap;
    int Price = 0;
    std::string IconSpriteName;
    Engine::SpritePtr IconSprite;
    float UIRotation = 0;

    // The rows whose kind of gift the progression has opened, in table order.
    static std::vector<GiftItem> LoadUnlocked(const GiftSpriteRegistry* registry);
};

// One gift in the list: its name and icon, and its price or how many the player owns.
class GiftListItemUI : public Engine::Component {
public:
    // Plain pointers to objects that live in the scene; the row does not own them. They start as
    // null, and SetParts copies the whole set, so changing the caller's struct afterwards has no
    // effect here.
    struct Parts {
        UIButton* button = nullptr;
        Engine::UI::Label* name = nullptr;
        Engine::UI::Image* icon = nullptr;
        Engine::GameObject* coin = nullptr;
        Engine::UI::Label* price = nullptr;
        Engine::GameObject* ownedBox = nullptr;
        Engine::UI::Label* ownedCount = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // The row has fields for its widgets and the key only, so whatever it needs from the gift or
    // the root has to be put in place during this call.
    void Setup(const GiftItem& gift, GiftShopSubSceneRoot* root);
    const std::string& GiftKey() const { return _key; }

private:
    Parts _parts;
    std::string _key;
};

// The sortable list of gifts with the skip button.
class GiftShopListUI : public Engine::Component {
public:
    enum class SortType { Name = 0, Price = 1 };
    struct SortButton {
        UIButton* button = nullptr;
        Engine::GameObject* up = nullptr;
        Engine::GameObject* down = nullptr;
    };
    struct Parts {
        UIButton* backButton = nullptr;
        SortButton byName, byPrice;
        UIButton* gamepadSortButton = nullptr;
        Engine::UI::Image* gamepadIcon = nullptr;
        Engine::GameObject* gamepadUp = nullptr;
        Engine::GameObject* gamepadDown = nullptr;
        UIButton* skipGiftButton = nullptr;
        Engine::SpritePtr alphabetSprite, coinSprite;
        Platform::Color selectedFace{0.98f, 0.55f, 0.7f, 1}, unselectedFace{0.85f, 0.85f, 0.88f, 1};
        // Makes one row inside the given container and returns it. The scene builder supplies a
        // function that works out the position from the container's child count, so the container
        // should hold nothing but rows.
        std::function<GiftListItemUI*(Engine::GameObject* container)> makeRow;
        Engine::GameObject* container = nullptr;
        float buttonSlideInDuration = 0.4f;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(GiftShopSubSceneRoot* root);
    void Show(std::vector<GiftItem>* gifts, bool animate);
    void Hide();
    void NextSorting();
    void SortBy(SortType type);
    void ChangeButtonsOnInputType(InputType inputType);
    void AnimateSkipButtonIn();
    UIButton* SkipGiftButton() const { return _parts.skipGiftButton; }
    SortType CurrentSortType() const { return _sortType; }
    bool IsSortAscending() const { return _ascending; }
    std::vector<GiftListItemUI*> Rows() const;

private:
    void SortAndFill();
    void UpdateSortVisuals();
    Engine::Routine SlideSkipIn();

    Parts _parts;
    Engine::ObjectRef<GiftShopSubSceneRoot> _root;
    // Not owned: the vector belongs to whoever passed it, and has to stay alive and at the same
    // address for as long as the list uses it.
    std::vector<GiftItem>* _gifts = nullptr;
    SortType _sortType = SortType::Name;
    bool _ascending = true;
    Platform::Vector2 _skipFinal{};
    Engine::RoutineHandle _slide;
};

// A gift's details with buy or take-on-date.
class GiftShopPopupUI : public Engine::Component {
public:
    struct Parts {
        Engine::GameObject* screenTitle = nullptr;
        UIButton* backButton = nullptr;
        UIButton* buyButton = nullptr;
        UIButton* takeButton = nullptr;
        Engine::UI::Label* name = nullptr;
        Engine::UI::Label* description = nullptr;
        Engine::UI::Image* icon = nullptr;
        Engine::UI::Label* price = nullptr;
        Engine::UI::Label* owned = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void Setup(GiftShopSubSceneRoot* root) { _root = root; }
    void Show(const GiftItem& gift, int amountOwned);
    // The popup has no field for the gift or the count, so the caller must pass the new count
    // whenever it changes.
    void UpdateState(int amountOwned);
    void Hide();

private:
    Engine::Routine Pulse();
    Parts _parts;
    Engine::ObjectRef<GiftShopSubSceneRoot> _root;
    Engine::RoutineHandle _pulse;
};

// The agency's last stop before the date: buy gifts, take one along or skip, then the taxi.
class GiftShopSubSceneRoot : public SubSceneRoot {
public:
    struct Parts {
        SceneCharacter* client = nullptr;
        Engine::UI::CanvasGroup* mainCanvasGroup = nullptr;
        Engine::UI::RectTransform* rootPanel = nullptr;
        float slideInDuration = 0.5f;
        GiftShopListUI* giftListMenu = nullptr;
        GiftShopPopupUI* giftPopup = nullptr;
        Engine::GameObject* deluxeLabel = nullptr;
        Engine::GameObject* taxi = nullptr;
        float taxiArriveSeconds = 1.0f;
        float taxiLeaveSeconds = 1.0f;
        Engine::GameObject* cheapVendingMachine = nullptr;
        Engine::GameObject* deluxeVendingMachine = nullptr;
        Engine::SpriteRenderer* wall = nullptr;
        // Shared and read-only: the registry lives as long as some copy of these parts does, even
        // after the code that filled it has returned.
        std::shared_ptr<const GiftSpriteRegistry> giftRegistry;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void SceneEnd() override;
    void CreateTestData() override;
    // True at any moment, so a caller waiting for the shop to load goes straight on. Readiness for
    // input is a separate matter, answered by IsReady.
    bool IsLoaded() override { return true; }

    void OpenGiftPopup(const GiftItem& gift);
    void CloseGiftPopup();
    void BuySelectedGift();
    void TakeGiftOnDate();
    void SkipGiftAndGoToDate();
    void CloseGiftList();
    void SetCanvasGroupInteractable(bool interactable);

    // Null while nothing is selected. Otherwise it points at the root's own member, so the address
    // stays the same and a later selection changes what an old pointer shows; copy the gift to
    // keep it.
    const GiftItem* SelectedGift() const { return _hasSelection ? &_currentSelectedGift : nullptr; }
    const std::vector<GiftItem>& CurrentGiftList() const { return _currentGiftList; }
    bool IsListActive() const;
    bool HasLeft() const { return _left; }
    // Whether the enter sequence has finished and the list takes input.
    bool IsReady() const { return _ready; }

protected:
    void OnDisable() override;

private:
    Engine::Routine Enter();
    Engine::Routine Leave();
    void Unsubscribe();

    Parts _parts;
    // A copy, not a pointer into _currentGiftList, so reordering or refilling that vector leaves
    // it intact. Its content counts only while _hasSelection is true.
    GiftItem _currentSelectedGift;
    bool _hasSelection = false;
    std::vector<GiftItem> _currentGiftList;
    float _panelX = 0;
    bool _ready = false;
    bool _closing = false;
    bool _left = false;
    Engine::RoutineHandle _sequence;
    Engine::Subscription _skip, _sort, _inputType;
    Engine::SoundHandle _ambientSound;
};

} // namespace QOVA
