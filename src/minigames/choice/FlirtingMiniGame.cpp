/*
 * Runs a guessing game in which the player fills three reels with techniques to match a hidden
 * ordered sequence. A reel handles opening, closing and its own selection and reports through
 * events; the game listens, mirrors each reel's icon in _reelSpriteCache and uses that to keep two
 * reels from holding the same one. Submit locks the reels and starts a chain of delayed steps that
 * reveals positions 0, 1 and 2 in turn, then counts an error or ends the game. SetTuning has to
 * come before Setup, which draws the pool, and Setup before Show.
 */
#include "minigames/choice/FlirtingMiniGame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "characters/Earpiece.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/characters/Character.h"
#include "model/progression/MinigameStatTracker.h"
#include "model/progression/StatStrings.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
constexpr const char* FlirtingPrefix = "[FlirtingMiniGame] ";

// Picks the second image in the button's tree, so that a tint lands on the face rather than on the
// first image found. A button with a single image uses that one; no button or no image gives null.
Engine::UI::Image* FaceOf(UIButton* button) {
    if (!button) return nullptr;
    auto images = button->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true);
    return images.size() > 1 ? images[1] : (images.empty() ? nullptr : images[0]);
}
} // namespace

FlirtingTuning FlirtingTuning::Load(const std::string& address) {
    FlirtingTuning tuning;
    const MiniGameTuningReader reader(FlirtingPrefix, address);
    if (!reader.IsLoaded()) return tuning;
    using T = FlirtingTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyAvailableOptions", &T::easyAvailableOptions, 4, 6},
        {"mediumAvailableOptions", &T::mediumAvailableOptions, 4, 6},
        {"hardAvailableOptions", &T::hardAvailableOptions, 4, 6},
        {"keepCorrectButtonStyles", &T::keepCorrectButtonStyles},
        {"earpieceAnimation", &T::earpieceAnimation},
        {"buttonRevealTime", &T::buttonRevealTime, 0.05f, 2},
        {"animationSpeed", &T::animationSpeed, 0.1f, 4},
        {"earpieceSeconds", &T::earpieceSeconds, 0, 5},
        {"beforeRevealSeconds", &T::beforeRevealSeconds, 0, 5},
        {"reactionSeconds", &T::reactionSeconds, 0.05f, 5},
        {"endDelaySeconds", &T::endDelaySeconds, 0, 5},
        {"correctAnimations", &T::correctAnimations},
        {"inSequenceAnimations", &T::inSequenceAnimations},
        {"wrongAnimations", &T::wrongAnimations},
        {"timesCanCheat", &T::timesCanCheat, -1, 10},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, tuning, fields);
    for (const auto& entry : reader.File().RecordList("techniques")) {
        FlirtingTechnique technique;
        entry.Text("ID", technique.ID);
        entry.Text("Icon", technique.Icon);
        entry.Text("AnimationName", technique.AnimationName);
        entry.Text("SFXNamePrefix", technique.SFXNamePrefix);
        technique.Caption = technique.ID;
        entry.Text("Caption", technique.Caption);
        std::string hex;
        Platform::Color colour;
        // The colour is parsed into a local first, so a missing or malformed value leaves the
        // technique's default colour alone.
        if (entry.Text("Colour", hex) && VXToolbox::ColorToolbox::TryHexToColor(hex, colour))
            technique.IconColour = colour;
        tuning.techniques.push_back(technique);
    }
    if (tuning.techniques.size() < 6)
        Platform::Log::Warning(std::string(FlirtingPrefix) + "fewer techniques than the largest pool.");
    return tuning;
}

// ---- FlirtingOptionsReel ----

void FlirtingOptionsReel::SetParts(const Parts& parts) {
    _initialButtonOrder = parts.optionButtons;
    // The last button in the list has to be the default entry, the one that stands for nothing
    // chosen yet. The order of optionButtons is therefore part of what the caller must get right.
    _defaultButton = parts.optionButtons.empty() ? nullptr : parts.optionButtons.back();
    _reelButton = parts.reelButton;
    _background = parts.background;
    _canvasGroup = parts.canvasGroup;
    _spacing = parts.spacing;
}

std::string FlirtingOptionsReel::IconOf(const UIButton* button) const {
    auto it = _icons.find(button);
    return it == _icons.end() ? std::string() : it->second;
}

std::string FlirtingOptionsReel::SelectedSprite() const { return IconOf(_selectedButton); }

// The default entry doubles as the state: it is active while nothing is chosen and is deactivated
// by a choice. Switching it on or off for another purpose would change this answer.
bool FlirtingOptionsReel::IsAnyOptionSelected() const {
    return _defaultButton && !_defaultButton->GetGameObject()->ActiveSelf();
}

