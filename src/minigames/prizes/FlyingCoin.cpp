/*
 * Moves the coin with two tweens, one per axis, and turns a catch into a reward flight over the
 * mini-game's canvas. The base Setup calls StartMovementAnimation, and the base OnCaught calls
 * OnCaughtInternal. From there the coin stays alive with its sprite off until the flight's
 * callback destroys it and reports the result to the mini-game.
 */
#include "minigames/prizes/FlyingCoin.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "shell/achievements/ExtraCoinAnimation.h"

namespace QOVA {

void FlyingCoin::SetParticles(Engine::ParticleSystem* trail, Engine::ParticleSystem* burst) {
    _trailParticleSystem = trail;
    _burstParticleSystem = burst;
}

void FlyingCoin::Setup(float xMoveDuration, float yMoveDuration, FlyingItemMiniGame* miniGame) {
    _flightFinished = false;
    FlyingItem::Setup(xMoveDuration, yMoveDuration, miniGame);
    // Done after the base Setup, because that moves the coin to its start; clearing earlier could
    // leave sparkles from the old place on screen.
    if (auto* trail = Trail()) {
        trail->Clear();
        trail->Play();
    }
}

void FlyingCoin::StartMovementAnimation(Platform::Vector3 startPosition, Platform::Vector3 endPosition,
                                        float xMoveDuration, float yMoveDuration) {
    FlyAcross(startPosition, endPosition, xMoveDuration);
    Engine::GameObject* object = GetGameObject();
    Engine::ObjectRef<Engine::GameObject> ref(object);
    // Both tweens read the current position and write back one axis, so they run together without
    // undoing each other. With a start at y = 1 the coin swings between 1 and 6, and one way takes
    // yMoveDuration. The loop has no end of its own, so something has to stop it, as the kill on a
    // catch does.
    Engine::ObjectTweens::Value(object, startPosition.y, startPosition.y + BobHeight, yMoveDuration,
                                [ref](const float& y) {
                                    if (!ref) return;
                                    Platform::Vector3 p = ref->GetTransform().Position();
                                    ref->GetTransform().SetPosition({p.x, y, p.z});
                                })
        ->SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void FlyingCoin::OnCaughtInternal() {
    Platform::Log::Message("Coin caught!");
    const auto& state = Model::GameState::Current();
    if (state) {
        state->Player.Stats.UpdateStat(Model::StatStrings::coinsCaught);
        if (state->Date) state->Date->NotifyCaughtItem(true, state->Player);
    }
    if (auto* trail = Trail()) trail->Stop(true, true);
    if (auto* burst = Burst()) burst->Play();
    Engine::GameObject* object = GetGameObject();
    // Without this the crossing would run on, and its completion would raise OnItemMissed for a
    // coin already caught.
    Engine::Tweens::Kill(object);
    if (auto* sprite = _spriteRenderer.Get()) sprite->SetEnabled(false);

    FlyingItemMiniGame* game = _miniGame.Get();
    Engine::GameObject* canvas = game ? game->Canvas() : nullptr;
    Engine::ObjectRef<FlyingCoin> self(this);
    // Builds the end callback for a given flight object, null when there is none. It holds
    // ObjectRefs, since the coin or the flight may be gone by the time it runs.
    auto finish = [self](Engine::GameObject* flight) {
        Engine::ObjectRef<Engine::GameObject> flightRef(flight);
        return [self, flightRef] {
            if (flightRef) Engine::Destroy(flightRef.Get());
            FlyingCoin* coin = self.Get();
            if (!coin) return;
            coin->_flightFinished = true;
            // Read before the coin is destroyed, as the coin must not be touched afterwards.
            FlyingItemMiniGame* owner = coin->_miniGame.Get();
            Engine::Destroy(coin->GetGameObject());
            if (!owner) return;
            float seconds = owner->PlayCharactersItemPickedAnimation();
            owner->FinishedMiniGame(seconds, FlyingItemMiniGameResult::CoinCaught);
        };
    };
    if (!canvas) {
        Platform::Log::Error("[FlyingItem] no canvas for the coin's flight; paying at once.");
        // Without a canvas the reward is added here; otherwise the amount goes to the flight. The
        // same callback still ends the game.
        if (state) state->Player.AddCoins(FlyingItemMiniGame::CoinReward);
        finish(nullptr)();
        return;
    }
    ExtraCoinAnimation* flight = ExtraCoinAnimation::Create(canvas);
    // The coin is in the world; the flight starts where the player saw it on the screen.
    Platform::Vector3 world = object->GetTransform().Position();
    Engine::Camera* camera = Engine::Camera::Main();
    Platform::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    flight->PlayAnimationFromScreenPoint({screen.x, screen.y}, FlyingItemMiniGame::CoinReward,
                                         finish(flight->GetGameObject()), true);
}

} // namespace QOVA
