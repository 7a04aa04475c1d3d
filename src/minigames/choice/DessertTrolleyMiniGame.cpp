/*
 * Rolls a trolley of desserts across the screen, pops up each dessert's name as it crosses the
 * middle, then lets the player pick from buttons the one dessert that is right for the candidate.
 * Setup sizes the trolley, chooses the desserts and deals them to the buttons, in that order, as
 * each step reads what the earlier ones stored. Show starts the pass, whose tween moves the
 * trolley and publishes its position to the desserts. ShowChoiceButtons opens the choice, and a
 * selection has to be confirmed before EndGame reports it through OnComplete. The cheat narrows
 * the choice by disabling a wrong button.
 */
#include "minigames/choice/DessertTrolleyMiniGame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/audio/AudioManager.h"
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
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "shell/audio/VocalTools.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
constexpr const char* DessertTrolleyPrefix = "[DessertTrolleyMiniGame] ";
constexpr float WideAspect = 16.0f / 9.0f;
// The values index the face colours in Paint, so both lists must keep the same order.
enum Look { Default = 0, Selected = 1, Disabled = 2 };
} // namespace

DessertTrolleyTuning DessertTrolleyTuning::Load(const std::string& address) {
    DessertTrolleyTuning tuning;
    const MiniGameTuningReader reader(DessertTrolleyPrefix, address);
    if (!reader.IsLoaded()) return tuning;
    using T = DessertTrolleyTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyNumberOfDesserts", &T::easyNumberOfDesserts, 3, 10},
        {"mediumNumberOfDesserts", &T::mediumNumberOfDesserts, 3, 10},
        {"hardNumberOfDesserts", &T::hardNumberOfDesserts, 3, 10},
        {"dessertWidth", &T::dessertWidth, 1, 50},
        {"dessertPadding", &T::dessertPadding, 1, 30},
        {"dessertTimeOnScreen", &T::dessertTimeOnScreen, 1, 4},
        {"unitSize", &T::unitSize, 1, 200},
        {"timesCanCheat", &T::timesCanCheat, -1, 10},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, tuning, fields);
    for (const auto& entry : reader.File().RecordList("desserts")) {
        DessertTrolleyDessertAsset asset;
        entry.Text("key", asset.key);
        entry.Flag("isHealthy", asset.isHealthy);
        std::string hex;
        Platform::Color colour;
        if (entry.Text("colour", hex) && VXToolbox::ColorToolbox::TryHexToColor(hex, colour)) asset.sprite = colour;
        // A record without a venue counts as Unknown, which GenerateDesserts admits everywhere. An
        // unrecognised name only draws a warning, and the dessert is still added.
        std::string venue = "Unknown";
        entry.Text("venue", venue);
        if (!Platform::EnumInfo<Model::DateVenue>::TryParse(venue, asset.venue))
            entry.Warn("dessert \"" + asset.key + "\" names an unknown venue");
        tuning.allDesserts.push_back(asset);
    }
    return tuning;
}

// ---- DessertTrolleyDessert ----

void DessertTrolleyDessert::Setup(DessertTrolleyMiniGame* game, Platform::Vector2 targetPosition,
                                  const DessertTrolleyDessertAsset& asset) {
    _miniGame = game;
    _asset = asset;
    _targetPosition = targetPosition;
    _hasMatched = false;
    // The object takes the dessert's text key as its name, and OnPositionMatch later hands that
    // name to ShowDessertName for the lookup. Renaming the object would break the popup's text.
    GetGameObject()->SetName(asset.key);
    for (auto* image : GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true)) {
        if (image->GetGameObject()->Name() == "Dessert") image->SetColor(asset.sprite);
    }
    // The handler holds a bare pointer to this dessert. The game's Setup clears the event before
    // GenerateDesserts destroys the old desserts, so a new round starts without listeners from the
    // last one.
    _subscription = game->OnPositionUpdate().Subscribe([this](Platform::Vector2 at) { OnPositionMatch(at); });
}

