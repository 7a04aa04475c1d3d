#include "minigames/prizes/SplitTheBillBin.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/prizes/SplitTheBillMiniGame.h"

namespace QOVA {

void SplitTheBillBin::SetMiniGame(SplitTheBillMiniGame* game) { _miniGame = game; }

void SplitTheBillBin::OnTriggerEnter2D(Engine::Collider2D* other) {
    SplitTheBillMiniGame* game = _miniGame.Get();
    if (!game || !other) return;
    Engine::Rigidbody2D* body = other->AttachedRigidbody();
    Engine::GameObject* coin = body ? body->GetGameObject() : other->GetGameObject();
    // A coin destroyed this frame may still touch the trigger; it was counted already.
    if (coin->IsDestroyRequested()) return;
    game->CoinLandedInBin(this, coin);
}

} // namespace QOVA
