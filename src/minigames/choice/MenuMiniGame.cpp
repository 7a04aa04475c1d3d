/*
 * Lets the player order a dish for the candidate: it derives wishes from the venue's dishes,
 * offers a shuffled menu and reports how well the chosen dish fits. Setup sets the wishes and
 * builds the rows with their food buttons locked; Show brings the menu in and OpenMenu unlocks
 * them. A click goes to OnOptionSelected and from there to EndGame, unless the tutorial grants
 * another try. Help for a dish runs through BuyHelpFor and OnCheatApplied to the row, whose
 * OnCheat event makes the waiter speak. The wishes, the rows and the _open and _ended flags are
 * shared by these steps.
 */
#include "minigames/choice/MenuMiniGame.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/choice/ChoiceGameKit.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/characters/Character.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/FlagSprites.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UISpeechBubble.h"

namespace QOVA {

namespace {
constexpr const char* MenuPrefix = "[MenuMiniGame] ";
using Model::MenuMiniGameResult;

// A missing name or a value that is not text leaves the colour alone without a warning here. The
// text is parsed into a local first, so a failed parse cannot disturb the default.
void ReadHexColour(const MiniGameTuningReader& reader, const char* name, Platform::Color& colour) {
    std::string hex;
    if (!reader.Has(name) || !reader[name].Get(hex)) return;
    Platform::Color parsed;
    if (VXToolbox::ColorToolbox::TryHexToColor(hex, parsed))
        colour = parsed;
    else
        reader[name].Warn("text \"" + hex + "\" is not a colour; keeping the default");
}

// May be null, so callers test the result. They hold the shared pointer in a local while they use
// the state.
std::shared_ptr<Model::GameState> State() { return Model::GameState::Current(); }
} // namespace

// Starts from the members' defaults and overlays what the file holds; a file that does not load
// gives the plain defaults.
MenuTuning MenuTuning::Load(const std::string& address) {
    MenuTuning tuning;
    const MiniGameTuningReader reader(MenuPrefix, address);
    if (!reader.IsLoaded()) return tuning;
    using T = MenuTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"correctOptions", &T::correctOptions, 1, 3}, {"mediumOptions", &T::mediumOptions, 1, 3},
        {"wrongOptions", &T::wrongOptions, 1, 3},     {"timesCanCheat", &T::timesCanCheat, -1, 20},
        {"cheatCost", &T::cheatCost, 0, 1000},        {"portraitStartY", &T::portraitStartY, -4000, 0},
        {"menuStartX", &T::menuStartX, 0, 4000},      {"slideSeconds", &T::slideSeconds, 0.05f, 5},
        {"rowHeight", &T::rowHeight, 60, 300},
    };
    ReadFields(reader, tuning, fields);
    // The colours are text in the file, so they are read apart from the numeric table.
    ReadHexColour(reader, "redMeatColour", tuning.redMeatColour);
    ReadHexColour(reader, "whiteMeatColour", tuning.whiteMeatColour);
    ReadHexColour(reader, "fishColour", tuning.fishColour);
    ReadHexColour(reader, "vegetarianColour", tuning.vegetarianColour);
    return tuning;
}

// ---- MenuOption ----

bool MenuOption::Holds(const Engine::GameObject* object) const {
    // Lets a focused button inside the row stand for the row itself. Null belongs to no row.
    return object && object->GetTransform().IsChildOf(&GetGameObject()->GetTransform());
}

