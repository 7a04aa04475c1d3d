/*
 * Remembers at construction whether the record sits inside the current game state, and checks that
 * state's life at every later read.
 */
#include "online/OnlineRecordRef.h"

#include "model/state/GameState.h"

namespace QOVA {

OnlineRecordRef::OnlineRecordRef(Model::Online& online) : _online(&online) {
    const auto& current = Model::GameState::Current();
    if (current && &current->Online == &online) {
        _owner = current;
        _owned = true;
    }
}

Model::Online* OnlineRecordRef::Get() const {
    if (_owned && _owner.expired()) return nullptr;
    return _online;
}

} // namespace QOVA