// Fires once per dessert: several position updates can fall within MatchDistance of the target,
// and _hasMatched keeps the name from popping up again. Only x counts, and a distance equal to
// MatchDistance is not yet a match.
void DessertTrolleyDessert::OnPositionMatch(Platform::Vector2 trolleyPosition) {
    if (_hasMatched || std::fabs(trolleyPosition.x - _targetPosition.x) >= DessertTrolleyMiniGame::MatchDistance)
        return;
    _hasMatched = true;
    if (_miniGame) _miniGame->ShowDessertName(GetGameObject()->Name());
}

// ---- DessertTrolleyMiniGame ----

void DessertTrolleyMiniGame::SetTuning(const DessertTrolleyTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

Engine::GameObject* DessertTrolleyMiniGame::Trolley() const {
    return _parts.trolley ? _parts.trolley->GetGameObject() : nullptr;
}

std::int32_t DessertTrolleyMiniGame::GenerateDessertCount(Model::Difficulty difficulty) const {
    if (difficulty == Model::Difficulty::Hard) return _tuning.hardNumberOfDesserts;
    if (difficulty == Model::Difficulty::Medium) return _tuning.mediumNumberOfDesserts;
    return _tuning.easyNumberOfDesserts;
}

float DessertTrolleyMiniGame::TrolleyWidth(float dessertWidth, std::int32_t count, float screenAspect) {
    float width = dessertWidth * static_cast<float>(count) - 1;
    if (screenAspect > WideAspect) width *= screenAspect / WideAspect;
    return std::ceil(width);
}

float DessertTrolleyMiniGame::TrolleyX() const {
    return _parts.trolley ? _parts.trolley->AnchoredPosition().x / _tuning.unitSize : 0;
}

void DessertTrolleyMiniGame::SetTrolleyX(float x) {
    if (!_parts.trolley) return;
    _parts.trolley->SetAnchoredPosition({x * _tuning.unitSize, _parts.trolley->AnchoredPosition().y});
}

// Clears the last round's selection, popups and listeners, then builds the new round. The dessert
// count has to be known before GenerateTrolley, which divides by it, and the correct index has to
// be set before GenerateButtons can find its button.
void DessertTrolleyMiniGame::Setup(const DessertTrolleyMiniGameParams& params) {
    MiniGameObject::Setup(params);
    if (_parts.waiterCharacter && params.Waiter) _parts.waiterCharacter->Setup(params.Waiter);
    _onPositionUpdate.Clear();
    _ended = false;
    _passFinished = false;
    _hasSelection = false;
    _selectedButton = nullptr;
    _poppedNames.clear();
    if (_parts.buttonsContainer) _parts.buttonsContainer->SetActive(false);
    if (_parts.confirmButton) {
        _parts.confirmButton->GetGameObject()->SetActive(false);
        _parts.confirmButton->GetTransform().SetLocalScale({0, 0, 1});
    }
    if (_parts.tutorialPointer) _parts.tutorialPointer->GetGameObject()->SetActive(false);
    if (_parts.belvySpeechClickthrough) _parts.belvySpeechClickthrough->GetGameObject()->SetActive(false);
    SetCanCheatInner(false);
    const auto state = Model::GameState::Current();
    // Tutorial mode applies while the player has completed no dates. Without a game state it stays
    // off.
    _inTutorialMode = state && state->Player.Stats.GetIntStatValue(Model::StatStrings::datesCompleted,
                                                                   Model::StatStrings::masterGroup) == 0;
    _numberOfDesserts = GenerateDessertCount(params.Difficulty);
    GenerateTrolley();
    GenerateDesserts(params.Venue, params.Candidate.get());
    GenerateButtons();
}

// Derives the other measures from the width. At 39 units the middle is 27 wide, the end pieces sit
// at -13.5 and 13.5, and the waiter stands at -20.5, past the left end. Each is multiplied by
// unitSize to reach canvas units.
void DessertTrolleyMiniGame::GenerateTrolley() {
    const float aspect = Engine::Screen::Height() > 0 ? static_cast<float>(Engine::Screen::Width()) /
                                                            static_cast<float>(Engine::Screen::Height())
                                                      : WideAspect;
    _trolleyWidth = TrolleyWidth(_tuning.dessertWidth, _numberOfDesserts, aspect);
    _middleWidth = _trolleyWidth - 12;
    const float u = _tuning.unitSize;
    if (Engine::UI::RectTransform* middle = _parts.trolleyMiddle)
        middle->SetSizeDelta({_middleWidth * u, middle->SizeDelta().y});
    if (Engine::UI::RectTransform* left = _parts.trolleyLeft)
        left->SetAnchoredPosition({-_middleWidth / 2 * u, left->AnchoredPosition().y});
    if (Engine::UI::RectTransform* right = _parts.trolleyRight)
        right->SetAnchoredPosition({_middleWidth / 2 * u, right->AnchoredPosition().y});
    if (Engine::UI::RectTransform* waiter = _parts.waiter)
        waiter->SetAnchoredPosition({(-_middleWidth / 2 - 7) * u, waiter->AnchoredPosition().y});
    // The padding comes off both sides before the rest is shared out: a width of 39 and a padding
    // of 6 leave 27, or 6.75 units for each of 4 desserts.
    _distanceBetweenDesserts = (_trolleyWidth - 2 * _tuning.dessertPadding) / static_cast<float>(_numberOfDesserts);
    if (_parts.trolley) _parts.trolley->GetGameObject()->SetActive(true);
    SetTrolleyX(12 - _trolleyWidth);
}

void DessertTrolleyMiniGame::GenerateDesserts(Model::DateVenue venue, const Model::Character* candidate) {
    std::vector<DessertTrolleyDessertAsset> pool;
    for (const auto& asset : _tuning.allDesserts)
        if (asset.venue == venue || asset.venue == Model::DateVenue::Unknown) pool.push_back(asset);
    VXToolbox::ArrayToolbox::Shuffle(pool, true);
    std::vector<DessertTrolleyDessertAsset> healthy, unhealthy;
    for (const auto& asset : pool) (asset.isHealthy ? healthy : unhealthy).push_back(asset);
    std::size_t nextHealthy = 0, nextUnhealthy = 0;
    _selectedDesserts.clear();
    for (std::int32_t i = 0; i < _numberOfDesserts; ++i) {
        // Even slots take healthy desserts and odd slots unhealthy ones, so both kinds turn up
        // when the pool has them. The slot at mediumNumberOfDesserts - 1 is left to chance if it
        // is odd: with a value of 4 that is slot 3, and a longer hard game passes through it too.
        bool takeHealthy = i % 2 == 0;
        if (!takeHealthy && i == _tuning.mediumNumberOfDesserts - 1)
            takeHealthy = VXToolbox::RandomToolbox::RandomBool(true);
        // A slot whose kind has run out is skipped and not filled with the other kind, so the list
        // can end up shorter than _numberOfDesserts.
        if (takeHealthy && nextHealthy < healthy.size())
            _selectedDesserts.push_back(healthy[nextHealthy++]);
        else if (!takeHealthy && nextUnhealthy < unhealthy.size())
            _selectedDesserts.push_back(unhealthy[nextUnhealthy++]);
    }
    VXToolbox::ArrayToolbox::Shuffle(_selectedDesserts, true);
    // A null candidate or personality counts as not healthy, so an unhealthy dessert becomes the
    // right one.
    const bool candidateHealthy = candidate && candidate->Personality && candidate->Personality->ActiveTrait();
    std::vector<std::int32_t> fitting;
    for (std::size_t k = 0; k < _selectedDesserts.size(); ++k)
        if (_selectedDesserts[k].isHealthy == candidateHealthy) fitting.push_back(static_cast<std::int32_t>(k));
    if (fitting.empty()) {
        Platform::Log::Error(std::string(DessertTrolleyPrefix) + "no dessert on the trolley suits the candidate.");
        _correctDessertIndex = -1;
        _correctDessert = {};
    } else {
        // Just one dessert is right, even when several suit the candidate; the others of its kind
        // count as wrong.
        _correctDessertIndex =
            fitting[static_cast<std::size_t>(VXToolbox::RandomToolbox::Next(static_cast<int>(fitting.size()), true))];
        _correctDessert = _selectedDesserts[static_cast<std::size_t>(_correctDessertIndex)];
    }
    Platform::Log::Message(fmt::format("Candidate is healthy = {0}", candidateHealthy));
    Platform::Log::Message("Correct dessert: <color=green>" + _correctDessert.key + "</color>");

    for (DessertTrolleyDessert* old : _dessertObjects) {
        old->GetGameObject()->SetActive(false);
        Engine::Destroy(old->GetGameObject());
    }
    _dessertObjects.clear();
    // The desserts are already chosen by now, so the buttons can still be filled when there is no
    // trolley or template to show them on.
    if (!_dessertTemplate || !_parts.trolley) return;
    const float u = _tuning.unitSize;
    const Platform::Vector3 scale = _parts.trolley->GetTransform().LocalScale();
    for (std::size_t k = 0; k < _selectedDesserts.size(); ++k) {
        DessertTrolleyDessert* dessert = _dessertTemplate(_parts.trolley->GetGameObject());
        // Measured from the trolley's centre. With a middle of 27, a padding of 6 and a spacing of
        // 6.75, four desserts sit at -7.5, -0.75, 6 and 12.75.
        const float x = _tuning.dessertPadding + _distanceBetweenDesserts * static_cast<float>(k) - _middleWidth / 2;
        const float y = 5.5f;
        Engine::UI::RectTransform::Of(dessert->GetGameObject())->SetAnchoredPosition({x * u, y * u});
        // The target is the trolley position that brings this dessert to x = 0, hence the minus
        // sign: the dessert at 12.75 matches when an unscaled trolley stands at -12.75. As the
        // trolley moves rightwards, the last dessert in the list matches first.
        dessert->Setup(this, {-x * scale.x, y * scale.y}, _selectedDesserts[k]);
        _dessertObjects.push_back(dessert);
    }
}

void DessertTrolleyMiniGame::GenerateButtons() {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < _selectedDesserts.size(); ++i) order.push_back(i);
    VXToolbox::ArrayToolbox::Shuffle(order, true);
    _buttonAssets.assign(_parts.buttons.size(), nullptr);
    _correctButton = nullptr;
    for (std::size_t j = 0; j < _parts.buttons.size(); ++j) {
        UIButton* button = _parts.buttons[j];
        const bool used = j < order.size();
        button->GetGameObject()->SetActive(used);
        if (!used) continue;
        const std::size_t index = order[j];
        const DessertTrolleyDessertAsset* asset = &_selectedDesserts[index];
        // Points into _selectedDesserts, as the click handler below does, so that vector must not
        // change until the buttons are dealt again.
        _buttonAssets[j] = asset;
        if (button->Label()) button->Label()->SetText(Model::GameText::GetString(asset->key));
        for (auto* image : button->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true))
            if (image->GetGameObject()->Name() == "Dessert") image->SetColor(asset->sprite);
        if (static_cast<std::int32_t>(index) == _correctDessertIndex) _correctButton = button;
        if (auto* inner = button->Button()) inner->SetInteractable(true);
        Paint(button, Default);
        button->AssignOnClick([this, button, asset] { OnChoiceSelected(button, *asset); });
        // Only the first button gets an enabled marker. A button that already has one is switched
        // on or off and not given a second.
        if (auto* marker = button->GetGameObject()->GetComponent<UISelectableCandidate>())
            marker->SetEnabled(j == 0);
        else if (j == 0)
            button->GetGameObject()->AddComponent<UISelectableCandidate>();
    }
    if (_parts.buttons.size() < order.size())
        Platform::Log::Error(std::string(DessertTrolleyPrefix) + "fewer choice buttons than desserts.");
}

