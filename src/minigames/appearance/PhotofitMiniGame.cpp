/*
 * Runs a memory round in which a customer's look is rebuilt from three options per category. Setup
 * picks the categories this customer can be asked about, fills the options and strips the look
 * down to a neutral start; Show lets the waiter ask, brings the panel in and leads to StartPlay.
 * Each choice rewrites the working appearance and refreshes the figure, and confirming starts a
 * routine that judges the choices, shows the verdict and ends the game. The customer's real
 * appearance is kept beside the working one throughout. Parts and tuning have to be set before
 * Setup.
 */
#include "minigames/appearance/PhotofitMiniGame.h"

#include <algorithm>

#include "characters/AppearanceChangeValues.h"
#include "characters/CharacterAppearanceChanger.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/WeightedGroup.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/appearance/UIPhotofitCategoryItem.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/DialoguePlayer.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

namespace {
constexpr const char* PhotofitPrefix = "[Photofit] ";
using C = Model::CharacterClothingStrings;
using S = Model::AppearanceSheetsStrings;

// A null result means the category is not clothing; Known and ClothingColours both rely on that.
const C::Keys* KeysOfClothing(const std::string& category) {
    if (category == "clothesInner") return &C::innerClothes;
    if (category == "clothesOuter") return &C::outerClothes;
    if (category == "hat") return &C::hat;
    if (category == "glasses") return &C::glasses;
    return nullptr;
}

const char* ItemTableOf(const std::string& category) {
    if (category == "clothesInner") return "inner_clothes";
    if (category == "clothesOuter") return "outer_clothes";
    if (category == "hat") return "hats";
    if (category == "glasses") return "glasses";
    return "";
}

// The two hair categories have no clothing keys, so they are named here. A new clothing category
// has to be added to KeysOfClothing before the tuning accepts it, and to ItemTableOf so that its
// colours can be found.
bool Known(const std::string& category) {
    return category == "hair" || category == "facialHair" || KeysOfClothing(category) != nullptr;
}
} // namespace

PhotofitTuning PhotofitTuning::Load(const std::string& address) {
    PhotofitTuning t;
    MiniGameTuningReader reader(PhotofitPrefix, address);
    auto keys = [&](const char* name, std::vector<std::string>& list) {
        // The work is done on a copy that starts as the default list, and the member is replaced
        // only after unknown names are gone. If no known name is left, the list ends up empty and
        // offers no questions.
        std::vector<std::string> read = list;
        AppearanceGameKit::ReadKeys(reader, name, read);
        // Only the six categories can be asked.
        std::erase_if(read, [&](const std::string& key) {
            if (Known(key)) return false;
            Platform::Log::Warning(std::string(PhotofitPrefix) + "\"" + name + "\" names an unknown category " + key);
            return true;
        });
        list = std::move(read);
    };
    keys("easyClothingOptions", t.easyClothingOptions);
    keys("easyFeatureOptions", t.easyFeatureOptions);
    keys("mediumClothingOptions", t.mediumClothingOptions);
    keys("mediumFeatureOptions", t.mediumFeatureOptions);
    using T = PhotofitTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"maleHair", &T::maleHair, 1, 9999},
        {"otherHair", &T::otherHair, 1, 9999},
        {"hairColor", &T::hairColor, 1, 9999},
        {"clothesInner", &T::clothesInner, 1, 9999},
        {"clothesInnerColor", &T::clothesInnerColor, 1, 9999},
        {"timesCanCheat", &T::timesCanCheat, 0, 1},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, t, fields);
    AppearanceGameKit::ReadColour(reader, "arrowColour", t.arrowColour);
    AppearanceGameKit::ReadColour(reader, "selectedArrowColour", t.selectedArrowColour);
    AppearanceGameKit::ReadColour(reader, "disabledColour", t.disabledColour);
    AppearanceGameKit::ReadColour(reader, "confirmColour", t.confirmColour);
    AppearanceGameKit::ReadColour(reader, "lightOffColour", t.lightOffColour);
    AppearanceGameKit::ReadColour(reader, "lightDisabledColour", t.lightDisabledColour);
    return t;
}

