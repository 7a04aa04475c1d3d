#pragma once
#include <memory>

namespace QOVA::Model {

class GameState;

// Makes game states: a new game, or a maxed-out one for developer scenes.
class GameStateHelper {
public:
    static std::shared_ptr<GameState> CreateNewGameState();
    // Fills the given state, or a new one.
    static std::shared_ptr<GameState> CreateFullyUnlockedGameState(std::shared_ptr<GameState> state = nullptr);
};

} // namespace QOVA::Model