void DessertTrolleyMiniGame::Paint(UIButton* button, int look) {
    static const Platform::Color faces[] = {{0.99f, 0.95f, 0.88f, 1}, {1, 0.7f, 0.82f, 1}, {0.55f, 0.55f, 0.55f, 1}};
    auto images = button->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true);
    if (images.size() > 1) images[1]->SetColor(faces[look]);
}

// A hidden button holds no dessert, and a non-interactable one was struck out by the cheat or
// closed by EndGame. What remains can still be chosen.
bool DessertTrolleyMiniGame::IsLive(UIButton* button) const {
    return button && button->GetGameObject()->ActiveSelf() && button->Button() && button->Button()->Interactable();
}

void DessertTrolleyMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    Engine::ObjectRef<DessertTrolleyMiniGame> self(this);
    // The pass waits for the tutorial step to finish. The game may be gone by then, so the
    // callback checks a reference first.
    MemoryGameKit::ShowTutorialThen(TutorialKey, [self] {
        if (self) self->StartPass();
    });
}

// The pass lasts dessertTimeOnScreen times the count: 2 seconds and 4 desserts make 8 seconds,
// whatever the width, so a wider trolley moves faster. The linear ease keeps the names evenly
// spaced in time.
void DessertTrolleyMiniGame::StartPass() {
    if (BelvyMessageTitle* title = _parts.belvyMessage) {
        title->GetGameObject()->SetActive(true);
        title->Show(Model::GameText::GetString(TitleKey));
    }
    const float from = 12 - _trolleyWidth, to = _trolleyWidth - 12;
    SetTrolleyX(from);
    Engine::ObjectRef<DessertTrolleyMiniGame> self(this);
    Engine::GameObject* trolley = Trolley();
    if (trolley) {
        Engine::Tweens::Kill(trolley);
        Engine::ObjectTweens::Value(trolley, from, to,
                                    _tuning.dessertTimeOnScreen * static_cast<float>(_numberOfDesserts),
                                    [self](float x) {
                                        if (!self) return;
                                        self->SetTrolleyX(x);
                                        self->_onPositionUpdate.Invoke({x, 0});
                                    })
            ->SetEase(Engine::Ease::Linear)
            .OnComplete([self] {
                if (self) self->FinishedShowAnimation();
            });
    }
    OneShotAudio::Event("DessertPayAttentionSFX")();
    _trolleyMoveLoopSFX = Engine::AudioManager::Play(MovingLoopSound, 1.0f);
    // Without a trolley the pass ends at once. This must follow the start of the loop sound,
    // because FinishedShowAnimation fades out that very handle.
    if (!trolley) FinishedShowAnimation();
}