// Setup draws its categories from the stored lists, so this has to come first. IsClothingCategory
// reads the same lists during play, so swapping them in mid-round can send a choice to the other
// map.
void PhotofitMiniGame::SetTuning(const PhotofitTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

int PhotofitMiniGame::QuestionsFor(Model::Difficulty difficulty) {
    if (difficulty == Model::Difficulty::Hard) return 3;
    if (difficulty == Model::Difficulty::Medium) return 2;
    return 1;
}

// Orders the asked categories, not the rows on screen. With glasses, clothesInner and hair asked,
// the sorted list is hair (2), glasses (0), clothesInner (-1), and the waiter's line is about
// hair.
int PhotofitMiniGame::PriorityOf(const std::string& category) {
    if (category == "hair") return 2;
    if (category == "facialHair") return 1;
    if (category == "clothesInner" || category == "clothesOuter") return -1;
    return 0;
}

// Both clothes categories fall through to the last key and so share one title.
const char* PhotofitMiniGame::TitleKeyOf(const std::string& category) {
    if (category == "hair") return "#appearanceCreatorSubcategoryHairstyle";
    if (category == "facialHair") return "#appearanceCreatorSubcategoryFacialHair";
    if (category == "hat") return "#spotdiff10";
    if (category == "glasses") return "#appearanceCreatorSubcategoryGlasses";
    return "#spotdiff07";
}

const char* PhotofitMiniGame::PromptKeyOf(const std::string& category) {
    if (category == "hair") return "#photofitPromptHair";
    if (category == "facialHair") return "#photofitPromptFace";
    if (category == "hat") return "#photofitPromptHat";
    if (category == "glasses") return "#photofitPromptGlases";
    return "#photofitPromptClothes";
}

// The tuning lists decide this, not the category's name: a category counts as clothing when either
// clothing list holds it. The answer picks between the Clothing and Features maps, so each
// category must be listed on the side where the appearance stores it.
bool PhotofitMiniGame::IsClothingCategory(const std::string& category) const {
    auto in = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), category) != list.end();
    };
    return in(_tuning.easyClothingOptions) || in(_tuning.mediumClothingOptions);
}

// The pointer leads into _changeOptionsList and goes stale when that list grows or is sorted.
// Setup uses it up before the next category is added.
const PhotofitMiniGame::AppearanceChangeOptions* PhotofitMiniGame::OptionsFor(const std::string& category) const {
    for (const auto& options : _changeOptionsList)
        if (options.Name == category) return &options;
    return nullptr;
}

// Goes through _rowCategories because the rows keep their drawn order while _changeOptionsList is
// sorted by priority, so an index into one does not fit the other.
UIPhotofitCategoryItem* PhotofitMiniGame::RowFor(const std::string& category) const {
    for (std::size_t i = 0; i < _rowCategories.size() && i < _parts.categoryItems.size(); ++i)
        if (_rowCategories[i] == category) return _parts.categoryItems[i];
    return nullptr;
}

bool PhotofitMiniGame::IsPlaying() const { return _playing; }