void FlirtingOptionsReel::Setup(const std::vector<std::string>& icons) {
    _optionButtons = _initialButtonOrder;
    _selectedButton = nullptr;
    _icons.clear();
    _open = false;
    if (_reelButton)
        if (auto* inner = _reelButton->Button()) inner->SetInteractable(true);
    // The default button does not count. With seven buttons and four icons, slots 0 to 3 get an
    // icon and slots 4 and 5 are switched off. The test for an empty list is needed because size()
    // is unsigned, and 0 - 1 would wrap to a huge count.
    const std::size_t techniqueButtons = _optionButtons.empty() ? 0 : _optionButtons.size() - 1;
    for (std::size_t i = 0; i < techniqueButtons; ++i) {
        UIButton* button = _optionButtons[i];
        const bool used = i < icons.size();
        button->GetGameObject()->SetActive(used);
        if (!used) continue;
        _icons[button] = icons[i];
        if (_paintIcon) _paintIcon(button, icons[i]);
        button->AssignOnClick([this, button] { OptionSelected(button); });
    }
    if (_defaultButton) {
        _defaultButton->GetGameObject()->SetActive(true);
        _defaultButton->AssignOnClick([this] { OptionSelected(_defaultButton); });
    }
    Layout();
}

// Rebuilds what is seen from _open, the selection and each button's active flag, so it has to run
// after those have changed. Buttons are hidden by scale and not by deactivating them, because the
// active flag already tells which entries are on offer and whether something is chosen.
void FlirtingOptionsReel::Layout() {
    // The closed reel's face opens it; while open it must not cover the entries.
    if (_reelButton) _reelButton->GetGameObject()->SetActive(!_open);
    if (_background)
        _background->SetColor(
            {_background->GetColor().r, _background->GetColor().g, _background->GetColor().b, _open ? 1.0f : 0.0f});
    UIButton* visible = nullptr;
    if (!_open) {
        if (_selectedButton && _selectedButton->GetGameObject()->ActiveSelf() && _icons.count(_selectedButton))
            visible = _selectedButton;
        else if (_defaultButton && _defaultButton->GetGameObject()->ActiveSelf())
            visible = _defaultButton;
    }
    int slot = 0;
    std::vector<UIButton*> shown;
    for (UIButton* button : _optionButtons)
        if (button->GetGameObject()->ActiveSelf()) shown.push_back(button);
    for (UIButton* button : _initialButtonOrder) {
        auto* rect = Engine::UI::RectTransform::Of(button->GetGameObject());
        const bool listed = std::find(shown.begin(), shown.end(), button) != shown.end();
        // A closed reel shows only its visible button through the mask.
        if (auto* face = rect)
            face->GetTransform().SetLocalScale({1, (_open && listed) || button == visible ? 1.0f : 0.0f, 1});
        if (!_open || !listed) {
            rect->SetAnchoredPosition({0, 0});
            continue;
        }
        // The last listed entry lands at 0 and earlier ones further away. With five shown and a
        // spacing of 100, slot 0 goes to (5 - 1 - 0) * 100 = 400 and slot 4 to 0.
        rect->SetAnchoredPosition(
            {0, static_cast<float>(shown.size() - 1 - static_cast<std::size_t>(slot)) * _spacing});
        ++slot;
    }
    SetupInnerButtonsInteractable(_open);
}

void FlirtingOptionsReel::Open() {
    _open = true;
    // Back to the first order: a choice moved the default entry out.
    std::vector<UIButton*> ordered;
    for (UIButton* button : _initialButtonOrder)
        if (std::find(_optionButtons.begin(), _optionButtons.end(), button) != _optionButtons.end())
            ordered.push_back(button);
    _optionButtons = ordered;
    if (_reelButton)
        if (auto* inner = _reelButton->Button()) inner->SetInteractable(false);
    Layout();
    OneShotAudio::Event("GenericGUISelectSFX")();
    onReelOpen.Invoke(this);
}

void FlirtingOptionsReel::Close() {
    // A reel that is already closed leaves here without a sound or an event, so callers can close
    // all reels without asking first. It also means that closing during the reveal does not undo
    // the lock that Submit put on the canvas group.
    if (!_open) return;
    // Cleared before the close event, because the game's listener checks through
    // CheckSubmitButtonState whether a reel is still open.
    _open = false;
    if (_reelButton)
        if (auto* inner = _reelButton->Button()) inner->SetInteractable(true);
    if (_canvasGroup) {
        _canvasGroup->interactable = true;
        _canvasGroup->blocksRaycasts = true;
    }
    if (auto* events = Engine::UI::EventSystem::Current(); events && _reelButton)
        events->SetSelectedGameObject(_reelButton->GetGameObject());
    OneShotAudio::Event("GenericGUISelectSFX")();
    UpdateVisibleClosedButton();
    onReelClosed.Invoke(this);
}

// Click handler of the entries. The default entry just closes the reel. For a technique the
// selection event is raised before Close, so the game sorts out duplicates while this reel still
// counts as open, and the close event then settles the submit button.
void FlirtingOptionsReel::OptionSelected(UIButton* button) {
    if (button && button != _defaultButton) {
        const bool defaultWasActive = _defaultButton && _defaultButton->GetGameObject()->ActiveSelf();
        SetSelectedButtonInternal(button);
        if (defaultWasActive)
            _optionButtons.erase(std::remove(_optionButtons.begin(), _optionButtons.end(), _defaultButton),
                                 _optionButtons.end());
        onOptionSelected.Invoke(_selectedButton);
        OneShotAudio::Event("GenericGUISelectSFX")();
    }
    Close();
}