// OnTrolleyComplete runs once _passFinished is set but before the trolley is hidden. The choice
// buttons are not opened here; that takes a separate call to ShowChoiceButtons.
void DessertTrolleyMiniGame::FinishedShowAnimation() {
    _passFinished = true;
    if (OnTrolleyComplete) OnTrolleyComplete();
    if (Engine::GameObject* trolley = Trolley()) trolley->SetActive(false);
    if (_parts.belvyMessage) _parts.belvyMessage->Hide(true);
    _trolleyMoveLoopSFX.FadeOut(0.5f);
}

void DessertTrolleyMiniGame::ShowDessertName(const std::string& key) {
    // Recorded before the early return, so the list keeps the names in passing order even when
    // there is no label.
    _poppedNames.push_back(key);
    Engine::UI::Label* label = _parts.dessertNameText;
    if (_parts.belvyMessage) _parts.belvyMessage->Hide(true);
    if (!label) return;
    Engine::GameObject* object = label->GetGameObject();
    label->SetText(Model::GameText::GetString(key));
    object->SetActive(true);
    object->GetTransform().SetLocalScale({0, 0, 1});
    // A name stays for 0.2 + hold + 0.2 seconds, which is 1.4 when dessertTimeOnScreen is 2, so
    // the next one can arrive while it is still up. Killing the running tweens keeps the old
    // shrink from hiding the new name.
    Engine::Tweens::Kill(object);
    const float hold = _tuning.dessertTimeOnScreen * 0.5f;
    Engine::ObjectRef<Engine::GameObject> ref(object);
    Engine::ObjectTweens::Scale(object, {1, 1, 1}, 0.2f)->SetEase(Engine::Ease::OutBack).OnComplete([ref, hold] {
        if (!ref) return;
        Engine::ObjectTweens::Scale(ref.Get(), {0, 0, 1}, 0.2f)
            ->SetDelay(hold)
            .SetEase(Engine::Ease::InBack)
            .OnComplete([ref] {
                if (ref) ref->SetActive(false);
            });
    });
    OneShotAudio::Event("DessertNamePopupSFX")();
}