void PhotofitMiniGame::Setup(const PhotofitMiniGameParams& params) {
    MiniGameObject::Setup(params);
    // Cheating stays off until StartPlay turns it on, so it cannot be used during the prompt or
    // the slide.
    SetCanCheatInner(false);
    _hasHairstyleOption = _hasFacialHairOption = false;
    _playing = _confirmed = false;
    _result = Result::Wrong;
    _changeOptionsList.clear();
    _rowCategories.clear();
    _character = params.SubjectCharacter;
    _waiter = params.WaiterCharacter;
    _dialoguePlayer = params.DialoguePlayer;
    // The waiter's entry is looked up by game ID. Without a dialogue player or a waiter it stays
    // null, and Show then skips the spoken question.
    _waiterConversationCharacter = params.DialoguePlayer && _waiter
                                       ? params.DialoguePlayer->GetConversationCharacterByGameID(_waiter->ID())
                                       : nullptr;
    // The lists are already empty at this point, so after this return Show finds no category to
    // ask about and goes straight to the panel.
    if (!_character) {
        Platform::Log::Error(std::string(PhotofitPrefix) + "Setup without a customer.");
        return;
    }
    // Two copies are taken: the base one stays as the truth to compare with and to show again
    // after a wrong answer, the current one is changed by each choice.
    _baseAppearance = _character->Appearance;
    _currentAppearance = _character->Appearance;

    std::vector<std::string> lists[4] = {_tuning.easyFeatureOptions, _tuning.easyClothingOptions,
                                         _tuning.mediumFeatureOptions, _tuning.mediumClothingOptions};
    std::vector<std::string> candidates;
    // The easy lists come first in the array, so Easy reads only those two. Medium and Hard draw
    // from the same four lists and differ only in the number of questions.
    const int listCount = params.Difficulty == Model::Difficulty::Easy ? 2 : 4;
    for (int l = 0; l < listCount; ++l)
        for (const auto& key : lists[l]) {
            const auto& map = IsClothingCategory(key) ? _baseAppearance.Clothing : _baseAppearance.Features;
            // A category the customer does not wear or have cannot be asked. For a customer with
            // hair, a hat, clothesInner and clothesOuter on Medium with the default lists, hair
            // and clothesInner are then dropped by the checks below, which leaves clothesOuter and
            // hat for the two questions.
            if (!map.count(key)) continue;
            // A coat hides the top and a hat the hairstyle, so neither can be remembered.
            if (key == "clothesInner" && _baseAppearance.Clothing.count("clothesOuter")) continue;
            if (key == "hair" && _baseAppearance.Clothing.count("hat")) continue;
            // A category named in two lists is entered once, so it cannot fill two rows.
            if (std::find(candidates.begin(), candidates.end(), key) == candidates.end()) candidates.push_back(key);
        }
    // The shuffle makes the choice of categories random, as the loop below simply takes them from
    // the back.
    VXToolbox::ArrayToolbox::Shuffle(candidates, true);

    // Fewer valid categories than questions: ask as many as there are.
    _numQuestions = std::min({QuestionsFor(params.Difficulty), static_cast<int>(candidates.size()),
                              static_cast<int>(_parts.categoryItems.size())});
    if (_numQuestions < QuestionsFor(params.Difficulty))
        Platform::Log::Warning(std::string(PhotofitPrefix) + "only " + std::to_string(_numQuestions) +
                               " categories can be asked about this customer.");
    for (std::size_t i = 0; i < _parts.categoryItems.size(); ++i) {
        UIPhotofitCategoryItem* row = _parts.categoryItems[i];
        // _numQuestions is at most the number of candidates, so taking from the back below never
        // meets an empty list. Rows beyond it are hidden.
        if (static_cast<int>(i) >= _numQuestions) {
            row->GetGameObject()->SetActive(false);
            continue;
        }
        std::string key = candidates.back();
        candidates.pop_back();
        if (key == "hair") _hasHairstyleOption = true;
        if (key == "facialHair") _hasFacialHairOption = true;
        // This has to run before OptionsFor, which finds only what has been added to the list.
        SetupAppearanceChange(key);
        _rowCategories.push_back(key);
        const AppearanceChangeOptions* options = OptionsFor(key);
        row->GetGameObject()->SetActive(true);
        row->Setup(key, options ? options->Title : std::string(), options ? options->CorrectIndex : 0);
        // The row keeps this callback, so it holds a testable reference to the game and its own
        // copy of the key.
        Engine::ObjectRef<PhotofitMiniGame> self(this);
        row->OnSelectedIndexChanged = [self, key](int index) {
            if (self) self->OnChoice(key, index);
        };
    }
    // The button starts locked, and ReviewConfirmButton unlocks it once each category has a
    // choice. It is switched on here because confirming a round hides it.
    if (UIButton* confirm = _parts.confirmButton) {
        confirm->GetGameObject()->SetActive(true);
        if (auto* controller = confirm->ButtonStateController()) {
            if (_parts.disabledButtonStyle) controller->ChangeStyle(_parts.disabledButtonStyle);
            controller->SetInteractable(false);
        }
    }
    if (_parts.resultLabel) _parts.resultLabel->Hide();
    if (_parts.mainCanvasGroup) _parts.mainCanvasGroup->interactable = false;
    if (_parts.belvyMessage) _parts.belvyMessage->Hide(false);
    // The sort is stable, so categories of equal priority, such as hat and glasses, keep their
    // random order. It comes after the row loop, where pointers into the list are still in use.
    std::stable_sort(_changeOptionsList.begin(), _changeOptionsList.end(),
                     [](const auto& a, const auto& b) { return a.Priority > b.Priority; });

    // The real items are taken away and the starting values put in their place. This waits until
    // all categories are known because ApplyAppearanceChanges needs both hair flags. A category
    // without starting values, such as a hat, begins with nothing worn.
    for (const auto& options : _changeOptionsList) {
        RemoveCategory(_currentAppearance, options.Name);
        ApplyAppearanceChanges(options, options.Default);
    }
    // The hair accessory is left out of the look being rebuilt; the base appearance still has it.
    _currentAppearance.Clothing.erase("hairAcc");
    RefreshCharacter(_currentAppearance);
    AppearanceGameKit::Expression(_parts.sceneCharacter, "default player");
    ReviewConfirmButton();
}

