/*
 * Runs the welcome page: it shows the hostess's lines in turn, gives the coins with the second
 * line and bobs the continue button until then. Show must come first, since it resets the progress
 * and stores the button height that later steps return to. Each TryAdvance then moves one line on,
 * and true tells the caller that the lines are over.
 */
#include "player_creation/PlayerCreationScreenWelcome.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "model/progression/Player.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "player_creation/PlayerCreationTuning.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UICoinsDisplay.h"

namespace QOVA {

void PlayerCreationScreenWelcome::Show() {
    _messageIndex = 0;
    _coinsAwarded = false;
    if (auto* coins = _coinsDisplay.Get()) coins->Setup();
    SetContinueInteractable(true);
    MakeVisible();
    ShowCurrentMessage();
    if (UIButton* button = ContinueButton()) {
        Engine::GameObject* object = button->GetGameObject();
        _continueHeight = object->GetTransform().LocalPosition().y;
        object->GetTransform().SetLocalScale({1, 1, 1});
        StopBob();
        const auto& tuning = PlayerCreationTuning::Current();
        _bob = Engine::ObjectTweens::MoveLocalY(object, _continueHeight + tuning.continueBobHeight, tuning.continueBobSeconds);
        // A loop count of -1 repeats without end, so the bob runs until StopBob kills it.
        if (_bob) _bob->SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void PlayerCreationScreenWelcome::ShowCurrentMessage() {
    if (_messageIndex < static_cast<int>(Messages.size()))
        ShowBelvyMessage(BelvySpeech(), Messages[static_cast<std::size_t>(_messageIndex)]);
}

void PlayerCreationScreenWelcome::StopBob() {
    if (_bob) _bob->Kill();
    _bob = nullptr;
}

// With two lines, the first call reaches index 1, shows the second line, gives the coins and
// returns false; the next reaches index 2 and returns true.
bool PlayerCreationScreenWelcome::TryAdvance() {
    ++_messageIndex;
    if (_messageIndex < static_cast<int>(Messages.size())) {
        ShowCurrentMessage();
        if (_messageIndex == 1 && !_coinsAwarded) {
            StopBob();
            if (UIButton* button = ContinueButton()) {
                // The bob may stop at any height, so a short tween brings the button back to the
                // stored one.
                auto back = Engine::ObjectTweens::MoveLocalY(button->GetGameObject(), _continueHeight, 0.2f);
                if (back) back->SetEase(Engine::Ease::OutSine);
            }
            AwardCoins();
        }
    }
    if (_messageIndex >= static_cast<int>(Messages.size()) && !_coinsAwarded) AwardCoins();
    return _messageIndex >= static_cast<int>(Messages.size());
}

void PlayerCreationScreenWelcome::AwardCoins() {
    OneShotAudio::Event("ReceiveMoneySFX")();
    // Set before the state check, so a missing game state is logged and TryAdvance does not ask
    // again.
    _coinsAwarded = true;
    const auto& state = Model::GameState::Current();
    if (!state) {
        Platform::Log::Error("[PlayerCreation] No game state to give the welcome coins to");
        return;
    }
    state->Player.AddCoins(WelcomeCoins);
    // Stored at once: a game closed on the welcome would otherwise lose the gift.
    if (Top* top = Top::Instance()) top->SaveGame();
    if (auto* coins = _coinsDisplay.Get()) {
        Engine::GameObject* object = coins->GetGameObject();
        auto pulse = Engine::ObjectTweens::Scale(object, {1.1f, 1.1f, 1}, 0.3f);
        // Two yoyo loops grow the display to 1.1 and shrink it back, 0.6 seconds in all.
        if (pulse) pulse->SetEase(Engine::Ease::OutSine).SetLoops(2, Engine::LoopType::Yoyo);
    }
}

void PlayerCreationScreenWelcome::OnDisable() { StopBob(); }

} // namespace QOVA
