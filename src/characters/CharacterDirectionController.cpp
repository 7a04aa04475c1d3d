/*
 * Turns the body and the head separately by setting the sign of their x scale. Both setters go
 * through Change, which skips a repeated direction, rejects unknown values, stores the new one and
 * then mirrors the transform. Calling ChangeTransformDirection directly mirrors without touching
 * the stored directions.
 */
#include "characters/CharacterDirectionController.h"

#include <cmath>

#include "characters/RigLog.h"

namespace QOVA {

void CharacterDirectionController::ChangeBodyDirection(CharacterDirection direction) {
    Change(_bodyTransform, _currentBodyDirection, direction);
}

void CharacterDirectionController::ChangeHeadDirection(CharacterDirection direction) {
    Change(_headTransform, _currentHeadDirection, direction);
}

void CharacterDirectionController::Change(Engine::Transform* transform, CharacterDirection& stored,
                                          CharacterDirection direction) {
    if (direction == stored) return;
    // Checked before storing, so that CurrentBodyDirection and CurrentHeadDirection do not report
    // a value outside the enumeration.
    if (direction != CharacterDirection::Forwards && direction != CharacterDirection::Backwards) {
        RigError("Argument out of range: direction " + std::to_string(static_cast<int>(direction)), GetGameObject());
        return;
    }
    stored = direction;
    ChangeTransformDirection(transform, direction);
}

void CharacterDirectionController::ChangeTransformDirection(Engine::Transform* transform,
                                                            CharacterDirection direction) {
    // Only the sign of x changes: the head's big-head and proportion scales stay, and a zero depth
    // scale would leave the transform without an inverse.
    auto mirrored = [transform](float sign) {
        if (!transform) return;
        auto scale = transform->LocalScale();
        // Taking fabs first drops the present sign, so repeating a direction changes nothing more:
        // an x of -1.5 becomes 1.5 for Forwards and stays -1.5 for Backwards.
        scale.x = sign * std::fabs(scale.x);
        transform->SetLocalScale(scale);
    };
    switch (direction) {
    case CharacterDirection::Forwards:
        mirrored(1);
        return;
    case CharacterDirection::Backwards:
        mirrored(-1);
        return;
    }
    RigError("Argument out of range: direction " + std::to_string(static_cast<int>(direction)), GetGameObject());
}

} // namespace QOVA
