#pragma once
#include <functional>

namespace QOVA::Model {

class Player;

// How the model's static services reach the current game's player. The game state installs a
// provider for its own player; until then there is none and Get answers nullptr.
class CurrentPlayer {
public:
    using Provider = std::function<Player*()>;

    static Player* Get();
    static void SetProvider(Provider provider);
    static void Clear() { SetProvider(nullptr); }
};

} // namespace QOVA::Model