// Fills one category in a fixed order. ThreeValues goes first because it sets CorrectIndex and the
// item rows that the colour steps read, and StartingValues goes last because it avoids values
// already on offer.
void PhotofitMiniGame::SetupAppearanceChange(const std::string& key) {
    AppearanceChangeOptions options;
    options.Name = key;
    options.Title = Model::GameText::GetString(TitleKeyOf(key));
    // Returning before the push leaves the category out of the list, and OptionsFor then gives
    // null, which Setup allows for when it fills the row.
    if (!Known(key)) {
        Platform::Log::Error("No handler set up for appearance change option " + key);
        return;
    }
    options.Priority = PriorityOf(key);
    ThreeValues(options);
    if (key == "hair" || key == "facialHair") {
        HairColours(options);
    } else {
        ClothingColours(options, ItemTableOf(key));
    }
    if (key == "hair") {
        const bool male = _character->Gender == Model::Gender::Male;
        StartingValues(options, "hair", male ? _tuning.maleHair : _tuning.otherHair, S::hairstylesSheet);
        StartingValues(options, "hairColor", _tuning.hairColor, S::hairColorsSheet);
    } else if (key == "clothesInner") {
        StartingValues(options, "clothesInner", _tuning.clothesInner, S::innerClothesSheet);
        StartingValues(options, "clothesInnerColor", _tuning.clothesInnerColor, S::clothesColorsSheet);
    } else if (key == "glasses") {
        // Only the wrong options are given this fixed overlay value; the right one keeps what
        // ClothingColours copied from the customer.
        for (int i = 0; i < 3; ++i)
            if (i != options.CorrectIndex) options.Changes[static_cast<std::size_t>(i)]["glassesOverlayColor"] = 1;
    }
    _changeOptionsList.push_back(std::move(options));
}

// Puts the customer's own row and two drawn ones into random places. With a current row of 12 and
// draws of 30 and 7, a shuffle to 30, 12, 7 gives CorrectIndex 1.
void PhotofitMiniGame::ThreeValues(AppearanceChangeOptions& options) {
    AppearanceChangeValues values = CharacterAppearanceChanger::GetAppearanceChangeValues(*_character, options.Name,
                                                                                          true);
    const std::int32_t current = values.CurrentIndex;
    // Each slot starts as the current row, so a draw that fails with a negative row, or a category
    // with fewer than two possible rows, leaves a repeat of the right item instead of an invalid
    // one.
    std::vector<std::int32_t> three{current, current, current};
    if (values.PossibleRows.size() >= 2) {
        for (std::size_t i = 1; i < 3; ++i) {
            const std::int32_t row = values.GetOptionRowOrRandomGroupOption();
            if (row >= 0) three[i] = row;
        }
    }
    VXToolbox::ArrayToolbox::Shuffle(three, true);
    for (std::size_t i = 0; i < 3; ++i) options.Changes[i][options.Name] = three[i];
    // If the current row appears more than once, the first place counts as the right one. The
    // search cannot fail, since slot 0 held the current row before the shuffle.
    options.CorrectIndex = static_cast<int>(std::find(three.begin(), three.end(), current) - three.begin());
}

