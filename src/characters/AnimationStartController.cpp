#include "characters/AnimationStartController.h"

#include "characters/CharacterRandom.h"

namespace QOVA {

void AnimationStartController::OnEnable() {
    if (_animation) {
        if (auto* state = _animation->GetState(_defaultClip)) {
            _animation->Play(_defaultClip);
            state->time = _startRandomTime ? CharacterRandom().Range(0.0f, state->Length()) : 0;
            state->speed = _speed;
        }
    }
    // The engine's animator has no phase or speed of its own: it restarts its current state.
    if (_animator && !_animator->CurrentState().empty()) _animator->Play(_animator->CurrentState());
}

} // namespace QOVA
