/*
 * Starts a character's role as client or candidate and lists what a save stores for the role and
 * its two kinds of record. The constructor creates one record and leaves the other pointer null,
 * so the non-null pointer tells which role it is.
 */
#include "model/characters/CharacterGameState.h"

#include "model/dates/ClientDatingHistory.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

CharacterGameState::CharacterGameState(bool isClient) : _enterDateTime(Platform::DateTime::UtcNow()) {
    if (isClient)
        ClientState = std::make_shared<CharacterClientState>();
    else
        CandidateState = std::make_shared<CharacterCandidateState>();
}

void CharacterGameState::Describe(Platform::DataTreeSchema<CharacterGameState>& s) {
    // The start time has to be saved because a role read back is default-constructed and doesn't
    // take the clock time. Both record pointers are listed, although a constructed role has just
    // one set.
    s.Member("EnterDateTime", &CharacterGameState::_enterDateTime)
        .Member("IsOnlineCharacter", &CharacterGameState::IsOnlineCharacter)
        .Member("FlagName", &CharacterGameState::FlagName)
        .Member("ClientState", &CharacterGameState::ClientState)
        .Member("CandidateState", &CharacterGameState::CandidateState);
}

void CharacterClientState::Describe(Platform::DataTreeSchema<CharacterClientState>& s) {
    s.Member("HasDoneIntro", &CharacterClientState::HasDoneIntro)
        .Member("NumSalonVisits", &CharacterClientState::NumSalonVisits)
        .Member("DatingHistory", &CharacterClientState::DatingHistory);
}

void CharacterCandidateState::Describe(Platform::DataTreeSchema<CharacterCandidateState>& s) {
    s.Member("IsTypeRevealed", &CharacterCandidateState::IsTypeRevealed)
        .Member("HasBeenOnDate", &CharacterCandidateState::HasBeenOnDate)
        .Member("IsPinned", &CharacterCandidateState::IsPinned);
}

} // namespace QOVA::Model
