#pragma once
#include "engine/Component.h"

namespace QOVA {

// Sits on a character; its sit-down and stand-up animations call these.
class CharacterSitStandSounds : public Engine::Component {
public:
    void PlaySitSound();
    void PlayStandSound();
};

} // namespace QOVA
