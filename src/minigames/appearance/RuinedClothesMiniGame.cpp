/*
 * Runs a round in which food is spilled on the client and the player picks a new outfit from a
 * line-up. Setup sorts clothes by how well they suit the candidate, then dresses one correct
 * figure and several wrong ones. StartSpill plays the accident, and Show brings in the line-up and
 * opens it for input after the tutorial. ButtonPressed accepts one choice and dresses the client
 * in it, right or wrong, and EndGame reports the result after a delay. Setup must run first,
 * because the later steps use the client, food colour and correct button it stores.
 */
#include "minigames/appearance/RuinedClothesMiniGame.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "characters/AppearanceChangeValues.h"
#include "characters/CharacterAppearanceChanger.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/appearance/ClientDateFoodSplat.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/ColorData.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

namespace {
using C = Model::CharacterClothingStrings;
using S = Model::AppearanceSheetsStrings;

// Keys that the appearance does not hold are simply skipped by erase.
void RemoveKeys(Model::CharacterAppearance& appearance, const C::Keys& keys) {
    for (const auto& key : keys) appearance.Clothing.erase(key);
}

// Accepts both letter cases and returns -1 for anything else. The cast to unsigned char is needed
// because tolower is undefined for negative char values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

// Takes 3, 4, 6 or 8 hex digits after a '#', or one of the listed names in any letter case. On
// failure it returns false and leaves the colour untouched.
bool RuinedClothesMiniGame::TryParseHtmlColor(const std::string& text, Platform::Color& colour) {
    if (!text.empty() && text[0] == '#') {
        std::string hex = text.substr(1);
        // Short forms double each digit, so "#f80" becomes "ff8800". The 88 then gives 8 * 16 + 8
        // = 136, and 136 / 255 is about 0.53.
        if (hex.size() == 3 || hex.size() == 4) {
            std::string wide;
            for (char c : hex) wide += std::string(2, c);
            hex = wide;
        }
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Alpha starts at 1, so six digits give an opaque colour. Eight digits overwrite it in the
        // fourth pass.
        float channels[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            int high = HexDigit(hex[i * 2]), low = HexDigit(hex[i * 2 + 1]);
            if (high < 0 || low < 0) return false;
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        colour = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    static const std::map<std::string, Platform::Color> names{{"red", {1, 0, 0, 1}},
                                                              {"cyan", {0, 1, 1, 1}},
                                                              {"blue", {0, 0, 1, 1}},
                                                              {"darkblue", {0, 0, 0.63f, 1}},
                                                              {"lightblue", {0.68f, 0.85f, 0.9f, 1}},
                                                              {"purple", {0.5f, 0, 0.5f, 1}},
                                                              {"yellow", {1, 1, 0, 1}},
                                                              {"lime", {0, 1, 0, 1}},
                                                              {"fuchsia", {1, 0, 1, 1}},
                                                              {"white", {1, 1, 1, 1}},
                                                              {"silver", {0.75f, 0.75f, 0.75f, 1}},
                                                              {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                                              {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                                              {"black", {0, 0, 0, 1}},
                                                              {"orange", {1, 0.65f, 0, 1}},
                                                              {"brown", {0.65f, 0.16f, 0.16f, 1}},
                                                              {"maroon", {0.5f, 0, 0, 1}},
                                                              {"green", {0, 0.5f, 0, 1}},
                                                              {"olive", {0.5f, 0.5f, 0, 1}},
                                                              {"navy", {0, 0, 0.5f, 1}},
                                                              {"teal", {0, 0.5f, 0.5f, 1}},
                                                              {"aqua", {0, 1, 1, 1}},
                                                              {"magenta", {1, 0, 1, 1}}};
    // The keys above are lower case, so the text is lowered before the lookup.
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = names.find(lower);
    if (it == names.end()) return false;
    colour = it->second;
    return true;
}

// The stereotype's numeric value is the index into the header lists, and a value past the end
// falls back to the first column. The bound comes from the female list but guards both, so the two
// lists must stay equally long. Wearers who are not Male use the female headers.
std::string RuinedClothesMiniGame::ColourColumn(Model::Stereotype candidateStereotype, Model::Gender wearer) {
    auto index = static_cast<std::size_t>(candidateStereotype);
    if (index >= S::femaleGenderTypeHeaders.size()) index = 0;
    return wearer == Model::Gender::Male ? S::maleGenderTypeHeaders[index] : S::femaleGenderTypeHeaders[index];
}

// Returns the item's colour rows, with the likeliest first colour in front. Each row holds the
// item followed by its colours, and the result is empty if the table has no usable row for the
// item.
std::vector<std::vector<std::int32_t>> RuinedClothesMiniGame::RankedColourCombinations(std::int32_t item,
                                                                                       const std::string& colourTable,
                                                                                       const std::string& column) {
    auto colours = Model::GenerationTable::Get(S::clothesColorsSheet);
    // The column may be missing. All likelihoods are then 0 and the rows stay in table order.
    const std::vector<std::int32_t>* likelihoods = colours.IntColumn(column);
    const auto& grid = Model::ColorData::GetClothesColorDataArray(colourTable);
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> scored;
    for (std::size_t r = 1; r < grid.size(); ++r) {
        const auto& row = grid[r];
        // Four cells are required because ApplyClothingColor reads indexes 1 to 3.
        if (row.size() < 4 || row[0] != item) continue;
        // A first colour without a row of its own is not a colour the table knows.
        if (row[1] <= 0 || !colours.HasRow(row[1])) continue;
        const std::int32_t likelihood = likelihoods ? Model::GenerationTable::IntAt(*likelihoods, row[1]) : 0;
        scored.emplace_back(likelihood, row);
    }
    // Stable, so ties keep their table order: likelihoods 3, 5, 3 come out as 5, first 3, second
    // 3. The front and back rows, which the callers pick, therefore do not vary between runs.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::vector<std::int32_t>> ranked;
    for (auto& [likelihood, row] : scored) ranked.push_back(row);
    return ranked;
}

// Hides the line-up, cheat button and message until they are needed. The canvas group stays closed
// until StartPlay opens it.
void RuinedClothesMiniGame::OnSceneLoaded() {
    MiniGameFrame::OnSceneLoaded();
    if (_parts.lineUp) _parts.lineUp->GetGameObject()->SetActive(false);
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(false);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->GetGameObject()->SetActive(false);
    if (_parts.lineUpCanvasGroup) _parts.lineUpCanvasGroup->interactable = false;
}

void RuinedClothesMiniGame::Setup(const RuinedClothesMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _difficulty = params.Difficulty;
    // Fail is the starting value, and a correct press is what turns it into Success.
    _result = Result::Fail;
    _pickedButton = nullptr;
    _clientSceneCharacter = params.Client;
    _candidate = params.Candidate;
    // Without these, the steps below would dereference null. The round is then left without
    // outfits or button handlers.
    if (!params.Client || !params.Client->Character() || !_candidate) {
        Platform::Log::Error("[RuinedClothes] Setup without a client on screen or a candidate.");
        return;
    }
    // Clothes come before buttons, because SetupButtons draws from the three lists that
    // SetupClothes fills.
    SetupClothes();
    SetupButtons();
    SetupFoodColor(params.FoodName);
    SetupBackgroundWall(params.Difficulty);
}

// Splits the inner clothes open to the client into best, medium and worst for the candidate. The
// lists are made once per round and shared by all figures.
void RuinedClothesMiniGame::SetupClothes() {
    const Model::Character& client = *_clientSceneCharacter->Character();
    AppearanceChangeValues values = CharacterAppearanceChanger::GetAppearanceChangeValues(client, C::innerClothes[0],
                                                                                          false);
    AppearanceChangeValues::Probabilities split = values.GetChangesWithProbabilities(*_candidate);
    // The candidate's own item is taken out of all three lists, so no figure turns up in the same
    // piece.
    std::int32_t own = 0;
    _candidate->Appearance.TryGetClothing(C::innerClothes, own);
    for (auto* list : {&split.Best, &split.Medium, &split.Worst}) std::erase(*list, own);
    _innerClothesBestScore = std::move(split.Best);
    _innerClothesMediumScore = std::move(split.Medium);
    _innerClothesWorstScore = std::move(split.Worst);
    // Rows used in an earlier round must not block accessories in this one.
    _usedBodyAccessories.clear();
}

// Gives every figure a new character, and each figure with a button an outfit and a click handler.
// The correct position is drawn before the loop, so at most one button is marked correct.
void RuinedClothesMiniGame::SetupButtons() {
    const auto& state = Model::GameState::Current();
    const std::size_t figures = _parts.sceneCharacters.size();
    _characters.clear();
    _correctButton = nullptr;
    if (figures == 0) return;
    const auto right = static_cast<std::size_t>(
        VXToolbox::RandomToolbox::Range(0, static_cast<std::int32_t>(figures), true));
    for (std::size_t i = 0; i < figures; ++i) {
        // Without a game state the ids run downwards from -300, so the third figure gets -302.
        auto character = Model::Character::Create(state ? state->GenerateID() : -300 - static_cast<std::int32_t>(i));
        _characters.push_back(character);
        if (i >= _parts.buttons.size()) continue;
        RuinedClothesButton* button = _parts.buttons[i];
        const bool isCorrect = i == right;
        // Kept for later: ButtonPressed compares the choice with it, and the cheat avoids hiding
        // it.
        if (isCorrect) _correctButton = button;
        // The outfit must be complete before the button's Setup, which passes the character on to
        // be shown on its figure.
        ConfigureCharacterOutfit(*character, isCorrect);
        button->Setup(character, _parts.sceneCharacters[i], isCorrect, static_cast<int>(i) + 1, nullptr);
        Engine::ObjectRef<RuinedClothesMiniGame> self(this);
        Engine::ObjectRef<RuinedClothesButton> ref(button);
        button->onButtonPressed = [self, ref](const std::shared_ptr<Model::Character>&) {
            if (self && ref) self->ButtonPressed(ref.Get());
        };
    }
}

// Gives the new character the client's gender, build and skin colour, so that the figures differ
// from the client in their clothes. Must run before clothes are chosen, as the accessory lookup
// and the colour column depend on these values.
void RuinedClothesMiniGame::PrepareCharacterForNewOutfit(Model::Character& character) {
    const Model::Character& client = *_clientSceneCharacter->Character();
    character.Gender = client.Gender;
    character.NonBinaryType = client.NonBinaryType;
    // The gendered pieces need the client's build as well as the gender.
    character.Appearance.BodyType = client.Appearance.BodyType;
    RemoveKeys(character.Appearance, C::outerClothes);
    // Index 0 of a slot holds the item, and 0 there means no item. The accessories are thus
    // emptied, whereas the outer clothes above lose all their keys.
    for (auto* slot : {&C::outerBodyAccessory, &C::innerBodyAccessory, &C::skinBodyAccessory})
        character.Appearance.Clothing[(*slot)[0]] = 0;
    std::int32_t skin = 0;
    if (client.Appearance.TryGetFeature(Model::CharacterFeatureStrings::skinColor, skin))
        character.Appearance.Features[Model::CharacterFeatureStrings::skinColor] = skin;
}

// A wrong figure draws from the worst list. The correct one draws from best, or from medium on
// Hard, where the right answer stands out less. If that list is empty, Hard falls back to best and
// the other levels to worst. For example, on Hard with medium empty and best holding 7, the result
// is 7. Returns -1 if the list finally chosen is empty.
std::int32_t RuinedClothesMiniGame::DrawRow(std::vector<std::int32_t>& best, std::vector<std::int32_t>& medium,
                                            std::vector<std::int32_t>& worst, bool isCorrect) {
    std::vector<std::int32_t>* list = &worst;
    if (isCorrect) {
        const bool hard = _difficulty == Model::Difficulty::Hard;
        list = hard ? &medium : &best;
        if (list->empty()) list = hard ? &best : &worst;
    }
    if (list->empty()) return -1;
    return VXToolbox::ArrayToolbox::GetRandom(*list, true, true);
}

void RuinedClothesMiniGame::ConfigureCharacterOutfit(Model::Character& character, bool isCorrect) {
    PrepareCharacterForNewOutfit(character);
    const std::int32_t row = DrawRow(_innerClothesBestScore, _innerClothesMediumScore, _innerClothesWorstScore,
                                     isCorrect);
    ApplyAppearance(character, C::innerClothes, S::colorsInnerClothesSheet, row, isCorrect);
    // Easy outfits differ by clothes alone, while Medium and Hard also add an accessory.
    if (_difficulty != Model::Difficulty::Easy) SetupBodyAccessories(character, isCorrect);
}

void RuinedClothesMiniGame::ApplyAppearance(Model::Character& character, const C::Keys& keys,
                                            const std::string& colourTable, std::int32_t row, bool isCorrect) {
    // An empty list leaves the outfit without a new item; row 0 is no item at all.
    if (row <= 0) return;
    // Clothes and accessories are noted in the same set by row number. SetupBodyAccessories
    // filters against it, so an accessory given to one figure is not offered to the next.
    _usedBodyAccessories.insert(row);
    character.Appearance.Clothing[keys[0]] = row;
    ApplyClothingColor(character, row, colourTable, keys, isCorrect);
}

// Unlike the clothes lists, these are worked out again for each figure, from that figure's own
// character.
void RuinedClothesMiniGame::SetupBodyAccessories(Model::Character& character, bool isCorrect) {
    AppearanceChangeValues values = CharacterAppearanceChanger::GetAppearanceChangeValues(
        character, C::innerBodyAccessory[0], false);
    AppearanceChangeValues::Probabilities split = values.GetChangesWithProbabilities(*_candidate);
    // Filtering can leave a list empty. DrawRow then falls back or returns -1, and ApplyAppearance
    // ignores -1, leaving the figure without an accessory.
    for (auto* list : {&split.Best, &split.Medium, &split.Worst})
        std::erase_if(*list, [this](std::int32_t r) { return _usedBodyAccessories.count(r) > 0; });
    const std::int32_t row = DrawRow(split.Best, split.Medium, split.Worst, isCorrect);
    ApplyAppearance(character, C::innerBodyAccessory, S::colorsBodyAccessoriesSheet, row, isCorrect);
}

// Ranks colours by the candidate's stereotype and the wearer's gender. The correct figure gets the
// likeliest combination and a wrong one the least likely, so an item with one combination looks
// the same on both. With no combination the colour keys stay as they were.
void RuinedClothesMiniGame::ApplyClothingColor(Model::Character& character, std::int32_t item,
                                               const std::string& colourTable, const C::Keys& keys, bool isCorrect) {
    auto ranked = RankedColourCombinations(item, colourTable, ColourColumn(_candidate->Stereotype, character.Gender));
    if (ranked.empty()) return;
    const auto& chosen = isCorrect ? ranked.front() : ranked.back();
    // Key 0 holds the item itself and keys 1 to 3 its colours, in the same order as the cells of
    // the row.
    character.Appearance.Clothing[keys[1]] = chosen[1];
    character.Appearance.Clothing[keys[2]] = chosen[2];
    character.Appearance.Clothing[keys[3]] = chosen[3];
}

// Black is set first, so an unknown food or an unreadable colour still leaves a defined value for
// the spill.
void RuinedClothesMiniGame::SetupFoodColor(const std::string& foodName) {
    _foodColor = Platform::Color::Black();
    auto table = Model::GenerationTable::Get("food_colors");
    const std::int32_t column = table.ColumnIndex("sprite");
    std::int32_t found = -1;
    // The search starts at row 1 and stops at the first match. If the sprite column is missing the
    // loop does not run, and the food is reported as not found.
    for (std::int32_t r = 1; column >= 0 && r < table.Length(); ++r)
        if (table.Cell(r, column) == foodName) {
            found = r;
            break;
        }
    if (found < 0) {
        Platform::Log::Error("Food color table does not contain a row for " + foodName);
        return;
    }
    const std::string& text = table.Cell(found, 1);
    Platform::Color parsed;
    if (TryParseHtmlColor(text, parsed))
        _foodColor = parsed;
    else
        Platform::Log::Error("Failed to parse color " + text + " for food " + foodName);
}

// Switches all three walls each time, so the one from an earlier difficulty is turned off again.
void RuinedClothesMiniGame::SetupBackgroundWall(Model::Difficulty difficulty) {
    if (_parts.easyWallsGO) _parts.easyWallsGO->SetActive(difficulty == Model::Difficulty::Easy);
    if (_parts.mediumWallsGO) _parts.mediumWallsGO->SetActive(difficulty == Model::Difficulty::Medium);
    if (_parts.hardWallsGO) _parts.hardWallsGO->SetActive(difficulty == Model::Difficulty::Hard);
}

void RuinedClothesMiniGame::StartSpill() { StartRoutine(SpillFoodCoroutine()); }

// Counted from the start, the kiss begins at 0.5 seconds, the particles and sound at 0.8, the
// splat and the shocked pose at 0.9, and the callback comes at 2.4.
Engine::Routine RuinedClothesMiniGame::SpillFoodCoroutine() {
    Platform::Log::Message("Spilling food");
    co_await Engine::Wait::Seconds(0.5);
    // The colour is set before Play further down, so the particles start out in it.
    for (auto* emitter : {_parts.foodSpillBowlParticleSystem, _parts.foodSpillPlateParticleSystem})
        if (emitter) emitter->startColor = _foodColor;
    if (SceneCharacter* client = _clientSceneCharacter.Get()) client->PlayAnimation("characterAnim_kissing", true, 1);
    co_await Engine::Wait::Seconds(0.3);
    for (auto* emitter : {_parts.foodSpillBowlParticleSystem, _parts.foodSpillPlateParticleSystem})
        if (emitter) emitter->Play();
    OneShotAudio::Event("RuinedClothesFoodSplatSFX")();
    co_await Engine::Wait::Seconds(0.1);
    if (ClientDateFoodSplat* splat = FoodSplat()) splat->Show(_foodColor);
    // The client is fetched again after the waits, because it may have gone in the meantime.
    if (SceneCharacter* client = _clientSceneCharacter.Get()) client->PlayAnimation("characterAnim_shocked01", true, 1);
    co_await Engine::Wait::Seconds(1.5);
    if (onFoodSpilled) onFoodSpilled();
}

void RuinedClothesMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (_parts.lineUp) _parts.lineUp->GetGameObject()->SetActive(true);
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(true);
    SetCanCheatInner(true);
    Engine::UI::RectTransform* lineUp = _parts.lineUp;
    // Play starts when the slide ends. Without animation or without a line-up there is nothing to
    // wait for, so it starts at once.
    if (animate && lineUp) {
        Engine::ObjectRef<RuinedClothesMiniGame> self(this);
        AppearanceGameKit::SlideIn(lineUp, SlideFrom, SlideSeconds, [self] {
            if (self) self->StartPlay();
        });
    } else {
        StartPlay();
    }
}

// The prompt and the input wait until AfterTutorial runs the callback. By then the game may be
// gone or a choice made, so both are checked inside it.
void RuinedClothesMiniGame::StartPlay() {
    Engine::ObjectRef<RuinedClothesMiniGame> self(this);
    auto play = [self] {
        RuinedClothesMiniGame* game = self.Get();
        if (!game || game->_pickedButton) return;
        if (game->_parts.belvyMessageTitle)
            game->_parts.belvyMessageTitle->Show(Model::GameText::GetString("#belvyruinedclothes01"));
        if (game->_parts.lineUpCanvasGroup) game->_parts.lineUpCanvasGroup->interactable = true;
    };
    AppearanceGameKit::AfterTutorial("#tutorial71", play);
}

// The first accepted press decides the round. Presses before StartPlay has opened the canvas group
// are ignored too.
void RuinedClothesMiniGame::ButtonPressed(RuinedClothesButton* button) {
    if (_pickedButton || !button) return;
    if (_parts.lineUpCanvasGroup && !_parts.lineUpCanvasGroup->interactable) return;
    _pickedButton = button;
    _result = button == _correctButton ? Result::Success : Result::Fail;
    SetCanCheatInner(false);
    // The client puts on the chosen outfit even when it is the wrong one.
    if (button->Character()) ChangeClientAppearance(*button->Character());
    if (_parts.resultLabel)
        _parts.resultLabel->ShowResultMoveToPositionFadeOut(
            _result == Result::Success ? ResultLabelType::Correct : ResultLabelType::Wrong, {0, 0}, false, nullptr);
    // All buttons reveal their verdict, so after a wrong pick the player also sees which outfit
    // was right.
    for (auto* b : _parts.buttons) b->ShowResult();
    if (_parts.lineUpCanvasGroup) _parts.lineUpCanvasGroup->interactable = false;
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(false);
    Engine::ObjectRef<RuinedClothesMiniGame> self(this);
    // EndDelay leaves the verdict on screen for a while before EndGame clears the line-up away.
    DelayedCall::AfterSeconds(EndDelay, [self] {
        if (self) self->EndGame();
    });
}

// Removes the outer clothes and the outer and skin accessories from the client, then lays the
// outfit's inner clothes and inner accessory over what remains.
void RuinedClothesMiniGame::ChangeClientAppearance(const Model::Character& outfit) {
    SceneCharacter* clientRig = _clientSceneCharacter.Get();
    if (!clientRig || !clientRig->Character()) return;
    Model::Character& client = *clientRig->Character();
    Model::CharacterAppearance copy = client.Appearance;
    for (auto* slot : {&C::outerClothes, &C::outerBodyAccessory, &C::skinBodyAccessory}) {
        RemoveKeys(copy, *slot);
        RemoveKeys(client.Appearance, *slot);
    }
    // Keys missing from the outfit keep the client's value. An outfit without an accessory still
    // carries a 0 from PrepareCharacterForNewOutfit, so the client's own inner accessory is taken
    // off.
    for (auto* slot : {&C::innerClothes, &C::innerBodyAccessory})
        for (const auto& key : *slot)
            if (auto it = outfit.Appearance.Clothing.find(key); it != outfit.Appearance.Clothing.end())
                copy.Clothing[key] = it->second;
    // The client keeps the new outfit for the rest of the date and after.
    client.Appearance = copy;
    // Setting up the rig again with the same character makes it take on the changed appearance.
    clientRig->Setup(clientRig->Character());
}

// A splat found under the client's rig, active or not, is preferred to the one in the parts. The
// result can be null, so callers test it.
ClientDateFoodSplat* RuinedClothesMiniGame::FoodSplat() const {
    if (SceneCharacter* client = _clientSceneCharacter.Get()) {
        auto splats = client->GetComponentsInChildren<ClientDateFoodSplat>(true);
        if (!splats.empty()) return splats.front();
    }
    return _parts.clientFoodSplat;
}

void RuinedClothesMiniGame::EndGame() {
    if (ClientDateFoodSplat* splat = FoodSplat()) splat->GetGameObject()->SetActive(false);
    if (_parts.lineUp) _parts.lineUp->GetGameObject()->SetActive(false);
    if (_result == Result::Success) {
        const auto& state = Model::GameState::Current();
        // Success is reported to the date only when a game state with a date exists. The callback
        // below runs either way.
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    // The listener is told before this object is switched off.
    if (OnComplete) OnComplete(_result);
    GetGameObject()->SetActive(false);
}

// Hides one randomly chosen wrong outfit. The layout group is disabled first, as it would
// otherwise close the gap and move the remaining buttons.
void RuinedClothesMiniGame::OnCheatApplied() {
    if (_parts.horizontalLayoutGroup) _parts.horizontalLayoutGroup->SetEnabled(false);
    std::vector<RuinedClothesButton*> wrong;
    for (auto* button : _parts.buttons)
        if (button != _correctButton) wrong.push_back(button);
    if (wrong.empty()) return;
    RuinedClothesButton* hidden = VXToolbox::ArrayToolbox::GetRandom(wrong, true);
    hidden->GetGameObject()->SetActive(false);
    // If the hidden button was a selection candidate, the role passes to the second button in the
    // list, so that selection still has a target. Hiding button 0 hands it to button 1, but
    // nothing is handed over when button 1 is the hidden one or already has the component.
    if (!hidden->GetComponent<UISelectableCandidate>() || _parts.buttons.size() < 2) return;
    RuinedClothesButton* second = _parts.buttons[1];
    if (second != hidden && !second->GetComponent<UISelectableCandidate>())
        second->GetGameObject()->AddComponent<UISelectableCandidate>();
}

} // namespace QOVA