// Moves the selection without events, sound or layout; those are left to the callers. A null
// button, a list with no active entry or a button outside _optionButtons leaves the old selection
// in place. On success the default entry is switched off, which is what makes IsAnyOptionSelected
// true.
void FlirtingOptionsReel::SetSelectedButtonInternal(UIButton* button) {
    if (!button) {
        Platform::Log::Warning("Tried to set a null button on " + GetGameObject()->Name());
        return;
    }
    if (std::none_of(_optionButtons.begin(), _optionButtons.end(),
                     [](UIButton* b) { return b->GetGameObject()->ActiveSelf(); }))
        return;
    if (std::find(_optionButtons.begin(), _optionButtons.end(), button) == _optionButtons.end()) {
        Platform::Log::Error("Button " + button->GetGameObject()->Name() + " not in _optionButtons list!");
        return;
    }
    _selectedButton = button;
    if (_defaultButton) _defaultButton->GetGameObject()->SetActive(false);
}

void FlirtingOptionsReel::SetInteractable(bool interactable) {
    if (_canvasGroup) {
        _canvasGroup->interactable = interactable;
        _canvasGroup->blocksRaycasts = interactable;
    }
    // The reel button has to stay dead while the reel is open, so asking for true at that time
    // affects the canvas group alone.
    if (_reelButton)
        if (auto* inner = _reelButton->Button()) inner->SetInteractable(interactable && !_open);
}

// Searches the active entries and returns null when none matches. Pass a real icon: IconOf gives
// an empty string for the default entry, so an empty argument could return that entry.
UIButton* FlirtingOptionsReel::GetButtonWithSprite(const std::string& icon) const {
    for (UIButton* button : _optionButtons)
        if (button->GetGameObject()->ActiveSelf() && IconOf(button) == icon) return button;
    return nullptr;
}

// Changes the choice from outside, as the swap in OnReelChanged does. It raises no
// onOptionSelected, so the listener is not entered again for the second reel. The default entry
// leaves the list only if the selection was accepted.
void FlirtingOptionsReel::ForceSetSelectedButton(UIButton* button) {
    const bool defaultWasActive = _defaultButton && _defaultButton->GetGameObject()->ActiveSelf();
    SetSelectedButtonInternal(button);
    if (defaultWasActive && IsAnyOptionSelected())
        _optionButtons.erase(std::remove(_optionButtons.begin(), _optionButtons.end(), _defaultButton),
                             _optionButtons.end());
    UpdateVisibleClosedButton();
}

// Returns the reel to nothing chosen. An earlier choice took the default entry out of
// _optionButtons, so it is put back at the end, where it started, unless it is still there. No
// event is raised, so the caller has to clear its cached icon for this reel.
void FlirtingOptionsReel::ForceReset() {
    _selectedButton = nullptr;
    if (_defaultButton) {
        _defaultButton->GetGameObject()->SetActive(true);
        if (std::find(_optionButtons.begin(), _optionButtons.end(), _defaultButton) == _optionButtons.end())
            _optionButtons.push_back(_defaultButton);
    }
    SetupInnerButtonsInteractable(false);
    UpdateVisibleClosedButton();
}

void FlirtingOptionsReel::SetupInnerButtonsInteractable(bool interactable) {
    for (UIButton* button : _optionButtons)
        if (button->GetGameObject()->ActiveSelf())
            if (auto* inner = button->Button()) inner->SetInteractable(interactable);
}

void FlirtingOptionsReel::UpdateVisibleClosedButton() {
    UIButton* visible = nullptr;
    if (_selectedButton && _selectedButton->GetGameObject()->ActiveSelf())
        visible = _selectedButton;
    else if (_defaultButton && _defaultButton->GetGameObject()->ActiveSelf())
        visible = _defaultButton;
    // Runs over the first order and not over _optionButtons, so that a default entry removed by a
    // choice also gets its marker switched off.
    for (UIButton* button : _initialButtonOrder) {
        auto* marker = button->GetGameObject()->GetComponent<UISelectableCandidate>();
        if (marker) marker->SetEnabled(button == visible);
    }
    Layout();
}

// ---- FlirtingMiniGame ----

