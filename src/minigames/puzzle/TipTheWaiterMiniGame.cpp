/*
 * Runs a quiz in which the player picks the right tip for a restaurant bill from three or four
 * amounts. Setup draws a bill and a percentage, computes the tip, mixes it with nearby wrong
 * amounts and binds them to buttons; Show fills in the dishes of the current date and slides the
 * bill in. A click goes through OnValueSelected, which settles the result once, and EndGame
 * reports it, hides the game and calls OnComplete. Amounts are floats in pounds rounded to the
 * penny, while the tuning gives bills and deviations in pence. A cheat switches off one wrong
 * answer at a time.
 */
#include "minigames/puzzle/TipTheWaiterMiniGame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/MathToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "platform/TextAssets.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UICheatButton.h"

namespace QOVA {

namespace {
constexpr const char* TipTheWaiterPrefix = "[TipTheWaiter] ";

} // namespace

// If the file can't be loaded, the member defaults are returned as they are, so the game can still
// run.
TipTheWaiterTuning TipTheWaiterTuning::Load(const std::string& address) {
    TipTheWaiterTuning tuning;
    MiniGameTuningReader read(TipTheWaiterPrefix, address);
    if (!read.IsLoaded()) return tuning;
    using T = TipTheWaiterTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyPercentages", &T::easyPercentages, 0, 100},
        {"mediumPercentages", &T::mediumPercentages, 0, 100},
        {"hardPercentages", &T::hardPercentages, 0, 100},
        {"easyDeviation", &T::easyDeviation, 50.0f, 500.0f},
        {"mediumDeviation", &T::mediumDeviation, 50.0f, 500.0f},
        {"hardDeviation", &T::hardDeviation, 50.0f, 500.0f},
        {"minBillAmount", &T::minBillAmount, 1000, 7000},
        {"maxBillAmount", &T::maxBillAmount, 1000, 7000},
        {"choiceCount", &T::choiceCount, 3, 4},
        {"timesCanCheat", &T::timesCanCheat, -1, 3},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(read, tuning, fields);
    // Keeps the bill range from being empty or reversed, whatever the file says: a minimum and
    // maximum of 3000 become 3000 and 3001.
    if (tuning.maxBillAmount <= tuning.minBillAmount) tuning.maxBillAmount = tuning.minBillAmount + 1;
    return tuning;
}

// The number of cheats and their cost are pushed on through the setters as well, because changing
// _tuning alone would not reach them.
void TipTheWaiterMiniGame::SetTuning(const TipTheWaiterTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// Rounds to tens while still in pence, then converts to pounds, so bills end in a full ten pence:
// 2347 becomes 2350 and then 23.50.
float TipTheWaiterMiniGame::BillFromPence(std::int32_t pence) {
    return static_cast<float>(VXToolbox::MathToolbox::RoundToNearestMultipleOfFactor(static_cast<float>(pence), 10)) /
           100.0f;
}

float TipTheWaiterMiniGame::RoundToPennies(double amount) {
    return static_cast<float>(VXToolbox::MathToolbox::Round(amount * 100.0, VXToolbox::MidpointRounding::ToEven) /
                              100.0);
}

// A bill of 23.50 at 12 percent gives 282 / 100 = 2.82.
float TipTheWaiterMiniGame::RightTip(float bill, std::int32_t percentage) {
    float single = bill * static_cast<float>(percentage) / 100.0f;
    return RoundToPennies(single);
}

// The tolerance grows with the amounts: around 70 pounds it is 0.00007, far below a penny, so
// neighbouring prices stay distinct. The second test is needed for two zeros, where the first one
// compares 0 < 0 and fails.
bool TipTheWaiterMiniGame::AreEqual(float a, float b) {
    float larger = std::max(std::fabs(a), std::fabs(b));
    float difference = std::fabs(a - b);
    return difference < larger * 1e-6f || difference < std::numeric_limits<float>::denorm_min() * 8;
}

std::string TipTheWaiterMiniGame::FormatAmount(float amount) { return fmt::format("{:.2f}", amount); }

// Takes the list by reference, so the shuffle reorders the game's own tuning and the method can't
// be const. A percentage listed twice is twice as likely to come first. An empty list logs an
// error and gives 0, which makes the correct tip zero.
std::int32_t TipTheWaiterMiniGame::GetTipPercentage(Model::Difficulty difficulty) {
    std::vector<std::int32_t>& list = difficulty == Model::Difficulty::Hard     ? _tuning.hardPercentages
                                      : difficulty == Model::Difficulty::Medium ? _tuning.mediumPercentages
                                                                                : _tuning.easyPercentages;
    if (list.empty()) {
        Platform::Log::Error(std::string(TipTheWaiterPrefix) + "no tip percentage for this difficulty.");
        return 0;
    }
    VXToolbox::ArrayToolbox::Shuffle(list, true);
    return list.front();
}

// The result is in pence, and a difficulty other than Hard or Medium counts as easy.
float TipTheWaiterMiniGame::GetDeviation(Model::Difficulty difficulty) const {
    if (difficulty == Model::Difficulty::Hard) return _tuning.hardDeviation;
    if (difficulty == Model::Difficulty::Medium) return _tuning.mediumDeviation;
    return _tuning.easyDeviation;
}

// The steps depend on one another: the tip needs the bill and the percentage, the choices need the
// tip, and the buttons need the choices. Resetting the result to Unknown is what lets
// OnValueSelected accept a click again.
void TipTheWaiterMiniGame::Setup(const MiniGameParams& params) {
    MiniGameObject::Setup(params);
    _result = TipTheWaiterMiniGameResult::Unknown;
    std::int32_t pence = VXToolbox::RandomToolbox::Range(_tuning.minBillAmount, _tuning.maxBillAmount, true);
    _billAmount = BillFromPence(pence);
    _tipPercentage = GetTipPercentage(params.Difficulty);
    _correctTipAmount = RightTip(_billAmount, _tipPercentage);
    SetUpChoices(params.Difficulty);
    SetUpChoiceButtons();
    // OnCheatApplied can turn cheating off, so a new round has to turn it back on.
    SetCanCheatInner(true);
    if (auto* label = _parts.tipPercentageLabel)
        label->SetText(std::to_string(_tipPercentage) + Model::GameText::GetString("#tipWaiterPercent"));
    if (auto* label = _parts.billAmountLabel)
        label->SetText(Model::GameText::GetString("#tipWaiterText3") + FormatAmount(_billAmount));
}

void TipTheWaiterMiniGame::SetUpChoices(Model::Difficulty difficulty) {
    const float deviation = GetDeviation(difficulty);
    // Clamped again here because SetTuning accepts a struct that didn't come through Load.
    const auto count = static_cast<std::size_t>(std::clamp(_tuning.choiceCount, 3, 4));
    // Drops the amounts of the last round and puts the right one in first, so it is present
    // whatever the draws give.
    _choices.assign(1, _correctTipAmount);
    // The deviation of at least 50 pence keeps enough distinct amounts in reach for the re-draw.
    while (_choices.size() < count) {
        // The draw is in pence and is divided by 100 before it is added. With a tip of 2.82 and r
        // = -31.4 the sum is 2.506, which rounds to 2.51.
        float r = VXToolbox::RandomToolbox::Range(-deviation, deviation, true);
        // The lower bound is applied before rounding. For a small tip many draws land on
        // MinimumAmount, and the repeats are thrown away below.
        float candidate = RoundToPennies(std::max(_correctTipAmount + r / 100.0f, MinimumAmount));
        // Also rejects a second copy of the right tip, so exactly one of the choices is correct.
        bool taken = std::any_of(_choices.begin(), _choices.end(), [&](float c) { return AreEqual(c, candidate); });
        if (!taken) _choices.push_back(candidate);
    }
    // Without this the right answer would sit on the first button every time.
    VXToolbox::ArrayToolbox::Shuffle(_choices, true);
}

// Pairs button i with choice i and hides buttons that have no choice. Null entries are skipped,
// but they still use up their index.
void TipTheWaiterMiniGame::SetUpChoiceButtons() {
    for (std::size_t i = 0; i < _parts.choiceButtons.size(); ++i) {
        UIButton* button = _parts.choiceButtons[i];
        if (!button) continue;
        const bool used = i < _choices.size();
        button->GetGameObject()->SetActive(used);
        if (!used) continue;
        const float amount = _choices[i];
        if (auto* label = button->Label()) label->SetText("\xC2\xA3 " + FormatAmount(amount));
        // Captures the amount by value, so the click delivers the very float behind the label and
        // doesn't depend on _choices later on.
        button->AssignOnClick([this, amount] { OnValueSelected(amount); });
        // Makes the button clickable again if a cheat switched it off in an earlier round.
        if (auto* inner = button->Button()) inner->SetInteractable(true);
    }
    // After the shuffle the right amount can be at any index, so with too few buttons it might be
    // the one not offered.
    if (_parts.choiceButtons.size() < _choices.size())
        Platform::Log::Error(std::string(TipTheWaiterPrefix) + "fewer answer buttons than amounts to offer.");
}

// Checks the bounds of both lists and the pointer before using them, so DisableChoice can rely on
// an index that passed.
bool TipTheWaiterMiniGame::IsChoiceLive(std::size_t index) const {
    if (index >= _choices.size() || index >= _parts.choiceButtons.size() || !_parts.choiceButtons[index]) return false;
    auto* inner = _parts.choiceButtons[index]->Button();
    return inner && inner->Interactable();
}

void TipTheWaiterMiniGame::SetupBillItems() {
    const auto& state = Model::GameState::Current();
    std::shared_ptr<Model::Date> date = state ? state->Date : nullptr;
    if (!date) return;
    // One row stands for both guests when the client's key is empty or equals the player's; that
    // row then reads "2x" and the client's row is hidden. With different dishes both rows show
    // "1x". Without a date the method has already returned and the rows keep their state.
    const bool shared = date->ChosenClientFoodKey.empty() || date->ChosenClientFoodKey == date->ChosenFoodKey;
    if (_parts.clientFood) _parts.clientFood->SetActive(!shared);
    if (_parts.food) _parts.food->SetActive(true);
    if (_parts.chosenFoodLabel) _parts.chosenFoodLabel->SetText(Model::GameText::GetString(date->ChosenFoodKey));
    if (_parts.foodQuantity) _parts.foodQuantity->SetText(shared ? "2x" : "1x");
    if (!shared) {
        if (_parts.chosenClientFoodLabel)
            _parts.chosenClientFoodLabel->SetText(Model::GameText::GetString(date->ChosenClientFoodKey));
        if (_parts.clientFoodQuantity) _parts.clientFoodQuantity->SetText("1x");
    }
    if (_parts.dessert) _parts.dessert->SetActive(date->AteDessert);
    if (date->AteDessert && _parts.chosenDessertLabel)
        _parts.chosenDessertLabel->SetText(Model::GameText::GetString(date->ChosenDessertKey));
}

void TipTheWaiterMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    SetupBillItems();
    // Captures nothing, so it can run from the tween's completion later or directly when there is
    // no slide.
    auto showTutorial = [] {
        if (IMiniGameServices* services = MiniGameServices::Current()) services->ShowTutorial(TutorialKey);
    };
    Engine::UI::RectTransform* bill = _parts.bill;
    if (animate && bill) {
        Engine::GameObject* panel = bill->GetGameObject();
        Engine::Tweens::Kill(panel);
        const Platform::Vector2 rest = bill->AnchoredPosition();
        // The slide starts one canvas width to the right of the resting place, with 1920 used if
        // the panel has no canvas above it. For a rest at x = 0 and that width, the panel starts
        // at x = 1920.
        const auto* canvas = panel->GetComponentInParent<Engine::UI::Canvas>();
        const float width = canvas ? canvas->referenceResolution.x : 1920.0f;
        bill->SetAnchoredPosition({rest.x + width, rest.y});
        // OutBack runs a little past the target and settles back. The tutorial waits for the end
        // of the slide, so it comes up when the bill is in place.
        Engine::ObjectTweens::AnchoredPosition(panel, rest, BillSlideSeconds)
            ->SetEase(Engine::Ease::OutBack)
            .OnComplete(showTutorial);
    } else {
        showTutorial();
    }
    OneShotAudio::Event("GenericHUDAppearSFX")();
}

void TipTheWaiterMiniGame::OnValueSelected(float amount) {
    // The first answer counts. A second click finds a settled result and is dropped, so EndGame
    // isn't run twice by a quick double click.
    if (_result != TipTheWaiterMiniGameResult::Unknown) return;
    const bool right = AreEqual(amount, _correctTipAmount);
    _result = right ? TipTheWaiterMiniGameResult::Success : TipTheWaiterMiniGameResult::Fail;
    Platform::Log::Message("Selected <b>" + FormatAmount(amount) +
                           (right ? "</b>. <color=green>Correct!</color>" : "</b>. <color=red>Incorrect!</color>"));
    OneShotAudio::Event("GenericGUISelectSFX")();
    EndGame();
}

// A success is credited to the date, if there is one, before the callback runs. The object is
// hidden first too, so OnComplete already sees the game closed and may move on to the next screen.
void TipTheWaiterMiniGame::EndGame() {
    if (_result == TipTheWaiterMiniGameResult::Success) {
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    GetGameObject()->SetActive(false);
    if (OnComplete) OnComplete(_result);
}

// Needs an index with a button behind it; OnCheatApplied passes one that IsChoiceLive accepted.
// Without a state controller or a disabled style, the images under the button, inactive ones
// included, are greyed instead.
void TipTheWaiterMiniGame::DisableChoice(std::size_t index) {
    UIButton* button = _parts.choiceButtons[index];
    if (auto* inner = button->Button()) inner->SetInteractable(false);
    if (auto* controller = button->ButtonStateController(); controller && _disabledButtonStyle)
        controller->ChangeStyle(_disabledButtonStyle);
    else
        for (auto* image : button->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true))
            image->SetColor({0.5f, 0.5f, 0.5f, 0.6f});
}

void TipTheWaiterMiniGame::OnCheatApplied() {
    // Only a live wrong amount is worth taking away; a hint on a dead one would buy nothing.
    std::vector<std::size_t> live;
    for (std::size_t i = 0; i < _choices.size(); ++i)
        if (!AreEqual(_choices[i], _correctTipAmount) && IsChoiceLive(i)) live.push_back(i);
    if (!live.empty()) {
        // Picks a position in the list of live indices, then reads the choice index stored there.
        // With live = {0, 2}, position 1 means choice 2.
        std::size_t pick =
            live[static_cast<std::size_t>(VXToolbox::RandomToolbox::Range(0, static_cast<std::int32_t>(live.size())))];
        DisableChoice(pick);
    }
    // Asks again after the switch-off, since the list was made before it. With three choices, the
    // first cheat leaves one wrong answer and cheating stays on; the second leaves none and turns
    // it off. An empty list also turns it off.
    const bool anyLeft = std::any_of(live.begin(), live.end(), [this](std::size_t i) { return IsChoiceLive(i); });
    if (!anyLeft) SetCanCheatInner(false);
}

// Adds a fixed percent sign, so 12 gives "12%"; the on-screen label takes its suffix from the game
// text instead.
std::string TipTheWaiterMiniGame::TipPercentage() const { return fmt::format("{0}%", _tipPercentage); }

} // namespace QOVA
