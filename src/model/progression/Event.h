#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace QOVA::Model {

// Handle of one listener; dropping it (or calling Reset) unsubscribes. Move-only.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (_unsubscribe) std::exchange(_unsubscribe, nullptr)();
    }
    bool IsActive() const { return static_cast<bool>(_unsubscribe); }

private:
    std::function<void()> _unsubscribe;
};

// Engine-free event of the model. Listeners run synchronously in the order added. A copy of a
// record starts with no listeners: listeners belong to the object they subscribed to.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&& other) : _slots(std::exchange(other._slots, std::make_shared<Slots>())) {}
    Event& operator=(Event&& other) {
        if (this != &other) _slots = std::exchange(other._slots, std::make_shared<Slots>());
        return *this;
    }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        int id = _slots->nextId++;
        _slots->handlers.push_back({id, std::make_shared<Listener>(Listener{std::move(handler), true})});
        std::weak_ptr<Slots> weak = _slots;
        return Subscription([weak, id] {
            if (auto slots = weak.lock()) {
                auto& list = slots->handlers;
                for (auto& e : list)
                    if (e.id == id) e.listener->alive = false; // a raise in progress skips it
                list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; }),
                           list.end());
            }
        });
    }

    // A listener added while raising is first called by the next raise; one removed is not called again.
    void Invoke(Args... args) const {
        auto snapshot = _slots->handlers;
        for (auto& entry : snapshot)
            if (entry.listener->alive) entry.listener->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t ListenerCount() const { return _slots->handlers.size(); }

private:
    struct Listener {
        Handler handler;
        bool alive;
    };
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener; // shared with a raise in progress, so a listener may drop itself
    };
    struct Slots {
        std::vector<Entry> handlers;
        int nextId = 1;
    };
    std::shared_ptr<Slots> _slots = std::make_shared<Slots>();
};

} // namespace QOVA::Model
