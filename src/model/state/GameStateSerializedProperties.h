#pragma once
#include <cstdint>

#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// Written beside the game state while saving: the client who is between dates.
class GameStateSerializedProperties {
public:
    std::int32_t ClientID = 0;

    static void Describe(Platform::DataTreeSchema<GameStateSerializedProperties>& s) {
        s.Member("ClientID", &GameStateSerializedProperties::ClientID);
    }
};

} // namespace QOVA::Model
