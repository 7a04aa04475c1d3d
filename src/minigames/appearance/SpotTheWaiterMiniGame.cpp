/*
 * Runs a round in which the player must pick the real waiter from a shuffled line-up filled with
 * invented ones. Setup builds the line-up and dresses the places, and Show leads to StartPlay, at
 * once or after a slide, where input opens. CharacterChosen either allows another try in tutorial
 * mode or settles the round and schedules EndGame, which reports the outcome. The canvas group's
 * interactable flag and _answered together decide whether a click counts. Setup must come before
 * Show, because the line-up and the tutorial flag are set there.
 */
#include "minigames/appearance/SpotTheWaiterMiniGame.h"

#include <vector>

#include "characters/SceneCharacter.h"
#include "core/helpers/DelayedCall.h"
#include "core/helpers/UIHandPointer.h"
#include "core/toolbox/ArrayToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/appearance/SpotTheWaiterMiniGameButton.h"
#include "minigames/kit/AppearanceGameKit.h"
#include "model/characters/Character.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

// Input stays off from here until StartPlay, so nothing can be picked during the intro. The
// widgets are optional, hence the test before each use.
void SpotTheWaiterMiniGame::OnSceneLoaded() {
    MiniGameFrame::OnSceneLoaded();
    SetInput(false);
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(false);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->GetGameObject()->SetActive(false);
    if (_parts.belvyMessageSpeech) _parts.belvyMessageSpeech->GetGameObject()->SetActive(false);
    if (_parts.dismissBelvyFullscreenButton) _parts.dismissBelvyFullscreenButton->GetGameObject()->SetActive(false);
}

// Each call creates a separate character under the same FakeWaiterId, so the id cannot tell two
// fakes apart; the game compares pointers instead. Without a current state or date the venue falls
// back to Unknown.
std::shared_ptr<Model::Character> SpotTheWaiterMiniGame::CreateFakeWaiter() {
    auto waiter = Model::Character::Create(FakeWaiterId);
    const auto& state = Model::GameState::Current();
    Model::DateVenue venue = state && state->Date ? state->Date->Venue : Model::DateVenue::Unknown;
    Model::WaiterCharacterCreator::SetupWaiter(*waiter, venue);
    return waiter;
}

void SpotTheWaiterMiniGame::Setup(const CharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _answered = false;
    _correctCharacter = params.Character;
    // Leaves before the line-up and the places are touched, so whatever they held earlier stays.
    if (!_correctCharacter) {
        Platform::Log::Error("[SpotTheWaiter] Setup without a waiter.");
        return;
    }
    std::vector<std::shared_ptr<Model::Character>> people{_correctCharacter, CreateFakeWaiter(), CreateFakeWaiter()};
    // Alters the character passed in by the caller, not a copy, so the new appearance type remains
    // after the round.
    Model::WaiterCharacterCreator::ChangeWaiterAppearanceType(*_correctCharacter, "regular");
    VXToolbox::ArrayToolbox::Shuffle(people, true);
    // The list has three entries, so _characterArray must not be longer than three or this would
    // read past its end.
    for (std::size_t i = 0; i < _characterArray.size(); ++i) _characterArray[i] = people[i];
    Platform::Log::Message("Correct answer is " + _correctCharacter->FirstName() + ".");

    for (std::size_t i = 0; i < _parts.characterObjects.size(); ++i) {
        auto& place = _parts.characterObjects[i];
        // Identity is decided by pointer, so the right answer is found wherever the shuffle put
        // it. If it landed at index 2, only the third place is marked correct.
        const bool correct = _characterArray[i] == _correctCharacter;
        // The button dresses the rig it mirrors.
        if (place.Button) {
            place.Button->GetGameObject()->SetActive(true);
            place.Button->Setup(_characterArray[i], place.SceneCharacter, correct);
        } else if (place.SceneCharacter) {
            place.SceneCharacter->Setup(_characterArray[i]);
        }
        AppearanceGameKit::Expression(place.SceneCharacter, "default player");
        // The pointer is moved here, once the shuffle is done, but stays as visible or hidden as
        // it was; StartPlay decides whether it shows.
        if (correct && place.Button && _parts.tutorialPointer)
            _parts.tutorialPointer->GetTransform().SetPosition(place.Button->GetTransform().Position());
    }
    if (_parts.dismissBelvyFullscreenButton) _parts.dismissBelvyFullscreenButton->AssignOnClick([this] { Retry(); });
    // Tutorial mode applies until the first date is completed. Without a player it is off, and a
    // wrong pick is then final.
    _inTutorialMode = _player && _player->Stats.GetIntStatValue(Model::StatStrings::datesCompleted) == 0;
}

void SpotTheWaiterMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    Engine::UI::RectTransform* sliding = _parts.animateParentRT;
    if (animate && sliding) {
        OneShotAudio::Event("GenericHUDAppearSFX")();
        // Play starts from the slide's completion callback, so input remains off while the panel
        // is moving. Without animation or a panel to slide, the other branch starts it directly.
        AppearanceGameKit::SlideIn(sliding, sliding->AnchoredPosition().y - SlideDistance, SlideSeconds,
                                   [this] { StartPlay(); });
    } else {
        StartPlay();
    }
}

void SpotTheWaiterMiniGame::StartPlay() {
    ShowBelvyPrompt();
    SetInput(true);
    SetCanCheatInner(true);
    // Sets the state both ways, so a pointer left visible by an earlier round is hidden outside
    // the tutorial.
    if (_parts.tutorialPointer) _parts.tutorialPointer->GetGameObject()->SetActive(_inTutorialMode);
}

void SpotTheWaiterMiniGame::ShowBelvyPrompt() {
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Show(Model::GameText::GetString("#belvyremwaiter02"));
}

void SpotTheWaiterMiniGame::SetInput(bool on) {
    if (_parts.mainCanvasGroup) _parts.mainCanvasGroup->interactable = on;
}

// The canvas group itself holds the input state. Without one this returns false, and
// CharacterChosen then ignores every pick.
bool SpotTheWaiterMiniGame::IsInputOn() const { return _parts.mainCanvasGroup && _parts.mainCanvasGroup->interactable; }

// The null test keeps an empty place from matching a _correctCharacter that is also null; in that
// case the result is -1.
int SpotTheWaiterMiniGame::CorrectPlace() const {
    for (std::size_t i = 0; i < _characterArray.size(); ++i)
        if (_characterArray[i] && _characterArray[i] == _correctCharacter) return static_cast<int>(i);
    return -1;
}