// Gives the right option the customer's own colour and the others a different one, so even two
// options with the same hairstyle can be told apart. With a real colour of 3 and rows 1 to 5, the
// draw is among 1, 2, 4 and 5.
void PhotofitMiniGame::HairColours(AppearanceChangeOptions& options) {
    std::int32_t real = 1;
    if (!_baseAppearance.TryGetFeature("hairColor", real)) real = 1;
    auto table = Model::GenerationTable::Get(S::hairColorsSheet);
    // The column weights the draw; without it each row weighs the same. Row 0 is left out of the
    // loop below.
    const std::vector<std::int32_t>* weights = table.IntColumn("geeky");
    Model::WeightedGroup<std::int32_t> group;
    for (std::int32_t row = 1; row < table.Length(); ++row)
        if (row != real)
            group.AddElement(row, weights ? static_cast<float>(Model::GenerationTable::IntAt(*weights, row)) : 1, true);
    group.RecalculateWeighting();
    for (std::size_t i = 0; i < 3; ++i) {
        const bool right = static_cast<int>(i) == options.CorrectIndex;
        // One colour only leaves nothing else to offer.
        options.Changes[i]["hairColor"] = right || group.Elements.empty() ? real : group.GetRandomElement(true);
    }
}

void PhotofitMiniGame::ClothingColours(AppearanceChangeOptions& options, const std::string& itemTable) {
    const C::Keys* keys = KeysOfClothing(options.Name);
    if (!keys) return;
    for (std::size_t i = 0; i < 3; ++i) {
        ValueMap& change = options.Changes[i];
        // The right option must match the customer exactly, so its colours are copied from the
        // base appearance. Keys the customer lacks are left out rather than filled with a default.
        if (static_cast<int>(i) == options.CorrectIndex) {
            for (std::size_t k = 1; k < 4; ++k)
                if (auto it = _baseAppearance.Clothing.find((*keys)[k]); it != _baseAppearance.Clothing.end())
                    change[(*keys)[k]] = it->second;
            continue;
        }
        // The row was put there by ThreeValues. Called before it, this lookup would insert a 0 and
        // use that as the item.
        const std::int32_t row = change[options.Name];
        // The colours are drawn into an empty appearance, so nothing the customer wears gets into
        // a wrong option.
        Model::CharacterAppearance fresh;
        if (!Model::CharacterAppearanceCreator::SetupClothingItemColors(*_character, fresh, row, itemTable, *keys, 0)) {
            Platform::Log::Message("Cant find colours for " + std::to_string(row) + " in sheet " + itemTable +
                                   ". Trying again without type restriction");
            Model::CharacterAppearanceCreator::SetupClothingItemColors(*_character, fresh, row, itemTable, *keys, 1);
        }
        // The item key itself is skipped so that the row drawn in ThreeValues stands; only the
        // colours are taken over.
        for (const auto& [key, value] : fresh.Clothing)
            if (key != options.Name) change[key] = value;
    }
}

