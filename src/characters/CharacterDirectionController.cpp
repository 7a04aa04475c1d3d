#include "characters/CharacterDirectionController.h"

#include "characters/RigLog.h"

namespace QOVA {

void CharacterDirectionController::ChangeBodyDirection(CharacterDirection direction) {
    Change(_bodyTransform, _currentBodyDirection, direction);
}

void CharacterDirectionController::ChangeHeadDirection(CharacterDirection direction) {
    Change(_headTransform, _currentHeadDirection, direction);
}

void CharacterDirectionController::Change(Engine::Transform* transform, CharacterDirection& stored, CharacterDirection direction) {
    if (direction == stored) return;
    if (direction != CharacterDirection::Forwards && direction != CharacterDirection::Backwards) {
        RigError("Argument out of range: direction " + std::to_string(static_cast<int>(direction)), GetGameObject());
        return;
    }
    stored = direction;
    ChangeTransformDirection(transform, direction);
}

void CharacterDirectionController::ChangeTransformDirection(Engine::Transform* transform, CharacterDirection direction) {
    switch (direction) {
    case CharacterDirection::Forwards:
        if (transform) transform->SetLocalScale({1, 1, 0});
        return;
    case CharacterDirection::Backwards:
        if (transform) transform->SetLocalScale({-1, 1, 0});
        return;
    }
    RigError("Argument out of range: direction " + std::to_string(static_cast<int>(direction)), GetGameObject());
}

} // namespace QOVA