void DessertTrolleyMiniGame::ShowChoiceButtons() {
    if (_parts.buttonsContainer) _parts.buttonsContainer->SetActive(true);
    SetCanCheatInner(true);
    OneShotAudio::Event("GenericHUDAppearSFX")();
    if (!_inTutorialMode) return;
    Engine::ObjectRef<DessertTrolleyMiniGame> self(this);
    DelayedCall::AfterSeconds(0.25f, [self] {
        if (!self || self->_ended || !self->_parts.tutorialPointer || !self->_correctButton) return;
        Engine::UI::RectTransform* pointer = self->_parts.tutorialPointer;
        // Just over the dessert it points at, so its name stays in view.
        Platform::Vector3 at = self->_correctButton->GetTransform().Position();
        if (auto* button = Engine::UI::RectTransform::Of(self->_correctButton->GetGameObject())) {
            const auto box = button->GetWorldCorners(), tag = pointer->GetWorldCorners();
            // Raises the pointer by half its height above the button's top edge: a top edge at 3
            // and a pointer 1 high give 3.5.
            at.y = box[1].y + (tag[1].y - tag[0].y) / 2;
        }
        pointer->GetTransform().SetPosition(at);
        pointer->GetGameObject()->SetActive(true);
    });
}

// More than two wrong buttons must be open, so a cheat still leaves two of them beside the right
// one. With 4 desserts there are 3 wrong ones, so one cheat is allowed and a second refused.
bool DessertTrolleyMiniGame::CanCheat() const {
    if (!MiniGameObject::CanCheat()) return false;
    int wrong = 0;
    for (UIButton* button : _parts.buttons)
        if (IsLive(button) && button != _correctButton) ++wrong;
    return wrong > 2;
}

