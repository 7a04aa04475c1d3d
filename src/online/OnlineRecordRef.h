#pragma once
#include <memory>

namespace QOVA::Model {
class GameState;
class Online;
} // namespace QOVA::Model

namespace QOVA {

// An `Online` record that a reply arriving later may write into. When the record belongs to the
// current game state, the reference follows that state's life, so a reply that arrives after the
// game was replaced writes nowhere.
class OnlineRecordRef {
public:
    explicit OnlineRecordRef(Model::Online& online);
    // The record, or null when its game state is gone.
    Model::Online* Get() const;

private:
    Model::Online* _online;
    std::weak_ptr<Model::GameState> _owner;
    bool _owned = false;
};

} // namespace QOVA
