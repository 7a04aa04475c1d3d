#pragma once
#include <memory>
#include <vector>

#include "model/characters/Character.h"

namespace QOVA::Model {

class GameState;

// The client's view of the black book: the candidates suitable for them, in black-book order or
// sorted for display.
class ClientCandidatesListCreator {
public:
    using List = std::vector<std::shared_ptr<Character>>;

    // Empties the given list (or makes one) and fills it.
    static List& GetSuitableCandidatesListForClient(const Character& client, const GameState& gameState, List& list);
    // Candidates with a bad date last, then more good dates first, pinned first, by first name.
    static List& GetSortedCandidatesListForClient(const Character& client, const GameState& gameState, List& list);
};

} // namespace QOVA::Model
