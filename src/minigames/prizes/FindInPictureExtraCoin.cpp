/*
 * Turns a tap on the hidden coin into a reward flight. The coin vanishes at once, while a separate
 * widget flies from its place and is destroyed on arrival.
 */
#include "minigames/prizes/FindInPictureExtraCoin.h"

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Label.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void FindInPictureExtraCoin::SpawnCoinAnimation() {
    Engine::GameObject* coin = GetGameObject();
    if (!coin->ActiveInHierarchy()) return;
    // Without a canvas the coin's own parent hosts the flight, so the coin must then have one.
    Engine::GameObject* parent = _canvas ? _canvas : coin->GetTransform().Parent()->GetGameObject();
    ExtraCoinAnimation* flight = ExtraCoinAnimation::Create(parent);
    const Platform::Vector3 from = coin->GetTransform().Position();
    flight->GetGameObject()->GetTransform().SetPosition(from);
    // The callback runs later, when either object may be gone.
    Engine::ObjectRef<Engine::GameObject> coinRef(coin), flightRef(flight->GetGameObject());
    // The flight's widget goes with the flight, so picked coins leave nothing behind.
    flight->PlayAnimation(
        from, Reward,
        [coinRef, flightRef] {
            if (coinRef) coinRef->SetActive(false);
            if (flightRef) Engine::Destroy(flightRef.Get());
        },
        true);
    // Hiding the coin now makes the check at the top refuse a second pick-up during the flight.
    coin->SetActive(false);
    OneShotAudio::Event("ReceiveMoneySFX")();
}

} // namespace QOVA