void DessertTrolleyMiniGame::OnChoiceSelected(UIButton* button, const DessertTrolleyDessertAsset& asset) {
    if (_ended) return;
    // In tutorial mode only the right dessert is accepted. Any other brings up the help text, and
    // the pointer is hidden until that has been dismissed.
    if (_inTutorialMode && button != _correctButton) {
        if (_parts.tutorialPointer) _parts.tutorialPointer->GetGameObject()->SetActive(false);
        Engine::ObjectRef<DessertTrolleyMiniGame> self(this);
        ChoiceGameKit::ShowTutorialHelp(_parts.belvySpeechClickthrough, FirstDateHelpKey, [self] {
            if (self && !self->_ended && self->_parts.tutorialPointer)
                self->_parts.tutorialPointer->GetGameObject()->SetActive(true);
        });
        return;
    }
    // Runs for the first selection, or the first after the cheat has hidden the button. Switching
    // between desserts leaves a visible confirm button as it is.
    if (UIButton* confirm = _parts.confirmButton; confirm && !confirm->GetGameObject()->ActiveSelf()) {
        confirm->GetGameObject()->SetActive(true);
        confirm->GetTransform().SetLocalScale({0, 0, 1});
        Engine::ObjectTweens::Scale(confirm->GetGameObject(), {1, 1, 1}, 0.5f)->SetEase(Engine::Ease::OutBack);
        if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(confirm->GetGameObject());
    }
    _selectedDessert = asset;
    _hasSelection = true;
    _selectedButton = button;
    for (UIButton* other : _parts.buttons)
        Paint(other, other == button ? Selected : (IsLive(other) ? Default : Disabled));
    OneShotAudio::Event("GenericGUISelectSFX")();
}

void DessertTrolleyMiniGame::OnChoiceConfirmed() {
    if (_ended || !_hasSelection) return;
    OneShotAudio::Event("GenericGUISelectSFX")();
    EndGame(_selectedDessert, _selectedButton == _correctButton ? DessertTrolleyMiniGameResult::Success
                                                                : DessertTrolleyMiniGameResult::Fail);
}