// Chooses the value shown before the player has picked anything, in four steps from best to last
// resort. With candidates 1, 26, 38 and 40 and options 26, 12 and 30, a shuffle that begins 26, 40
// passes over 26 as offered and starts with 40.
void PhotofitMiniGame::StartingValues(AppearanceChangeOptions& options, const std::string& key,
                                      const std::vector<std::int32_t>& candidates, const std::string& table) {
    auto view = Model::GenerationTable::Get(table);
    std::vector<std::int32_t> shuffled = candidates;
    VXToolbox::ArrayToolbox::Shuffle(shuffled, true);
    // Only values under the same key count, so a hair colour is never compared with a hairstyle.
    auto offered = [&](std::int32_t value) {
        return std::any_of(options.Changes.begin(), options.Changes.end(), [&](const ValueMap& change) {
            auto it = change.find(key);
            return it != change.end() && it->second == value;
        });
    };
    // A neutral start that gives none of the answers away; failing that any row the table has.
    for (std::int32_t value : shuffled)
        if (value > 0 && view.HasRow(value) && !offered(value)) {
            options.Default[key] = value;
            return;
        }
    // No tuned candidate was usable, so the first row of the table that is not offered is taken.
    for (std::int32_t row = 1; row < view.Length(); ++row)
        if (!offered(row)) {
            options.Default[key] = row;
            return;
        }
    // Each row of the table is on offer, so a start that equals one of the options is accepted,
    // tuned candidates first.
    for (std::int32_t value : shuffled)
        if (value > 0 && view.HasRow(value)) {
            options.Default[key] = value;
            return;
        }
    // A table with no row after 0 yields no starting value, and the key stays out of Default.
    if (view.Length() > 1) options.Default[key] = 1;
}

// Erases only the category's main key, from Features if it is there and otherwise from Clothing.
// Colours under other keys stay until ApplyAppearanceChanges writes over them; a missing key is no
// error.
void PhotofitMiniGame::RemoveCategory(Model::CharacterAppearance& appearance, const std::string& key) const {
    if (appearance.Features.erase(key) == 0) appearance.Clothing.erase(key);
}

// Lays the values over the current look without clearing anything first, which is why callers run
// RemoveCategory before it.
void PhotofitMiniGame::ApplyAppearanceChanges(const AppearanceChangeOptions& options, const ValueMap& values) {
    const bool clothing = IsClothingCategory(options.Name);
    for (const auto& [key, value] : values) {
        // With both hair rows asked the colour stays the customer's own.
        if (key == "hairColor" && _hasHairstyleOption && _hasFacialHairOption) continue;
        (clothing ? _currentAppearance.Clothing : _currentAppearance.Features)[key] = value;
    }
}

// The scene figure is set up first because the interface figure is built from its customizer.
// Without a scene figure neither is touched.
void PhotofitMiniGame::RefreshCharacter(const Model::CharacterAppearance& appearance) {
    if (!_parts.sceneCharacter) return;
    _parts.sceneCharacter->Setup(_character, &appearance);
    if (_parts.uiCharacter) _parts.uiCharacter->Setup(_parts.sceneCharacter->GetCharacterCustomizer());
}

void PhotofitMiniGame::OnChoice(const std::string& category, int index) {
    // Choices are ignored after confirming, so the answers cannot change while the result is
    // pending. The range check protects the three-element array read below.
    if (_confirmed || index < 0 || index > 2) return;
    AppearanceChangeOptions* options = nullptr;
    for (auto& o : _changeOptionsList)
        if (o.Name == category) options = &o;
    if (!options) return;
    options->ChosenChangeIndex = index;
    RemoveCategory(_currentAppearance, category);
    ApplyAppearanceChanges(*options, options->Changes[static_cast<std::size_t>(index)]);
    RefreshCharacter(_currentAppearance);
    ReviewConfirmButton();
}

// Only ever unlocks the button. That is enough because a choice can be replaced but not taken back
// within a round. An empty list counts as fully answered.
void PhotofitMiniGame::ReviewConfirmButton() {
    const bool all = std::all_of(_changeOptionsList.begin(), _changeOptionsList.end(),
                                 [](const auto& o) { return o.ChosenChangeIndex >= 0; });
    if (!all || !_parts.confirmButton) return;
    if (auto* controller = _parts.confirmButton->ButtonStateController()) {
        controller->SetInteractable(true);
        if (_parts.confirmButtonStyle) controller->ChangeStyle(_parts.confirmButtonStyle);
    }
}