// Binds the row to one dish and dresses it. The row keeps its own copy of the dish, while the game
// pointer is only borrowed.
void MenuOption::Setup(const Model::Food& food, MenuMiniGame* game) {
    _food = food;
    _menuMiniGame = game;
    _hasCheated = false;
    if (UIButton* button = _parts.foodButton) {
        if (auto* label = button->Label()) label->SetText(Model::GameText::GetString(food.Key));
        // Earlier focus handlers are dropped first, so a row that is set up again does not react
        // twice.
        button->ClearOnSelect();
        button->ClearOnDeselect();
        button->AssignOnSelect([this] { OnOptionSelected(); });
        button->AssignOnDeselect([this] { OnOptionDeselected(); });
    }
    // A dish comes on a plate or in a bowl. Both sets are switched each time, so nothing from an
    // earlier dish stays visible.
    const bool plate = food.IsPlate;
    if (_parts.plateImage) _parts.plateImage->SetActive(plate);
    if (_parts.plateFoodImage) _parts.plateFoodImage->GetGameObject()->SetActive(plate);
    if (_parts.bowlFrontImage) _parts.bowlFrontImage->SetActive(!plate);
    if (_parts.bowlBackImage) _parts.bowlBackImage->SetActive(!plate);
    if (_parts.bowlFoodImage) _parts.bowlFoodImage->GetGameObject()->SetActive(!plate);
    // The dish from its venue's food atlas; without a picture there, its colour says what is in it.
    Engine::UI::Image* picture = plate ? _parts.plateFoodImage : _parts.bowlFoodImage;
    if (picture && game) {
        if (auto dish = Engine::Sprites::Find("food_" + Model::VenueName(game->Venue()), "Food/" + food.SpriteName)) {
            picture->sprite = dish;
            picture->preserveAspect = true;
            // White shows the picture in its own colours and clears a tint left by an earlier dish
            // without a picture.
            picture->SetColor(Platform::Color::White());
        } else {
            Platform::Log::Warning(std::string(MenuPrefix) + "no picture of the dish " + food.SpriteName);
            const MenuTuning& tuning = game->Tuning();
            // The first matching flag wins: a dish with both red and white meat gets the red meat
            // colour, and one with no meat or fish flag gets the vegetarian colour.
            picture->SetColor(food.IsRedMeat     ? tuning.redMeatColour
                              : food.IsWhiteMeat ? tuning.whiteMeatColour
                              : food.IsFish      ? tuning.fishColour
                                                 : tuning.vegetarianColour);
        }
    }
    if (_parts.cheatButton)
        _parts.cheatButton->Setup(
            HelpPrice, [this] { OnHelpButtonClicked(); }, false);
    if (_parts.helpButtonCoin) _parts.helpButtonCoin->SetActive(true);
    ApplyHelpLook(HelpLook::NotBought);
    const auto state = State();
    if (state && state->Progression.IsMealUnlocked(food.Key)) {
        // A meal unlocked before starts as bought, without the coin. The flag is set before the
        // look because ApplyHelpLook takes the caption from it.
        _hasCheated = true;
        ApplyHelpLook(HelpLook::Bought);
        if (_parts.helpButtonCoin) _parts.helpButtonCoin->SetActive(false);
    }
}

// The colour comes from the look but the caption from _hasCheated, so callers update the flag
// first. Without a help face the caption is left alone too.
void MenuOption::ApplyHelpLook(HelpLook look) {
    if (!_parts.helpFace) return;
    // Indexed by the HelpLook value, so the table needs one colour per value in the order of the
    // enum.
    static const Platform::Color looks[] = {
        {0.98f, 0.8f, 0.25f, 1}, {1, 0.92f, 0.5f, 1}, {0.55f, 0.8f, 0.95f, 1}, {0.75f, 0.92f, 1, 1}};
    _parts.helpFace->SetColor(looks[static_cast<int>(look)]);
    if (UIButton* help = _parts.helpButton)
        if (auto* label = help->Label()) label->SetText(Model::GameText::GetString(_hasCheated ? "#menuAskAgain" : "#menuAskWaiter"));
}

// Help already bought is simply repeated. Otherwise the game handles the purchase and comes back
// through ApplyCheatFromGlobal once it is applied.
void MenuOption::OnHelpButtonClicked() {
    if (_hasCheated) {
        OnCheat.Invoke();
        return;
    }
    if (_menuMiniGame) _menuMiniGame->BuyHelpFor(this);
}

// Records the unlock, so a later Setup with the same dish starts as bought. OnCheat fires last,
// when the row already shows its new state.
void MenuOption::ApplyCheatEffect() {
    if (const auto state = State()) state->Progression.UnlockMeal(_food.Key);
    _hasCheated = true;
    ApplyHelpLook(HelpLook::BoughtFocused);
    if (_parts.helpButtonCoin) _parts.helpButtonCoin->SetActive(false);
    OnCheat.Invoke();
}

// Both branches end in exactly one OnCheat call; the test only keeps the unlock and the change of
// look from being repeated.
void MenuOption::ApplyCheatFromGlobal() {
    if (!_hasCheated)
        ApplyCheatEffect();
    else
        OnCheat.Invoke();
}

