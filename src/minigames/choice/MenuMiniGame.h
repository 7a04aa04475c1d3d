/*
 * Declares the ordering game of a date: a menu card with one row per offered dish, and the game
 * that holds the candidate's wishes, the dishes, the rows and the graded result. A builder wires
 * it first through SetParts, SetOptionTemplate and SetTuning. After that the stand-alone scene
 * calls OnSceneLoaded, Setup and Show, in that order. Each row keeps a plain pointer back to its
 * game, and the finished order leaves through OnComplete.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "minigames/frame/IMiniGameParams.h"
#include "minigames/frame/MiniGameObject.h"
#include "model/dates/DateVenue.h"
#include "model/dates/Food.h"
#include "model/dates/MenuMiniGameResult.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI
namespace QOVA::Model {
class Character;
}

namespace QOVA {

class BelvyMessageSpeechClickthrough;
class MenuMiniGame;
class SceneCharacter;
class UIButton;
class UICharacter;
class UICheatButton;
class UISpeechBubble;

// Shared by the date's handler and the game: 1 is the waiter, 2 the candidate.
struct MenuMiniGameParams : IMiniGameParams {
    // Either pointer can be empty: the stand-alone scene passes both empty when there is no
    // current game state to create characters from.
    std::shared_ptr<Model::Character> Character1;
    std::shared_ptr<Model::Character> Character2;
    Model::DateVenue DateVenue = Model::DateVenue::British;
};

// The designer's values of the menu game, read from "MenuMiniGame" in the tuning folder.
struct MenuTuning {
    // The defaults add up to 1 + 2 + 2 = 5 dishes on the card.
    std::int32_t correctOptions = 1, mediumOptions = 2, wrongOptions = 2; // 1..3 each
    std::int32_t timesCanCheat = -1;
    std::int32_t cheatCost = 20;
    // Both starts lie outside the 1920x1080 layout, whose origin is its centre. A card 1040 wide
    // centred at x 1600 begins at 1600 - 520 = 1080, past the right edge at 960.
    float portraitStartY = -1700, menuStartX = 1600, slideSeconds = 1;
    // A built row is 110 high, so rows spaced at the default of 150 keep a gap of 40.
    float rowHeight = 150;
    // The dish pictures of the placeholder art, by what is in the dish.
    Platform::Color redMeatColour{0.75f, 0.2f, 0.2f, 1}, whiteMeatColour{0.95f, 0.8f, 0.55f, 1},
        fishColour{0.35f, 0.6f, 0.9f, 1}, vegetarianColour{0.4f, 0.75f, 0.3f, 1};

    // BuildGame relies on this default address, and the registration of the sub scene repeats the
    // same path. Change both together.
    static MenuTuning Load(const std::string& address = "tuning/MenuMiniGame.json");
};

// One offered dish on the menu card: its name (ordering it), its picture and the waiter's help.
class MenuOption : public Engine::Component {
public:
    // The waiter explains this dish.
    Engine::Event<> OnCheat;

    // Plain pointers to objects under the row, filled in by BuildOption and not owned here. They
    // are null until SetParts has run, and so are the results of FoodButton() and HelpButton().
    struct Parts {
        UIButton* foodButton = nullptr;
        UIButton* helpButton = nullptr;
        UICheatButton* cheatButton = nullptr;
        Engine::UI::Image* plateFoodImage = nullptr;
        Engine::UI::Image* bowlFoodImage = nullptr;
        Engine::GameObject* plateImage = nullptr;
        Engine::GameObject* bowlFrontImage = nullptr;
        Engine::GameObject* bowlBackImage = nullptr;
        Engine::GameObject* helpButtonCoin = nullptr;
        Engine::UI::Image* helpFace = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void Setup(const Model::Food& food, MenuMiniGame* game);
    void OnHelpButtonClicked();
    void ApplyCheatEffect();
    void ApplyCheatFromGlobal();
    void OnOptionSelected();
    void OnOptionDeselected();
    void AddSelectableCandidate();

    bool HasCheated() const { return _hasCheated; }
    // Refers to the row's own copy of the dish, so the reference must not outlive the row.
    const Model::Food& Food() const { return _food; }
    UIButton* FoodButton() const { return _parts.foodButton; }
    UIButton* HelpButton() const { return _parts.helpButton; }
    // Whether the object lies inside this row.
    bool Holds(const Engine::GameObject* object) const;

    // Fixed at compile time and separate from MenuTuning::cheatCost, which also defaults to 20.
    // Changing the tuning file does not change this value.
    static constexpr std::int32_t HelpPrice = 20;

private:
    // Two independent facts crossed: whether the help was bought and whether the row has the
    // focus. A new state on either side doubles the looks to handle.
    enum class HelpLook { NotBought, NotBoughtFocused, Bought, BoughtFocused };
    void ApplyHelpLook(HelpLook look);

    Parts _parts;
    bool _hasCheated = false;
    // Held by value, so the row does not depend on the storage of the game's own list of dishes.
    Model::Food _food;
    MenuMiniGame* _menuMiniGame = nullptr;
};

// The waiter brings the menu; the player orders the dish that suits the candidate's wishes.
class MenuMiniGame : public MiniGameObject<MenuMiniGameParams> {
public:
    static constexpr const char* TutorialKey = "#tutorial49";
    static constexpr const char* FirstDateHelpKey = "#belvymenugame01";
    static constexpr const char* SuccessKey = "#menu";
    static constexpr const char* WaiterExplainsAnimation = "characterAnim_questioningPlayer";
    static constexpr std::int32_t VegetarianWishPercent = 15;

    // Holds a single handler, so assigning a second one replaces the first. BuildGame and the
    // stand-alone scene leave it unset, and calling an empty std::function throws, so test it
    // before the call.
    std::function<void(Model::MenuMiniGameResult, const Model::Food&)> OnComplete;

    // Plain pointers into the layout made by BuildGame. The scene objects own themselves, so these
    // stay valid only while that layout exists.
    struct Parts {
        Engine::UI::RectTransform* optionsContainer = nullptr;
        Engine::UI::RectTransform* restaurantFlag = nullptr;
        Engine::UI::Label* restaurantName = nullptr;
        Engine::UI::RectTransform* menu = nullptr;
        SceneCharacter* waiterSceneCharacter = nullptr;
        UICharacter* waiterUICharacter = nullptr;
        Engine::UI::RectTransform* portrait = nullptr;
        Engine::GameObject* portraitStandIn = nullptr;
        UISpeechBubble* speechBubble = nullptr;
        BelvyMessageSpeechClickthrough* belvySpeechClickthrough = nullptr;
        Engine::UI::RectTransform* tutorialPointer = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    // Makes one option row (the row template) under the parent.
    void SetOptionTemplate(std::function<MenuOption*(Engine::GameObject* parent)> factory) {
        // The factory arrives by value and is moved in, which saves a second copy of whatever it
        // captured.
        _menuOption = std::move(factory);
    }
    void SetTuning(const MenuTuning& tuning);
    const MenuTuning& Tuning() const { return _tuning; }
    Model::DateVenue Venue() const { return _dateVenue; }

    void OnSceneLoaded() override;
    void Setup(const MenuMiniGameParams& params) override;
    void Show(bool animate) override;
    void OnCheat() override;

    bool WantsHot() const { return _wantsHot; }
    bool WantsRedMeat() const { return _wantsRedMeat; }
    bool WantsWhiteMeat() const { return _wantsWhiteMeat; }
    bool WantsFish() const { return _wantsFish; }
    bool WantsVegetarian() const { return _wantsVegetarian; }
    bool WantsFussy() const { return _wantsFussy; }
    const Model::Food& ClientVegetarianOption() const { return _clientVegetarianOption; }
    const Model::Food& ClientNonVegetarianOption() const { return _clientNonVegetarianOption; }
    bool IsCandidateVegetarian() const;
    bool IsCandidateFussyEater() const;
    std::string GetFoodToAvoid() const;
    // Static, so the answer for a venue can be had without a running game.
    static std::string FoodToAvoid(Model::DateVenue venue);

    // The offered rows in menu order.
    const std::vector<MenuOption*>& Options() const { return _options; }
    const std::vector<Model::Food>& Foods() const { return _foods; }
    // Returns a fresh list that the caller may keep or change. Foods() and Options() instead refer
    // to the game's own lists, so copy those before doing anything that may rebuild the menu.
    std::vector<Model::Food> GetFoods(Model::MenuMiniGameResult expected) const;
    Model::MenuMiniGameResult Grade(const Model::Food& food) const;
    Model::MenuMiniGameResult Result() const { return _result; }
    bool InTutorialMode() const { return _inTutorialMode; }
    bool IsOpen() const { return _open; }
    bool HasEnded() const { return _ended; }

    void OnOptionSelected(MenuOption* row);
    void WaiterHelps(const Model::Food& food);
    // The row that holds the interface's current selection, or none.
    MenuOption* SelectedRow() const;
    // A row's own help button buys for that row only.
    void BuyHelpFor(MenuOption* row);

protected:
    void OnCheatApplied() override;

private:
    void SetupFoodValues();
    void GenerateAllOptions();
    void GenerateOptions(Model::MenuMiniGameResult kind, std::int32_t count);
    Model::Food GetFallbackClientFoodOption(bool vegetarian) const;
    void SetFlag();
    void OpenMenu();
    void MovePointerTo(MenuOption* row);
    void EndGame(const Model::Food& food);
    void ClearOptions();

    MenuTuning _tuning;
    Parts _parts;
    // Empty until SetOptionTemplate is called, and no row can be made before that.
    std::function<MenuOption*(Engine::GameObject*)> _menuOption;
    std::vector<Model::Food> _foods;
    std::vector<MenuOption*> _options;
    Model::DateVenue _dateVenue = Model::DateVenue::British;
    bool _wantsHot = false, _wantsRedMeat = false, _wantsWhiteMeat = false, _wantsFish = false,
         _wantsVegetarian = false, _wantsFussy = false;
    // Shared ownership keeps both characters alive for as long as the game refers to them.
    std::shared_ptr<Model::Character> _waiterCharacter, _candidateCharacter;
    // Starts as Fail, so a value read before any dish was graded looks just like a real failure.
    Model::MenuMiniGameResult _result = Model::MenuMiniGameResult::Fail;
    bool _inTutorialMode = false;
    bool _open = false;
    bool _ended = false;
    Model::Food _clientVegetarianOption, _clientNonVegetarianOption;
    MenuOption* _buyingRow = nullptr;
    Platform::Vector2 _portraitRest{}, _menuRest{};
    // Zero is a valid resting position, so this separate flag tells "not recorded yet" from a
    // panel that rests at the origin.
    bool _restKnown = false;
};

} // namespace QOVA
