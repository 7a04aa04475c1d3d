/*
 * Drives two salon panels: a candidate's bio card with a paid reveal of the stereotype, and a
 * ten-button stereotype picker. For the card, SetParts comes before Setup, because Setup
 * subscribes to the parts; Show and Hide then toggle it. Events from the info mode, the bio and
 * the input manager come back into handlers that keep the back button, prompt and label in step.
 * The picker's Show stores two callbacks, and Choose or OnCancel hides the panel before running
 * its own. Handlers that touch a component hold an ObjectRef and test it first, so a late call
 * does nothing.
 */
#include "agency/salon/SalonCompareUI.h"

#include <algorithm>

#include "agency/bio/UIBio.h"
#include "agency/bio/UIBioInfoModeController.h"
#include "agency/bio/UISexualityDisplay.h"
#include "agency/salon/SalonWidgets.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "core/helpers/GameTweenLibrary.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/frame/PlayerCoinsController.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterCandidateState.h"
#include "model/state/GameState.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIInputPromptText.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputType.h"
#include "model/text/GameText.h"
#include "shell/Top.h"

namespace QOVA {

namespace {
using SalonUi::SetShown;

// A null candidate, or one without a GameState, counts as not revealed. GameState is tested before
// CandidateState() is called.
bool IsRevealed(const Model::Character* candidate) {
    const auto state = candidate && candidate->GameState ? candidate->CandidateState() : nullptr;
    return state && state->IsTypeRevealed;
}
} // namespace

// Without a candidate the bio and the figures stay as they were, but the info mode, the input
// handler and the reveal button are still wired.
void SalonCompareUI::Setup(std::shared_ptr<Model::Character> candidate) {
    _candidate = std::move(candidate);
    const auto& state = Model::GameState::Current();
    if (_parts.bio && _candidate) {
        _parts.bio->Setup(_candidate, state ? state->Client() : nullptr);
        _pageChanged = _parts.bio->OnPageChanged.Subscribe([](int) { OneShotAudio::Event("BioTabChangeSFX")(); });
    }
    if (_parts.candidateFigure && _candidate) {
        _parts.candidateFigure->Setup(_candidate);
        // The mirror is given the figure's customizer, so the figure has to be set up first.
        if (_parts.candidateMirror) _parts.candidateMirror->Setup(_parts.candidateFigure->GetCharacterCustomizer());
    }
    Engine::ObjectRef<SalonCompareUI> me(this);
    if (_parts.infoMode && _parts.bio) {
        // The candidate's card is the only one the info mode walks.
        _parts.infoMode->Initialize(_parts.bio, nullptr);
        _infoModeChanged = _parts.infoMode->OnInfoModeChanged.Subscribe([me](bool active) {
            if (auto* compare = me.Get()) compare->InfoModeChanged(active);
        });
        // A second listener on the page event, apart from the sound above: it keeps the info mode
        // on the page the player has turned to.
        _controllerPage = _parts.bio->OnPageChanged.Subscribe([me](int page) {
            if (auto* compare = me.Get(); compare && compare->_parts.infoMode) compare->_parts.infoMode->OnPageChanged(page);
        });
    }
    if (Top* top = Top::Instance())
        if (InputManager* input = top->GetInputManager())
            _inputTypeChanged = input->OnInputTypeChanged.Subscribe([me](InputType type) {
                if (auto* compare = me.Get()) compare->InputTypeChanged(static_cast<int>(type));
            });
    UpdateInfoModeLabel();
    // Decided once per Setup, so a stereotype unlocked later changes nothing until the next Setup.
    // With one unlocked stereotype 1 > 1 fails and no reveal is offered; with two it is.
    _revealOffered = state && state->Progression.StereotypesUnlocked.size() > 1;
    Engine::ObjectRef<SalonCompareUI> self(this);
    if (_parts.revealButton)
        _parts.revealButton->Setup(std::max(typeRevealCost, 0), [self] {
            if (auto* compare = self.Get()) compare->Cheat();
        }, false);
}

// The badge, the reveal button and the info mode label are worked out again on every show, since
// the candidate's state and the input device can change between shows.
void SalonCompareUI::Show() {
    GetGameObject()->SetActive(true);
    UpdateStereotypeDisplay();
    UpdateInfoModeLabel();
    if (_parts.backButton) SalonUi::Focus(_parts.backButton);
}

// Info mode is left before the object goes inactive. InfoModeChanged(false) is what makes the back
// button usable again and takes the input reader out of its info-mode-only state.
void SalonCompareUI::Hide() {
    ExitInfoMode();
    GetGameObject()->SetActive(false);
}

bool SalonCompareUI::IsInfoModeActive() const { return _parts.infoMode && _parts.infoMode->IsInfoModeActive(); }

// Blocking hides the label and makes ToggleInfoMode do nothing, in either direction. It does not
// end an info mode already running; ExitInfoMode ignores the block and can still do that.
void SalonCompareUI::SetInfoModeBlocked(bool blocked) {
    _infoModeBlocked = blocked;
    UpdateInfoModeLabel();
}

void SalonCompareUI::ToggleInfoMode() {
    if (_parts.infoMode && !_infoModeBlocked) _parts.infoMode->ToggleInfoMode();
}
void SalonCompareUI::ExitInfoMode() {
    if (_parts.infoMode && _parts.infoMode->IsInfoModeActive()) _parts.infoMode->ExitInfoMode();
}
void SalonCompareUI::NavigateInfoNext() {
    if (_parts.infoMode) _parts.infoMode->NavigateNext();
}
void SalonCompareUI::NavigateInfoPrevious() {
    if (_parts.infoMode) _parts.infoMode->NavigatePrevious();
}

// Runs on entering and on leaving, so each setting here is derived from the flag and undone by the
// opposite call. The back button is disabled while the info mode is active.
void SalonCompareUI::InfoModeChanged(bool active) {
    Top* top = Top::Instance();
    if (InputManager* input = top ? top->GetInputManager() : nullptr) input->BroadcastInputTypeRefresh();
    if (InputReader* reader = top ? top->GetInputReader() : nullptr) reader->SetSalonInfoModeOnly(active);
    if (_parts.backButton)
        if (auto* button = _parts.backButton->Button()) button->SetInteractable(!active);
    if (_parts.infoModePrompt) {
        const std::string text = Model::GameText::GetString(active ? "#disableHotseatInfoMode" : "#enableHotseatInfoMode");
        _parts.infoModePrompt->SetText(text, text, text);
    }
}

// The label is refreshed first, while an active info mode still protects its prompt text; leaving
// the mode then goes through InfoModeChanged, which writes the new prompt.
void SalonCompareUI::InputTypeChanged(int inputType) {
    UpdateInfoModeLabel();
    // The info mode is the pad's way through the card; any other device leaves it.
    if (static_cast<InputType>(inputType) != InputType::Gamepad) ExitInfoMode();
}

void SalonCompareUI::UpdateInfoModeLabel() {
    // Without a label the prompt is not refreshed here either; InfoModeChanged still writes it.
    if (!_parts.infoModeLabel) return;
    Top* top = Top::Instance();
    InputManager* input = top ? top->GetInputManager() : nullptr;
    // With no Top or no input manager this is false, so the label stays hidden.
    const bool pad = input && input->CurrentInputType() == InputType::Gamepad;
    _parts.infoModeLabel->GetGameObject()->SetActive(pad && !_infoModeBlocked);
    // While the info mode runs, the prompt shows the text for leaving it, set by InfoModeChanged.
    // Writing the enable text then would tell the player the wrong thing.
    if (_parts.infoModePrompt && !IsInfoModeActive()) {
        const std::string text = Model::GameText::GetString("#enableHotseatInfoMode");
        _parts.infoModePrompt->SetText(text, text, text);
    }
}

void SalonCompareUI::UpdateMatches(const Model::Character* compareAgainst) {
    if (_parts.bio) _parts.bio->UpdateMatches(compareAgainst);
}

// When the reveal is offered, the button and the badge exclude each other: the button until the
// type is revealed, the badge from then on. When it is not offered both are hidden, even for a
// candidate already revealed.
void SalonCompareUI::UpdateStereotypeDisplay() {
    if (!_parts.stereotypeBadge && !_parts.revealButton) return;
    if (!_revealOffered) {
        SetShown(_parts.revealButton, false);
        SetShown(_parts.stereotypeBadge, false);
        return;
    }
    const bool revealed = IsRevealed(_candidate.get());
    SetShown(_parts.revealButton, !revealed);
    SetShown(_parts.stereotypeBadge, revealed);
    if (revealed && _parts.stereotypeBadge && _candidate)
        _parts.stereotypeBadge->Setup(_candidate->Stereotype, _candidate->Gender);
}

// The early return keeps a second call from paying again for a type already revealed.
void SalonCompareUI::Cheat() {
    if (!_revealOffered || !_candidate || IsRevealed(_candidate.get())) return;
    Engine::ObjectRef<SalonCompareUI> self(this);
    // The reveal happens inside the callback given to TrySpend, not after the call, and the
    // callback checks the component, the candidate and its state again instead of relying on the
    // tests above. A negative cost is spent as 0, matching the price handed to the button in
    // Setup.
    PlayerCoinsController::TrySpend(std::max(typeRevealCost, 0), [self] {
        auto* compare = self.Get();
        if (!compare || !compare->_candidate || !compare->_candidate->GameState) return;
        auto candidateState = compare->_candidate->CandidateState();
        if (!candidateState) return;
        // The flag is stored in the candidate's state, not in this panel, so IsRevealed finds it
        // on later shows. The candidate is pinned in the same step.
        candidateState->IsTypeRevealed = true;
        candidateState->IsPinned = true;
        SetShown(compare->_parts.revealButton, false);
        if (auto* badge = compare->_parts.stereotypeBadge) {
            SetShown(badge, true);
            badge->Setup(compare->_candidate->Stereotype, compare->_candidate->Gender);
            GameTweenLibrary::BounceAppear(badge->GetGameObject());
        }
        // The reveal button has just been hidden, so the focus moves to a button that is still on
        // screen.
        if (compare->_parts.backButton) SalonUi::Focus(compare->_parts.backButton);
    });
}

// Paging is ignored while this object or a parent is inactive, so a hidden card neither turns its
// page nor plays the tab sound.
void SalonCompareUI::NextBioPage() {
    if (_parts.bio && GetGameObject()->ActiveInHierarchy()) _parts.bio->NextPage();
}

void SalonCompareUI::PreviousBioPage() {
    if (_parts.bio && GetGameObject()->ActiveInHierarchy()) _parts.bio->PreviousPage();
}

// ---------------------------------------------------------------- stereotype picker

void SalonStereotypeUI::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<SalonStereotypeUI> self(this);
    // The array index is the stereotype's enum value, so the buttons must be supplied in enum
    // order. Empty slots are skipped.
    for (int i = 0; i < 10; ++i)
        if (UIButton* button = _parts.buttons[static_cast<std::size_t>(i)])
            button->AssignOnClick([self, i] {
                if (auto* picker = self.Get()) picker->Choose(static_cast<Model::Stereotype>(i));
            });
    if (_parts.cancelButton)
        _parts.cancelButton->AssignOnClick([self] {
            if (auto* picker = self.Get()) picker->OnCancel();
        });
}