void FlirtingMiniGame::SetTuning(const FlirtingTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// A cheat takes back one error, so there has to be one to take back.
bool FlirtingMiniGame::CanCheat() const { return MiniGameObject::CanCheat() && _errors >= 1; }

std::int32_t FlirtingMiniGame::PoolSize(Model::Difficulty difficulty) const {
    switch (difficulty) {
    case Model::Difficulty::Hard:
        return _tuning.hardAvailableOptions;
    case Model::Difficulty::Medium:
        return _tuning.mediumAvailableOptions;
    // Outside the three levels the easy pool still leaves a game to play.
    default:
        return _tuning.easyAvailableOptions;
    }
}

// The pointer leads into _techniqueLookup and stays good until the next Setup clears that map. An
// unknown icon gives null.
const FlirtingTechnique* FlirtingMiniGame::TechniqueOf(const std::string& icon) const {
    auto it = _techniqueLookup.find(icon);
    return it == _techniqueLookup.end() ? nullptr : &it->second;
}

std::string FlirtingMiniGame::ReelIcon(int position) const {
    auto it = _reelSpriteCache.find(_parts.reels[static_cast<std::size_t>(position)]);
    return it == _reelSpriteCache.end() ? std::string() : it->second;
}

// With a hidden sequence A, B, C, a guess of B is InSequence at position 0 and Correct at position
// 1, while D is Wrong anywhere. The tests for an empty icon matter when the hidden sequence itself
// has an empty slot, which would otherwise match a reel with no choice.
FlirtingMiniGame::Feedback FlirtingMiniGame::FeedbackFor(const std::string& icon, int position) const {
    if (!icon.empty() && _correctSequence[static_cast<std::size_t>(position)] == icon) return Feedback::Correct;
    if (!icon.empty() && std::find(_correctSequence.begin(), _correctSequence.end(), icon) != _correctSequence.end())
        return Feedback::InSequence;
    return Feedback::Wrong;
}

FlirtingMiniGame::Feedback FlirtingMiniGame::ReelFeedback(int position) const {
    FlirtingOptionsReel* reel = _parts.reels[static_cast<std::size_t>(position)];
    auto it = _buttonFeedback.find(reel ? reel->SelectedButton() : nullptr);
    return it == _buttonFeedback.end() ? Feedback::Wrong : it->second;
}

Platform::Color FlirtingMiniGame::FeedbackColour(Feedback feedback) {
    switch (feedback) {
    case Feedback::Correct:
        return {0.3f, 0.85f, 0.35f, 1};
    case Feedback::InSequence:
        return {1, 0.72f, 0.15f, 1};
    default:
        return {0.9f, 0.25f, 0.25f, 1};
    }
}

// Puts the controls in their waiting state. Show brings back the two holders, while the submit and
// close-all buttons follow the events of the reels.
void FlirtingMiniGame::OnSceneLoaded() {
    MiniGameObject::OnSceneLoaded();
    if (_parts.submitButton) _parts.submitButton->GetGameObject()->SetActive(false);
    if (_parts.closeAllReelsButton) _parts.closeAllReelsButton->GetGameObject()->SetActive(false);
    if (CheatButton()) CheatButton()->GetGameObject()->SetActive(false);
    if (_parts.buttonsHolder) _parts.buttonsHolder->GetGameObject()->SetActive(false);
    if (_parts.attemptsHolder) _parts.attemptsHolder->GetGameObject()->SetActive(false);
    for (FlirtingOptionsReel* reel : _parts.reels)
        if (reel) reel->GetGameObject()->SetActive(true);
}

void FlirtingMiniGame::Setup(const SceneCharactersMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _ended = false;
    _playing = false;
    _buttonFeedback.clear();
    _techniqueLookup.clear();
    for (const auto& technique : _tuning.techniques)
        if (!technique.Icon.empty() && !_techniqueLookup.count(technique.Icon))
            _techniqueLookup[technique.Icon] = technique;

    // The pool: the first techniques of a deterministic shuffle; the hidden three come from it.
    std::vector<FlirtingTechnique>& available = _tuning.techniques;
    VXToolbox::ArrayToolbox::Shuffle(available, true);
    // The configured size is cut to what was loaded: a pool of 6 with 5 techniques becomes 5,
    // which keeps the loop below inside the list.
    const auto pool = static_cast<std::size_t>(
        std::min<std::int32_t>(PoolSize(params.Difficulty), static_cast<std::int32_t>(available.size())));
    _selectedSprites.clear();
    for (std::size_t i = 0; i < pool; ++i) _selectedSprites.push_back(available[i].Icon);
    // The hidden order comes from a second shuffle, made on a copy. Without it the answer would be
    // the first three entries of every reel, in that order.
    std::vector<std::string> copy = _selectedSprites;
    VXToolbox::ArrayToolbox::Shuffle(copy, true);
    // Emptied first, so that a pool of fewer than three leaves empty slots and not icons from the
    // game before.
    _correctSequence = {};
    for (std::size_t i = 0; i < 3 && i < copy.size(); ++i) _correctSequence[i] = copy[i];
    if (copy.size() < 3) Platform::Log::Error(std::string(FlirtingPrefix) + "the pool holds fewer than three techniques.");
    Platform::Log::Message("<b>Correct sequence</b>: " + _correctSequence[0] + ", " + _correctSequence[1] + ", " +
                           _correctSequence[2]);

    if (_parts.belvyMessage) _parts.belvyMessage->GetGameObject()->SetActive(false);
    _reelSpriteCache.clear();
    // A replayed Setup replaces the listeners instead of adding a second set.
    _reelSubscriptions.clear();
    for (FlirtingOptionsReel* reel : _parts.reels) {
        if (!reel) continue;
        reel->Setup(_selectedSprites);
        _reelSpriteCache[reel] = "";
        _reelSubscriptions.push_back(
            reel->onOptionSelected.Subscribe([this, reel](UIButton* button) { OnReelChanged(reel, button); }));
        _reelSubscriptions.push_back(reel->onReelOpen.Subscribe([this](FlirtingOptionsReel*) {
            if (_parts.submitButton) _parts.submitButton->GetGameObject()->SetActive(false);
            if (_parts.closeAllReelsButton) _parts.closeAllReelsButton->GetGameObject()->SetActive(true);
        }));
        // The selection marker sits on the reel's parent and moves to the reel that closed last.
        // The submit check belongs at the end, when this reel already reports itself closed.
        _reelSubscriptions.push_back(reel->onReelClosed.Subscribe([this](FlirtingOptionsReel* closed) {
            for (FlirtingOptionsReel* other : _parts.reels) {
                if (!other) continue;
                Engine::Transform* parent = other->GetTransform().Parent();
                if (!parent) continue;
                auto* marker = parent->GetGameObject()->GetComponent<UISelectableCandidate>();
                if (marker) marker->SetEnabled(other == closed);
            }
            if (_parts.closeAllReelsButton) _parts.closeAllReelsButton->GetGameObject()->SetActive(false);
            CheckSubmitButtonState();
        }));
    }
    // Setting 0 also repaints the attempt marks and allows cheating; being below 1, it draws no
    // ghosts.
    SetErrors(0);
    _client = params.SceneCharacter1;
    _candidate = params.SceneCharacter2;
    if (Earpiece* earpiece = MemoryGameKit::FindEarpiece(_client)) earpiece->Show();
}

void FlirtingMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    if (_parts.buttonsHolder) _parts.buttonsHolder->GetGameObject()->SetActive(true);
    if (_parts.attemptsHolder) _parts.attemptsHolder->GetGameObject()->SetActive(true);
    Engine::ObjectRef<FlirtingMiniGame> self(this);
    auto opening = [self] {
        if (!self) return;
        MemoryGameKit::ShowTutorialThen(TutorialKey, [self] {
            if (self) self->ShowBelvyMessage();
        });
    };
    Engine::UI::RectTransform* panel = _parts.game;
    if (!animate || !panel) {
        opening();
        return;
    }
    // The rest position is read once. Reading it again in a Show that interrupts the slide would
    // take a point half way as the target.
    if (!_restKnown) {
        _gameRest = panel->AnchoredPosition();
        _restKnown = true;
    }
    OneShotAudio::Event("GenericHUDAppearSFX")();
    if (_parts.gameCanvasGroup) _parts.gameCanvasGroup->interactable = false;
    Engine::Tweens::Kill(panel->GetGameObject());
    panel->SetAnchoredPosition({_gameRest.x, _gameRest.y - 500});
    Engine::ObjectTweens::AnchoredPosition(panel->GetGameObject(), _gameRest, 0.5f)
        ->SetEase(Engine::Ease::OutBack)
        .OnComplete([self, opening] {
            if (!self) return;
            if (self->_parts.gameCanvasGroup) self->_parts.gameCanvasGroup->interactable = true;
            opening();
        });
}

