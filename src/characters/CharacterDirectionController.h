#pragma once
#include "engine/Component.h"
#include "engine/Transform.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(CharacterDirection, Forwards = 0, Backwards = 1)

// Turns the body and the head by mirroring them.
class CharacterDirectionController : public Engine::Component {
public:
    void SetTransforms(Engine::Transform* body, Engine::Transform* head) {
        _bodyTransform = body;
        _headTransform = head;
    }
    // Both start Forwards whatever the authored scale, so a first Forwards changes nothing.
    void ChangeBodyDirection(CharacterDirection direction);
    void ChangeHeadDirection(CharacterDirection direction);
    // Logs and leaves the transform alone for a value outside the enumeration.
    void ChangeTransformDirection(Engine::Transform* transform, CharacterDirection direction);
    CharacterDirection CurrentBodyDirection() const { return _currentBodyDirection; }
    CharacterDirection CurrentHeadDirection() const { return _currentHeadDirection; }

private:
    void Change(Engine::Transform* transform, CharacterDirection& stored, CharacterDirection direction);

    Engine::Transform* _bodyTransform = nullptr;
    Engine::Transform* _headTransform = nullptr;
    CharacterDirection _currentBodyDirection = CharacterDirection::Forwards;
    CharacterDirection _currentHeadDirection = CharacterDirection::Forwards;
};

} // namespace QOVA