void SalonStereotypeUI::Show(Model::Stereotype currentStereotype,
                             std::function<void(Model::Stereotype)> onStereotypeSelected, std::function<void()> onCancel) {
    GetGameObject()->SetActive(true);
    // This has to run before the focus is chosen: it sets which buttons are interactable, and the
    // focus test below reads that.
    SetStereotypeSelected(currentStereotype);
    _onSelected = std::move(onStereotypeSelected);
    _onCancel = std::move(onCancel);
    const int index = static_cast<int>(currentStereotype);
    UIButton* focus = index >= 0 && index < 10 ? _parts.buttons[static_cast<std::size_t>(index)] : nullptr;
    // A locked stereotype cannot hold the focus; the pad starts on the first open one.
    if (!focus || !focus->Button() || !focus->Button()->IsInteractable()) focus = FirstSelectable();
    SalonUi::Focus(focus);
}

// With nothing unlocked the answer is the cancel button, which may itself be null.
UIButton* SalonStereotypeUI::FirstSelectable() const {
    for (UIButton* button : _parts.buttons)
        if (button && button->Button() && button->Button()->IsInteractable()) return button;
    return _parts.cancelButton;
}

void SalonStereotypeUI::SetStereotypeSelected(Model::Stereotype stereotype) {
    _selected = stereotype;
    const auto& state = Model::GameState::Current();
    // First pass: every button gets its open or locked look. The selected edge is painted
    // afterwards, over whatever this pass set. With 0 and 3 unlocked and 3 selected, frame 0 ends
    // in the default edge, frame 3 in the selected edge and the other eight in the disabled edge.
    for (int i = 0; i < 10; ++i) {
        UIButton* button = _parts.buttons[static_cast<std::size_t>(i)];
        if (!button) continue;
        const auto s = static_cast<Model::Stereotype>(i);
        // Without a game state the list is empty, and every stereotype is locked.
        const auto& unlocked = state ? state->Progression.StereotypesUnlocked : std::vector<Model::Stereotype>{};
        const bool open = std::find(unlocked.begin(), unlocked.end(), s) != unlocked.end();
        if (auto* frame = button->GetGameObject()->GetComponent<Engine::UI::Image>())
            frame->SetColor(open ? _parts.defaultEdge : _parts.disabledEdge);
        auto& transform = button->GetGameObject()->GetTransform();
        // The face is the button's first child; tinting it black leaves a silhouette, while white
        // shows the image in its own colours.
        if (transform.ChildCount() > 0)
            if (auto* face = transform.GetChild(0)->GetGameObject()->GetComponent<Engine::UI::Image>())
                face->SetColor(open ? Platform::Color{1, 1, 1, 1} : Platform::Color{0, 0, 0, 1});
        if (auto* label = button->Label()) label->GetGameObject()->SetActive(open);
        if (auto* selectable = button->Button()) selectable->SetInteractable(open);
    }
    const int index = static_cast<int>(stereotype);
    if (index >= 0 && index < 10)
        if (UIButton* button = _parts.buttons[static_cast<std::size_t>(index)])
            if (auto* frame = button->GetGameObject()->GetComponent<Engine::UI::Image>()) frame->SetColor(_parts.selectedEdge);
}

void SalonStereotypeUI::Choose(Model::Stereotype stereotype) {
    const int index = static_cast<int>(stereotype);
    UIButton* button = index >= 0 && index < 10 ? _parts.buttons[static_cast<std::size_t>(index)] : nullptr;
    // A locked stereotype's button is dark and cannot be chosen, even when called directly.
    if (!button || !button->Button() || !button->Button()->IsInteractable()) return;
    SetStereotypeSelected(stereotype);
    OneShotAudio::Event("SalonSelectSFX")();
    // Taken out before Hide, which clears _onSelected. Running it last also lets the callback call
    // Show again without this Hide closing the reopened picker.
    auto chosen = std::move(_onSelected);
    Hide();
    if (chosen) chosen(_selected);
}

void SalonStereotypeUI::OnCancel() {
    // Same order as in Choose: the picker is already hidden when the callback runs, so the
    // callback may reopen it.
    auto cancel = std::move(_onCancel);
    Hide();
    if (cancel) cancel();
}

void SalonStereotypeUI::Hide() {
    GetGameObject()->SetActive(false);
    _onSelected = nullptr;
}

} // namespace QOVA
