#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
struct EventStateBase {
    virtual ~EventStateBase() = default;
    virtual void Remove(int id) = 0;
};
} // namespace Detail

// Unsubscribes when destroyed (or reset). Safe when the event is gone first.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::EventStateBase> state, int id) : _state(std::move(state)), _id(id) {}
    Subscription(Subscription&& other) noexcept : _state(std::move(other._state)), _id(other._id) { other._id = 0; }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _state = std::move(other._state);
            _id = other._id;
            other._id = 0;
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

// A list of handlers raised in subscription order. Handlers may subscribe or unsubscribe while
// the event is raised: a removed handler is not called again, an added one waits for the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        int id = ++_state->nextId;
        _state->slots.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(_state, id);
    }

    void Invoke(Args... args) const {
        if (_state->slots.empty()) return;
        auto state = _state; // a handler may destroy the event's owner
        std::vector<std::pair<int, std::shared_ptr<Handler>>> snapshot;
        snapshot.reserve(state->slots.size());
        for (auto& slot : state->slots) snapshot.emplace_back(slot.id, slot.handler);
        for (auto& [id, handler] : snapshot) {
            if (!state->Has(id)) continue;
            (*handler)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool HasSubscribers() const { return !_state->slots.empty(); }
    std::size_t SubscriberCount() const { return _state->slots.size(); }
    void Clear() { _state->slots.clear(); }

private:
    struct Slot {
        int id;
        std::shared_ptr<Handler> handler;
    };
    struct State : Detail::EventStateBase {
        std::vector<Slot> slots;
        int nextId = 0;
        void Remove(int id) override {
            slots.erase(std::remove_if(slots.begin(), slots.end(), [id](const Slot& s) { return s.id == id; }),
                        slots.end());
        }
        bool Has(int id) const {
            for (auto& s : slots)
                if (s.id == id) return true;
            return false;
        }
    };
    std::shared_ptr<State> _state;
};

} // namespace Engine