// The opening is a chain: the waiter's line, the panel's slide, the tutorial, then play.
// Everything after the line sits in afterPrompt, which runs at once when there is no one to speak
// or nothing to ask.
void PhotofitMiniGame::Show(bool animate) {
    Engine::ObjectRef<PhotofitMiniGame> self(this);
    auto afterPrompt = [self, animate] {
        PhotofitMiniGame* game = self.Get();
        if (!game) return;
        game->MiniGameObject::Show(animate);
        Engine::UI::RectTransform* panel = game->_parts.animateCanvasRT;
        if (panel) panel->GetGameObject()->SetActive(true);
        if (animate && panel) {
            OneShotAudio::Event("GenericHUDAppearSFX")();
            // Play begins from the end of the slide, so the rows cannot be used while the panel is
            // still moving.
            AppearanceGameKit::SlideIn(panel, SlideFrom, SlideSeconds, [self] {
                if (self) self->StartPlay();
            });
        } else {
            game->StartPlay();
        }
    };
    DialoguePlayer* dialogue = _dialoguePlayer.Get();
    if (!dialogue || !_waiterConversationCharacter || _changeOptionsList.empty()) {
        afterPrompt();
        return;
    }
    // The panel comes in only once the waiter has asked.
    if (_parts.animateCanvasRT) _parts.animateCanvasRT->GetGameObject()->SetActive(false);
    // The waiter asks about the first category of the sorted list: the hairstyle whenever it is asked.
    const std::string key = Model::GameText::ConvertKeyForVoiceType(
        PromptKeyOf(_changeOptionsList.front().Name), _waiter ? _waiter->SpeechVoice : Model::VoiceType::Normal);
    // Handing over afterPrompt lets the dialogue decide when the panel comes in, which may be well
    // after Show has returned.
    dialogue->DoLine(_waiterConversationCharacter, Model::GameText::GetString(key), true, afterPrompt);
    if (SceneCharacter* rig = _waiterConversationCharacter->SceneCharacter.Get())
        rig->PlayAnimation("characterAnim_thinking_speech", true, 1);
}

// Opens the controls only once the tutorial step lets play run. The reference is tested again
// inside, as the game may be gone or confirmed by then.
void PhotofitMiniGame::StartPlay() {
    Engine::ObjectRef<PhotofitMiniGame> self(this);
    auto play = [self] {
        PhotofitMiniGame* game = self.Get();
        if (!game || game->_confirmed) return;
        game->_playing = true;
        if (game->_parts.belvyMessage) game->_parts.belvyMessage->Show(Model::GameText::GetString("#photofitGame01"));
        if (game->_parts.mainCanvasGroup) game->_parts.mainCanvasGroup->interactable = true;
        game->SetCanCheatInner(true);
        if (!game->_parts.categoryItems.empty() && game->_numQuestions > 0)
            game->_parts.categoryItems.front()->OnSelect();
    };
    AppearanceGameKit::AfterTutorial(TutorialKey, play);
}

void PhotofitMiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    if (!reader) return;
    // Page input is passed to each asked row because this class keeps no record of which row is
    // selected. The callbacks hold a bare this, so UnsubscribeInput has to drop them before the
    // game goes away.
    _nextPage = reader->OnGameplayNextPage.Subscribe([this] {
        for (std::size_t i = 0; i < static_cast<std::size_t>(_numQuestions) && i < _parts.categoryItems.size(); ++i)
            _parts.categoryItems[i]->TryTriggerNextPage();
    });
    _previousPage = reader->OnGameplayPreviousPage.Subscribe([this] {
        for (std::size_t i = 0; i < static_cast<std::size_t>(_numQuestions) && i < _parts.categoryItems.size(); ++i)
            _parts.categoryItems[i]->TryTriggerPreviousPage();
    });
}

void PhotofitMiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    _nextPage.Reset();
    _previousPage.Reset();
}

// One use covers all asked rows, and cheating is switched off first; only StartPlay turns it on
// again.
void PhotofitMiniGame::OnCheatApplied() {
    SetCanCheatInner(false);
    for (std::size_t i = 0; i < static_cast<std::size_t>(_numQuestions) && i < _parts.categoryItems.size(); ++i)
        _parts.categoryItems[i]->Cheat();
}