void DessertTrolleyMiniGame::DisableRandomOption() {
    std::vector<UIButton*> wrong;
    for (UIButton* button : _parts.buttons)
        if (IsLive(button) && button != _correctButton) wrong.push_back(button);
    if (wrong.empty()) return;
    const auto n = static_cast<std::int32_t>(wrong.size());
    UIButton* pick = wrong[static_cast<std::size_t>(VXToolbox::RandomToolbox::Range(0, std::max(n - 1, 1), true))];
    // Has to come before the CanCheat call at the end, which counts the open buttons through
    // IsLive.
    if (auto* inner = pick->Button()) inner->SetInteractable(false);
    Paint(pick, Disabled);
    // When the cheat strikes out the player's own selection, the selection is dropped and the
    // confirm button hidden, so a disabled dessert can't be confirmed.
    if (pick == _selectedButton) {
        _hasSelection = false;
        _selectedButton = nullptr;
        if (_parts.confirmButton) _parts.confirmButton->GetGameObject()->SetActive(false);
    }
    // Hands the marker to the first button still open, so the marked button is one that can be
    // pressed.
    if (auto* marker = pick->GetGameObject()->GetComponent<UISelectableCandidate>(); marker && marker->Enabled()) {
        marker->SetEnabled(false);
        for (UIButton* other : _parts.buttons)
            if (other != pick && IsLive(other)) {
                if (auto* next = other->GetGameObject()->GetComponent<UISelectableCandidate>())
                    next->SetEnabled(true);
                else
                    other->GetGameObject()->AddComponent<UISelectableCandidate>();
                break;
            }
    }
    if (CheatButton()) CheatButton()->GetGameObject()->SetActive(CanCheat());
}

void DessertTrolleyMiniGame::OnCheatApplied() { DisableRandomOption(); }

// Gives the place in which the right dessert passed the middle, counted from 1. The end of the
// list passes first: with 4 desserts, index 3 gives 1 and index 0 gives 4.
std::int32_t DessertTrolleyMiniGame::StoryCorrectDessertIndex() const {
    return static_cast<std::int32_t>(_selectedDesserts.size()) - _correctDessertIndex;
}

std::string DessertTrolleyMiniGame::SelectedDessertKey() const { return _hasSelection ? _selectedDessert.key : ""; }

void DessertTrolleyMiniGame::EndGame(const DessertTrolleyDessertAsset& asset, DessertTrolleyMiniGameResult result) {
    _ended = true;
    for (UIButton* button : _parts.buttons)
        if (auto* inner = button->Button()) inner->SetInteractable(false);
    if (_parts.confirmButton) _parts.confirmButton->GetGameObject()->SetActive(false);
    if (_parts.tutorialPointer) _parts.tutorialPointer->GetGameObject()->SetActive(false);
    SetCanCheatInner(false);
    Platform::Log::Message(fmt::format("Selected dessert: <b>{0}</b>. Result: {1}", asset.key,
                                       result == DessertTrolleyMiniGameResult::Success
                                           ? "<color=green>Correct</color>"
                                           : "<color=red>Incorrect</color>"));
    if (result == DessertTrolleyMiniGameResult::Success) MemoryGameKit::ReportSuccess(SuccessKey, _player);
    Engine::ObjectRef<DessertTrolleyMiniGame> self(this);
    // The argument can refer to _selectedDessert itself, so the callback keeps its own copy for
    // the half second the buttons take to slide away.
    const DessertTrolleyDessertAsset chosen = asset;
    auto finish = [self, chosen, result] {
        if (!self) return;
        // The game is switched off before OnComplete runs, so the listener finds it already
        // closed.
        self->GetGameObject()->SetActive(false);
        if (self->OnComplete) self->OnComplete(chosen, result);
    };
    Engine::GameObject* container = _parts.buttonsContainer;
    if (!container) {
        finish();
        return;
    }
    // Cancels out the game's own offset. With the game at y = 100 the container slides to -1300,
    // which ends up at the same height as -1200 would with the game at 0.
    const float ownY = Engine::UI::RectTransform::Of(GetGameObject())->AnchoredPosition().y;
    Engine::ObjectTweens::AnchoredY(container, -1200 - ownY, 0.5f)->SetEase(Engine::Ease::InBack).OnComplete(finish);
}

} // namespace QOVA
