#pragma once
#include <memory>
#include <string>

#include "model/characters/CharacterCandidateState.h"
#include "model/characters/CharacterClientState.h"
#include "platform/DateTime.h"

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

// The role a character plays in the agency: client or candidate. Exactly one role record exists.
class CharacterGameState {
public:
    // Used only by the save reader, which fills the members afterwards.
    CharacterGameState() = default;
    explicit CharacterGameState(bool isClient);

    // The system's UTC time when the role began.
    Platform::DateTime EnterDateTime() const { return _enterDateTime; }

    // Kept in saves for compatibility; nothing sets or reads them.
    bool IsOnlineCharacter = false;
    std::string FlagName;

    std::shared_ptr<CharacterClientState> ClientState;
    std::shared_ptr<CharacterCandidateState> CandidateState;

    // Saved members, by the names the save file uses.
    static void Describe(Platform::DataTreeSchema<CharacterGameState>& s);

private:
    Platform::DateTime _enterDateTime;
};

} // namespace QOVA::Model