// Focus changes only the shade: the look stays within the bought or the not bought pair, as
// _hasCheated says.
void MenuOption::OnOptionSelected() {
    ApplyHelpLook(_hasCheated ? HelpLook::BoughtFocused : HelpLook::NotBoughtFocused);
}

void MenuOption::OnOptionDeselected() { ApplyHelpLook(_hasCheated ? HelpLook::Bought : HelpLook::NotBought); }

void MenuOption::AddSelectableCandidate() {
    if (!_parts.foodButton) return;
    Engine::GameObject* object = _parts.foodButton->GetGameObject();
    // The check keeps a repeated call from adding a second component.
    if (!object->GetComponent<UISelectableCandidate>()) object->AddComponent<UISelectableCandidate>();
}

// ---- MenuMiniGame ----

void MenuMiniGame::SetTuning(const MenuTuning& tuning) {
    // The number of cheats and their cost are also kept outside _tuning, so a change has to go
    // through this method to take effect.
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

std::string MenuMiniGame::FoodToAvoid(Model::DateVenue venue) {
    using V = Model::DateVenue;
    static const std::map<V, std::string> avoid{
        {V::British, "Wheat"},       {V::French, "Dairy"},       {V::American, "Dairy"}, {V::Italian, "Mushrooms"},
        {V::Chinese, "Weird"},       {V::Spanish, "Tomatoes"},   {V::Jamaican, "Spicy"}, {V::Indian, "Spicy"},
        {V::German, "Fried"},        {V::Japanese, "Fried"},     {V::Greek, "Tomatoes"}, {V::Swedish, "Weird"},
        {V::Australian, "Tomatoes"}, {V::SouthAfrican, "Weird"}, {V::Thai, "Spicy"}};
    auto it = avoid.find(venue);
    // A venue that is not in the table gives an empty string.
    return it == avoid.end() ? std::string() : it->second;
}

std::string MenuMiniGame::GetFoodToAvoid() const { return FoodToAvoid(_dateVenue); }

// A missing candidate or one without a personality counts as not vegetarian. IsCandidateFussyEater
// follows the same rule.
bool MenuMiniGame::IsCandidateVegetarian() const {
    return _candidateCharacter && _candidateCharacter->Personality && _candidateCharacter->Personality->IsVegetarian;
}

bool MenuMiniGame::IsCandidateFussyEater() const {
    return _candidateCharacter && _candidateCharacter->Personality && _candidateCharacter->Personality->IsFussyEater;
}

// Dishes are judged here both when the rows are drawn and when one is clicked. The two grades
// agree only while the wishes stay unchanged between GenerateAllOptions and the click.
Model::MenuMiniGameResult MenuMiniGame::Grade(const Model::Food& food) const {
    return food.GetFoodResult(_wantsVegetarian, _wantsFussy, _wantsHot, _wantsRedMeat, _wantsWhiteMeat, _wantsFish);
}

// Returns copies, so GenerateOptions can remove its picks without touching _foods.
std::vector<Model::Food> MenuMiniGame::GetFoods(Model::MenuMiniGameResult expected) const {
    std::vector<Model::Food> foods;
    for (const auto& food : _foods)
        if (Grade(food) == expected) foods.push_back(food);
    return foods;
}

// Keeps the game's pieces hidden until Show; the pointer and the help message wait for the
// tutorial.
void MenuMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    if (_parts.menu) _parts.menu->GetGameObject()->SetActive(false);
    if (_parts.portrait) _parts.portrait->GetGameObject()->SetActive(false);
    if (_parts.tutorialPointer) _parts.tutorialPointer->GetGameObject()->SetActive(false);
    if (_parts.belvySpeechClickthrough) _parts.belvySpeechClickthrough->GetGameObject()->SetActive(false);
}

