#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

namespace Detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Remove(int id) = 0;
};
} // namespace Detail

// Unsubscribes when destroyed (or reset). Safe when the event is gone first. Move-only.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventStateBase> state, int id) : _state(std::move(state)), _id(id) {}
    Subscription(Subscription&& other) noexcept : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _state = std::move(other._state);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto state = _state.lock()) state->Remove(_id);
        _state.reset();
        _id = 0;
    }
    // Keeps the handler for the event's whole life (for owners that live as long as the program).
    void Detach() {
        _state.reset();
        _id = 0;
    }
    bool IsActive() const { return !_state.expired() && _id != 0; }

private:
    std::weak_ptr<Detail::EventStateBase> _state;
    int _id = 0;
};

// Handlers raised synchronously in subscription order. Handlers may subscribe or unsubscribe while
// the event is raised: a removed handler is not called again, an added one waits for the next raise.
// A copy of an event starts with no handlers: handlers belong to the object they subscribed to,
// so records holding events stay copyable.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&& other) noexcept : _state(std::move(other._state)) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) _state = std::move(other._state);
        return *this;
    }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!_state) _state = std::make_shared<State>();
        int id = ++_state->nextId;
        _state->slots.push_back({id, std::make_shared<Listener>(Listener{std::move(handler), true})});
        return Subscription(_state, id);
    }

    void Invoke(Args... args) const {
        if (!_state || _state->slots.empty()) return;
        auto state = _state; // a handler may destroy the event's owner
        auto snapshot = state->slots;
        for (auto& slot : snapshot)
            if (slot.listener->alive) slot.listener->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool HasSubscribers() const { return _state && !_state->slots.empty(); }
    std::size_t SubscriberCount() const { return _state ? _state->slots.size() : 0; }
    std::size_t ListenerCount() const { return SubscriberCount(); }
    void Clear() {
        if (!_state) return;
        for (auto& slot : _state->slots) slot.listener->alive = false;
        _state->slots.clear();
    }

private:
    struct Listener {
        Handler handler;
        bool alive;
    };
    struct Slot {
        int id;
        std::shared_ptr<Listener> listener; // shared with a raise in progress, so a handler may drop itself
    };
    struct State : Detail::EventStateBase {
        std::vector<Slot> slots;
        int nextId = 0;
        void Remove(int id) override {
            for (auto& s : slots)
                if (s.id == id) s.listener->alive = false;
            slots.erase(std::remove_if(slots.begin(), slots.end(), [id](const Slot& s) { return s.id == id; }),
                        slots.end());
        }
    };
    // Made on the first subscription: most records that hold events are never listened to.
    std::shared_ptr<State> _state;
};

} // namespace Platform
