#pragma once
#include "platform/serialization/DataTree.h"
#include "platform/serialization/DataTreeSchema.h"

namespace QOVA::Model {

class GameState;

// The game state's steps around saving and loading: the client between dates is written by id,
// older saves' salon visits move into the statistics, and the loaded state is connected again.
class GameStateProcessor : public Platform::DataTreeProcessor<GameState> {
public:
    void OnAfterSerialize(const GameState& state, Platform::DataTree& tree) override;
    // It only sets "_serializedProperties", which holds no shared object.
    bool AfterSerializeSetsOwnEntriesOnly() const override { return true; }
    void OnBeforeDeserialize(Platform::DataTree& tree) override;
    // Only older saves have salon visits on the player; others are read without a copy.
    bool BeforeDeserializeNeeded(const Platform::DataTree& tree) const override;
    // Only the player changes before loading; the rest of the state is read without a copy.
    std::vector<std::string> BeforeDeserializeKeys() const override { return {"Player"}; }
    void OnAfterDeserialize(GameState& state) override;
};

} // namespace QOVA::Model