// Starts a round and can be called again for a replay. The order at the end matters: the dishes
// are loaded first, the wishes are taken from them, and the rows are then graded against those
// wishes.
void MenuMiniGame::Setup(const MenuMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _waiterCharacter = params.Character1;
    _candidateCharacter = params.Character2;
    _dateVenue = params.DateVenue;
    _open = false;
    _ended = false;
    _result = MenuMiniGameResult::Fail;
    // Cheating stays switched off until OpenMenu turns it on.
    SetCanCheatInner(false);

    SceneCharacter* rig = _parts.waiterSceneCharacter;
    // Without a waiter of its own the rig shows its default look: still a person with a face.
    if (_parts.portraitStandIn) _parts.portraitStandIn->SetActive(!rig);
    if (rig) {
        rig->Setup(_waiterCharacter);
        if (_parts.waiterUICharacter) _parts.waiterUICharacter->Setup(rig->GetCharacterCustomizer());
        if (auto* emote = rig->Emote()) emote->ChangeExpression("default player");
    }
    const auto state = State();
    // The tutorial is for a player without a completed date. Without a game state the round is an
    // ordinary one.
    _inTutorialMode = state && state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted,
                                                                   Model::StatStrings::masterGroup) == 0;
    _foods = Model::FoodSheet::Foods(_dateVenue);
    // An empty table is only logged. The steps below cope with it: no rows appear and the client's
    // dishes are default-made.
    if (_foods.empty())
        Platform::Log::Error(std::string(MenuPrefix) + "the menu table \"" + Model::FoodSheet::SheetName(_dateVenue) +
                             "\" has no dishes.");
    SetFlag();
    SetupFoodValues();
    GenerateAllOptions();
}

void MenuMiniGame::SetFlag() {
    const std::string venue = Platform::EnumInfo<Model::DateVenue>::ToString(_dateVenue);
    if (_parts.restaurantName) {
        // The restaurant's own name; the country when it has none.
        const auto name = Model::GameText::GetStringOrNull("#restaurant" + venue);
        _parts.restaurantName->SetText(name && !name->empty() ? *name : venue);
    }
    Engine::UI::RectTransform* flag = _parts.restaurantFlag;
    if (!flag) return;
    // Inactive children are searched too, so the flag is set even while its image is hidden.
    if (auto* image = flag->GetGameObject()->GetComponentInChildren<Engine::UI::Image>(true))
        image->sprite = FlagSprites::Get(venue);
}

// Copies the wishes from one real dish instead of rolling each alone, which could ask for a mix
// that no dish on the menu offers.
void MenuMiniGame::SetupFoodValues() {
    // A vegetarian candidate needs no draw. For others the draw gives 0 to 99, so the constant is
    // a chance in percent: with 20, the draws 0 to 19 would succeed.
    _wantsVegetarian = IsCandidateVegetarian() || VXToolbox::RandomToolbox::Next(100, true) < VegetarianWishPercent;
    _wantsFussy = IsCandidateFussyEater();
    // Points into _foods, which must not change while this list is in use.
    std::vector<const Model::Food*> models;
    for (const auto& food : _foods)
        if (food.IsVegetarian == _wantsVegetarian && (!_wantsFussy || food.IsFussyReady)) models.push_back(&food);
    // If no dish suits a fussy eater, that condition is dropped for choosing the model but the
    // vegetarian one is kept. _wantsFussy itself stays set and still counts in Grade.
    if (models.empty())
        for (const auto& food : _foods)
            if (food.IsVegetarian == _wantsVegetarian) models.push_back(&food);
    if (models.empty()) {
        Platform::Log::Error(std::string(MenuPrefix) + "no dish matches the vegetarian wish; the wishes stay unset.");
        // Cleared so that the wishes of an earlier round do not linger.
        _wantsHot = _wantsRedMeat = _wantsWhiteMeat = _wantsFish = false;
    } else {
        const Model::Food* model =
            models[static_cast<std::size_t>(VXToolbox::RandomToolbox::Next(static_cast<int>(models.size()), true))];
        _wantsHot = model->IsHot;
        _wantsRedMeat = model->IsRedMeat;
        _wantsWhiteMeat = model->IsWhiteMeat;
        _wantsFish = model->IsFish;
    }
    Platform::Log::Message(fmt::format(
        "<b>Requirements - </b>Hot: {0}, Red Meat: {1}, White Meat: {2}, Fish: {3}, Vegetarian: {4}, Fussy: {5}",
        _wantsHot, _wantsRedMeat, _wantsWhiteMeat, _wantsFish, _wantsVegetarian, _wantsFussy));
}

