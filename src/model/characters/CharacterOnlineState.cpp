/*
 * Lists the online data a save keeps; the friend and pin tests are worked out from these strings.
 */
#include "model/characters/CharacterOnlineState.h"

#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

void CharacterOnlineState::Describe(Platform::DataTreeSchema<CharacterOnlineState>& s) {
    s.Member("ID", &CharacterOnlineState::_id)
        .Member("FriendName", &CharacterOnlineState::_friendName)
        .Member("BelvyPin", &CharacterOnlineState::BelvyPin);
}

} // namespace QOVA::Model