// A wrong pick in tutorial mode leads to Retry and leaves _answered false, so the round goes on.
// Any other accepted pick is final: it sets _answered, reveals the result and starts the delay
// before EndGame. A null person counts as a wrong pick.
void SpotTheWaiterMiniGame::CharacterChosen(const std::shared_ptr<Model::Character>& person) {
    // A click arriving after the answer (or while the buttons are off) changes nothing.
    if (_answered || !IsInputOn()) return;
    // Closed before the outcome is worked out, so a second click cannot start another answer. On
    // the tutorial path Retry opens it again.
    SetInput(false);
    const bool right = person && person == _correctCharacter;
    if (!right && _inTutorialMode) {
        if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(false);
        if (_parts.tutorialPointer) _parts.tutorialPointer->GetGameObject()->SetActive(false);
        if (BelvyMessageSpeech* speech = _parts.belvyMessageSpeech) {
            speech->GetGameObject()->SetActive(true);
            // The full-screen dismiss button is switched on by the speech's callback rather than
            // here, so a tap cannot dismiss the message before that callback runs.
            Engine::ObjectRef<UIFullscreenButton> dismiss(_parts.dismissBelvyFullscreenButton);
            speech->Show(true, BelvyFaceType::Neutral,
                         Model::GameText::ReplaceSymbols(Model::GameText::GetString("#belvyremwaiter01")), [dismiss] {
                             if (dismiss) dismiss->GetGameObject()->SetActive(true);
                         });
        } else {
            // With no speech widget there is nothing to dismiss, so the retry happens at once;
            // otherwise input would stay off and the round would be stuck.
            Retry();
        }
        return;
    }
    _answered = true;
    for (std::size_t i = 0; i < _parts.characterObjects.size(); ++i) {
        auto& place = _parts.characterObjects[i];
        if (!place.Button) continue;
        place.Button->ShowResult();
        // Only the real waiter's face reacts, whichever person was picked: ecstatic after a right
        // answer, distraught after a wrong one.
        if (place.Button->IsCorrect())
            AppearanceGameKit::Expression(place.SceneCharacter, right ? "ecstatic player" : "distraught player");
    }
    if (right)
        OneShotAudio::Event("PositiveResultSFX")();
    else
        OneShotAudio::Event("NegativeResultSFX")();
    // Cheating ends with the answer, so a button cannot be hidden while the result is on show.
    SetCanCheatInner(false);
    if (auto* cheat = CheatButton()) cheat->GetGameObject()->SetActive(false);
    if (_parts.tutorialPointer) _parts.tutorialPointer->GetGameObject()->SetActive(false);
    if (_parts.belvyMessageTitle) _parts.belvyMessageTitle->Hide(true);
    // The delayed call may fire after the game object is gone, so it holds an ObjectRef and tests
    // it instead of using this.
    Engine::ObjectRef<SpotTheWaiterMiniGame> self(this);
    DelayedCall::AfterSeconds(EndDelay, [self, right] {
        if (self) self->EndGame(right);
    });
}

// Reached from the dismiss button or directly from CharacterChosen. It undoes what the wrong
// tutorial pick changed: the prompt returns, input opens and the overlay goes away. _answered
// needs no reset, as that path leaves it false.
void SpotTheWaiterMiniGame::Retry() {
    if (_parts.belvyMessageSpeech) _parts.belvyMessageSpeech->Hide(false);
    ShowBelvyPrompt();
    SetInput(true);
    if (_parts.dismissBelvyFullscreenButton) _parts.dismissBelvyFullscreenButton->GetGameObject()->SetActive(false);
    // Shown without testing _inTutorialMode, because a retry follows only from a wrong pick in
    // tutorial mode.
    if (_parts.tutorialPointer) _parts.tutorialPointer->GetGameObject()->SetActive(true);
}

// Success is reported to the current date if there is one; a wrong answer reports nothing there.
// The game object is switched off before OnComplete runs, so the listener finds the game already
// hidden.
void SpotTheWaiterMiniGame::EndGame(bool right) {
    if (right) {
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    GetGameObject()->SetActive(false);
    if (OnComplete) OnComplete(right);
}

// Hides one wrong choice picked at random. With the real waiter at index 1, the list holds 0 and
// 2, and the shuffle decides which comes first and disappears.
void SpotTheWaiterMiniGame::OnCheatApplied() {
    std::vector<std::size_t> others;
    // Places without a button are left out, since there would be nothing to hide and the access
    // below would go through a null pointer.
    for (std::size_t i = 0; i < _characterArray.size(); ++i)
        if (_characterArray[i] != _correctCharacter && _parts.characterObjects[i].Button) others.push_back(i);
    if (others.empty()) return;
    VXToolbox::ArrayToolbox::Shuffle(others, true);
    SpotTheWaiterMiniGameButton* hidden = _parts.characterObjects[others.front()].Button;
    hidden->GetGameObject()->SetActive(false);
    // If the hidden button carried the UISelectableCandidate component, another button must have
    // one too. The first other button in place order gets it unless it already has one, and the
    // loop stops there either way.
    if (!hidden->GetComponent<UISelectableCandidate>()) return;
    for (auto& place : _parts.characterObjects)
        if (place.Button && place.Button != hidden) {
            if (!place.Button->GetComponent<UISelectableCandidate>())
                place.Button->GetGameObject()->AddComponent<UISelectableCandidate>();
            break;
        }
}

} // namespace QOVA