void MenuMiniGame::ClearOptions() {
    // The pointer may sit on an old row; it outlives the rows.
    if (Engine::UI::RectTransform* pointer = _parts.tutorialPointer) {
        pointer->GetTransform().SetParent(&GetGameObject()->GetTransform(), true);
        pointer->GetGameObject()->SetActive(false);
    }
    for (MenuOption* row : _options) {
        // The row is cut off from its listeners and hidden first, so it is gone for the player
        // even if the destruction itself completes later.
        row->OnCheat.Clear();
        Engine::GameObject* object = row->GetGameObject();
        object->SetActive(false);
        Engine::Destroy(object);
    }
    _options.clear();
}

void MenuMiniGame::GenerateAllOptions() {
    // A replayed Setup draws a fresh menu, so the old rows go.
    ClearOptions();
    GenerateOptions(MenuMiniGameResult::Success, _tuning.correctOptions);
    GenerateOptions(MenuMiniGameResult::Medium, _tuning.mediumOptions);
    // Missing good or medium dishes are made up with failing ones. With 1, 2 and 3 wanted the
    // total is 6; if only one good and one medium dish exist, 6 - 2 = 4 failing dishes are asked
    // for. The menu can still be shorter, since no dish is drawn twice from the table.
    const std::int32_t wanted = _tuning.correctOptions + _tuning.mediumOptions + _tuning.wrongOptions;
    GenerateOptions(MenuMiniGameResult::Fail,
                    std::max(_tuning.wrongOptions, wanted - static_cast<std::int32_t>(_options.size())));
    // The rows were made grade by grade, so without the shuffle the good dishes would stand at the
    // top.
    VXToolbox::ArrayToolbox::Shuffle(_options, true);
    for (std::size_t i = 0; i < _options.size(); ++i) {
        auto* rect = Engine::UI::RectTransform::Of(_options[i]->GetGameObject());
        if (_parts.optionsContainer) rect->GetTransform().SetParent(&_parts.optionsContainer->GetTransform(), false);
        // Rows run downwards from the container's origin: with a row height of 100, the third row
        // sits at y -200.
        rect->SetAnchoredPosition({0, -static_cast<float>(i) * _tuning.rowHeight});
    }
    // Picks the client's own dish for either diet: the first vegetarian row and the first other
    // row in the shuffled order. A kind absent from the rows is taken from the whole table below.
    bool haveVegetarian = false, haveOther = false;
    for (MenuOption* row : _options) {
        if (row->Food().IsVegetarian && !haveVegetarian) {
            _clientVegetarianOption = row->Food();
            haveVegetarian = true;
        } else if (!row->Food().IsVegetarian && !haveOther) {
            _clientNonVegetarianOption = row->Food();
            haveOther = true;
        }
    }
    if (!haveVegetarian) _clientVegetarianOption = GetFallbackClientFoodOption(true);
    if (!haveOther) _clientNonVegetarianOption = GetFallbackClientFoodOption(false);
    // Done after the shuffle, so that the row now at the top gets it.
    if (!_options.empty()) _options.front()->AddSelectableCandidate();
}

// Adds up to count random dishes of one grade. Each pick leaves the local list, so a dish is not
// drawn twice, and an empty list ends the loop early.
void MenuMiniGame::GenerateOptions(MenuMiniGameResult kind, std::int32_t count) {
    std::vector<Model::Food> list = GetFoods(kind);
    Engine::GameObject* parent = _parts.optionsContainer ? _parts.optionsContainer->GetGameObject() : GetGameObject();
    for (std::int32_t i = 0; i < count && !list.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(VXToolbox::RandomToolbox::Next(static_cast<int>(list.size()), true));
        Model::Food food = list[pick];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
        if (!_menuOption) {
            Platform::Log::Error(std::string(MenuPrefix) + "no option row template.");
            return;
        }
        MenuOption* row = _menuOption(parent);
        row->Setup(food, this);
        _options.push_back(row);
        if (UIButton* button = row->FoodButton()) {
            button->AssignOnClick([this, row] { OnOptionSelected(row); });
            // Locked until OpenMenu, so no dish can be chosen while the menu slides in.
            if (auto* inner = button->Button()) inner->SetInteractable(false);
        }
        // The dish is captured by value because the local ends with this pass. The detached
        // subscription lasts until ClearOptions clears the event.
        row->OnCheat.Subscribe([this, food] { WaiterHelps(food); }).Detach();
        if (kind == MenuMiniGameResult::Success && _inTutorialMode) {
            Engine::ObjectRef<MenuMiniGame> self(this);
            Engine::ObjectRef<MenuOption> target(row);
            // Delayed because GenerateAllOptions still shuffles, reparents and places the rows
            // after this. The references turn empty if the game or the row is destroyed meanwhile,
            // for example by a second Setup. With several good dishes the pointer ends up on one
            // of them.
            DelayedCall::AfterSeconds(0, [self, target] {
                if (self && target) self->MovePointerTo(target.Get());
            });
        }
        Platform::Log::Message(
            fmt::format("Offered {0} ({1})", food.Key, Platform::EnumInfo<MenuMiniGameResult>::ToString(kind)));
    }
}

