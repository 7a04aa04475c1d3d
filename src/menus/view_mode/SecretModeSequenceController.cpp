/*
 * Turns the order of clicks on street objects into a character look. Each click joins a history
 * whose tail is compared with the configured sequences; a match sets the look at once or brings
 * out a reveal target. When the reveal animation ends, a routine opens the time for catching the
 * target: a click then sets the look, and a timeout hides the target. _activeRevealConfig marks a
 * reveal under way, _revealWindowRoutine that it can be caught.
 */
#include "menus/view_mode/SecretModeSequenceController.h"

#include <algorithm>

#include "characters/CharacterSecretModeHelper.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "menus/view_mode/AgencyViewModeController.h"
#include "menus/view_mode/SecretModeInteractable.h"
#include "menus/view_mode/SecretModeRevealTarget.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
constexpr const char* UfoLoop = "ufo_loop";
}

void SecretModeSequenceController::Setup() {
    for (auto& config : _sequences)
        if (auto* target = config.RevealTarget.Get()) {
            target->Initialize();
            target->GetGameObject()->SetActive(false);
        }
}

bool SecretModeSequenceController::IsViewModeActive() const {
    auto* view = _agencyViewModeController.Get();
    return view && view->IsInViewMode();
}

void SecretModeSequenceController::OnInteractableClicked(SecretModeInteractable* interactable) {
    _lastClickTime = Engine::Time::GameTime();
    _clickHistory.emplace_back(interactable);
    std::size_t longest = 0;
    for (const auto& config : _sequences) longest = std::max(longest, config.Sequence.size());
    // Only as many clicks are kept as the longest sequence needs: if that is four, a fifth click
    // pushes out the oldest.
    if (_clickHistory.size() > longest)
        _clickHistory.erase(_clickHistory.begin(), _clickHistory.end() - static_cast<std::ptrdiff_t>(longest));
    for (const auto& config : _sequences) {
        if (!MatchesSequence(config)) continue;
        // Used clicks are forgotten, so they can't also form the beginning of the next sequence.
        _clickHistory.clear();
        TriggerReveal(config);
        return;
    }
}

bool SecretModeSequenceController::MatchesSequence(const SecretModeSequenceConfig& config) const {
    const std::size_t n = config.Sequence.size();
    if (n == 0 || _clickHistory.size() < n) return false;
    // Only the latest clicks count: with history 1, 2, 3, 4 and sequence 3, 4, start is 2 and the
    // earlier clicks don't matter.
    const std::size_t start = _clickHistory.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        // The very same objects: a destroyed post matches nothing.
        SecretModeInteractable* wanted = config.Sequence[i].Get();
        if (!wanted || _clickHistory[start + i].Get() != wanted) return false;
    }
    return true;
}

void SecretModeSequenceController::Update() {
    // The time runs from the last click, not the first, so a slow sequence survives as long as no
    // single pause exceeds the timeout.
    if (!_clickHistory.empty() && Engine::Time::GameTime() - _lastClickTime > _sequenceResetTimeout) _clickHistory.clear();
}

void SecretModeSequenceController::TriggerReveal(const SecretModeSequenceConfig& config) {
    SecretModeRevealTarget* target = config.RevealTarget.Get();
    // With nothing to catch, the look is set at once and no reveal state is touched.
    if (!target) {
        PlayActivationSFX(config.Mode);
        CharacterSecretModeHelper::SetSecretMode(config.Mode);
        return;
    }
    if (_revealWindowRoutine.IsValid()) StopRoutine(_revealWindowRoutine);
    _revealWindowRoutine = {};
    if (_activeRevealConfig)
        if (auto* previous = _activeRevealConfig->RevealTarget.Get()) previous->GetGameObject()->SetActive(false);
    // Set before the animation starts, so IsRevealing already makes the posts ignore clicks while
    // the target is arriving.
    _activeRevealConfig = config;
    target->GetGameObject()->SetActive(true);
    PlayRevealSFX(config.Mode);
    Engine::ObjectRef<SecretModeSequenceController> self(this);
    target->PlayRevealAnimation([self, config] {
        auto* controller = self.Get();
        if (!controller) return;
        // The catching time starts only now; OnRevealObjectClicked needs this handle, so clicks
        // during the arrival don't count.
        controller->_revealWindowRoutine = controller->StartRoutine(controller->RevealWindow(config));
    });
}

// Takes the config by value because the coroutine is suspended across frames and a reference could
// outlive its source.
Engine::Routine SecretModeSequenceController::RevealWindow(SecretModeSequenceConfig config) {
    if (config.RevealWindowDuration == 0) co_return;
    co_await Engine::Wait::Seconds(config.RevealWindowDuration);
    HideRevealObject(config);
    _activeRevealConfig.reset();
    _revealWindowRoutine = {};
}

void SecretModeSequenceController::OnRevealObjectClicked(SecretModeRevealTarget* target) {
    if (!_revealWindowRoutine.IsValid() || !_activeRevealConfig || !target ||
        _activeRevealConfig->RevealTarget.Get() != target)
        return;
    // Stopped first, or the timeout could start the hide animation on top of the triggered one.
    StopRoutine(_revealWindowRoutine);
    _revealWindowRoutine = {};
    // A copy, since the mode is still needed after _activeRevealConfig has been reset below.
    const SecretModeSequenceConfig config = *_activeRevealConfig;
    PlayActivationSFX(config.Mode);
    TriggerRevealObject(config);
    _activeRevealConfig.reset();
    CharacterSecretModeHelper::SetSecretMode(config.Mode);
}

// Called when the hide or triggered animation completes, so the loop is heard until the target has
// finished leaving.
void SecretModeSequenceController::StopRevealSfx() {
    if (_revealSfx.IsPlaying()) _revealSfx.Stop();
    _revealSfx = {};
}

void SecretModeSequenceController::HideRevealObject(const SecretModeSequenceConfig& config) {
    SecretModeRevealTarget* target = config.RevealTarget.Get();
    if (!target) return;
    Engine::ObjectRef<SecretModeSequenceController> self(this);
    target->PlayHideAnimation([self] {
        if (auto* controller = self.Get()) controller->StopRevealSfx();
    });
}

void SecretModeSequenceController::TriggerRevealObject(const SecretModeSequenceConfig& config) {
    SecretModeRevealTarget* target = config.RevealTarget.Get();
    if (!target) return;
    Engine::ObjectRef<SecretModeSequenceController> self(this);
    target->PlayTriggeredAnimation([self] {
        if (auto* controller = self.Get()) controller->StopRevealSfx();
    });
}

void SecretModeSequenceController::PlayRevealSFX(CharacterSecretMode mode) {
    if (mode == CharacterSecretMode::Alien) _revealSfx = Engine::AudioManager::Play(UfoLoop);
}

void SecretModeSequenceController::PlayActivationSFX(CharacterSecretMode mode) {
    if (mode == CharacterSecretMode::Alien) OneShotAudio::Event("MainMenuAlienActivatedSFX")();
}

} // namespace QOVA
