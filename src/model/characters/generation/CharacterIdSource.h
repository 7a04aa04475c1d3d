#pragma once
#include <cstdint>

namespace QOVA::Model {

// Hands out fresh character ids. The game state is the one source in a game; the creators of
// persistent characters take it through this interface so they need nothing else of it.
class CharacterIdSource {
public:
    virtual ~CharacterIdSource() = default;
    virtual std::int32_t GenerateID() = 0;
};

} // namespace QOVA::Model