// The pointer becomes a child of the row and so moves with it. Its visibility is not changed here;
// OpenMenu decides that.
void MenuMiniGame::MovePointerTo(MenuOption* row) {
    Engine::UI::RectTransform* pointer = _parts.tutorialPointer;
    if (!pointer || !row) return;
    pointer->GetTransform().SetParent(&row->GetGameObject()->GetTransform(), true);
    pointer->SetAnchoredPosition({-560, 0});
    // Changing the parent while keeping the place on screen can alter the local scale, so it is
    // set back to 1.
    pointer->GetTransform().SetLocalScale({1, 1, 1});
}

// Shuffles a copy, so the first match is a random one and _foods keeps its order. If no dish has
// the wanted diet, any dish serves; an empty table gives a default-made one.
Model::Food MenuMiniGame::GetFallbackClientFoodOption(bool vegetarian) const {
    std::vector<Model::Food> foods = _foods;
    VXToolbox::ArrayToolbox::Shuffle(foods, true);
    for (const auto& food : foods)
        if (food.IsVegetarian == vegetarian) return food;
    return foods.empty() ? Model::Food{} : foods.front();
}

void MenuMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    Engine::UI::RectTransform* portrait = _parts.portrait;
    Engine::UI::RectTransform* menu = _parts.menu;
    if (portrait) portrait->GetGameObject()->SetActive(true);
    if (menu) menu->GetGameObject()->SetActive(true);
    // The resting places are read once, before the first slide moves anything. Read again during a
    // slide, they would be some point halfway.
    if (!_restKnown) {
        if (portrait) _portraitRest = portrait->AnchoredPosition();
        if (menu) _menuRest = menu->AnchoredPosition();
        _restKnown = true;
    }
    // With animation the opening hangs on the end of the menu's slide, so without a menu it has to
    // happen right here.
    if (!animate || !menu) {
        OpenMenu();
        return;
    }
    if (portrait) {
        // Stops a slide left over from an earlier Show, which would otherwise pull on the same
        // rectangle.
        Engine::Tweens::Kill(portrait->GetGameObject());
        portrait->SetAnchoredPosition({_portraitRest.x, _tuning.portraitStartY});
        Engine::ObjectTweens::AnchoredPosition(portrait->GetGameObject(), _portraitRest, _tuning.slideSeconds);
    }
    Engine::Tweens::Kill(menu->GetGameObject());
    // The menu enters sideways and keeps its resting height, while the portrait moves only
    // vertically.
    menu->SetAnchoredPosition({_tuning.menuStartX, _menuRest.y});
    Engine::ObjectRef<MenuMiniGame> self(this);
    Engine::ObjectTweens::AnchoredPosition(menu->GetGameObject(), _menuRest, _tuning.slideSeconds)->OnComplete([self] {
        if (self) self->OpenMenu();
    });
    OneShotAudio::Event("GenericHUDAppearSFX")();
}

// Unlocks the round, either at once from Show or when the slide ends. A slide that ends after the
// game is over must not open it again.
void MenuMiniGame::OpenMenu() {
    if (_ended) return;
    _open = true;
    SetCanCheatInner(true);
    for (MenuOption* row : _options)
        if (UIButton* button = row->FoodButton())
            if (auto* inner = button->Button()) inner->SetInteractable(true);
    Engine::ObjectRef<MenuMiniGame> self(this);
    // The pointer appears only after the tutorial message. The conditions are tested inside the
    // callback because the game may have ended by then.
    MemoryGameKit::ShowTutorialThen(TutorialKey, [self] {
        if (self && self->_inTutorialMode && !self->_ended && self->_parts.tutorialPointer)
            self->_parts.tutorialPointer->GetGameObject()->SetActive(true);
    });
}

