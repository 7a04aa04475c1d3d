#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace OrvaData {

// A multicast callback: subscribe with Add (keep the id to unsubscribe), raise with Invoke.
template <class... Args>
class StoryCallbackList {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        int id = ++_nextId;
        _entries.push_back({id, std::move(callback)});
        return id;
    }
    void Remove(int id) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->first == id) {
                _entries.erase(it);
                return;
            }
        }
    }
    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    size_t Count() const { return _entries.size(); }

    // Subscribers added or removed while raising take effect from the next raise.
    void Invoke(Args... args) const {
        auto snapshot = _entries;
        for (auto& entry : snapshot) {
            if (entry.second) {
                entry.second(args...);
            }
        }
    }

    // Hands over every subscriber as they stand now and leaves the list empty.
    StoryCallbackList Take() {
        StoryCallbackList taken;
        taken._entries = std::move(_entries);
        taken._nextId = _nextId;
        _entries.clear();
        return taken;
    }

private:
    std::vector<std::pair<int, Callback>> _entries;
    int _nextId = 0;
};

} // namespace OrvaData
