/*
 * Keeps a shown number in step with the current player's amount. Setup shows the current state and
 * subscribes to later ones; each new state moves the player subscription to its own player, and
 * each change of amount starts a tween that writes through Show. _tweenId tracks the running
 * count, with -1 for none.
 */
#include "ui/UICurrencyDisplay.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "ui/UISoundEvents.h"

namespace QOVA {

void UICurrencyDisplay::Setup() {
    OnGameStateChanged(Model::GameState::Current());
    _stateSubscription = Model::GameState::OnGameStateChanged.Subscribe(
        [this](const std::shared_ptr<Model::GameState>& state) { OnGameStateChanged(state); });
}

void UICurrencyDisplay::OnGameStateChanged(const std::shared_ptr<Model::GameState>& gameState) {
    // Released first, so changes to the former game's player no longer reach the counter, even
    // when the new state is null.
    _playerSubscription.Reset();
    StopCount();
    if (!gameState) return; // keeps its last text
    _state = gameState;
    _player = &gameState->Player;
    Show(static_cast<float>(AmountOf(*_player)));
    _playerSubscription = ChangeEventOf(*_player).Subscribe([this](int amount) { OnAmountChanged(amount); });
}

void UICurrencyDisplay::OnAmountChanged(int newAmount) {
    if (_isDestroyed || !GetGameObject()) {
        Platform::Log::Error(std::string(ChangeOperationName()) + ": the counter's object or component is gone");
        return;
    }
    StopCount();
    // Starts from the number on screen, not the last target: a count from 10 to 20 stopped at 15
    // goes on from 15. The sound plays only for a rise.
    float from = _displayed;
    if (from < static_cast<float>(newAmount)) UISoundEvents::Play("ReceiveMoneySFX");
    auto tween = Engine::ObjectTweens::Value(GetGameObject(), from, static_cast<float>(newAmount), tweenDuration,
                                             [this](float v) { Show(v); });
    tween->SetEase(tweenEase).OnComplete([this, newAmount] {
        Show(static_cast<float>(newAmount));
        _tweenId = -1;
    });
    _tweenId = tween->Id();
}

void UICurrencyDisplay::Show(float amount) {
    _displayed = amount;
    // Halves go to the even neighbour, as the default rounding mode does.
    if (text) text->SetText(std::to_string(std::lrint(amount)));
}

void UICurrencyDisplay::StopCount() {
    if (_tweenId != -1) Engine::Tweens::Kill(_tweenId, false);
    _tweenId = -1;
}

// The tween and both subscriptions call back into this object, so they are ended here. The flag
// sends a change that still arrives to the log line.
void UICurrencyDisplay::OnDestroy() {
    _playerSubscription.Reset();
    StopCount();
    _stateSubscription.Reset();
    _isDestroyed = true;
}

} // namespace QOVA