void PhotofitMiniGame::OnConfirmClicked() {
    if (_confirmed || !_playing) return;
    // The check is repeated here because Setup can lock the button only when it has a state
    // controller.
    if (!std::all_of(_changeOptionsList.begin(), _changeOptionsList.end(),
                     [](const auto& o) { return o.ChosenChangeIndex >= 0; }))
        return;
    // Set before anything else so that a second click, a late choice or a late start of play finds
    // the round closed.
    _confirmed = true;
    _playing = false;
    if (_parts.mainCanvasGroup) _parts.mainCanvasGroup->interactable = false;
    if (_parts.confirmButton) _parts.confirmButton->GetGameObject()->SetActive(false);
    SetCanCheatInner(false);
    if (_parts.belvyMessage) _parts.belvyMessage->Hide(true);
    OneShotAudio::Event("GenericContinueSFX")();
    Engine::ObjectRef<PhotofitMiniGame> self(this);
    // The game may be destroyed or hidden during the delay, and the results routine is then not
    // started.
    DelayedCall::AfterSeconds(ResultDelay, [self] {
        if (self && self->GetGameObject()->ActiveInHierarchy()) self->StartRoutine(self->ResultsRoutine());
    });
}

// The first check also keeps a missing choice, -1, from being used as an index. The comparison
// covers whole maps: the same hairstyle in another colour is wrong, while two glasses options with
// equal items and colours both pass.
bool PhotofitMiniGame::IsRight(const AppearanceChangeOptions& options) const {
    if (options.ChosenChangeIndex < 0) return false;
    if (options.ChosenChangeIndex == options.CorrectIndex) return true;
    // Options that hold the same look as the right one count as right too.
    return options.Changes[static_cast<std::size_t>(options.ChosenChangeIndex)] ==
           options.Changes[static_cast<std::size_t>(options.CorrectIndex)];
}

Engine::Routine PhotofitMiniGame::ResultsRoutine() {
    AppearanceGameKit::Expression(_parts.sceneCharacter, "worried player");
    co_await Engine::Wait::Seconds(1);
    // One wrong category makes the whole round wrong; there is no partial result.
    const bool right = std::all_of(_changeOptionsList.begin(), _changeOptionsList.end(),
                                   [this](const auto& o) { return IsRight(o); });
    _result = right ? Result::Correct : Result::Wrong;
    AppearanceGameKit::Expression(_parts.sceneCharacter, right ? "happy player" : "distraught player");
    // With no label there is nothing to wait for, so the flag starts as true. It is cleared before
    // the label is shown, so that the callback's true cannot be overwritten.
    _labelDone = true;
    if (UIResultLabel* label = _parts.resultLabel) {
        _labelDone = false;
        auto* rect = Engine::UI::RectTransform::Of(label->GetGameObject());
        const float x = rect ? rect->AnchoredPosition().x : 0;
        Engine::ObjectRef<PhotofitMiniGame> self(this);
        label->ShowResultMoveToPositionFadeOut(
            right ? ResultLabelType::Correct : ResultLabelType::Wrong, {x, LabelHeight}, true,
            [self] {
                if (self) self->_labelDone = true;
            },
            Model::GameText::GetString(right ? "#restaurant02" : "#restaurant03"));
    }
    co_await Engine::Wait::Until([this] { return _labelDone; });
    // After a mistake the real look and the player's version alternate three times. At half a
    // second each that takes three seconds, and the player's version is the last one shown.
    if (!right)
        for (int blink = 0; blink < 3; ++blink) {
            RefreshCharacter(_baseAppearance);
            co_await Engine::Wait::Seconds(BlinkSeconds);
            RefreshCharacter(_currentAppearance);
            co_await Engine::Wait::Seconds(BlinkSeconds);
        }
    EndGame();
}

void PhotofitMiniGame::EndGame() {
    Platform::Log::Message("Game ended with result: " + Platform::EnumInfo<Result>::NameOf(_result));
    if (_result == Result::Correct) {
        // The success is reported only when a game state with a date exists, so the mini game can
        // also run without one.
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    // The object is switched off before the callback, so the listener already finds the game
    // closed.
    GetGameObject()->SetActive(false);
    if (OnComplete) OnComplete(_result);
}

} // namespace QOVA
