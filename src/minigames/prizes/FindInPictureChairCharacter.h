#pragma once
#include "engine/Component.h"
#include "platform/Math.h"

namespace QOVA {

class UICharacter;

// A place in the crowd picture: where the person sitting on it stands and how large.
class FindInPictureChairCharacter : public Engine::Component {
public:
    void SetPlacement(Platform::Vector2 position, Platform::Vector2 scale) {
        _characterPosition = position;
        _characterScale = scale;
    }
    void AssignCharacter(UICharacter* character);

private:
    Platform::Vector2 _characterPosition;
    Platform::Vector2 _characterScale{1, 1};
};

} // namespace QOVA
