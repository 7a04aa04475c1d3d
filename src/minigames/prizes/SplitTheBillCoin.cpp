/*
 * Records the shadow's world offset at Start and reapplies it in LateUpdate, after the frame's
 * movement, with rotation zeroed.
 */
#include "minigames/prizes/SplitTheBillCoin.h"

#include "engine/GameObject.h"

namespace QOVA {

void SplitTheBillCoin::Start() {
    if (_shadow) _offset = _shadow->Position() - GetGameObject()->GetTransform().Position();
}

void SplitTheBillCoin::LateUpdate() {
    if (!_shadow) return;
    _shadow->SetPosition(GetGameObject()->GetTransform().Position() + _offset);
    _shadow->SetRotation(0);
}

} // namespace QOVA