void FlirtingMiniGame::ShowBelvyMessage() {
    if (_ended) return;
    if (_client) _client->PlayAnimation("characterAnim_thinking", true, _tuning.animationSpeed);
    if (BelvyMessageMultilineTitle* title = _parts.belvyMessage) {
        title->GetGameObject()->SetActive(true);
        title->Show(Model::GameText::GetString(TitleSmallKey), Model::GameText::GetString(TitleKey));
    }
}

// The others are closed before this one opens because of the events: closing hides the close-all
// button and opening shows it again. The other way round it would end up hidden with a reel open.
void FlirtingMiniGame::ShowReel(FlirtingOptionsReel* reel) {
    if (_playing || !reel) return;
    for (FlirtingOptionsReel* other : _parts.reels)
        if (other && other != reel) other->Close();
    reel->Open();
}

void FlirtingMiniGame::CloseAllReels() {
    for (FlirtingOptionsReel* reel : _parts.reels)
        if (reel) reel->Close();
}

// Keeps two reels from holding the same technique. Say reel 0 holds A and reel 1 holds B. If reel
// 0 now picks B, old is A and fresh is B, so reel 1 is found by its cached B and given A. If reel
// 0 was empty before, there is nothing to trade and reel 1 is reset. The caches are updated along
// with the reels, since ReelIcon and the next search for a duplicate rely on them.
void FlirtingMiniGame::OnReelChanged(FlirtingOptionsReel* changedReel, UIButton* button) {
    const std::string fresh = changedReel->IconOf(button);
    const std::string old = _reelSpriteCache[changedReel];
    if (fresh != old) {
        for (FlirtingOptionsReel* other : _parts.reels) {
            if (!other || other == changedReel || _reelSpriteCache[other] != fresh) continue;
            if (old.empty()) {
                other->ForceReset();
                _reelSpriteCache[other] = "";
            } else if (UIButton* swap = other->GetButtonWithSprite(old)) {
                // The two reels swap techniques.
                other->ForceSetSelectedButton(swap);
                _reelSpriteCache[other] = old;
            }
            break;
        }
        _reelSpriteCache[changedReel] = fresh;
    }
    CheckSubmitButtonState();
}

