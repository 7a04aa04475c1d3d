#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::UI {

// The listeners a widget raises (a button's click, a toggle's change): added and removed by the
// id AddListener gives, replaced, or cleared. Listeners changed while it is raised take effect
// on the next raise; a removed one is not called again.
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = ++_nextId;
        _slots.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(int id) {
        _slots.erase(std::remove_if(_slots.begin(), _slots.end(), [id](const Slot& s) { return s.id == id; }),
                     _slots.end());
    }
    void RemoveAllListeners() { _slots.clear(); }
    // Every listener replaced by this one.
    int SetListener(Listener listener) {
        RemoveAllListeners();
        return AddListener(std::move(listener));
    }
    std::size_t ListenerCount() const { return _slots.size(); }

    void Invoke(Args... args) const {
        auto snapshot = _slots;
        for (auto& slot : snapshot) {
            bool present = std::any_of(_slots.begin(), _slots.end(), [&](const Slot& s) { return s.id == slot.id; });
            if (present) (*slot.listener)(args...);
        }
    }

private:
    struct Slot {
        int id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Slot> _slots;
    int _nextId = 0;
};

} // namespace Engine::UI
