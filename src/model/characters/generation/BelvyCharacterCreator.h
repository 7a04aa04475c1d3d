#pragma once
#include <memory>

#include "model/characters/Character.h"

namespace QOVA::Model {

// The hostess, Belvy Tressil: a fixed character with the id -3.
class BelvyCharacterCreator {
public:
    static std::shared_ptr<Character> CreateBelvy();
};

} // namespace QOVA::Model