// The button shows when every reel has a choice, none is open and no reveal is running. A null
// reel counts as unchosen and keeps it hidden.
void FlirtingMiniGame::CheckSubmitButtonState() {
    if (!_parts.submitButton) return;
    const bool all = std::all_of(_parts.reels.begin(), _parts.reels.end(),
                                 [](FlirtingOptionsReel* reel) { return reel && reel->IsAnyOptionSelected(); });
    const bool anyOpen = std::any_of(_parts.reels.begin(), _parts.reels.end(),
                                     [](FlirtingOptionsReel* reel) { return reel && reel->IsOpen(); });
    _parts.submitButton->GetGameObject()->SetActive(all && !anyOpen && !_playing);
}

void FlirtingMiniGame::ResetButtons() {
    for (int i = 0; i < 3; ++i) {
        FlirtingOptionsReel* reel = _parts.reels[static_cast<std::size_t>(i)];
        if (!reel) continue;
        const bool green = _buttonFeedback.count(reel->SelectedButton()) && ReelFeedback(i) == Feedback::Correct;
        if (_tuning.keepCorrectButtonStyles && green) continue;
        reel->ForceReset();
        _reelSpriteCache[reel] = "";
    }
    if (_parts.submitButton) _parts.submitButton->GetGameObject()->SetActive(false);
}

void FlirtingMiniGame::Submit() {
    if (_playing || _ended) return;
    // The counters belong to one round. SelectCharactersAnimations takes the third Correct as a
    // full match, so leftovers from an earlier round would bring that reply too soon.
    _correctAnimCounter = _inSequenceAnimCounter = _wrongAnimCounter = 0;
    if (_parts.submitButton) _parts.submitButton->GetGameObject()->SetActive(false);
    if (_parts.belvyMessage) _parts.belvyMessage->Hide(true);
    OneShotAudio::Event("GenericGUISelectSFX")();
    // A cheat during the reveal would change _errors under the running sequence. SetErrors allows
    // it again if the round fails with tries left.
    SetCanCheatInner(false);
    for (FlirtingOptionsReel* reel : _parts.reels)
        if (reel) reel->SetInteractable(false);
    // Set before the sequence starts. It holds off ShowReel, a second Submit and the submit button
    // until the last reveal has finished.
    _playing = true;
    RunSequence();
}

// Runs the step later, provided the game still exists. Thanks to that test, a step handed to After
// can capture this directly.
void FlirtingMiniGame::After(float seconds, std::function<void()> step) {
    Engine::ObjectRef<FlirtingMiniGame> self(this);
    DelayedCall::AfterSeconds(seconds, [self, step = std::move(step)] {
        if (self) step();
    });
}

void FlirtingMiniGame::RunSequence() {
    Earpiece* earpiece = MemoryGameKit::FindEarpiece(_client);
    if (earpiece) earpiece->Talk();
    // The configured time holds unless an earpiece animation is named and there is a client; then
    // the value PlayAnimation returns takes its place.
    float wait = _tuning.earpieceSeconds;
    if (!_tuning.earpieceAnimation.empty() && _client)
        wait = _client->PlayAnimation(_tuning.earpieceAnimation, false, 1.4f);
    if (Engine::UI::RectTransform* holder = _parts.duplicatesHolder) {
        Engine::Transform& parent = holder->GetTransform();
        for (int i = parent.ChildCount() - 1; i >= 0; --i) {
            Engine::GameObject* ghost = parent.GetChild(i)->GetGameObject();
            auto* group = MemoryGameKit::Group(ghost);
            Engine::ObjectRef<Engine::GameObject> ref(ghost);
            Engine::ObjectTweens::Value(ghost, group->alpha, 0.0f, 0.35f, [group](float a) {
                group->alpha = a;
            })->OnComplete([ref] {
                if (ref) Engine::Destroy(ref.Get());
            });
        }
    }
    After(wait + _tuning.beforeRevealSeconds, [this] {
        // The result is settled here, before the reveals, but acted on after the third one. An
        // empty reel can never count as right, even against an empty slot of the hidden sequence.
        bool right = true;
        for (int i = 0; i < 3; ++i)
            right = right && !ReelIcon(i).empty() && ReelIcon(i) == _correctSequence[static_cast<std::size_t>(i)];
        _currentResult = right ? FlirtingMiniGameResult::Success : FlirtingMiniGameResult::Fail;
        RevealReel(0, [this] {
            RevealReel(1, [this] {
                RevealReel(2, [this] {
                    // Cleared before the rest, since CheckSubmitButtonState keeps the button
                    // hidden while _playing is set.
                    _playing = false;
                    if (_currentResult == FlirtingMiniGameResult::Fail) {
                        SetErrors(_errors + 1);
                        // At MaxErrors the reels stay locked, because SetErrors has already
                        // scheduled the end. Below it the picks stay in the reels, so the submit
                        // button can come straight back.
                        if (_errors != MaxErrors) {
                            for (FlirtingOptionsReel* reel : _parts.reels)
                                if (reel) reel->SetInteractable(true);
                            CheckSubmitButtonState();
                            ShowBelvyMessage();
                        }
                    } else {
                        After(_tuning.endDelaySeconds, [this] { EndGame(); });
                    }
                });
            });
        });
    });
}

