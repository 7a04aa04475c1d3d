#include "model/characters/CharacterGameState.h"

namespace QOVA::Model {

CharacterGameState::CharacterGameState(bool isClient) : _enterDateTime(Platform::Clock::Now()) {
    if (isClient) ClientState = std::make_shared<CharacterClientState>();
    else CandidateState = std::make_shared<CharacterCandidateState>();
}

} // namespace QOVA::Model
