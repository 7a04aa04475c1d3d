#pragma once
#include <memory>
#include <string>

#include "platform/DateTime.h"

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

class GameState;

// One save slot's record: the game, when it was saved and by which version.
class SaveData {
public:
    std::shared_ptr<GameState> gameState;
    Platform::DateTime lastSaved;
    std::string version = "0";

    static void Describe(Platform::DataTreeSchema<SaveData>& s);
};

} // namespace QOVA::Model