// One reel takes two flip halves and two reaction times. With 0.25 and 1 second, the client reacts
// at 0.5, the candidate at 1.5, and the next step starts at 2.5. Without a chosen button the flip
// is skipped, but the time still passes.
void FlirtingMiniGame::RevealReel(int position, std::function<void()> then) {
    FlirtingOptionsReel* reel = _parts.reels[static_cast<std::size_t>(position)];
    UIButton* button = reel ? reel->SelectedButton() : nullptr;
    const float half = _tuning.buttonRevealTime;
    if (button) {
        // A flip about the horizontal axis: squashed flat, recoloured, opened again.
        Engine::GameObject* object = button->GetGameObject();
        Engine::ObjectRef<FlirtingMiniGame> self(this);
        Engine::ObjectTweens::Scale(object, {1, 0, 1}, half)->OnComplete([self, button, position, object, half] {
            if (!self) return;
            self->UpdateButtonStyle(button, position);
            Engine::ObjectTweens::Scale(object, {1, 1, 1}, half);
        });
    }
    After(2 * half, [this, button, position, then = std::move(then)]() mutable {
        auto texts = SelectCharactersAnimations(button, position);
        if (_client) _client->PlayAnimation(texts[0], true, _tuning.animationSpeed);
        PlaySFXForFlirtingEmote(_client, texts[2]);
        After(_tuning.reactionSeconds, [this, texts, then = std::move(then)]() mutable {
            if (_candidate) _candidate->PlayAnimation(texts[1], true, _tuning.animationSpeed);
            if (!texts[3].empty()) PlaySFXForFlirtingEmote(_candidate, texts[3]);
            After(_tuning.reactionSeconds, std::move(then));
        });
    });
}

void FlirtingMiniGame::UpdateButtonStyle(UIButton* button, int position) {
    FlirtingOptionsReel* reel = _parts.reels[static_cast<std::size_t>(position)];
    const Feedback feedback = FeedbackFor(reel ? reel->IconOf(button) : "", position);
    // This outlives the reveal: ShowGhosts and ResetButtons read it back through ReelFeedback.
    _buttonFeedback[button] = feedback;
    if (Engine::UI::Image* face = FaceOf(button)) face->SetColor(FeedbackColour(feedback));
    switch (feedback) {
    case Feedback::Correct:
        OneShotAudio::Event("FlirtingAnswerGreenSFX")();
        break;
    case Feedback::InSequence:
        OneShotAudio::Event("FlirtingAnswerAmberSFX")();
        break;
    default:
        OneShotAudio::Event("FlirtingAnswerRedSFX")();
        break;
    }
}

// Fills four texts: client animation, candidate animation, client sound prefix and candidate sound
// prefix. The last one stays empty except for the reply to a full match. Each call advances one of
// the counters, so call it once per revealed reel.
std::array<std::string, 4> FlirtingMiniGame::SelectCharactersAnimations(UIButton* button, int position) {
    FlirtingOptionsReel* reel = _parts.reels[static_cast<std::size_t>(position)];
    const std::string icon = reel ? reel->IconOf(button) : "";
    std::array<std::string, 4> texts;
    if (const FlirtingTechnique* technique = TechniqueOf(icon)) {
        texts[0] = technique->AnimationName;
        texts[2] = technique->SFXNamePrefix;
    } else {
        Platform::Log::Error("Could not find technique data for sprite " + icon);
        texts[0] = "characterAnim_idle";
    }
    const Feedback kind = FeedbackFor(icon, position);
    std::int32_t& counter = kind == Feedback::Correct      ? _correctAnimCounter
                            : kind == Feedback::InSequence ? _inSequenceAnimCounter
                                                           : _wrongAnimCounter;
    // Counts from 0, so n == 2 below is the third Correct of the round.
    const std::int32_t n = counter++;
    if (kind == Feedback::Correct && n == 2) {
        // All three right: the candidate flirts back with a technique of its own.
        std::vector<const FlirtingTechnique*> replies;
        for (const auto& technique : _tuning.techniques)
            if (technique.AnimationName != texts[0]) replies.push_back(&technique);
        if (!replies.empty()) {
            const FlirtingTechnique* reply = replies[static_cast<std::size_t>(
                VXToolbox::RandomToolbox::Next(static_cast<int>(replies.size()), true))];
            texts[1] = reply->AnimationName;
            texts[3] = reply->SFXNamePrefix;
        }
    } else {
        const std::vector<std::string>& list = kind == Feedback::Correct      ? _tuning.correctAnimations
                                               : kind == Feedback::InSequence ? _tuning.inSequenceAnimations
                                                                              : _tuning.wrongAnimations;
        if (list.empty()) {
            Platform::Log::Error("Candidate animation list for " + (button ? button->GetGameObject()->Name() : "") +
                                 " is null or empty!");
            texts[1] = "characterAnim_happy01";
        } else {
            // Wraps round a short list: with two entries and n = 0, 1, 2 the picks are 0, 1, 0.
            texts[1] = list[static_cast<std::size_t>(n) % list.size()];
        }
    }
    _lastClientAnimation = texts[0];
    _lastCandidateAnimation = texts[1];
    return texts;
}

