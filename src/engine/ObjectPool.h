#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/Log.h"

namespace Engine {

// Reuses objects instead of making and destroying them: create makes a new one when none is
// free, take and give back run as an object leaves and returns, discard runs for one the pool
// does not keep (over its maximum).
template <class T>
class ObjectPool {
public:
    struct Actions {
        std::function<T*()> create;
        std::function<void(T*)> onTake;
        std::function<void(T*)> onReturn;
        std::function<void(T*)> onDiscard;
    };

    ObjectPool(Actions actions, std::size_t initialCapacity = 10, std::size_t maxKept = 10000, bool checkReturns = true)
        : _actions(std::move(actions)), _maxKept(maxKept), _checkReturns(checkReturns) {
        _free.reserve(initialCapacity);
    }

    T* Take() {
        T* item = nullptr;
        if (!_free.empty()) {
            item = _free.back();
            _free.pop_back();
        } else if (_actions.create) {
            item = _actions.create();
        }
        if (item && _actions.onTake) _actions.onTake(item);
        return item;
    }

    void Return(T* item) {
        if (!item) return;
        if (_checkReturns && std::find(_free.begin(), _free.end(), item) != _free.end()) {
            Platform::Log::Error("An object was given back to its pool twice.");
            return;
        }
        if (_actions.onReturn) _actions.onReturn(item);
        if (_free.size() < _maxKept)
            _free.push_back(item);
        else if (_actions.onDiscard)
            _actions.onDiscard(item);
    }

    std::size_t FreeCount() const { return _free.size(); }

private:
    Actions _actions;
    std::size_t _maxKept;
    bool _checkReturns;
    std::vector<T*> _free;
};

} // namespace Engine
