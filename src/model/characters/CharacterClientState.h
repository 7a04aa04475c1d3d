#pragma once
#include <cstdint>
#include <memory>

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

class ClientDatingHistory;

// What the agency keeps about a character while they are a client.
class CharacterClientState {
public:
    // The client's introduction story has been played.
    bool HasDoneIntro = false;
    std::int32_t NumSalonVisits = 0;
    // The client's histories with their candidates; null until the client first takes the hot seat.
    std::shared_ptr<ClientDatingHistory> DatingHistory;

    // Saved members, by the names the save file uses.
    static void Describe(Platform::DataTreeSchema<CharacterClientState>& s);
};

} // namespace QOVA::Model