// Builds the sound's name from the prefix and the gender, so a prefix of wink becomes wink_male
// for a man. With no character, or a character without a person, the gender falls back to
// NonBinary and the ending to _andro.
void FlirtingMiniGame::PlaySFXForFlirtingEmote(SceneCharacter* character, const std::string& prefix) {
    if (prefix.empty()) return;
    const auto person = character ? character->Character() : nullptr;
    const Model::Gender gender = person ? person->Gender : Model::Gender::NonBinary;
    const std::string name = prefix + (gender == Model::Gender::Male     ? "_male"
                                       : gender == Model::Gender::Female ? "_female"
                                                                         : "_andro");
    OneShotAudio::PlayOneShot(name);
    Platform::Log::Message("lPlay flirt emote " + name + " for " + (person ? person->DisplayName() : std::string()));
}

// What happens depends on the direction of the change. A rise to a count below MaxErrors draws
// ghosts and allows cheating. A cheat lowers the count, fails value >= old and so draws none.
// Reaching MaxErrors does neither and schedules the end instead.
void FlirtingMiniGame::SetErrors(std::int32_t value) {
    const std::int32_t old = _errors;
    _errors = std::max(0, value);
    if (value >= 1 && value != MaxErrors && value >= old) ShowGhosts();
    if (value <= 0 || (value >= 1 && value != MaxErrors)) SetCanCheatInner(true);
    for (std::size_t i = 0; i < _parts.wrongTries.size(); ++i)
        if (Engine::UI::Image* mark = _parts.wrongTries[i])
            mark->SetColor(static_cast<std::int32_t>(i) < _errors ? Platform::Color{0.85f, 0.15f, 0.2f, 1}
                                                                  : Platform::Color{1, 1, 1, 0.35f});
    if (_errors >= MaxErrors) After(_tuning.endDelaySeconds, [this] { EndGame(); });
}

// Leaves a tinted copy of each pick as a record of the round. The tint comes from the feedback
// stored during the reveal, so this has to run after the last reel. Without a holder or a ghost
// factory nothing is drawn.
void FlirtingMiniGame::ShowGhosts() {
    Engine::UI::RectTransform* holder = _parts.duplicatesHolder;
    if (!holder || !_ghostOption) return;
    for (int i = 0; i < 3; ++i) {
        FlirtingOptionsReel* reel = _parts.reels[static_cast<std::size_t>(i)];
        if (!reel) continue;
        Engine::Transform* reelParent = reel->GetTransform().Parent();
        Engine::UI::Image* ghost = _ghostOption(holder->GetGameObject(), reel->SelectedSprite());
        Engine::GameObject* object = ghost->GetGameObject();
        object->SetName("Ghost option " +
                        (reelParent ? reelParent->GetGameObject()->Name() : reel->GetGameObject()->Name()));
        object->GetTransform().SetPosition(reel->GetTransform().Position());
        const Feedback feedback = ReelFeedback(i);
        ghost->SetColor(feedback == Feedback::Wrong        ? Platform::Color{1, 0, 0, 0.5f}
                        : feedback == Feedback::InSequence ? Platform::Color{1, 1, 0, 0.5f}
                                                           : Platform::Color{0, 1, 0, 0.5f});
        auto* rect = Engine::UI::RectTransform::Of(object);
        Engine::ObjectRef<Engine::GameObject> ref(object);
        // The starting point of the rise is read when the deferred call runs, not here. A ghost at
        // y = 50 then ends at 330. It may have been destroyed in between, so rect is not touched
        // until the reference has been tested.
        DelayedCall::AfterSeconds(0, [ref, rect] {
            if (!ref) return;
            const Platform::Vector2 at = rect->AnchoredPosition();
            Engine::ObjectTweens::AnchoredPosition(ref.Get(), {at.x, at.y + 280}, 0.5f);
        });
    }
}

void FlirtingMiniGame::OnCheatApplied() { SetErrors(_errors - 1); }

void FlirtingMiniGame::EndGame() {
    if (_ended) return;
    // Besides blocking a second end, this keeps Submit and ShowBelvyMessage from doing anything
    // afterwards.
    _ended = true;
    Platform::Log::Message("Result: " + Platform::EnumInfo<FlirtingMiniGameResult>::ToString(_currentResult));
    if (_currentResult == FlirtingMiniGameResult::Success) {
        MemoryGameKit::ReportSuccess(SuccessKey, _player);
        // On a win the hidden sequence equals what the player chose, so it can stand for the
        // techniques used.
        for (const std::string& icon : _correctSequence) {
            if (const FlirtingTechnique* technique = TechniqueOf(icon))
                Model::MinigameStatTracker::TrackUniqueFlag(technique->ID, Model::MinigameStatType::FlirtingTechniques,
                                                            Model::StatStrings::flirtingTechniquesUsed);
            else
                Platform::Log::Warning("Could not track stats for sprite " + icon + ": technique data missing.");
        }
    }
    // Deactivated before the callback, so the listener finds the game already hidden.
    GetGameObject()->SetActive(false);
    if (OnComplete) OnComplete(_currentResult);
}

} // namespace QOVA