// Outside the tutorial each grade ends the game. In the tutorial only Success does: a medium or
// failing dish brings up the help, the game stays open, and the next choice overwrites _result.
void MenuMiniGame::OnOptionSelected(MenuOption* row) {
    if (_ended || !_open || !row) return;
    _result = Grade(row->Food());
    OneShotAudio::Event("GenericGUISelectSFX")();
    if (_result == MenuMiniGameResult::Success || !_inTutorialMode) {
        EndGame(row->Food());
        return;
    }
    // The pointer and the waiter's bubble make way for the help message; the callback brings back
    // only the pointer.
    if (_parts.tutorialPointer) _parts.tutorialPointer->GetGameObject()->SetActive(false);
    if (_parts.speechBubble) _parts.speechBubble->Hide();
    Engine::ObjectRef<MenuMiniGame> self(this);
    ChoiceGameKit::ShowTutorialHelp(_parts.belvySpeechClickthrough, FirstDateHelpKey, [self] {
        if (self && !self->_ended && self->_parts.tutorialPointer)
            self->_parts.tutorialPointer->GetGameObject()->SetActive(true);
    });
}

// The gesture and the spoken explanation are independent, so either works when the other's part is
// missing.
void MenuMiniGame::WaiterHelps(const Model::Food& food) {
    if (SceneCharacter* rig = _parts.waiterSceneCharacter) rig->PlayAnimation(WaiterExplainsAnimation, true, 1);
    if (UISpeechBubble* bubble = _parts.speechBubble)
        bubble->Speech(Model::GameText::GetString(Model::FoodSheet::ExplanationKey(food.Key)), true, false);
}

// Turns the current focus into a row. Null means that nothing is focused or that the focus lies
// outside the rows.
MenuOption* MenuMiniGame::SelectedRow() const {
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    if (!selected) return nullptr;
    for (MenuOption* row : _options)
        if (row->Holds(selected)) return row;
    return nullptr;
}

void MenuMiniGame::OnCheat() {
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    MenuOption* row = SelectedRow();
    // Paying first and looking for the dish after would take coins for no help at all.
    if (!row) {
        if (!selected)
            Platform::Log::Warning("Global cheat pressed, but no UI element is selected.");
        else
            Platform::Log::Warning("Global cheat pressed, but selected object " + selected->Name() +
                                   " is not part of a MenuOption.");
        return;
    }
    // Help that was already bought is repeated without going through the payment again.
    if (row->HasCheated()) {
        row->ApplyCheatFromGlobal();
        return;
    }
    BuyHelpFor(row);
}

// Marks the row as the buyer only for the duration of OnCheatAttempt, where OnCheatApplied picks
// it up. An effect applied after this call returned would go to the focused row instead.
void MenuMiniGame::BuyHelpFor(MenuOption* row) {
    if (_ended || !row) return;
    // The payment runs the effect for this row only, once.
    _buyingRow = row;
    OnCheatAttempt();
    _buyingRow = nullptr;
}

// A purchase from a row's own button names its row through _buyingRow, which goes before the
// focus, since the focus may be on another row.
void MenuMiniGame::OnCheatApplied() {
    MenuOption* row = _buyingRow ? _buyingRow : SelectedRow();
    if (row) row->ApplyCheatFromGlobal();
}

// Ends the round once. _ended is set before anything is reported, so a call that comes back in
// from a handler stops at the first line.
void MenuMiniGame::EndGame(const Model::Food& food) {
    if (_ended) return;
    _ended = true;
    _open = false;
    SetCanCheatInner(false);
    if (_result == MenuMiniGameResult::Success) MemoryGameKit::ReportSuccess(SuccessKey, _player);
    // The argument may refer to data inside a row, so OnComplete receives a copy that stays valid
    // even if its handler rebuilds the rows.
    const Model::Food chosen = food;
    if (OnComplete) OnComplete(_result, chosen);
    Platform::Log::Message("Menu result: " + Platform::EnumInfo<MenuMiniGameResult>::ToString(_result));
    GetGameObject()->SetActive(false);
}

} // namespace QOVA
